// expect: orderedLinkedList<T>: T must be copy constructible
#include <memory>

#include <linkedlists/orderedLinkedList.h>

int main() { orderedLinkedList<std::unique_ptr<int>> list; }
