// The lists built without exceptions (-fno-exceptions): every operation works as with them, and
// where a list would throw, it writes the hardening message, calls the handler and aborts.
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include <linkedlists/nodePool.h>
#include <linkedlists/orderedLinkedList.h>
#include <linkedlists/unorderedLinkedList.h>

#if defined(__cpp_exceptions) || defined(__EXCEPTIONS)
#error "this test is built without exceptions"
#endif

namespace {

// Writes the list forwards and then backwards into one string, so a single comparison checks both
// orders: 1 2 gives "1 2 2 1 ".
template <class List>
std::string printed(const List& list) {
    std::ostringstream out;
    out << list;
    list.reversePrint(out);
    return out.str();
}

TEST(withoutExceptions, theListsWorkAsWithThem) {
    // Declared before the lists that take its address, so it is destroyed after them.
    linkedlists::nodePool pool;
    using pooledTexts = linkedlists::orderedLinkedList<std::string, std::less<std::string>,
                                                       linkedlists::poolAllocator<std::string>>;
    pooledTexts sorted({"pear", "fig", "apple"}, &pool);
    sorted.insert("kiwi");
    pooledTexts more({"banana"}, &pool);
    sorted.merge(more);
    EXPECT_EQ(printed(sorted), "apple banana fig kiwi pear pear kiwi fig banana apple ");

    // Parentheses ask for three elements of value 7; braces would give the two elements 3 and 7.
    // The assignment then replaces them all.
    linkedlists::unorderedLinkedList<int> loose(3, 7);
    loose = {5, 1, 4};
    loose.push_front(9);
    loose.sort();
    linkedlists::unorderedLinkedList<int> other{2, 3};
    // After sorting, the list is 1 4 5 9. Splicing 2 3 behind the first element gives 1 2 3 4 5 9,
    // which has no equal neighbours, so unique() removes nothing.
    loose.splice_after(loose.cbegin(), other);
    loose.unique();
    const linkedlists::unorderedLinkedList<int> copy(loose);
    EXPECT_EQ(printed(copy), "1 2 3 4 5 9 9 5 4 3 2 1 ");
    EXPECT_TRUE(copy.search(4));
}

// Returns normally, so the abort has to come from the library. It writes to stderr because that is
// the output a death test matches.
void writeTheCall(const char* operation, const char* what, const char* /*file*/, int /*line*/) {
    std::fprintf(stderr, "handler called for %s: %s\n", operation, what);
}

// Each statement runs in a child process, so the handler set in the last one does not affect other
// tests.
TEST(withoutExceptionsDeathTest, whatWouldThrowReportsAndAborts) {
    // The cast comes before the addition, since INT_MAX + 1 would overflow as an int.
    EXPECT_DEATH(
        {
            linkedlists::unorderedLinkedList<int> list{1};
            list.assign(static_cast<std::size_t>(INT_MAX) + 1, 2);
        },
        "linkedlists: length_error: a list cannot hold more than INT_MAX elements \\(");
    // Half the largest std::size_t still fits as a count, but with a 4-byte int the size in bytes
    // is about twice what std::size_t can hold.
    EXPECT_DEATH(
        {
            linkedlists::nodePool pool;
            linkedlists::poolAllocator<int> alloc(&pool);
            static_cast<void>(alloc.allocate(static_cast<std::size_t>(-1) / 2));
        },
        "linkedlists: allocate: the size in bytes does not fit std::size_t");
    // The handler is called, in every mode, and the program aborts when it returns.
    EXPECT_DEATH(
        {
            linkedlists::set_hardening_handler(&writeTheCall);
            linkedlists::unorderedLinkedList<int> list(static_cast<std::size_t>(INT_MAX) + 1);
        },
        "handler called for length_error: a list cannot hold");
}

}  // namespace
