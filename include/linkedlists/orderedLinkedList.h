// orderedLinkedList.h: a singly linked list that keeps its elements in order: ascending under <
// by default, or under a comparison of the user's.
#ifndef LINKEDLISTS_ORDEREDLINKEDLIST_H
#define LINKEDLISTS_ORDEREDLINKEDLIST_H

#include <initializer_list>

#include <linkedlists/detail/listComparison.h>
#include <linkedlists/detail/pmrNodeAllocator.h>
#include <linkedlists/detail/standardLibrary.h>
#include <linkedlists/linkedListType.h>

#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wignored-qualifiers"
#endif

namespace linkedlists {

/// Elements need == besides what linkedListType asks for, and \< for the default order.
/// A new element goes right before the first element e for which !comp(e, val) (under the default
/// order: the head test is e \>= val where T has \>=, !(e \< val) otherwise, and the walk's test
/// e \< val), so equal elements stand next to each other, the one inserted last first. search and
/// deleteNode use == whatever the order.
template <class myType, class Compare = std::less<myType>, class Allocator = std::allocator<myType>>
class orderedLinkedList : public linkedListType<myType, Allocator> {
    static constexpr bool defaultOrder = std::is_same_v<Compare, std::less<myType>>;

    static_assert(std::is_copy_constructible_v<myType>, "orderedLinkedList<T>: T must be copy constructible");
    static_assert(linkedlists::detail::hasEqual<myType>::value,
                  "orderedLinkedList<T>: T must have == giving bool");
    static_assert(!defaultOrder || linkedlists::detail::hasLess<myType>::value,
                  "orderedLinkedList<T>: the default order needs < on T giving bool "
                  "(or give a comparison as orderedLinkedList<T, Compare>)");
    static_assert(std::is_invocable_r_v<bool, const Compare&, const myType&, const myType&>,
                  "orderedLinkedList<T, Compare>: Compare must be callable on two const T& giving bool");

    using base = linkedListType<myType, Allocator>;
    using node = nodeType<myType>;
    using chain = typename base::chain;
    static constexpr bool movesWithoutThrowing = base::movesFreely &&
                                                 std::is_nothrow_copy_constructible_v<Compare> &&
                                                 std::is_nothrow_move_assignable_v<Compare>;

public:
    using typename base::const_iterator;
    using typename base::iterator;
    using typename base::size_type;
    /// The comparison that orders the list.
    using key_compare = Compare;
    /// The comparison that orders the list, the same as key_compare.
    using value_compare = Compare;

    /// An empty list, ordered by a value-initialised Compare or by `comp`. O(1); never throws
    /// unless making the comparison or the allocator does.
    orderedLinkedList() noexcept(
        std::is_nothrow_default_constructible_v<Allocator>&& std::is_nothrow_default_constructible_v<Compare>)
        : comp_() {}
    /// \overload
    explicit orderedLinkedList(const Compare& comp, const Allocator& alloc = Allocator())
        : base(alloc), comp_(comp) {}
    /// \overload
    explicit orderedLinkedList(const Allocator& alloc) : base(alloc), comp_() {}

    /// A copy of `list`, its comparison too, in nodes of its own. O(n); if an allocation or a copy
    /// throws, nothing leaks and the exception propagates. The textbook form takes its source as
    /// non-constant; the constant one makes the list copyable as a standard container is.
    orderedLinkedList(orderedLinkedList& list) : base(list), comp_(list.comp_) { takeOrderState(list); }
    /// \overload
    orderedLinkedList(const orderedLinkedList& list) : base(list), comp_(list.comp_) { takeOrderState(list); }

    /// The same with nodes from `alloc`.
    orderedLinkedList(const orderedLinkedList& list, const Allocator& alloc)
        : base(list, alloc), comp_(list.comp_) {
        takeOrderState(list);
    }

    // The moves below take only the base's chain from `list`; its comparison and the rest are
    // read afterwards on purpose.
    // NOLINTBEGIN(bugprone-use-after-move)

    /// Takes over `list`'s chain and allocator, O(1). The comparison is copied, not moved, so that
    /// `list` is left empty and still sorts (a moved-from std::function could not be called).
    orderedLinkedList(orderedLinkedList&& list) noexcept(std::is_nothrow_copy_constructible_v<Compare>)
        : base(std::move(list)), comp_(list.comp_) {
        takeOrderState(list);
    }

    /// Takes over `list`'s chain when `alloc` equals its allocator, O(1); otherwise moves each
    /// element into a node of `alloc`'s, O(n), as linkedListType's constructor does. `list` is
    /// left empty, with its comparison.
    orderedLinkedList(orderedLinkedList&& list, const Allocator& alloc)
        : base(std::move(list), alloc), comp_(list.comp_) {
        takeOrderState(list);
    }

    /// Releases every node. O(n).
    ~orderedLinkedList() override = default;

    /// Copies of `list`'s elements and its comparison (and its allocator, when that propagates).
    /// O(n + m). Strong guarantee, provided moving a Compare does not throw (std::less, function
    /// pointers and std::function do not): the comparison is copied aside before anything changes.
    orderedLinkedList& operator=(const orderedLinkedList& list) {
        if (this != &list) {
            Compare comp(list.comp_);
            base::operator=(list);
            comp_ = std::move(comp);
            takeOrderState(list);
        }
        return *this;
    }

    /// Takes `list`'s chain as linkedListType's move assignment does; `list` keeps a copy of its
    /// comparison, as the move constructor leaves it.
    // NOLINTNEXTLINE(performance-noexcept-move-constructor): false only between unequal allocators
    orderedLinkedList& operator=(orderedLinkedList&& list) noexcept(movesWithoutThrowing) {
        if (this != &list) {
            Compare comp(list.comp_);
            base::operator=(std::move(list));
            comp_ = std::move(comp);
            takeOrderState(list);
        }
        return *this;
    }
    // NOLINTEND(bugprone-use-after-move)

    /// The list that inserting the elements of [begin, end) one at a time would give.
    /// O(k log k); input iterators are enough. If an allocation, a copy or a comparison throws,
    /// nothing leaks and the exception propagates.
    template <class InputIt, linkedlists::detail::requireInputIterator<InputIt> = 0>
    orderedLinkedList(InputIt begin, InputIt end, const Compare& comp = Compare(),
                      const Allocator& alloc = Allocator())
        : base(alloc), comp_(comp) {
        insert(begin, end);
    }
    /// \overload
    template <class InputIt, linkedlists::detail::requireInputIterator<InputIt> = 0>
    orderedLinkedList(InputIt begin, InputIt end, const Allocator& alloc) : base(alloc), comp_() {
        insert(begin, end);
    }

    /// The list that inserting `init`'s elements one at a time would give, as the range constructor.
    orderedLinkedList(std::initializer_list<myType> init, const Compare& comp = Compare(),
                      const Allocator& alloc = Allocator())
        : base(alloc), comp_(comp) {
        insert(init.begin(), init.end());
    }
    /// \overload
    orderedLinkedList(std::initializer_list<myType> init, const Allocator& alloc) : base(alloc), comp_() {
        insert(init.begin(), init.end());
    }

    /// The comparison that orders the list. O(1).
    [[nodiscard]] key_compare key_comp() const { return comp_; }
    /// \overload
    [[nodiscard]] value_compare value_comp() const { return comp_; }

    /// True when some element == val. O(n): the walk does not stop early at a greater element,
    /// so an absent value costs a whole walk. Never copies or allocates. The constant overload
    /// is linkedListType's, which walks alike.
    const bool search(const myType& val) override;
    /// \overload
    using base::search;

    /// Adds a copy of val immediately before the first element that is not less than it, or at
    /// the end when there is none. O(n). If the allocation, the copy or a comparison throws, the
    /// list is unchanged; std::length_error when the list already holds max_size() elements.
    void insert(const myType& val) override;

    /// The same as insert(): the element goes to its place in the order.
    void insertLast(const myType& val) override;

    /// Adds copies of the elements of [begin, end): the list that inserting them one at a time
    /// would give, equal elements included. O(k log k + n) for k new elements into n: the new
    /// elements are sorted apart (O(k) when they come in order) and merged in one walk. Input
    /// iterators are enough, and the range may be the list's own. If an allocation or a copy
    /// throws, or the result would pass max_size() (std::length_error), the list is unchanged; if
    /// a comparison throws, the list stays sorted and valid, holding some of the new elements.
    template <class InputIt, linkedlists::detail::requireInputIterator<InputIt> = 0>
    void insert(InputIt begin, InputIt end) {
        LINKEDLISTS_INVARIANTS(orderedLinkedList, "insert");
        // Every node is made before the chain is touched, so a failed allocation or copy changes
        // nothing; the nodes a throwing comparison leaves unplaced are released.
        const chain added = this->copyChain(begin, end, this->max_size() - this->size());
        placeChain(
            added, [this](node* head) noexcept { this->releaseChain(head); }, true);
    }

    /// Adds copies of `init`'s elements, as the range insertion.
    void insert(std::initializer_list<myType> init) { insert(init.begin(), init.end()); }

    /// Adds val, moved into a node of its own, at its place: no copy. O(n); if the allocation, the
    /// move or a comparison throws, the list is unchanged (val as the move leaves it).
    void insert(myType&& val) {
        LINKEDLISTS_INVARIANTS(orderedLinkedList, "insert");
        emplace(std::move(val));
    }
    /// \overload
    void insertLast(myType&& val) {
        LINKEDLISTS_INVARIANTS(orderedLinkedList, "insertLast");
        emplace(std::move(val));
    }

    /// Builds an element in place from `args`, then puts it where insert() would, and returns an
    /// iterator to it. O(n); strong.
    template <class... Args>
    const_iterator emplace(Args&&... args) {
        LINKEDLISTS_INVARIANTS(orderedLinkedList, "emplace");
        this->checkRoom(1);
        node* const made = this->newNode(std::forward<Args>(args)...);
        try {
            this->linkAfter(placeOf(made->info), made);
        } catch (...) {
            this->freeNode(made);
            throw;
        }
        return this->constPositionOf(made);
    }

    /// Removes the element after `pos` (before_begin() or an element), which must exist, or those
    /// in (pos, stop); the rest keep their order. Returns an iterator to the element after the
    /// ones removed. O(1) / O(k); never throws.
    const_iterator erase_after(const_iterator pos) noexcept {
        LINKEDLISTS_INVARIANTS(orderedLinkedList, "erase_after");
        this->checkFollowed(pos, "erase_after");
        return this->constPositionOf(this->eraseAfterNode(base::nodeOf(pos)));
    }
    /// \overload
    const_iterator erase_after(const_iterator pos, const_iterator stop) noexcept {
        LINKEDLISTS_INVARIANTS(orderedLinkedList, "erase_after");
        this->checkPosition(pos, "erase_after");
        LINKEDLISTS_SAFE_ITERATORS(
            LINKEDLISTS_CHECK(DEBUG, !base::positionGone(stop), "erase_after", "the range's end is gone"));
        return this->constPositionOf(this->eraseBetween(base::nodeOf(pos), base::nodeOf(stop)));
    }

    /// Removes the element at `pos`, found by walking from the front (a singly linked list knows
    /// no node's predecessor); returns an iterator to the element after it. O(n); never throws.
    const_iterator erase(const_iterator pos) noexcept {
        LINKEDLISTS_INVARIANTS(orderedLinkedList, "erase");
        this->checkElement(pos, "erase");
        return this->constPositionOf(this->eraseAfterNode(this->nodeBefore(base::nodeOf(pos))));
    }

    /// Takes every node of `other` (same comparison, equal allocator) into this list: the list
    /// that inserting other's elements one at a time, in their order, gives (equal ones newest
    /// first), as the range insertion places them. O(n + m) when `other` is in order (it is, unless
    /// a NaN-like element broke it: then O(m log m + n)); no allocation, nothing copied, `other`
    /// is left empty. Merging a list with itself does nothing. If a comparison throws, both lists
    /// are valid and sorted as far as the comparison let them be, and every element is in one.
    void merge(orderedLinkedList& other);
    /// \overload
    void merge(orderedLinkedList&& other) { merge(other); }

    /// Removes every element == the element kept before it, so that each value stands once.
    /// Returns how many went. O(n). If == throws, those removed so far stay removed.
    size_type unique() { return unique(std::equal_to<>()); }
    /// \overload
    template <class BinaryPredicate>
    size_type unique(BinaryPredicate pred) {
        LINKEDLISTS_INVARIANTS(orderedLinkedList, "unique");
        return this->uniqueNodes(pred);
    }

    /// The searches of a sorted container: they stop at the first element past val's place,
    /// comparing with the list's comparison (equivalence, not ==, as std::multiset does).
    /// lower_bound: the first element not ordered before val; upper_bound: the first ordered
    /// after it; equal_range: both; find: the first equivalent element, or end(); contains. O(n)
    /// walks that end early; never copy or allocate. There is no count(val): `count` is the
    /// textbook field that classes derived from a list use; std::distance over equal_range(val)
    /// gives it.
    [[nodiscard]] const_iterator lower_bound(const myType& val) const {
        const node* at = this->first;
        while (at != nullptr && walksPast(at->info, val)) {
            at = at->link;
        }
        return this->constPositionOf(at);
    }
    /// \overload
    [[nodiscard]] const_iterator upper_bound(const myType& val) const {
        return pastEquivalent(lower_bound(val), val);
    }
    /// \overload
    [[nodiscard]] std::pair<const_iterator, const_iterator> equal_range(const myType& val) const {
        const const_iterator from = lower_bound(val);
        return {from, pastEquivalent(from, val)};
    }
    /// \overload
    [[nodiscard]] const_iterator find(const myType& val) const {
        const const_iterator at = lower_bound(val);
        return at != this->end() && !comp_(val, *at) ? at : this->end();
    }
    /// \overload
    [[nodiscard]] bool contains(const myType& val) const { return find(val) != this->end(); }

    /// Removes the first element == val (in an ascending list, the last inserted of the equal ones).
    /// On an empty list writes "Cannot delete from an empty list." and a line break to std::cout;
    /// when no element equals val, "The item to be deleted is not in the list." and a line break.
    /// O(n), never allocates; the list is unchanged when a message is written.
    void deleteNode(const myType& val) override;

    /// Replaces the contents with copies of `otherList`'s elements, and keeps this list sorted:
    /// when they already stand in this list's order they keep it exactly, O(n + m); otherwise the
    /// result is what inserting them one at a time gives, O(n log n + m). Strong guarantee.
    /// Called through a linkedListType\& the base's copyList runs instead, which keeps the source's
    /// order as it is.
    void copyList(const linkedListType<myType, Allocator>& otherList);

    /// Exchanges the contents and the comparisons of two sorted lists. O(1), never throws.
    /// Between unequal allocators that do not propagate, see linkedListType::swapLists.
    // NOLINTBEGIN(bugprone-exception-escape): only that case throws, and its noexcept says so
    void swap(orderedLinkedList& other) noexcept(base::swapsFreely&& std::is_nothrow_swappable_v<Compare>) {
        this->swapLists(other);
        using std::swap;
        swap(comp_, other.comp_);
        swapOrderState(other);
    }
    /// \overload
    friend void swap(orderedLinkedList& a, orderedLinkedList& b) noexcept(noexcept(a.swap(b))) { a.swap(b); }
    // NOLINTEND(bugprone-exception-escape)

    /// Same length and pairwise ==. O(n); never copies.
    friend bool operator==(const orderedLinkedList& a, const orderedLinkedList& b) {
        return a.equalElements(b);
    }
    /// \overload
    friend bool operator!=(const orderedLinkedList& a, const orderedLinkedList& b) { return !(a == b); }

    /// Lexicographic order by the elements' \< (or \<=\>), as the standard containers have it. O(n).
    LINKEDLISTS_LIST_ORDER(orderedLinkedList)

private:
    // The two tests of the insertion walk: whether a new element goes before `element` at the
    // head, and whether the walk passes `element`. Under the default order they are >= and <, as they always
    // were; for ordinary values the same rule, while a NaN, for which neither holds, lands right after the
    // first node.
    [[nodiscard]] bool goesBeforeHead(const myType& element, const myType& val) const {
        if constexpr (defaultOrder && linkedlists::detail::hasGreaterEqual<myType>::value) {
            return element >= val;
        } else {
            return !comp_(element, val);
        }
    }
    // False for an element the default order cannot place among the others: one that is not
    // >= itself, as a NaN. Such elements go in after a range, each by insert's rule.
    [[nodiscard]] static bool orderedWithItself(const myType& val) {
        if constexpr (defaultOrder && linkedlists::detail::hasGreaterEqual<myType>::value) {
            return val >= val;  // NOLINT(misc-redundant-expression): false exactly for such values
        } else {
            return true;
        }
    }

    // From `from`, the first element that val is ordered before.
    [[nodiscard]] const_iterator pastEquivalent(const_iterator from, const myType& val) const {
        while (from != this->end() && !comp_(val, *from)) {
            ++from;
        }
        return from;
    }

    // Links `sorted` (in this list's order, equal elements newest first) into the chain in one
    // walk, then places each node of `unordered` by insert's rule. If a comparison throws,
    // unlinked(head) is called for each chain of nodes not yet linked.
    template <class Unlinked>
    void mergeIn(chain sorted, chain unordered, Unlinked unlinked);

    // Turns each run of equal elements of `nodes` around: one at a time, each new element goes
    // before the equal ones already there. If a comparison throws, `nodes` stays whole.
    void reverseEqualRuns(chain& nodes) const;
    [[nodiscard]] bool walksPast(const myType& element, const myType& val) const {
        const bool before = comp_(element, val);
        LINKEDLISTS_CHECK(EXTENSIVE, !before || !comp_(val, element), "orderedLinkedList",
                          "the comparison says both a < b and b < a");
        return before;
    }

    // Where a new element val goes: the node it follows, null at the head.
    nodeType<myType>* placeOf(const myType& val) const;

    // Places the nodes of the detached chain `taken` as inserting their elements one at a time,
    // in their order, would: the steps of the range insertion and of merge. If a comparison
    // throws, unlinked(head) is called for each chain of nodes not yet linked. With
    // `sortValues`, small trivially copyable elements are sorted in working storage of their
    // own (merge takes none).
    template <class Unlinked>
    void placeChain(chain taken, Unlinked unlinked, bool sortValues);

    // Whether every element of `list` is ordered with itself (see orderedWithItself).
    [[nodiscard]] static bool allOrderedWithThemselves(const linkedListType<myType, Allocator>& list) {
        // A loop of its own rather than std::all_of, whose <algorithm> every user would compile.
        for (const myType& element : list) {  // NOLINT(readability-use-anyofallof)
            if (!orderedWithItself(element)) {
                return false;
            }
        }
        return true;
    }

    // Whether `otherList`'s elements stand as inserting them one at a time would leave them.
    [[nodiscard]] bool inThisOrder(const linkedListType<myType, Allocator>& otherList) const;

    // Debug mode's invariants, with the order: under the default order a list holding an element
    // not ordered with itself (a NaN) has no order to keep, and is checked without it.
    friend typename base::template invariantWatch<orderedLinkedList>;
    void checkOwnInvariants(const char* operation) const noexcept {
#if LINKEDLISTS_HARDENING >= LINKEDLISTS_HARDENING_DEBUG
        // Once an element not ordered with itself has been in the list, the elements placed after
        // it need not be in order, even when it is gone again; only an empty list starts afresh.
        if constexpr (defaultOrder) {
            if (this->empty()) {
                orderLost_ = false;
            }
            try {
                orderLost_ = orderLost_ || !allOrderedWithThemselves(*this);
            } catch (...) {
                orderLost_ = true;  // an element that throws leaves the order unchecked
            }
        }
        const bool ordered = !orderLost_;
#else
        const bool ordered = true;
#endif
        this->checkInvariants(operation, [&](const myType& before, const myType& after) {
            return !ordered || !walksPast(after, before);
        });
    }

#if LINKEDLISTS_HARDENING >= LINKEDLISTS_HARDENING_DEBUG
    mutable bool orderLost_ = false;
    void takeOrderState(const orderedLinkedList& other) noexcept { orderLost_ = other.orderLost_; }
    void swapOrderState(orderedLinkedList& other) noexcept { std::swap(orderLost_, other.orderLost_); }
#else
    void takeOrderState(const orderedLinkedList& /*other*/) noexcept {}
    void swapOrderState(orderedLinkedList& /*other*/) noexcept {}
#endif

    // A member, not a base, so that no name of the comparison's leaks into a derived class.
    // Every constructor initialises it, value-initialising when no comparison is given.
    LINKEDLISTS_NO_UNIQUE_ADDRESS Compare comp_;
};

/// \cond
template <class myType, class Compare, class Allocator>
const bool orderedLinkedList<myType, Compare, Allocator>::search(const myType& val) {
    return this->searchEqual(val);
}

template <class myType, class Compare, class Allocator>
nodeType<myType>* orderedLinkedList<myType, Compare, Allocator>::placeOf(const myType& val) const {
    nodeType<myType>* prev = nullptr;
    if (this->first != nullptr && !goesBeforeHead(this->first->info, val)) {
        prev = this->first;
        while (prev->link != nullptr && walksPast(prev->link->info, val)) {
            prev = prev->link;
        }
    }
    return prev;
}

template <class myType, class Compare, class Allocator>
void orderedLinkedList<myType, Compare, Allocator>::insert(const myType& val) {
    LINKEDLISTS_INVARIANTS(orderedLinkedList, "insert");
    this->checkRoom(1);
    nodeType<myType>* const prev = placeOf(val);
    this->linkAfter(prev, this->newNode(val));
}

template <class myType, class Compare, class Allocator>
void orderedLinkedList<myType, Compare, Allocator>::insertLast(const myType& val) {
    orderedLinkedList::insert(val);
}

template <class myType, class Compare, class Allocator>
void orderedLinkedList<myType, Compare, Allocator>::deleteNode(const myType& val) {
    this->deleteFirstEqual(val);
}

template <class myType, class Compare, class Allocator>
template <class Unlinked>
void orderedLinkedList<myType, Compare, Allocator>::mergeIn(chain sorted, chain unordered,
                                                            Unlinked unlinked) {
    // `link` is the pointer that leads to the next old node; new nodes are linked in front of it
    // and never compared again, which keeps equal new elements in the order given.
    node* next = sorted.head;
    bool sortedLinked = false;
    try {
        node* prev = nullptr;
        node** link = &this->first;
        while (next != nullptr) {
            node* const added = next;
            while (*link != nullptr && (link == &this->first ? !goesBeforeHead((*link)->info, added->info)
                                                             : walksPast((*link)->info, added->info))) {
                prev = *link;
                link = &prev->link;
            }
            next = added->link;
            this->linkAfter(prev, added);
            prev = added;
            link = &added->link;
        }
        sortedLinked = true;
        for (next = unordered.head; next != nullptr;) {
            node* const added = next;
            node* const after = placeOf(added->info);
            next = added->link;
            this->linkAfter(after, added);
        }
    } catch (...) {
        unlinked(next);
        if (!sortedLinked) {
            unlinked(unordered.head);
        }
        throw;
    }
}

template <class myType, class Compare, class Allocator>
void orderedLinkedList<myType, Compare, Allocator>::reverseEqualRuns(chain& nodes) const {
    node** link = &nodes.head;
    while (*link != nullptr) {
        node* const runHead = *link;
        node* runLast = runHead;
        while (runLast->link != nullptr && !walksPast(runHead->info, runLast->link->info)) {
            runLast = runLast->link;
        }
        node* const after = runLast->link;
        node* reversed = after;
        for (node* at = runHead; at != after;) {
            node* const following = at->link;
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

template <class myType, class Compare, class Allocator>
void orderedLinkedList<myType, Compare, Allocator>::merge(orderedLinkedList& other) {
    LINKEDLISTS_INVARIANTS(orderedLinkedList, "merge");
    this->checkSameAllocator(other, "merge");
    if (&other == this) {
        return;
    }
    this->checkRoom(other.size());
    // Iterators at the nodes that leave `other` go with them, wherever a throwing comparison
    // leaves each node.
    LINKEDLISTS_SAFE_ITERATORS(const typename base::iteratorsFollowNodes follow(other, *this));
    // The nodes not yet placed go back to `other` if a comparison throws.
    placeChain(
        other.takeChain(), [&other](node* head) noexcept { other.adoptChain(head); }, false);
}

template <class myType, class Compare, class Allocator>
template <class Unlinked>
void orderedLinkedList<myType, Compare, Allocator>::placeChain(chain taken, Unlinked unlinked,
                                                               bool sortValues) {
    chain sorted{nullptr, nullptr, 0};
    chain unordered{nullptr, nullptr, 0};
    try {
        // Elements not ordered with themselves apart, the rest sorted stably in this list's order
        // with each run of equal ones turned around, then one walk.
        while (taken.head != nullptr) {
            node* const at = taken.head;
            chain& to = orderedWithItself(at->info) ? sorted : unordered;
            taken.head = at->link;
            at->link = nullptr;
            base::appendTo(to, chain{at, at, 1});
        }
        const auto less = [this](const myType& a, const myType& b) { return walksPast(a, b); };
        if (!base::chainInOrder(sorted, less)) {
            if (sortValues) {
                base::sortChainValues(sorted, less);
            } else {
                base::sortChain(sorted, less);
            }
        }
        reverseEqualRuns(sorted);
    } catch (...) {
        unlinked(sorted.head);
        unlinked(unordered.head);
        unlinked(taken.head);
        throw;
    }
    mergeIn(sorted, unordered, unlinked);
}

template <class myType, class Compare, class Allocator>
void orderedLinkedList<myType, Compare, Allocator>::copyList(
    const linkedListType<myType, Allocator>& otherList) {
    LINKEDLISTS_INVARIANTS(orderedLinkedList, "copyList");
    if (this == &otherList) {
        return;
    }
    if (inThisOrder(otherList)) {
        base::copyList(otherList);
        return;
    }
    orderedLinkedList sorted(comp_, this->get_allocator());
    sorted.insert(otherList.begin(), otherList.end());
    this->swapContents(sorted);
}

template <class myType, class Compare, class Allocator>
bool orderedLinkedList<myType, Compare, Allocator>::inThisOrder(
    const linkedListType<myType, Allocator>& otherList) const {
    // Under the default order an element that is not >= itself (a NaN) is placed by its own rule,
    // right after the head, so no sequence holding one counts as in order.
    const myType* before = nullptr;
    for (const myType& element : otherList) {
        if (before != nullptr && walksPast(element, *before)) {
            return false;
        }
        before = &element;
    }
    return allOrderedWithThemselves(otherList);
}
/// \endcond

/// The element type from an iterator pair, with an optional comparison and allocator.
template <class InputIt, class Compare = std::less<linkedlists::detail::iteratorValue<InputIt>>,
          class Allocator = std::allocator<linkedlists::detail::iteratorValue<InputIt>>,
          linkedlists::detail::requireInputIterator<InputIt> = 0,
          linkedlists::detail::requireNotAllocator<Compare> = 0,
          linkedlists::detail::requireAllocator<Allocator> = 0>
orderedLinkedList(InputIt, InputIt, Compare = Compare(), Allocator = Allocator())
    -> orderedLinkedList<linkedlists::detail::iteratorValue<InputIt>, Compare, Allocator>;
/// \overload
template <class InputIt, class Allocator, linkedlists::detail::requireInputIterator<InputIt> = 0,
          linkedlists::detail::requireAllocator<Allocator> = 0>
orderedLinkedList(InputIt, InputIt, Allocator)
    -> orderedLinkedList<linkedlists::detail::iteratorValue<InputIt>,
                         std::less<linkedlists::detail::iteratorValue<InputIt>>, Allocator>;
/// \overload
template <class T, class Allocator, linkedlists::detail::requireAllocator<Allocator> = 0>
orderedLinkedList(std::initializer_list<T>, Allocator) -> orderedLinkedList<T, std::less<T>, Allocator>;

/// Removes every element == val, or for which pred is true; returns how many went. O(n). Found
/// by argument-dependent lookup, as std::erase and std::erase_if are for the standard containers.
template <class myType, class Compare, class Allocator, class U>
typename orderedLinkedList<myType, Compare, Allocator>::size_type erase(
    orderedLinkedList<myType, Compare, Allocator>& list, const U& val) {
    return list.remove_if([&val](const myType& element) { return element == val; });
}
/// \overload
template <class myType, class Compare, class Allocator, class Predicate>
typename orderedLinkedList<myType, Compare, Allocator>::size_type erase_if(
    orderedLinkedList<myType, Compare, Allocator>& list, Predicate pred) {
    return list.remove_if(pred);
}

#if LINKEDLISTS_HAS_PMR
namespace pmr {

/// A sorted list whose nodes come from a std::pmr::memory_resource.
template <class T, class Compare = std::less<T>>
using orderedLinkedList = linkedlists::orderedLinkedList<T, Compare, std::pmr::polymorphic_allocator<T>>;

}  // namespace pmr
#endif  // LINKEDLISTS_HAS_PMR

}  // namespace linkedlists

#if !defined(LINKEDLISTS_NO_GLOBAL_NAMES)
using linkedlists::orderedLinkedList;
#endif

#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

#endif  // LINKEDLISTS_ORDEREDLINKEDLIST_H
