// detail/listCore.h: the steps the two lists share on top of their storage: positions as
// iterators and back, the checks of the positional operations, linking and unlinking at a
// position, the searches and deletions by ==, the operations that rearrange nodes (splice, merge,
// sort, unique, remove, reverse) as calls of the chain algorithms, and debug mode's invariants.
#ifndef LINKEDLISTS_DETAIL_LISTCORE_H
#define LINKEDLISTS_DETAIL_LISTCORE_H

#include <cstddef>
#include <cstdint>
#include <iostream>
#include <utility>

#include <linkedlists/detail/chains.h>
#include <linkedlists/detail/config.h>
#include <linkedlists/detail/listIterator.h>
#include <linkedlists/detail/listStorage.h>
#include <linkedlists/hardening.h>

// Debug mode checks a list's invariants before and after each operation that changes it.
#if LINKEDLISTS_HARDENING >= LINKEDLISTS_HARDENING_DEBUG
#define LINKEDLISTS_INVARIANTS(List, operation) \
    const typename List::template invariantWatch<List> linkedlistsInvariants(*this, operation)
#else
#define LINKEDLISTS_INVARIANTS(List, operation) static_cast<void>(0)
#endif

namespace linkedlists::detail {

// Writes why deleteNode removed nothing. Kept out of line and apart from the lists' templates: it is
// the rare case, the stream code would otherwise keep a deletion from being inlined where it is
// called, and one copy serves every list.
LINKEDLISTS_COLD inline void reportNothingDeleted(bool listIsEmpty) {
    std::cout << (listIsEmpty ? "Cannot delete from an empty list.\n"
                              : "The item to be deleted is not in the list.\n");
}

template <class myType, class Allocator>
class listCore : public listStorage<myType, Allocator> {
    using storage = listStorage<myType, Allocator>;

protected:
    using typename storage::chain;
    using typename storage::size_type;
    // A forward iterator that reaches the elements as constant, or as modifiable.
    template <bool isConst>
    using basicIterator = listIterator<myType, isConst>;
    using const_iterator = listIterator<myType, true>;

    using storage::storage;

    // Positions as nodes: the node `pos` stands on, as modifiable (the list owns it), null for
    // before_begin(); and a constant position as the insertion-order list's mutable iterator.
    static nodeType<myType>* nodeOf(const_iterator pos) noexcept {
        return const_cast<nodeType<myType>*>(pos.here());  // NOLINT(cppcoreguidelines-pro-type-const-cast)
    }
    static basicIterator<false> mutableAt(const_iterator pos) noexcept {
        basicIterator<false> it;
        it.at_ = pos.at_;
        it.sameOwnerAs(pos);
        return it;
    }
    // An iterator of type Iterator at a node of this list, or the end for null.
    template <class Iterator>
    [[nodiscard]] Iterator positionAs(nodeType<myType>* node) const noexcept {
        Iterator it(node);
        own(it);
        return it;
    }
    [[nodiscard]] const_iterator constPositionOf(const nodeType<myType>* node) const noexcept {
        const_iterator it(node);
        own(it);
        return it;
    }
    [[nodiscard]] basicIterator<false> positionOf(nodeType<myType>* node) noexcept {
        return positionAs<basicIterator<false>>(node);
    }
    [[nodiscard]] const_iterator beforeBeginPosition() const noexcept {
        const_iterator it = const_iterator::beforeBegin(&this->first);
        own(it);
        return it;
    }
    // Makes `it` one of this list's, for the checking modes' tests.
    template <bool isConst>
    void own([[maybe_unused]] basicIterator<isConst>& it) const noexcept {
#if LINKEDLISTS_HARDENING >= LINKEDLISTS_HARDENING_DEBUG
        it.setOwner(this->iterators_);
#elif LINKEDLISTS_HARDENING >= LINKEDLISTS_HARDENING_EXTENSIVE
        it.setOwner(this->identity(), this->handedOver_);
#endif
    }

    // The checks of the positional operations. `pos` must be a position of this list that an
    // element can follow: not the end (fast), and of this list (extensive; an iterator knows the
    // list that made it, and one that may have moved with its element in a splice or swap is
    // looked for along the chain before it is reported).
    void checkPosition([[maybe_unused]] const_iterator pos,
                       [[maybe_unused]] const char* operation) const noexcept {
        LINKEDLISTS_SAFE_ITERATORS(LINKEDLISTS_CHECK(DEBUG, !pos.isGone(), operation, positionGoneMessage));
        LINKEDLISTS_CHECK(FAST, pos.at_ != 0, operation, "the position is the end, or a singular iterator");
#if LINKEDLISTS_HARDENING >= LINKEDLISTS_HARDENING_EXTENSIVE
        if (!pos.surelyOf(this->identity(), handedOverCount())) {
            const bool here = pos.isBeforeBegin() ? pos.at_ == const_iterator::beforeBegin(&this->first).at_
                                                  : holdsNode(this->first, pos.here());
            LINKEDLISTS_CHECK(EXTENSIVE, here, operation, "the iterator belongs to another list");
        }
#endif
    }
    // The same, and an element must follow `pos`.
    void checkFollowed([[maybe_unused]] const_iterator pos,
                       [[maybe_unused]] const char* operation) const noexcept {
        checkPosition(pos, operation);
        LINKEDLISTS_CHECK(FAST, (pos.isBeforeBegin() ? this->first : pos.raw()->link) != nullptr, operation,
                          "no element follows the position");
    }
    // The end of a range (pos, stop): not gone (debug), and not before_begin(), which no range
    // ends at (fast: it would stand for the end).
    static void checkRangeEnd([[maybe_unused]] const_iterator stop,
                              [[maybe_unused]] const char* operation) noexcept {
        LINKEDLISTS_SAFE_ITERATORS(
            LINKEDLISTS_CHECK(DEBUG, !stop.isGone(), operation, "the range's end is gone"));
        LINKEDLISTS_CHECK(FAST, !stop.isBeforeBegin(), operation, "the range's end is before_begin()");
    }
    // The same for a position that must be an element: not before_begin() either.
    void checkElement([[maybe_unused]] const_iterator pos,
                      [[maybe_unused]] const char* operation) const noexcept {
        checkPosition(pos, operation);
        LINKEDLISTS_CHECK(FAST, !pos.isBeforeBegin(), operation,
                          "the position is before_begin(), not an element");
    }
    // Nodes pass between two lists only when their allocators are equal (fast: a node released
    // by an allocator that did not make it corrupts memory).
    void checkSameAllocator([[maybe_unused]] const listCore& other,
                            [[maybe_unused]] const char* operation) const noexcept {
        LINKEDLISTS_CHECK(FAST, this->nodeAlloc() == other.nodeAlloc(), operation,
                          "the lists' allocators are not equal, so their nodes cannot pass between them");
    }

    // The positional removals both lists have, written once; `Iterator` is what the list hands
    // back (the insertion-order list's mutable iterator, the sorted list's constant one). Each
    // returns an iterator to the element after the ones removed; never throws.
    template <class Iterator>
    Iterator eraseAfterAt(const_iterator pos) noexcept {
        checkFollowed(pos, "erase_after");
        return positionAs<Iterator>(eraseAfterNode(nodeOf(pos)));
    }
    template <class Iterator>
    Iterator eraseRange(const_iterator pos, const_iterator stop) noexcept {
        checkPosition(pos, "erase_after");
        checkRangeEnd(stop, "erase_after");
        return positionAs<Iterator>(eraseBetween(nodeOf(pos), nodeOf(stop)));
    }
    // The element at `pos`, found by walking from the front: a singly linked list knows no
    // node's predecessor. O(n).
    template <class Iterator>
    Iterator eraseAt(const_iterator pos) noexcept {
        checkElement(pos, "erase");
        return positionAs<Iterator>(eraseAfterNode(nodeBefore(this->first, nodeOf(pos))));
    }

    // Debug mode: the invariants after a change. count is the chain's length, last its final
    // node, no node reached twice (the walk stops past count), and `inOrder` holds for each pair.
    template <class InOrder>
    void checkInvariants(const char* operation, InOrder inOrder) const noexcept;
    void checkInvariants(const char* operation) const noexcept {
        checkInvariants(operation, [](const myType&, const myType&) { return true; });
    }
    // Checks the invariants of `list` as it comes and again as it goes (an exception included):
    // what LINKEDLISTS_INVARIANTS puts at the top of each changing operation in debug mode.
    template <class List>
    class invariantWatch {
    public:
        invariantWatch(const List& list, const char* operation) noexcept
            : list_(list), operation_(operation) {
            list_.checkOwnInvariants(operation_);
        }
        ~invariantWatch() { list_.checkOwnInvariants(operation_); }
        invariantWatch(const invariantWatch&) = delete;
        invariantWatch& operator=(const invariantWatch&) = delete;
        invariantWatch(invariantWatch&&) = delete;
        invariantWatch& operator=(invariantWatch&&) = delete;

    private:
        const List& list_;
        const char* operation_;
    };
    void checkOwnInvariants(const char* operation) const noexcept { checkInvariants(operation); }

    // Linking at a position, keeping last and count right (see chains.h).
    void linkAfter(nodeType<myType>* prev, nodeType<myType>* node) noexcept {
        linkNodeAfter(this->first, this->last, this->count, prev, node);
    }
    void appendNode(nodeType<myType>* node) noexcept {
        detail::appendNode(this->first, this->last, this->count, node);
    }
    void linkChainAfter(nodeType<myType>* prev, chain added) noexcept {
        detail::linkChainAfter(this->first, this->last, this->count, prev, added);
    }
    void appendChain(chain added) noexcept { linkChainAfter(this->last, added); }
    // Appends the chain from `head`, whose tail and length are not known. O(k).
    void adoptChain(nodeType<myType>* head) noexcept { appendChain(chainFrom(head)); }

    // Where the first element == val stands: `link` is the pointer that leads to its node (first,
    // or the link of the node before it) and `prev` is that node before it, null at the head.
    // When no element equals val, *link is null and prev is the final node.
    struct position {
        nodeType<myType>* prev;
        nodeType<myType>** link;
    };
    position findEqual(const myType& val);
    // Unlinks the node at `where` and returns it, or releases it, keeping last and count right.
    nodeType<myType>* detachAt(position where) noexcept {
        return detail::unlinkAt(this->last, this->count, where.prev, where.link);
    }
    void unlinkAt(position where) noexcept { this->freeNode(detachAt(where)); }

    // Unlinks and releases the node after `prev` (the first node for null), which must exist, and
    // returns the node that followed it.
    nodeType<myType>* eraseAfterNode(nodeType<myType>* prev) noexcept {
        nodeType<myType>** const link = &detail::linkAfter(this->first, prev);
        unlinkAt({prev, link});
        return *link;
    }
    // Unlinks the node after `prev` (the first node for null), which must exist, and hands it over
    // with its element.
    typename storage::node_type extractAfterNode(nodeType<myType>* prev) noexcept {
        nodeType<myType>** const link = &detail::linkAfter(this->first, prev);
        return this->handleOf(detachAt({prev, link}));
    }
    // For a list made from the other kind's nodes: takes every node of `from`, leaving it empty,
    // with the iterators at them (debug mode) when `withIterators` (the sorted list, which may
    // give nodes back when a comparison throws, has them follow the nodes instead). O(1), and O(i)
    // for i live iterators.
    chain takeAllOf(listCore& from, [[maybe_unused]] bool withIterators) noexcept {
        LINKEDLISTS_SAFE_ITERATORS(if (withIterators) { this->takeIteratorsAt(from, storage::atElement); });
        from.nodesLeave();
        return from.takeChain();
    }
    // Gives the chain from `head` back to `to`, at its end.
    static void giveBack(listCore& to, nodeType<myType>* head) noexcept { to.adoptChain(head); }
    // A hint of a sorted insertion: the end, before_begin() or an element of this list.
    void checkHint([[maybe_unused]] const_iterator hint,
                   [[maybe_unused]] const char* operation) const noexcept {
        if (hint.at_ != 0) {
            checkPosition(hint, operation);
        }
        LINKEDLISTS_SAFE_ITERATORS(LINKEDLISTS_CHECK(DEBUG, !hint.isGone(), operation, positionGoneMessage));
    }

    // Unlinks and releases the nodes after `prev` up to `stop`, which stays; returns `stop`.
    nodeType<myType>* eraseBetween(nodeType<myType>* prev, nodeType<myType>* stop) noexcept;

    // The node `n` steps from first; the final node when the list is shorter. O(n).
    [[nodiscard]] nodeType<myType>* nodeAtIndex(size_type n) const noexcept {
        return detail::nodeAtIndex(this->first, this->last, n);
    }

    // Moves the nodes after `prev` in `from` up to `stop` (not included) to after `at` in this
    // list, keeping both lists' last and count right. O(k) for k nodes, to count them; `from`
    // may be this list when `at` is not among the nodes moved. Throws std::length_error, before
    // anything moves, when this list cannot hold the nodes besides its own.
    void spliceBetween(nodeType<myType>* at, listCore& from, nodeType<myType>* prev, nodeType<myType>* stop);

    // Stable merge sort of the nodes by `less`: O(n log n), no allocation, no element copied.
    // If `less` throws, the list holds every element, in some order.
    template <class Less>
    void sortNodes(Less less);

    // Merges `other`'s nodes, both in order by `less`, into this list, O(n + m), ties taking this
    // list's element first. If `less` throws, this list holds every element of both, in some
    // order, and `other` is empty.
    template <class Less>
    void mergeNodes(listCore& other, Less less);

    // Removes each element for which same(kept, element) holds with the element kept before it;
    // returns how many went. O(n). The nodes removed are released at the end, so that `same` may
    // refer to one of them. If `same` throws, those removed so far stay removed.
    template <class Same>
    size_type uniqueNodes(Same same) {
        typename storage::removedNodes removed(*this);
        unlinkRepeats(this->first, this->last, this->count, same, removed);
        return removed.size();
    }

    // Removes every element for which pred(element) holds, the element passed as modifiable;
    // returns how many went. O(n); the nodes removed are released at the end, as for uniqueNodes.
    template <class Predicate>
    size_type removeIfNodes(Predicate pred) {
        LINKEDLISTS_INVARIANTS(listCore, "remove_if");
        typename storage::removedNodes removed(*this);
        unlinkMatching(this->first, this->last, this->count, pred, removed);
        return removed.size();
    }

    // Turns the chain around. O(n), never throws.
    void reverseNodes() noexcept { reverseChain(this->first, this->last); }

    // The search of both concrete lists: a walk from first that stops at the first match.
    [[nodiscard]] bool searchEqual(const myType& val) const;

    // The deletion of both concrete lists: removes the first element == val, or writes one of
    // the two messages and leaves the list as it was.
    void deleteFirstEqual(const myType& val);

    // Same length and pairwise ==. O(n).
    [[nodiscard]] bool equalElements(const listCore& other) const;

private:
    // The count of nodes handed over that extensive mode's iterators compare with.
    [[nodiscard]] std::size_t handedOverCount() const noexcept {
#if LINKEDLISTS_HARDENING >= LINKEDLISTS_HARDENING_EXTENSIVE && \
    LINKEDLISTS_HARDENING < LINKEDLISTS_HARDENING_DEBUG
        return this->handedOver_;
#else
        return 0;
#endif
    }
};

template <class myType, class Allocator>
nodeType<myType>* listCore<myType, Allocator>::eraseBetween(nodeType<myType>* prev,
                                                            nodeType<myType>* stop) noexcept {
    nodeType<myType>*& slot = detail::linkAfter(this->first, prev);
    nodeType<myType>* node = slot;
    slot = stop;
    while (node != stop) {
        LINKEDLISTS_CHECK(FAST, node != nullptr, "erase_after", "the range's end does not follow its start");
        nodeType<myType>* const next = node->link;
        this->freeNode(node);
        --this->count;
        node = next;
    }
    if (stop == nullptr) {
        this->last = prev;
    }
    return stop;
}

template <class myType, class Allocator>
void listCore<myType, Allocator>::spliceBetween(nodeType<myType>* at, listCore& from, nodeType<myType>* prev,
                                                nodeType<myType>* stop) {
    const chain moved = cutRange(from.first, prev, stop, at);
    if (moved.head == nullptr) {
        return;
    }
    if (&from != this) {
        this->checkRoom(static_cast<size_type>(moved.length));
        from.nodesLeave();
    }
    closeCut(from.first, from.last, from.count, prev, stop, moved);
    LINKEDLISTS_SAFE_ITERATORS(this->takeIteratorsAt(
        from, [&moved](std::uintptr_t word) { return storage::inChain(moved.head, moved.length, word); }));
    linkChainAfter(at, moved);
}

template <class myType, class Allocator>
template <class Less>
void listCore<myType, Allocator>::sortNodes(Less less) {
    chain nodes = this->takeChain();
    LINKEDLISTS_TRY { sortChain(nodes, less); }
    LINKEDLISTS_CATCH_ALL {
        this->replaceChain(nodes);
        LINKEDLISTS_RETHROW;
    }
    this->replaceChain(nodes);
}

template <class myType, class Allocator>
template <class Less>
void listCore<myType, Allocator>::mergeNodes(listCore& other, Less less) {
    chain merged = this->takeChain();
    LINKEDLISTS_SAFE_ITERATORS(const typename storage::iteratorsFollowNodes follow(other, *this));
    LINKEDLISTS_TRY { mergeChains(merged, other.takeChain(), less); }
    LINKEDLISTS_CATCH_ALL {
        this->replaceChain(merged);
        LINKEDLISTS_RETHROW;
    }
    this->replaceChain(merged);
}

template <class myType, class Allocator>
typename listCore<myType, Allocator>::position listCore<myType, Allocator>::findEqual(const myType& val) {
    // Walking the pointer that leads to each node, rather than the node, lets a match at the head
    // be unlinked by the same steps as one further on.
    nodeType<myType>* prev = nullptr;
    nodeType<myType>** link = &this->first;
    while (*link != nullptr && !((*link)->info == val)) {
        prev = *link;
        link = &prev->link;
    }
    return {prev, link};
}

template <class myType, class Allocator>
bool listCore<myType, Allocator>::searchEqual(const myType& val) const {
    for (const nodeType<myType>* node = this->first; node != nullptr; node = node->link) {
        if (node->info == val) {
            return true;
        }
    }
    return false;
}

template <class myType, class Allocator>
inline void listCore<myType, Allocator>::deleteFirstEqual(const myType& val) {
    LINKEDLISTS_INVARIANTS(listCore, "deleteNode");
    const position found = findEqual(val);
    if (*found.link == nullptr) {
        reportNothingDeleted(this->first == nullptr);
        return;
    }
    unlinkAt(found);
}

template <class myType, class Allocator>
bool listCore<myType, Allocator>::equalElements(const listCore& other) const {
    if (this->count != other.count) {
        return false;
    }
    const nodeType<myType>* mine = this->first;
    const nodeType<myType>* theirs = other.first;
    for (; mine != nullptr; mine = mine->link, theirs = theirs->link) {
        if (!(mine->info == theirs->info)) {
            return false;
        }
    }
    return true;
}

template <class myType, class Allocator>
template <class InOrder>
void listCore<myType, Allocator>::checkInvariants([[maybe_unused]] const char* operation,
                                                  [[maybe_unused]] InOrder inOrder) const noexcept {
#if LINKEDLISTS_HARDENING >= LINKEDLISTS_HARDENING_DEBUG
    int walked = 0;
    const nodeType<myType>* final = nullptr;
    bool ordering = true;  // a comparison that throws ends the check of the order, not the program
    for (const nodeType<myType>* node = this->first; node != nullptr && walked <= this->count;
         node = node->link) {
        if (ordering && final != nullptr) {
            bool inPlace = true;
            LINKEDLISTS_TRY { inPlace = inOrder(final->info, node->info); }
            LINKEDLISTS_CATCH_ALL { ordering = false; }
            LINKEDLISTS_CHECK(DEBUG, inPlace, operation,
                              "the sorted list is out of order (an element changed through firstPtr()?)");
        }
        final = node;
        ++walked;
    }
    LINKEDLISTS_CHECK(DEBUG, walked == this->count, operation,
                      "count is not the chain's length, or a node is reached twice");
    LINKEDLISTS_CHECK(DEBUG, this->last == final, operation, "last is not the chain's final node");
#endif
}

}  // namespace linkedlists::detail

#endif  // LINKEDLISTS_DETAIL_LISTCORE_H
