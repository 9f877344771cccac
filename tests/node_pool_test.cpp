// The node pool on its own: where its blocks lie and how they are aligned, and the equality of
// the allocators over it. The tests watch the pool through an upstream that records every block
// it hands out.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <limits>
#include <map>
#include <memory_resource>
#include <new>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <linkedlists/nodePool.h>
#include <linkedlists/unorderedLinkedList.h>

#include "listTestSupport.h"

namespace {

using linkedlists::nodePool;
using linkedlists::poolAllocator;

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
// Equality of the allocators over pools.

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

}  // namespace
