// unorderedLinkedList.h: a singly linked list that keeps its elements in the order they were added.
#ifndef LINKEDLISTS_UNORDEREDLINKEDLIST_H
#define LINKEDLISTS_UNORDEREDLINKEDLIST_H

#include <initializer_list>
#include <memory>
#include <memory_resource>

#include <linkedlists/linkedListType.h>

#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wignored-qualifiers"
#endif

// Elements need == besides what linkedListType asks for. Duplicates are kept, in the order added.
template <class myType, class Allocator = std::allocator<myType>>
class unorderedLinkedList : public linkedListType<myType, Allocator> {
    static_assert(std::is_copy_constructible_v<myType>,
                  "unorderedLinkedList<T>: T must be copy constructible");
    static_assert(linkedlists::detail::hasEqual<myType>::value,
                  "unorderedLinkedList<T>: T must have == giving bool");

    using base = linkedListType<myType, Allocator>;

public:
    using typename base::size_type;
    // Elements can be changed through it: their order is the list's own business.
    using iterator = typename base::template basicIterator<false>;
    using typename base::const_iterator;

    // An empty list. O(1), never throws unless the allocator's default constructor does.
    unorderedLinkedList() = default;

    // An empty list whose nodes come from `alloc`. O(1).
    explicit unorderedLinkedList(const Allocator& alloc) : base(alloc) {}

    // A copy of `list`, in nodes of its own. O(n); if an allocation or a copy throws, nothing
    // leaks and the exception propagates. The textbook form takes its source as non-constant;
    // the constant one makes the list copyable as a standard container is.
    unorderedLinkedList(unorderedLinkedList& list) : base(list) {}
    unorderedLinkedList(const unorderedLinkedList& list) : base(list) {}

    // The same with nodes from `alloc`.
    unorderedLinkedList(const unorderedLinkedList& list, const Allocator& alloc) : base(list, alloc) {}

    // Takes over `list`'s chain and allocator; `list` is left empty. O(1), never throws.
    unorderedLinkedList(unorderedLinkedList&& list) noexcept = default;

    // Takes over `list`'s chain when `alloc` equals its allocator, O(1); otherwise moves each
    // element into a node of `alloc`'s, O(n), as linkedListType's constructor does. `list` is
    // left empty.
    unorderedLinkedList(unorderedLinkedList&& list, const Allocator& alloc) : base(std::move(list), alloc) {}

    ~unorderedLinkedList() override = default;

    // As linkedListType's assignments: copy assignment is strong; move assignment never throws
    // unless the allocators are unequal and do not propagate.
    unorderedLinkedList& operator=(const unorderedLinkedList& list) = default;
    // NOLINTNEXTLINE(performance-noexcept-move-constructor): false only between unequal allocators
    unorderedLinkedList& operator=(unorderedLinkedList&& list) noexcept(base::movesFreely) = default;

    // A list of copies of the elements of [begin, end), in their order. O(k); input iterators
    // are enough. If an allocation or a copy throws, nothing leaks and the exception propagates.
    template <class InputIt, linkedlists::detail::requireInputIterator<InputIt> = 0>
    unorderedLinkedList(InputIt begin, InputIt end, const Allocator& alloc = Allocator()) : base(alloc) {
        insert(begin, end);
    }

    // A list of copies of `init`'s elements, in their order. O(k), as the range constructor.
    unorderedLinkedList(std::initializer_list<myType> init, const Allocator& alloc = Allocator())
        : base(alloc) {
        insert(init.begin(), init.end());
    }

    // True when some element == val. O(n); never copies or allocates. The constant overload is
    // linkedListType's, which walks alike.
    const bool search(const myType& val) override;
    using base::search;

    // Appends a copy of val after the final element. O(1). If the allocation or the copy throws,
    // the list is unchanged; std::length_error when the list already holds max_size() elements.
    void insert(const myType& val) override;

    // The same as insert(): appends a copy of val. O(1).
    void insertLast(const myType& val) override;

    // Appends copies of the elements of [begin, end), in their order. O(k); input iterators are
    // enough, and the range may be the list's own. Strong: if an allocation or a copy throws, or
    // the result would pass max_size() (std::length_error), the list is unchanged.
    template <class InputIt, linkedlists::detail::requireInputIterator<InputIt> = 0>
    void insert(InputIt begin, InputIt end) {
        this->appendChain(this->copyChain(begin, end, this->max_size() - this->size()));
    }

    // Appends copies of `init`'s elements, as the range insertion.
    void insert(std::initializer_list<myType> init) { insert(init.begin(), init.end()); }

    // Removes the first element == val, the earliest added of the equal ones.
    // On an empty list writes "Cannot delete from an empty list." and a line break to std::cout;
    // when no element equals val, "The item to be deleted is not in the list." and a line break.
    // O(n) to find the element, O(1) to unlink it; never allocates; the list is unchanged when a
    // message is written.
    void deleteNode(const myType& val) override;

    // Iterators that reach the elements as modifiable, first to last. O(1), never throw. The
    // const overloads, cbegin() and cend() give const_iterator.
    [[nodiscard]] iterator begin() noexcept { return iterator(this->first); }
    [[nodiscard]] iterator end() noexcept { return iterator(nullptr); }
    using base::begin;
    using base::end;

    // Exchanges the contents of two insertion-order lists. O(1), never throws, unless their
    // allocators are unequal and do not propagate: see linkedListType::swapLists.
    // NOLINTBEGIN(bugprone-exception-escape): only that case throws, and its noexcept says so
    void swap(unorderedLinkedList& other) noexcept(base::swapsFreely) { this->swapLists(other); }
    friend void swap(unorderedLinkedList& a, unorderedLinkedList& b) noexcept(base::swapsFreely) {
        a.swap(b);
    }
    // NOLINTEND(bugprone-exception-escape)

    // Same length and pairwise ==. O(n); never copies.
    friend bool operator==(const unorderedLinkedList& a, const unorderedLinkedList& b) {
        return a.equalElements(b);
    }
    friend bool operator!=(const unorderedLinkedList& a, const unorderedLinkedList& b) { return !(a == b); }
};

template <class myType, class Allocator>
const bool unorderedLinkedList<myType, Allocator>::search(const myType& val) {
    return this->searchEqual(val);
}

template <class myType, class Allocator>
void unorderedLinkedList<myType, Allocator>::insert(const myType& val) {
    this->checkRoom(1);
    this->appendNode(this->newNode(val));
}

template <class myType, class Allocator>
void unorderedLinkedList<myType, Allocator>::insertLast(const myType& val) {
    unorderedLinkedList::insert(val);
}

template <class myType, class Allocator>
void unorderedLinkedList<myType, Allocator>::deleteNode(const myType& val) {
    this->deleteFirstEqual(val);
}

namespace linkedlists::pmr {

// An insertion-order list whose nodes come from a std::pmr::memory_resource.
template <class T>
using unorderedLinkedList = ::unorderedLinkedList<T, std::pmr::polymorphic_allocator<T>>;

}  // namespace linkedlists::pmr

#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

#endif  // LINKEDLISTS_UNORDEREDLINKEDLIST_H
