// How a list makes its elements: in place, in one construction, with the list's allocator handed
// on to elements that take one (a std::pmr::string in a pmr list, the inner allocator of a
// scoped_allocator_adaptor), and with a value-initialised allocator when none is given.
#include <gtest/gtest.h>

#include <cstddef>
#include <new>
#include <scoped_allocator>
#include <string>
#include <vector>

#include "listTestSupport.h"
#include "withoutPmr.h"

#if LINKEDLISTS_HAS_PMR
#include <memory_resource>
#endif

using namespace listtest;

namespace {

#if LINKEDLISTS_HAS_PMR
// Makes the default resource refuse every request for one scope, so that any element that
// does not get the list's resource shows up as std::bad_alloc.
class defaultResourceRefuses {
public:
    defaultResourceRefuses() : previous_(std::pmr::set_default_resource(std::pmr::null_memory_resource())) {}
    ~defaultResourceRefuses() { std::pmr::set_default_resource(previous_); }
    defaultResourceRefuses(const defaultResourceRefuses&) = delete;
    defaultResourceRefuses& operator=(const defaultResourceRefuses&) = delete;

private:
    std::pmr::memory_resource* previous_;
};

// Longer than any short-string buffer, so that each text needs memory of its own.
std::pmr::string longText(char c) { return std::pmr::string(40, c, std::pmr::new_delete_resource()); }

template <class List>
class pmrElements : public ::testing::Test {};
using pmrStringLists = ::testing::Types<linkedlists::pmr::unorderedLinkedList<std::pmr::string>,
                                        linkedlists::pmr::orderedLinkedList<std::pmr::string>>;
TYPED_TEST_SUITE(pmrElements, pmrStringLists);

TYPED_TEST(pmrElements, everyElementTakesTheListsResource) {
    std::pmr::unsynchronized_pool_resource pool;
    std::pmr::unsynchronized_pool_resource other;
    const std::vector<std::pmr::string> texts{longText('c'), longText('a'), longText('b')};
    const defaultResourceRefuses refuses;

    TypeParam list(&pool);
    for (const auto& text : texts) {
        list.insert(text);
    }
    list.insert(texts.begin(), texts.end());
    const TypeParam copy(list, &other);
    const TypeParam moved(TypeParam(list, &pool), &other);

    ASSERT_EQ(list.size(), 6u);
    for (const auto& element : list) {
        EXPECT_EQ(element.get_allocator().resource(), &pool);
    }
    for (const TypeParam* elsewhere : {&copy, &moved}) {
        ASSERT_EQ(elsewhere->size(), 6u);
        for (const auto& element : *elsewhere) {
            EXPECT_EQ(element.get_allocator().resource(), &other);
        }
    }
}
#else
LINKEDLISTS_LEFT_OUT_WITHOUT_PMR(pmrElements, "The std::pmr::string elements of pmr lists")
#endif  // LINKEDLISTS_HAS_PMR

// An allocator told apart by its tag, which a default-constructed one must have as 0.
template <class T>
struct taggedAllocator {
    using value_type = T;
    int tag;

    taggedAllocator() = default;  // leaves tag as it finds it unless value-initialised
    explicit taggedAllocator(int t) : tag(t) {}
    template <class U>
    taggedAllocator(const taggedAllocator<U>& other)
        : tag(other.tag) {}  // NOLINT(google-explicit-constructor)

    T* allocate(std::size_t n) { return std::allocator<T>().allocate(n); }
    void deallocate(T* block, std::size_t n) { std::allocator<T>().deallocate(block, n); }
    friend bool operator==(const taggedAllocator& a, const taggedAllocator& b) { return a.tag == b.tag; }
    friend bool operator!=(const taggedAllocator& a, const taggedAllocator& b) { return a.tag != b.tag; }
};

TEST(scopedAllocator, theInnerAllocatorReachesEachElement) {
    using inner = std::vector<int, taggedAllocator<int>>;
    using outer = std::scoped_allocator_adaptor<taggedAllocator<inner>>;
    unorderedLinkedList<inner, outer> list{outer(taggedAllocator<inner>(7))};
    const inner element({1, 2, 3}, taggedAllocator<int>(1));
    list.insert(element);
    unorderedLinkedList<inner, outer> copy(list, outer(taggedAllocator<inner>(9)));
    EXPECT_EQ(list.begin()->get_allocator().tag, 7);
    EXPECT_EQ(copy.begin()->get_allocator().tag, 9);
    EXPECT_EQ(*copy.begin(), element);
}

// What a list made in storage full of 0xAB holds when nothing is given to it: the standard
// containers value-initialise their allocator and comparison, and so must a list.
template <class List>
int tagOfDefaultConstructed() {
    alignas(List) unsigned char storage[sizeof(List)];
    std::fill(std::begin(storage), std::end(storage), static_cast<unsigned char>(0xAB));
    List* const list = ::new (static_cast<void*>(storage)) List;
    const int tag = list->get_allocator().tag;
    list->~List();
    return tag;
}

struct byDirection {
    bool descending;
    bool operator()(int a, int b) const { return descending ? b < a : a < b; }
};

TEST(defaultConstruction, valueInitialisesTheAllocatorAndTheComparison) {
    EXPECT_EQ((tagOfDefaultConstructed<unorderedLinkedList<int, taggedAllocator<int>>>()), 0);
    EXPECT_EQ((tagOfDefaultConstructed<orderedLinkedList<int, std::less<int>, taggedAllocator<int>>>()), 0);

    using directed = orderedLinkedList<int, byDirection>;
    alignas(directed) unsigned char storage[sizeof(directed)];
    std::fill(std::begin(storage), std::end(storage), static_cast<unsigned char>(0xAB));
    directed* const list = ::new (static_cast<void*>(storage)) directed;
    list->insert(2);
    list->insert(1);
    EXPECT_EQ(elementsOf(*list), (std::vector<int>{1, 2}));
    list->~directed();
}

// Counts each kind of construction and assignment, to show what a list makes of an element.
struct tally {
    static inline int defaults = 0;
    static inline int copies = 0;
    static inline int moves = 0;
    static inline int assignments = 0;
    static void reset() { defaults = copies = moves = assignments = 0; }

    int value = 0;
    tally() { ++defaults; }
    tally(int v) : value(v) {}  // NOLINT(google-explicit-constructor): lists of literals
    tally(const tally& other) : value(other.value) { ++copies; }
    tally(tally&& other) noexcept : value(other.value) { ++moves; }
    tally& operator=(const tally& other) {
        value = other.value;
        ++assignments;
        return *this;
    }
    tally& operator=(tally&& other) noexcept {
        value = other.value;
        ++assignments;
        return *this;
    }
    ~tally() = default;
    friend bool operator==(const tally& a, const tally& b) { return a.value == b.value; }
    friend bool operator<(const tally& a, const tally& b) { return a.value < b.value; }
    friend bool operator>=(const tally& a, const tally& b) { return a.value >= b.value; }
};

template <class List>
class construction : public ::testing::Test {};
using tallyLists = ::testing::Types<orderedLinkedList<tally>, unorderedLinkedList<tally>>;
TYPED_TEST_SUITE(construction, tallyLists);

TYPED_TEST(construction, eachElementIsCopyConstructedOnceAndNeverAssigned) {
    TypeParam list;
    const tally three(3);
    const tally one(1);
    tally::reset();
    list.insert(three);
    list.insertLast(one);
    EXPECT_EQ(tally::copies, 2);
    const TypeParam copy(list);
    EXPECT_EQ(tally::copies, 4);
    EXPECT_EQ(tally::defaults, 0);
    EXPECT_EQ(tally::assignments, 0);
    EXPECT_EQ(tally::moves, 0);
    EXPECT_EQ(copy.size(), 2u);
}

}  // namespace
