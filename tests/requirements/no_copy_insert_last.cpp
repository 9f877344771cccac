// expect: cannot bind rvalue reference || no matching member function for call to 'insertLast'
// insertLast copies its argument: for elements that cannot be copied, only an rvalue goes in.
#include <memory>

#include <linkedlists/unorderedLinkedList.h>

int main() {
    unorderedLinkedList<std::unique_ptr<int>> list;
    list.insertLast(std::make_unique<int>(1));
    std::unique_ptr<int> kept = std::make_unique<int>(2);
    list.insertLast(kept);
}
