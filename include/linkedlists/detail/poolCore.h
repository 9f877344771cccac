// detail/poolCore.h: what a nodePool keeps and the few instructions of its common path, apart
// from std::pmr::memory_resource. The lists include this header (and not <memory_resource>) so
// that a list behind a std::pmr::polymorphic_allocator can reach a nodePool without the virtual
// call, while a list that never meets a pool pays nothing for it.
#ifndef LINKEDLISTS_DETAIL_POOLCORE_H
#define LINKEDLISTS_DETAIL_POOLCORE_H

#include <cstddef>

#include <linkedlists/hardening.h>

// The pool's rare paths (a new chunk, a block the upstream serves) are kept out of line and out of
// the way, so that the common path is a few instructions that need no saved registers.
#if defined(__GNUC__)
#define LINKEDLISTS_POOL_COLD __attribute__((noinline, cold))
#elif defined(_MSC_VER)
#define LINKEDLISTS_POOL_COLD __declspec(noinline)
#else
#define LINKEDLISTS_POOL_COLD
#endif

namespace linkedlists::detail {

// Size classes with a free list each, carved from chunks the upstream gives. nodePool adds the
// upstream (as the two virtual functions below, called on the rare paths only) and the
// memory_resource face.
class poolCore {
public:
    static constexpr std::size_t maxBlockSize = 256;
    static constexpr std::size_t maxBlockAlignment = 16;
    static constexpr std::size_t firstChunkBlocks = 64;
    static constexpr std::size_t largestChunkBytes = std::size_t{1} << 20;

    poolCore(const poolCore&) = delete;
    poolCore& operator=(const poolCore&) = delete;
    poolCore(poolCore&&) = delete;
    poolCore& operator=(poolCore&&) = delete;

    /// What allocate() does, without the virtual call of a memory_resource: poolAllocator and the
    /// lists behind a polymorphic_allocator over a pool call it, so that making a node is a few
    /// inlined steps. O(1); a block given back is served first, then the rest of the newest
    /// chunk. If the upstream throws, the pool is as it was and the exception propagates.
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
    poolCore() noexcept = default;
    ~poolCore() = default;

    // The upstream: chunks and the blocks the pool does not carve come from it and go back to it.
    virtual void* upstreamAllocate(std::size_t bytes, std::size_t alignment) = 0;
    virtual void upstreamDeallocate(void* block, std::size_t bytes, std::size_t alignment) noexcept = 0;

    // Gives every chunk back to the upstream and forgets every block carved from them.
    void releaseChunks() noexcept {
        while (chunks_ != nullptr) {
            chunk* const next = chunks_->next;
            upstreamDeallocate(chunks_, chunks_->bytes, alignof(chunk));
            chunks_ = next;
        }
        for (sizeClass& pool : classes_) {
            pool = sizeClass{};
        }
    }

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
        return ((bytes == 0 ? 1 : bytes) + mask) & ~mask;
    }
    // One class per multiple of 8, found by a shift.
    sizeClass& classOf(std::size_t size) noexcept { return classes_[(size >> granuleShift) - 1]; }

    // Takes a new chunk for `pool`, twice the blocks of its last one up to largestChunkBytes, and
    // carves the first block from it. What is left of the old chunk is not enough for one block
    // and stays unused. The class changes only once the upstream has given the chunk.
    LINKEDLISTS_POOL_COLD void* carveFromNewChunk(sizeClass& pool, std::size_t size) {
        const std::size_t grown = pool.chunkBlocks == 0 ? firstChunkBlocks : pool.chunkBlocks * 2;
        const std::size_t most = largestChunkBytes / size == 0 ? 1 : largestChunkBytes / size;
        const std::size_t blocks = grown < most ? grown : most;
        const std::size_t bytes = sizeof(chunk) + blocks * size;
        auto* const fresh = static_cast<chunk*>(upstreamAllocate(bytes, alignof(chunk)));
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
    LINKEDLISTS_POOL_COLD void* allocateUpstream(std::size_t bytes, std::size_t alignment) {
        return upstreamAllocate(bytes, alignment);
    }
    LINKEDLISTS_POOL_COLD void deallocateUpstream(void* block, std::size_t bytes,
                                                  std::size_t alignment) noexcept {
        upstreamDeallocate(block, bytes, alignment);
    }

    chunk* chunks_ = nullptr;
    sizeClass classes_[maxBlockSize / granule];
};

}  // namespace linkedlists::detail

#undef LINKEDLISTS_POOL_COLD

#endif  // LINKEDLISTS_DETAIL_POOLCORE_H
