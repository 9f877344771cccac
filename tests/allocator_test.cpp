// Where the nodes come from: the default allocator, std::pmr resources, the node pool, and a
// stateful allocator under each of the propagation traits. This file replaces the global
// operator new to count what reaches it, so it is a test program of its own.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <forward_list>
#include <map>
#include <new>
#include <set>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <linkedlists/nodePool.h>

#include "listTestSupport.h"
#include "withoutPmr.h"

#if LINKEDLISTS_HAS_PMR
#include <memory_resource>
#endif

namespace {
long long globalAllocations = 0;
long long globalDeallocations = 0;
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
void operator delete(void* block) noexcept {
    ++globalDeallocations;
    std::free(block);
}
void operator delete(void* block, std::size_t) noexcept {
    ++globalDeallocations;
    std::free(block);
}
// The standard algorithms' temporary buffers come from the non-throwing form.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++globalAllocations;
    return std::malloc(size == 0 ? 1 : size);
}
void operator delete(void* block, const std::nothrow_t&) noexcept { std::free(block); }

using namespace listtest;

namespace {

#if LINKEDLISTS_HAS_PMR
// Memory straight from malloc, so that the resources below never reach global operator new.
class mallocResource : public std::pmr::memory_resource {
    void* do_allocate(std::size_t bytes, std::size_t alignment) override {
        void* block = std::aligned_alloc(alignment, (bytes + alignment - 1) / alignment * alignment);
        if (block == nullptr) {
            throw std::bad_alloc();
        }
        return block;
    }
    void do_deallocate(void* block, std::size_t, std::size_t) override { std::free(block); }
    bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override {
        return this == &other;
    }
};
mallocResource mallocMemory;

// A resource that records every block it hands out and checks that each comes back once, with
// the size and alignment it was asked for.
class countingResource : public std::pmr::memory_resource {
public:
    explicit countingResource(std::pmr::memory_resource* upstream = &mallocMemory)
        : upstream_(upstream), live_(&mallocMemory) {}
    ~countingResource() override { EXPECT_TRUE(live_.empty()) << live_.size() << " blocks never came back"; }
    countingResource(const countingResource&) = delete;
    countingResource& operator=(const countingResource&) = delete;

    int allocations = 0;
    int deallocations = 0;
    std::size_t liveBlocks() const { return live_.size(); }
    std::size_t bytesOfLastAllocation = 0;

private:
    void* do_allocate(std::size_t bytes, std::size_t alignment) override {
        void* block = upstream_->allocate(bytes, alignment);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % alignment, 0u);
        live_[block] = {bytes, alignment};
        ++allocations;
        bytesOfLastAllocation = bytes;
        return block;
    }
    void do_deallocate(void* block, std::size_t bytes, std::size_t alignment) override {
        const auto found = live_.find(block);
        EXPECT_NE(found, live_.end()) << "a block given back twice, or never handed out";
        if (found != live_.end()) {
            EXPECT_EQ(found->second.first, bytes) << "given back with another size";
            EXPECT_EQ(found->second.second, alignment) << "given back with another alignment";
            live_.erase(found);
        }
        ++deallocations;
        upstream_->deallocate(block, bytes, alignment);
    }
    bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override {
        return this == &other;
    }

    std::pmr::memory_resource* upstream_;
    std::pmr::map<void*, std::pair<std::size_t, std::size_t>> live_;
};
#endif  // LINKEDLISTS_HAS_PMR

// What global operator new is asked for while `action` runs.
template <class Action>
long long globalAllocationsDuring(Action action) {
    const long long before = globalAllocations;
    action();
    return globalAllocations - before;
}

TEST(allocators, theDefaultAllocatorMakesOneAllocationPerNodeAsBefore) {
    unorderedLinkedList<int> list;
    EXPECT_EQ(globalAllocationsDuring([&] {
                  for (int i = 0; i < 10; ++i) {
                      list.insert(i);
                  }
              }),
              10);
    EXPECT_EQ(globalAllocationsDuring([&] { const unorderedLinkedList<int> copy(list); }), 10);
    EXPECT_EQ(globalAllocationsDuring([&] { list.deleteNode(3); }), 0);
    // (The checked modes' lists hold their iterators' bookkeeping besides.)
#if LINKEDLISTS_HARDENING < LINKEDLISTS_HARDENING_EXTENSIVE
    static_assert(sizeof(unorderedLinkedList<int>) == sizeof(void*) * 2 + sizeof(void*) * 2,
                  "a stateless allocator takes no space: a vtable pointer, count, first and last");
#endif
    static_assert(std::is_same_v<orderedLinkedList<int>::allocator_type, std::allocator<int>>);
}

#if LINKEDLISTS_HAS_PMR
template <class List>
class pmrLists : public ::testing::Test {};
using bothPmrLists =
    ::testing::Types<linkedlists::pmr::orderedLinkedList<int>, linkedlists::pmr::unorderedLinkedList<int>>;
TYPED_TEST_SUITE(pmrLists, bothPmrLists);

TYPED_TEST(pmrLists, everyNodeComesFromTheResourceAndNoneFromGlobalNew) {
    countingResource resource;
    {
        TypeParam list(&resource);
        EXPECT_EQ(list.get_allocator().resource(), &resource);
        const std::vector<int> more = {9, 0, 7};
        EXPECT_EQ(globalAllocationsDuring([&] {
                      for (int val : {5, 1, 4, 1, 3}) {
                          list.insert(val);
                      }
                      list.deleteNode(4);
                      list.remove(1);
                      TypeParam copy(list, &resource);
                      TypeParam assigned(&resource);
                      assigned = copy;
                      list.copyList(copy);
                  }),
                  0);
        // The sorted list sorts a range of int as copies in one block of working storage from
        // operator new, which is not a node; the insertion-order list needs none.
        const long long forRange = globalAllocationsDuring([&] { list.insert(more.begin(), more.end()); });
        const bool insertionOrder = std::is_same_v<TypeParam, linkedlists::pmr::unorderedLinkedList<int>>;
        EXPECT_EQ(forRange, insertionOrder ? 0 : 1);
        EXPECT_EQ(resource.liveBlocks(), list.size());
        EXPECT_EQ(resource.bytesOfLastAllocation, sizeof(nodeType<int>));
        expectConsistent(list);
    }
    EXPECT_EQ(resource.liveBlocks(), 0u);
    EXPECT_EQ(resource.allocations, resource.deallocations);
    EXPECT_GT(resource.allocations, 0);
}

TYPED_TEST(pmrLists, aCopyUsesTheDefaultResourceAndAMoveKeepsTheSources) {
    countingResource resource;
    TypeParam list({3, 1, 2}, &resource);
    // A polymorphic allocator does not propagate on copy: the copy takes the default resource.
    TypeParam copy(list);
    EXPECT_EQ(copy.get_allocator().resource(), std::pmr::get_default_resource());
    TypeParam moved(std::move(list));
    EXPECT_EQ(moved.get_allocator().resource(), &resource);
    EXPECT_EQ(resource.liveBlocks(), 3u);

    // Moved into a list of another resource: the elements move into nodes of that one.
    countingResource other;
    TypeParam elsewhere(std::move(moved), &other);
    EXPECT_EQ(elementsOf(elsewhere), elementsOf(copy));
    EXPECT_EQ(other.liveBlocks(), 3u);
    EXPECT_EQ(resource.liveBlocks(), 0u);
    EXPECT_TRUE(moved.empty());  // NOLINT(bugprone-use-after-move): left empty on purpose
}

// Assigning a braced list replaces the elements, never the allocator: the nodes come from the
// list's own resource, even with a default resource that refuses everything.
TYPED_TEST(pmrLists, aBracedListAssignedTakesItsNodesFromTheListsResource) {
    countingResource resource;
    TypeParam list({3}, &resource);
    std::pmr::memory_resource* const previous =
        std::pmr::set_default_resource(std::pmr::null_memory_resource());
    list = {5, 4};
    std::pmr::set_default_resource(previous);
    EXPECT_EQ(list.get_allocator().resource(), &resource);
    EXPECT_EQ(resource.liveBlocks(), 2u);
    std::vector<int> expected{5, 4};
    if constexpr (std::is_same_v<typename TypeParam::iterator, typename TypeParam::const_iterator>) {
        expected = {4, 5};
    }
    EXPECT_EQ(elementsOf(list), expected);
}

// A list behind a polymorphic_allocator over a nodePool calls the pool directly; one over any
// other resource calls that resource. Lists of each kind, copied, moved, swapped and assigned into
// each other, must keep each node with the resource of the list that holds it and give every node
// back to the one that made it (the resources' destructors check that every block came back).
TYPED_TEST(pmrLists, aListOverAPoolAndOneOverAnotherResourceKeepTheirNodesApartThroughEveryExchange) {
    countingResource poolsUpstream;
    countingResource other;
    countingResource defaultResource;
    std::pmr::memory_resource* const previousDefault = std::pmr::set_default_resource(&defaultResource);
    {
        linkedlists::nodePool pool(&poolsUpstream);
        TypeParam overPool({4, 2, 6}, &pool);
        TypeParam overOther({5, 1, 3, 7}, &other);
        // Where each list's nodes must be: over the pool, none of them reaches a resource itself
        // (the pool takes chunks); over `other`, each node is one block of other's.
        const auto expectApart = [&](const char* step) {
            SCOPED_TRACE(step);
            EXPECT_EQ(overPool.get_allocator().resource(), &pool);
            EXPECT_EQ(overOther.get_allocator().resource(), &other);
            EXPECT_EQ(other.liveBlocks(), overOther.size());
            EXPECT_EQ(defaultResource.liveBlocks(), 0u);
            expectConsistent(overPool);
            expectConsistent(overOther);
        };
        expectApart("made");

        overPool = overOther;
        EXPECT_EQ(elementsOf(overPool), elementsOf(overOther));
        expectApart("copy-assigned over the pool");
        overPool.insert(9);
        overOther = overPool;
        EXPECT_EQ(elementsOf(overOther), elementsOf(overPool));
        expectApart("copy-assigned over the other");

        std::vector<int> before = elementsOf(overOther);
        overPool = std::move(overOther);
        EXPECT_EQ(elementsOf(overPool), before);
        expectApart("move-assigned between unequal resources");
        overOther.insert(8);  // NOLINT(bugprone-use-after-move): left empty and usable

        const std::vector<int> ofPool = elementsOf(overPool);
        const std::vector<int> ofOther = elementsOf(overOther);
        swap(overPool, overOther);
        EXPECT_EQ(elementsOf(overPool), ofOther);
        EXPECT_EQ(elementsOf(overOther), ofPool);
        expectApart("swapped between unequal resources");

        TypeParam movedOntoOther(std::move(overPool), &other);
        TypeParam movedOntoPool(std::move(overOther), &pool);
        EXPECT_EQ(elementsOf(movedOntoOther), ofOther);
        EXPECT_EQ(elementsOf(movedOntoPool), ofPool);
        EXPECT_EQ(other.liveBlocks(), movedOntoOther.size());

        // A copy takes the default resource, and a move with an equal allocator takes the chain.
        const TypeParam copied(movedOntoPool);
        EXPECT_EQ(copied.get_allocator().resource(), &defaultResource);
        EXPECT_EQ(defaultResource.liveBlocks(), copied.size());
        const nodeType<int>* const chain = movedOntoPool.firstPtr();
        TypeParam taken(std::move(movedOntoPool), &pool);
        EXPECT_EQ(taken.firstPtr(), chain);
        EXPECT_EQ(elementsOf(taken), ofPool);
    }
    std::pmr::set_default_resource(previousDefault);
    EXPECT_EQ(poolsUpstream.liveBlocks(), 0u);
    EXPECT_GT(poolsUpstream.allocations, 0) << "the pool took its chunks from its upstream";
    EXPECT_EQ(other.allocations, other.deallocations);
}

TEST(pmrDirectPool, theOnlyResourceCalledDirectlyIsANodePool) {
    linkedlists::nodePool pool;
    countingResource counting;
    std::pmr::monotonic_buffer_resource monotonic;
    std::pmr::memory_resource* const asResource = &pool;
    EXPECT_EQ(linkedlists::detail::poolBehind(asResource),
              static_cast<linkedlists::detail::poolCore*>(&pool));
    for (std::pmr::memory_resource* const otherKind :
         {static_cast<std::pmr::memory_resource*>(&counting),
          static_cast<std::pmr::memory_resource*>(&monotonic), std::pmr::new_delete_resource(),
          std::pmr::null_memory_resource()}) {
        EXPECT_EQ(linkedlists::detail::poolBehind(otherKind), nullptr);
    }
}
#else
LINKEDLISTS_LEFT_OUT_WITHOUT_PMR(pmrLists, "The lists over std::pmr resources")
#endif  // LINKEDLISTS_HAS_PMR

// An allocator with an identity, and propagation traits chosen by the test. It counts the nodes
// each identity holds, so that a test can tell whose nodes a list has.
inline std::map<int, long long>& liveByIdentity() {
    static std::map<int, long long> live;
    return live;
}

template <class T, bool copyPropagates, bool movePropagates, bool swapPropagates>
struct identityAllocator {
    using value_type = T;
    using propagate_on_container_copy_assignment = std::bool_constant<copyPropagates>;
    using propagate_on_container_move_assignment = std::bool_constant<movePropagates>;
    using propagate_on_container_swap = std::bool_constant<swapPropagates>;
    using is_always_equal = std::false_type;
    template <class U>
    struct rebind {
        using other = identityAllocator<U, copyPropagates, movePropagates, swapPropagates>;
    };

    int identity = 0;

    identityAllocator() = default;
    explicit identityAllocator(int id) : identity(id) {}
    template <class U>
    identityAllocator(
        const identityAllocator<U, copyPropagates, movePropagates, swapPropagates>& other)  // NOLINT
        : identity(other.identity) {}

    T* allocate(std::size_t n) {
        liveByIdentity()[identity] += static_cast<long long>(n);
        return std::allocator<T>().allocate(n);
    }
    void deallocate(T* block, std::size_t n) {
        liveByIdentity()[identity] -= static_cast<long long>(n);
        std::allocator<T>().deallocate(block, n);
    }
    // A copy constructed list gets an allocator of its own, told apart by 100 more.
    identityAllocator select_on_container_copy_construction() const {
        return identityAllocator(identity + 100);
    }

    friend bool operator==(const identityAllocator& a, const identityAllocator& b) {
        return a.identity == b.identity;
    }
    friend bool operator!=(const identityAllocator& a, const identityAllocator& b) { return !(a == b); }
};

template <class Allocator>
using identityList = unorderedLinkedList<int, Allocator>;

// An allocator that destroys elements itself but leaves their construction to the default: the
// two are independent, and each element it held must pass through its destroy().
template <class T>
struct destroyingAllocator {
    using value_type = T;
    static inline int destroyed = 0;

    destroyingAllocator() = default;
    template <class U>
    destroyingAllocator(const destroyingAllocator<U>& /*other*/) {}  // NOLINT(google-explicit-constructor)

    T* allocate(std::size_t n) { return std::allocator<T>().allocate(n); }
    void deallocate(T* block, std::size_t n) { std::allocator<T>().deallocate(block, n); }
    template <class U>
    void destroy(U* element) {
        ++destroyed;
        element->~U();
    }
    friend bool operator==(const destroyingAllocator&, const destroyingAllocator&) { return true; }
    friend bool operator!=(const destroyingAllocator&, const destroyingAllocator&) { return false; }
};

template <class List>
class allocatorDestroys : public ::testing::Test {};
using destroyingLists =
    ::testing::Types<orderedLinkedList<std::string, std::less<std::string>, destroyingAllocator<std::string>>,
                     unorderedLinkedList<std::string, destroyingAllocator<std::string>>>;
TYPED_TEST_SUITE(allocatorDestroys, destroyingLists);

TYPED_TEST(allocatorDestroys, everyElementWithoutConstructingThemItself) {
    destroyingAllocator<std::string>::destroyed = 0;
    {
        TypeParam list{"b", "a", "c"};
        list.pop_front();
        EXPECT_EQ(destroyingAllocator<std::string>::destroyed, 1);
    }
    EXPECT_EQ(destroyingAllocator<std::string>::destroyed, 3);
}

long long nodesOf(int identity) { return liveByIdentity()[identity]; }

template <class Traits>
class propagation : public ::testing::Test {
protected:
    void TearDown() override {
        for (const auto& [identity, live] : liveByIdentity()) {
            EXPECT_EQ(live, 0) << "allocator " << identity << " still holds nodes";
        }
        liveByIdentity().clear();
    }
};

template <bool copy, bool move, bool swap>
struct traits {
    static constexpr bool copyPropagates = copy, movePropagates = move, swapPropagates = swap;
    using allocator = identityAllocator<int, copy, move, swap>;
};
using allTraits =
    ::testing::Types<traits<false, false, false>, traits<true, true, true>, traits<true, false, false>,
                     traits<false, true, false>, traits<false, false, true>>;
TYPED_TEST_SUITE(propagation, allTraits);

TYPED_TEST(propagation, copyConstructionSelectsItsAllocatorAndAssignmentPropagatesAsTold) {
    using allocator = typename TypeParam::allocator;
    identityList<allocator> source({1, 2, 3}, allocator(1));
    identityList<allocator> copy(source);
    EXPECT_EQ(copy.get_allocator().identity, 101);
    EXPECT_EQ(nodesOf(101), 3);
    identityList<allocator> withAllocator(source, allocator(7));
    EXPECT_EQ(withAllocator.get_allocator().identity, 7);
    EXPECT_EQ(nodesOf(7), 3);

    for (const int targetIdentity : {1, 2}) {  // equal, then unequal allocators
        identityList<allocator> target({9}, allocator(targetIdentity));
        target = source;
        EXPECT_EQ(elementsOf(target), (std::vector<int>{1, 2, 3}));
        const int expected = TypeParam::copyPropagates ? 1 : targetIdentity;
        EXPECT_EQ(target.get_allocator().identity, expected);
        EXPECT_EQ(nodesOf(1) + (targetIdentity == 1 ? 0 : nodesOf(targetIdentity)), 6)
            << "the target's nodes must come from the allocator it ends with";
        if (targetIdentity != 1) {
            EXPECT_EQ(nodesOf(targetIdentity), TypeParam::copyPropagates ? 0 : 3);
        }
    }
}

TYPED_TEST(propagation, aBracedListAssignedKeepsTheAllocator) {
    identityList<typename TypeParam::allocator> list({1}, typename TypeParam::allocator(1));
    list = {2, 3};
    EXPECT_EQ(list.get_allocator().identity, 1);
    EXPECT_EQ(nodesOf(1), 2);
    EXPECT_EQ(elementsOf(list), (std::vector<int>{2, 3}));
}

TYPED_TEST(propagation, moveAssignmentTakesTheChainOrMovesElementByElement) {
    using allocator = typename TypeParam::allocator;
    for (const int targetIdentity : {1, 2}) {
        identityList<allocator> source({1, 2, 3}, allocator(1));
        identityList<allocator> target({9}, allocator(targetIdentity));
        auto* const chain = source.firstPtr();
        target = std::move(source);
        EXPECT_EQ(elementsOf(target), (std::vector<int>{1, 2, 3}));
        EXPECT_TRUE(source.empty());  // NOLINT(bugprone-use-after-move): left empty on purpose
        const bool takesChain = TypeParam::movePropagates || targetIdentity == 1;
        EXPECT_EQ(target.firstPtr() == chain, takesChain);
        EXPECT_EQ(target.get_allocator().identity, TypeParam::movePropagates ? 1 : targetIdentity);
        EXPECT_EQ(nodesOf(1), takesChain ? 3 : 0);
        expectConsistent(target);
    }
    static_assert(std::is_nothrow_move_assignable_v<identityList<allocator>> == TypeParam::movePropagates);
}

TYPED_TEST(propagation, swapExchangesChainsOrCopiesBetweenUnequalAllocators) {
    using allocator = typename TypeParam::allocator;
    for (const int otherIdentity : {1, 2}) {
        identityList<allocator> a({1, 2}, allocator(1));
        identityList<allocator> b({7, 8, 9}, allocator(otherIdentity));
        auto* const chainOfA = a.firstPtr();
        swap(a, b);
        EXPECT_EQ(elementsOf(a), (std::vector<int>{7, 8, 9}));
        EXPECT_EQ(elementsOf(b), (std::vector<int>{1, 2}));
        const bool exchangesChains = TypeParam::swapPropagates || otherIdentity == 1;
        EXPECT_EQ(b.firstPtr() == chainOfA, exchangesChains);
        EXPECT_EQ(a.get_allocator().identity, TypeParam::swapPropagates ? otherIdentity : 1);
        if (otherIdentity != 1) {
            // Each list's nodes come from the allocator it holds.
            EXPECT_EQ(nodesOf(a.get_allocator().identity), 3);
            EXPECT_EQ(nodesOf(b.get_allocator().identity), 2);
        }
        swap(a, a);
        EXPECT_EQ(elementsOf(a), (std::vector<int>{7, 8, 9}));
    }
}

#if LINKEDLISTS_HAS_PMR
TEST(nodePool, carvesBlocksOfExactlyTheirSizeAndReusesWhatComesBack) {
    countingResource upstream;
    {
        linkedlists::nodePool pool(&upstream);
        EXPECT_EQ(upstream.allocations, 0) << "no memory before the first allocation";
        void* a = pool.allocate(16, 8);
        void* b = pool.allocate(16, 8);
        EXPECT_EQ(static_cast<char*>(b) - static_cast<char*>(a), 16) << "blocks are carved at their size";
        EXPECT_EQ(upstream.allocations, 1);
        pool.deallocate(a, 16, 8);
        EXPECT_EQ(pool.allocate(16, 8), a) << "a block given back is served first";

        // Other sizes get blocks of their own, and 16-byte alignment is kept.
        void* c = pool.allocate(40, 8);
        void* d = pool.allocate(40, 8);
        EXPECT_EQ(static_cast<char*>(d) - static_cast<char*>(c), 40);
        for (int i = 0; i < 100; ++i) {
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(pool.allocate(24, 16)) % 16, 0u);
        }
        pool.deallocate(c, 40, 8);
        EXPECT_NE(pool.allocate(16, 8), c) << "sizes never share a free list";

        // Requests it does not serve go straight to the upstream, and back.
        const int before = upstream.allocations;
        const std::size_t chunks = upstream.liveBlocks();
        void* big = pool.allocate(4096, 8);
        void* overAligned = pool.allocate(64, 64);
        EXPECT_EQ(upstream.allocations, before + 2);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(overAligned) % 64, 0u);
        pool.deallocate(big, 4096, 8);
        pool.deallocate(overAligned, 64, 64);
        EXPECT_EQ(upstream.liveBlocks(), chunks);

        pool.release();
        EXPECT_EQ(upstream.liveBlocks(), 0u) << "release() returns every chunk";
        void* again = pool.allocate(16, 8);
        EXPECT_NE(again, nullptr);
    }
    EXPECT_EQ(upstream.liveBlocks(), 0u) << "destruction returns every chunk";
}

TEST(nodePool, servesListsAndStandardListsAlike) {
    countingResource upstream;
    {
        linkedlists::nodePool pool(&upstream);
        linkedlists::pmr::unorderedLinkedList<int> list(&pool);
        for (int i = 0; i < 10'000; ++i) {
            list.insert(i);
        }
        EXPECT_EQ(reinterpret_cast<char*>(list.firstPtr()->link) - reinterpret_cast<char*>(list.firstPtr()),
                  16);
        const int chunks = upstream.allocations;
        EXPECT_LT(chunks, 20) << "chunks grow, so there are few";

        list.remove_if([](int x) { return x % 2 == 0; });
        for (int i = 0; i < 5'000; ++i) {
            list.insert(i);
        }
        EXPECT_EQ(upstream.allocations, chunks) << "released nodes are reused";

        std::pmr::forward_list<int> standard(&pool);
        for (int i = 0; i < 1'000; ++i) {
            standard.push_front(i);
        }
        EXPECT_EQ(std::distance(standard.begin(), standard.end()), 1'000);

        linkedlists::pmr::orderedLinkedList<std::string> texts({"b", "a", "c"}, &pool);
        EXPECT_EQ(elementsOf(texts), (std::vector<std::string>{"a", "b", "c"}));
        EXPECT_EQ(globalAllocationsDuring([&] { list.insert(1); }), 0);
    }
    EXPECT_EQ(upstream.liveBlocks(), 0u);
}
#endif  // LINKEDLISTS_HAS_PMR

}  // namespace

namespace {

#if LINKEDLISTS_HAS_PMR

TEST(nodePool, poolAllocatorServesAListWithoutVirtualCallsAndKeepsItsPool) {
    countingResource upstream;
    {
        linkedlists::nodePool pool(&upstream);
        linkedlists::nodePool otherPool(&upstream);
        using pooledList = orderedLinkedList<int, std::less<int>, linkedlists::poolAllocator<int>>;
        pooledList list({3, 1, 2}, &pool);
        EXPECT_EQ(list.get_allocator().pool(), &pool);
        EXPECT_EQ(globalAllocationsDuring([&] { list.insert(0); }), 0);
        const int chunks = upstream.allocations;

        pooledList elsewhere({9}, &otherPool);
        elsewhere = {7, 8};  // assigned in place, with nodes of its own pool
        EXPECT_EQ(elementsOf(elsewhere), (std::vector<int>{7, 8}));
        elsewhere = list;  // copies into its own pool
        EXPECT_EQ(elsewhere.get_allocator().pool(), &otherPool);
        EXPECT_EQ(elementsOf(elsewhere), (std::vector<int>{0, 1, 2, 3}));
        list.deleteNode(2);
        swap(list, elsewhere);  // different pools: each keeps its own, the elements cross
        EXPECT_EQ(list.get_allocator().pool(), &pool);
        EXPECT_EQ(elementsOf(list), (std::vector<int>{0, 1, 2, 3}));
        EXPECT_EQ(elementsOf(elsewhere), (std::vector<int>{0, 1, 3}));
        EXPECT_GE(upstream.allocations, chunks);
    }
    EXPECT_EQ(upstream.liveBlocks(), 0u);
}
#else
LINKEDLISTS_LEFT_OUT_WITHOUT_PMR(nodePool, "The node pool's tests over a counting upstream resource")

// Without std::pmr the pool's upstream is the global operator new: a list over the pool through
// poolAllocator asks it for a chunk of firstChunkBlocks nodes and for nothing more until they are
// used, even as nodes come and go, and the pool gives every chunk back when it is destroyed.
TEST(nodePool, withoutPmrTakesItsChunksFromGlobalNewAndGivesThemAllBack) {
    using pooledList = unorderedLinkedList<int, linkedlists::poolAllocator<int>>;
    long long deallocationsBeforeTheEnd = 0;
    {
        linkedlists::nodePool pool;
        pooledList list(&pool);
        const auto fill = [&](int count) {
            for (int i = 0; i < count; ++i) {
                list.insert(i);
            }
        };
        constexpr int firstChunk = static_cast<int>(linkedlists::nodePool::firstChunkBlocks);
        EXPECT_EQ(globalAllocationsDuring([&] { fill(firstChunk); }), 1) << "one chunk for the first nodes";
        EXPECT_EQ(globalAllocationsDuring([&] {
                      list.remove_if([](int x) { return x % 2 == 0; });
                      fill(firstChunk / 2);
                  }),
                  0)
            << "given-back nodes are reused";
        EXPECT_EQ(globalAllocationsDuring([&] { list.insert(-1); }), 1) << "a second chunk once all are used";
        expectConsistent(list);

        // A block over the pool's largest alignment comes from the aligned operator new and goes
        // back to the matching delete.
        constexpr std::size_t wide = linkedlists::nodePool::maxBlockAlignment * 4;
        void* const overAligned = pool.allocateBlock(wide, wide);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(overAligned) % wide, 0u);
        pool.deallocateBlock(overAligned, wide, wide);
        deallocationsBeforeTheEnd = globalDeallocations;
    }
    EXPECT_EQ(globalDeallocations - deallocationsBeforeTheEnd, 2)
        << "both chunks went back, and nothing else";
}
#endif  // LINKEDLISTS_HAS_PMR

}  // namespace
