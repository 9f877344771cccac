// orderedLinkedList.h: a singly linked list that keeps its elements in ascending order under <.
#ifndef LINKEDLISTS_ORDEREDLINKEDLIST_H
#define LINKEDLISTS_ORDEREDLINKEDLIST_H

#include <linkedlists/linkedListType.h>

#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wignored-qualifiers"
#endif

// Elements need ==, < and >= besides what linkedListType asks for. Equal elements stand next to
// each other, the one inserted last first.
template <class myType>
class orderedLinkedList : public linkedListType<myType> {
public:
    // True when some element == val. O(n): the walk does not stop early at a greater element,
    // so an absent value costs a whole walk. Never copies or allocates.
    const bool search(const myType& val) override;

    // Adds a copy of val immediately before the first element that is not less than it, or at
    // the end when there is none. O(n). If the allocation or the copy throws, the list is unchanged.
    void insert(const myType& val) override;

    // The same as insert(): the element goes to its place in the order.
    void insertLast(const myType& val) override;

    // Removes the first element == val (in an ascending list, the last inserted of the equal ones).
    // On an empty list writes "Cannot delete from an empty list." and a line break to std::cout;
    // when no element equals val, "The item to be deleted is not in the list." and a line break.
    // O(n), never allocates; the list is unchanged when a message is written.
    void deleteNode(const myType& val) override;

    // Exchanges the contents of two sorted lists. O(1), never throws.
    void swap(orderedLinkedList& other) noexcept { this->swapContents(other); }
    friend void swap(orderedLinkedList& a, orderedLinkedList& b) noexcept { a.swap(b); }
};

template <class myType>
const bool orderedLinkedList<myType>::search(const myType& val) {
    return this->searchEqual(val);
}

template <class myType>
void orderedLinkedList<myType>::insert(const myType& val) {
    // The head test is >= and the walk's test is <: for ordinary values the same rule, while a
    // NaN, for which neither holds, lands right after the first node.
    nodeType<myType>* prev = nullptr;
    if (this->first != nullptr && !(this->first->info >= val)) {
        prev = this->first;
        while (prev->link != nullptr && prev->link->info < val) {
            prev = prev->link;
        }
    }
    this->linkAfter(prev, this->newNode(val));
}

template <class myType>
void orderedLinkedList<myType>::insertLast(const myType& val) {
    orderedLinkedList::insert(val);
}

template <class myType>
void orderedLinkedList<myType>::deleteNode(const myType& val) {
    this->deleteFirstEqual(val);
}

#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

#endif  // LINKEDLISTS_ORDEREDLINKEDLIST_H
