// What the printers take from the heap: print nothing at any length, the reverse printers nothing
// up to 256 elements and one block beyond. This file replaces the global operator new to count
// what reaches it, so it is a test program of its own.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <functional>
#include <new>
#include <ostream>
#include <streambuf>
#include <string>
#include <vector>

#include <linkedlists/unorderedLinkedList.h>

namespace {
long long globalAllocations = 0;
}  // namespace

// The replacements below are malloc and free underneath; GCC sees through them once they are
// inlined into the standard allocator and takes the pairing of new with free for a mistake.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

void* operator new(std::size_t size) {
    ++globalAllocations;
    if (void* block = std::malloc(size == 0 ? 1 : size)) {
        return block;
    }
    throw std::bad_alloc();
}
void operator delete(void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
// The reverse printers' block is an array; the sanitizers' run-time library serves array new on
// its own rather than through operator new, so it is counted here too.
void* operator new[](std::size_t size) {
    ++globalAllocations;
    if (void* block = std::malloc(size == 0 ? 1 : size)) {
        return block;
    }
    throw std::bad_alloc();
}
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t) noexcept { std::free(block); }

namespace {

// Keeps what it is given in a string whose room is made before printing, so that writing to it
// takes nothing from the heap itself.
class preparedBuffer : public std::streambuf {
public:
    explicit preparedBuffer(std::size_t room) { text_.reserve(room); }
    const std::string& text() const { return text_; }

protected:
    int_type overflow(int_type c) override {
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            text_.push_back(traits_type::to_char_type(c));
        }
        return traits_type::not_eof(c);
    }
    std::streamsize xsputn(const char* text, std::streamsize n) override {
        text_.append(text, static_cast<std::size_t>(n));
        return n;
    }

private:
    std::string text_;
};

struct printer {
    const char* name;
    bool backwards;
    std::function<void(unorderedLinkedList<int>&, std::ostream&)> print;
};

// The allocations one printer makes over a list of 0 .. length-1, after checking its text.
long long allocationsOfPrinting(const printer& p, int length) {
    unorderedLinkedList<int> list;
    std::string expected;
    for (int i = 0; i < length; ++i) {
        list.insert(i);
    }
    for (int i = 0; i < length; ++i) {
        expected += std::to_string(p.backwards ? length - 1 - i : i) + ' ';
    }
    preparedBuffer buffer(expected.size());
    std::ostream out(&buffer);
    const long long before = globalAllocations;
    p.print(list, out);
    const long long taken = globalAllocations - before;
    EXPECT_TRUE(buffer.text() == expected) << p.name << " of " << length << " elements wrote other text";
    return taken;
}

const std::vector<printer>& printers() {
    static const std::vector<printer> all = {
        {"print", false, [](unorderedLinkedList<int>& list, std::ostream& os) { list.print(os); }},
        {"reversePrint", true,
         [](unorderedLinkedList<int>& list, std::ostream& os) { list.reversePrint(os); }},
        {"recursiveReversePrint", true,
         [](unorderedLinkedList<int>& list, std::ostream& os) {
             list.recursiveReversePrint(os, list.firstPtr());
         }},
    };
    return all;
}

TEST(printAllocations, noPrinterTakesTheHeapUpTo256Elements) {
    for (const printer& p : printers()) {
        for (const int length : {0, 1, 2, 255, 256}) {
            EXPECT_EQ(allocationsOfPrinting(p, length), 0) << p.name << " of " << length << " elements";
        }
    }
}

TEST(printAllocations, beyond256TheReversePrintersTakeOneBlockAndPrintNone) {
    for (const printer& p : printers()) {
        for (const int length : {257, 1000, 65'536, 65'537, 100'000}) {
            EXPECT_EQ(allocationsOfPrinting(p, length), p.backwards ? 1 : 0)
                << p.name << " of " << length << " elements";
        }
    }
}

}  // namespace
