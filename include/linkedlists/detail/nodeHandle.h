// detail/nodeHandle.h: a node taken out of a list with its element, as the standard containers'
// node handles hold one: it can go into a list of either kind with the same element type and
// allocator without an allocation or a copy, or be released with the handle.
#ifndef LINKEDLISTS_DETAIL_NODEHANDLE_H
#define LINKEDLISTS_DETAIL_NODEHANDLE_H

#include <new>
#include <utility>

#include <linkedlists/detail/chains.h>
#include <linkedlists/hardening.h>

namespace linkedlists::detail {

template <class myType, class Allocator>
class listStorage;

// An allocator or none, the few steps of std::optional that a handle takes, whose <optional>
// would cost every user of the lists its compile time. The allocator lives in a union, so that it
// is made only when there is one; `held_` says whether it is. An empty one holds zeroed bytes:
// g++ cannot tie a handle's node to `held_`, and would warn that releasing a node reads an
// allocator that may be uninitialised.
// NOLINTBEGIN(cppcoreguidelines-pro-type-union-access)
template <class NodeAllocator>
class heldAllocator {
public:
    heldAllocator() noexcept : bytes_{} {}
    heldAllocator(const heldAllocator&) = delete;
    heldAllocator& operator=(const heldAllocator&) = delete;
    heldAllocator(heldAllocator&&) = delete;
    heldAllocator& operator=(heldAllocator&&) = delete;
    ~heldAllocator() { reset(); }

    // Holds an allocator made from `source`; if making it throws, holds none.
    template <class Source>
    void emplace(Source&& source) {
        reset();
        ::new (static_cast<void*>(&alloc_)) NodeAllocator(std::forward<Source>(source));
        held_ = true;
    }
    void reset() noexcept {
        if (held_) {
            alloc_.~NodeAllocator();
            held_ = false;
        }
    }
    [[nodiscard]] bool has_value() const noexcept { return held_; }
    explicit operator bool() const noexcept { return held_; }
    NodeAllocator& operator*() noexcept { return alloc_; }
    const NodeAllocator& operator*() const noexcept { return alloc_; }

private:
    union {
        unsigned char bytes_[sizeof(NodeAllocator)];
        NodeAllocator alloc_;
    };
    bool held_ = false;
};
// NOLINTEND(cppcoreguidelines-pro-type-union-access)

// Move-only; empty when default-constructed or moved from. NodeAllocator is the list's rebound
// allocator, which made the node and releases it.
template <class myType, class Allocator, class NodeAllocator>
class nodeHandle {
public:
    using value_type = myType;
    using allocator_type = Allocator;

    nodeHandle() noexcept = default;
    nodeHandle(nodeHandle&& other) noexcept : node_(std::exchange(other.node_, nullptr)) {
        if (other.alloc_) {
            alloc_.emplace(std::move(*other.alloc_));
            other.alloc_.reset();
        }
    }
    nodeHandle& operator=(nodeHandle&& other) noexcept {
        if (this != &other) {
            release();
            node_ = std::exchange(other.node_, nullptr);
            if (other.alloc_) {
                alloc_.emplace(std::move(*other.alloc_));
                other.alloc_.reset();
            }
        }
        return *this;
    }
    nodeHandle(const nodeHandle&) = delete;
    nodeHandle& operator=(const nodeHandle&) = delete;
    // Releases the node, the element with it.
    ~nodeHandle() { release(); }

    [[nodiscard]] bool empty() const noexcept { return node_ == nullptr; }
    explicit operator bool() const noexcept { return node_ != nullptr; }
    // The element; the handle must not be empty. A sorted list's element may be given a new key
    // here, before the handle goes back into a list.
    [[nodiscard]] value_type& value() const noexcept {
        LINKEDLISTS_CHECK(FAST, node_ != nullptr, "node_type::value", "the handle is empty");
        return node_->info;
    }
    // A copy of the allocator of the list it came from; the handle must not be empty.
    [[nodiscard]] allocator_type get_allocator() const {
        LINKEDLISTS_CHECK(FAST, alloc_.has_value(), "node_type::get_allocator", "the handle is empty");
        return allocator_type(*alloc_);
    }
    void swap(nodeHandle& other) noexcept {
        std::swap(node_, other.node_);
        heldAllocator<NodeAllocator> mine;
        if (alloc_) {
            mine.emplace(std::move(*alloc_));
            alloc_.reset();
        }
        if (other.alloc_) {
            alloc_.emplace(std::move(*other.alloc_));
            other.alloc_.reset();
        }
        if (mine) {
            other.alloc_.emplace(std::move(*mine));
        }
    }
    friend void swap(nodeHandle& a, nodeHandle& b) noexcept { a.swap(b); }

private:
    template <class, class>
    friend class listStorage;

    nodeHandle(nodeType<myType>* node, const NodeAllocator& alloc) noexcept : node_(node) {
        alloc_.emplace(alloc);
    }

    void release() noexcept {
        if (node_ != nullptr) {
            listStorage<myType, Allocator>::destroyNode(*alloc_, node_);
            node_ = nullptr;
        }
        alloc_.reset();
    }
    // Gives up the node to a list, which now owns it.
    nodeType<myType>* take() noexcept {
        alloc_.reset();
        return std::exchange(node_, nullptr);
    }

    nodeType<myType>* node_ = nullptr;
    heldAllocator<NodeAllocator> alloc_;
};

}  // namespace linkedlists::detail

#endif  // LINKEDLISTS_DETAIL_NODEHANDLE_H
