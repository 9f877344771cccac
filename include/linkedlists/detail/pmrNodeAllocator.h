// detail/pmrNodeAllocator.h: the allocator a list keeps for its nodes when it is given a
// std::pmr::polymorphic_allocator. It is that allocator, plus the nodePool behind it when there
// is one, found once where the allocator is made, so that each node is made and given back in a
// few inlined steps instead of a virtual call.
#ifndef LINKEDLISTS_DETAIL_PMRNODEALLOCATOR_H
#define LINKEDLISTS_DETAIL_PMRNODEALLOCATOR_H

#include <cstddef>
#include <new>

#include <linkedlists/detail/config.h>
#include <linkedlists/detail/poolCore.h>

namespace linkedlists {
template <class T>
class poolAllocator;
}  // namespace linkedlists

// The pmr aliases only name std::pmr::polymorphic_allocator; using one needs the resources of
// <memory_resource>, which a program that makes a resource includes anyway. libstdc++ declares the
// class in <string> (for std::pmr::string), as its <forward_list> does for std::pmr::forward_list,
// so there the lists leave the cost of <memory_resource> to those who use it.
// Without std::pmr only the primary storedNodeAllocator below is left.
#if LINKEDLISTS_HAS_PMR
#if defined(__GLIBCXX__) && defined(_GLIBCXX_RELEASE) && _GLIBCXX_RELEASE >= 9 && _GLIBCXX_USE_CXX11_ABI
#include <string>
#else
#include <memory_resource>
#endif
#endif

namespace linkedlists::detail {

#if LINKEDLISTS_HAS_PMR

// Whether a resource is a nodePool is a cross-cast to the pool's core, which needs run-time type
// information; without it every resource is called through memory_resource.
#if LINKEDLISTS_HAS_RTTI
template <class Resource>
poolCore* poolBehind(Resource* resource) noexcept {
    return dynamic_cast<poolCore*>(resource);
}
#else
template <class Resource>
poolCore* poolBehind(Resource* /*resource*/) noexcept {
    return nullptr;
}
#endif

// A polymorphic_allocator for nodes that calls a nodePool directly. It never propagates and is
// never assigned (as polymorphic_allocator), so the pool it found when made stays right for the
// resource it holds: a list's allocator changes only when the list is made.
template <class Node>
class pmrNodeAllocator : public std::pmr::polymorphic_allocator<Node> {
    using base = std::pmr::polymorphic_allocator<Node>;

public:
    pmrNodeAllocator() noexcept : pool_(poolBehind(this->resource())) {}
    template <class U>
    // NOLINTNEXTLINE(google-explicit-constructor): the list converts the allocator it is given
    pmrNodeAllocator(const std::pmr::polymorphic_allocator<U>& other) noexcept
        : base(other.resource()), pool_(poolBehind(this->resource())) {}
    pmrNodeAllocator(const pmrNodeAllocator& other) noexcept = default;
    pmrNodeAllocator(pmrNodeAllocator&& other) noexcept = default;
    pmrNodeAllocator& operator=(const pmrNodeAllocator&) = delete;
    pmrNodeAllocator& operator=(pmrNodeAllocator&&) = delete;
    ~pmrNodeAllocator() = default;

    [[nodiscard]] Node* allocate(std::size_t count) {
        if (pool_ == nullptr) {
            return base::allocate(count);
        }
        if (count > std::size_t(-1) / sizeof(Node)) {
            LINKEDLISTS_THROW(std::bad_array_new_length(), "allocate",
                              "the size in bytes does not fit std::size_t");
        }
        return static_cast<Node*>(pool_->allocateBlock(count * sizeof(Node), alignof(Node)));
    }
    void deallocate(Node* block, std::size_t count) noexcept {
        if (pool_ == nullptr) {
            base::deallocate(block, count);
        } else {
            pool_->deallocateBlock(block, count * sizeof(Node), alignof(Node));
        }
    }

    // The nodePool behind the resource, or null.
    [[nodiscard]] poolCore* pool() const noexcept { return pool_; }

    // A copy of a list gets the default resource, as with polymorphic_allocator.
    [[nodiscard]] pmrNodeAllocator select_on_container_copy_construction() const noexcept {
        return pmrNodeAllocator();
    }

private:
    poolCore* pool_;
};

#endif  // LINKEDLISTS_HAS_PMR

// The allocator a list keeps for nodes of which `NodeAllocator` is the rebound allocator.
template <class NodeAllocator>
struct storedNodeAllocator {
    using type = NodeAllocator;
};
#if LINKEDLISTS_HAS_PMR
template <class Node>
struct storedNodeAllocator<std::pmr::polymorphic_allocator<Node>> {
    using type = pmrNodeAllocator<Node>;
};
#endif

// The nodePool a list's node allocator calls directly, from which a run of nodes can borrow its
// blocks (see blockRun): poolAllocator's, never null, and a pmrNodeAllocator's, null when its
// resource is no pool. Every other allocator is called for each node.
template <class NodeAllocator>
struct directPool {
    static constexpr bool reached = false;
};
template <class Node>
struct directPool<poolAllocator<Node>> {
    static constexpr bool reached = true;
    static constexpr bool mayBeNull = false;
    static poolCore* of(const poolAllocator<Node>& alloc) noexcept { return alloc.pool(); }
};
#if LINKEDLISTS_HAS_PMR
template <class Node>
struct directPool<pmrNodeAllocator<Node>> {
    static constexpr bool reached = true;
    static constexpr bool mayBeNull = true;
    static poolCore* of(const pmrNodeAllocator<Node>& alloc) noexcept { return alloc.pool(); }
};
#endif

}  // namespace linkedlists::detail

#endif  // LINKEDLISTS_DETAIL_PMRNODEALLOCATOR_H
