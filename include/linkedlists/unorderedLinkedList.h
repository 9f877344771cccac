// unorderedLinkedList.h: a singly linked list that keeps its elements in the order they were added.
#ifndef LINKEDLISTS_UNORDEREDLINKEDLIST_H
#define LINKEDLISTS_UNORDEREDLINKEDLIST_H

#include <initializer_list>

#include <linkedlists/linkedListType.h>

#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wignored-qualifiers"
#endif

// Elements need == besides what linkedListType asks for. Duplicates are kept, in the order added.
template <class myType>
class unorderedLinkedList : public linkedListType<myType> {
    static_assert(std::is_default_constructible_v<myType>,
                  "unorderedLinkedList<T>: T must be value-initialisable (T() must compile)");
    static_assert(std::is_copy_constructible_v<myType> && std::is_copy_assignable_v<myType>,
                  "unorderedLinkedList<T>: T must be copy constructible and copy assignable");
    static_assert(linkedlists::detail::hasEqual<myType>::value,
                  "unorderedLinkedList<T>: T must have == giving bool");

    using base = linkedListType<myType>;

public:
    using typename base::size_type;
    // Elements can be changed through it: their order is the list's own business.
    using iterator = typename base::template basicIterator<false>;
    using typename base::const_iterator;

    // An empty list. O(1), never throws.
    unorderedLinkedList() = default;

    // A list of copies of the elements of [first, last), in their order. O(k); input iterators
    // are enough. If an allocation or a copy throws, nothing leaks and the exception propagates.
    template <class InputIt, linkedlists::detail::requireInputIterator<InputIt> = 0>
    unorderedLinkedList(InputIt first, InputIt last) {
        insert(first, last);
    }

    // A list of copies of `init`'s elements, in their order. O(k), as the range constructor.
    unorderedLinkedList(std::initializer_list<myType> init) { insert(init.begin(), init.end()); }

    // True when some element == val. O(n); never copies or allocates.
    const bool search(const myType& val) override;

    // Appends a copy of val after the final element. O(1). If the allocation or the copy throws,
    // the list is unchanged; std::length_error when the list already holds max_size() elements.
    void insert(const myType& val) override;

    // The same as insert(): appends a copy of val. O(1).
    void insertLast(const myType& val) override;

    // Appends copies of the elements of [first, last), in their order. O(k); input iterators are
    // enough, and the range may be the list's own. Strong: if an allocation or a copy throws, or
    // the result would pass max_size() (std::length_error), the list is unchanged.
    template <class InputIt, linkedlists::detail::requireInputIterator<InputIt> = 0>
    void insert(InputIt first, InputIt last) {
        this->appendChain(this->copyChain(first, last, this->max_size() - this->size()));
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

    // Exchanges the contents of two insertion-order lists. O(1), never throws.
    void swap(unorderedLinkedList& other) noexcept { this->swapContents(other); }
    friend void swap(unorderedLinkedList& a, unorderedLinkedList& b) noexcept { a.swap(b); }

    // Same length and pairwise ==. O(n); never copies.
    friend bool operator==(const unorderedLinkedList& a, const unorderedLinkedList& b) {
        return a.equalElements(b);
    }
    friend bool operator!=(const unorderedLinkedList& a, const unorderedLinkedList& b) { return !(a == b); }
};

template <class myType>
const bool unorderedLinkedList<myType>::search(const myType& val) {
    return this->searchEqual(val);
}

template <class myType>
void unorderedLinkedList<myType>::insert(const myType& val) {
    this->checkRoom(1);
    this->appendNode(this->newNode(val));
}

template <class myType>
void unorderedLinkedList<myType>::insertLast(const myType& val) {
    unorderedLinkedList::insert(val);
}

template <class myType>
void unorderedLinkedList<myType>::deleteNode(const myType& val) {
    this->deleteFirstEqual(val);
}

#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

#endif  // LINKEDLISTS_UNORDEREDLINKEDLIST_H
