// expect: unorderedLinkedList<T>: T must have == giving bool
#include <linkedlists/unorderedLinkedList.h>

struct element {
    int value = 0;
};

int main() { unorderedLinkedList<element> list; }
