// The sorted list as a peer of std::multiset: lookups by a key the comparison takes, hinted
// insertion, node handles that pass elements between lists without an allocation, either list
// made from the other's nodes, and merge in one walk.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "listTestSupport.h"

using namespace listtest;

namespace {

// A record ordered by its id, whose comparison also takes a bare id: a lookup by id must make
// no record.
struct record {
    static inline int made = 0;
    int id = 0;
    std::string name;
    record(int i, std::string n) : id(i), name(std::move(n)) { ++made; }
    record(const record& other) : id(other.id), name(other.name) { ++made; }
    record& operator=(const record&) = default;
    ~record() = default;
};
struct byId {
    using is_transparent = void;
    bool operator()(const record& a, const record& b) const { return a.id < b.id; }
    bool operator()(const record& a, int id) const { return a.id < id; }
    bool operator()(int id, const record& b) const { return id < b.id; }
};

TEST(sortedLookups, takeAnyKeyATransparentComparisonTakesAndMakeNoElement) {
    const linkedlists::orderedLinkedList<record, byId> records{{3, "c"}, {1, "a"}, {2, "b"}, {2, "bb"}};
    record::made = 0;
    EXPECT_TRUE(records.contains(2));
    EXPECT_FALSE(records.contains(4));
    EXPECT_EQ(records.find(3)->name, "c");
    EXPECT_EQ(records.find(0), records.end());
    EXPECT_EQ(records.lower_bound(2)->name, "bb");  // the newest of equal elements first
    EXPECT_EQ(records.upper_bound(2)->name, "c");
    const auto [from, to] = records.equal_range(2);
    EXPECT_EQ(std::distance(from, to), 2);
    EXPECT_EQ(record::made, 0);

    const linkedlists::orderedLinkedList<std::string, std::less<>> words{"pear", "fig", "apple"};
    EXPECT_TRUE(words.contains(std::string_view("fig")));
    EXPECT_EQ(*words.lower_bound(std::string_view("b")), "fig");
    EXPECT_FALSE(words.contains("kiwi"));
}

// Once an element not ordered with itself is held, the lookups step over it, and such a key is
// found nowhere.
TEST(sortedLookups, stepOverElementsNotOrderedWithThemselves) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    linkedlists::orderedLinkedList<double> list{1, 2, 3};
    list.insert(nan);  // right after the head: 1 nan 2 3
    ASSERT_TRUE(std::isnan(*std::next(list.begin())));
    EXPECT_FALSE(list.contains(2.5));
    EXPECT_TRUE(list.contains(2));
    EXPECT_EQ(*list.lower_bound(2.5), 3);
    EXPECT_EQ(*list.find(2), 2);
    EXPECT_EQ(list.find(nan), list.end());
    EXPECT_FALSE(list.contains(nan));
    const auto [from, to] = list.equal_range(2);
    EXPECT_EQ(std::distance(from, to), 1);
    EXPECT_EQ(*list.upper_bound(1), 2);
}

// A comparison that counts its calls.
struct countingLess {
    int* calls;
    bool operator()(const tagged& a, const tagged& b) const {
        ++*calls;
        return a.key < b.key;
    }
};

// Each hint (before_begin(), begin(), every element, end()) and each value: the same list as
// insert(val) gives, the new element where insert puts it.
TEST(sortedHints, placeTheElementWhereInsertWouldWhateverTheHint) {
    const std::vector<int> start{1, 3, 3, 5};
    for (int key = 0; key <= 6; ++key) {
        for (std::size_t hintAt = 0; hintAt <= start.size() + 1; ++hintAt) {
            linkedlists::orderedLinkedList<tagged> hinted;
            linkedlists::orderedLinkedList<tagged> plain;
            for (const int k : start) {
                hinted.insert(tagged{k, 'o'});
                plain.insert(tagged{k, 'o'});
            }
            auto hint = hinted.cbefore_begin();
            std::advance(hint, static_cast<std::ptrdiff_t>(hintAt));  // before_begin() .. end()
            const auto at = hinted.insert(hint, tagged{key, 'n'});
            plain.insert(tagged{key, 'n'});
            EXPECT_EQ(at->tag, 'n');
            const auto hintedTags = elementsOf(hinted);
            const auto plainTags = elementsOf(plain);
            ASSERT_EQ(hintedTags.size(), plainTags.size());
            for (std::size_t i = 0; i < hintedTags.size(); ++i) {
                EXPECT_EQ(hintedTags[i].tag, plainTags[i].tag)
                    << "key " << key << ", hint " << hintAt << ", at " << i;
            }
        }
    }
}

TEST(sortedHints, makeAnAscendingBuildConstantTimeAStep) {
    int calls = 0;
    linkedlists::orderedLinkedList<tagged, countingLess> list(countingLess{&calls});
    auto hint = list.cend();
    for (int key = 0; key < 1000; ++key) {
        hint = list.emplace_hint(hint, tagged{key, 'a'});
    }
    EXPECT_EQ(list.size(), 1000U);
    if (LINKEDLISTS_HARDENING < LINKEDLISTS_HARDENING_DEBUG) {  // debug mode compares along the whole list
        EXPECT_LE(calls, 3 * 1000) << "a hint at the element before should spare the walk";
    }
    std::string moved = "moved";
    linkedlists::orderedLinkedList<std::string> texts{"a", "c"};
    EXPECT_EQ(*texts.insert(std::next(texts.cbegin()), std::move(moved)), "moved");
    EXPECT_EQ(elementsOf(texts), (std::vector<std::string>{"a", "c", "moved"}));
}

// Counts what reaches the allocator.
template <class T>
struct countingAllocator {
    using value_type = T;
    static inline int allocations = 0;
    countingAllocator() = default;
    template <class U>
    countingAllocator(const countingAllocator<U>& /*other*/) {}  // NOLINT(google-explicit-constructor)
    T* allocate(std::size_t n) {
        ++allocations;
        return std::allocator<T>().allocate(n);
    }
    void deallocate(T* block, std::size_t n) { std::allocator<T>().deallocate(block, n); }
    friend bool operator==(const countingAllocator&, const countingAllocator&) { return true; }
    friend bool operator!=(const countingAllocator&, const countingAllocator&) { return false; }
};
using countedSorted = linkedlists::orderedLinkedList<counted, std::less<counted>, countingAllocator<counted>>;
using countedLoose = linkedlists::unorderedLinkedList<counted, countingAllocator<counted>>;

static_assert(std::is_same_v<countedSorted::node_type, countedLoose::node_type>);
static_assert(!std::is_copy_constructible_v<countedSorted::node_type> &&
              std::is_nothrow_move_constructible_v<countedSorted::node_type>);

TEST(nodeHandles, passElementsBetweenListsWithNoAllocationAndNoCopy) {
    {
        countedSorted sorted{5, 1, 3};
        countedLoose loose{7, 8};
        countingAllocator<counted>::allocations = 0;
        const int live = counted::live;

        countedSorted::node_type handle = sorted.extract(3);
        ASSERT_FALSE(handle.empty());
        EXPECT_TRUE(static_cast<bool>(handle));
        handle.value().value = 9;  // a new key, then back into the list
        EXPECT_EQ(sorted.insert(std::move(handle))->value, 9);
        EXPECT_TRUE(handle.empty());  // NOLINT(bugprone-use-after-move): a handle moved in is empty
        EXPECT_EQ(elementsOf(sorted), (std::vector<counted>{1, 5, 9}));

        // From the insertion-order list into the sorted one, and back.
        countedSorted::node_type fromLoose = loose.extract_after(loose.cbefore_begin());
        EXPECT_EQ(fromLoose.value().value, 7);
        sorted.insert(std::move(fromLoose));
        EXPECT_EQ(elementsOf(sorted), (std::vector<counted>{1, 5, 7, 9}));
        const auto at = loose.insert_after(loose.cbegin(), sorted.extract(sorted.cbegin()));
        EXPECT_EQ(at->value, 1);
        EXPECT_EQ(elementsOf(loose), (std::vector<counted>{8, 1}));

        EXPECT_EQ(countingAllocator<counted>::allocations, 0);
        EXPECT_EQ(counted::live, live) << "no element was copied or made";

        // An empty handle inserts nothing; a handle destroyed releases its element.
        EXPECT_TRUE(sorted.extract(42).empty());
        EXPECT_EQ(sorted.insert(countedSorted::node_type()), sorted.cend());
        EXPECT_EQ(loose.insert_after(loose.cbegin(), countedLoose::node_type()), loose.begin());
        { const countedSorted::node_type dropped = sorted.extract(5); }
        EXPECT_EQ(counted::live, live - 1);
        EXPECT_EQ(elementsOf(sorted), (std::vector<counted>{7, 9}));
        EXPECT_EQ(sorted.extract(7).get_allocator(), sorted.get_allocator());
    }
    EXPECT_EQ(counted::live, 0);
}

TEST(listsFromNodes, eachListTakesTheOthersNodesWithNoAllocation) {
    {
        countedLoose loose{3, 1, 2, 1};
        countingAllocator<counted>::allocations = 0;
        const int live = counted::live;
        countedSorted sorted(std::move(loose));
        EXPECT_EQ(elementsOf(sorted), (std::vector<counted>{1, 1, 2, 3}));
        EXPECT_TRUE(loose.empty());  // NOLINT(bugprone-use-after-move): left empty on purpose
        countedLoose back(std::move(sorted));
        EXPECT_EQ(elementsOf(back), (std::vector<counted>{1, 1, 2, 3}));
        EXPECT_TRUE(sorted.empty());  // NOLINT(bugprone-use-after-move)
        EXPECT_EQ(countingAllocator<counted>::allocations, 0);
        EXPECT_EQ(counted::live, live);
    }
    EXPECT_EQ(counted::live, 0);

    // The order is what the range constructor gives: equal elements newest first, under the
    // comparison given.
    const std::vector<tagged> values{{2, 'a'}, {1, 'b'}, {2, 'c'}, {0, 'd'}};
    linkedlists::unorderedLinkedList<tagged> loose(values.begin(), values.end());
    const linkedlists::orderedLinkedList<tagged> byRange(values.begin(), values.end());
    const linkedlists::orderedLinkedList<tagged> byNodes(std::move(loose));
    std::string rangeTags;
    std::string nodeTags;
    for (const tagged& t : byRange) {
        rangeTags += t.tag;
    }
    for (const tagged& t : byNodes) {
        nodeTags += t.tag;
    }
    EXPECT_EQ(nodeTags, rangeTags);
    linkedlists::unorderedLinkedList<int> numbers{1, 3, 2};
    const linkedlists::orderedLinkedList<int, std::greater<int>> descending(std::move(numbers),
                                                                            std::greater<int>());
    EXPECT_EQ(elementsOf(descending), (std::vector<int>{3, 2, 1}));
}

// Merge in one walk against inserting the other list's elements one at a time, in their order,
// over keys with many ties, with the other list sometimes out of order (written through
// firstPtr()).
TEST(sortedMerge, inOneWalkGivesWhatInsertingOneAtATimeGives) {
    std::mt19937 random(11);
    for (int round = 0; round < 2000; ++round) {
        linkedlists::orderedLinkedList<tagged> list;
        linkedlists::orderedLinkedList<tagged> other;
        linkedlists::orderedLinkedList<tagged> expected;
        const auto n = static_cast<int>(random() % 7);
        const auto m = static_cast<int>(random() % 7);
        for (int i = 0; i < n; ++i) {
            const tagged t{static_cast<int>(random() % 4), static_cast<char>('a' + i)};
            list.insert(t);
            expected.insert(t);
        }
        for (int i = 0; i < m; ++i) {
            other.insert(tagged{static_cast<int>(random() % 4), static_cast<char>('A' + i)});
        }
        if (random() % 3 == 0 && other.firstPtr() != nullptr && other.firstPtr()->link != nullptr) {
            std::swap(other.firstPtr()->info, other.firstPtr()->link->info);
        }
        for (const tagged& t : other) {
            expected.insert(t);
        }
        list.merge(other);
        EXPECT_TRUE(other.empty());
        const auto got = elementsOf(list);
        const auto want = elementsOf(expected);
        ASSERT_EQ(got.size(), want.size());
        for (std::size_t i = 0; i < got.size(); ++i) {
            ASSERT_EQ(got[i].tag, want[i].tag) << "round " << round << ", at " << i;
        }
        expectConsistent(list);
    }
}

// A merge whose comparison throws at any step leaves each list whole, with its count and final
// node right, and every element in one of the two: over ties (runs of equal new elements), a
// new element at the head, and the new elements past the last old one.
TEST(sortedMerge, keepsEveryElementWhenTheComparisonThrowsAtAnyStep) {
    using throwing = linkedlists::orderedLinkedList<int, throwsAfter>;
    const std::vector<int> mine{2, 4, 4, 6};
    const std::vector<int> theirs{1, 4, 4, 5, 7, 7, 9};
    std::vector<int> all(mine);
    all.insert(all.end(), theirs.begin(), theirs.end());
    std::sort(all.begin(), all.end());
    bool completed = false;
    for (int step = 0; !completed; ++step) {
        const auto left = std::make_shared<int>(1000);
        throwing list(mine.begin(), mine.end(), throwsAfter{left});
        throwing other(theirs.begin(), theirs.end(), throwsAfter{left});
        *left = step;
        try {
            list.merge(other);
            completed = true;
        } catch (const std::runtime_error&) {
        }
        *left = 1000;
        expectConsistent(list);
        expectConsistent(other);
        std::vector<int> held = elementsOf(list);
        const std::vector<int> rest = elementsOf(other);
        held.insert(held.end(), rest.begin(), rest.end());
        std::sort(held.begin(), held.end());
        ASSERT_EQ(held, all) << "throwing at comparison " << step;
        ASSERT_LT(step, 100);
    }
}

}  // namespace
