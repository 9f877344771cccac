// expect: unorderedLinkedList<T>: T must be value-initialisable (T() must compile)
#include <linkedlists/unorderedLinkedList.h>

struct element {
    explicit element(int v) : value(v) {}
    int value;
    bool operator==(const element& other) const { return value == other.value; }
};

int main() { unorderedLinkedList<element> list; }
