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
// Out of line, once for each run of nodes a list makes (see blockRun), so that the run's loop
// stays short enough for the compiler to inline its element's copy into it.
#if defined(__GNUC__)
#define LINKEDLISTS_POOL_RARE __attribute__((noinline))
#else
#define LINKEDLISTS_POOL_RARE
#endif
// Inlined wherever it is called, whatever the compiler's estimate: for the few short steps whose
// call would cost more than their work in every node of a loop, or whose call would take the
// address of a run (see blockRun) and so keep its state in memory. GCC leaves a step out of line
// once a long program has used up what it lets inlining grow the program by, and calls a cleanup
// out of line on the exception path, which it deems cold.
#if defined(__GNUC__)
#define LINKEDLISTS_ALWAYS_INLINE __attribute__((always_inline)) inline
#else
#define LINKEDLISTS_ALWAYS_INLINE inline
#endif

namespace linkedlists::detail {

template <std::size_t Bytes, std::size_t Alignment>
class blockRun;
template <std::size_t Bytes, std::size_t Alignment>
class freedRun;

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
        // A block given back is the straight path, as it is for a pool in use: without the hint
        // clang lays a loop of appends out with a jump taken on every node.
        if (freeBlock* const block = pool.freeBlocks; !LINKEDLISTS_RARELY(block == nullptr)) {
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

    /// Whether a block of `bytes` with `alignment` is carved by the pool itself (the rest go to the
    /// upstream). O(1).
    static constexpr bool served(std::size_t bytes, std::size_t alignment) noexcept {
        return bytes <= maxBlockSize && alignment <= maxBlockAlignment;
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
    template <std::size_t, std::size_t>
    friend class blockRun;
    template <std::size_t, std::size_t>
    friend class freedRun;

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
    // A new chunk for a class whose blocks are lent to a run (see blockRun): the run carves it, so
    // the class keeps neither its rest nor a pointer into it. Grows as carveFromNewChunk does.
    struct carved {
        std::byte* next;
        std::byte* end;
    };
    LINKEDLISTS_POOL_COLD carved newChunkForRun(std::size_t size) {
        sizeClass& pool = classOf(size);
        std::byte* const rest = pool.next;
        std::byte* const restEnd = pool.end;
        auto* const block = static_cast<std::byte*>(carveFromNewChunk(pool, size));
        // carveFromNewChunk made the new chunk the class's rest: it goes to the run instead, and
        // the class keeps what it had (nothing, unless an allocation made while the run was out
        // gave it a chunk of its own).
        const carved fresh{block, pool.end};
        pool.next = rest;
        pool.end = restEnd;
        return fresh;
    }
    // What a run gives back when it ends: the free blocks it did not take, and the rest of the
    // chunk it carved from. In O(1) when nothing else used the class meanwhile, as is the rule;
    // otherwise the blocks given back meanwhile are walked, and the smaller of the two rests is
    // put on the free list block by block.
    LINKEDLISTS_POOL_RARE void takeBack(std::size_t size, freeBlock* listed, std::byte* next,
                                        std::byte* end) noexcept {
        sizeClass& pool = classOf(size);
        if (pool.freeBlocks == nullptr) {
            pool.freeBlocks = listed;
        } else if (listed != nullptr) {
            appendFreeBlocks(pool, listed);
        }
        if (pool.next == nullptr) {
            pool.next = next;
            pool.end = end;
        } else if (next != end) {
            keepLargerRest(pool, size, next, end);
        }
    }
    // What a freedRun gives back: the blocks from `first` to `last`, linked, in front of the free
    // list, as one deallocation after another would have put them. O(1).
    void takeFreed(std::size_t size, freeBlock* first, freeBlock* last) noexcept {
        sizeClass& pool = classOf(size);
        LINKEDLISTS_CHECK(FAST, pool.chunkBlocks != 0, "nodePool::deallocate",
                          "the pool never made a block of this size");
        last->next = pool.freeBlocks;
        pool.freeBlocks = first;
    }
    LINKEDLISTS_POOL_COLD static void appendFreeBlocks(sizeClass& pool, freeBlock* listed) noexcept {
        freeBlock* last = pool.freeBlocks;
        while (last->next != nullptr) {
            last = last->next;
        }
        last->next = listed;
    }
    LINKEDLISTS_POOL_COLD static void keepLargerRest(sizeClass& pool, std::size_t size, std::byte* next,
                                                     std::byte* end) noexcept {
        if (end - next > pool.end - pool.next) {
            std::byte* const kept = next;
            std::byte* const keptEnd = end;
            next = pool.next;
            end = pool.end;
            pool.next = kept;
            pool.end = keptEnd;
        }
        for (; static_cast<std::size_t>(end - next) >= size;
             next += size) {  // NOLINT(cppcoreguidelines-pro-bounds-pointer-arithmetic)
            auto* const block = static_cast<freeBlock*>(static_cast<void*>(next));
            block->next = pool.freeBlocks;
            pool.freeBlocks = block;
        }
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

// The blocks of one size that a pool lends to one run of allocations whose count the caller may
// not know: a list's copy, a range inserted, n elements made. The class's whole free list and the
// unused rest of its newest chunk, taken in O(1) when the run starts and held here, so that in the
// run's loop taking a block is a step on values the compiler keeps in registers, even across the
// calls an element's construction makes. Each block was the pool's own step before, with the
// class's state stored and loaded back around every element, for a constructor that calls out
// might have used the pool. The class is left empty meanwhile: what the pool is asked for during
// the run (an element that allocates from the same pool, in the same size) comes from a chunk of
// its own, and nothing is handed out twice. When the free blocks and the rest run out, the run
// takes a new chunk, which grows as the pool's own would. What was not used goes back when the run
// ends, however it ends (see poolCore::takeBack). A null pool lends nothing: take() is then always
// null. Single-threaded, as the pool.
template <std::size_t Bytes, std::size_t Alignment>
class blockRun {
    static_assert(poolCore::served(Bytes, Alignment),
                  "blockRun: the pool does not carve blocks of this size");
    static constexpr std::size_t size = poolCore::blockSize(Bytes, Alignment);
    using freeBlock = poolCore::freeBlock;

public:
    LINKEDLISTS_ALWAYS_INLINE explicit blockRun(poolCore* pool) noexcept : pool_(pool) {
        if (pool != nullptr) {
            poolCore::sizeClass& lent = pool->classOf(size);
            at_ = lent.freeBlocks;
            restNext_ = lent.next;
            restEnd_ = lent.end;
            lent.freeBlocks = nullptr;
            lent.next = nullptr;
            lent.end = nullptr;
        }
    }
    LINKEDLISTS_ALWAYS_INLINE ~blockRun() {
        if (pool_ != nullptr) {
            if (end_ == nullptr) {
                pool_->takeBack(size, static_cast<freeBlock*>(at_), restNext_, restEnd_);
            } else {
                pool_->takeBack(size, nullptr, static_cast<std::byte*>(at_), end_);
            }
        }
    }
    blockRun(const blockRun&) = delete;
    blockRun& operator=(const blockRun&) = delete;
    blockRun(blockRun&&) = delete;
    blockRun& operator=(blockRun&&) = delete;

    // A block of Bytes with Alignment: a free one first, then the rest of the chunk, then a new
    // chunk; null when there is no pool. O(1); if the upstream throws, the run is as it was.
    [[nodiscard]] LINKEDLISTS_ALWAYS_INLINE void* take() {
        if (end_ == nullptr) {
            if (at_ != nullptr) {
                auto* const block = static_cast<freeBlock*>(at_);
                at_ = block->next;
                return block;
            }
            // The free blocks are all taken: the rest of the chunk follows.
            at_ = restNext_;
            end_ = restEnd_;
        }
        auto* block = static_cast<std::byte*>(at_);
        if (static_cast<std::size_t>(end_ - block) < size) {
            if (pool_ == nullptr) {
                return nullptr;
            }
            const poolCore::carved fresh = pool_->newChunkForRun(size);
            block = fresh.next;
            end_ = fresh.end;
        }
        at_ = block + size;  // NOLINT(cppcoreguidelines-pro-bounds-pointer-arithmetic): carving a chunk
        return block;
    }
    // Whether there is a pool to borrow from.
    [[nodiscard]] bool borrowing() const noexcept { return pool_ != nullptr; }
    // Gives back the block take() returned last, unused (the element meant for it threw): it is
    // taken next.
    LINKEDLISTS_ALWAYS_INLINE void putBack(void* block) noexcept {
        if (end_ == nullptr) {
            auto* const unused = static_cast<freeBlock*>(block);
            unused->next = static_cast<freeBlock*>(at_);
            at_ = unused;
        } else {
            at_ = block;
        }
    }

private:
    poolCore* pool_;
    // Until the free blocks run out (end_ is null), at_ is the first of them; then the chunk is
    // carved from at_ to end_. Only these two change in a run's loop.
    void* at_ = nullptr;
    std::byte* end_ = nullptr;
    // The rest of the class's chunk, lent with the free blocks, carved once they are taken.
    std::byte* restNext_ = nullptr;
    std::byte* restEnd_ = nullptr;
};

// The blocks of one size that a list gives back in a row, a whole chain released: linked here as
// they come and put in front of the class's free list at once when the run ends, in the order one
// deallocation after another would have left them. Until then the pool's state is not touched,
// so it need not be stored and loaded again around each element's destructor.
template <std::size_t Bytes, std::size_t Alignment>
class freedRun {
    static_assert(poolCore::served(Bytes, Alignment),
                  "freedRun: the pool does not carve blocks of this size");
    static constexpr std::size_t size = poolCore::blockSize(Bytes, Alignment);
    using freeBlock = poolCore::freeBlock;

public:
    LINKEDLISTS_ALWAYS_INLINE explicit freedRun(poolCore* pool) noexcept : pool_(pool) {}
    LINKEDLISTS_ALWAYS_INLINE ~freedRun() {
        if (first_ != nullptr) {
            pool_->takeFreed(size, first_, last_);
        }
    }
    freedRun(const freedRun&) = delete;
    freedRun& operator=(const freedRun&) = delete;
    freedRun(freedRun&&) = delete;
    freedRun& operator=(freedRun&&) = delete;

    // Takes back a block of Bytes with Alignment that the pool gave, its object destroyed.
    LINKEDLISTS_ALWAYS_INLINE void add(void* block) noexcept {
        auto* const freed = static_cast<freeBlock*>(block);
        freed->next = first_;
        if (first_ == nullptr) {
            last_ = freed;
        }
        first_ = freed;
    }

private:
    poolCore* pool_;
    freeBlock* first_ = nullptr;
    freeBlock* last_ = nullptr;
};

}  // namespace linkedlists::detail

#undef LINKEDLISTS_POOL_COLD
#undef LINKEDLISTS_POOL_RARE

#endif  // LINKEDLISTS_DETAIL_POOLCORE_H
