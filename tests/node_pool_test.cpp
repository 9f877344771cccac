// The node pool on its own: where its blocks lie and how they are aligned, when it asks its
// upstream for a chunk and how large, what release() gives back, what happens when the upstream
// fails, and the equality of pools and of the allocators over them. Most tests watch the pool
// through an upstream that records every block it hands out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <limits>
#include <map>
#include <new>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <linkedlists/nodePool.h>
#include <linkedlists/unorderedLinkedList.h>

#include "listTestSupport.h"
#include "withoutPmr.h"

#if LINKEDLISTS_HAS_PMR
#include <memory_resource>
#endif

namespace {

using linkedlists::nodePool;
using linkedlists::poolAllocator;

#if LINKEDLISTS_HAS_PMR
std::uintptr_t addressOf(const void* block) { return reinterpret_cast<std::uintptr_t>(block); }

// An upstream that counts the calls and the bytes that reach it, keeps every block it has out
// so that a test can ask whether an address lies in one, checks that each block comes back once
// with the size and alignment it was asked for, and fails on request. Its memory comes from
// malloc, never from another resource.
class countingUpstream : public std::pmr::memory_resource {
public:
    countingUpstream() = default;
    countingUpstream(const countingUpstream&) = delete;
    countingUpstream& operator=(const countingUpstream&) = delete;
    ~countingUpstream() override {
        EXPECT_TRUE(live_.empty()) << live_.size() << " blocks never came back";
        EXPECT_EQ(bytesAllocated, bytesDeallocated);
        for (const auto& [address, block] : live_) {
            std::free(reinterpret_cast<void*>(address));  // NOLINT(performance-no-int-to-ptr)
        }
    }

    int allocations = 0;  // that succeeded
    int deallocations = 0;
    int failures = 0;  // allocations refused on request
    std::size_t bytesAllocated = 0;
    std::size_t bytesDeallocated = 0;
    std::vector<std::size_t> requests;  // the size of each successful allocation, in order

    // The next `count` allocations throw std::bad_alloc.
    void failNext(int count) { failuresToCome_ = count; }

    std::size_t liveBlocks() const { return live_.size(); }

    // Whether [block, block + bytes) lies inside one block this upstream has out now.
    bool holds(const void* block, std::size_t bytes) const {
        const std::uintptr_t address = addressOf(block);
        auto after = live_.upper_bound(address);
        if (after == live_.begin()) {
            return false;
        }
        const auto& [start, info] = *std::prev(after);
        return address + bytes <= start + info.bytes;
    }

private:
    struct blockInfo {
        std::size_t bytes;
        std::size_t alignment;
    };

    void* do_allocate(std::size_t bytes, std::size_t alignment) override {
        if (failuresToCome_ > 0) {
            --failuresToCome_;
            ++failures;
            throw std::bad_alloc();
        }
        const std::size_t rounded = (std::max<std::size_t>(bytes, 1) + alignment - 1) / alignment * alignment;
        void* const block = std::aligned_alloc(alignment, rounded);
        if (block == nullptr) {
            throw std::bad_alloc();
        }
        live_[addressOf(block)] = {bytes, alignment};
        ++allocations;
        bytesAllocated += bytes;
        requests.push_back(bytes);
        return block;
    }
    void do_deallocate(void* block, std::size_t bytes, std::size_t alignment) override {
        const auto found = live_.find(addressOf(block));
        ASSERT_NE(found, live_.end()) << "a block given back twice, or never handed out";
        EXPECT_EQ(found->second.bytes, bytes) << "given back with another size";
        EXPECT_EQ(found->second.alignment, alignment) << "given back with another alignment";
        live_.erase(found);
        ++deallocations;
        bytesDeallocated += bytes;
        std::free(block);
    }
    bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override {
        return this == &other;
    }

    int failuresToCome_ = 0;
    std::map<std::uintptr_t, blockInfo> live_;
};

// A pool over a counting upstream; the pool goes first, so the upstream sees every chunk back.
class overCountingUpstream : public ::testing::Test {
protected:
    countingUpstream upstream;
    nodePool pool{&upstream};

    // Allocates blocks of `bytes` until the upstream has been asked for `chunks` chunks in all.
    std::vector<void*> allocateUntilChunks(int chunks, std::size_t bytes) {
        std::vector<void*> blocks;
        while (upstream.allocations < chunks) {
            blocks.push_back(pool.allocate(bytes, 8));
        }
        return blocks;
    }
};

// ---------------------------------------------------------------------------------------------
// Alignment and sizes.

constexpr std::size_t testedSizes[] = {0,   1,   7,   8,   9,   15,  16,  17,  23,  24,  25,
                                       31,  32,  33,  40,  47,  48,  49,  63,  64,  65,  127,
                                       128, 129, 247, 248, 249, 255, 256, 257, 264, 512, 4096};
constexpr std::size_t testedAlignments[] = {1, 2, 4, 8, 16, 32, 64};

// Where the pool serves a request and at what size it carves it: sizes are rounded up to a
// multiple of 8, or of 16 when 16-byte alignment is asked for, and are never 0; larger or more
// aligned requests go to the upstream.
bool servedByPool(std::size_t bytes, std::size_t alignment) {
    return bytes <= nodePool::maxBlockSize && alignment <= nodePool::maxBlockAlignment;
}
std::size_t carvedSize(std::size_t bytes, std::size_t alignment) {
    const std::size_t step = alignment == 16 ? 16 : 8;
    return bytes == 0 ? step : (bytes + step - 1) / step * step;
}

TEST(nodePoolBlocks, everyBlockHasTheAlignmentAskedForAndTheSizeItIsCarvedAt) {
    for (const std::size_t alignment : testedAlignments) {
        for (const std::size_t bytes : testedSizes) {
            SCOPED_TRACE(testing::Message() << bytes << " bytes aligned to " << alignment);
            countingUpstream upstream;
            nodePool pool(&upstream);
            std::vector<void*> blocks;
            for (int i = 0; i < 4; ++i) {
                blocks.push_back(pool.allocate(bytes, alignment));
                EXPECT_EQ(addressOf(blocks.back()) % alignment, 0u) << "block " << i;
                EXPECT_TRUE(upstream.holds(blocks.back(), bytes));
            }
            if (servedByPool(bytes, alignment)) {
                EXPECT_EQ(upstream.allocations, 1) << "one chunk holds them all";
                for (std::size_t i = 1; i < blocks.size(); ++i) {
                    EXPECT_EQ(addressOf(blocks[i]) - addressOf(blocks[i - 1]), carvedSize(bytes, alignment));
                }
            } else {
                EXPECT_EQ(upstream.requests, std::vector<std::size_t>(blocks.size(), bytes))
                    << "passed to the upstream as asked";
            }
            // Given back and served again, newest first, with the same alignment.
            for (void* block : blocks) {
                pool.deallocate(block, bytes, alignment);
            }
            std::vector<void*> again;
            for (std::size_t i = 0; i < blocks.size(); ++i) {
                again.push_back(pool.allocate(bytes, alignment));
                EXPECT_EQ(addressOf(again.back()) % alignment, 0u);
            }
            if (servedByPool(bytes, alignment)) {
                EXPECT_EQ(again, std::vector<void*>(blocks.rbegin(), blocks.rend()))
                    << "the free list is served first, newest first";
                EXPECT_EQ(upstream.allocations, 1);
            }
            for (void* block : again) {
                pool.deallocate(block, bytes, alignment);
            }
        }
    }
}

// Requests of several sizes and alignments share classes (16 bytes aligned to 8 and to 16, for
// one); interleaved, given back and taken again in another order, each must still be aligned.
TEST(nodePoolBlocks, interleavedSizesAndAlignmentsStayAlignedThroughTheFreeLists) {
    countingUpstream upstream;
    nodePool pool(&upstream);
    struct request {
        std::size_t bytes, alignment;
        void* block;
    };
    std::vector<request> requests;
    for (int round = 0; round < 3; ++round) {
        for (const std::size_t bytes : testedSizes) {
            for (const std::size_t alignment : testedAlignments) {
                requests.push_back({bytes, alignment, pool.allocate(bytes, alignment)});
            }
        }
    }
    // Every other one given back, then asked for again in the same order: the free lists are
    // last in, first out, so a request may well get a block another request of its class had.
    for (std::size_t i = 0; i < requests.size(); i += 2) {
        pool.deallocate(requests[i].block, requests[i].bytes, requests[i].alignment);
    }
    for (std::size_t i = 0; i < requests.size(); i += 2) {
        requests[i].block = pool.allocate(requests[i].bytes, requests[i].alignment);
    }
    for (const request& r : requests) {
        EXPECT_EQ(addressOf(r.block) % r.alignment, 0u) << r.bytes << " bytes aligned to " << r.alignment;
        EXPECT_TRUE(upstream.holds(r.block, r.bytes));
        pool.deallocate(r.block, r.bytes, r.alignment);
    }
}

// ---------------------------------------------------------------------------------------------
// When and how much the pool asks its upstream for.

TEST_F(overCountingUpstream, theFirstChunkOfASizeHoldsExactlyItsFirstBlocks) {
    for (const std::size_t bytes :
         {std::size_t{8}, std::size_t{16}, std::size_t{40}, nodePool::maxBlockSize}) {
        SCOPED_TRACE(testing::Message() << bytes << "-byte blocks");
        const int before = upstream.allocations;
        std::vector<void*> blocks;
        for (std::size_t i = 0; i < nodePool::firstChunkBlocks; ++i) {
            blocks.push_back(pool.allocate(bytes, 8));
        }
        EXPECT_EQ(upstream.allocations, before + 1) << "all of them from one chunk";
        const std::size_t chunk = upstream.requests.back();
        EXPECT_GE(chunk, nodePool::firstChunkBlocks * bytes);
        for (void* block : blocks) {
            EXPECT_TRUE(upstream.holds(block, bytes));
        }
        void* const next = pool.allocate(bytes, 8);
        EXPECT_EQ(upstream.allocations, before + 2) << "the next block takes a second chunk";
        EXPECT_TRUE(upstream.holds(next, bytes));
    }
}

TEST_F(overCountingUpstream, aBlockOfTheLargestServedSizeComesFromThePoolAndOneByteMoreFromTheUpstream) {
    void* const largest = pool.allocate(nodePool::maxBlockSize, 8);
    ASSERT_EQ(upstream.allocations, 1);
    EXPECT_GT(upstream.requests.back(), nodePool::maxBlockSize) << "a chunk, not the block itself";
    void* const second = pool.allocate(nodePool::maxBlockSize, 8);
    EXPECT_EQ(upstream.allocations, 1) << "the second comes from the same chunk";
    EXPECT_EQ(addressOf(second) - addressOf(largest), nodePool::maxBlockSize);

    void* const tooLarge = pool.allocate(nodePool::maxBlockSize + 1, 8);
    EXPECT_EQ(upstream.allocations, 2);
    EXPECT_EQ(upstream.requests.back(), nodePool::maxBlockSize + 1) << "passed on as asked";
    pool.deallocate(tooLarge, nodePool::maxBlockSize + 1, 8);
    EXPECT_EQ(upstream.deallocations, 1) << "and given straight back";

    void* const tooAligned = pool.allocate(16, nodePool::maxBlockAlignment * 2);
    EXPECT_EQ(upstream.requests.back(), 16u);
    pool.deallocate(tooAligned, 16, nodePool::maxBlockAlignment * 2);
    EXPECT_EQ(upstream.deallocations, 2);
    pool.deallocate(largest, nodePool::maxBlockSize, 8);
    pool.deallocate(second, nodePool::maxBlockSize, 8);
    EXPECT_EQ(upstream.deallocations, 2) << "pool blocks stay in the pool";
}

// Each chunk holds twice the blocks of the last, up to largestChunkBytes of blocks; from then on
// every chunk is that large. The header a chunk starts with is what its size has beyond its
// blocks, the same for every chunk.
TEST(nodePoolChunks, doubleUpToTheLargestChunkAndNoFurther) {
    for (const std::size_t bytes :
         {std::size_t{8}, std::size_t{16}, std::size_t{24}, std::size_t{200}, nodePool::maxBlockSize}) {
        SCOPED_TRACE(testing::Message() << bytes << "-byte blocks");
        countingUpstream upstream;
        nodePool pool(&upstream);
        // Blocks one at a time, until three chunks in a row are as large as the one before them or
        // one is larger than any chunk may be; how many blocks each chunk served is noted.
        const std::vector<std::size_t>& chunks = upstream.requests;
        std::vector<std::size_t> servedPerChunk;
        for (std::size_t servedSinceChunk = 0;; ++servedSinceChunk) {
            const int before = upstream.allocations;
            (void)pool.allocate(bytes, 8);
            if (upstream.allocations == before) {
                continue;
            }
            if (before > 0) {
                servedPerChunk.push_back(servedSinceChunk);
            }
            servedSinceChunk = 0;
            const std::size_t n = chunks.size();
            if (chunks.back() > nodePool::largestChunkBytes + 64 ||
                (n >= 4 && chunks[n - 1] == chunks[n - 2] && chunks[n - 2] == chunks[n - 3])) {
                break;
            }
        }

        const std::size_t header = chunks.front() - nodePool::firstChunkBlocks * bytes;
        EXPECT_LT(header, 64u) << "a chunk's header is small";
        const std::size_t capBlocks = nodePool::largestChunkBytes / bytes;
        std::size_t expectedBlocks = nodePool::firstChunkBlocks;
        for (std::size_t i = 0; i < chunks.size(); ++i) {
            EXPECT_LE(chunks[i], nodePool::largestChunkBytes + header) << "chunk " << i;
            EXPECT_EQ(chunks[i] - header, expectedBlocks * bytes) << "chunk " << i;
            if (i < servedPerChunk.size()) {
                EXPECT_EQ(servedPerChunk[i], (chunks[i] - header) / bytes)
                    << "every block of chunk " << i << " is served before the next chunk is taken";
            }
            expectedBlocks = std::min(expectedBlocks * 2, capBlocks);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// release().

TEST_F(overCountingUpstream, releaseReturnsEveryChunkAndTheNextAllocationTakesAFreshOne) {
    std::vector<void*> small = allocateUntilChunks(3, 16);
    void* const medium = pool.allocate(48, 8);
    (void)pool.allocate(32, 16);
    pool.deallocate(small.back(), 16, 8);  // on the free list when the pool is released
    pool.deallocate(medium, 48, 8);
    const std::size_t firstChunk = upstream.requests.front();

    pool.release();
    EXPECT_EQ(upstream.liveBlocks(), 0u);
    EXPECT_EQ(upstream.deallocations, upstream.allocations);
    EXPECT_EQ(upstream.bytesDeallocated, upstream.bytesAllocated);

    // Every size starts over: a fresh first chunk, and none of the returned memory.
    for (const auto& [bytes, alignment] : {std::pair<std::size_t, std::size_t>{16, 8}, {48, 8}, {32, 16}}) {
        SCOPED_TRACE(testing::Message() << bytes << " bytes aligned to " << alignment);
        const int before = upstream.allocations;
        void* const block = pool.allocate(bytes, alignment);
        EXPECT_EQ(upstream.allocations, before + 1) << "a new chunk";
        EXPECT_TRUE(upstream.holds(block, bytes)) << "inside memory the upstream has out";
        EXPECT_EQ(upstream.requests.back() - bytes * nodePool::firstChunkBlocks,
                  firstChunk - 16 * nodePool::firstChunkBlocks)
            << "a first chunk again";
    }
}

TEST_F(overCountingUpstream, releaseLeavesBlocksTheUpstreamServedAlone) {
    void* const large = pool.allocate(1000, 8);
    (void)pool.allocate(16, 8);
    pool.release();
    EXPECT_EQ(upstream.liveBlocks(), 1u);
    EXPECT_TRUE(upstream.holds(large, 1000));
    pool.deallocate(large, 1000, 8);
    EXPECT_EQ(upstream.liveBlocks(), 0u);
}

// ---------------------------------------------------------------------------------------------
// The upstream failing.

TEST_F(overCountingUpstream, anUpstreamFailureWhileTakingAChunkLeavesThePoolAsItWas) {
    // The very first chunk refused: nothing changes, and the next try takes a first chunk.
    upstream.failNext(1);
    EXPECT_THROW((void)pool.allocate(16, 8), std::bad_alloc);
    EXPECT_EQ(upstream.failures, 1);
    EXPECT_EQ(upstream.allocations, 0);

    std::vector<unsigned char*> blocks;
    for (std::size_t i = 0; i < nodePool::firstChunkBlocks; ++i) {
        blocks.push_back(static_cast<unsigned char*>(pool.allocate(16, 8)));
        std::memset(blocks.back(), static_cast<int>(i), 16);
    }
    ASSERT_EQ(upstream.allocations, 1);
    const std::size_t header = upstream.requests.front() - 16 * nodePool::firstChunkBlocks;

    // The second refused twice; the blocks out stay as they were and the third try succeeds
    // with the chunk the first try asked for, twice the first.
    upstream.failNext(2);
    EXPECT_THROW((void)pool.allocate(16, 8), std::bad_alloc);
    EXPECT_THROW((void)pool.allocate(16, 8), std::bad_alloc);
    void* const next = pool.allocate(16, 8);
    EXPECT_EQ(upstream.allocations, 2);
    EXPECT_EQ(upstream.requests.back() - header, 2 * 16 * nodePool::firstChunkBlocks);
    EXPECT_TRUE(upstream.holds(next, 16));
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        EXPECT_EQ(blocks[i][15], static_cast<unsigned char>(i));
        EXPECT_NE(static_cast<void*>(blocks[i]), next);
    }

    // A block given back is served even while the upstream refuses.
    pool.deallocate(blocks.front(), 16, 8);
    upstream.failNext(1);
    EXPECT_EQ(pool.allocate(16, 8), blocks.front());
    upstream.failNext(0);
    // The fixture's upstream checks, when the pool is gone, that every chunk came back.
}

TEST_F(overCountingUpstream, aListOverThePoolIsUnchangedWhenTheUpstreamFails) {
    unorderedLinkedList<int, poolAllocator<int>> list(&pool);
    for (std::size_t i = 0; i < nodePool::firstChunkBlocks; ++i) {
        list.insert(static_cast<int>(i));
    }
    const std::vector<int> before = listtest::elementsOf(list);
    upstream.failNext(1);
    EXPECT_THROW(list.insert(-1), std::bad_alloc);
    EXPECT_EQ(listtest::elementsOf(list), before);
    list.insert(-1);
    EXPECT_EQ(list.back(), -1);
    EXPECT_EQ(upstream.allocations, 2);
}

// ---------------------------------------------------------------------------------------------
// Runs of nodes: a copy, a range, n elements take their blocks from the pool in one run and give
// back what they did not use, whether the run ends or an element throws.

// How many blocks of `bytes` the pool serves before it asks its upstream for another chunk, all
// of them different; they are given back, and the one from the new chunk too.
std::size_t blocksServedWithoutUpstream(nodePool& pool, countingUpstream& upstream, std::size_t bytes,
                                        std::size_t alignment) {
    const int chunks = upstream.allocations;
    std::vector<void*> blocks;
    std::vector<std::uintptr_t> seen;
    while (upstream.allocations == chunks) {
        blocks.push_back(pool.allocate(bytes, alignment));
        seen.push_back(addressOf(blocks.back()));
    }
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(std::adjacent_find(seen.begin(), seen.end()), seen.end()) << "a block handed out twice";
    for (void* const block : blocks) {
        pool.deallocate(block, bytes, alignment);
    }
    return blocks.size() - 1;
}

// The blocks of `size` the chunks the upstream gave hold, all of one size class; the first chunk
// holds firstChunkBlocks of them after its header.
std::size_t blocksInChunks(const countingUpstream& upstream, std::size_t size) {
    const std::size_t header = upstream.requests.front() - size * nodePool::firstChunkBlocks;
    std::size_t blocks = 0;
    for (const std::size_t bytes : upstream.requests) {
        blocks += (bytes - header) / size;
    }
    return blocks;
}

#if defined(__cpp_exceptions)
// Each operation that makes its nodes in one run, over a list of 150 copyBombs whose 101st copy
// throws: the list is as it was, no element is left alive, and the pool can serve again exactly
// the blocks its chunks hold less the nodes in use: none was lost and none is held twice.
template <class List, class MakeList>
void expectEveryRunToGiveItsBlocksBack(nodePool& pool, countingUpstream& upstream, MakeList makeList) {
    using node = nodeType<listtest::copyBomb>;
    const std::vector<listtest::copyBomb> values(150, listtest::copyBomb(7));
    const int liveBefore = listtest::copyBomb::live;
    List source = makeList();
    source.insert(values.begin(), values.end());
    List list = makeList();
    list.insert(values.begin(), values.begin() + 3);

    const std::pair<const char*, void (*)(List&, const List&, const std::vector<listtest::copyBomb>&)>
        runs[] = {
            {"copy construction",
             [](List& into, const List& from, const auto&) { into = List(from, into.get_allocator()); }},
            {"copy assignment", [](List& into, const List& from, const auto&) { into = from; }},
            {"range insertion",
             [](List& into, const List&, const auto& v) { into.insert(v.begin(), v.end()); }},
            {"insert_after of n",
             [](List& into, const List&, const auto& v) {
                 into.insert_after(into.before_begin(), v.size(), v[0]);
             }},
            {"assign of n", [](List& into, const List&, const auto& v) { into.assign(v.size(), v[0]); }},
            {"assign of a range",
             [](List& into, const List&, const auto& v) { into.assign(v.begin(), v.end()); }},
            {"resize", [](List& into, const List&, const auto& v) { into.resize(v.size(), v[0]); }},
        };
    for (const auto& [name, run] : runs) {
        SCOPED_TRACE(name);
        {
            const listtest::copyBombArmed armed(100);
            EXPECT_THROW(run(list, source, values), std::runtime_error);
        }
        EXPECT_EQ(list.size(), 3u) << "the list is as it was";
        EXPECT_EQ(listtest::copyBomb::live, liveBefore + 150 + 3) << "no element left behind";
        // The chunks counted first: counting what the pool serves takes one more.
        const std::size_t inUse = source.size() + list.size();
        const std::size_t freeBlocks = blocksInChunks(upstream, sizeof(node)) - inUse;
        EXPECT_EQ(blocksServedWithoutUpstream(pool, upstream, sizeof(node), alignof(node)), freeBlocks);
        // And the same run, whole: its nodes are all in the list, the rest back in the pool.
        List done = makeList();
        run(done, source, values);
        EXPECT_EQ(done.size(), 150u);
        const std::size_t freeAfter = blocksInChunks(upstream, sizeof(node)) - inUse - done.size();
        EXPECT_EQ(blocksServedWithoutUpstream(pool, upstream, sizeof(node), alignof(node)), freeAfter);
    }
}

TEST_F(overCountingUpstream, aRunOverPoolAllocatorGivesBackWhatItDidNotUseWhenAnElementThrows) {
    using list = unorderedLinkedList<listtest::copyBomb, poolAllocator<listtest::copyBomb>>;
    // A free list and the rest of a chunk to take from before the first run.
    { list warm(150, listtest::copyBomb(1), &pool); }
    expectEveryRunToGiveItsBlocksBack<list>(pool, upstream, [this] { return list(&pool); });
}

TEST_F(overCountingUpstream, aRunOfAPmrListOverThePoolGivesBackWhatItDidNotUseWhenAnElementThrows) {
    using list = linkedlists::pmr::unorderedLinkedList<listtest::copyBomb>;
    expectEveryRunToGiveItsBlocksBack<list>(pool, upstream, [this] { return list(&pool); });
}

TEST(nodePoolRuns, aPmrListOverAResourceThatIsNoPoolReleasesEveryNodeWhenAnElementThrows) {
    countingUpstream resource;
    {
        using list = linkedlists::pmr::unorderedLinkedList<listtest::copyBomb>;
        const std::vector<listtest::copyBomb> values(50, listtest::copyBomb(3));
        list source(values.begin(), values.end(), &resource);
        const int nodes = resource.allocations;
        {
            const listtest::copyBombArmed armed(20);
            EXPECT_THROW((void)list(source, &resource), std::runtime_error);
        }
        EXPECT_EQ(resource.allocations, 2 * nodes - 29) << "20 copies made and one node for the 21st";
        EXPECT_EQ(resource.liveBlocks(), static_cast<std::size_t>(nodes)) << "only the source's are out";
    }
    // The resource checks, when it goes, that every block came back.
}
#endif  // __cpp_exceptions

// An element that takes a block of its own node's size from the same pool when it is made or
// copied, and gives it back when it goes; a copy also takes and gives back one more, as a
// temporary would. Each copy in a run uses the pool while the run has its blocks.
struct holdsABlock {
    nodePool* pool = nullptr;
    void* block = nullptr;

    static constexpr std::size_t bytes = sizeof(nodeType<std::pair<void*, void*>>);

    explicit holdsABlock(nodePool* from) : pool(from), block(from->allocate(bytes, 8)) {}
    holdsABlock(const holdsABlock& other) : holdsABlock(other.pool) {
        pool->deallocate(pool->allocate(bytes, 8), bytes, 8);
    }
    holdsABlock& operator=(const holdsABlock&) = delete;
    ~holdsABlock() { pool->deallocate(block, bytes, 8); }
};

TEST_F(overCountingUpstream, anElementThatAllocatesFromThePoolDuringARunGetsBlocksOfItsOwn) {
    static_assert(sizeof(nodeType<holdsABlock>) == holdsABlock::bytes,
                  "a node and its element's block share a size");
    using list = unorderedLinkedList<holdsABlock, poolAllocator<holdsABlock>>;
    list source(&pool);
    for (int i = 0; i < 100; ++i) {
        source.emplace_back(&pool);
    }
    {
        // Freed blocks and a chunk's rest to lend, then copies that allocate while the run has them.
        { list gone(source, &pool); }
        list copy(source, &pool);
        std::vector<std::uintptr_t> seen;
        for (list* each : {&source, &copy}) {
            for (const nodeType<holdsABlock>* node = each->firstPtr(); node != nullptr; node = node->link) {
                seen.push_back(addressOf(node));
                seen.push_back(addressOf(node->info.block));
            }
        }
        std::sort(seen.begin(), seen.end());
        EXPECT_EQ(std::adjacent_find(seen.begin(), seen.end()), seen.end()) << "a block handed out twice";
        EXPECT_EQ(seen.size(), 400u);
    }
    const std::size_t freeBlocks = blocksInChunks(upstream, holdsABlock::bytes) - 2 * source.size();
    EXPECT_EQ(blocksServedWithoutUpstream(pool, upstream, holdsABlock::bytes, 8), freeBlocks);
}

// An allocator-aware element: made with a pmr list's allocator, it takes a block of its node's
// size from the list's resource, as a pmr string of some lengths does, and gives it back when it
// goes.
struct takesANodeSizedBlock {
    using allocator_type = std::pmr::polymorphic_allocator<char>;
    static constexpr std::size_t bytes = sizeof(nodeType<std::pair<void*, void*>>);

    std::pmr::memory_resource* resource;
    void* block;

    explicit takesANodeSizedBlock(const allocator_type& alloc)
        : resource(alloc.resource()), block(resource->allocate(bytes, 8)) {}
    takesANodeSizedBlock(const takesANodeSizedBlock& /*other*/, const allocator_type& alloc)
        : takesANodeSizedBlock(alloc) {}
    takesANodeSizedBlock(const takesANodeSizedBlock& other) : takesANodeSizedBlock(other, other.resource) {}
    takesANodeSizedBlock& operator=(const takesANodeSizedBlock&) = delete;
    ~takesANodeSizedBlock() { resource->deallocate(block, bytes, 8); }
};

TEST_F(overCountingUpstream, copiesOfAPmrListWhoseElementsTakeNodeSizedBlocksReuseThePoolsBlocks) {
    static_assert(sizeof(nodeType<takesANodeSizedBlock>) == takesANodeSizedBlock::bytes,
                  "a node and its element's block share a size");
    using list = linkedlists::pmr::unorderedLinkedList<takesANodeSizedBlock>;
    list source(&pool);
    for (int i = 0; i < 100; ++i) {
        source.emplace_back();
    }
    EXPECT_EQ(source.begin()->resource, &pool) << "the element is made with the list's allocator";
    // Copies made and gone: once the first round has grown the pool, every later one takes the
    // blocks the one before gave back.
    const auto round = [&] {
        list copy(source, &pool);
        copy.insert_after(copy.before_begin(), 10, *source.begin());
        list assigned(&pool);
        assigned = copy;
        EXPECT_EQ(assigned.size(), 110u);
    };
    round();
    const int chunks = upstream.allocations;
    for (int i = 0; i < 20; ++i) {
        round();
    }
    EXPECT_EQ(upstream.allocations, chunks) << "each copy takes the blocks the last one gave back";
}

// ---------------------------------------------------------------------------------------------
// Equality of pools, and of the allocators over them: what decides whether a list may take
// another's nodes.

TEST(nodePoolEquality, aPoolIsEqualOnlyToItself) {
    nodePool a;
    nodePool b;
    EXPECT_TRUE(a.is_equal(a));
    EXPECT_FALSE(a.is_equal(b));
    EXPECT_FALSE(b.is_equal(a));
    EXPECT_FALSE(a.is_equal(*std::pmr::new_delete_resource())) << "nor to its upstream";
    EXPECT_TRUE(std::pmr::polymorphic_allocator<int>(&a) == std::pmr::polymorphic_allocator<int>(&a));
    EXPECT_FALSE(std::pmr::polymorphic_allocator<int>(&a) == std::pmr::polymorphic_allocator<int>(&b));
}

TEST(nodePoolEquality, aPmrListMovedWithAnotherPoolsAllocatorCopiesIntoThatPool) {
    countingUpstream upstreamA;
    countingUpstream upstreamB;
    nodePool a(&upstreamA);
    nodePool b(&upstreamB);
    linkedlists::pmr::unorderedLinkedList<int> source({1, 2, 3, 4, 5}, &a);
    const std::vector<int> elements = listtest::elementsOf(source);

    linkedlists::pmr::unorderedLinkedList<int> moved(std::move(source), &b);
    EXPECT_EQ(listtest::elementsOf(moved), elements);
    EXPECT_EQ(moved.get_allocator().resource(), &b);
    for (const nodeType<int>* node = moved.firstPtr(); node != nullptr; node = node->link) {
        EXPECT_TRUE(upstreamB.holds(node, sizeof *node)) << "a node of b's";
        EXPECT_FALSE(upstreamA.holds(node, sizeof *node)) << "not one of a's";
    }
    EXPECT_TRUE(source.empty());  // NOLINT(bugprone-use-after-move): left empty on purpose
}
#else
LINKEDLISTS_LEFT_OUT_WITHOUT_PMR(
    nodePoolOverAnUpstream,
    "The pool's blocks, chunks, release and upstream failures, seen from a counting "
    "upstream resource, and its equality as a memory_resource")
#endif  // LINKEDLISTS_HAS_PMR

template <class A, class B, class = void>
struct comparable : std::false_type {};
template <class A, class B>
struct comparable<A, B,
                  std::void_t<decltype(std::declval<const A&>() == std::declval<const B&>()),
                              decltype(std::declval<const A&>() != std::declval<const B&>())>>
    : std::true_type {};

// Checks both orders of == and != between allocators for T and U, over one pool and over two.
template <class T, class U>
void expectEqualExactlyWhenThePoolIsShared() {
    using first = poolAllocator<T>;
    using second = poolAllocator<U>;
    EXPECT_TRUE((comparable<first, second>::value)) << "== and != across element types";
    EXPECT_TRUE((comparable<second, first>::value));
    if constexpr (comparable<first, second>::value && comparable<second, first>::value) {
        nodePool one;
        nodePool other;
        EXPECT_TRUE(first(&one) == second(&one));
        EXPECT_TRUE(second(&one) == first(&one));
        EXPECT_FALSE(first(&one) != second(&one));
        EXPECT_FALSE(first(&one) == second(&other));
        EXPECT_FALSE(second(&other) == first(&one));
        EXPECT_TRUE(first(&one) != second(&other));
        EXPECT_TRUE(second(&other) != first(&one));
        // A rebound copy is equal to the allocator it came from.
        EXPECT_TRUE(second(first(&one)) == first(&one));
    }
}

TEST(nodePoolEquality, allocatorsAreEqualExactlyWhenTheyShareAPoolWhateverTheirElementTypes) {
    expectEqualExactlyWhenThePoolIsShared<int, int>();
    expectEqualExactlyWhenThePoolIsShared<int, long>();
    expectEqualExactlyWhenThePoolIsShared<int, nodeType<int>>();
    expectEqualExactlyWhenThePoolIsShared<char, std::string>();
    expectEqualExactlyWhenThePoolIsShared<nodeType<std::string>, double>();
}

#if LINKEDLISTS_HAS_PMR
TEST(nodePoolEquality, aListMovedWithAnotherPoolsAllocatorPutsItsNodesInThatPool) {
    countingUpstream upstreamA;
    countingUpstream upstreamB;
    nodePool poolA(&upstreamA);
    nodePool otherPool(&upstreamB);
    using pooledList = unorderedLinkedList<int, poolAllocator<int>>;
    pooledList a{poolAllocator<int>(&poolA)};
    for (int i = 0; i < 100; ++i) {
        a.insert(i);
    }
    const std::vector<int> elements = listtest::elementsOf(a);
    const int chunksOfB = upstreamB.allocations;

    pooledList b(std::move(a), poolAllocator<int>(&otherPool));
    EXPECT_EQ(b.get_allocator().pool(), &otherPool);
    EXPECT_EQ(listtest::elementsOf(b), elements);
    EXPECT_GT(upstreamB.allocations, chunksOfB) << "otherPool made the nodes";
    for (const nodeType<int>* node = b.firstPtr(); node != nullptr; node = node->link) {
        EXPECT_TRUE(upstreamB.holds(node, sizeof *node)) << "a node of otherPool's";
        EXPECT_FALSE(upstreamA.holds(node, sizeof *node)) << "not one of poolA's";
    }
    EXPECT_TRUE(a.empty());  // NOLINT(bugprone-use-after-move): left empty on purpose

    // Over the same pool the chain itself moves.
    const nodeType<int>* const chain = b.firstPtr();
    pooledList c(std::move(b), poolAllocator<int>(&otherPool));
    EXPECT_EQ(c.firstPtr(), chain);
}

// ---------------------------------------------------------------------------------------------
// poolAllocator's own checks.

template <class T>
void expectOversizedCountsToThrowBeforeReachingTheUpstream() {
    countingUpstream upstream;
    nodePool pool(&upstream);
    poolAllocator<T> alloc(&pool);
    constexpr std::size_t most = std::numeric_limits<std::size_t>::max() / sizeof(T);
    // Counts whose size in bytes wraps round to 0, to a small size and to a large one.
    for (const std::size_t count : {most + 1, most + 2, most + 1 + (most >> 1), std::size_t(-1)}) {
        SCOPED_TRACE(testing::Message() << count << " objects of " << sizeof(T) << " bytes");
        EXPECT_THROW((void)alloc.allocate(count), std::bad_array_new_length);
    }
    EXPECT_EQ(upstream.allocations + upstream.failures, 0) << "nothing was asked for";

    // The largest count that fits is passed to the upstream as it is, which may refuse it.
    upstream.failNext(1);
    try {
        (void)alloc.allocate(most);
        ADD_FAILURE() << "the upstream was told to refuse";
    } catch (const std::bad_array_new_length&) {
        ADD_FAILURE() << "the largest count that fits is not too long";
    } catch (const std::bad_alloc&) {
        EXPECT_EQ(upstream.failures, 1);
    }
}

TEST(poolAllocatorChecks, aCountTooLargeForAnAllocationThrowsBadArrayNewLength) {
    expectOversizedCountsToThrowBeforeReachingTheUpstream<int>();
    expectOversizedCountsToThrowBeforeReachingTheUpstream<nodeType<int>>();
    expectOversizedCountsToThrowBeforeReachingTheUpstream<nodeType<std::string>>();
}
#else
LINKEDLISTS_LEFT_OUT_WITHOUT_PMR(poolAllocatorOverAnUpstream,
                                 "The moves between pools and poolAllocator's checks, seen from a counting "
                                 "upstream resource")
#endif  // LINKEDLISTS_HAS_PMR

}  // namespace
