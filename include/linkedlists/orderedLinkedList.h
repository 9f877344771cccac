// orderedLinkedList.h: a singly linked list that keeps its elements in order: ascending under <
// by default, or under a comparison of the user's.
#ifndef LINKEDLISTS_ORDEREDLINKEDLIST_H
#define LINKEDLISTS_ORDEREDLINKEDLIST_H

#include <initializer_list>

#include <linkedlists/detail/listComparison.h>
#include <linkedlists/detail/pmrNodeAllocator.h>
#include <linkedlists/detail/sortedOrder.h>
#include <linkedlists/detail/standardLibrary.h>
#include <linkedlists/linkedListType.h>

#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wignored-qualifiers"
#endif

namespace linkedlists {

template <class myType, class Allocator>
class unorderedLinkedList;

/// Elements need \< for the default order, or what a comparison of the user's takes; == only for
/// search, deleteNode, remove, unique and ==; a copy only for the copying operations. A new element goes
/// right before the first element e for which !comp(e, val) (under the default order: the head test is e \>=
/// val where T has \>=, !(e \< val) otherwise, and the walk's test e \< val), so equal elements stand next to
/// each other, the one inserted last first. search and deleteNode use == whatever the order.
template <class myType, class Compare = std::less<myType>, class Allocator = std::allocator<myType>>
// The copy operations take copySource: the class itself where the elements can be copied.
// NOLINTNEXTLINE(cppcoreguidelines-special-member-functions)
class orderedLinkedList : public linkedListType<myType, Allocator> {
    using rules = linkedlists::detail::sortedOrder<myType, Compare>;
    static constexpr bool defaultOrder = rules::defaultOrder;
    template <class C>
    using requireTransparent = std::enable_if_t<linkedlists::detail::isTransparent<C>::value, int>;

    using base = linkedListType<myType, Allocator>;
    using node = nodeType<myType>;
    using chain = typename base::chain;
    using copySource = typename base::template copySource<orderedLinkedList>;
    static constexpr bool movesWithoutThrowing = base::movesFreely &&
                                                 std::is_nothrow_copy_constructible_v<Compare> &&
                                                 std::is_nothrow_move_assignable_v<Compare>;

public:
    using typename base::allocator_type;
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
    explicit orderedLinkedList(const Compare& comp, const allocator_type& alloc = allocator_type())
        : base(alloc), comp_(comp) {}
    /// \overload
    explicit orderedLinkedList(const allocator_type& alloc) : base(alloc), comp_() {}

    /// A copy of `list`, its comparison too, in nodes of its own. O(n); if an allocation or a copy
    /// throws, nothing leaks and the exception propagates. The textbook form takes its source as
    /// non-constant; the constant one makes the list copyable as a standard container is.
    /// Not declared when the elements cannot be copied.
    orderedLinkedList(copySource& list) : base(list), comp_(list.comp_) { takeOrderState(list); }
    /// \overload
    orderedLinkedList(const copySource& list) : base(list), comp_(list.comp_) { takeOrderState(list); }

    /// The same with nodes from `alloc`.
    orderedLinkedList(const copySource& list, const allocator_type& alloc)
        : base(list, alloc), comp_(list.comp_) {
        takeOrderState(list);
    }

    /// Takes over `list`'s chain and allocator, O(1). The comparison is copied, not moved, so that
    /// `list` is left empty and still sorts (a moved-from std::function could not be called); it
    /// is copied before the chain is taken, so that if the copy throws, `list` keeps its elements.
    orderedLinkedList(orderedLinkedList&& list) noexcept(std::is_nothrow_copy_constructible_v<Compare>)
        : base(typename base::allocatorOf{}, list), comp_(list.comp_) {
        this->swapContents(list);
        takeOrderState(list);
    }

    /// Takes over `list`'s chain when `alloc` equals its allocator, O(1); otherwise moves each
    /// element into a node of `alloc`'s, O(n), as linkedListType's constructor does. `list` is
    /// left empty, with its comparison; as above, the comparison is copied first.
    orderedLinkedList(orderedLinkedList&& list, const allocator_type& alloc)
        : base(alloc), comp_(list.comp_) {
        this->moveContentsOf(list);
        takeOrderState(list);
    }

    /// Releases every node. O(n).
    ~orderedLinkedList() override = default;

    /// Copies of `list`'s elements and its comparison (and its allocator, when that propagates).
    /// O(n + m). Strong guarantee, provided moving a Compare does not throw (std::less, function
    /// pointers and std::function do not): the comparison is copied aside before anything changes.
    orderedLinkedList& operator=(const copySource& list) {
        if (this != std::addressof(list)) {
            Compare comp(list.comp_);
            base::operator=(list);
            comp_ = std::move(comp);
            takeOrderState(list);
        }
        return *this;
    }

    /// Takes `list`'s chain as linkedListType's move assignment does; `list` keeps a copy of its
    /// comparison, as the move constructor leaves it.
    // The move takes only the base's chain from `list`; its comparison and the rest are read
    // afterwards on purpose.
    // NOLINTBEGIN(bugprone-use-after-move)
    // NOLINTNEXTLINE(performance-noexcept-move-constructor): false only between unequal allocators
    orderedLinkedList& operator=(orderedLinkedList&& list) noexcept(movesWithoutThrowing) {
        if (this != std::addressof(list)) {
            Compare comp(list.comp_);
            base::operator=(std::move(list));
            comp_ = std::move(comp);
            takeOrderState(list);
        }
        return *this;
    }
    // NOLINTEND(bugprone-use-after-move)

    /// The list that inserting `init`'s elements one at a time would give, in place of the
    /// contents; the list keeps its allocator and comparison. O(k log k + n); strong.
    orderedLinkedList& operator=(std::initializer_list<myType> init) {
        LINKEDLISTS_INVARIANTS(orderedLinkedList, "operator=");
        replaceWithSorted(init.begin(), init.end());
        return *this;
    }

    /// The list that inserting the elements of [begin, end) one at a time would give.
    /// O(k log k); input iterators are enough. If an allocation, a copy or a comparison throws,
    /// nothing leaks and the exception propagates.
    template <class InputIt, linkedlists::detail::requireInputIterator<InputIt> = 0>
    orderedLinkedList(InputIt begin, InputIt end, const Compare& comp = Compare(),
                      const allocator_type& alloc = allocator_type())
        : base(alloc), comp_(comp) {
        insert(begin, end);
    }
    /// \overload
    template <class InputIt, linkedlists::detail::requireInputIterator<InputIt> = 0>
    orderedLinkedList(InputIt begin, InputIt end, const allocator_type& alloc) : base(alloc), comp_() {
        insert(begin, end);
    }

    /// The list that inserting `init`'s elements one at a time would give, as the range constructor.
    orderedLinkedList(std::initializer_list<myType> init, const Compare& comp = Compare(),
                      const allocator_type& alloc = allocator_type())
        : base(alloc), comp_(comp) {
        insert(init.begin(), init.end());
    }
    /// \overload
    orderedLinkedList(std::initializer_list<myType> init, const allocator_type& alloc)
        : base(alloc), comp_() {
        insert(init.begin(), init.end());
    }

    /// The comparison that orders the list. O(1).
    [[nodiscard]] key_compare key_comp() const { return comp_; }
    /// \overload
    [[nodiscard]] value_compare value_comp() const { return comp_; }

    /// True when some element == val. O(n): the walk does not stop early at a greater element,
    /// so an absent value costs a whole walk. Never copies or allocates. The constant overload
    /// is linkedListType's, which walks alike.
    const bool search(const typename base::comparedElement& val) final;
    /// \overload
    using base::search;

    /// Adds a copy of val immediately before the first element that is not less than it, or at
    /// the end when there is none. O(n). If the allocation, the copy or a comparison throws, the
    /// list is unchanged; std::length_error when the list already holds max_size() elements.
    void insert(const typename base::copiedElement& val) final;

    /// The same as insert(): the element goes to its place in the order.
    void insertLast(const typename base::copiedElement& val) final;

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
    const_iterator emplace(Args&&... args);

    /// Removes the element after `pos` (before_begin() or an element), which must exist, or those
    /// in (pos, stop); the rest keep their order. Returns an iterator to the element after the
    /// ones removed. O(1) / O(k); never throws.
    const_iterator erase_after(const_iterator pos) noexcept {
        LINKEDLISTS_INVARIANTS(orderedLinkedList, "erase_after");
        return this->template eraseAfterAt<const_iterator>(pos);
    }
    /// \overload
    const_iterator erase_after(const_iterator pos, const_iterator stop) noexcept {
        LINKEDLISTS_INVARIANTS(orderedLinkedList, "erase_after");
        return this->template eraseRange<const_iterator>(pos, stop);
    }

    /// Removes the element at `pos`, found by walking from the front (a singly linked list knows
    /// no node's predecessor); returns an iterator to the element after it. O(n); never throws.
    const_iterator erase(const_iterator pos) noexcept {
        LINKEDLISTS_INVARIANTS(orderedLinkedList, "erase");
        return this->template eraseAt<const_iterator>(pos);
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
        // The elements reach pred as constant: changing one could break the order.
        return this->uniqueNodes(
            [&pred](const myType& kept, const myType& next) { return pred(kept, next); });
    }

    /// The searches of a sorted container: they stop at the first element past val's place,
    /// comparing with the list's comparison (equivalence, not ==, as std::multiset does).
    /// lower_bound: the first element not ordered before val; upper_bound: the first ordered
    /// after it; equal_range: both; find: the first equivalent element, or end(); contains. O(n)
    /// walks that end early; never copy or allocate. There is no count(val): `count` is the
    /// textbook field that classes derived from a list use; std::distance over equal_range(val)
    /// gives it.
    /// Where the comparison is transparent (Compare::is_transparent), each also takes a key of
    /// any type K it compares with the elements, constructing no element. An element not ordered
    /// with itself (a NaN, under the default order) is stepped over, and a key not ordered with
    /// itself is found nowhere.
    [[nodiscard]] const_iterator lower_bound(const myType& val) const {
        return this->constPositionOf(lowerNode(val));
    }
    /// \overload
    template <class K, class C = Compare, requireTransparent<C> = 0>
    [[nodiscard]] const_iterator lower_bound(const K& key) const {
        return this->constPositionOf(lowerNode(key));
    }
    /// \overload
    [[nodiscard]] const_iterator upper_bound(const myType& val) const { return upperBoundOf(val); }
    /// \overload
    template <class K, class C = Compare, requireTransparent<C> = 0>
    [[nodiscard]] const_iterator upper_bound(const K& key) const {
        return upperBoundOf(key);
    }
    /// \overload
    [[nodiscard]] std::pair<const_iterator, const_iterator> equal_range(const myType& val) const {
        return equalRangeOf(val);
    }
    /// \overload
    template <class K, class C = Compare, requireTransparent<C> = 0>
    [[nodiscard]] std::pair<const_iterator, const_iterator> equal_range(const K& key) const {
        return equalRangeOf(key);
    }
    /// \overload
    [[nodiscard]] const_iterator find(const myType& val) const {
        return this->constPositionOf(foundNode(val));
    }
    /// \overload
    template <class K, class C = Compare, requireTransparent<C> = 0>
    [[nodiscard]] const_iterator find(const K& key) const {
        return this->constPositionOf(foundNode(key));
    }
    /// \overload
    [[nodiscard]] bool contains(const myType& val) const { return foundNode(val) != nullptr; }
    /// \overload
    template <class K, class C = Compare, requireTransparent<C> = 0>
    [[nodiscard]] bool contains(const K& key) const {
        return foundNode(key) != nullptr;
    }

    /// Adds val (copied, or moved) or an element built from `args` exactly where insert(val)
    /// would put it (the newest of equal elements first), and returns an iterator to it. The walk
    /// starts at `hint` when the hint's element is ordered before the new one, and at the front
    /// otherwise, so that appending ascending values with the last result as the hint costs O(1)
    /// a step, and any hint gives the same list as insert. Element types that may hold an element
    /// not ordered with itself (a NaN, under the default order) always walk from the front. The
    /// hint may be end() or before_begin(). Strong.
    const_iterator insert(const_iterator hint, const myType& val) { return emplace_hint(hint, val); }
    /// \overload
    const_iterator insert(const_iterator hint, myType&& val) { return emplace_hint(hint, std::move(val)); }
    /// \overload
    template <class... Args>
    const_iterator emplace_hint(const_iterator hint, Args&&... args);

    /// Takes the element at `pos` out of the list with its node, for insert(node_type&&) into a
    /// list of either kind: O(n) to find the node before it, never throws; iterators at it are
    /// invalidated. With a key, the first element equivalent to it, or an empty handle when there
    /// is none (O(n)).
    typename base::node_type extract(const_iterator pos) noexcept {
        LINKEDLISTS_INVARIANTS(orderedLinkedList, "extract");
        this->checkElement(pos, "extract");
        return this->extractAfterNode(linkedlists::detail::nodeBefore(this->first, base::nodeOf(pos)));
    }
    /// \overload
    typename base::node_type extract(const myType& key) { return extractKey(key); }
    /// \overload
    template <class K, class C = Compare, requireTransparent<C> = 0>
    typename base::node_type extract(const K& key) {
        return extractKey(key);
    }
    /// Puts the handle's node where insert(handle.value()) would and returns an iterator to it;
    /// end() for an empty handle. No allocation, no copy; O(n). The handle must come from a list
    /// with an equal allocator (fast mode checks). If a comparison throws, the handle keeps its
    /// node; std::length_error when the list already holds max_size() elements.
    const_iterator insert(typename base::node_type&& handle);

    /// A sorted list of `list`'s nodes, ordered by `comp`: what inserting its elements one at a
    /// time gives, as the range constructor orders values. O(k log k); no allocation, no element
    /// copied or moved; `list` is left empty, and the new list has a copy of its allocator. If a
    /// comparison throws, every element is in one of the two lists.
    explicit orderedLinkedList(unorderedLinkedList<myType, Allocator>&& list,
                               const Compare& comp = Compare());

    /// Removes the first element == val (in an ascending list, the last inserted of the equal ones).
    /// On an empty list writes "Cannot delete from an empty list." and a line break to std::cout;
    /// when no element equals val, "The item to be deleted is not in the list." and a line break.
    /// O(n), never allocates; the list is unchanged when a message is written.
    void deleteNode(const typename base::comparedElement& val) final;

    /// Replaces the contents with copies of `otherList`'s elements, and keeps this list sorted:
    /// when they already stand in this list's order they keep it exactly, O(n + m); otherwise the
    /// result is what inserting them one at a time gives, O(n log n + m). Strong guarantee.
    /// Called through a linkedListType\& the base's copyList runs instead, which keeps the source's
    /// order as it is.
    void copyList(const linkedListType<myType, Allocator>& otherList);

    /// Exchanges the contents and the comparisons of two sorted lists. O(1), never throws.
    /// Between unequal allocators that do not propagate, see linkedListType::swapLists.
    // NOLINTBEGIN(bugprone-exception-escape): only that case throws, and its noexcept says so
    /// The comparisons go first: if swapping them throws, neither list has changed.
    void swap(orderedLinkedList& other) noexcept(base::swapsFreely&& std::is_nothrow_swappable_v<Compare>);
    /// \overload
    friend void swap(orderedLinkedList& a, orderedLinkedList& b) noexcept(noexcept(a.swap(b))) { a.swap(b); }
    // NOLINTEND(bugprone-exception-escape)

    /// Same length and pairwise ==. O(n); never copies. Where concepts exist, only for elements
    /// with ==.
    friend bool operator==(const orderedLinkedList& a, const orderedLinkedList& b)
        LINKEDLISTS_REQUIRES_EQUAL(myType) {
        return a.equalElements(b);
    }
    /// \overload
    friend bool operator!=(const orderedLinkedList& a, const orderedLinkedList& b)
        LINKEDLISTS_REQUIRES_EQUAL(myType) {
        return !(a == b);
    }

    /// Lexicographic order by the elements' \< (or \<=\>), as the standard containers have it. O(n).
    LINKEDLISTS_LIST_ORDER(orderedLinkedList, myType)

private:
    // The order's rules (detail/sortedOrder.h), with this list's comparison.
    [[nodiscard]] bool goesBeforeHead(const myType& element, const myType& val) const {
        return rules::goesBeforeHead(comp_, element, val);
    }
    [[nodiscard]] bool ordered(const myType& a, const myType& b) const { return rules::ordered(comp_, a, b); }
    [[nodiscard]] static bool orderedWithItself(const myType& val) { return rules::orderedWithItself(val); }
    [[nodiscard]] bool walksPast(const myType& element, const myType& val) const {
        return rules::walksPast(comp_, element, val);
    }
    // Where a new element val goes: the node it follows, null at the head.
    [[nodiscard]] nodeType<myType>* placeOf(const myType& val) const {
        return rules::placeOf(comp_, this->first, val);
    }

    // The lookups' nodes: the first not ordered before `key`, the first equivalent (null for
    // none), and the range of those equivalent.
    template <class K>
    [[nodiscard]] const node* lowerNode(const K& key) const {
        const node* const before = rules::beforeLowerBound(comp_, this->first, key);
        return before == nullptr ? this->first : before->link;
    }
    template <class K>
    [[nodiscard]] const node* foundNode(const K& key) const {
        const node* const at = lowerNode(key);
        return holdsKeyAt(at, key) ? at : nullptr;
    }
    // Whether the lower bound `at` of `key` is an element equivalent to it.
    template <class K>
    [[nodiscard]] bool holdsKeyAt(const node* at, const K& key) const {
        return at != nullptr && !rules::ordered(comp_, key, at->info) && keyOrderedWithItself(key);
    }
    template <class K>
    [[nodiscard]] const_iterator upperBoundOf(const K& key) const {
        return this->constPositionOf(rules::pastEquivalent(comp_, lowerNode(key), key));
    }
    template <class K>
    [[nodiscard]] std::pair<const_iterator, const_iterator> equalRangeOf(const K& key) const {
        const node* const from = lowerNode(key);
        return {this->constPositionOf(from), this->constPositionOf(rules::pastEquivalent(comp_, from, key))};
    }
    template <class K>
    [[nodiscard]] static bool keyOrderedWithItself([[maybe_unused]] const K& key) {
        if constexpr (std::is_same_v<K, myType>) {
            return orderedWithItself(key);
        } else {
            return true;
        }
    }
    template <class K>
    typename base::node_type extractKey(const K& key);

    // Merges the chain `taken` (other's nodes) into this list, which is in order, in one walk over
    // both, placing each node as inserting the elements one at a time would (see merge); if a
    // comparison throws, unlinked(head) is called for each chain of nodes not yet linked.
    template <class Unlinked>
    void mergeWalk(chain taken, Unlinked unlinked);
    // Places each node of the chain from `next` by insert's rule; `next` follows the nodes not yet
    // placed, for the caller to give back if a comparison throws.
    void placeEach(node*& next) {
        while (next != nullptr) {
            node* const added = next;
            node* const after = placeOf(added->info);
            next = added->link;
            this->linkAfter(after, added);
        }
    }

    // Links `sorted` (in this list's order, equal elements newest first) into the chain in one
    // walk, then places each node of `unordered` by insert's rule. If a comparison throws,
    // unlinked(head) is called for each chain of nodes not yet linked.
    template <class Unlinked>
    void mergeIn(chain sorted, chain unordered, Unlinked unlinked);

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

    // Puts the list that inserting the elements of [begin, end) one at a time gives in place of
    // the contents. Strong.
    template <class InputIt>
    void replaceWithSorted(InputIt begin, InputIt end);

    // Whether `otherList`'s elements stand as inserting them one at a time would leave them.
    [[nodiscard]] bool inThisOrder(const linkedListType<myType, Allocator>& otherList) const;

    // Debug mode's invariants, with the order: under the default order a list holding an element
    // not ordered with itself (a NaN) has no order to keep, and is checked without it.
    friend typename base::template invariantWatch<orderedLinkedList>;
    void checkOwnInvariants(const char* operation) const noexcept;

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
// The four virtual operations are instantiated with the class, for every element type: where it
// lacks what one needs, that one is never called with an element (see linkedListType).
template <class myType, class Compare, class Allocator>
const bool orderedLinkedList<myType, Compare, Allocator>::search(const typename base::comparedElement& val) {
    if constexpr (linkedlists::detail::hasEqual<myType>::value) {
        return this->searchEqual(val);
    } else {
        linkedlists::detail::elementCannot("search", linkedlists::detail::noEqualMessage);
    }
}

template <class myType, class Compare, class Allocator>
template <class... Args>
typename orderedLinkedList<myType, Compare, Allocator>::const_iterator
orderedLinkedList<myType, Compare, Allocator>::emplace(Args&&... args) {
    LINKEDLISTS_INVARIANTS(orderedLinkedList, "emplace");
    node* const made = this->newNodeForOneMore(std::forward<Args>(args)...);
    LINKEDLISTS_TRY { this->linkAfter(placeOf(made->info), made); }
    LINKEDLISTS_CATCH_ALL {
        this->freeNode(made);
        LINKEDLISTS_RETHROW;
    }
    return this->constPositionOf(made);
}

template <class myType, class Compare, class Allocator>
void orderedLinkedList<myType, Compare, Allocator>::swap(orderedLinkedList& other) noexcept(
    base::swapsFreely&& std::is_nothrow_swappable_v<Compare>) {
    using std::swap;
    swap(comp_, other.comp_);
    if constexpr (base::swapsFreely) {
        this->swapLists(other);
    } else {
        LINKEDLISTS_TRY { this->swapLists(other); }
        LINKEDLISTS_CATCH_ALL {
            swap(comp_, other.comp_);
            LINKEDLISTS_RETHROW;
        }
    }
    swapOrderState(other);
}

template <class myType, class Compare, class Allocator>
void orderedLinkedList<myType, Compare, Allocator>::checkOwnInvariants(
    [[maybe_unused]] const char* operation) const noexcept {
#if LINKEDLISTS_HARDENING >= LINKEDLISTS_HARDENING_DEBUG
    // Once an element not ordered with itself has been in the list, the elements placed after
    // it need not be in order, even when it is gone again; only an empty list starts afresh.
    if constexpr (defaultOrder) {
        if (this->empty()) {
            orderLost_ = false;
        }
        LINKEDLISTS_TRY { orderLost_ = orderLost_ || !allOrderedWithThemselves(*this); }
        LINKEDLISTS_CATCH_ALL {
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

template <class myType, class Compare, class Allocator>
void orderedLinkedList<myType, Compare, Allocator>::insert(const typename base::copiedElement& val) {
    if constexpr (std::is_copy_constructible_v<myType>) {
        LINKEDLISTS_INVARIANTS(orderedLinkedList, "insert");
        this->checkRoom(1);
        nodeType<myType>* const prev = placeOf(val);
        this->linkAfter(prev, this->newNode(val));
    } else {
        linkedlists::detail::elementCannot("insert", linkedlists::detail::noCopyMessage);
    }
}

template <class myType, class Compare, class Allocator>
inline void orderedLinkedList<myType, Compare, Allocator>::insertLast(
    const typename base::copiedElement& val) {
    orderedLinkedList::insert(val);
}

template <class myType, class Compare, class Allocator>
inline void orderedLinkedList<myType, Compare, Allocator>::deleteNode(
    const typename base::comparedElement& val) {
    if constexpr (linkedlists::detail::hasEqual<myType>::value) {
        this->deleteFirstEqual(val);
    } else {
        linkedlists::detail::elementCannot("deleteNode", linkedlists::detail::noEqualMessage);
    }
}

template <class myType, class Compare, class Allocator>
template <class Unlinked>
void orderedLinkedList<myType, Compare, Allocator>::mergeIn(chain sorted, chain unordered,
                                                            Unlinked unlinked) {
    // `link` is the pointer that leads to the next old node; new nodes are linked in front of it
    // and never compared again, which keeps equal new elements in the order given.
    node* next = sorted.head;
    bool sortedLinked = false;
    LINKEDLISTS_TRY {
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
        next = unordered.head;
        placeEach(next);
    }
    LINKEDLISTS_CATCH_ALL {
        unlinked(next);
        if (!sortedLinked) {
            unlinked(unordered.head);
        }
        LINKEDLISTS_RETHROW;
    }
}

template <class myType, class Compare, class Allocator>
void orderedLinkedList<myType, Compare, Allocator>::merge(orderedLinkedList& other) {
    LINKEDLISTS_INVARIANTS(orderedLinkedList, "merge");
    this->checkSameAllocator(other, "merge");
    if (std::addressof(other) == this) {
        return;
    }
    this->checkRoom(other.size());
    other.nodesLeave();
    // Iterators at the nodes that leave `other` go with them, wherever a throwing comparison
    // leaves each node.
    LINKEDLISTS_SAFE_ITERATORS(const typename base::iteratorsFollowNodes follow(other, *this));
    // The nodes not yet placed go back to `other` if a comparison throws. One walk over both
    // places the nodes as inserting them one at a time would, in a list that is in order; one
    // that may hold elements not ordered with themselves (a NaN) need not be, so there other's
    // nodes are placed as the range insertion places them, which keeps such a list as it always
    // was.
    const auto giveBack = [&other](node* head) noexcept { other.adoptChain(head); };
    if constexpr (rules::holdsUnorderable) {
        placeChain(other.takeChain(), giveBack, false);
    } else {
        mergeWalk(other.takeChain(), giveBack);
    }
}

template <class myType, class Compare, class Allocator>
template <class Unlinked>
void orderedLinkedList<myType, Compare, Allocator>::mergeWalk(chain taken, Unlinked unlinked) {
    // One walk over both chains, as forward_list's merge walks them: `a` is the next old node,
    // `b` the next new one, `prev` the node placed last, after which b would go. A new node goes
    // before the first old one it is not ordered after, as insert's rule puts it. Of new nodes in
    // a row that are equivalent (a run), each goes before the run, since of equal elements the
    // newest comes first: so a new node that follows a new one is compared with it, which tells
    // a run from a new gap and, rarely, from a node out of order. Nodes out of order wait aside
    // and are placed afterwards by insert's rule, which is where inserting them where they came
    // puts them, since no later node placed in order can be equivalent to one of them.
    // The new nodes that follow a new one have a loop of their own, so that whether prev is new
    // is where the code is rather than a variable: with the fewest values kept across a
    // comparison, a comparison that calls out (of strings) leaves them all in registers.
    node* b = taken.head;
    node* a = this->first;
    node* prev = nullptr;     // null while nothing is placed before a
    node* runPrev = nullptr;  // the node before the run that prev ends (null at the head)
    chain aside{nullptr, nullptr, 0};
    const auto settle = [&](size_type unplaced) noexcept {
        this->count += taken.length - aside.length - unplaced;
        if (a == nullptr && prev != nullptr) {
            this->last = prev;
        }
    };
    LINKEDLISTS_TRY {
        if (b != nullptr) {
            node** at = &this->first;  // where b goes: after the last old node passed
            while (a != nullptr && walksPast(a->info, b->info)) {
                prev = a;
                at = &a->link;
                a = a->link;
            }
            for (;;) {
                node* next = b->link;
                *at = b;
                b->link = a;
                runPrev = prev;
                prev = b;
                // Each new node that goes before a too: after prev, before the run, or aside.
                while ((b = next) != nullptr && (a == nullptr || !walksPast(a->info, b->info))) {
                    if (walksPast(prev->info, b->info)) {
                        next = b->link;
                        prev->link = b;
                        b->link = a;
                        runPrev = prev;
                        prev = b;
                    } else if (walksPast(b->info, prev->info)) {  // out of order
                        next = b->link;
                        b->link = nullptr;
                        linkedlists::detail::appendTo(aside, chain{b, b, 1});
                    } else {
                        next = b->link;
                        nodeType<myType>*& runHead = runPrev == nullptr ? this->first : runPrev->link;
                        b->link = runHead;
                        runHead = b;
                    }
                }
                if (b == nullptr) {
                    break;
                }
                do {  // a is ordered before b
                    prev = a;
                    a = a->link;
                } while (a != nullptr && walksPast(a->info, b->info));
                at = &prev->link;
            }
        }
    }
    LINKEDLISTS_CATCH_ALL {
        settle(linkedlists::detail::chainFrom(b).length);
        unlinked(b);
        unlinked(aside.head);
        LINKEDLISTS_RETHROW;
    }
    settle(0);
    node* next = aside.head;
    LINKEDLISTS_TRY { placeEach(next); }
    LINKEDLISTS_CATCH_ALL {
        unlinked(next);
        LINKEDLISTS_RETHROW;
    }
}

template <class myType, class Compare, class Allocator>
template <class... Args>
typename orderedLinkedList<myType, Compare, Allocator>::const_iterator
orderedLinkedList<myType, Compare, Allocator>::emplace_hint(const_iterator hint, Args&&... args) {
    LINKEDLISTS_INVARIANTS(orderedLinkedList, "emplace_hint");
    this->checkHint(hint, "emplace_hint");
    node* const made = this->newNodeForOneMore(std::forward<Args>(args)...);
    LINKEDLISTS_TRY {
        this->linkAfter(rules::placeFrom(comp_, this->first, base::nodeOf(hint), made->info), made);
    }
    LINKEDLISTS_CATCH_ALL {
        this->freeNode(made);
        LINKEDLISTS_RETHROW;
    }
    return this->constPositionOf(made);
}

template <class myType, class Compare, class Allocator>
template <class K>
typename orderedLinkedList<myType, Compare, Allocator>::base::node_type
orderedLinkedList<myType, Compare, Allocator>::extractKey(const K& key) {
    LINKEDLISTS_INVARIANTS(orderedLinkedList, "extract");
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-const-cast): the list owns its nodes
    node* const before = const_cast<node*>(rules::beforeLowerBound(comp_, this->first, key));
    const node* const at = before == nullptr ? this->first : before->link;
    if (!holdsKeyAt(at, key)) {
        return typename base::node_type();
    }
    return this->extractAfterNode(before);
}

template <class myType, class Compare, class Allocator>
typename orderedLinkedList<myType, Compare, Allocator>::const_iterator
orderedLinkedList<myType, Compare, Allocator>::insert(typename base::node_type&& handle) {
    LINKEDLISTS_INVARIANTS(orderedLinkedList, "insert");
    if (handle.empty()) {
        return this->end();
    }
    this->checkRoom(1);
    node* const prev = placeOf(handle.value());
    node* const taken = this->nodeFrom(handle, "insert");
    this->linkAfter(prev, taken);
    return this->constPositionOf(taken);
}

template <class myType, class Compare, class Allocator>
orderedLinkedList<myType, Compare, Allocator>::orderedLinkedList(
    unorderedLinkedList<myType, Allocator>&& list, const Compare& comp)
    : base(list.get_allocator()), comp_(comp) {
    LINKEDLISTS_SAFE_ITERATORS(const typename base::iteratorsFollowNodes follow(list, *this));
    placeChain(
        this->takeAllOf(list, false), [&list](node* head) noexcept { base::giveBack(list, head); }, false);
}

template <class myType, class Compare, class Allocator>
template <class Unlinked>
void orderedLinkedList<myType, Compare, Allocator>::placeChain(chain taken, Unlinked unlinked,
                                                               bool sortValues) {
    chain sorted{nullptr, nullptr, 0};
    chain unordered{nullptr, nullptr, 0};
    LINKEDLISTS_TRY {
        // Elements not ordered with themselves apart, the rest sorted stably in this list's order
        // with each run of equal ones turned around, then one walk.
        while (taken.head != nullptr) {
            node* const at = taken.head;
            chain& to = orderedWithItself(at->info) ? sorted : unordered;
            taken.head = at->link;
            at->link = nullptr;
            linkedlists::detail::appendTo(to, chain{at, at, 1});
        }
        const auto less = [this](const myType& a, const myType& b) { return walksPast(a, b); };
        if (!linkedlists::detail::chainInOrder(sorted, less)) {
            if (sortValues) {
                linkedlists::detail::sortChainValues(sorted, less);
            } else {
                linkedlists::detail::sortChain(sorted, less);
            }
        }
        linkedlists::detail::reverseEqualRuns(sorted, less);
    }
    LINKEDLISTS_CATCH_ALL {
        unlinked(sorted.head);
        unlinked(unordered.head);
        unlinked(taken.head);
        LINKEDLISTS_RETHROW;
    }
    mergeIn(sorted, unordered, unlinked);
}

template <class myType, class Compare, class Allocator>
void orderedLinkedList<myType, Compare, Allocator>::copyList(
    const linkedListType<myType, Allocator>& otherList) {
    LINKEDLISTS_INVARIANTS(orderedLinkedList, "copyList");
    if (this == std::addressof(otherList)) {
        return;
    }
    if (inThisOrder(otherList)) {
        base::copyList(otherList);
        return;
    }
    replaceWithSorted(otherList.begin(), otherList.end());
}

template <class myType, class Compare, class Allocator>
template <class InputIt>
void orderedLinkedList<myType, Compare, Allocator>::replaceWithSorted(InputIt begin, InputIt end) {
    // Built aside with this list's allocator and comparison, then exchanged: a failure leaves
    // the list as it was.
    orderedLinkedList sorted(comp_, this->get_allocator());
    sorted.insert(begin, end);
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
        before = std::addressof(element);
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
