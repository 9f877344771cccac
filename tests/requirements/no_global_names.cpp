// expect: compiles
// With LINKEDLISTS_NO_GLOBAL_NAMES the library puts no name at global scope, so a program may
// have a nodeType of its own; the lists are still there under linkedlists::.
#define LINKEDLISTS_NO_GLOBAL_NAMES
#include <linkedlists/orderedLinkedList.h>
#include <linkedlists/unorderedLinkedList.h>

template <class T>
struct nodeType {
    T payload;
};
struct orderedLinkedList {};

int main() {
    linkedlists::orderedLinkedList<int> sorted{2, 1};
    linkedlists::unorderedLinkedList<int> loose{3};
    const nodeType<int> mine{sorted.front()};
    const orderedLinkedList unrelated;
    static_cast<void>(unrelated);
    return mine.payload == 1 && loose.front() == 3 ? 0 : 1;
}
