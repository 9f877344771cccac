// Ten million elements through every operation that walks the chain. A walk that recursed once
// per node would exhaust the stack here, and a front drain that rewalked the rest of the chain
// after every removal would not finish.
#include <gtest/gtest.h>
#include <pthread.h>

#include <functional>
#include <iostream>
#include <memory>
#include <ostream>
#include <streambuf>

#include "listTestSupport.h"

using namespace listtest;

namespace {

constexpr int manyElements = 10'000'000;

// A stream buffer that keeps nothing and counts the characters.
class characterCount : public std::streambuf {
public:
    long long characters() const { return characters_; }

protected:
    int_type overflow(int_type c) override {
        ++characters_;
        return traits_type::not_eof(c);
    }
    std::streamsize xsputn(const char*, std::streamsize n) override {
        characters_ += n;
        return n;
    }

private:
    long long characters_ = 0;
};

// Swallows whatever std::cout is given while it lives, and counts the characters.
class coutDiscarded {
public:
    coutDiscarded() : saved_(std::cout.rdbuf(&sink_)) {}
    ~coutDiscarded() { std::cout.rdbuf(saved_); }
    coutDiscarded(const coutDiscarded&) = delete;
    coutDiscarded& operator=(const coutDiscarded&) = delete;

    long long characters() const { return sink_.characters(); }

private:
    characterCount sink_;
    std::streambuf* saved_;
};

// Runs `work` on a thread whose stack is 64 KiB, and waits for it.
void runOnSmallStack(const std::function<void()>& work) {
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstacksize(&attributes, 64 * 1024);
    pthread_t thread;
    auto* job = new std::function<void()>(work);
    const int started = pthread_create(
        &thread, &attributes,
        [](void* argument) -> void* {
            std::unique_ptr<std::function<void()>> owned(static_cast<std::function<void()>*>(argument));
            (*owned)();
            return nullptr;
        },
        job);
    pthread_attr_destroy(&attributes);
    ASSERT_EQ(started, 0);
    pthread_join(thread, nullptr);
}

// Fills `list` with 0 .. n-1 in ascending order, in O(n) for either kind of list: the sorted list
// is fed from the top down so that every element goes to the head.
void fillAscending(orderedLinkedList<int>& list, int n) {
    for (int i = n - 1; i >= 0; --i) {
        list.insert(i);
    }
}
void fillAscending(unorderedLinkedList<int>& list, int n) {
    for (int i = 0; i < n; ++i) {
        list.insertLast(i);
    }
}

template <class List>
class longList : public ::testing::Test {};
TYPED_TEST_SUITE(longList, bothLists, listKindName);

TYPED_TEST(longList, everyWalkCopesWithTenMillionElements) {
    TypeParam list;
    fillAscending(list, manyElements);
    ASSERT_EQ(list.length(), manyElements);
    EXPECT_EQ(list.front(), 0);
    EXPECT_EQ(list.back(), manyElements - 1);

    TypeParam copy(list);
    EXPECT_EQ(copy.length(), manyElements);
    TypeParam assigned;
    assigned = copy;
    EXPECT_EQ(assigned.back(), manyElements - 1);

    long long forward = 0;
    long long backward = 0;
    {
        coutDiscarded sink;
        list.print();
        forward = sink.characters();
    }
    {
        coutDiscarded sink;
        list.reversePrint();
        backward = sink.characters();
    }
    EXPECT_EQ(backward, forward);
    EXPECT_GT(forward, 2LL * manyElements);
    EXPECT_EQ(list.back(), manyElements - 1) << "reversePrint left the chain turned around";

    // The reverse walk needs no stack in proportion to the list: it runs on a thread of 64 KiB.
    long long onSmallStack = 0;
    runOnSmallStack([&] {
        characterCount sink;
        std::ostream out(&sink);
        list.reversePrint(out);
        onSmallStack = sink.characters();
    });
    EXPECT_EQ(onSmallStack, forward);

    EXPECT_FALSE(list.search(-1));

    for (int i = 0; i < manyElements; ++i) {
        copy.deleteNode(i);
    }
    EXPECT_TRUE(copy.isEmptyList());
    EXPECT_EQ(copy.length(), 0);

    assigned.destroyList();
    EXPECT_TRUE(assigned.isEmptyList());
    list.initializeList();
    EXPECT_TRUE(list.isEmptyList());
}

}  // namespace
