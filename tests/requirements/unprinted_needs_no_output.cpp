// expect: compiles
// A list whose element cannot be written works as long as it is not printed; a comparison of
// the user's stands in for < and >=.
#include <linkedlists/orderedLinkedList.h>
#include <linkedlists/unorderedLinkedList.h>

struct element {
    int value = 0;
    bool operator==(const element& other) const { return value == other.value; }
};

struct byValue {
    bool operator()(const element& a, const element& b) const { return a.value < b.value; }
};

int main() {
    unorderedLinkedList<element> list{element{1}};
    orderedLinkedList<element, byValue> sorted(list.begin(), list.end());
    return sorted.search(element{1}) && list.search(element{1}) ? 0 : 1;
}
