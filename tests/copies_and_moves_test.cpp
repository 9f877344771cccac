// Copies, moves and assignments that keep their promises: copies from constant lists, a sorted
// list's comparison through assignment and moves, the queries on a constant list, and moves
// between unequal allocators that fail midway.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "listTestSupport.h"
#include "withoutPmr.h"

#if LINKEDLISTS_HAS_PMR
#include <memory_resource>
#endif

using namespace listtest;

namespace {

// What the << loop writes for these elements.
template <class T>
std::string textOf(const std::vector<T>& elements) {
    std::ostringstream out;
    for (const T& val : elements) {
        out << val << ' ';
    }
    return out.str();
}

static_assert(std::is_copy_constructible_v<orderedLinkedList<int>>);
static_assert(std::is_copy_constructible_v<unorderedLinkedList<std::string>>);
static_assert(std::is_copy_assignable_v<orderedLinkedList<int>>);
// (The checked modes' lists hold their iterators' bookkeeping besides.)
#if LINKEDLISTS_HARDENING < LINKEDLISTS_HARDENING_EXTENSIVE
static_assert(sizeof(orderedLinkedList<int>) == 4 * sizeof(void*) &&
                  sizeof(unorderedLinkedList<int>) == 4 * sizeof(void*),
              "an empty allocator and comparison take no space");
#endif

template <class List>
class constantLists : public ::testing::Test {};
TYPED_TEST_SUITE(constantLists, bothLists, listKindName);

TYPED_TEST(constantLists, copyAndQueryAsEveryStandardContainer) {
    const TypeParam source{4, 2, 9};
    const auto copied = source;
    const TypeParam direct(source);
    std::vector<TypeParam> lists(3, source);
    const std::vector<TypeParam> copies = lists;
    const std::optional<TypeParam> held(source);
    const std::optional<TypeParam> heldCopy = held;

    for (const TypeParam* list : {&copied, &direct, &copies[2], &*heldCopy}) {
        EXPECT_EQ(elementsOf(*list), elementsOf(source));
    }
    EXPECT_EQ(source.length(), 3);
    EXPECT_FALSE(source.isEmptyList());
    EXPECT_EQ(source.front(), *source.begin());
    EXPECT_EQ(source.back(), elementsOf(source).back());
    EXPECT_TRUE(source.search(9));
    EXPECT_FALSE(source.search(5));

    std::ostringstream forwards;
    std::ostringstream backwards;
    source.print(forwards);
    source.reversePrint(backwards);
    EXPECT_EQ(forwards.str(), textOf(elementsOf(source)));
    const auto elements = elementsOf(source);
    EXPECT_EQ(backwards.str(), textOf(std::vector<int>(elements.rbegin(), elements.rend())));

    const TypeParam empty;
    EXPECT_TRUE(empty.isEmptyList());
    EXPECT_EQ(empty.front(), 0);
    EXPECT_EQ(empty.back(), 0);
}

// A class derived from a list may use the names of the standard types a list holds.
struct derivedList : orderedLinkedList<int> {
    std::less<int> byValue;
    std::allocator<int> memory;
    [[nodiscard]] bool inOrder(int a, int b) const { return byValue(a, b); }
};

TEST(derivedClasses, seeNoNameOfTheComparisonOrTheAllocator) {
    derivedList list;
    list.insert(2);
    list.insert(1);
    EXPECT_TRUE(list.inOrder(list.front(), list.back()));
    EXPECT_EQ(list.memory, list.get_allocator());
}

// A comparison whose copy, or swap, throws while armed; it orders ascending or descending.
struct fragileOrder {
    static inline bool copyThrows = false;
    static inline bool swapThrows = false;
    bool descending = false;

    fragileOrder() = default;
    explicit fragileOrder(bool d) : descending(d) {}
    fragileOrder(const fragileOrder& other) : descending(other.descending) {
        if (copyThrows) {
            throw std::runtime_error("comparison copy failed");
        }
    }
    fragileOrder(fragileOrder&&) noexcept = default;
    fragileOrder& operator=(const fragileOrder&) = default;
    fragileOrder& operator=(fragileOrder&&) noexcept = default;
    ~fragileOrder() = default;
    bool operator()(int a, int b) const { return descending ? b < a : a < b; }
    friend void swap(fragileOrder& a, fragileOrder& b) {
        if (swapThrows) {
            throw std::runtime_error("comparison swap failed");
        }
        std::swap(a.descending, b.descending);
    }
};

TEST(sortedAssignment, isStrongWhenCopyingTheComparisonThrows) {
    using list = orderedLinkedList<int, fragileOrder>;
    list ascending({5, 9}, fragileOrder(false));
    const list descending({1, 2, 3}, fragileOrder(true));
    fragileOrder::copyThrows = true;
    EXPECT_THROW(ascending = descending, std::runtime_error);
    fragileOrder::copyThrows = false;
    EXPECT_EQ(elementsOf(ascending), (std::vector<int>{5, 9}));
    ascending.insert(7);
    EXPECT_EQ(elementsOf(ascending), (std::vector<int>{5, 7, 9}));

    ascending = descending;
    ascending.insert(4);
    EXPECT_EQ(elementsOf(ascending), (std::vector<int>{4, 3, 2, 1}));
}

TEST(sortedMoves, leaveTheSourceSortingWithItsComparison) {
    using list = orderedLinkedList<int, std::function<bool(int, int)>>;
    const std::function<bool(int, int)> descending = [](int a, int b) { return b < a; };
    list source({1, 2}, descending);
    list constructed(std::move(source));
    source.insert(1);  // NOLINT(bugprone-use-after-move): a moved-from list is empty and usable
    source.insert(3);
    EXPECT_EQ(elementsOf(source), (std::vector<int>{3, 1}));

    list assigned;
    assigned = std::move(constructed);
    constructed.insert(5);  // NOLINT(bugprone-use-after-move)
    constructed.insert(6);
    EXPECT_EQ(elementsOf(constructed), (std::vector<int>{6, 5}));
    assigned.insert(0);
    EXPECT_EQ(elementsOf(assigned), (std::vector<int>{2, 1, 0}));
}

// The comparison is copied before the chain is taken, so a copy that throws leaves the source whole.
TEST(sortedMoves, leaveTheSourceWholeWhenCopyingTheComparisonThrows) {
    using list = orderedLinkedList<int, fragileOrder>;
    list source({1, 2, 3}, fragileOrder(true));
    fragileOrder::copyThrows = true;
    EXPECT_THROW(list moved(std::move(source)), std::runtime_error);
    EXPECT_THROW(list moved(std::move(source), std::allocator<int>()), std::runtime_error);
    fragileOrder::copyThrows = false;
    EXPECT_EQ(elementsOf(source), (std::vector<int>{3, 2, 1}));  // NOLINT(bugprone-use-after-move)
    const list moved(std::move(source));
    EXPECT_EQ(elementsOf(moved), (std::vector<int>{3, 2, 1}));
}

// The comparisons are swapped before the chains, so a swap of them that throws leaves each list
// with its own elements under its own order.
TEST(sortedSwap, leavesEachListInItsOwnOrderWhenSwappingTheComparisonsThrows) {
    using list = orderedLinkedList<int, fragileOrder>;
    list ascending({1, 3}, fragileOrder(false));
    list descending({2, 4}, fragileOrder(true));
    fragileOrder::swapThrows = true;
    EXPECT_THROW(ascending.swap(descending), std::runtime_error);
    fragileOrder::swapThrows = false;
    ascending.insert(2);
    descending.insert(3);
    EXPECT_EQ(elementsOf(ascending), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(elementsOf(descending), (std::vector<int>{4, 3, 2}));
    swap(ascending, descending);
    EXPECT_EQ(elementsOf(ascending), (std::vector<int>{4, 3, 2}));
    ascending.insert(1);
    EXPECT_EQ(elementsOf(ascending), (std::vector<int>{4, 3, 2, 1}));
}

// A NaN is ordered with nothing, so a source holding one is never taken as already in order: it
// is placed as range insertion places it, and the other values come out sorted.
TEST(sortedCopyList, sortsASourceThatHoldsAnUnorderedElement) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const unorderedLinkedList<double> source{3, nan, 1};
    orderedLinkedList<double> sorted;
    sorted.copyList(source);
    orderedLinkedList<double> ranged;
    ranged.insert(source.begin(), source.end());
    EXPECT_EQ(textOf(elementsOf(sorted)), "1 nan 3 ");
    EXPECT_EQ(textOf(elementsOf(sorted)), textOf(elementsOf(ranged)));
}

#if LINKEDLISTS_HAS_PMR
// A resource that serves `left` blocks and then refuses.
class limitedResource : public std::pmr::memory_resource {
public:
    explicit limitedResource(int blocks) : left_(blocks) {}

private:
    void* do_allocate(std::size_t bytes, std::size_t alignment) override {
        if (left_ == 0) {
            throw std::bad_alloc();
        }
        --left_;
        return std::pmr::new_delete_resource()->allocate(bytes, alignment);
    }
    void do_deallocate(void* block, std::size_t bytes, std::size_t alignment) override {
        std::pmr::new_delete_resource()->deallocate(block, bytes, alignment);
    }
    bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override {
        return this == &other;
    }

    int left_;
};

template <class List>
class unequalMoves : public ::testing::Test {};
using pmrTextLists = ::testing::Types<linkedlists::pmr::unorderedLinkedList<std::pmr::string>,
                                      linkedlists::pmr::orderedLinkedList<std::pmr::string>>;
TYPED_TEST_SUITE(unequalMoves, pmrTextLists);

// Short texts: a move between resources takes their characters and empties the source, so an
// element moved before the failure would show.
TYPED_TEST(unequalMoves, leaveTheSourceAsItWasWhenAnAllocationFails) {
    const std::vector<std::pmr::string> texts{"a", "b", "c"};
    TypeParam source(texts.begin(), texts.end());
    for (int blocks = 0; blocks < 3; ++blocks) {
        limitedResource scarce(blocks);
        EXPECT_THROW(TypeParam(std::move(source), &scarce), std::bad_alloc);
        EXPECT_EQ(elementsOf(source), texts) << "after " << blocks << " blocks";

        limitedResource scarceToo(blocks);
        TypeParam target(&scarceToo);
        EXPECT_THROW(target = std::move(source), std::bad_alloc);
        EXPECT_EQ(elementsOf(source), texts) << "after " << blocks << " blocks";
        EXPECT_TRUE(target.empty());
    }
    limitedResource enough(3);
    const TypeParam moved(std::move(source), &enough);
    EXPECT_EQ(elementsOf(moved), texts);
    EXPECT_TRUE(source.empty());  // NOLINT(bugprone-use-after-move)
}
#else
LINKEDLISTS_LEFT_OUT_WITHOUT_PMR(unequalMoves, "The moves between lists over unequal resources")
#endif  // LINKEDLISTS_HAS_PMR

}  // namespace

namespace {

TEST(sortedCopies, withAnAllocatorKeepTheComparison) {
    using list = orderedLinkedList<int, fragileOrder>;
    const list descending({1, 2}, fragileOrder(true));
    list copy(descending, std::allocator<int>());
    copy.insert(3);
    EXPECT_EQ(elementsOf(copy), (std::vector<int>{3, 2, 1}));
    list moved{list(descending), std::allocator<int>()};
    moved.insert(0);
    EXPECT_EQ(elementsOf(moved), (std::vector<int>{2, 1, 0}));
}

#if LINKEDLISTS_HAS_PMR
// A resource that counts the blocks it has out, and refuses once its budget is spent.
class budgetResource : public std::pmr::memory_resource {
public:
    explicit budgetResource(int budget = -1) : budget_(budget) {}
    int live = 0;

private:
    void* do_allocate(std::size_t bytes, std::size_t alignment) override {
        if (budget_ == 0) {
            throw std::bad_alloc();
        }
        budget_ -= budget_ > 0 ? 1 : 0;
        ++live;
        return std::pmr::new_delete_resource()->allocate(bytes, alignment);
    }
    void do_deallocate(void* block, std::size_t bytes, std::size_t alignment) override {
        --live;
        std::pmr::new_delete_resource()->deallocate(block, bytes, alignment);
    }
    bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override {
        return this == &other;
    }

    int budget_;
};

// Between unequal resources a swap copies each list into the other's; when the second copy
// fails, the first must be released, and both lists stay as they were.
TEST(unequalSwap, releasesTheFirstCopyWhenTheSecondFails) {
    budgetResource scarce(3);
    budgetResource roomy;
    linkedlists::pmr::unorderedLinkedList<int> a({1, 2, 3}, &scarce);
    linkedlists::pmr::unorderedLinkedList<int> b({7, 8}, &roomy);
    EXPECT_THROW(swap(a, b), std::bad_alloc);  // a's copy into roomy is made, b's into scarce is not
    EXPECT_EQ(roomy.live, 2);
    EXPECT_EQ(scarce.live, 3);
    EXPECT_EQ(elementsOf(a), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(elementsOf(b), (std::vector<int>{7, 8}));
}
#else
LINKEDLISTS_LEFT_OUT_WITHOUT_PMR(unequalSwap, "The swap between lists over unequal resources")
#endif  // LINKEDLISTS_HAS_PMR

// An element that, like a NaN, is not >= itself, whose < throws when it meets such an element;
// it counts its instances, so that a node released twice shows.
struct nanLike {
    static inline int live = 0;
    int v = 0;
    bool unordered = false;
    nanLike(int value, bool isUnordered) : v(value), unordered(isUnordered) { ++live; }
    nanLike(const nanLike& other) : v(other.v), unordered(other.unordered) { ++live; }
    nanLike& operator=(const nanLike&) = default;
    ~nanLike() { --live; }
    friend bool operator==(const nanLike& a, const nanLike& b) { return !a.unordered && a.v == b.v; }
    friend bool operator>=(const nanLike& a, const nanLike& b) {
        return !a.unordered && !b.unordered && a.v >= b.v;
    }
    friend bool operator<(const nanLike& a, const nanLike& b) {
        if (a.unordered || b.unordered) {
            throw std::runtime_error("comparison failed");
        }
        return a.v < b.v;
    }
};

TEST(sortedRangeInsertion, aComparisonThatThrowsWhilePlacingANaNLikeElementReleasesOnlyWhatIsNotLinked) {
    {
        orderedLinkedList<nanLike> list{nanLike(0, false), nanLike(5, false)};
        const std::vector<nanLike> added{nanLike(3, false), nanLike(9, true), nanLike(1, false)};
        EXPECT_THROW(list.insert(added.begin(), added.end()), std::runtime_error);
        std::vector<int> values;
        for (const nanLike& element : list) {
            values.push_back(element.v);
        }
        EXPECT_EQ(values, (std::vector<int>{0, 1, 3, 5}));
        EXPECT_EQ(nanLike::live, 4 + 3);
    }
    EXPECT_EQ(nanLike::live, 0);
}

}  // namespace
