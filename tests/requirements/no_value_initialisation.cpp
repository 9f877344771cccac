// expect: front() and back() give T() for an empty list, so T must be value-initialisable
// Only front() and back() make a T(): a list of such elements works until one of them is called.
#include <linkedlists/unorderedLinkedList.h>

struct element {
    explicit element(int v) : value(v) {}
    int value;
    bool operator==(const element& other) const { return value == other.value; }
};

int main() {
    unorderedLinkedList<element> list{element(1), element(2)};
    list.insert(element(3));
    const unorderedLinkedList<element> copy(list);
    return copy.search(element(2)) ? list.front().value : 0;
}
