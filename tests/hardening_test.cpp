// The checking modes: each misuse stops with its message in every mode that checks it, and goes
// unreported below that mode. This file is built four times, once per mode (see CMakeLists.txt);
// a misuse that is undefined behaviour when unchecked runs only where it is checked.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <iterator>
#include <memory_resource>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include <linkedlists/nodePool.h>
#include <linkedlists/orderedLinkedList.h>
#include <linkedlists/unorderedLinkedList.h>

namespace {

using ints = linkedlists::unorderedLinkedList<int>;
using sortedInts = linkedlists::orderedLinkedList<int>;

constexpr int mode = LINKEDLISTS_HARDENING;
constexpr int fast = LINKEDLISTS_HARDENING_FAST;
constexpr int extensive = LINKEDLISTS_HARDENING_EXTENSIVE;
constexpr int debug = LINKEDLISTS_HARDENING_DEBUG;

// A comparison that says a < b for every pair: both a < b and b < a.
struct alwaysLess {
    bool operator()(int, int) const { return true; }
};

// Gives a test the protected fields, to break an invariant on purpose.
struct tamperedList : ints {
    void miscount() { count += 1; }
};

struct misuse {
    const char* name;
    int checkedFrom;        // the least mode that reports it
    bool definedOtherwise;  // whether it may run unchecked (it is not undefined behaviour then)
    const char* message;    // what the line on stderr says
    std::function<void()> run;
};

void PrintTo(const misuse& m, std::ostream* out) { *out << m.name; }

std::vector<misuse> misuses() {
    return {
        {"dereference of end()", fast, false,
         "linkedlists: iterator operator\\*: attempt to dereference an end",
         [] {
             const ints list{1};
             static_cast<void>(*list.end());
         }},
        {"dereference of before_begin()", fast, false,
         "attempt to dereference an end, before-begin or singular",
         [] {
             const ints list{1};
             static_cast<void>(*list.before_begin());
         }},
        {"arrow on a singular iterator", fast, false, "iterator operator->: attempt to dereference",
         [] {
             const ints::const_iterator singular;
             static_cast<void>(singular.operator->());
         }},
        {"increment of end()", fast, false,
         "iterator operator\\+\\+: attempt to increment an end or singular",
         [] {
             const ints list;
             auto end = list.end();
             ++end;
         }},
        {"pop_front of an empty list", fast, false, "linkedlists: pop_front: the list is empty",
         [] {
             sortedInts list;
             list.pop_front();
         }},
        {"erase_after the final element", fast, false, "erase_after: no element follows the position",
         [] {
             ints list{1, 2};
             list.erase_after(std::next(list.cbegin()));
         }},
        {"erase_after at end()", fast, false, "erase_after: the position is the end",
         [] {
             sortedInts list{1};
             list.erase_after(list.cend());
         }},
        {"erase_after a range whose end comes first", fast, false,
         "erase_after: the range's end does not follow",
         [] {
             ints list{1, 2, 3};
             list.erase_after(std::next(list.cbegin()), list.cbegin());
         }},
        {"insert_after at end()", fast, false, "insert_after: the position is the end",
         [] {
             ints list{1};
             list.insert_after(list.cend(), 2);
         }},
        {"emplace_after at end()", fast, false, "emplace_after: the position is the end",
         [] {
             ints list;
             list.emplace_after(list.cend(), 2);
         }},
        {"erase at before_begin()", fast, false, "erase: the position is before_begin",
         [] {
             ints list{1};
             list.erase(list.cbefore_begin());
         }},
        {"splice_after of the element after the final one", fast, false,
         "splice_after: no element follows the position",
         [] {
             ints list{1};
             ints other{2};
             list.splice_after(list.cbegin(), other, other.cbegin());
         }},
        {"splice_after between unequal allocators", fast, false,
         "splice_after: the lists' allocators are not equal",
         [] {
             std::pmr::monotonic_buffer_resource one;
             std::pmr::monotonic_buffer_resource two;
             linkedlists::pmr::unorderedLinkedList<int> list({1}, &one);
             linkedlists::pmr::unorderedLinkedList<int> other({2}, &two);
             list.splice_after(list.cbegin(), other);
         }},
        {"merge between unequal allocators", fast, false, "merge: the lists' allocators are not equal",
         [] {
             std::pmr::monotonic_buffer_resource one;
             std::pmr::monotonic_buffer_resource two;
             linkedlists::pmr::orderedLinkedList<int> list({1}, &one);
             linkedlists::pmr::orderedLinkedList<int> other({2}, &two);
             list.merge(other);
         }},
        {"a block the pool never made", fast, false,
         "nodePool::deallocate: the pool never made a block of this size",
         [] {
             linkedlists::nodePool pool;
             alignas(16) unsigned char stray[16] = {};
             pool.deallocate(stray, sizeof stray, 8);
         }},
        {"a block given back twice", fast, false, "nodePool::deallocate: the block is given back twice",
         [] {
             linkedlists::nodePool pool;
             void* block = pool.allocate(16, 8);
             pool.deallocate(block, 16, 8);
             pool.deallocate(block, 16, 8);
         }},
        {"an iterator of another list", extensive, false,
         "insert_after: the iterator belongs to another list",
         [] {
             ints list{1};
             ints other{2};
             list.insert_after(other.cbegin(), 3);
         }},
        {"before_begin() of another list", extensive, false,
         "erase_after: the iterator belongs to another list",
         [] {
             ints list{1};
             ints other{2};
             list.erase_after(other.cbefore_begin());
         }},
        {"a splice into its own range", extensive, false,
         "splice_after: the position lies in the range moved",
         [] {
             ints list{1, 2, 3, 4};
             list.splice_after(std::next(list.cbegin()), list, list.cbefore_begin(),
                               std::next(list.cbegin(), 3));
         }},
        {"a comparison that says a < b and b < a", extensive, true,
         "the comparison says both a < b and b < a",
         [] {
             linkedlists::orderedLinkedList<int, alwaysLess> list;
             list.insert(1);
             list.insert(2);
             list.insert(3);
         }},
        {"a sort by a comparison that says a < b and b < a", extensive, true,
         "merge or sort: the comparison says both a < b and b < a",
         [] {
             ints list{3, 1, 2};
             list.sort(alwaysLess());
         }},
        {"a write through firstPtr() that breaks the order", debug, true,
         "linkedlists: insert: the sorted list is out of order",
         [] {
             sortedInts list{1, 2, 3};
             list.firstPtr()->info = 9;
             list.insert(4);
         }},
        {"a count that is not the chain's length", debug, false, "count is not the chain's length",
         [] {
             tamperedList list;
             list.insert(1);
             list.miscount();
             list.insert(2);
         }},
    };
}

class checkedMisuse : public ::testing::TestWithParam<misuse> {};

TEST_P(checkedMisuse, stopsWithItsMessageWhereItsModeIsOn) {
    const misuse& m = GetParam();
    if (mode >= m.checkedFrom) {
        EXPECT_DEATH(m.run(), m.message);
    } else if (m.definedOtherwise) {
        m.run();  // not reported: it runs to its end
    } else {
        GTEST_SKIP() << "undefined behaviour where the mode does not check it";
    }
}

INSTANTIATE_TEST_SUITE_P(hardening, checkedMisuse, ::testing::ValuesIn(misuses()),
                         [](const ::testing::TestParamInfo<misuse>& instance) {
                             std::string name;
                             for (const char* c = instance.param.name; *c != '\0'; ++c) {
                                 name += std::isalnum(static_cast<unsigned char>(*c)) != 0 ? *c : '_';
                             }
                             return name;
                         });

// A handler of the user's replaces the one that aborts: here it throws, so that a violation in
// an operation that may throw becomes an exception the test can catch.
#if LINKEDLISTS_HARDENING >= LINKEDLISTS_HARDENING_EXTENSIVE
[[noreturn]] void throwingHandler(const char* operation, const char* what, const char*, int) {
    throw std::logic_error(std::string(operation) + ": " + what);
}

TEST(hardeningHandler, canTurnAViolationIntoAnException) {
    const auto previous = linkedlists::set_hardening_handler(&throwingHandler);
    ints list{3, 1, 2};
    EXPECT_THROW(list.sort(alwaysLess()), std::logic_error);
    EXPECT_EQ(list.size(), 3u);  // the sort's failure keeps every element
    linkedlists::set_hardening_handler(previous);
}
#elif LINKEDLISTS_HARDENING == LINKEDLISTS_HARDENING_NONE
TEST(hardeningHandler, isCompiledOutWithItsChecks) {
    // The macro neither evaluates its condition nor reports.
    bool evaluated = false;
    LINKEDLISTS_CHECK(FAST, (evaluated = true, false), "test", "never reported");
    EXPECT_FALSE(evaluated);
}
#endif

// The checks never report a correct use: iterators that moved with their elements to another
// list in a splice or a swap still work there.
TEST(hardeningHandler, reportsNothingForIteratorsThatMovedWithTheirElements) {
    ints list{1, 2};
    ints other{3};
    const auto two = std::next(list.cbegin());
    other.splice_after(other.cbegin(), list);
    other.insert_after(two, 4);
    ints swapped{5};
    swap(swapped, other);
    swapped.erase_after(two);
    EXPECT_EQ(std::vector<int>(swapped.begin(), swapped.end()), (std::vector<int>{3, 1, 2}));
    EXPECT_TRUE(list.empty());
}

}  // namespace
