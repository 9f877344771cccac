// detail/listIterator.h: the lists' forward iterator, and what the checking modes add to it.
#ifndef LINKEDLISTS_DETAIL_LISTITERATOR_H
#define LINKEDLISTS_DETAIL_LISTITERATOR_H

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include <linkedlists/detail/chains.h>
#include <linkedlists/detail/config.h>
#include <linkedlists/detail/safeIterators.h>
#include <linkedlists/detail/standardLibrary.h>
#include <linkedlists/hardening.h>

namespace linkedlists::detail {

template <class myType, class Allocator>
class listCore;

// A forward iterator over a chain; isConst picks whether it reaches elements as constant. The
// mutable form converts to the constant one. It is one word: a node's address, null for the
// end, or, for before_begin(), the address of the list's `first` with its low bit set (a
// pointer's low bit is always clear), so that ++ from there reads `first`.
// The one-word form converts between pointers and their bits.
// NOLINTBEGIN(cppcoreguidelines-pro-type-reinterpret-cast,performance-no-int-to-ptr)
template <class myType, bool isConst>
class listIterator {
    using node = std::conditional_t<isConst, const nodeType<myType>, nodeType<myType>>;
    static constexpr std::uintptr_t beforeBeginTag = 1;

public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = myType;
    using difference_type = std::ptrdiff_t;
    using pointer = std::conditional_t<isConst, const myType*, myType*>;
    using reference = std::conditional_t<isConst, const myType&, myType&>;

    listIterator() noexcept = default;
    // An iterator at `position`, or the end when it is null.
    explicit listIterator(node* position) noexcept : at_(bitsOf(position)) {}
    template <bool wasConst, std::enable_if_t<isConst && !wasConst, int> = 0>
    listIterator(listIterator<myType, wasConst> other) noexcept  // NOLINT(google-explicit-constructor)
        : at_(other.at_) {
        sameOwnerAs(other);
    }
#if LINKEDLISTS_HARDENING >= LINKEDLISTS_HARDENING_DEBUG
    // A copy registers with the list of the original, or is gone as the original is; a move is
    // a copy, both iterators staying registered.
    listIterator(const listIterator& other) noexcept : at_(other.at_) { sameOwnerAs(other); }
    listIterator(listIterator&& other) noexcept : at_(other.at_) { sameOwnerAs(other); }
    listIterator& operator=(const listIterator& other) noexcept {
        if (this != &other) {
            assignFrom(other);
        }
        return *this;
    }
    listIterator& operator=(listIterator&& other) noexcept {
        if (this != &other) {
            assignFrom(other);
        }
        return *this;
    }
    ~listIterator() { tracking_.untrack(); }
#endif

    reference operator*() const noexcept {
        LINKEDLISTS_SAFE_ITERATORS(
            LINKEDLISTS_CHECK(DEBUG, !isGone(), "iterator operator*", elementGoneMessage));
        LINKEDLISTS_CHECK(FAST, at_ != 0 && !isBeforeBegin(), "iterator operator*",
                          "attempt to dereference an end, before-begin or singular iterator");
        return raw()->info;
    }
    pointer operator->() const noexcept {
        LINKEDLISTS_SAFE_ITERATORS(
            LINKEDLISTS_CHECK(DEBUG, !isGone(), "iterator operator->", elementGoneMessage));
        LINKEDLISTS_CHECK(FAST, at_ != 0 && !isBeforeBegin(), "iterator operator->",
                          "attempt to dereference an end, before-begin or singular iterator");
        return std::addressof(raw()->info);
    }

    listIterator& operator++() noexcept {
        LINKEDLISTS_SAFE_ITERATORS(
            LINKEDLISTS_CHECK(DEBUG, !isGone(), "iterator operator++", elementGoneMessage));
        LINKEDLISTS_CHECK(FAST, at_ != 0, "iterator operator++",
                          "attempt to increment an end or singular iterator");
        // From before_begin(), `first` is read through a volatile glvalue, which the compiler
        // may neither read ahead of the branch nor merge with the other branch's plain load: the
        // step from a node stays one load at a fixed offset, with the tag's test and branch
        // beside it, off the chain of loads. Of two plain loads, clang made one from a computed
        // address, the choice of address (four dependent operations) between one node's load and
        // the next, and a walk took twice std::forward_list's time. (A call out of line keeps
        // them apart too, but then a loop's running total goes to memory on every step, in case
        // the call reads it.)
        // Either way the result is a node or null, never tagged, which the compiler is told: in a
        // walk from begin() the test then folds away, and the loop is std::forward_list's.
        node* next = nullptr;
        if (LINKEDLISTS_RARELY((at_ & beforeBeginTag) != 0)) {
            next = *reinterpret_cast<node* const volatile*>(at_ - beforeBeginTag);
        } else {
            next = raw()->link;
        }
        at_ = bitsOf(next);
        return *this;
    }
    listIterator operator++(int) noexcept {
        listIterator before = *this;
        ++*this;
        return before;
    }

    friend bool operator==(const listIterator& a, const listIterator& b) noexcept {
        LINKEDLISTS_SAFE_ITERATORS(checkComparable(a, b));
        return a.at_ == b.at_;
    }
    friend bool operator!=(const listIterator& a, const listIterator& b) noexcept { return !(a == b); }

private:
    template <class, class>
    friend class listCore;
    template <class, bool>
    friend class listIterator;

    // The iterator before the first element of the list whose `first` is at `head`.
    static listIterator beforeBegin(nodeType<myType>* const* head) noexcept {
        listIterator it;
        it.at_ = reinterpret_cast<std::uintptr_t>(head) | beforeBeginTag;
        return it;
    }
    [[nodiscard]] bool isBeforeBegin() const noexcept { return (at_ & beforeBeginTag) != 0; }
    // The one word of a node's address, or of null: aligned as a node is, so never tagged.
    static std::uintptr_t bitsOf(node* position) noexcept {
        const auto bits =
            reinterpret_cast<std::uintptr_t>(LINKEDLISTS_ASSUME_ALIGNED(position, alignof(node)));
        LINKEDLISTS_ASSUME((bits & beforeBeginTag) == 0);
        return bits;
    }
    // The node it stands on; null at the end and before the beginning.
    [[nodiscard]] node* here() const noexcept { return isBeforeBegin() ? nullptr : raw(); }
    [[nodiscard]] node* raw() const noexcept { return reinterpret_cast<node*>(at_); }

#if LINKEDLISTS_HARDENING >= LINKEDLISTS_HARDENING_DEBUG
    // Two iterators compare only when both are of one list, or both singular (value-initialised).
    static void checkComparable(const listIterator& a, const listIterator& b) noexcept {
        LINKEDLISTS_CHECK(DEBUG, !a.isGone() && !b.isGone(), "iterator comparison", elementGoneMessage);
        LINKEDLISTS_CHECK(DEBUG, a.owner() == b.owner(), "iterator comparison",
                          "the iterators are not of one list, or one of them is singular");
    }
    // The list that holds its element, for the checks that an iterator is handed to its own list:
    // the list whose registry it is in, which follows the element into another list.
    void setOwner(iteratorRegistry& registry) noexcept { tracking_.track(registry, &at_); }
    template <bool otherConst>
    void sameOwnerAs(const listIterator<myType, otherConst>& other) noexcept {
        tracking_.trackLike(other.tracking_, &at_);
    }
    [[nodiscard]] const void* owner() const noexcept { return tracking_.list(); }
    [[nodiscard]] bool isGone() const noexcept { return tracking_.gone(); }
    [[nodiscard]] bool surelyOf(const void* list, std::size_t /*handedOver*/) const noexcept {
        return owner() == list;
    }
    void assignFrom(const listIterator& other) noexcept {
        tracking_.untrack();  // before the position changes, which the old list's registry reads
        at_ = other.at_;
        sameOwnerAs(other);
    }
    trackedIterator tracking_;
#elif LINKEDLISTS_HARDENING >= LINKEDLISTS_HARDENING_EXTENSIVE
    // The list that made it, and how many times nodes had left that list for another then, for
    // the checks that an iterator is handed to its own list: an iterator of that list's made
    // since stands on one of its nodes; any other is looked for along the chain.
    void setOwner(const void* list, std::size_t handedOver) noexcept {
        owner_ = list;
        handedOver_ = handedOver;
    }
    template <bool otherConst>
    void sameOwnerAs(const listIterator<myType, otherConst>& other) noexcept {
        owner_ = other.owner_;
        handedOver_ = other.handedOver_;
    }
    [[nodiscard]] const void* owner() const noexcept { return owner_; }
    [[nodiscard]] bool surelyOf(const void* list, std::size_t handedOver) const noexcept {
        return owner_ == list && handedOver_ == handedOver;
    }
    const void* owner_ = nullptr;
    std::size_t handedOver_ = 0;
#else
    template <bool otherConst>
    void sameOwnerAs(const listIterator<myType, otherConst>& /*other*/) noexcept {}
#endif

    std::uintptr_t at_ = 0;
};
// NOLINTEND(cppcoreguidelines-pro-type-reinterpret-cast,performance-no-int-to-ptr)

}  // namespace linkedlists::detail

#endif  // LINKEDLISTS_DETAIL_LISTITERATOR_H
