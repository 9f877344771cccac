#include <iostream>
#include <iterator>

#include <linkedlists/unorderedLinkedList.h>

int main() {
    linkedlists::unorderedLinkedList<int> list{1, 2, 3};
    auto it = list.insert_after(list.before_begin(), 0);  // 0 1 2 3
    it = list.insert_after(std::next(it, 3), 4);          // 0 1 2 3 4, `it` at 4
    list.erase_after(list.begin());                       // 0 2 3 4
    linkedlists::unorderedLinkedList<int> more{7, 8};
    list.splice_after(it, more);  // all of `more`, in O(1): 0 2 3 4 7 8
    list.print();                 // to std::cout, each element followed by a blank
    std::cout << "| ";
    list.reversePrint();
    std::cout << "| size " << list.size() << ", back " << list.back() << '\n';
    list.deleteNode(5);  // writes "The item to be deleted is not in the list."
}
