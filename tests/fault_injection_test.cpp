// Bad luck on purpose: every allocation that insert, insertLast, copy construction and assignment
// make is failed in turn, and so is every element copy. After each failure the list must read
// exactly as before, and the counts of live allocations and live elements must show that nothing
// leaked. This file replaces the global operator new, so it is a test program of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <new>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "failingResource.h"
#include "listTestSupport.h"
#include "withoutPmr.h"

namespace {

long long liveAllocations = 0;
int allocationsBeforeFailure = -1;  // negative: allocations never fail
bool nothrowRefused = false;        // the non-throwing forms give null, whatever the count says
int nothrowRefusals = 0;

}  // namespace

// The replacements below are malloc and free underneath; GCC sees through them once they are
// inlined into the standard allocator and takes the pairing of new with free for a mistake.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

void* operator new(std::size_t size) {
    if (allocationsBeforeFailure == 0) {
        allocationsBeforeFailure = -1;
        throw std::bad_alloc();
    }
    if (allocationsBeforeFailure > 0) {
        --allocationsBeforeFailure;
    }
    void* block = std::malloc(size == 0 ? 1 : size);
    if (block == nullptr) {
        throw std::bad_alloc();
    }
    ++liveAllocations;
    return block;
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* block) noexcept {
    if (block != nullptr) {
        --liveAllocations;
        std::free(block);
    }
}
void operator delete[](void* block) noexcept { operator delete(block); }
void operator delete(void* block, std::size_t) noexcept { operator delete(block); }
void operator delete[](void* block, std::size_t) noexcept { operator delete(block); }
// The standard algorithms' temporary buffers come from the non-throwing forms; they fail the same
// way, by returning null.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    if (nothrowRefused) {
        ++nothrowRefusals;
        return nullptr;
    }
    try {
        return operator new(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* block, const std::nothrow_t&) noexcept { operator delete(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { operator delete(block); }

using namespace listtest;

namespace {

// Elements long enough that copying one allocates, so that a sweep also fails element copies.
std::string longText(int i) { return "element number " + std::to_string(i) + " of a list under test"; }

// Fails the allocation after `allocations` more succeed, for one scope.
class allocationFailureArmed {
public:
    explicit allocationFailureArmed(int allocations) { allocationsBeforeFailure = allocations; }
    ~allocationFailureArmed() { allocationsBeforeFailure = -1; }
    allocationFailureArmed(const allocationFailureArmed&) = delete;
    allocationFailureArmed& operator=(const allocationFailureArmed&) = delete;
};

// What a sweep fails: every allocation in turn (through the operator new above), or every copy
// of a copyBomb element; `armed(n)` makes the failure strike after n more succeed.
struct allocationFaults {
    using failure = std::bad_alloc;
    using armed = allocationFailureArmed;
};
struct copyFaults {
    using failure = std::runtime_error;
    using armed = copyBombArmed;
};

#if LINKEDLISTS_HAS_PMR
using listtest::failingResource;

class resourceFailureArmed {
public:
    explicit resourceFailureArmed(int allocations) {
        failingResource::allocationsBeforeFailure = allocations;
    }
    ~resourceFailureArmed() { failingResource::allocationsBeforeFailure = -1; }
    resourceFailureArmed(const resourceFailureArmed&) = delete;
    resourceFailureArmed& operator=(const resourceFailureArmed&) = delete;
};
struct resourceFaults {
    using failure = std::bad_alloc;
    using armed = resourceFailureArmed;
};

// The same kind of list over a std::pmr resource, with text elements.
template <class List>
struct pmrTextList;
template <class T, class Compare, class Allocator>
struct pmrTextList<orderedLinkedList<T, Compare, Allocator>> {
    using type = linkedlists::pmr::orderedLinkedList<std::string>;
};
template <class T, class Allocator>
struct pmrTextList<unorderedLinkedList<T, Allocator>> {
    using type = linkedlists::pmr::unorderedLinkedList<std::string>;
};
#endif  // LINKEDLISTS_HAS_PMR

// Runs `operation` on `list` again and again, failing its first allocation or element copy,
// then its second, and so on, until it gets through. After each failure the list must be as it
// was, and every allocation and every element made must be gone again. Returns how many
// failures were injected.
template <class Faults, class List, class Operation>
int failEachInTurn(List& list, Operation operation) {
    for (int failAt = 0;; ++failAt) {
        const auto before = elementsOf(list);
        const long long allocationsBefore = liveAllocations;
        const int elementsBefore = copyBomb::live;
        bool failed = false;
        {
            const typename Faults::armed armed(failAt);
            try {
                operation(list);
            } catch (const typename Faults::failure&) {
                failed = true;
            }
        }
        if (!failed) {
            return failAt;
        }
        EXPECT_EQ(elementsOf(list), before) << "after failure " << failAt;
        EXPECT_EQ(liveAllocations, allocationsBefore) << "allocations leaked after failure " << failAt;
        EXPECT_EQ(copyBomb::live, elementsBefore) << "elements leaked after failure " << failAt;
        expectConsistent(list);
    }
}

// failEachInTurn for each operation, each of which must have failed at least `atLeast` times.
template <class Faults, class List, class... Operations>
void sweepEach(List& list, int atLeast, Operations... operations) {
    const int failures[] = {failEachInTurn<Faults>(list, operations)...};
    for (const int failed : failures) {
        EXPECT_GE(failed, atLeast);
    }
}

template <class List>
class faultInjection : public ::testing::Test {};
TYPED_TEST_SUITE(faultInjection, bothLists, listKindName);

TYPED_TEST(faultInjection, everyFailedAllocationLeavesTheListAsItWas) {
    using textList = rebind<TypeParam, std::string>;
    constexpr int elements = 6;
    textList source;
    for (int i = 0; i < elements; ++i) {
        source.insert(longText(i));
    }
    textList target;
    target.insert(longText(99));

    // At least the node's allocation fails in turn, and every failure left the list as it was
    // (checked inside the sweep); how many more the element's own copy makes is its business.
    const std::string seven = longText(7);
    const int insertFaults =
        failEachInTurn<allocationFaults>(target, [&seven](textList& l) { l.insert(seven); });
    const int insertLastFaults =
        failEachInTurn<allocationFaults>(target, [&seven](textList& l) { l.insertLast(seven); });
    EXPECT_GE(insertFaults, 1);
    EXPECT_GE(insertLastFaults, 1);

    // Copying fails at least once per node; the source must survive the failures.
    int copiedLength = 0;
    const int copyConstructionFaults = failEachInTurn<allocationFaults>(source, [&copiedLength](textList& l) {
        textList copy(l);
        copiedLength = copy.length();
    });
    EXPECT_GE(copyConstructionFaults, elements);
    EXPECT_EQ(copiedLength, elements);

    const int assignFaults = failEachInTurn<allocationFaults>(target, [&source](textList& l) { l = source; });
    EXPECT_GE(assignFaults, elements);
    EXPECT_EQ(elementsOf(target), elementsOf(source));

    // Range construction and range insertion make every node before they touch the list; the
    // values come out of order, so that the sorted list sorts them too.
    const std::vector<std::string> range = {longText(22), longText(20), longText(21), longText(20)};
    const int rangeInsertFaults = failEachInTurn<allocationFaults>(
        target, [&range](textList& l) { l.insert(range.begin(), range.end()); });
    EXPECT_GE(rangeInsertFaults, static_cast<int>(range.size()));
    EXPECT_EQ(target.size(), source.size() + range.size());
    const int rangeConstructionFaults = failEachInTurn<allocationFaults>(target, [&range](textList&) {
        const textList built(range.begin(), range.end());
        EXPECT_EQ(built.size(), range.size());
    });
    EXPECT_GE(rangeConstructionFaults, static_cast<int>(range.size()));

    ::testing::Test::RecordProperty("insertFaults", insertFaults);
    ::testing::Test::RecordProperty("insertLastFaults", insertLastFaults);
    ::testing::Test::RecordProperty("copyConstructionFaults", copyConstructionFaults);
    ::testing::Test::RecordProperty("assignFaults", assignFaults);
}

#if LINKEDLISTS_HAS_PMR
TYPED_TEST(faultInjection, everyFailedAllocationOfAResourceLeavesTheListAsItWas) {
    using textList = typename pmrTextList<TypeParam>::type;
    failingResource resource;
    constexpr int elements = 6;
    textList source(&resource);
    for (int i = 0; i < elements; ++i) {
        source.insert(longText(i));
    }
    textList target(&resource);
    target.insert(longText(99));

    const std::string seven = longText(7);
    EXPECT_GE(failEachInTurn<resourceFaults>(target, [&seven](textList& l) { l.insert(seven); }), 1);
    EXPECT_GE(failEachInTurn<resourceFaults>(source,
                                             [&resource](textList& l) { const textList copy(l, &resource); }),
              elements);
    EXPECT_GE(failEachInTurn<resourceFaults>(target, [&source](textList& l) { l = source; }), elements);
    EXPECT_EQ(elementsOf(target), elementsOf(source));
    const std::vector<std::string> range = {longText(22), longText(20), longText(21)};
    EXPECT_GE(failEachInTurn<resourceFaults>(target,
                                             [&range](textList& l) { l.insert(range.begin(), range.end()); }),
              static_cast<int>(range.size()));
    EXPECT_EQ(target.size(), source.size() + range.size());
}
#else
LINKEDLISTS_LEFT_OUT_WITHOUT_PMR(faultInjectionOverAResource,
                                 "The failures of a std::pmr resource under a pmr list")
#endif  // LINKEDLISTS_HAS_PMR

// The operations that build elements in place or insert at a position are strong too: every
// allocation and every element copy they make is failed in turn.
TYPED_TEST(faultInjection, everyFailedAllocationOrCopyOfAnInPlaceOrPositionalInsertionChangesNothing) {
    using textList = rebind<TypeParam, std::string>;
    using bombList = rebind<TypeParam, copyBomb>;
    textList texts{longText(3), longText(1), longText(2)};
    bombList bombs{copyBomb(3), copyBomb(1), copyBomb(2)};
    EXPECT_GE(failEachInTurn<allocationFaults>(texts, [](textList& l) { l.emplace(longText(5)); }), 1);
    EXPECT_GE(failEachInTurn<allocationFaults>(texts, [](textList& l) { l.insert(longText(6)); }), 1);
    EXPECT_EQ(failEachInTurn<copyFaults>(bombs, [](bombList& l) { l.emplace(copyBomb(4)); }), 1);
    if constexpr (std::is_same_v<TypeParam, unorderedLinkedList<int>>) {
        const std::string text = longText(8);
        const std::vector<std::string> range{longText(9), longText(10)};
        sweepEach<allocationFaults>(
            texts, 1, [&text](textList& l) { l.push_front(text); },
            [&text](textList& l) { l.emplace_back(text); },
            [&text](textList& l) { l.insert_after(std::next(l.cbegin()), text); },
            [&text](textList& l) { l.insert_after(l.cbefore_begin(), 3, text); },
            [&range](textList& l) { l.insert_after(l.cbegin(), range.begin(), range.end()); },
            [&text](textList& l) { l.resize(l.size() + 2, text); },
            [&range](textList& l) { l.assign(range.begin(), range.end()); },
            [&text](textList& l) { l.assign(4, text); });
        sweepEach<copyFaults>(
            bombs, 3, [](bombList& l) { l.insert_after(l.cbegin(), 3, copyBomb(7)); },
            [](bombList& l) { l.resize(l.size() + 3, copyBomb(7)); },
            [](bombList& l) { l.assign(3, copyBomb(7)); });
    }
}

TYPED_TEST(faultInjection, everyFailedElementCopyLeavesTheListAsItWas) {
    using bombList = rebind<TypeParam, copyBomb>;
    constexpr int elements = 6;
    {
        bombList source;
        for (int i = 0; i < elements; ++i) {
            source.insert(copyBomb(i));
        }
        bombList target;
        target.insert(copyBomb(99));

        EXPECT_EQ(failEachInTurn<copyFaults>(target, [](bombList& l) { l.insert(copyBomb(7)); }), 1);
        EXPECT_EQ(failEachInTurn<copyFaults>(target, [](bombList& l) { l.insertLast(copyBomb(8)); }), 1);
        EXPECT_EQ(failEachInTurn<copyFaults>(source, [](bombList& l) { bombList copy(l); }), elements);
        EXPECT_EQ(failEachInTurn<copyFaults>(target, [&source](bombList& l) { l = source; }), elements);
        EXPECT_EQ(elementsOf(target), elementsOf(source));

        const std::vector<copyBomb> range = {copyBomb(5), copyBomb(3), copyBomb(4), copyBomb(3)};
        EXPECT_GE(failEachInTurn<copyFaults>(target,
                                             [&range](bombList& l) { l.insert(range.begin(), range.end()); }),
                  static_cast<int>(range.size()));
        EXPECT_EQ(target.size(), source.size() + range.size());
        EXPECT_GE(failEachInTurn<copyFaults>(
                      target, [&range](bombList&) { bombList built(range.begin(), range.end()); }),
                  static_cast<int>(range.size()));
    }
    EXPECT_EQ(copyBomb::live, 0);
}

// The sorted list sorts a range of small numbers in an array it asks the non-throwing operator new
// for; refused that, it sorts the nodes themselves, and the list comes out the same.
TEST(workingStorageRefused, theRangeSortOfNumbersSortsTheNodesInstead) {
    std::vector<int> values(300);
    std::iota(values.begin(), values.end(), -100);
    std::shuffle(values.begin(), values.end(), std::mt19937(11));
    std::vector<int> expected = values;
    expected.push_back(7);
    expected.push_back(150);
    std::sort(expected.begin(), expected.end());

    nothrowRefused = true;
    nothrowRefusals = 0;
    orderedLinkedList<int> list{150, 7};
    list.insert(values.begin(), values.end());
    nothrowRefused = false;
    EXPECT_GE(nothrowRefusals, 1) << "the sort did not ask for its working storage";
    EXPECT_EQ(elementsOf(list), expected);
    expectConsistent(list);
}

}  // namespace
