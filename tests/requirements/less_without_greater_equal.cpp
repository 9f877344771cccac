// expect: compiles
// Under the default order, a type with < and == but no >= is placed by !(e < val).
#include <linkedlists/orderedLinkedList.h>

struct element {
    int value = 0;
    bool operator==(const element& other) const { return value == other.value; }
    bool operator<(const element& other) const { return value < other.value; }
};

int main() {
    orderedLinkedList<element> list{element{3}, element{1}};
    list.insert(element{2});
    list.insert(element{0});
    return list.front().value == 0 && list.back().value == 3 ? 0 : 1;
}
