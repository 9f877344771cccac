// expect: orderedLinkedList<T>: the default order needs < on T giving bool
#include <linkedlists/orderedLinkedList.h>

struct element {
    int value = 0;
    bool operator==(const element& other) const { return value == other.value; }
};

int main() {
    orderedLinkedList<element> list;
    list.insert(element{1});
}
