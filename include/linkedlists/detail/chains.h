// detail/chains.h: the node record and the algorithms on chains of nodes, with no allocator and
// no list: linking and unlinking after a node, cutting out a range, finding the node before or at
// a place, turning a chain around, merging two ordered chains, a stable sort, unique runs and the
// test of order. A chain is its first node, its final node and its length; the lists keep their
// own three (first, last, count) and hand them to these functions by reference.
// Each step is written here once, for both lists and their base.
#ifndef LINKEDLISTS_DETAIL_CHAINS_H
#define LINKEDLISTS_DETAIL_CHAINS_H

#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

#include <linkedlists/detail/config.h>
#include <linkedlists/detail/elementOrder.h>
#include <linkedlists/detail/standardLibrary.h>
#include <linkedlists/hardening.h>

namespace linkedlists {

/// One node of a chain: the element and the next node (null in the final node).
template <class myType>
struct nodeType {
    myType info{};                     ///< The element.
    nodeType<myType>* link = nullptr;  ///< The next node; null in the final node.
};

}  // namespace linkedlists

namespace linkedlists::detail {

// A detached chain: its first node, its final node and its length (all null and 0 when empty).
template <class myType>
struct chain {
    nodeType<myType>* head;
    nodeType<myType>* tail;
    int length;
};

// The steps below that change a chain in place take its three ends (a list's first, last and
// count) as references of their own: the compiler then sees them as the list's members, where a
// structure of references would cost each caller its inlining.

// The link that leads to the node after `prev`: the head for null.
template <class myType>
nodeType<myType>*& linkAfter(nodeType<myType>*& head, nodeType<myType>* prev) noexcept {
    return prev == nullptr ? head : prev->link;
}

// Links `node` after `prev` (at the head for null).
template <class myType>
void linkNodeAfter(nodeType<myType>*& head, nodeType<myType>*& tail, int& length, nodeType<myType>* prev,
                   nodeType<myType>* node) noexcept {
    nodeType<myType>*& slot = linkAfter(head, prev);
    node->link = slot;
    slot = node;
    if (node->link == nullptr) {
        tail = node;
    }
    ++length;
}

// Links `node` after the final node: linkNodeAfter(tail, node) without its tests, for the
// appends that copying and the insertion-order list make in a row.
template <class myType>
void appendNode(nodeType<myType>*& head, nodeType<myType>*& tail, int& length,
                nodeType<myType>* node) noexcept {
    (head == nullptr ? head : tail->link) = node;
    tail = node;
    ++length;
}

// Links a detached chain after `prev` (at the head for null).
template <class myType>
void linkChainAfter(nodeType<myType>*& head, nodeType<myType>*& tail, int& length, nodeType<myType>* prev,
                    chain<myType> added) noexcept {
    if (added.head == nullptr) {
        return;
    }
    nodeType<myType>*& slot = linkAfter(head, prev);
    added.tail->link = slot;
    slot = added.head;
    if (added.tail->link == nullptr) {
        tail = added.tail;
    }
    length += added.length;
}

// Unlinks the node that `link` leads to (the head, or the link of `prev`, the node before it)
// and returns it.
template <class myType>
nodeType<myType>* unlinkAt(nodeType<myType>*& tail, int& length, nodeType<myType>* prev,
                           nodeType<myType>** link) noexcept {
    nodeType<myType>* const node = *link;
    *link = node->link;
    if (*link == nullptr) {  // the final node went
        tail = prev;
    }
    --length;
    return node;
}

// Cuts the nodes after `prev` up to `stop` (not included) out of the chain and returns them as a
// chain of their own; `at`, where they are to go, must not be among them (extensive mode checks).
// O(k) for k nodes, to count them.
template <class myType>
chain<myType> cutRange(nodeType<myType>*& head, nodeType<myType>* prev, nodeType<myType>* stop,
                       [[maybe_unused]] const nodeType<myType>* at) noexcept {
    nodeType<myType>*& slot = linkAfter(head, prev);
    chain<myType> cut{slot, nullptr, 0};
    if (cut.head == stop) {
        cut.head = nullptr;
        return cut;
    }
    for (nodeType<myType>* node = cut.head; node != stop; node = node->link) {
        LINKEDLISTS_CHECK(FAST, node != nullptr, "splice_after", "the range's end does not follow its start");
        LINKEDLISTS_CHECK(EXTENSIVE, node != at, "splice_after", "the position lies in the range moved");
        cut.tail = node;
        ++cut.length;
    }
    return cut;
}

// Completes cutRange once the caller has decided to go on: the chain no longer holds the nodes.
template <class myType>
void closeCut(nodeType<myType>*& head, nodeType<myType>*& tail, int& length, nodeType<myType>* prev,
              nodeType<myType>* stop, const chain<myType>& cut) noexcept {
    linkAfter(head, prev) = stop;
    if (stop == nullptr) {
        tail = prev;
    }
    length -= cut.length;
}

// Detaches the whole chain: the ends are empty and the caller holds the nodes.
template <class myType>
chain<myType> takeAll(nodeType<myType>*& head, nodeType<myType>*& tail, int& length) noexcept {
    const chain<myType> taken{head, tail, length};
    head = nullptr;
    tail = nullptr;
    length = 0;
    return taken;
}

// The chain from `head` to the end, whose tail and length are not known. O(k).
template <class myType>
chain<myType> chainFrom(nodeType<myType>* head) noexcept {
    chain<myType> found{head, nullptr, 0};
    for (nodeType<myType>* node = head; node != nullptr; node = node->link) {
        found.tail = node;
        ++found.length;
    }
    return found;
}

// The node before `node` (null when it is the first), found by walking from `head`. O(n); `node`
// must be in the chain (fast mode checks).
template <class myType>
nodeType<myType>* nodeBefore(nodeType<myType>* head, const nodeType<myType>* node) noexcept {
    nodeType<myType>* prev = nullptr;
    for (nodeType<myType>* at = head; at != node; at = at->link) {
        LINKEDLISTS_CHECK(FAST, at != nullptr, "erase", "the position is not an element of this list");
        prev = at;
    }
    return prev;
}

// The node `n` steps from `head`; `tail` when the chain is shorter. O(n).
template <class myType>
nodeType<myType>* nodeAtIndex(nodeType<myType>* head, const nodeType<myType>* tail, std::size_t n) noexcept {
    nodeType<myType>* node = head;
    for (; n > 0 && node != tail; --n) {
        node = node->link;
    }
    return node;
}

// Whether `node` is one of the chain's from `head`. O(n).
template <class myType>
bool holdsNode(const nodeType<myType>* head, const nodeType<myType>* node) noexcept {
    for (const nodeType<myType>* at = head; at != nullptr; at = at->link) {
        if (at == node) {
            return true;
        }
    }
    return false;
}

// Turns the chain around. O(n), never throws.
template <class myType>
void reverseChain(nodeType<myType>*& head, nodeType<myType>*& tail) noexcept {
    nodeType<myType>* reversed = nullptr;
    nodeType<myType>* node = head;
    tail = node;
    while (node != nullptr) {
        nodeType<myType>* const next = node->link;
        node->link = reversed;
        reversed = node;
        node = next;
    }
    head = reversed;
}

// Unlinks each node for which same(kept, node's element) holds with the element of the node kept
// before it, and hands it to removed(node). O(n). If `same` throws, the chain is whole, less the
// nodes handed over so far.
template <class myType, class Same, class Removed>
void unlinkRepeats(nodeType<myType>*& head, nodeType<myType>*& tail, int& length, Same& same,
                   Removed& removed) {
    for (nodeType<myType>* kept = head; kept != nullptr && kept->link != nullptr;) {
        if (same(kept->info, kept->link->info)) {
            removed(unlinkAt(tail, length, kept, &kept->link));
        } else {
            kept = kept->link;
        }
    }
}

// Unlinks each node whose element pred(element) holds for and hands it to removed(node). O(n);
// if `pred` throws, as unlinkRepeats.
template <class myType, class Predicate, class Removed>
void unlinkMatching(nodeType<myType>*& head, nodeType<myType>*& tail, int& length, Predicate& pred,
                    Removed& removed) {
    nodeType<myType>* prev = nullptr;
    nodeType<myType>** link = &head;
    while (*link != nullptr) {
        nodeType<myType>* const node = *link;
        if (pred(node->info)) {
            removed(unlinkAt(tail, length, prev, link));
        } else {
            prev = node;
            link = &node->link;
        }
    }
}

// Turns each run of elements that `before` does not order apart around: what inserting each
// after the equal ones already there, newest first, gives. If `before` throws, `nodes` stays
// whole.
template <class myType, class Before>
void reverseEqualRuns(chain<myType>& nodes, Before& before) {
    nodeType<myType>** link = &nodes.head;
    while (*link != nullptr) {
        nodeType<myType>* const runHead = *link;
        nodeType<myType>* runLast = runHead;
        while (runLast->link != nullptr && !before(runHead->info, runLast->link->info)) {
            runLast = runLast->link;
        }
        nodeType<myType>* const after = runLast->link;
        nodeType<myType>* reversed = after;
        for (nodeType<myType>* at = runHead; at != after;) {
            nodeType<myType>* const following = at->link;
            at->link = reversed;
            reversed = at;
            at = following;
        }
        *link = runLast;
        link = &runHead->link;
        if (after == nullptr) {
            nodes.tail = runHead;
        }
    }
}

// Links `added` after the tail of `into`.
template <class myType>
void appendTo(chain<myType>& into, chain<myType> added) noexcept {
    if (added.head == nullptr) {
        return;
    }
    (into.head == nullptr ? into.head : into.tail->link) = added.head;
    into.tail = added.tail;
    into.length += added.length;
}

// Merges the ordered chain `later` into the ordered chain `into`, in order by `less`, ties from
// `into` first. O(n + m), no allocation. If `less` throws, `into` holds every node of both, in
// some order.
template <class myType, class Less>
void mergeChains(chain<myType>& into, chain<myType> later, Less& less) {
    if (later.head == nullptr) {
        return;
    }
    // `prev` is the last node merged; each step links one node after it. Keeping the node rather
    // than the link that leads on spares the reload of the pointer just stored. Each side has a
    // branch of its own, so that `a` and `b` stay in registers: a step that chose between them
    // by reference would keep both in memory, a store and a reload on every node.
    nodeType<myType>* a = into.head;
    nodeType<myType>* b = later.head;
    nodeType<myType>* head = nullptr;
    nodeType<myType>* prev = nullptr;
    const auto laterFirst = [&less](nodeType<myType>* ofLater, nodeType<myType>* ofInto) {
        const bool before = less(ofLater->info, ofInto->info);
        if constexpr (!ownOrderOf<Less, myType>) {
            LINKEDLISTS_CHECK(EXTENSIVE, !before || !less(ofInto->info, ofLater->info), "merge or sort",
                              "the comparison says both a < b and b < a");
        }
        return before;
    };
    LINKEDLISTS_TRY {
        if (a != nullptr) {
            // The first node merged is the head; every later one follows prev.
            if (laterFirst(b, a)) {
                head = b;
                b = b->link;
            } else {
                head = a;
                a = a->link;
            }
            prev = head;
        }
        while (a != nullptr && b != nullptr) {
            if (laterFirst(b, a)) {
                prev->link = b;
                prev = b;
                b = b->link;
            } else {
                prev->link = a;
                prev = a;
                a = a->link;
            }
        }
    }
    LINKEDLISTS_CATCH_ALL {
        // What is left of both follows what is merged, so that no node is lost; both are left
        // here, since a comparison throws only while both have nodes.
        (prev == nullptr ? head : prev->link) = a;
        into.tail->link = b;
        into.head = head;
        into.tail = later.tail;
        into.length += later.length;
        LINKEDLISTS_RETHROW;
    }
    (prev == nullptr ? head : prev->link) = a != nullptr ? a : b;
    into.head = head;
    into.tail = a != nullptr ? into.tail : later.tail;
    into.length += later.length;
}

// Stable merge sort of the chain by `less`: O(n log n), no allocation, no element copied. If
// `less` throws, `nodes` holds every node, in some order.
template <class myType, class Less>
void sortChain(chain<myType>& nodes, Less& less) {
    // Bin i holds a sorted run of 2^i nodes, or nothing; each node is merged into the bins as a
    // carry is into the digits of a binary counter. Bins further up hold earlier nodes, and every
    // merge puts the earlier run first, so the sort is stable.
    constexpr int binCount = 64;
    constexpr chain<myType> none{nullptr, nullptr, 0};
    chain<myType> bins[binCount] = {};
    chain<myType> carry = none;
    nodeType<myType>* rest = nodes.head;
    LINKEDLISTS_TRY {
        while (rest != nullptr) {
            carry = {rest, rest, 1};
            rest = rest->link;
            carry.head->link = nullptr;
            int bin = 0;
            for (; bin < binCount - 1 && bins[bin].head != nullptr; ++bin) {
                mergeChains(bins[bin], std::exchange(carry, none), less);
                carry = std::exchange(bins[bin], none);
            }
            bins[bin] = std::exchange(carry, none);
        }
        for (chain<myType>& bin : bins) {
            mergeChains(bin, std::exchange(carry, none), less);
            carry = std::exchange(bin, none);
        }
    }
    LINKEDLISTS_CATCH_ALL {
        // Every node is in the rest, a bin or the carry: all of them go back, in some order.
        nodes = carry;
        for (const chain<myType>& bin : bins) {
            appendTo(nodes, bin);
        }
        chain<myType> unsorted{rest, nullptr, 0};
        for (nodeType<myType>* node = rest; node != nullptr; node = node->link) {
            unsorted.tail = node;
            ++unsorted.length;
        }
        appendTo(nodes, unsorted);
        LINKEDLISTS_RETHROW;
    }
    nodes = carry;
}

// Merges the sorted runs [left, leftEnd) and [leftEnd, rightEnd) into `out`, stably: the left
// run's value first on a tie. Copied as bytes: the runs are raw storage holding the values, and
// a trivially copyable type need not be assignable. Which run gives the next value is a select,
// not a branch, since a sort's comparisons are unpredictable.
template <class myType, class Less>
void mergeValueRuns(const myType* left, const myType* const leftEnd, const myType* const rightEnd,
                    myType* out, Less& less) {
    // NOLINTBEGIN(cppcoreguidelines-pro-bounds-pointer-arithmetic)
    const myType* right = leftEnd;
    while (left != leftEnd && right != rightEnd) {
        const bool takeRight = less(*right, *left);
        LINKEDLISTS_MEMCPY(static_cast<void*>(out++), takeRight ? right : left, sizeof(myType));
        right += takeRight ? 1 : 0;
        left += takeRight ? 0 : 1;
    }
    // What is left of one run follows as it is.
    for (; left != leftEnd; ++left) {
        LINKEDLISTS_MEMCPY(static_cast<void*>(out++), left, sizeof(myType));
    }
    for (; right != rightEnd; ++right) {
        LINKEDLISTS_MEMCPY(static_cast<void*>(out++), right, sizeof(myType));
    }
    // NOLINTEND(cppcoreguidelines-pro-bounds-pointer-arithmetic)
}

// The same for elements small and trivially copyable (numbers, say): the values are copied into
// one array, sorted there, and written back along the chain, which stays linked as it was.
// Sorting contiguous values is several times faster than relinking nodes scattered in memory,
// and the nodes keep the order they were made in, so later walks stay sequential. Takes 2n
// elements of working storage from operator new, and sorts the chain itself when none is to be
// had or the elements are not such. If `less` throws, `nodes` is as it was.
template <class myType, class Less>
void sortChainValues(chain<myType>& nodes, Less& less) {
    if constexpr (std::is_trivially_copyable_v<myType> && sizeof(myType) <= 2 * sizeof(void*)) {
        const auto length = static_cast<std::size_t>(nodes.length);
        // Two halves: the values, and room to merge them into; freed however the sort ends.
        struct buffer {
            myType* values;
            explicit buffer(std::size_t count) noexcept
                : values(static_cast<myType*>(::operator new(2 * count * sizeof(myType), std::nothrow))) {}
            buffer(const buffer&) = delete;
            buffer& operator=(const buffer&) = delete;
            buffer(buffer&&) = delete;
            buffer& operator=(buffer&&) = delete;
            ~buffer() { ::operator delete(values); }
        } room(length);
        if (room.values == nullptr) {
            sortChain(nodes, less);
            return;
        }
        // NOLINTBEGIN(cppcoreguidelines-pro-bounds-pointer-arithmetic)
        myType* from = room.values;
        myType* to = room.values + length;
        std::size_t at = 0;
        for (const nodeType<myType>* node = nodes.head; node != nullptr; node = node->link) {
            LINKEDLISTS_MEMCPY(static_cast<void*>(from + at++), std::addressof(node->info), sizeof(myType));
        }
        // Bottom-up and stable: runs of 1, 2, 4, ... merged pairwise, the left run's element first
        // on a tie.
        for (std::size_t width = 1; width < length; width *= 2) {
            for (std::size_t low = 0; low < length; low += 2 * width) {
                const std::size_t middle = low + width < length ? low + width : length;
                const std::size_t high = low + 2 * width < length ? low + 2 * width : length;
                mergeValueRuns(from + low, from + middle, from + high, to + low, less);
            }
            std::swap(from, to);
        }
        at = 0;
        for (nodeType<myType>* node = nodes.head; node != nullptr; node = node->link) {
            LINKEDLISTS_MEMCPY(static_cast<void*>(std::addressof(node->info)), from + at++, sizeof(myType));
        }
        // NOLINTEND(cppcoreguidelines-pro-bounds-pointer-arithmetic)
    } else {
        sortChain(nodes, less);
    }
}

// Whether no node of `nodes` is ordered before the one before it.
template <class myType, class Less>
bool chainInOrder(const chain<myType>& nodes, Less& less) {
    for (nodeType<myType>* node = nodes.head; node != nullptr && node->link != nullptr; node = node->link) {
        if (less(node->link->info, node->info)) {
            return false;
        }
    }
    return true;
}

}  // namespace linkedlists::detail

#endif  // LINKEDLISTS_DETAIL_CHAINS_H
