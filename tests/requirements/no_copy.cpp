// expect: use of deleted function || call to implicitly-deleted copy constructor
// A list of elements that cannot be copied is moved, never copied.
#include <memory>

#include <linkedlists/orderedLinkedList.h>

struct byPointee {
    bool operator()(const std::unique_ptr<int>& a, const std::unique_ptr<int>& b) const { return *a < *b; }
};

int main() {
    orderedLinkedList<std::unique_ptr<int>, byPointee> list;
    list.insert(std::make_unique<int>(1));
    const orderedLinkedList<std::unique_ptr<int>, byPointee> copy = list;
}
