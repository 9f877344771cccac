// nodePool.h: a single-threaded std::pmr::memory_resource for the small blocks that list nodes
// are, which makes and releases them in a few instructions.
//
// Rules of use:
// - Not thread-safe: one thread at a time may allocate from it or give blocks back.
// - It must outlive every list (or other container) that uses it.
// - A block given back is kept on a free list and reused; memory goes back to the upstream
//   resource only at release() or destruction, which return every chunk at once (so every block
//   from it must be out of use by then).
// - Where the standard library has no std::pmr (LINKEDLISTS_HAS_PMR is 0), the pool is not a
//   memory_resource: it takes its chunks from the global operator new, and poolAllocator is the
//   way lists use it.
#ifndef LINKEDLISTS_NODEPOOL_H
#define LINKEDLISTS_NODEPOOL_H

#include <cstddef>
#include <new>
#include <type_traits>

#include <linkedlists/detail/config.h>
#include <linkedlists/detail/poolCore.h>

#if LINKEDLISTS_HAS_PMR
#include <memory_resource>
#endif

namespace linkedlists {

/// Blocks of up to maxBlockSize bytes with an alignment of up to maxBlockAlignment are carved, at
/// exactly their size rounded up to a multiple of 8 (of 16 for 16-byte alignment), from chunks
/// taken from the upstream resource; each size has a free list of its own, served first. Every
/// other request goes straight to the upstream. allocate and deallocate are O(1) and never search.
/// A class's first chunk holds firstChunkBlocks blocks and each later one twice the last, up to
/// largestChunkBytes of blocks. allocateBlock and deallocateBlock do what allocate and deallocate
/// do without the virtual call; a list behind a std::pmr::polymorphic_allocator over a pool calls
/// them itself.
#if LINKEDLISTS_HAS_PMR
class nodePool final : public std::pmr::memory_resource, public detail::poolCore {
#else
// NOLINTNEXTLINE(cppcoreguidelines-virtual-class-destructor): final, so never destroyed through a base
class nodePool final : public detail::poolCore {
#endif
public:
    /// The largest block the pool carves itself, in bytes.
    static constexpr std::size_t maxBlockSize = poolCore::maxBlockSize;
    /// The largest alignment the pool serves itself.
    static constexpr std::size_t maxBlockAlignment = poolCore::maxBlockAlignment;
    /// How many blocks a size's first chunk holds.
    static constexpr std::size_t firstChunkBlocks = poolCore::firstChunkBlocks;
    /// The most bytes of blocks one chunk holds.
    static constexpr std::size_t largestChunkBytes = poolCore::largestChunkBytes;

#if LINKEDLISTS_HAS_PMR
    /// A pool whose chunks come from `upstream`. Takes no memory until the first allocation.
    explicit nodePool(std::pmr::memory_resource* upstream = std::pmr::new_delete_resource()) noexcept
        : upstream_(upstream) {}
#else
    /// A pool whose chunks come from the global operator new. Takes no memory until the first
    /// allocation.
    nodePool() noexcept = default;
#endif

    /// A pool is neither copied nor moved: lists hold its address.
    nodePool(const nodePool&) = delete;
    nodePool& operator=(const nodePool&) = delete;
    nodePool(nodePool&&) = delete;
    nodePool& operator=(nodePool&&) = delete;

    /// Returns every chunk to the upstream. O(number of chunks); never throws.
#if LINKEDLISTS_HAS_PMR
    ~nodePool() override { release(); }
#else
    ~nodePool() { release(); }
#endif

    /// Returns every chunk to the upstream and forgets every block carved from them, in use or
    /// not: the next allocation of any size starts a first chunk again. Blocks the upstream served
    /// directly are not affected. O(number of chunks); never throws.
    void release() noexcept { releaseChunks(); }

#if LINKEDLISTS_HAS_PMR
    /// The resource chunks and large blocks come from. O(1); never throws.
    [[nodiscard]] std::pmr::memory_resource* upstream_resource() const noexcept { return upstream_; }

protected:
    /// \cond
    void* do_allocate(std::size_t bytes, std::size_t alignment) override {
        return allocateBlock(bytes, alignment);
    }
    void do_deallocate(void* block, std::size_t bytes, std::size_t alignment) override {
        deallocateBlock(block, bytes, alignment);
    }
    // Only the pool itself can take back what it gave out.
    [[nodiscard]] bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override {
        return this == &other;
    }

    /// \endcond
private:
    void* upstreamAllocate(std::size_t bytes, std::size_t alignment) override {
        return upstream_->allocate(bytes, alignment);
    }
    void upstreamDeallocate(void* block, std::size_t bytes, std::size_t alignment) noexcept override {
        upstream_->deallocate(block, bytes, alignment);
    }

    std::pmr::memory_resource* upstream_;
#else
    /// What memory_resource's allocate and deallocate would do, for code that calls a pool itself
    /// with or without std::pmr: allocateBlock and deallocateBlock.
    [[nodiscard]] void* allocate(std::size_t bytes, std::size_t alignment = alignof(std::max_align_t)) {
        return allocateBlock(bytes, alignment);
    }
    /// \overload
    void deallocate(void* block, std::size_t bytes, std::size_t alignment = alignof(std::max_align_t)) {
        deallocateBlock(block, bytes, alignment);
    }

private:
    // The upstream is the global operator new, in its aligned form only where the plain one's
    // alignment does not suffice.
    void* upstreamAllocate(std::size_t bytes, std::size_t alignment) override {
        if (alignment > __STDCPP_DEFAULT_NEW_ALIGNMENT__) {
            return ::operator new (bytes, std::align_val_t{alignment});
        }
        return ::operator new(bytes);
    }
    void upstreamDeallocate(void* block, std::size_t /*bytes*/, std::size_t alignment) noexcept override {
        if (alignment > __STDCPP_DEFAULT_NEW_ALIGNMENT__) {
            ::operator delete (block, std::align_val_t{alignment});
        } else {
            ::operator delete(block);
        }
    }
#endif  // LINKEDLISTS_HAS_PMR
};

/// An allocator over a nodePool that calls it directly rather than through memory_resource's
/// virtual functions: unorderedLinkedList\<int, linkedlists::poolAllocator\<int\>\> list(\&pool).
/// Like std::pmr::polymorphic_allocator it never propagates: a list keeps the pool it was made
/// with, and two lists are equal-allocated when they share a pool.
template <class T>
class poolAllocator {
public:
    /// The element type.
    using value_type = T;
    /// A list keeps its pool when assigned to.
    using propagate_on_container_copy_assignment = std::false_type;
    /// A list keeps its pool when moved into.
    using propagate_on_container_move_assignment = std::false_type;
    /// A swap exchanges the elements, not the pools.
    using propagate_on_container_swap = std::false_type;
    /// Two allocators are equal only when they share a pool.
    using is_always_equal = std::false_type;

    /// An allocator over `pool`, which must outlive it. O(1); never throws.
    poolAllocator(nodePool* pool) noexcept : pool_(pool) {}  // NOLINT(google-explicit-constructor)
    /// The same pool, for another element type. O(1); never throws.
    template <class U>
    // NOLINTNEXTLINE(google-explicit-constructor): rebinding converts implicitly, as allocators do
    poolAllocator(const poolAllocator<U>& other) noexcept : pool_(other.pool()) {}

    /// Room for `count` objects of T, from the pool (or its upstream when large). O(1). A count
    /// whose size in bytes does not fit a std::size_t throws std::bad_array_new_length before
    /// anything is asked for; if the upstream throws, the pool is as it was.
    [[nodiscard]] T* allocate(std::size_t count) {
        if (count > std::size_t(-1) / sizeof(T)) {
            LINKEDLISTS_THROW(std::bad_array_new_length(), "allocate",
                              "the size in bytes does not fit std::size_t");
        }
        return static_cast<T*>(pool_->allocateBlock(count * sizeof(T), alignof(T)));
    }
    /// Gives back what allocate(count) returned. O(1); never throws.
    void deallocate(T* block, std::size_t count) noexcept {
        pool_->deallocateBlock(block, count * sizeof(T), alignof(T));
    }

    /// The pool the memory comes from. O(1); never throws.
    [[nodiscard]] nodePool* pool() const noexcept { return pool_; }

private:
    nodePool* pool_;
};

/// Two allocators, of any element types, are equal when they share a pool: what one allocates the
/// other can release. Templates over both types, so that comparing across a rebind is an exact
/// match rather than two conversions the compiler cannot choose between. O(1); never throws.
template <class T, class U>
bool operator==(const poolAllocator<T>& a, const poolAllocator<U>& b) noexcept {
    return a.pool() == b.pool();
}
/// \overload
template <class T, class U>
bool operator!=(const poolAllocator<T>& a, const poolAllocator<U>& b) noexcept {
    return a.pool() != b.pool();
}

}  // namespace linkedlists

#endif  // LINKEDLISTS_NODEPOOL_H
