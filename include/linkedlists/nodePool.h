// nodePool.h: a single-threaded std::pmr::memory_resource for the small blocks that list nodes
// are, which makes and releases them in a few instructions.
//
// Rules of use:
// - Not thread-safe: one thread at a time may allocate from it or give blocks back.
// - It must outlive every list (or other container) that uses it.
// - A block given back is kept on a free list and reused; memory goes back to the upstream
//   resource only at release() or destruction, which return every chunk at once (so every block
//   from it must be out of use by then).
#ifndef LINKEDLISTS_NODEPOOL_H
#define LINKEDLISTS_NODEPOOL_H

#include <algorithm>
#include <cstddef>
#include <memory_resource>
#include <new>
#include <type_traits>

#include <linkedlists/hardening.h>

// The pool's rare paths (a new chunk, a block the upstream serves) are kept out of line and out of
// the way, so that the common path is a few instructions that need no saved registers.
#if defined(__GNUC__)
#define LINKEDLISTS_NODEPOOL_COLD __attribute__((noinline, cold))
#elif defined(_MSC_VER)
#define LINKEDLISTS_NODEPOOL_COLD __declspec(noinline)
#else
#define LINKEDLISTS_NODEPOOL_COLD
#endif

namespace linkedlists {

/// Blocks of up to maxBlockSize bytes with an alignment of up to maxBlockAlignment are carved, at
/// exactly their size rounded up to a multiple of 8 (of 16 for 16-byte alignment), from chunks
/// taken from the upstream resource; each size has a free list of its own, served first. Every
/// other request goes straight to the upstream. allocate and deallocate are O(1) and never search.
/// A class's first chunk holds firstChunkBlocks blocks and each later one twice the last, up to
/// largestChunkBytes of blocks.
class nodePool final : public std::pmr::memory_resource {
public:
    /// The largest block the pool carves itself, in bytes.
    static constexpr std::size_t maxBlockSize = 256;
    /// The largest alignment the pool serves itself.
    static constexpr std::size_t maxBlockAlignment = 16;
    /// How many blocks a size's first chunk holds.
    static constexpr std::size_t firstChunkBlocks = 64;
    /// The most bytes of blocks one chunk holds.
    static constexpr std::size_t largestChunkBytes = std::size_t{1} << 20;

    /// A pool whose chunks come from `upstream`. Takes no memory until the first allocation.
    explicit nodePool(std::pmr::memory_resource* upstream = std::pmr::new_delete_resource()) noexcept
        : upstream_(upstream) {}

    /// A pool is neither copied nor moved: lists hold its address.
    nodePool(const nodePool&) = delete;
    nodePool& operator=(const nodePool&) = delete;
    nodePool(nodePool&&) = delete;
    nodePool& operator=(nodePool&&) = delete;

    /// Returns every chunk to the upstream. O(number of chunks); never throws.
    ~nodePool() override { release(); }

    /// Returns every chunk to the upstream and forgets every block carved from them, in use or
    /// not: the next allocation of any size starts a first chunk again. Blocks the upstream served
    /// directly are not affected. O(number of chunks); never throws.
    void release() noexcept {
        while (chunks_ != nullptr) {
            chunk* const next = chunks_->next;
            upstream_->deallocate(chunks_, chunks_->bytes, alignof(chunk));
            chunks_ = next;
        }
        for (sizeClass& pool : classes_) {
            pool = sizeClass{};
        }
    }

    /// The resource chunks and large blocks come from. O(1); never throws.
    [[nodiscard]] std::pmr::memory_resource* upstream_resource() const noexcept { return upstream_; }

    /// What allocate() does, without the virtual call of a memory_resource: poolAllocator calls
    /// it, so that a list over it makes a node in a few inlined steps. O(1); a block given back
    /// is served first, then the rest of the newest chunk. If the upstream throws, the pool is
    /// as it was and the exception propagates.
    [[nodiscard]] void* allocateBlock(std::size_t bytes, std::size_t alignment) {
        if (!served(bytes, alignment)) {
            return allocateUpstream(bytes, alignment);
        }
        const std::size_t size = blockSize(bytes, alignment);
        sizeClass& pool = classOf(size);
        if (freeBlock* const block = pool.freeBlocks; block != nullptr) {
            pool.freeBlocks = block->next;
            return block;
        }
        std::byte* const block = pool.next;
        if (static_cast<std::size_t>(pool.end - block) < size) {
            return carveFromNewChunk(pool, size);
        }
        pool.next = block + size;  // NOLINT(cppcoreguidelines-pro-bounds-pointer-arithmetic): carving a chunk
        return block;
    }

    /// What deallocate() does, without the virtual call: puts the block on its size's free list,
    /// or gives it back to the upstream if the upstream served it. O(1); never throws.
    void deallocateBlock(void* block, std::size_t bytes, std::size_t alignment) noexcept {
        if (!served(bytes, alignment)) {
            deallocateUpstream(block, bytes, alignment);
            return;
        }
        sizeClass& pool = classOf(blockSize(bytes, alignment));
        auto* const freed = static_cast<freeBlock*>(block);
        // What can be seen in constant time of a block the pool never made: its size has no chunk
        // yet (or none since release()), or it is the block given back last, a second time.
        LINKEDLISTS_CHECK(FAST, pool.chunkBlocks != 0, "nodePool::deallocate",
                          "the pool never made a block of this size");
        LINKEDLISTS_CHECK(FAST, freed != pool.freeBlocks, "nodePool::deallocate",
                          "the block is given back twice");
        freed->next = pool.freeBlocks;
        pool.freeBlocks = freed;
    }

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
    struct freeBlock {
        freeBlock* next;
    };
    // Each chunk starts with this header; its blocks follow, 16-byte aligned.
    struct alignas(maxBlockAlignment) chunk {
        chunk* next;
        std::size_t bytes;
    };
    struct sizeClass {
        freeBlock* freeBlocks = nullptr;
        std::byte* next = nullptr;  // the unused rest of the newest chunk
        std::byte* end = nullptr;
        std::size_t chunkBlocks = 0;  // how many blocks the newest chunk holds; 0 before the first
    };

    static constexpr std::size_t granule = 8;
    static constexpr unsigned granuleShift = 3;
    static_assert(std::size_t{1} << granuleShift == granule);

    static constexpr bool served(std::size_t bytes, std::size_t alignment) noexcept {
        return bytes <= maxBlockSize && alignment <= maxBlockAlignment;
    }
    // The size a served request is carved at: a multiple of 8, or of 16 for 16-byte alignment,
    // and never 0, so that even an empty block has the alignment asked for. The step is a mask
    // (alignments are powers of two), so this is an add and an and, never a division. Since
    // every chunk's blocks start 16-byte aligned, blocks whose size is a multiple of 16 all stay
    // 16-byte aligned.
    static constexpr std::size_t blockSize(std::size_t bytes, std::size_t alignment) noexcept {
        const std::size_t mask = (alignment - 1) | (granule - 1);
        return (std::max<std::size_t>(bytes, 1) + mask) & ~mask;
    }
    // One class per multiple of 8, found by a shift.
    sizeClass& classOf(std::size_t size) noexcept { return classes_[(size >> granuleShift) - 1]; }

    // Takes a new chunk for `pool`, twice the blocks of its last one up to largestChunkBytes, and
    // carves the first block from it. What is left of the old chunk is not enough for one block
    // and stays unused. The class changes only once the upstream has given the chunk.
    LINKEDLISTS_NODEPOOL_COLD void* carveFromNewChunk(sizeClass& pool, std::size_t size) {
        const std::size_t blocks = std::min(pool.chunkBlocks == 0 ? firstChunkBlocks : pool.chunkBlocks * 2,
                                            std::max<std::size_t>(largestChunkBytes / size, 1));
        const std::size_t bytes = sizeof(chunk) + blocks * size;
        auto* const fresh = static_cast<chunk*>(upstream_->allocate(bytes, alignof(chunk)));
        fresh->next = chunks_;
        fresh->bytes = bytes;
        chunks_ = fresh;
        // The blocks are the raw bytes after the chunk's header.
        auto* const start = static_cast<std::byte*>(static_cast<void*>(fresh));
        std::byte* const block =
            start + sizeof(chunk);  // NOLINT(cppcoreguidelines-pro-bounds-pointer-arithmetic)
        pool.chunkBlocks = blocks;
        pool.next = block + size;  // NOLINT(cppcoreguidelines-pro-bounds-pointer-arithmetic)
        pool.end = start + bytes;  // NOLINT(cppcoreguidelines-pro-bounds-pointer-arithmetic)
        return block;
    }
    LINKEDLISTS_NODEPOOL_COLD void* allocateUpstream(std::size_t bytes, std::size_t alignment) {
        return upstream_->allocate(bytes, alignment);
    }
    LINKEDLISTS_NODEPOOL_COLD void deallocateUpstream(void* block, std::size_t bytes,
                                                      std::size_t alignment) noexcept {
        upstream_->deallocate(block, bytes, alignment);
    }

    std::pmr::memory_resource* upstream_;
    chunk* chunks_ = nullptr;
    sizeClass classes_[maxBlockSize / granule];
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
            throw std::bad_array_new_length();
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

#undef LINKEDLISTS_NODEPOOL_COLD

#endif  // LINKEDLISTS_NODEPOOL_H
