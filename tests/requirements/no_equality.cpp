// expect: no matching function for call to || no matching member function for call to 'search'
// An element type without == takes everything but what compares with it: search does not compile.
#include <linkedlists/unorderedLinkedList.h>

struct element {
    int value = 0;
};

int main() {
    unorderedLinkedList<element> list{element{1}};
    list.push_front(element{0});
    return list.search(element{1}) ? 0 : 1;
}
