// linkedListType.h: the node record and the abstract base of the singly linked lists.
//
// A list owns a chain of heap nodes, one per element, and keeps its length and both ends so
// that length(), front(), back() and appending are constant time. The concrete lists
// (orderedLinkedList, unorderedLinkedList) decide only where a new element goes; everything
// else, including the search and deletion walks they share, lives here.
#ifndef LINKEDLISTS_LINKEDLISTTYPE_H
#define LINKEDLISTS_LINKEDLISTTYPE_H

#include <algorithm>
#include <climits>
#include <cstddef>
#include <iostream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include <linkedlists/detail/elementChecks.h>
#include <linkedlists/detail/elementWriter.h>
#include <linkedlists/detail/storedObject.h>

// The operations return by value as `const bool`, `const int` and `const void`; that form is part
// of the published interface, and compilers flag it as having no effect. Keep that note out of the
// builds of the programs that include these headers.
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wignored-qualifiers"
#define LINKEDLISTS_COLD __attribute__((cold, noinline))
#else
#define LINKEDLISTS_COLD
#endif

// One node of a chain: the element and the next node (null in the final node).
template <class myType>
struct nodeType {
    myType info{};
    nodeType<myType>* link = nullptr;
};

// Nodes are made and released one at a time through Allocator, rebound to nodeType<myType>; the
// default, std::allocator, makes exactly the allocations that `new nodeType<myType>()` would.
template <class myType, class Allocator = std::allocator<myType>>
class linkedListType
    : private linkedlists::detail::storedObject<
          typename std::allocator_traits<Allocator>::template rebind_alloc<nodeType<myType>>> {
protected:
    template <bool isConst>
    class basicIterator;

    using nodeAllocator = typename std::allocator_traits<Allocator>::template rebind_alloc<nodeType<myType>>;
    using nodeTraits = std::allocator_traits<nodeAllocator>;

    static_assert(std::is_same_v<typename std::allocator_traits<Allocator>::value_type, myType>,
                  "linkedListType<T, Allocator>: Allocator::value_type must be T");
    static_assert(std::is_same_v<typename nodeTraits::pointer, nodeType<myType>*>,
                  "linkedListType<T, Allocator>: the allocator's pointer must be a plain pointer");

public:
    using allocator_type = Allocator;
    using pointer = typename std::allocator_traits<Allocator>::pointer;
    using const_pointer = typename std::allocator_traits<Allocator>::const_pointer;
    using value_type = myType;
    using reference = myType&;
    using const_reference = const myType&;
    using size_type = std::size_t;
    using difference_type = std::ptrdiff_t;
    using const_iterator = basicIterator<true>;
    // The base reaches elements as constant only, so that no iterator can break a sorted list's
    // order; the insertion-order list adds a mutable iterator of its own.
    using iterator = const_iterator;

    // An empty list. O(1), never throws unless the allocator's default constructor does.
    linkedListType() = default;

    // An empty list whose nodes come from `alloc`. O(1).
    explicit linkedListType(const Allocator& alloc) : holder(nodeAllocator(alloc)) {}

    // A list of copies of `list`'s elements, in its order, in nodes of its own, with the
    // allocator that select_on_container_copy_construction gives. O(n).
    // If an allocation or an element copy throws, the nodes made so far are released and the
    // exception propagates.
    linkedListType(linkedListType& list);

    // The same, with nodes from `alloc`. O(n); as the copy constructor when something throws.
    linkedListType(const linkedListType& list, const Allocator& alloc);

    // Takes over `list`'s chain and its allocator; `list` is left empty and usable. O(1), never
    // throws.
    linkedListType(linkedListType&& list) noexcept;

    // The same with nodes from `alloc`: O(1) when `alloc` equals `list`'s allocator; otherwise
    // each element is moved into a node of `alloc`'s, O(n), and `list` is then emptied.
    linkedListType(linkedListType&& list, const Allocator& alloc);

    // A copy of the allocator the nodes come from. O(1).
    [[nodiscard]] allocator_type get_allocator() const noexcept { return allocator_type(nodeAlloc()); }

    // Releases every node. O(n).
    virtual ~linkedListType();

    // Releases every node and leaves the list empty. O(n), never throws.
    void initializeList();

    // True when the list holds no element. O(1), never throws.
    const bool isEmptyList();

    // Writes every element, first to last, each followed by one blank, to std::cout; no line end.
    // O(n); makes no copy and no allocation. The same as print(std::cout).
    const void print();

    // Writes every element, first to last, each followed by one blank, to `os`; no line end.
    // O(n); the list is not changed. The characters and the stream's state afterwards are those
    // of `os << element << ' '` for each element: a failure sets the state bits (and throws where
    // os.exceptions() asks), and nothing is written after it. Numbers and texts in a stream state
    // where that gives what std::to_chars gives are formatted directly, in large blocks.
    void print(std::ostream& os) const;

    // Writes every element, last to first, each followed by one blank, to std::cout; no line end.
    // The same as reversePrint(std::cout).
    const void reversePrint();

    // Writes every element, last to first, to `os`, as print(os) writes them. O(n) time, never
    // recursive, and the list is not changed, so code that runs during the walk sees it as it is.
    // Up to 256 elements need no heap; a longer chain takes about 2 * max(sqrt(n), 256) node
    // pointers from the heap (50 KB for 10^7 elements), before anything is written:
    // std::bad_alloc can come only then.
    void reversePrint(std::ostream& os) const;

    // The number of elements. O(1), never throws.
    const int length();

    // The same as initializeList(): releases every node and leaves the list empty. O(n), never throws.
    void destroyList();

    // A copy of the first element, or a value-initialised myType when the list is empty. O(1);
    // if the copy throws, the list is unchanged.
    const myType front();

    // A copy of the final element, or a value-initialised myType when the list is empty. O(1);
    // if the copy throws, the list is unchanged.
    const myType back();

    // The first node of the chain, null when the list is empty. O(1), never throws.
    nodeType<myType>* firstPtr();

    // Replaces the contents with copies of `otherList`'s elements, in its order. O(n + m).
    // Strong guarantee: if an allocation or an element copy throws, the list is unchanged.
    // Copying a list into itself does nothing.
    void copyList(const linkedListType& otherList);

    // Writes the chain that starts at `head`, last to first, each element followed by one blank,
    // to std::cout; nothing for a null `head`. As reversePrint(os), without recursion.
    const void recursiveReversePrint(nodeType<myType>* head);

    // The same to `os`.
    void recursiveReversePrint(std::ostream& os, const nodeType<myType>* head) const;

    // Writes what print(os) writes. O(n).
    friend std::ostream& operator<<(std::ostream& os, const linkedListType& list) {
        list.print(os);
        return os;
    }

    // True when some element == val. O(n).
    virtual const bool search(const myType& val) = 0;

    // Adds a copy of val where the concrete list places new elements.
    virtual void insert(const myType& val) = 0;

    // Adds a copy of val; the concrete list says where.
    virtual void insertLast(const myType& val) = 0;

    // Removes the first element == val, or writes why it cannot.
    virtual void deleteNode(const myType& val) = 0;

    // Forward iterators over the elements, first to last, as constant. O(1), never throw.
    // An iterator stays valid until its element is deleted or the list is cleared or destroyed.
    [[nodiscard]] const_iterator begin() const noexcept { return const_iterator(first); }
    [[nodiscard]] const_iterator end() const noexcept { return const_iterator(nullptr); }
    [[nodiscard]] const_iterator cbegin() const noexcept { return begin(); }
    [[nodiscard]] const_iterator cend() const noexcept { return end(); }

    // The number of elements, as size_type. O(1), never throws.
    [[nodiscard]] size_type size() const noexcept { return static_cast<size_type>(count); }

    // True when the list holds no element. O(1), never throws.
    [[nodiscard]] bool empty() const noexcept { return first == nullptr; }

    // The most elements a list can hold: its length is kept as an int. O(1), never throws.
    [[nodiscard]] static constexpr size_type max_size() noexcept { return static_cast<size_type>(INT_MAX); }

    // Releases every node and leaves the list empty. O(n), never throws.
    void clear() noexcept { initializeList(); }

    // Removes every element == val and returns how many went; writes nothing. O(n).
    // val may be an element of the list. If == throws, the elements removed so far stay removed
    // and the list is valid; nothing leaks.
    size_type remove(const myType& val) {
        return remove_if([&val](const myType& element) { return element == val; });
    }

    // Removes every element for which pred(element) is true and returns how many went; writes
    // nothing. O(n). If pred throws, the elements removed so far stay removed and the list is
    // valid; nothing leaks.
    template <class Predicate>
    size_type remove_if(Predicate pred);

protected:
    static constexpr bool movesFreely =
        nodeTraits::propagate_on_container_move_assignment::value || nodeTraits::is_always_equal::value;
    static constexpr bool swapsFreely =
        nodeTraits::propagate_on_container_swap::value || nodeTraits::is_always_equal::value;

    // Copy assignment copies deeply (see copyList), with the strong guarantee, and takes the other
    // list's allocator when propagate_on_container_copy_assignment says so. Move assignment
    // releases the old chain, takes over the other's (and its allocator, when it propagates) and
    // leaves the other empty, never throwing; between unequal allocators that do not propagate it
    // moves each element into a node of its own instead, which may throw (the list is then as
    // before). Both are protected so that a list cannot be assigned through a reference to the
    // base from a list of the other kind; the concrete lists' own assignments are public.
    linkedListType& operator=(const linkedListType& otherList);
    linkedListType& operator=(linkedListType&& otherList) noexcept(movesFreely);

    // Exchanges the chains of two lists, which must have equal allocators. The concrete lists
    // offer swap() for lists of their own kind only, since a sorted list must not receive an
    // insertion-order chain.
    void swapContents(linkedListType& otherList) noexcept;

    // The concrete lists' swap(): the chains, and the allocators when propagate_on_container_swap
    // says so; O(1), never throws. Between unequal allocators that do not propagate, each list
    // gets copies of the other's elements in nodes of its own allocator instead: O(n + m), strong.
    void swapLists(linkedListType& otherList) noexcept(swapsFreely);

    // Shared steps of the concrete lists.

    // A detached node, value-initialised and then given a copy of val (or val moved in). If the
    // copy throws, the node is released.
    template <class Value>
    nodeType<myType>* newNode(Value&& val) {
        return makeNode(nodeAlloc(), std::forward<Value>(val));
    }
    template <class Value>
    static nodeType<myType>* makeNode(nodeAllocator& alloc, Value&& val);

    // Destroys and releases one node, or a chain from `head`. Never throw.
    void freeNode(nodeType<myType>* node) noexcept { destroyNode(nodeAlloc(), node); }
    static void destroyNode(nodeAllocator& alloc, nodeType<myType>* node) noexcept;
    void releaseChain(nodeType<myType>* head) noexcept { releaseChainOf(nodeAlloc(), head); }
    static void releaseChainOf(nodeAllocator& alloc, nodeType<myType>* head) noexcept;

    [[nodiscard]] nodeAllocator& nodeAlloc() noexcept { return this->stored(); }
    [[nodiscard]] const nodeAllocator& nodeAlloc() const noexcept { return this->stored(); }

    // Throws std::length_error unless `more` elements fit beside the ones held.
    void checkRoom(size_type more) const;
    [[noreturn]] static void throwTooLong();

    // A detached chain of copies of [begin, end), in order, and its length. Throws
    // std::length_error once it would grow past `room` nodes. If an allocation or a copy throws,
    // the nodes made so far are released and the exception propagates.
    struct chain {
        nodeType<myType>* head;
        nodeType<myType>* tail;
        int length;
    };
    template <class InputIt>
    chain copyChain(InputIt begin, InputIt end, size_type room) {
        return buildChain(nodeAlloc(), begin, end, room);
    }
    template <class InputIt>
    static chain buildChain(nodeAllocator& alloc, InputIt begin, InputIt end, size_type room);

    // Copies of the other list's elements, or its elements moved out, as a chain of `alloc`'s.
    static chain copiedChain(nodeAllocator& alloc, const linkedListType& other);
    static chain movedChain(nodeAllocator& alloc, linkedListType& other);

    // Links a detached chain after the final node. Never throws.
    void appendChain(chain added) noexcept;

    // Puts `replacement` in place of the list's chain and releases the old one. Never throws.
    void replaceChain(chain replacement) noexcept;

    // Same length and pairwise ==. O(n).
    [[nodiscard]] bool equalElements(const linkedListType& other) const;

    // Links `node` after `prev`, or at the head when `prev` is null, keeping last and count right.
    void linkAfter(nodeType<myType>* prev, nodeType<myType>* node) noexcept;

    // Links a node made by newNode() after the final node: linkAfter(last, node) without its
    // tests, for the appends that copying and the insertion-order list make in a row.
    void appendNode(nodeType<myType>* node) noexcept;

    // Where the first element == val stands: `link` is the pointer that leads to its node (first,
    // or the link of the node before it) and `prev` is that node before it, null at the head.
    // When no element equals val, *link is null and prev is the final node.
    struct position {
        nodeType<myType>* prev;
        nodeType<myType>** link;
    };
    position findEqual(const myType& val);

    // Unlinks the node at `where` and returns it, keeping last and count right.
    nodeType<myType>* detachAt(position where) noexcept;

    // Unlinks and releases the node at `where`, keeping last and count right.
    void unlinkAt(position where) noexcept { freeNode(detachAt(where)); }

    // The search of both concrete lists: a walk from first that stops at the first match.
    const bool searchEqual(const myType& val);

    // The deletion of both concrete lists: removes the first element == val, or writes one of
    // the two messages and leaves the list as it was.
    void deleteFirstEqual(const myType& val);

    int count = 0;
    nodeType<myType>* first = nullptr;
    nodeType<myType>* last = nullptr;

private:
    using holder = linkedlists::detail::storedObject<nodeAllocator>;

    // Writes why deleteNode removed nothing. Kept out of line: it is the rare case, and the stream
    // code would otherwise keep a deletion from being inlined where it is called.
    LINKEDLISTS_COLD static void reportNothingDeleted(bool listIsEmpty);

    // Writes the chain from `head` backwards to `os`, for both reverse printers; `length` as for
    // visitBackwards.
    static void writeBackwards(std::ostream& os, const nodeType<myType>* head, std::size_t length);

    // Calls visit(element) for the chain from `head`, last to first, until it returns false.
    // `length` is the chain's length when the caller knows it, which saves a walk.
    template <class Visit>
    static void visitBackwards(const nodeType<myType>* head, Visit visit, std::size_t length);
    static constexpr std::size_t unknownLength = static_cast<std::size_t>(-1);
};

// A forward iterator over a chain; isConst picks whether it reaches elements as constant. The
// mutable form converts to the constant one.
template <class myType, class Allocator>
template <bool isConst>
class linkedListType<myType, Allocator>::basicIterator {
    using node = std::conditional_t<isConst, const nodeType<myType>, nodeType<myType>>;

public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = myType;
    using difference_type = std::ptrdiff_t;
    using pointer = std::conditional_t<isConst, const myType*, myType*>;
    using reference = std::conditional_t<isConst, const myType&, myType&>;

    basicIterator() noexcept = default;
    // An iterator at `position`, or the end when it is null.
    explicit basicIterator(node* position) noexcept : node_(position) {}
    template <bool wasConst, std::enable_if_t<isConst && !wasConst, int> = 0>
    basicIterator(basicIterator<wasConst> other) noexcept  // NOLINT(google-explicit-constructor)
        : node_(other.node_) {}

    reference operator*() const noexcept { return node_->info; }
    pointer operator->() const noexcept { return std::addressof(node_->info); }

    basicIterator& operator++() noexcept {
        node_ = node_->link;
        return *this;
    }
    basicIterator operator++(int) noexcept {
        basicIterator before = *this;
        node_ = node_->link;
        return before;
    }

    friend bool operator==(basicIterator a, basicIterator b) noexcept { return a.node_ == b.node_; }
    friend bool operator!=(basicIterator a, basicIterator b) noexcept { return a.node_ != b.node_; }

private:
    template <bool>
    friend class basicIterator;

    node* node_ = nullptr;
};

template <class myType, class Allocator>
linkedListType<myType, Allocator>::linkedListType(linkedListType& list)
    : holder(nodeTraits::select_on_container_copy_construction(list.nodeAlloc())) {
    copyList(list);
}

template <class myType, class Allocator>
linkedListType<myType, Allocator>::linkedListType(const linkedListType& list, const Allocator& alloc)
    : holder(nodeAllocator(alloc)) {
    copyList(list);
}

template <class myType, class Allocator>
linkedListType<myType, Allocator>::linkedListType(linkedListType&& list) noexcept
    : holder(std::move(list.nodeAlloc())) {
    swapContents(list);
}

template <class myType, class Allocator>
linkedListType<myType, Allocator>::linkedListType(linkedListType&& list, const Allocator& alloc)
    : holder(nodeAllocator(alloc)) {
    if (nodeAlloc() == list.nodeAlloc()) {
        swapContents(list);
    } else {
        replaceChain(movedChain(nodeAlloc(), list));
        list.initializeList();
    }
}

template <class myType, class Allocator>
linkedListType<myType, Allocator>::~linkedListType() {
    releaseChain(first);
}

template <class myType, class Allocator>
linkedListType<myType, Allocator>& linkedListType<myType, Allocator>::operator=(
    const linkedListType& otherList) {
    if (this == &otherList) {
        return *this;
    }
    if constexpr (nodeTraits::propagate_on_container_copy_assignment::value) {
        if (nodeAlloc() != otherList.nodeAlloc()) {
            // The new chain is made with the allocator the list is about to take, and the old
            // one released with the allocator that made it.
            nodeAllocator taken = otherList.nodeAlloc();
            const chain copy = copiedChain(taken, otherList);
            initializeList();
            nodeAlloc() = std::move(taken);
            replaceChain(copy);
            return *this;
        }
        nodeAlloc() = otherList.nodeAlloc();
    }
    copyList(otherList);
    return *this;
}

template <class myType, class Allocator>
linkedListType<myType, Allocator>& linkedListType<myType, Allocator>::operator=(
    linkedListType&& otherList) noexcept(movesFreely) {
    if (this == &otherList) {
        return *this;
    }
    if constexpr (!movesFreely) {
        if (nodeAlloc() != otherList.nodeAlloc()) {
            replaceChain(movedChain(nodeAlloc(), otherList));
            otherList.initializeList();
            return *this;
        }
    }
    initializeList();
    if constexpr (nodeTraits::propagate_on_container_move_assignment::value) {
        nodeAlloc() = std::move(otherList.nodeAlloc());
    }
    swapContents(otherList);
    return *this;
}

template <class myType, class Allocator>
void linkedListType<myType, Allocator>::swapContents(linkedListType& otherList) noexcept {
    std::swap(count, otherList.count);
    std::swap(first, otherList.first);
    std::swap(last, otherList.last);
}

template <class myType, class Allocator>
void linkedListType<myType, Allocator>::swapLists(linkedListType& otherList) noexcept(swapsFreely) {
    if constexpr (!swapsFreely) {
        if (nodeAlloc() != otherList.nodeAlloc()) {
            const chain mine = copiedChain(otherList.nodeAlloc(), *this);
            chain theirs{nullptr, nullptr, 0};
            try {
                theirs = copiedChain(nodeAlloc(), otherList);
            } catch (...) {
                releaseChainOf(otherList.nodeAlloc(), mine.head);
                throw;
            }
            replaceChain(theirs);
            otherList.replaceChain(mine);
            return;
        }
    }
    if constexpr (nodeTraits::propagate_on_container_swap::value) {
        using std::swap;
        swap(nodeAlloc(), otherList.nodeAlloc());
    }
    swapContents(otherList);
}

template <class myType, class Allocator>
void linkedListType<myType, Allocator>::initializeList() {
    releaseChain(first);
    first = nullptr;
    last = nullptr;
    count = 0;
}

template <class myType, class Allocator>
void linkedListType<myType, Allocator>::destroyList() {
    initializeList();
}

template <class myType, class Allocator>
const bool linkedListType<myType, Allocator>::isEmptyList() {
    return first == nullptr;
}

template <class myType, class Allocator>
const int linkedListType<myType, Allocator>::length() {
    return count;
}

template <class myType, class Allocator>
const myType linkedListType<myType, Allocator>::front() {
    return first == nullptr ? myType() : first->info;
}

template <class myType, class Allocator>
const myType linkedListType<myType, Allocator>::back() {
    // Emptiness is read from first, as in front(); last is null exactly when first is.
    return first == nullptr ? myType() : last->info;
}

template <class myType, class Allocator>
nodeType<myType>* linkedListType<myType, Allocator>::firstPtr() {
    return first;
}

template <class myType, class Allocator>
const void linkedListType<myType, Allocator>::print() {
    print(std::cout);
}

template <class myType, class Allocator>
void linkedListType<myType, Allocator>::print(std::ostream& os) const {
    static_assert(linkedlists::detail::isPrintable<myType>::value,
                  "linkedListType<T>: printing a list needs std::ostream << on its element type");
    linkedlists::detail::elementWriter<myType> writer(os);
    for (const nodeType<myType>* node = first; node != nullptr; node = node->link) {
        if (!writer.write(node->info)) {
            break;
        }
    }
    writer.finish();
}

template <class myType, class Allocator>
const void linkedListType<myType, Allocator>::reversePrint() {
    reversePrint(std::cout);
}

template <class myType, class Allocator>
void linkedListType<myType, Allocator>::reversePrint(std::ostream& os) const {
    writeBackwards(os, first, size());
}

template <class myType, class Allocator>
const void linkedListType<myType, Allocator>::recursiveReversePrint(nodeType<myType>* head) {
    recursiveReversePrint(std::cout, head);
}

template <class myType, class Allocator>
void linkedListType<myType, Allocator>::recursiveReversePrint(std::ostream& os,
                                                              const nodeType<myType>* head) const {
    writeBackwards(os, head, unknownLength);
}

template <class myType, class Allocator>
void linkedListType<myType, Allocator>::writeBackwards(std::ostream& os, const nodeType<myType>* head,
                                                       std::size_t length) {
    static_assert(linkedlists::detail::isPrintable<myType>::value,
                  "linkedListType<T>: printing a list needs std::ostream << on its element type");
    linkedlists::detail::elementWriter<myType> writer(os);
    visitBackwards(
        head, [&writer](const myType& val) { return writer.write(val); }, length);
    writer.finish();
}

// The marks and the stretch being gathered share one block of node pointers, on the stack for a
// short chain and from the heap otherwise, indexed as arrays.
// NOLINTBEGIN(cppcoreguidelines-pro-bounds-pointer-arithmetic,cppcoreguidelines-pro-bounds-array-to-pointer-decay)
template <class myType, class Allocator>
template <class Visit>
void linkedListType<myType, Allocator>::visitBackwards(const nodeType<myType>* head, Visit visit,
                                                       std::size_t length) {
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
    std::unique_ptr<const nodeType<myType>*[]> heap;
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
        heap.reset(new const nodeType<myType>*[markCount + stretch]);
        marks = heap.get();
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

template <class myType, class Allocator>
void linkedListType<myType, Allocator>::copyList(const linkedListType& otherList) {
    if (this == &otherList) {
        return;
    }
    // The copy is made aside and put in place only once it is whole, so a failure leaves the
    // list as it was.
    replaceChain(copiedChain(nodeAlloc(), otherList));
}

template <class myType, class Allocator>
template <class Value>
nodeType<myType>* linkedListType<myType, Allocator>::makeNode(nodeAllocator& alloc, Value&& val) {
    // Value-initialised first (info is myType(), link is null), then given its element.
    nodeType<myType>* const node = nodeTraits::allocate(alloc, 1);
    try {
        nodeTraits::construct(alloc, node);
    } catch (...) {
        nodeTraits::deallocate(alloc, node, 1);
        throw;
    }
    try {
        node->info = std::forward<Value>(val);
    } catch (...) {
        destroyNode(alloc, node);
        throw;
    }
    return node;
}

template <class myType, class Allocator>
void linkedListType<myType, Allocator>::destroyNode(nodeAllocator& alloc, nodeType<myType>* node) noexcept {
    nodeTraits::destroy(alloc, node);
    nodeTraits::deallocate(alloc, node, 1);
}

template <class myType, class Allocator>
typename linkedListType<myType, Allocator>::chain linkedListType<myType, Allocator>::copiedChain(
    nodeAllocator& alloc, const linkedListType& other) {
    return buildChain(alloc, other.begin(), other.end(), max_size());
}

template <class myType, class Allocator>
typename linkedListType<myType, Allocator>::chain linkedListType<myType, Allocator>::movedChain(
    nodeAllocator& alloc, linkedListType& other) {
    const auto elements = [](nodeType<myType>* node) {
        return std::make_move_iterator(basicIterator<false>(node));
    };
    return buildChain(alloc, elements(other.first), elements(nullptr), max_size());
}

template <class myType, class Allocator>
void linkedListType<myType, Allocator>::checkRoom(size_type more) const {
    if (more > max_size() - size()) {
        throwTooLong();
    }
}

template <class myType, class Allocator>
void linkedListType<myType, Allocator>::throwTooLong() {
    throw std::length_error("linkedlists: a list cannot hold more than INT_MAX elements");
}

template <class myType, class Allocator>
template <class InputIt>
typename linkedListType<myType, Allocator>::chain linkedListType<myType, Allocator>::buildChain(
    nodeAllocator& alloc, InputIt begin, InputIt end, size_type room) {
    chain made{nullptr, nullptr, 0};
    try {
        for (; begin != end; ++begin) {
            if (static_cast<size_type>(made.length) == room) {
                throwTooLong();
            }
            nodeType<myType>* const node = makeNode(alloc, *begin);
            (made.head == nullptr ? made.head : made.tail->link) = node;
            made.tail = node;
            ++made.length;
        }
    } catch (...) {
        releaseChainOf(alloc, made.head);
        throw;
    }
    return made;
}

template <class myType, class Allocator>
void linkedListType<myType, Allocator>::appendChain(chain added) noexcept {
    if (added.head == nullptr) {
        return;
    }
    (first == nullptr ? first : last->link) = added.head;
    last = added.tail;
    count += added.length;
}

template <class myType, class Allocator>
void linkedListType<myType, Allocator>::replaceChain(chain replacement) noexcept {
    releaseChain(first);
    first = replacement.head;
    last = replacement.tail;
    count = replacement.length;
}

template <class myType, class Allocator>
bool linkedListType<myType, Allocator>::equalElements(const linkedListType& other) const {
    if (count != other.count) {
        return false;
    }
    const nodeType<myType>* mine = first;
    const nodeType<myType>* theirs = other.first;
    for (; mine != nullptr; mine = mine->link, theirs = theirs->link) {
        if (!(mine->info == theirs->info)) {
            return false;
        }
    }
    return true;
}

template <class myType, class Allocator>
template <class Predicate>
typename linkedListType<myType, Allocator>::size_type linkedListType<myType, Allocator>::remove_if(
    Predicate pred) {
    // Matching nodes are unlinked onto a chain of their own and released at the end, so that the
    // value a predicate compares with may itself be one of the elements removed.
    nodeType<myType>* removed = nullptr;
    size_type removedCount = 0;
    try {
        nodeType<myType>* prev = nullptr;
        nodeType<myType>** link = &first;
        while (*link != nullptr) {
            nodeType<myType>* const node = *link;
            if (pred(static_cast<const myType&>(node->info))) {
                detachAt({prev, link});
                node->link = removed;
                removed = node;
                ++removedCount;
            } else {
                prev = node;
                link = &node->link;
            }
        }
    } catch (...) {
        releaseChain(removed);
        throw;
    }
    releaseChain(removed);
    return removedCount;
}

template <class myType, class Allocator>
void linkedListType<myType, Allocator>::linkAfter(nodeType<myType>* prev, nodeType<myType>* node) noexcept {
    nodeType<myType>*& slot = prev == nullptr ? first : prev->link;
    node->link = slot;
    slot = node;
    if (node->link == nullptr) {
        last = node;
    }
    ++count;
}

template <class myType, class Allocator>
void linkedListType<myType, Allocator>::appendNode(nodeType<myType>* node) noexcept {
    (first == nullptr ? first : last->link) = node;
    last = node;
    ++count;
}

template <class myType, class Allocator>
typename linkedListType<myType, Allocator>::position linkedListType<myType, Allocator>::findEqual(
    const myType& val) {
    // Walking the pointer that leads to each node, rather than the node, lets a match at the head
    // be unlinked by the same steps as one further on.
    nodeType<myType>* prev = nullptr;
    nodeType<myType>** link = &first;
    while (*link != nullptr && !((*link)->info == val)) {
        prev = *link;
        link = &prev->link;
    }
    return {prev, link};
}

template <class myType, class Allocator>
nodeType<myType>* linkedListType<myType, Allocator>::detachAt(position where) noexcept {
    nodeType<myType>* const node = *where.link;
    *where.link = node->link;
    if (*where.link == nullptr) {  // the final node went
        last = where.prev;
    }
    --count;
    return node;
}

template <class myType, class Allocator>
const bool linkedListType<myType, Allocator>::searchEqual(const myType& val) {
    return *findEqual(val).link != nullptr;
}

template <class myType, class Allocator>
void linkedListType<myType, Allocator>::deleteFirstEqual(const myType& val) {
    const position found = findEqual(val);
    if (*found.link == nullptr) {
        reportNothingDeleted(first == nullptr);
        return;
    }
    unlinkAt(found);
}

template <class myType, class Allocator>
void linkedListType<myType, Allocator>::reportNothingDeleted(bool listIsEmpty) {
    std::cout << (listIsEmpty ? "Cannot delete from an empty list.\n"
                              : "The item to be deleted is not in the list.\n");
}

template <class myType, class Allocator>
void linkedListType<myType, Allocator>::releaseChainOf(nodeAllocator& alloc,
                                                       nodeType<myType>* head) noexcept {
    while (head != nullptr) {
        nodeType<myType>* const next = head->link;
        destroyNode(alloc, head);
        head = next;
    }
}

#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif
#undef LINKEDLISTS_COLD

#endif  // LINKEDLISTS_LINKEDLISTTYPE_H
