// expect: compiles
// The textbook spellings still work at global scope, deriving from the classes included.
#include <linkedlists/orderedLinkedList.h>
#include <linkedlists/unorderedLinkedList.h>

template <class myType>
class countingList : public unorderedLinkedList<myType> {
public:
    int nodes() {
        int walked = 0;
        // The base class depends on myType, so first and count are found only through this->.
        for (nodeType<myType>* node = this->first; node != nullptr; node = node->link) {
            ++walked;
        }
        // A walk that disagrees with count gives -1, which fails the comparison with 1 in main.
        return walked == this->count ? walked : -1;
    }
};

template <class myType>
class sortedWithCount : public orderedLinkedList<myType> {
public:
    int length() { return this->count; }
};

int main() {
    countingList<int> list;
    list.insert(1);
    // Binds only while unorderedLinkedList<int> derives, publicly and unambiguously, from
    // linkedListType<int>.
    linkedListType<int>& base = list;
    sortedWithCount<int> sorted;
    sorted.insert(2);
    return list.nodes() == 1 && base.length() == 1 && sorted.length() == 1 ? 0 : 1;
}
