// expect: printing a list needs std::ostream << on its element type
#include <linkedlists/unorderedLinkedList.h>

struct element {
    int value = 0;
    bool operator==(const element& other) const { return value == other.value; }
};

int main() {
    unorderedLinkedList<element> list;
    list.insert(element{});
    list.print();
}
