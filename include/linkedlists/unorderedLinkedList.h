// unorderedLinkedList.h: a singly linked list that keeps its elements in the order they were added.
#ifndef LINKEDLISTS_UNORDEREDLINKEDLIST_H
#define LINKEDLISTS_UNORDEREDLINKEDLIST_H

#include <linkedlists/linkedListType.h>

#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wignored-qualifiers"
#endif

// Elements need == besides what linkedListType asks for. Duplicates are kept, in the order added.
template <class myType>
class unorderedLinkedList : public linkedListType<myType> {
public:
    // True when some element == val. O(n); never copies or allocates.
    const bool search(const myType& val) override;

    // Appends a copy of val after the final element. O(1). If the allocation or the copy throws,
    // the list is unchanged.
    void insert(const myType& val) override;

    // The same as insert(): appends a copy of val. O(1).
    void insertLast(const myType& val) override;

    // Removes the first element == val, the earliest added of the equal ones.
    // On an empty list writes "Cannot delete from an empty list." and a line break to std::cout;
    // when no element equals val, "The item to be deleted is not in the list." and a line break.
    // O(n) to find the element, O(1) to unlink it; never allocates; the list is unchanged when a
    // message is written.
    void deleteNode(const myType& val) override;

    // Exchanges the contents of two insertion-order lists. O(1), never throws.
    void swap(unorderedLinkedList& other) noexcept { this->swapContents(other); }
    friend void swap(unorderedLinkedList& a, unorderedLinkedList& b) noexcept { a.swap(b); }
};

template <class myType>
const bool unorderedLinkedList<myType>::search(const myType& val) {
    return this->searchEqual(val);
}

template <class myType>
void unorderedLinkedList<myType>::insert(const myType& val) {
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
