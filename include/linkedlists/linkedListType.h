// linkedListType.h: the abstract base of the singly linked lists: the textbook interface and the
// standard containers' spellings beside it.
//
// A list owns a chain of heap nodes, one per element, and keeps its length and both ends so
// that length(), front(), back() and appending are constant time. The concrete lists
// (orderedLinkedList, unorderedLinkedList) decide only where a new element goes; everything
// else they share is below this class: detail/listCore.h (positions, checks, the operations that
// rearrange nodes), detail/listStorage.h (where nodes come from and go to), detail/chains.h (the
// node record and the algorithms on chains), detail/listIterator.h and detail/chainPrinting.h.
#ifndef LINKEDLISTS_LINKEDLISTTYPE_H
#define LINKEDLISTS_LINKEDLISTTYPE_H

#include <climits>
#include <cstddef>
#include <iostream>
#include <type_traits>
#include <utility>

#include <linkedlists/detail/chainPrinting.h>
#include <linkedlists/detail/chains.h>
#include <linkedlists/detail/config.h>
#include <linkedlists/detail/debuggerScripts.h>
#include <linkedlists/detail/elementChecks.h>
#include <linkedlists/detail/listCore.h>
#include <linkedlists/detail/standardLibrary.h>
#include <linkedlists/hardening.h>

// The operations return by value as `const bool`, `const int` and `const void`; that form is part
// of the published interface, and compilers flag it as having no effect. Keep that note out of the
// builds of the programs that include these headers.
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wignored-qualifiers"
#endif

namespace linkedlists {

/// Nodes are made and released one at a time through Allocator, rebound to nodeType\<myType\>; the
/// default, std::allocator, makes exactly the allocations that `new nodeType<myType>()` would.
template <class myType, class Allocator = std::allocator<myType>>
// The copy operations take copySource: the class itself where the elements can be copied.
// NOLINTNEXTLINE(cppcoreguidelines-special-member-functions)
class linkedListType : public linkedlists::detail::listCore<myType, Allocator> {
    using core = linkedlists::detail::listCore<myType, Allocator>;

protected:
    /// \cond
    using typename core::chain;
    using typename core::comparedElement;
    using typename core::copiedElement;
    template <class List>
    using copySource = typename core::template copySource<List>;
    /// \endcond
public:
    /// The allocator the list was given.
    using allocator_type = Allocator;
    /// The allocator's pointer to an element.
    using pointer = typename std::allocator_traits<Allocator>::pointer;
    /// The allocator's pointer to a constant element.
    using const_pointer = typename std::allocator_traits<Allocator>::const_pointer;
    /// The element type.
    using value_type = myType;
    /// A reference to an element.
    using reference = myType&;
    /// A reference to a constant element.
    using const_reference = const myType&;
    /// The type of size() and of counts: std::size_t.
    using size_type = std::size_t;
    /// The distance between two iterators.
    using difference_type = std::ptrdiff_t;
    /// A forward iterator that reaches the elements as constant.
    using const_iterator = typename core::const_iterator;
    /// A node taken out of a list with its element (extract, extract_after), which a list of
    /// either kind with this element type and allocator takes back without an allocation or a
    /// copy (insert, insert_after). Move-only: empty(), explicit operator bool, value(),
    /// get_allocator(); it releases its node when it is destroyed.
    using node_type = typename core::node_type;
    /// The base reaches elements as constant only, so that no iterator can break a sorted list's
    /// order; the insertion-order list adds a mutable iterator of its own.
    using iterator = const_iterator;

    /// An empty list with a value-initialised allocator. O(1), never throws unless the
    /// allocator's default constructor does.
    linkedListType() noexcept(std::is_nothrow_default_constructible_v<typename core::nodeAllocator>)
        : core() {}

    /// An empty list whose nodes come from `alloc`. O(1).
    explicit linkedListType(const Allocator& alloc) : core(alloc) {}

    /// A list of copies of `list`'s elements, in its order, in nodes of its own, with the
    /// allocator that select_on_container_copy_construction gives. O(n).
    /// If an allocation or an element copy throws, the nodes made so far are released and the
    /// exception propagates. The textbook form takes its source as non-constant; the constant
    /// form beside it makes the lists copyable as every standard container is.
    linkedListType(copySource<linkedListType>& list);
    /// \overload
    linkedListType(const copySource<linkedListType>& list);

    /// The same, with nodes from `alloc`. O(n); as the copy constructor when something throws.
    linkedListType(const copySource<linkedListType>& list, const Allocator& alloc);

    /// Takes over `list`'s chain and its allocator; `list` is left empty and usable. O(1), never
    /// throws.
    linkedListType(linkedListType&& list) noexcept;

    /// The same with nodes from `alloc`: O(1) when `alloc` equals `list`'s allocator; otherwise
    /// O(n): every node is made first, then each element is moved into one and `list` is emptied.
    /// If an allocation throws, `list` is unchanged; if moving an element throws, nothing leaks
    /// and `list` keeps every node, the elements moved before in their moved-from state.
    linkedListType(linkedListType&& list, const Allocator& alloc);

    /// A copy of the allocator the nodes come from. O(1).
    [[nodiscard]] allocator_type get_allocator() const noexcept { return allocator_type(this->nodeAlloc()); }

    /// Releases every node. O(n).
    virtual ~linkedListType();

    /// Releases every node and leaves the list empty. O(n), never throws.
    void initializeList();

    /// True when the list holds no element. O(1), never throws.
    const bool isEmptyList();
    /// \overload
    [[nodiscard]] const bool isEmptyList() const;

    /// Writes every element, first to last, each followed by one blank, to std::cout; no line end.
    /// O(n); makes no copy and no allocation. The same as print(std::cout).
    const void print();
    /// \overload
    const void print() const;

    /// Writes every element, first to last, each followed by one blank, to `os`; no line end.
    /// O(n); the list is not changed. The characters and the stream's state afterwards are those
    /// of `os << element << ' '` for each element: a failure sets the state bits (and throws where
    /// os.exceptions() asks), and nothing is written after it. Numbers and texts in a stream state
    /// where that gives what std::to_chars gives are formatted directly, in large blocks.
    void print(std::ostream& os) const;

    /// Writes every element, last to first, each followed by one blank, to std::cout; no line end.
    /// The same as reversePrint(std::cout).
    const void reversePrint();
    /// \overload
    const void reversePrint() const;

    /// Writes every element, last to first, to `os`, as print(os) writes them. O(n) time, never
    /// recursive, and the list is not changed, so code that runs during the walk sees it as it is.
    /// Up to 256 elements need no heap; a longer chain takes about 2 * max(sqrt(n), 256) node
    /// pointers from the heap (50 KB for 10^7 elements), before anything is written:
    /// std::bad_alloc can come only then.
    void reversePrint(std::ostream& os) const;

    /// The number of elements. O(1), never throws.
    const int length();
    /// \overload
    [[nodiscard]] const int length() const;

    /// The same as initializeList(): releases every node and leaves the list empty. O(n), never throws.
    void destroyList();

    /// A copy of the first element, or a value-initialised myType when the list is empty. O(1);
    /// if the copy throws, the list is unchanged. Only these two need myType().
    const myType front();
    /// \overload
    [[nodiscard]] const myType front() const;

    /// A copy of the final element, or a value-initialised myType when the list is empty. O(1);
    /// if the copy throws, the list is unchanged.
    const myType back();
    /// \overload
    [[nodiscard]] const myType back() const;

    /// The first node of the chain, null when the list is empty. O(1), never throws.
    nodeType<myType>* firstPtr();

    /// Replaces the contents with copies of `otherList`'s elements, in its order. O(n + m).
    /// Strong guarantee: if an allocation or an element copy throws, the list is unchanged.
    /// Copying a list into itself does nothing.
    void copyList(const linkedListType& otherList);

    /// Writes the chain that starts at `head`, last to first, each element followed by one blank,
    /// to std::cout; nothing for a null `head`. As reversePrint(os), without recursion.
    const void recursiveReversePrint(nodeType<myType>* head);

    /// The same to `os`.
    void recursiveReversePrint(std::ostream& os, const nodeType<myType>* head) const;

    /// Writes what print(os) writes. O(n).
    friend std::ostream& operator<<(std::ostream& os, const linkedListType& list) {
        list.print(os);
        return os;
    }

    /// True when some element == val. O(n). Takes `const myType&`; for an element type without
    /// ==, a type that no argument converts to (a call does not compile).
    virtual const bool search(const comparedElement& val) = 0;

    /// The same walk on a constant list: what both lists' own search() answers. O(n); never
    /// copies or allocates.
    [[nodiscard]] const bool search(const comparedElement& val) const;

    /// Adds a copy of val where the concrete list places new elements. Takes `const myType&`; for
    /// an element type that cannot be copied, a type that no argument converts to.
    virtual void insert(const copiedElement& val) = 0;

    /// Adds a copy of val; the concrete list says where.
    virtual void insertLast(const copiedElement& val) = 0;

    /// Removes the first element == val, or writes why it cannot.
    virtual void deleteNode(const comparedElement& val) = 0;

    /// Forward iterators over the elements, first to last, as constant. O(1), never throw.
    /// An iterator stays valid until its element is deleted or the list is cleared, assigned to or
    /// destroyed; a swap or move between unequal allocators that do not propagate copies or moves
    /// the elements into new nodes, so it invalidates the iterators of both lists.
    [[nodiscard]] const_iterator begin() const noexcept { return this->constPositionOf(this->first); }
    /// \overload
    [[nodiscard]] const_iterator end() const noexcept { return this->constPositionOf(nullptr); }
    /// \overload
    [[nodiscard]] const_iterator cbegin() const noexcept { return begin(); }
    /// \overload
    [[nodiscard]] const_iterator cend() const noexcept { return end(); }

    /// The number of elements, as size_type. O(1), never throws.
    [[nodiscard]] size_type size() const noexcept { return static_cast<size_type>(this->count); }

    /// True when the list holds no element. O(1), never throws.
    [[nodiscard]] bool empty() const noexcept { return this->first == nullptr; }

    /// The most elements a list can hold: its length is kept as an int. O(1), never throws.
    [[nodiscard]] static constexpr size_type max_size() noexcept { return static_cast<size_type>(INT_MAX); }

    /// Releases every node and leaves the list empty. O(n), never throws.
    void clear() noexcept { initializeList(); }

    /// Removes every element == val and returns how many went; writes nothing. O(n).
    /// val may be an element of the list. If == throws, the elements removed so far stay removed
    /// and the list is valid; nothing leaks.
    size_type remove(const myType& val) {
        return this->removeIfNodes([&val](const myType& element) { return element == val; });
    }

    /// Removes every element for which pred(element) is true and returns how many went; writes
    /// nothing. O(n). pred sees the elements as constant (the insertion-order list's own
    /// remove_if passes them as modifiable). If pred throws, the elements removed so far stay
    /// removed and the list is valid; nothing leaks.
    template <class Predicate>
    size_type remove_if(Predicate pred) {
        return this->removeIfNodes([&pred](const myType& element) { return pred(element); });
    }

    /// The position before the first element, for the operations that act after a position;
    /// ++ gives begin(). It is never dereferenced. O(1), never throws.
    [[nodiscard]] const_iterator before_begin() const noexcept { return this->beforeBeginPosition(); }
    /// \overload
    [[nodiscard]] const_iterator cbefore_begin() const noexcept { return before_begin(); }

    /// Removes the first element. O(1), never throws; the list must not be empty.
    void pop_front() noexcept {
        LINKEDLISTS_INVARIANTS(linkedListType, "pop_front");
        LINKEDLISTS_CHECK(FAST, this->first != nullptr, "pop_front", "the list is empty");
        this->eraseAfterNode(nullptr);
    }

protected:
    /// \cond
    // Copy assignment copies deeply (see copyList), with the strong guarantee, and takes the other
    // list's allocator when propagate_on_container_copy_assignment says so. Move assignment
    // releases the old chain, takes over the other's (and its allocator, when it propagates) and
    // leaves the other empty, never throwing; between unequal allocators that do not propagate it
    // moves each element into a node of its own instead, which may throw (the list is then as
    // before). Both are protected so that a list cannot be assigned through a reference to the
    // base from a list of the other kind; the concrete lists' own assignments are public.
    linkedListType& operator=(const copySource<linkedListType>& otherList) {
        LINKEDLISTS_INVARIANTS(linkedListType, "operator=");
        if (this != std::addressof(otherList)) {
            this->assignCopyOf(otherList);
        }
        return *this;
    }
    // NOLINTNEXTLINE(performance-noexcept-move-constructor): false only between unequal allocators
    linkedListType& operator=(linkedListType&& otherList) noexcept(core::movesFreely) {
        LINKEDLISTS_INVARIANTS(linkedListType, "operator=");
        if (this != std::addressof(otherList)) {
            this->assignMoveOf(otherList);
        }
        return *this;
    }

    // The concrete lists' swap(): the chains, and the allocators when propagate_on_container_swap
    // says so; O(1), never throws. Between unequal allocators that do not propagate, each list
    // gets copies of the other's elements in nodes of its own allocator instead: O(n + m),
    // strong. The concrete lists offer swap() for lists of their own kind only, since a sorted
    // list must not receive an insertion-order chain.
    // NOLINTNEXTLINE(bugprone-exception-escape): only that case throws, and its noexcept says so
    void swapLists(linkedListType& otherList) noexcept(core::swapsFreely) {
        LINKEDLISTS_INVARIANTS(linkedListType, "swap");
        this->swapWith(otherList);
    }

    // For the concrete lists' move constructors (see listStorage::allocatorOf).
    using typename core::allocatorOf;
    linkedListType(allocatorOf tag, linkedListType& list) noexcept : core(tag, list) {}
    /// \endcond

private:
    // A copy of a node's element, or T() for no node: what front() and back() give.
    static myType elementOrDefault(const nodeType<myType>* node) {
        static_assert(std::is_default_constructible_v<myType>,
                      "linkedListType<T>: front() and back() give T() for an empty list, so T must be "
                      "value-initialisable (T() must compile)");
        return node == nullptr ? myType() : node->info;
    }
};

/// \cond
template <class myType, class Allocator>
linkedListType<myType, Allocator>::linkedListType(copySource<linkedListType>& list)
    : linkedListType(static_cast<const linkedListType&>(list)) {}

template <class myType, class Allocator>
linkedListType<myType, Allocator>::linkedListType(const copySource<linkedListType>& list)
    : core(typename core::copyOf{}, list) {
    copyList(list);
}

template <class myType, class Allocator>
linkedListType<myType, Allocator>::linkedListType(const copySource<linkedListType>& list,
                                                  const Allocator& alloc)
    : core(alloc) {
    copyList(list);
}

template <class myType, class Allocator>
linkedListType<myType, Allocator>::linkedListType(linkedListType&& list) noexcept
    : core(typename core::allocatorOf{}, list) {
    this->swapContents(list);
}

template <class myType, class Allocator>
linkedListType<myType, Allocator>::linkedListType(linkedListType&& list, const Allocator& alloc)
    : core(alloc) {
    this->moveContentsOf(list);
}

template <class myType, class Allocator>
linkedListType<myType, Allocator>::~linkedListType() {
    this->releaseChain(this->first);
}

template <class myType, class Allocator>
void linkedListType<myType, Allocator>::initializeList() {
    LINKEDLISTS_INVARIANTS(linkedListType, "initializeList");
    this->replaceChain(chain{nullptr, nullptr, 0});
}

template <class myType, class Allocator>
void linkedListType<myType, Allocator>::destroyList() {
    initializeList();
}

template <class myType, class Allocator>
const bool linkedListType<myType, Allocator>::isEmptyList() {
    return std::as_const(*this).isEmptyList();
}

template <class myType, class Allocator>
const bool linkedListType<myType, Allocator>::isEmptyList() const {
    return this->first == nullptr;
}

template <class myType, class Allocator>
const int linkedListType<myType, Allocator>::length() {
    return std::as_const(*this).length();
}

template <class myType, class Allocator>
const int linkedListType<myType, Allocator>::length() const {
    return this->count;
}

template <class myType, class Allocator>
const myType linkedListType<myType, Allocator>::front() {
    return std::as_const(*this).front();
}

template <class myType, class Allocator>
const myType linkedListType<myType, Allocator>::front() const {
    return elementOrDefault(this->first);
}

template <class myType, class Allocator>
const myType linkedListType<myType, Allocator>::back() {
    return std::as_const(*this).back();
}

template <class myType, class Allocator>
const myType linkedListType<myType, Allocator>::back() const {
    // Emptiness is read from first, as in front(); last is null exactly when first is.
    return elementOrDefault(this->first == nullptr ? nullptr : this->last);
}

template <class myType, class Allocator>
const bool linkedListType<myType, Allocator>::search(const comparedElement& val) const {
    return this->searchEqual(val);
}

template <class myType, class Allocator>
nodeType<myType>* linkedListType<myType, Allocator>::firstPtr() {
    return this->first;
}

template <class myType, class Allocator>
const void linkedListType<myType, Allocator>::print() {
    print(std::cout);
}

template <class myType, class Allocator>
const void linkedListType<myType, Allocator>::print() const {
    print(std::cout);
}

template <class myType, class Allocator>
void linkedListType<myType, Allocator>::print(std::ostream& os) const {
    linkedlists::detail::writeChain<myType>(os, this->first);
}

template <class myType, class Allocator>
const void linkedListType<myType, Allocator>::reversePrint() {
    reversePrint(std::cout);
}

template <class myType, class Allocator>
const void linkedListType<myType, Allocator>::reversePrint() const {
    reversePrint(std::cout);
}

template <class myType, class Allocator>
void linkedListType<myType, Allocator>::reversePrint(std::ostream& os) const {
    linkedlists::detail::writeChainBackwards<myType>(os, this->first, size());
}

template <class myType, class Allocator>
const void linkedListType<myType, Allocator>::recursiveReversePrint(nodeType<myType>* head) {
    recursiveReversePrint(std::cout, head);
}

template <class myType, class Allocator>
void linkedListType<myType, Allocator>::recursiveReversePrint(std::ostream& os,
                                                              const nodeType<myType>* head) const {
    linkedlists::detail::writeChainBackwards<myType>(os, head, linkedlists::detail::unknownLength);
}

template <class myType, class Allocator>
void linkedListType<myType, Allocator>::copyList(const linkedListType& otherList) {
    LINKEDLISTS_INVARIANTS(linkedListType, "copyList");
    if (this == std::addressof(otherList)) {
        return;
    }
    // The copy is made aside and put in place only once it is whole, so a failure leaves the
    // list as it was.
    this->replaceChain(this->copiedChain(this->nodeAlloc(), otherList));
}
/// \endcond

}  // namespace linkedlists

#if !defined(LINKEDLISTS_NO_GLOBAL_NAMES)
// The textbook names at global scope, so that every existing spelling (deriving from the classes
// included) still compiles; define LINKEDLISTS_NO_GLOBAL_NAMES to leave them out.
using linkedlists::linkedListType;
using linkedlists::nodeType;
#endif

#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

#endif  // LINKEDLISTS_LINKEDLISTTYPE_H
