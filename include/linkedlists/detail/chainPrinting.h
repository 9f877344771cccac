// detail/chainPrinting.h: writing a chain's elements to a stream, first to last and last to
// first, through the element writer; the backward walk that the reverse printers share.
#ifndef LINKEDLISTS_DETAIL_CHAINPRINTING_H
#define LINKEDLISTS_DETAIL_CHAINPRINTING_H

#include <cstddef>
#include <ostream>

#include <linkedlists/detail/chains.h>
#include <linkedlists/detail/elementChecks.h>
#include <linkedlists/detail/elementWriter.h>

namespace linkedlists::detail {

// What the backward walk is told when the caller does not know the chain's length.
inline constexpr std::size_t unknownLength = static_cast<std::size_t>(-1);

// Calls visit(element) for the chain from `head`, last to first, until it returns false.
// `length` is the chain's length when the caller knows it (unknownLength otherwise), which saves
// a walk. O(n) time, never recursive, and the chain is not changed, so code that runs during the
// walk sees it as it is. Up to 256 elements need no heap; a longer chain takes about
// 2 * max(sqrt(n), 256) node pointers from the heap, before the first visit: std::bad_alloc can
// come only then.
// The marks and the stretch being gathered share one block of node pointers, on the stack for a
// short chain and from the heap otherwise, indexed as arrays.
// NOLINTBEGIN(cppcoreguidelines-pro-bounds-pointer-arithmetic,cppcoreguidelines-pro-bounds-array-to-pointer-decay)
template <class myType, class Visit>
void visitBackwards(const nodeType<myType>* head, Visit visit, std::size_t length) {
    // One call level per node would exhaust the stack, and turning the chain around would show a
    // broken list to whatever runs during the walk. Instead: marks at every k-th node, k about
    // sqrt(n) but at least 256, then each stretch between two marks, the last one first,
    // gathered and visited backwards. Three walks in all, and n/k + k pointers.
    if (length == unknownLength) {
        length = 0;
        for (const nodeType<myType>* node = head; node != nullptr; node = node->link) {
            ++length;
        }
    }
    if (length == 0) {
        return;
    }
    // Up to 256 elements are one stretch on the stack.
    constexpr std::size_t onStack = 256;
    const nodeType<myType>* stackNodes[onStack];
    // The heap block, given back however the walk ends (a write may throw). Not a unique_ptr, whose
    // header would cost every user of the lists <tuple>'s compile time.
    struct heapBlock {
        const nodeType<myType>** pointers = nullptr;
        heapBlock() = default;
        heapBlock(const heapBlock&) = delete;
        heapBlock& operator=(const heapBlock&) = delete;
        heapBlock(heapBlock&&) = delete;
        heapBlock& operator=(heapBlock&&) = delete;
        ~heapBlock() { delete[] pointers; }  // NOLINT(cppcoreguidelines-owning-memory)
    } heap;
    std::size_t stretch = length;
    std::size_t markCount = 1;
    const nodeType<myType>** marks = nullptr;
    const nodeType<myType>** nodes = stackNodes;
    if (length > onStack) {
        stretch = onStack;
        while (stretch * stretch < length) {
            ++stretch;
        }
        markCount = (length + stretch - 1) / stretch;
        heap.pointers =
            new const nodeType<myType>*[markCount + stretch];  // NOLINT(cppcoreguidelines-owning-memory)
        marks = heap.pointers;
        nodes = marks + markCount;
    }
    // The walk that sets the marks gathers the last stretch as it goes, into the bottom of the
    // block, first node first.
    const nodeType<myType>* node = head;
    for (std::size_t mark = 0; mark + 1 < markCount; ++mark) {
        marks[mark] = node;
        for (std::size_t step = 0; step < stretch && node != nullptr; ++step) {
            node = node->link;
        }
    }
    std::size_t size = 0;
    for (; size < length - (markCount - 1) * stretch && node != nullptr; node = node->link) {
        nodes[size++] = node;
    }
    // Each stretch is visited while the one before it is gathered, a node per element, so that
    // the walk's loads overlap the writing instead of waiting alone; the stretch gathered goes
    // into the slots just visited. They alternate: a stretch gathered first node at the bottom
    // is visited from its top down, and the next is gathered first node at the top; one gathered
    // first node at the top is visited from its bottom up, and the next is gathered first node
    // at the bottom. A stretch at the top ends at the last slot; one at the bottom starts at 0.
    bool fromTop = true;
    for (std::size_t mark = markCount - 1;; --mark) {
        const nodeType<myType>* next = mark > 0 ? marks[mark - 1] : nullptr;
        std::size_t gathered = 0;
        const std::size_t lowest = fromTop ? 0 : stretch - size;
        for (std::size_t visited = 0; visited < size; ++visited) {
            if (!visit(nodes[fromTop ? lowest + size - 1 - visited : lowest + visited]->info)) {
                return;
            }
            if (next != nullptr && gathered < stretch) {
                nodes[fromTop ? stretch - 1 - gathered : gathered] = next;
                ++gathered;
                next = next->link;
            }
        }
        if (mark == 0) {
            return;
        }
        for (; next != nullptr && gathered < stretch; next = next->link) {
            nodes[fromTop ? stretch - 1 - gathered : gathered] = next;
            ++gathered;
        }
        size = gathered;
        fromTop = !fromTop;
    }
}
// NOLINTEND(cppcoreguidelines-pro-bounds-pointer-arithmetic,cppcoreguidelines-pro-bounds-array-to-pointer-decay)

// Writes every element of the chain from `head`, first to last, each followed by one blank, as
// `os << element << ' '` would. Makes no copy and no allocation.
template <class myType>
void writeChain(std::ostream& os, const nodeType<myType>* head) {
    static_assert(isPrintable<myType>::value,
                  "linkedListType<T>: printing a list needs std::ostream << on its element type");
    elementWriter<myType> writer(os);
    writer.writeEach([node = head]() mutable -> const myType* {
        if (node == nullptr) {
            return nullptr;
        }
        const nodeType<myType>* const at = node;
        node = at->link;
        return std::addressof(at->info);
    });
    writer.finish();
}

// The same last to first; `length` as for visitBackwards.
template <class myType>
void writeChainBackwards(std::ostream& os, const nodeType<myType>* head, std::size_t length) {
    static_assert(isPrintable<myType>::value,
                  "linkedListType<T>: printing a list needs std::ostream << on its element type");
    elementWriter<myType> writer(os);
    visitBackwards(
        head, [&writer](const myType& val) { return writer.write(val); }, length);
    writer.finish();
}

}  // namespace linkedlists::detail

#endif  // LINKEDLISTS_DETAIL_CHAINPRINTING_H
