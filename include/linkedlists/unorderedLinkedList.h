// unorderedLinkedList.h: a singly linked list that keeps its elements in the order they were added.
#ifndef LINKEDLISTS_UNORDEREDLINKEDLIST_H
#define LINKEDLISTS_UNORDEREDLINKEDLIST_H

#include <initializer_list>

#include <linkedlists/detail/elementOrder.h>
#include <linkedlists/detail/listComparison.h>
#include <linkedlists/detail/pmrNodeAllocator.h>
#include <linkedlists/detail/standardLibrary.h>
#include <linkedlists/linkedListType.h>

#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wignored-qualifiers"
#endif

namespace linkedlists {

template <class myType, class Compare, class Allocator>
class orderedLinkedList;

/// Duplicates are kept, in the order added. Elements need only what the operations used need, as
/// with std::forward_list: a copy for the copying ones, == for search, deleteNode, remove, unique
/// and ==, \< for sort and merge without a comparison.
template <class myType, class Allocator = std::allocator<myType>>
// The copy operations take copySource: the class itself where the elements can be copied.
// NOLINTNEXTLINE(cppcoreguidelines-special-member-functions)
class unorderedLinkedList : public linkedListType<myType, Allocator> {
    using base = linkedListType<myType, Allocator>;
    using node = nodeType<myType>;
    using copySource = typename base::template copySource<unorderedLinkedList>;

public:
    using typename base::size_type;
    /// Elements can be changed through it: their order is the list's own business.
    using iterator = typename base::template basicIterator<false>;
    /// \overload
    using typename base::const_iterator;

    /// An empty list. O(1), never throws unless the allocator's default constructor does.
    unorderedLinkedList() = default;

    /// An empty list whose nodes come from `alloc`. O(1).
    explicit unorderedLinkedList(const Allocator& alloc) : base(alloc) {}

    /// A copy of `list`, in nodes of its own. O(n); if an allocation or a copy throws, nothing
    /// leaks and the exception propagates. The textbook form takes its source as non-constant;
    /// the constant one makes the list copyable as a standard container is.
    /// Not declared when the elements cannot be copied.
    unorderedLinkedList(copySource& list) : base(list) {}
    /// \overload
    unorderedLinkedList(const copySource& list) : base(list) {}

    /// The same with nodes from `alloc`.
    unorderedLinkedList(const copySource& list, const Allocator& alloc) : base(list, alloc) {}

    /// Takes over `list`'s chain and allocator; `list` is left empty. O(1), never throws.
    unorderedLinkedList(unorderedLinkedList&& list) noexcept = default;

    /// Takes over `list`'s chain when `alloc` equals its allocator, O(1); otherwise moves each
    /// element into a node of `alloc`'s, O(n), as linkedListType's constructor does. `list` is
    /// left empty.
    unorderedLinkedList(unorderedLinkedList&& list, const Allocator& alloc) : base(std::move(list), alloc) {}

    /// Releases every node. O(n).
    ~unorderedLinkedList() override = default;

    /// As linkedListType's assignments: copy assignment is strong; move assignment never throws
    /// unless the allocators are unequal and do not propagate. Assigning `init` is assign(init):
    /// the list keeps its allocator.
    // NOLINTNEXTLINE(cert-oop54-cpp): the base's assignment does nothing for a list given itself
    unorderedLinkedList& operator=(const copySource& list) {
        base::operator=(list);
        return *this;
    }
    /// \overload
    // NOLINTNEXTLINE(performance-noexcept-move-constructor): false only between unequal allocators
    unorderedLinkedList& operator=(unorderedLinkedList&& list) noexcept(base::movesFreely) = default;
    /// \overload
    unorderedLinkedList& operator=(std::initializer_list<myType> init) {
        assign(init);
        return *this;
    }

    /// A list of `n` value-initialised elements, or of `n` copies of val. O(n). If an allocation
    /// or a construction throws, nothing leaks and the exception propagates; std::length_error
    /// when n > max_size(). Two integers are always a count and a value, never an iterator pair.
    explicit unorderedLinkedList(size_type n, const Allocator& alloc = Allocator()) : base(alloc) {
        resize(n);
    }
    /// \overload
    unorderedLinkedList(size_type n, const myType& val, const Allocator& alloc = Allocator()) : base(alloc) {
        assign(n, val);
    }

    /// A list of a sorted list's nodes, in its order. O(1); no allocation, no element copied or
    /// moved; `list` is left empty, and the new list has a copy of its allocator.
    template <class Compare>
    explicit unorderedLinkedList(orderedLinkedList<myType, Compare, Allocator>&& list)
        : base(list.get_allocator()) {
        this->appendChain(this->takeAllOf(list, true));
    }

    /// A list of copies of the elements of [begin, end), in their order. O(k); input iterators
    /// are enough. If an allocation or a copy throws, nothing leaks and the exception propagates.
    template <class InputIt, linkedlists::detail::requireInputIterator<InputIt> = 0>
    unorderedLinkedList(InputIt begin, InputIt end, const Allocator& alloc = Allocator()) : base(alloc) {
        insert(begin, end);
    }

    /// A list of copies of `init`'s elements, in their order. O(k), as the range constructor.
    unorderedLinkedList(std::initializer_list<myType> init, const Allocator& alloc = Allocator())
        : base(alloc) {
        insert(init.begin(), init.end());
    }

    /// True when some element == val. O(n); never copies or allocates. The constant overload is
    /// linkedListType's, which walks alike.
    const bool search(const typename base::comparedElement& val) final;
    /// \overload
    using base::search;

    /// Appends a copy of val after the final element. O(1). If the allocation or the copy throws,
    /// the list is unchanged; std::length_error when the list already holds max_size() elements.
    void insert(const typename base::copiedElement& val) final;

    /// The same as insert(): appends a copy of val. O(1).
    void insertLast(const typename base::copiedElement& val) final;

    /// Appends copies of the elements of [begin, end), in their order. O(k); input iterators are
    /// enough, and the range may be the list's own. Strong: if an allocation or a copy throws, or
    /// the result would pass max_size() (std::length_error), the list is unchanged.
    template <class InputIt, linkedlists::detail::requireInputIterator<InputIt> = 0>
    void insert(InputIt begin, InputIt end) {
        LINKEDLISTS_INVARIANTS(unorderedLinkedList, "insert");
        this->appendChain(this->copyChain(begin, end, this->max_size() - this->size()));
    }

    /// Appends copies of `init`'s elements, as the range insertion.
    void insert(std::initializer_list<myType> init) { insert(init.begin(), init.end()); }

    /// Appends val, moved into a node of its own: no copy. O(1); if the allocation or the move
    /// throws, the list is unchanged (val as the move leaves it).
    void insert(myType&& val) {
        LINKEDLISTS_INVARIANTS(unorderedLinkedList, "insert");
        emplace_back(std::move(val));
    }
    /// \overload
    void insertLast(myType&& val) {
        LINKEDLISTS_INVARIANTS(unorderedLinkedList, "insertLast");
        emplace_back(std::move(val));
    }

    /// Appends an element constructed in place from `args` and returns an iterator to it. O(1);
    /// strong.
    template <class... Args>
    iterator emplace(Args&&... args) {
        emplace_back(std::forward<Args>(args)...);
        return this->positionOf(this->last);
    }

    /// At the front: a copy of val, val moved, or an element built from `args` (which returns it).
    /// O(1); strong.
    void push_front(const myType& val) { emplace_front(val); }
    /// \overload
    void push_front(myType&& val) { emplace_front(std::move(val)); }
    /// \overload
    template <class... Args>
    myType& emplace_front(Args&&... args) {
        LINKEDLISTS_INVARIANTS(unorderedLinkedList, "emplace_front");
        node* const made = this->newNodeForOneMore(std::forward<Args>(args)...);
        this->linkAfter(nullptr, made);
        return made->info;
    }

    /// At the back, through the final node the list keeps: O(1), which std::forward_list cannot
    /// offer. Strong.
    void push_back(const myType& val) { emplace_back(val); }
    /// \overload
    void push_back(myType&& val) { emplace_back(std::move(val)); }
    /// \overload
    template <class... Args>
    myType& emplace_back(Args&&... args) {
        LINKEDLISTS_INVARIANTS(unorderedLinkedList, "emplace_back");
        node* const made = this->newNodeForOneMore(std::forward<Args>(args)...);
        this->appendNode(made);
        return made->info;
    }

    /// The position before the first element, as a mutable iterator; ++ gives begin(). O(1).
    [[nodiscard]] iterator before_begin() noexcept { return base::mutableAt(base::before_begin()); }
    /// \overload
    using base::before_begin;

    /// After `pos` (before_begin() or an element of this list): a copy of val, val moved, `n`
    /// copies of val, copies of [begin, end) or of `init`. Returns an iterator to the last element
    /// inserted, or `pos` when none is. O(1) for one element, O(k) for k; strong (the new nodes
    /// are made aside, then linked in).
    iterator insert_after(const_iterator pos, const myType& val) {
        this->checkPosition(pos, "insert_after");
        return emplace_after(pos, val);
    }
    /// \overload
    iterator insert_after(const_iterator pos, myType&& val) {
        this->checkPosition(pos, "insert_after");
        return emplace_after(pos, std::move(val));
    }
    /// \overload
    iterator insert_after(const_iterator pos, size_type n, const myType& val) {
        this->checkPosition(pos, "insert_after");
        this->checkRoom(n);
        return linkMade(pos, this->filledChain(n, val));
    }
    /// \overload
    template <class InputIt, linkedlists::detail::requireInputIterator<InputIt> = 0>
    iterator insert_after(const_iterator pos, InputIt begin, InputIt end) {
        this->checkPosition(pos, "insert_after");
        return linkMade(pos, this->copyChain(begin, end, this->max_size() - this->size()));
    }
    /// \overload
    iterator insert_after(const_iterator pos, std::initializer_list<myType> init) {
        return insert_after(pos, init.begin(), init.end());
    }

    /// Links the handle's node after `pos` (before_begin() or an element of this list) and returns
    /// an iterator to it, or `pos` for an empty handle. No allocation, no copy; O(1). The handle
    /// must come from a list with an equal allocator (fast mode checks); std::length_error when
    /// the list already holds max_size() elements, the handle keeping its node.
    iterator insert_after(const_iterator pos, typename base::node_type&& handle) {
        LINKEDLISTS_INVARIANTS(unorderedLinkedList, "insert_after");
        this->checkPosition(pos, "insert_after");
        if (handle.empty()) {
            return base::mutableAt(pos);
        }
        this->checkRoom(1);
        node* const taken = this->nodeFrom(handle, "insert_after");
        this->linkAfter(base::nodeOf(pos), taken);
        return this->positionOf(taken);
    }

    /// Takes the element after `pos` out of the list with its node, for insert_after or a sorted
    /// list's insert(node_type&&): O(1), never throws; an element must follow `pos`. Iterators at
    /// it are invalidated.
    typename base::node_type extract_after(const_iterator pos) noexcept {
        LINKEDLISTS_INVARIANTS(unorderedLinkedList, "extract_after");
        this->checkFollowed(pos, "extract_after");
        return this->extractAfterNode(base::nodeOf(pos));
    }

    /// After `pos`, an element constructed in place from `args`; returns an iterator to it. O(1);
    /// strong.
    template <class... Args>
    iterator emplace_after(const_iterator pos, Args&&... args) {
        LINKEDLISTS_INVARIANTS(unorderedLinkedList, "emplace_after");
        this->checkPosition(pos, "emplace_after");
        node* const made = this->newNodeForOneMore(std::forward<Args>(args)...);
        this->linkAfter(base::nodeOf(pos), made);
        return this->positionOf(made);
    }

    /// Removes the element after `pos`, which must exist, or those in (pos, stop); returns an
    /// iterator to the element after the ones removed. O(1) / O(k); never throws.
    iterator erase_after(const_iterator pos) noexcept {
        LINKEDLISTS_INVARIANTS(unorderedLinkedList, "erase_after");
        return this->template eraseAfterAt<iterator>(pos);
    }
    /// \overload
    iterator erase_after(const_iterator pos, const_iterator stop) noexcept {
        LINKEDLISTS_INVARIANTS(unorderedLinkedList, "erase_after");
        return this->template eraseRange<iterator>(pos, stop);
    }

    /// Removes the element at `pos`, found by walking from the front (a singly linked list knows
    /// no node's predecessor); returns an iterator to the element after it. O(n); never throws.
    iterator erase(const_iterator pos) noexcept {
        LINKEDLISTS_INVARIANTS(unorderedLinkedList, "erase");
        return this->template eraseAt<iterator>(pos);
    }

    /// Moves elements of `other` (which must have an equal allocator) after `pos`: all of them,
    /// the one after `it`, or those in (before, stop). No element is copied or moved and no
    /// iterator is invalidated. Whole list O(1), through the final nodes both lists keep; one
    /// element O(1); a range O(k), to count it. `other` may be this list, `pos` then not in the
    /// range moved. Throws std::length_error, with nothing moved, when this list cannot hold the
    /// elements besides its own (it keeps its length as an int); nothing else.
    void splice_after(const_iterator pos, unorderedLinkedList& other);
    /// \overload
    void splice_after(const_iterator pos, unorderedLinkedList&& other) { splice_after(pos, other); }
    /// \overload
    void splice_after(const_iterator pos, unorderedLinkedList& other, const_iterator it);
    /// \overload
    void splice_after(const_iterator pos, unorderedLinkedList&& other, const_iterator it) {
        splice_after(pos, other, it);
    }
    /// \overload
    void splice_after(const_iterator pos, unorderedLinkedList& other, const_iterator before,
                      const_iterator stop);
    /// \overload
    void splice_after(const_iterator pos, unorderedLinkedList&& other, const_iterator before,
                      const_iterator stop) {
        splice_after(pos, other, before, stop);
    }

    /// Merges `other` (with an equal allocator), both in order by `comp` (by \< without one), into
    /// this list; ties keep this list's elements first. O(n + m), no allocation, nothing copied.
    /// Merging a list with itself does nothing. If a comparison throws, this list holds every
    /// element of both, in some order, and `other` is empty. std::length_error, with nothing
    /// moved, when this list cannot hold both.
    void merge(unorderedLinkedList& other) { merge(other, detail::elementLess()); }
    /// \overload
    void merge(unorderedLinkedList&& other) { merge(other, detail::elementLess()); }
    /// \overload
    template <class Compare>
    void merge(unorderedLinkedList& other, Compare comp) {
        LINKEDLISTS_INVARIANTS(unorderedLinkedList, "merge");
        this->checkSameAllocator(other, "merge");
        if (std::addressof(other) != this) {
            this->checkRoom(other.size());
            other.nodesLeave();
            this->mergeNodes(other, comp);
        }
    }
    /// \overload
    template <class Compare>
    void merge(unorderedLinkedList&& other, Compare comp) {
        merge(other, comp);
    }

    /// Sorts the elements, stably, by \< or by `comp`: a merge sort of the nodes, O(n log n), in
    /// place, no allocation, nothing copied. If a comparison throws, the list holds every element,
    /// in some order.
    void sort() { sort(detail::elementLess()); }
    /// \overload
    template <class Compare>
    void sort(Compare comp) {
        LINKEDLISTS_INVARIANTS(unorderedLinkedList, "sort");
        this->sortNodes(comp);
    }

    /// Turns the order around. O(n), never throws.
    void reverse() noexcept {
        LINKEDLISTS_INVARIANTS(unorderedLinkedList, "reverse");
        this->reverseNodes();
    }

    /// Removes every element == (or for which pred(kept, element) holds with) the element kept
    /// before it, and returns how many went. O(n). The nodes removed are released at the end, so
    /// pred may refer to an element. If == or pred throws, those removed so far stay removed.
    size_type unique() { return unique(std::equal_to<>()); }
    /// \overload
    template <class BinaryPredicate>
    size_type unique(BinaryPredicate pred) {
        LINKEDLISTS_INVARIANTS(unorderedLinkedList, "unique");
        return this->uniqueNodes(pred);
    }

    /// Makes the list `n` long: removes elements from the back, or appends value-initialised
    /// elements (or copies of val). O(n); growing is strong.
    void resize(size_type n) {
        resizeWith(n, [this](size_type more) { return this->filledChain(more); });
    }
    /// \overload
    void resize(size_type n, const myType& val) {
        resizeWith(n, [this, &val](size_type more) { return this->filledChain(more, val); });
    }

    /// Replaces the contents with `n` copies of val, copies of [begin, end) (which may be this
    /// list's own) or of `init`. O(n + k); strong: the new nodes are made before the old go.
    void assign(size_type n, const myType& val) {
        LINKEDLISTS_INVARIANTS(unorderedLinkedList, "assign");
        if (n > this->max_size()) {
            base::throwTooLong();
        }
        this->replaceChain(this->filledChain(n, val));
    }
    /// \overload
    template <class InputIt, linkedlists::detail::requireInputIterator<InputIt> = 0>
    void assign(InputIt begin, InputIt end) {
        LINKEDLISTS_INVARIANTS(unorderedLinkedList, "assign");
        this->replaceChain(this->copyChain(begin, end, this->max_size()));
    }
    /// \overload
    void assign(std::initializer_list<myType> init) { assign(init.begin(), init.end()); }

    /// Removes every element for which pred(element) holds, pred seeing the element as modifiable;
    /// returns how many went. O(n), as linkedListType's (whose remove(val) this list has as it is).
    template <class Predicate>
    size_type remove_if(Predicate pred) {
        return this->removeIfNodes(pred);
    }

    /// Removes the first element == val, the earliest added of the equal ones.
    /// On an empty list writes "Cannot delete from an empty list." and a line break to std::cout;
    /// when no element equals val, "The item to be deleted is not in the list." and a line break.
    /// O(n) to find the element, O(1) to unlink it; never allocates; the list is unchanged when a
    /// message is written.
    void deleteNode(const typename base::comparedElement& val) final;

    /// Iterators that reach the elements as modifiable, first to last. O(1), never throw. The
    /// const overloads, cbegin() and cend() give const_iterator.
    [[nodiscard]] iterator begin() noexcept { return this->positionOf(this->first); }
    /// \overload
    [[nodiscard]] iterator end() noexcept { return this->positionOf(nullptr); }
    /// \overload
    using base::begin;
    /// \overload
    using base::end;

    /// Exchanges the contents of two insertion-order lists. O(1), never throws, unless their
    /// allocators are unequal and do not propagate: see linkedListType::swapLists.
    // NOLINTBEGIN(bugprone-exception-escape): only that case throws, and its noexcept says so
    void swap(unorderedLinkedList& other) noexcept(base::swapsFreely) { this->swapLists(other); }
    /// \overload
    friend void swap(unorderedLinkedList& a, unorderedLinkedList& b) noexcept(base::swapsFreely) {
        a.swap(b);
    }
    // NOLINTEND(bugprone-exception-escape)

    /// Same length and pairwise ==. O(n); never copies. Where concepts exist, only for elements
    /// with ==.
    friend bool operator==(const unorderedLinkedList& a, const unorderedLinkedList& b)
        LINKEDLISTS_REQUIRES_EQUAL(myType) {
        return a.equalElements(b);
    }
    /// \overload
    friend bool operator!=(const unorderedLinkedList& a, const unorderedLinkedList& b)
        LINKEDLISTS_REQUIRES_EQUAL(myType) {
        return !(a == b);
    }

    /// Lexicographic order by the elements' \< (or \<=\>), as the standard containers have it. O(n).
    LINKEDLISTS_LIST_ORDER(unorderedLinkedList, myType)

private:
    // Links a chain made aside after `pos`; an iterator to its last node, or `pos` for none.
    iterator linkMade(const_iterator pos, typename base::chain made) noexcept {
        LINKEDLISTS_INVARIANTS(unorderedLinkedList, "insert_after");
        if (made.head == nullptr) {
            return base::mutableAt(pos);
        }
        this->linkChainAfter(base::nodeOf(pos), made);
        return this->positionOf(made.tail);
    }

    // resize(): `grow(k)` makes the chain of k new elements.
    template <class Grow>
    void resizeWith(size_type n, Grow grow) {
        LINKEDLISTS_INVARIANTS(unorderedLinkedList, "resize");
        if (n < this->size()) {
            this->eraseBetween(n == 0 ? nullptr : this->nodeAtIndex(n - 1), nullptr);
        } else if (n > this->size()) {
            const size_type more = n - this->size();
            this->checkRoom(more);
            this->appendChain(grow(more));
        }
    }
};

/// The element type from an iterator pair: unorderedLinkedList list(v.begin(), v.end()).
template <class InputIt, class Allocator = std::allocator<linkedlists::detail::iteratorValue<InputIt>>,
          linkedlists::detail::requireInputIterator<InputIt> = 0,
          linkedlists::detail::requireAllocator<Allocator> = 0>
unorderedLinkedList(InputIt, InputIt, Allocator = Allocator())
    -> unorderedLinkedList<linkedlists::detail::iteratorValue<InputIt>, Allocator>;

/// Removes every element == val, or for which pred is true; returns how many went. O(n). Found
/// by argument-dependent lookup, as std::erase and std::erase_if are for the standard containers.
template <class myType, class Allocator, class U>
typename unorderedLinkedList<myType, Allocator>::size_type erase(unorderedLinkedList<myType, Allocator>& list,
                                                                 const U& val) {
    return list.remove_if([&val](myType& element) { return element == val; });
}
/// \overload
template <class myType, class Allocator, class Predicate>
typename unorderedLinkedList<myType, Allocator>::size_type erase_if(
    unorderedLinkedList<myType, Allocator>& list, Predicate pred) {
    return list.remove_if(pred);
}

/// \cond
// The four virtual operations are instantiated with the class, for every element type: where it
// lacks what one needs, that one is never called with an element (see linkedListType).
template <class myType, class Allocator>
void unorderedLinkedList<myType, Allocator>::splice_after(const_iterator pos, unorderedLinkedList& other) {
    LINKEDLISTS_INVARIANTS(unorderedLinkedList, "splice_after");
    this->checkPosition(pos, "splice_after");
    this->checkSameAllocator(other, "splice_after");
    if (std::addressof(other) != this) {
        this->checkRoom(other.size());
        LINKEDLISTS_SAFE_ITERATORS(const typename base::iteratorsFollowNodes follow(other, *this));
        other.nodesLeave();
        this->linkChainAfter(base::nodeOf(pos), other.takeChain());
    }
}

template <class myType, class Allocator>
void unorderedLinkedList<myType, Allocator>::splice_after(const_iterator pos, unorderedLinkedList& other,
                                                          const_iterator it) {
    LINKEDLISTS_INVARIANTS(unorderedLinkedList, "splice_after");
    this->checkPosition(pos, "splice_after");
    other.checkFollowed(it, "splice_after");
    this->checkSameAllocator(other, "splice_after");
    node* const at = base::nodeOf(pos);
    node* const before = base::nodeOf(it);
    node* const moved = before == nullptr ? other.first : before->link;
    // Within one list, an element already after `pos` stays; before_begin() of two lists
    // both stand for a null node, so the test is for one list only.
    if (moved == nullptr || (std::addressof(other) == this && (at == before || at == moved))) {
        return;
    }
    this->spliceBetween(at, other, before, moved->link);
}

template <class myType, class Allocator>
void unorderedLinkedList<myType, Allocator>::splice_after(const_iterator pos, unorderedLinkedList& other,
                                                          const_iterator before, const_iterator stop) {
    LINKEDLISTS_INVARIANTS(unorderedLinkedList, "splice_after");
    this->checkPosition(pos, "splice_after");
    other.checkPosition(before, "splice_after");
    base::checkRangeEnd(stop, "splice_after");
    this->checkSameAllocator(other, "splice_after");
    this->spliceBetween(base::nodeOf(pos), other, base::nodeOf(before), base::nodeOf(stop));
}

template <class myType, class Allocator>
const bool unorderedLinkedList<myType, Allocator>::search(const typename base::comparedElement& val) {
    if constexpr (linkedlists::detail::hasEqual<myType>::value) {
        return this->searchEqual(val);
    } else {
        linkedlists::detail::elementCannot("search", linkedlists::detail::noEqualMessage);
    }
}

template <class myType, class Allocator>
inline void unorderedLinkedList<myType, Allocator>::insert(const typename base::copiedElement& val) {
    if constexpr (std::is_copy_constructible_v<myType>) {
        LINKEDLISTS_INVARIANTS(unorderedLinkedList, "insert");
        this->appendNode(this->newNodeForOneMore(val));
    } else {
        linkedlists::detail::elementCannot("insert", linkedlists::detail::noCopyMessage);
    }
}

template <class myType, class Allocator>
inline void unorderedLinkedList<myType, Allocator>::insertLast(const typename base::copiedElement& val) {
    unorderedLinkedList::insert(val);
}

template <class myType, class Allocator>
inline void unorderedLinkedList<myType, Allocator>::deleteNode(const typename base::comparedElement& val) {
    if constexpr (linkedlists::detail::hasEqual<myType>::value) {
        this->deleteFirstEqual(val);
    } else {
        linkedlists::detail::elementCannot("deleteNode", linkedlists::detail::noEqualMessage);
    }
}
/// \endcond

#if LINKEDLISTS_HAS_PMR
namespace pmr {

/// An insertion-order list whose nodes come from a std::pmr::memory_resource.
template <class T>
using unorderedLinkedList = linkedlists::unorderedLinkedList<T, std::pmr::polymorphic_allocator<T>>;

}  // namespace pmr
#endif  // LINKEDLISTS_HAS_PMR

}  // namespace linkedlists

#if !defined(LINKEDLISTS_NO_GLOBAL_NAMES)
using linkedlists::unorderedLinkedList;
#endif

#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

#endif  // LINKEDLISTS_UNORDEREDLINKEDLIST_H
