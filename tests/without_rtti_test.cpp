// The lists built without run-time type information (-fno-rtti): the printers take the stream
// path for every element, and a list behind a polymorphic_allocator calls every resource,
// a nodePool included, through memory_resource. No GoogleTest here, whose library is built with
// type information: each check prints what it saw and the program fails on the first miss. Where
// the standard library has no std::pmr, the lists over resources are left out, and it says so.
#include <cstdio>
#include <sstream>
#include <string>

#include <linkedlists/nodePool.h>
#include <linkedlists/orderedLinkedList.h>
#include <linkedlists/unorderedLinkedList.h>

#if LINKEDLISTS_HAS_PMR
#include <memory_resource>
#endif

namespace {

bool expectText(const std::string& what, const std::string& seen, const std::string& expected) {
    if (seen == expected) {
        return true;
    }
    std::printf("%s: \"%s\", expected \"%s\"\n", what.c_str(), seen.c_str(), expected.c_str());
    return false;
}

template <class List>
std::string printed(const List& list) {
    std::ostringstream out;
    list.print(out);
    return out.str();
}

}  // namespace

int main() {
#if LINKEDLISTS_HAS_PMR
    linkedlists::nodePool pool;
    std::pmr::monotonic_buffer_resource monotonic;
    linkedlists::pmr::unorderedLinkedList<int> overPool({3, 1, 2}, &pool);
    linkedlists::pmr::orderedLinkedList<int> overMonotonic({3, 1, 2}, &monotonic);
    overPool.push_back(-40);
    overMonotonic.insert(0);
    linkedlists::pmr::unorderedLinkedList<int> copied(overPool, &monotonic);
    copied.push_front(7);
    const bool passed =
        expectText("over the pool", printed(overPool), "3 1 2 -40 ") &&
        expectText("over a monotonic buffer", printed(overMonotonic), "0 1 2 3 ") &&
        expectText("copied from the pool", printed(copied), "7 3 1 2 -40 ") &&
        expectText("doubles", printed(unorderedLinkedList<double>{0.25, 1e21}), "0.25 1e+21 ");
#else
    std::printf(
        "the lists over a nodePool and a monotonic buffer are left out: they need std::pmr, and this "
        "standard library has no <memory_resource>\n");
    const bool passed =
        expectText("doubles", printed(unorderedLinkedList<double>{0.25, 1e21}), "0.25 1e+21 ");
#endif
    return passed ? 0 : 1;
}
