// A std::pmr::memory_resource that fails on cue, shared by the fault-injection tests and the fuzz
// target, free of any test framework. It needs std::pmr: without it (LINKEDLISTS_HAS_PMR is 0)
// this header declares nothing.
#ifndef LINKEDLISTS_TESTS_FAILINGRESOURCE_H
#define LINKEDLISTS_TESTS_FAILINGRESOURCE_H

#include <cstddef>
#include <new>

#include <linkedlists/detail/config.h>

#if LINKEDLISTS_HAS_PMR
#include <memory_resource>

namespace listtest {

// A memory resource over global new that throws std::bad_alloc once `allocationsBeforeFailure`
// more allocations have succeeded, and counts the blocks it has out. The countdown is shared by
// every instance, so that "the k-th allocation" counts across all of them.
class failingResource final : public std::pmr::memory_resource {
public:
    static inline long allocationsBeforeFailure = -1;  // negative: allocations never fail

    [[nodiscard]] long blocks() const { return blocks_; }

private:
    void* do_allocate(std::size_t bytes, std::size_t alignment) override {
        if (allocationsBeforeFailure == 0) {
            allocationsBeforeFailure = -1;
            throw std::bad_alloc();
        }
        if (allocationsBeforeFailure > 0) {
            --allocationsBeforeFailure;
        }
        void* const block = std::pmr::new_delete_resource()->allocate(bytes, alignment);
        ++blocks_;
        return block;
    }
    void do_deallocate(void* block, std::size_t bytes, std::size_t alignment) override {
        --blocks_;
        std::pmr::new_delete_resource()->deallocate(block, bytes, alignment);
    }
    bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override {
        return this == &other;
    }

    long blocks_ = 0;
};

}  // namespace listtest

#endif  // LINKEDLISTS_HAS_PMR

#endif  // LINKEDLISTS_TESTS_FAILINGRESOURCE_H
