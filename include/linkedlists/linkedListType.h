// linkedListType.h: the node record and the abstract base of the singly linked lists.
//
// A list owns a chain of heap nodes, one per element, and keeps its length and both ends so
// that length(), front(), back() and appending are constant time. The concrete lists
// (orderedLinkedList, unorderedLinkedList) decide only where a new element goes; everything
// else, including the search and deletion walks they share, lives here.
#ifndef LINKEDLISTS_LINKEDLISTTYPE_H
#define LINKEDLISTS_LINKEDLISTTYPE_H

#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iostream>
#include <new>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include <linkedlists/detail/config.h>
#include <linkedlists/detail/debuggerScripts.h>
#include <linkedlists/detail/elementChecks.h>
#include <linkedlists/detail/elementWriter.h>
#include <linkedlists/detail/pmrNodeAllocator.h>
#include <linkedlists/detail/safeIterators.h>
#include <linkedlists/detail/standardLibrary.h>
#include <linkedlists/hardening.h>

// The operations return by value as `const bool`, `const int` and `const void`; that form is part
// of the published interface, and compilers flag it as having no effect. Keep that note out of the
// builds of the programs that include these headers.
// Debug mode checks a list's invariants before and after each operation that changes it.
#if LINKEDLISTS_HARDENING >= LINKEDLISTS_HARDENING_DEBUG
#define LINKEDLISTS_INVARIANTS(List, operation) \
    const typename List::template invariantWatch<List> linkedlistsInvariants(*this, operation)
#else
#define LINKEDLISTS_INVARIANTS(List, operation) static_cast<void>(0)
#endif

#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wignored-qualifiers"
#define LINKEDLISTS_COLD __attribute__((cold, noinline))
#else
#define LINKEDLISTS_COLD
#endif

namespace linkedlists {

/// One node of a chain: the element and the next node (null in the final node).
template <class myType>
struct nodeType {
    myType info{};                     ///< The element.
    nodeType<myType>* link = nullptr;  ///< The next node; null in the final node.
};

/// Nodes are made and released one at a time through Allocator, rebound to nodeType\<myType\>; the
/// default, std::allocator, makes exactly the allocations that `new nodeType<myType>()` would.
template <class myType, class Allocator = std::allocator<myType>>
// The copy operations take copySource: the class itself where the elements can be copied.
// NOLINTNEXTLINE(cppcoreguidelines-special-member-functions)
class linkedListType {
protected:
    /// \cond
    template <bool isConst>
    class basicIterator;

    // The allocator's rebound form for nodes; behind a polymorphic_allocator, one that calls a
    // nodePool directly.
    using nodeAllocator = typename linkedlists::detail::storedNodeAllocator<
        typename std::allocator_traits<Allocator>::template rebind_alloc<nodeType<myType>>>::type;
    using nodeTraits = std::allocator_traits<nodeAllocator>;
    using elementTraits = std::allocator_traits<Allocator>;

    static_assert(std::is_same_v<typename std::allocator_traits<Allocator>::value_type, myType>,
                  "linkedListType<T, Allocator>: Allocator::value_type must be T");
    static_assert(std::is_same_v<typename nodeTraits::pointer, nodeType<myType>*>,
                  "linkedListType<T, Allocator>: the allocator's pointer must be a plain pointer");

    // The textbook's four virtual operations take `const myType&` where the element type allows
    // what they do: insert and insertLast copy, search and deleteNode compare with ==. Where it
    // does not, they take a type that no argument converts to, so that the class still
    // instantiates and a call does not compile.
    static constexpr bool copiesElements = linkedlists::detail::copyableElement<myType>::value;
    static constexpr bool comparesElements = linkedlists::detail::comparableElement<myType>::value;
    using copiedElement = linkedlists::detail::argumentIf<myType, copiesElements>;
    using comparedElement = linkedlists::detail::argumentIf<myType, comparesElements>;
    // What a list's copy constructors and copy assignment take: the list itself when its elements
    // can be copied. Otherwise there is no copy constructor, and the declared move constructor
    // deletes the implicit one, so that the list is not copy constructible.
    template <class List>
    using copySource = linkedlists::detail::argumentIf<List, copiesElements>;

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
    using const_iterator = basicIterator<true>;
    /// The base reaches elements as constant only, so that no iterator can break a sorted list's
    /// order; the insertion-order list adds a mutable iterator of its own.
    using iterator = const_iterator;

    /// An empty list with a value-initialised allocator. O(1), never throws unless the
    /// allocator's default constructor does.
    linkedListType() noexcept(std::is_nothrow_default_constructible_v<nodeAllocator>) : alloc_() {}

    /// An empty list whose nodes come from `alloc`. O(1).
    explicit linkedListType(const Allocator& alloc) : alloc_(alloc) {}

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
    [[nodiscard]] allocator_type get_allocator() const noexcept { return allocator_type(nodeAlloc()); }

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
    [[nodiscard]] const_iterator begin() const noexcept { return constPositionOf(first); }
    /// \overload
    [[nodiscard]] const_iterator end() const noexcept { return constPositionOf(nullptr); }
    /// \overload
    [[nodiscard]] const_iterator cbegin() const noexcept { return begin(); }
    /// \overload
    [[nodiscard]] const_iterator cend() const noexcept { return end(); }

    /// The number of elements, as size_type. O(1), never throws.
    [[nodiscard]] size_type size() const noexcept { return static_cast<size_type>(count); }

    /// True when the list holds no element. O(1), never throws.
    [[nodiscard]] bool empty() const noexcept { return first == nullptr; }

    /// The most elements a list can hold: its length is kept as an int. O(1), never throws.
    [[nodiscard]] static constexpr size_type max_size() noexcept { return static_cast<size_type>(INT_MAX); }

    /// Releases every node and leaves the list empty. O(n), never throws.
    void clear() noexcept { initializeList(); }

    /// Removes every element == val and returns how many went; writes nothing. O(n).
    /// val may be an element of the list. If == throws, the elements removed so far stay removed
    /// and the list is valid; nothing leaks.
    size_type remove(const myType& val) {
        return removeIfNodes([&val](const myType& element) { return element == val; });
    }

    /// Removes every element for which pred(element) is true and returns how many went; writes
    /// nothing. O(n). pred sees the elements as constant (the insertion-order list's own
    /// remove_if passes them as modifiable). If pred throws, the elements removed so far stay
    /// removed and the list is valid; nothing leaks.
    template <class Predicate>
    size_type remove_if(Predicate pred) {
        return removeIfNodes([&pred](const myType& element) { return pred(element); });
    }

    /// The position before the first element, for the operations that act after a position;
    /// ++ gives begin(). It is never dereferenced. O(1), never throws.
    [[nodiscard]] const_iterator before_begin() const noexcept {
        const_iterator it = const_iterator::beforeBegin(&first);
        it.setOwner(this);
        return it;
    }
    /// \overload
    [[nodiscard]] const_iterator cbefore_begin() const noexcept { return before_begin(); }

    /// Removes the first element. O(1), never throws; the list must not be empty.
    void pop_front() noexcept {
        LINKEDLISTS_INVARIANTS(linkedListType, "pop_front");
        LINKEDLISTS_CHECK(FAST, first != nullptr, "pop_front", "the list is empty");
        eraseAfterNode(nullptr);
    }

protected:
    /// \cond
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
    linkedListType& operator=(const copySource<linkedListType>& otherList);
    // NOLINTNEXTLINE(performance-noexcept-move-constructor): false only between unequal allocators
    linkedListType& operator=(linkedListType&& otherList) noexcept(movesFreely);

    // Exchanges the chains of two lists, which must have equal allocators. The concrete lists
    // offer swap() for lists of their own kind only, since a sorted list must not receive an
    // insertion-order chain.
    void swapContents(linkedListType& otherList) noexcept;

    // For the concrete lists' move constructors, which make their own parts before they take
    // `list`'s nodes, so that a part whose copy throws leaves `list` as it was: the allocator
    // moved from `list`, and an empty chain.
    struct allocatorOf {};
    linkedListType(allocatorOf /*tag*/, linkedListType& list) noexcept
        : alloc_(std::move(list.nodeAlloc())) {}
    // Takes `list`'s nodes when the allocators are equal, O(1); otherwise moves each element into
    // a node of this list's allocator, O(n), as the move constructor with an allocator does.
    // `list` is left empty.
    void moveContentsOf(linkedListType& list);

    // Nodes of this list pass to another (a swap, a splice, a merge, a move): extensive mode's
    // iterators made before then are looked for along the chain. Nothing in the other modes.
    void nodesLeave() noexcept {
#if LINKEDLISTS_HARDENING >= LINKEDLISTS_HARDENING_EXTENSIVE && \
    LINKEDLISTS_HARDENING < LINKEDLISTS_HARDENING_DEBUG
        ++handedOver_;
#endif
    }

    // The concrete lists' swap(): the chains, and the allocators when propagate_on_container_swap
    // says so; O(1), never throws. Between unequal allocators that do not propagate, each list
    // gets copies of the other's elements in nodes of its own allocator instead: O(n + m), strong.
    void swapLists(linkedListType& otherList) noexcept(swapsFreely);

    // Shared steps of the concrete lists.

    // A detached node whose element is constructed in place from `args`, in one step, through
    // the allocator (so that a uses-allocator element, such as a std::pmr::string in a pmr list,
    // gets the list's memory). If the construction throws, the node is released.
    template <class... Args>
    nodeType<myType>* newNode(Args&&... args) {
        return makeNode(nodeAlloc(), std::forward<Args>(args)...);
    }
    template <class... Args>
    static nodeType<myType>* makeNode(nodeAllocator& alloc, Args&&... args);
    // Constructs a node in storage from nodeTraits::allocate. If the element's construction
    // throws, the storage is left as it was.
    template <class... Args>
    static void constructNode(nodeAllocator& alloc, nodeType<myType>* storage, Args&&... args);

    // Destroys and releases one node, or a chain from `head`; in debug mode the iterators at them
    // are gone. Never throw. The static forms are for nodes that no iterator can stand on.
    void freeNode(nodeType<myType>* node) noexcept {
        LINKEDLISTS_SAFE_ITERATORS(iteratorsGoneAt(node));
        destroyNode(nodeAlloc(), node);
    }
    static void destroyNode(nodeAllocator& alloc, nodeType<myType>* node) noexcept;
    void releaseChain(nodeType<myType>* head) noexcept {
        LINKEDLISTS_SAFE_ITERATORS(iteratorsGoneIn(head));
        releaseChainOf(nodeAlloc(), head);
    }
    static void releaseChainOf(nodeAllocator& alloc, nodeType<myType>* head) noexcept;

    [[nodiscard]] nodeAllocator& nodeAlloc() noexcept { return alloc_; }
    [[nodiscard]] const nodeAllocator& nodeAlloc() const noexcept { return alloc_; }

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
    // Gathers nodes into a detached chain, and releases them unless release() takes them first,
    // so that a chain being built cannot leak when a construction throws.
    class chainBuilder {
    public:
        explicit chainBuilder(nodeAllocator& alloc) noexcept : alloc_(alloc) {}
        ~chainBuilder() { releaseChainOf(alloc_, made_.head); }
        chainBuilder(const chainBuilder&) = delete;
        chainBuilder& operator=(const chainBuilder&) = delete;
        chainBuilder(chainBuilder&&) = delete;
        chainBuilder& operator=(chainBuilder&&) = delete;

        void add(nodeType<myType>* node) noexcept {
            (made_.head == nullptr ? made_.head : made_.tail->link) = node;
            made_.tail = node;
            ++made_.length;
        }
        [[nodiscard]] size_type size() const noexcept { return static_cast<size_type>(made_.length); }
        chain release() noexcept { return std::exchange(made_, chain{nullptr, nullptr, 0}); }

    private:
        nodeAllocator& alloc_;
        chain made_{nullptr, nullptr, 0};
    };

    template <class InputIt>
    chain copyChain(InputIt begin, InputIt end, size_type room) {
        return buildChain(nodeAlloc(), begin, end, room);
    }
    template <class InputIt>
    static chain buildChain(nodeAllocator& alloc, InputIt begin, InputIt end, size_type room);

    // Copies of the other list's elements, or its elements moved out, as a chain of `alloc`'s.
    // movedChain makes every node before it moves any element, so that a failed allocation
    // leaves `other` as it was.
    static chain copiedChain(nodeAllocator& alloc, const linkedListType& other);
    static chain movedChain(nodeAllocator& alloc, linkedListType& other);

    // Links a detached chain after the final node. Never throws.
    void appendChain(chain added) noexcept;

    // Puts `replacement` in place of the list's chain and releases the old one. Never throws.
    void replaceChain(chain replacement) noexcept;

    // Same length and pairwise ==. O(n).
    [[nodiscard]] bool equalElements(const linkedListType& other) const;

    // Positions as nodes: the node `pos` stands on, as modifiable (the list owns it), null for
    // before_begin(); and a constant position as the insertion-order list's mutable iterator.
    static nodeType<myType>* nodeOf(const_iterator pos) noexcept {
        return const_cast<nodeType<myType>*>(pos.here());  // NOLINT(cppcoreguidelines-pro-type-const-cast)
    }
    static basicIterator<false> mutableAt(const_iterator pos) noexcept {
        basicIterator<false> it;
        it.at_ = pos.at_;
        it.sameOwnerAs(pos);
        return it;
    }
    // Iterators at a node of this list, or the end for null.
    [[nodiscard]] const_iterator constPositionOf(const nodeType<myType>* node) const noexcept {
        const_iterator it(node);
        it.setOwner(this);
        return it;
    }
    [[nodiscard]] basicIterator<false> positionOf(nodeType<myType>* node) noexcept {
        basicIterator<false> it(node);
        it.setOwner(this);
        return it;
    }

    // The checks of the positional operations. `pos` must be a position of this list that an
    // element can follow: not the end (fast), and of this list (extensive; an iterator knows the
    // list that made it, and one that moved with its element in a splice or swap is looked for
    // along the chain before it is reported).
    void checkPosition([[maybe_unused]] const_iterator pos,
                       [[maybe_unused]] const char* operation) const noexcept {
        LINKEDLISTS_SAFE_ITERATORS(
            LINKEDLISTS_CHECK(DEBUG, !pos.isGone(), operation, linkedlists::detail::positionGoneMessage));
        LINKEDLISTS_CHECK(FAST, pos.at_ != 0, operation, "the position is the end, or a singular iterator");
#if LINKEDLISTS_HARDENING >= LINKEDLISTS_HARDENING_EXTENSIVE
        if (!pos.surelyOf(this)) {
            const bool here = pos.isBeforeBegin() ? pos.at_ == (const_iterator::beforeBegin(&first).at_)
                                                  : holdsNode(pos.here());
            LINKEDLISTS_CHECK(EXTENSIVE, here, operation, "the iterator belongs to another list");
        }
#endif
    }
    // The same, and an element must follow `pos`.
    void checkFollowed([[maybe_unused]] const_iterator pos,
                       [[maybe_unused]] const char* operation) const noexcept {
        checkPosition(pos, operation);
        LINKEDLISTS_CHECK(FAST, (pos.isBeforeBegin() ? first : pos.raw()->link) != nullptr, operation,
                          "no element follows the position");
    }
    // The end of a range (pos, stop): not gone (debug), and not before_begin(), which no range
    // ends at (fast: it would stand for the end).
    static void checkRangeEnd([[maybe_unused]] const_iterator stop,
                              [[maybe_unused]] const char* operation) noexcept {
        LINKEDLISTS_SAFE_ITERATORS(
            LINKEDLISTS_CHECK(DEBUG, !stop.isGone(), operation, "the range's end is gone"));
        LINKEDLISTS_CHECK(FAST, !stop.isBeforeBegin(), operation, "the range's end is before_begin()");
    }
    // The same for a position that must be an element: not before_begin() either.
    void checkElement([[maybe_unused]] const_iterator pos,
                      [[maybe_unused]] const char* operation) const noexcept {
        checkPosition(pos, operation);
        LINKEDLISTS_CHECK(FAST, !pos.isBeforeBegin(), operation,
                          "the position is before_begin(), not an element");
    }
    // Whether `node` is one of this list's. O(n).
    [[nodiscard]] bool holdsNode(const nodeType<myType>* node) const noexcept {
        for (const nodeType<myType>* at = first; at != nullptr; at = at->link) {
            if (at == node) {
                return true;
            }
        }
        return false;
    }
    // Nodes pass between two lists only when their allocators are equal (fast: a node released
    // by an allocator that did not make it corrupts memory).
    void checkSameAllocator([[maybe_unused]] const linkedListType& other,
                            [[maybe_unused]] const char* operation) const noexcept {
        LINKEDLISTS_CHECK(FAST, nodeAlloc() == other.nodeAlloc(), operation,
                          "the lists' allocators are not equal, so their nodes cannot pass between them");
    }
    // Debug mode: the invariants after a change. count is the chain's length, last its final
    // node, no node reached twice (the walk stops at count), and `inOrder` holds for each pair.
    template <class InOrder>
    void checkInvariants(const char* operation, InOrder inOrder) const noexcept;
    void checkInvariants(const char* operation) const noexcept {
        checkInvariants(operation, [](const myType&, const myType&) { return true; });
    }

    // Checks the invariants of `list` as it comes and again as it goes (an exception included):
    // what LINKEDLISTS_INVARIANTS puts at the top of each changing operation in debug mode.
    template <class List>
    class invariantWatch {
    public:
        invariantWatch(const List& list, const char* operation) noexcept
            : list_(list), operation_(operation) {
            list_.checkOwnInvariants(operation_);
        }
        ~invariantWatch() { list_.checkOwnInvariants(operation_); }
        invariantWatch(const invariantWatch&) = delete;
        invariantWatch& operator=(const invariantWatch&) = delete;
        invariantWatch(invariantWatch&&) = delete;
        invariantWatch& operator=(invariantWatch&&) = delete;

    private:
        const List& list_;
        const char* operation_;
    };
    void checkOwnInvariants(const char* operation) const noexcept { checkInvariants(operation); }

    // `n` elements each made from `args` (copies of a value, or value-initialised for none), as a
    // detached chain. If an allocation or a construction throws, the nodes made so far are
    // released and the exception propagates.
    template <class... Args>
    chain filledChain(size_type n, const Args&... args);

    // Links a detached chain after `prev` (at the head for null), keeping last and count right.
    void linkChainAfter(nodeType<myType>* prev, chain added) noexcept;

    // Unlinks and releases the node after `prev` (the first node for null), which must exist, and
    // returns the node that followed it.
    nodeType<myType>* eraseAfterNode(nodeType<myType>* prev) noexcept;

    // Unlinks and releases the nodes after `prev` up to `stop`, which stays; returns `stop`.
    nodeType<myType>* eraseBetween(nodeType<myType>* prev, nodeType<myType>* stop) noexcept;

    // The node before `node` (null when it is the first), found by walking from first. O(n).
    [[nodiscard]] nodeType<myType>* nodeBefore(const nodeType<myType>* node) const noexcept;

    // The node `n` steps from first; the final node when the list is shorter. O(n).
    [[nodiscard]] nodeType<myType>* nodeAtIndex(size_type n) const noexcept;

    // Moves the nodes after `prev` in `from` up to `stop` (not included) to after `at` in this
    // list, keeping both lists' last and count right. O(k) for k nodes, to count them; `from`
    // may be this list when `at` is not among the nodes moved. Throws std::length_error, before
    // anything moves, when this list cannot hold the nodes besides its own.
    void spliceBetween(nodeType<myType>* at, linkedListType& from, nodeType<myType>* prev,
                       nodeType<myType>* stop);

    // Detaches the whole chain: the list is empty and the caller holds the nodes.
    chain takeChain() noexcept;

    // Stable merge sort of the nodes by `less`: O(n log n), no allocation, no element copied.
    // If `less` throws, the list holds every element, in some order.
    template <class Less>
    void sortNodes(Less less);
    // The same for a detached chain; if `less` throws, `nodes` holds every node, in some order.
    template <class Less>
    static void sortChain(chain& nodes, Less& less);
    // The same for elements small and trivially copyable (numbers, say): the values are copied
    // into one array, sorted there, and written back along the chain, which stays linked as it
    // was. Sorting contiguous values is several times faster than relinking nodes scattered in
    // memory, and the nodes keep the order they were made in, so later walks stay sequential.
    // Takes 2n elements of working storage from operator new, and sorts the chain itself when
    // none is to be had or the elements are not such. If `less` throws, `nodes` is as it was.
    template <class Less>
    static void sortChainValues(chain& nodes, Less& less);
    // Whether no node of `nodes` is ordered before the one before it.
    template <class Less>
    static bool chainInOrder(const chain& nodes, Less& less);

    // Links `added` after the tail of `into`.
    static void appendTo(chain& into, chain added) noexcept;
    // Appends the chain from `head`, whose tail and length are not known, to the list. O(k).
    void adoptChain(nodeType<myType>* head) noexcept;

    // Merges `other`'s nodes, both in order by `less`, into this list, O(n + m), ties taking this
    // list's element first. If `less` throws, this list holds every element of both, in some
    // order, and `other` is empty.
    template <class Less>
    void mergeNodes(linkedListType& other, Less less);

    // Merges the sorted chain `later` into the sorted chain `into`, ties from `into` first. If
    // `less` throws, `into` holds every node of both, in some order.
    template <class Less>
    static void mergeChains(chain& into, chain later, Less& less);

    // Removes each element for which same(kept, element) holds with the element kept before it;
    // returns how many went. O(n). The nodes removed are released at the end, so that `same` may
    // refer to one of them. If `same` throws, those removed so far stay removed.
    template <class Same>
    size_type uniqueNodes(Same same);

    // Removes every element for which pred(element) holds, the element passed as modifiable;
    // returns how many went. O(n); the nodes removed are released at the end, as for uniqueNodes.
    template <class Predicate>
    size_type removeIfNodes(Predicate pred);

    // Gathers the nodes an operation unlinks and releases them when it ends, however it ends.
    class removedNodes {
    public:
        explicit removedNodes(linkedListType& list) noexcept : list_(list) {}
        ~removedNodes() { list_.releaseChain(head_); }
        removedNodes(const removedNodes&) = delete;
        removedNodes& operator=(const removedNodes&) = delete;
        removedNodes(removedNodes&&) = delete;
        removedNodes& operator=(removedNodes&&) = delete;

        void add(nodeType<myType>* node) noexcept {
            node->link = head_;
            head_ = node;
            ++count_;
        }
        [[nodiscard]] size_type size() const noexcept { return count_; }

    private:
        linkedListType& list_;
        nodeType<myType>* head_ = nullptr;
        size_type count_ = 0;
    };

    // Turns the chain around. O(n), never throws.
    void reverseNodes() noexcept;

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
    [[nodiscard]] bool searchEqual(const myType& val) const;

    // The deletion of both concrete lists: removes the first element == val, or writes one of
    // the two messages and leaves the list as it was.
    void deleteFirstEqual(const myType& val);

#if LINKEDLISTS_HARDENING >= LINKEDLISTS_HARDENING_DEBUG
    // Debug mode's safe iterators: what the steps that release nodes, or pass them to another
    // list, tell the lists' registries. Each takes O(i) for the i live iterators of the lists, and
    // the walks of a chain O(i * k) for k nodes.
    // NOLINTBEGIN(cppcoreguidelines-pro-type-reinterpret-cast,performance-no-int-to-ptr)
    // Whether a position word stands on an element: not the end, not before_begin().
    static bool atElement(std::uintptr_t at) noexcept {
        return at != 0 && (at & const_iterator::beforeBeginTag) == 0;
    }
    // Whether the position word `at` is one of the first `length` nodes from `head`.
    static bool inChain(const nodeType<myType>* head, int length, std::uintptr_t at) noexcept {
        for (; length > 0 && head != nullptr; --length, head = head->link) {
            if (reinterpret_cast<std::uintptr_t>(head) == at) {
                return true;
            }
        }
        return false;
    }
    // The iterators at `node`, which is about to be released, are gone.
    void iteratorsGoneAt(const nodeType<myType>* node) const noexcept {
        const auto released = reinterpret_cast<std::uintptr_t>(node);
        iterators_.markGone([released](std::uintptr_t at) { return at == released; });
    }
    // The same for the chain from `head` to its end. When that is the list's own chain, every
    // iterator at an element stands on one of its nodes, which spares the search.
    void iteratorsGoneIn(const nodeType<myType>* head) const noexcept {
        if (head == nullptr) {
            return;
        }
        if (head == first) {
            iterators_.markGone(atElement);
            return;
        }
        iterators_.markGone([head](std::uintptr_t at) { return inChain(head, INT_MAX, at); });
    }
    // `from`'s iterators whose position passes `moving` move to this list (nothing to do when
    // the nodes stay in their list).
    template <class Moving>
    void takeIteratorsAt(const linkedListType& from, Moving moving) const noexcept {
        if (&from != this) {
            from.iterators_.moveTo(iterators_, moving);
        }
    }
    // For the operations that pass `from`'s nodes to `to` one by one and may stop half way when a
    // comparison throws: as it goes, `from`'s iterators at nodes that left it follow them to
    // `to`. O(i) when `from` ends empty, as it does unless something threw.
    class iteratorsFollowNodes {
    public:
        iteratorsFollowNodes(const linkedListType& from, const linkedListType& to) noexcept
            : from_(from), to_(to) {}
        ~iteratorsFollowNodes() {
            const linkedListType& from = from_;
            to_.takeIteratorsAt(from, [&from](std::uintptr_t at) {
                return atElement(at) && !from.holdsNode(reinterpret_cast<const nodeType<myType>*>(at));
            });
        }
        iteratorsFollowNodes(const iteratorsFollowNodes&) = delete;
        iteratorsFollowNodes& operator=(const iteratorsFollowNodes&) = delete;
        iteratorsFollowNodes(iteratorsFollowNodes&&) = delete;
        iteratorsFollowNodes& operator=(iteratorsFollowNodes&&) = delete;

    private:
        const linkedListType& from_;
        const linkedListType& to_;
    };
    // NOLINTEND(cppcoreguidelines-pro-type-reinterpret-cast,performance-no-int-to-ptr)
#endif

    /// \endcond
private:
    // A member, not a base, so that no name of the allocator's leaks into a derived class;
    // declared first, where an empty one shares its place with count.
    LINKEDLISTS_NO_UNIQUE_ADDRESS nodeAllocator alloc_;

protected:
    int count = 0;  ///< The number of elements: the textbook's field, which derived classes use.
    nodeType<myType>* first = nullptr;  ///< The first node; null when the list is empty.
    nodeType<myType>* last = nullptr;   ///< The final node; null when the list is empty.

private:
#if LINKEDLISTS_HARDENING >= LINKEDLISTS_HARDENING_DEBUG
    // Debug mode: the list's live iterators. A constant list makes iterators too.
    mutable linkedlists::detail::iteratorRegistry iterators_{this};
#elif LINKEDLISTS_HARDENING >= LINKEDLISTS_HARDENING_EXTENSIVE
    // Extensive mode: how many times nodes have left this list for another (see nodesLeave).
    std::size_t handedOver_ = 0;
#endif

    // A copy of a node's element, or T() for no node: what front() and back() give.
    static myType elementOrDefault(const nodeType<myType>* node);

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

/// \cond
// A forward iterator over a chain; isConst picks whether it reaches elements as constant. The
// mutable form converts to the constant one. It is one word: a node's address, null for the
// end, or, for before_begin(), the address of the list's `first` with its low bit set (a
// pointer's low bit is always clear), so that ++ from there reads `first`.
// The one-word form converts between pointers and their bits.
// NOLINTBEGIN(cppcoreguidelines-pro-type-reinterpret-cast,performance-no-int-to-ptr)
template <class myType, class Allocator>
template <bool isConst>
class linkedListType<myType, Allocator>::basicIterator {
    using node = std::conditional_t<isConst, const nodeType<myType>, nodeType<myType>>;
    static constexpr std::uintptr_t beforeBeginTag = 1;

public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = myType;
    using difference_type = std::ptrdiff_t;
    using pointer = std::conditional_t<isConst, const myType*, myType*>;
    using reference = std::conditional_t<isConst, const myType&, myType&>;

    basicIterator() noexcept = default;
    // An iterator at `position`, or the end when it is null.
    explicit basicIterator(node* position) noexcept : at_(reinterpret_cast<std::uintptr_t>(position)) {}
    template <bool wasConst, std::enable_if_t<isConst && !wasConst, int> = 0>
    basicIterator(basicIterator<wasConst> other) noexcept  // NOLINT(google-explicit-constructor)
        : at_(other.at_) {
        sameOwnerAs(other);
    }
#if LINKEDLISTS_HARDENING >= LINKEDLISTS_HARDENING_DEBUG
    // A copy registers with the list of the original, or is gone as the original is; a move is
    // a copy, both iterators staying registered.
    basicIterator(const basicIterator& other) noexcept : at_(other.at_) { sameOwnerAs(other); }
    basicIterator(basicIterator&& other) noexcept : at_(other.at_) { sameOwnerAs(other); }
    basicIterator& operator=(const basicIterator& other) noexcept {
        if (this != &other) {
            assignFrom(other);
        }
        return *this;
    }
    basicIterator& operator=(basicIterator&& other) noexcept {
        if (this != &other) {
            assignFrom(other);
        }
        return *this;
    }
    ~basicIterator() { tracking_.untrack(); }
#endif

    reference operator*() const noexcept {
        LINKEDLISTS_SAFE_ITERATORS(LINKEDLISTS_CHECK(DEBUG, !isGone(), "iterator operator*",
                                                     linkedlists::detail::elementGoneMessage));
        LINKEDLISTS_CHECK(FAST, at_ != 0 && !isBeforeBegin(), "iterator operator*",
                          "attempt to dereference an end, before-begin or singular iterator");
        return raw()->info;
    }
    pointer operator->() const noexcept {
        LINKEDLISTS_SAFE_ITERATORS(LINKEDLISTS_CHECK(DEBUG, !isGone(), "iterator operator->",
                                                     linkedlists::detail::elementGoneMessage));
        LINKEDLISTS_CHECK(FAST, at_ != 0 && !isBeforeBegin(), "iterator operator->",
                          "attempt to dereference an end, before-begin or singular iterator");
        return std::addressof(raw()->info);
    }

    basicIterator& operator++() noexcept {
        LINKEDLISTS_SAFE_ITERATORS(LINKEDLISTS_CHECK(DEBUG, !isGone(), "iterator operator++",
                                                     linkedlists::detail::elementGoneMessage));
        LINKEDLISTS_CHECK(FAST, at_ != 0, "iterator operator++",
                          "attempt to increment an end or singular iterator");
        if ((at_ & beforeBeginTag) != 0) {
            at_ = reinterpret_cast<std::uintptr_t>(*reinterpret_cast<node* const*>(at_ - beforeBeginTag));
        } else {
            at_ = reinterpret_cast<std::uintptr_t>(raw()->link);
        }
        return *this;
    }
    basicIterator operator++(int) noexcept {
        basicIterator before = *this;
        ++*this;
        return before;
    }

    friend bool operator==(const basicIterator& a, const basicIterator& b) noexcept {
        LINKEDLISTS_SAFE_ITERATORS(checkComparable(a, b));
        return a.at_ == b.at_;
    }
    friend bool operator!=(const basicIterator& a, const basicIterator& b) noexcept { return !(a == b); }

private:
    friend class linkedListType;
    template <bool>
    friend class basicIterator;

    // The iterator before the first element of the list whose `first` is at `head`.
    static basicIterator beforeBegin(nodeType<myType>* const* head) noexcept {
        basicIterator it;
        it.at_ = reinterpret_cast<std::uintptr_t>(head) | beforeBeginTag;
        return it;
    }
    [[nodiscard]] bool isBeforeBegin() const noexcept { return (at_ & beforeBeginTag) != 0; }
    // The node it stands on; null at the end and before the beginning.
    [[nodiscard]] node* here() const noexcept { return isBeforeBegin() ? nullptr : raw(); }
    [[nodiscard]] node* raw() const noexcept { return reinterpret_cast<node*>(at_); }

#if LINKEDLISTS_HARDENING >= LINKEDLISTS_HARDENING_DEBUG
    // Two iterators compare only when both are of one list, or both singular (value-initialised).
    static void checkComparable(const basicIterator& a, const basicIterator& b) noexcept {
        LINKEDLISTS_CHECK(DEBUG, !a.isGone() && !b.isGone(), "iterator comparison",
                          linkedlists::detail::elementGoneMessage);
        LINKEDLISTS_CHECK(DEBUG, a.owner() == b.owner(), "iterator comparison",
                          "the iterators are not of one list, or one of them is singular");
    }
    // The list that holds its element, for the checks that an iterator is handed to its own list:
    // the list whose registry it is in, which follows the element into another list.
    void setOwner(const linkedListType* list) noexcept { tracking_.track(list->iterators_, &at_); }
    template <bool otherConst>
    void sameOwnerAs(const basicIterator<otherConst>& other) noexcept {
        tracking_.trackLike(other.tracking_, &at_);
    }
    [[nodiscard]] const linkedListType* owner() const noexcept {
        return static_cast<const linkedListType*>(tracking_.list());
    }
    [[nodiscard]] bool isGone() const noexcept { return tracking_.gone(); }
    [[nodiscard]] bool surelyOf(const linkedListType* list) const noexcept { return owner() == list; }
    void assignFrom(const basicIterator& other) noexcept {
        tracking_.untrack();  // before the position changes, which the old list's registry reads
        at_ = other.at_;
        sameOwnerAs(other);
    }
    linkedlists::detail::trackedIterator tracking_;
#elif LINKEDLISTS_HARDENING >= LINKEDLISTS_HARDENING_EXTENSIVE
    // The list that made it, and how many times nodes had left that list for another then, for
    // the checks that an iterator is handed to its own list: an iterator of that list's made
    // since stands on one of its nodes; any other is looked for along the chain.
    void setOwner(const linkedListType* list) noexcept {
        owner_ = list;
        handedOver_ = list->handedOver_;
    }
    template <bool otherConst>
    void sameOwnerAs(const basicIterator<otherConst>& other) noexcept {
        owner_ = other.owner_;
        handedOver_ = other.handedOver_;
    }
    [[nodiscard]] const linkedListType* owner() const noexcept { return owner_; }
    [[nodiscard]] bool surelyOf(const linkedListType* list) const noexcept {
        return owner_ == list && handedOver_ == list->handedOver_;
    }
    const linkedListType* owner_ = nullptr;
    std::size_t handedOver_ = 0;
#else
    void setOwner(const linkedListType* /*list*/) noexcept {}
    template <bool otherConst>
    void sameOwnerAs(const basicIterator<otherConst>& /*other*/) noexcept {}
    [[nodiscard]] const linkedListType* owner() const noexcept { return nullptr; }
#endif

    std::uintptr_t at_ = 0;
};
// NOLINTEND(cppcoreguidelines-pro-type-reinterpret-cast,performance-no-int-to-ptr)
template <class myType, class Allocator>
linkedListType<myType, Allocator>::linkedListType(copySource<linkedListType>& list)
    : linkedListType(static_cast<const linkedListType&>(list)) {}

template <class myType, class Allocator>
linkedListType<myType, Allocator>::linkedListType(const copySource<linkedListType>& list)
    : alloc_(nodeTraits::select_on_container_copy_construction(list.nodeAlloc())) {
    copyList(list);
}

template <class myType, class Allocator>
linkedListType<myType, Allocator>::linkedListType(const copySource<linkedListType>& list,
                                                  const Allocator& alloc)
    : alloc_(alloc) {
    copyList(list);
}

template <class myType, class Allocator>
linkedListType<myType, Allocator>::linkedListType(linkedListType&& list) noexcept
    : linkedListType(allocatorOf{}, list) {
    swapContents(list);
}

template <class myType, class Allocator>
linkedListType<myType, Allocator>::linkedListType(linkedListType&& list, const Allocator& alloc)
    : alloc_(alloc) {
    moveContentsOf(list);
}

template <class myType, class Allocator>
void linkedListType<myType, Allocator>::moveContentsOf(linkedListType& list) {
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
    const copySource<linkedListType>& otherList) {
    LINKEDLISTS_INVARIANTS(linkedListType, "operator=");
    if (this == std::addressof(otherList)) {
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
    LINKEDLISTS_INVARIANTS(linkedListType, "operator=");
    if (this == std::addressof(otherList)) {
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
    LINKEDLISTS_SAFE_ITERATORS(iterators_.exchange(otherList.iterators_, atElement));
    nodesLeave();
    otherList.nodesLeave();
    std::swap(count, otherList.count);
    std::swap(first, otherList.first);
    std::swap(last, otherList.last);
}

template <class myType, class Allocator>
void linkedListType<myType, Allocator>::swapLists(linkedListType& otherList) noexcept(swapsFreely) {
    LINKEDLISTS_INVARIANTS(linkedListType, "swap");
    if constexpr (!swapsFreely) {
        if (nodeAlloc() != otherList.nodeAlloc()) {
            // Each list's elements go into nodes of the other's allocator: copies where they can
            // be copied, so that a failure leaves both lists as they were; moved otherwise, and
            // then a failure leaves both valid, with nothing leaked.
            const auto across = [](nodeAllocator& alloc, linkedListType& list) {
                if constexpr (copiesElements) {
                    return copiedChain(alloc, list);
                } else {
                    return movedChain(alloc, list);
                }
            };
            const chain mine = across(otherList.nodeAlloc(), *this);
            chain theirs{nullptr, nullptr, 0};
            LINKEDLISTS_TRY { theirs = across(nodeAlloc(), otherList); }
            LINKEDLISTS_CATCH_ALL {
                releaseChainOf(otherList.nodeAlloc(), mine.head);
                LINKEDLISTS_RETHROW;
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
    LINKEDLISTS_INVARIANTS(linkedListType, "initializeList");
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
    return std::as_const(*this).isEmptyList();
}

template <class myType, class Allocator>
const bool linkedListType<myType, Allocator>::isEmptyList() const {
    return first == nullptr;
}

template <class myType, class Allocator>
const int linkedListType<myType, Allocator>::length() {
    return std::as_const(*this).length();
}

template <class myType, class Allocator>
const int linkedListType<myType, Allocator>::length() const {
    return count;
}

template <class myType, class Allocator>
const myType linkedListType<myType, Allocator>::front() {
    return std::as_const(*this).front();
}

template <class myType, class Allocator>
const myType linkedListType<myType, Allocator>::front() const {
    return elementOrDefault(first);
}

template <class myType, class Allocator>
const myType linkedListType<myType, Allocator>::back() {
    return std::as_const(*this).back();
}

template <class myType, class Allocator>
const myType linkedListType<myType, Allocator>::back() const {
    // Emptiness is read from first, as in front(); last is null exactly when first is.
    return elementOrDefault(first == nullptr ? nullptr : last);
}

template <class myType, class Allocator>
myType linkedListType<myType, Allocator>::elementOrDefault(const nodeType<myType>* node) {
    static_assert(std::is_default_constructible_v<myType>,
                  "linkedListType<T>: front() and back() give T() for an empty list, so T must be "
                  "value-initialisable (T() must compile)");
    return node == nullptr ? myType() : node->info;
}

template <class myType, class Allocator>
const bool linkedListType<myType, Allocator>::search(const comparedElement& val) const {
    return searchEqual(val);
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
const void linkedListType<myType, Allocator>::print() const {
    print(std::cout);
}

template <class myType, class Allocator>
void linkedListType<myType, Allocator>::print(std::ostream& os) const {
    static_assert(linkedlists::detail::isPrintable<myType>::value,
                  "linkedListType<T>: printing a list needs std::ostream << on its element type");
    linkedlists::detail::elementWriter<myType> writer(os);
    writer.writeEach([node = static_cast<const nodeType<myType>*>(first)]() mutable -> const myType* {
        if (node == nullptr) {
            return nullptr;
        }
        const nodeType<myType>* const at = node;
        node = at->link;
        return std::addressof(at->info);
    });
    writer.finish();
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

template <class myType, class Allocator>
void linkedListType<myType, Allocator>::copyList(const linkedListType& otherList) {
    LINKEDLISTS_INVARIANTS(linkedListType, "copyList");
    if (this == std::addressof(otherList)) {
        return;
    }
    // The copy is made aside and put in place only once it is whole, so a failure leaves the
    // list as it was.
    replaceChain(copiedChain(nodeAlloc(), otherList));
}

template <class myType, class Allocator>
template <class... Args>
nodeType<myType>* linkedListType<myType, Allocator>::makeNode(nodeAllocator& alloc, Args&&... args) {
    nodeType<myType>* const node = nodeTraits::allocate(alloc, 1);
    LINKEDLISTS_TRY { constructNode(alloc, node, std::forward<Args>(args)...); }
    LINKEDLISTS_CATCH_ALL {
        nodeTraits::deallocate(alloc, node, 1);
        LINKEDLISTS_RETHROW;
    }
    return node;
}

template <class myType, class Allocator>
template <class... Args>
void linkedListType<myType, Allocator>::constructNode(nodeAllocator& alloc, nodeType<myType>* storage,
                                                      Args&&... args) {
    // The element is built where it will stay, and the link set beside it. Not one aggregate
    // initialisation of the node: for an element with a constructor, GCC clears the whole node
    // before it, which makes appending a short string a third slower.
    if constexpr (linkedlists::detail::constructsElements<Allocator>::value) {
        // The allocator builds the element (a pmr or scoped allocator hands its memory on to it,
        // and the element may need it to be built at all), so what it accepts is what counts.
        Allocator elementAlloc(alloc);
        elementTraits::construct(elementAlloc, std::addressof(storage->info), std::forward<Args>(args)...);
    } else {
        static_assert(std::is_constructible_v<myType, Args&&...>,
                      "linkedListType<T>: the element cannot be constructed from these arguments");
        ::new (static_cast<void*>(std::addressof(storage->info))) myType(std::forward<Args>(args)...);
    }
    storage->link = nullptr;
}

template <class myType, class Allocator>
void linkedListType<myType, Allocator>::destroyNode(nodeAllocator& alloc, nodeType<myType>* node) noexcept {
    if constexpr (linkedlists::detail::destroysElements<Allocator>::value) {
        Allocator elementAlloc(alloc);
        elementTraits::destroy(elementAlloc, std::addressof(node->info));
    } else {
        node->info.~myType();
    }
    nodeTraits::deallocate(alloc, node, 1);
}

template <class myType, class Allocator>
typename linkedListType<myType, Allocator>::chain linkedListType<myType, Allocator>::copiedChain(
    nodeAllocator& alloc, const linkedListType& other) {
    // Straight along the other chain: it holds no more than max_size() elements, so there is no
    // room to check, and a node's link is the whole step where an iterator's would also test
    // for before_begin().
    chainBuilder made(alloc);
    for (const nodeType<myType>* source = other.first; source != nullptr; source = source->link) {
        made.add(makeNode(alloc, source->info));
    }
    return made.release();
}

template <class myType, class Allocator>
typename linkedListType<myType, Allocator>::chain linkedListType<myType, Allocator>::movedChain(
    nodeAllocator& alloc, linkedListType& other) {
    // First the raw nodes, threaded through their first bytes, then each element moved into one:
    // only the moves, not the allocations, can then touch `other`.
    void* raw = nullptr;
    const auto releaseRaw = [&alloc](void* block) noexcept {
        while (block != nullptr) {
            void* const next = *static_cast<void**>(block);
            nodeTraits::deallocate(alloc, static_cast<nodeType<myType>*>(block), 1);
            block = next;
        }
    };
    LINKEDLISTS_TRY {
        for (int made = 0; made < other.count; ++made) {
            void* const block = nodeTraits::allocate(alloc, 1);
            ::new (block) void*(raw);
            raw = block;
        }
    }
    LINKEDLISTS_CATCH_ALL {
        releaseRaw(raw);
        LINKEDLISTS_RETHROW;
    }
    chainBuilder moved(alloc);
    LINKEDLISTS_TRY {
        for (nodeType<myType>* source = other.first; source != nullptr; source = source->link) {
            void* const block = raw;
            raw = *static_cast<void**>(block);
            auto* const node = static_cast<nodeType<myType>*>(block);
            LINKEDLISTS_TRY { constructNode(alloc, node, std::move(source->info)); }
            LINKEDLISTS_CATCH_ALL {
                nodeTraits::deallocate(alloc, node, 1);
                LINKEDLISTS_RETHROW;
            }
            moved.add(node);
        }
    }
    LINKEDLISTS_CATCH_ALL {
        releaseRaw(raw);
        LINKEDLISTS_RETHROW;
    }
    return moved.release();
}

template <class myType, class Allocator>
void linkedListType<myType, Allocator>::checkRoom(size_type more) const {
    if (more > max_size() - size()) {
        throwTooLong();
    }
}

template <class myType, class Allocator>
void linkedListType<myType, Allocator>::throwTooLong() {
    LINKEDLISTS_THROW(std::length_error("linkedlists: a list cannot hold more than INT_MAX elements"),
                      "length_error", "a list cannot hold more than INT_MAX elements");
}

template <class myType, class Allocator>
template <class InputIt>
typename linkedListType<myType, Allocator>::chain linkedListType<myType, Allocator>::buildChain(
    nodeAllocator& alloc, InputIt begin, InputIt end, size_type room) {
    chainBuilder made(alloc);
    for (; begin != end; ++begin) {
        if (made.size() == room) {
            throwTooLong();
        }
        made.add(makeNode(alloc, *begin));
    }
    return made.release();
}

template <class myType, class Allocator>
void linkedListType<myType, Allocator>::appendChain(chain added) noexcept {
    linkChainAfter(last, added);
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
typename linkedListType<myType, Allocator>::size_type linkedListType<myType, Allocator>::removeIfNodes(
    Predicate pred) {
    LINKEDLISTS_INVARIANTS(linkedListType, "remove_if");
    // Matching nodes are unlinked onto a chain of their own and released at the end, so that the
    // value a predicate compares with may itself be one of the elements removed.
    removedNodes removed(*this);
    nodeType<myType>* prev = nullptr;
    nodeType<myType>** link = &first;
    while (*link != nullptr) {
        nodeType<myType>* const node = *link;
        if (pred(node->info)) {
            removed.add(detachAt({prev, link}));
        } else {
            prev = node;
            link = &node->link;
        }
    }
    return removed.size();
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
bool linkedListType<myType, Allocator>::searchEqual(const myType& val) const {
    for (const nodeType<myType>* node = first; node != nullptr; node = node->link) {
        if (node->info == val) {
            return true;
        }
    }
    return false;
}

template <class myType, class Allocator>
void linkedListType<myType, Allocator>::deleteFirstEqual(const myType& val) {
    LINKEDLISTS_INVARIANTS(linkedListType, "deleteNode");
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

template <class myType, class Allocator>
template <class... Args>
typename linkedListType<myType, Allocator>::chain linkedListType<myType, Allocator>::filledChain(
    size_type n, const Args&... args) {
    chainBuilder made(nodeAlloc());
    for (size_type i = 0; i < n; ++i) {
        made.add(newNode(args...));
    }
    return made.release();
}

template <class myType, class Allocator>
void linkedListType<myType, Allocator>::linkChainAfter(nodeType<myType>* prev, chain added) noexcept {
    if (added.head == nullptr) {
        return;
    }
    nodeType<myType>*& slot = prev == nullptr ? first : prev->link;
    added.tail->link = slot;
    slot = added.head;
    if (added.tail->link == nullptr) {
        last = added.tail;
    }
    count += added.length;
}

template <class myType, class Allocator>
nodeType<myType>* linkedListType<myType, Allocator>::eraseAfterNode(nodeType<myType>* prev) noexcept {
    nodeType<myType>** const link = prev == nullptr ? &first : &prev->link;
    unlinkAt({prev, link});
    return *link;
}

template <class myType, class Allocator>
nodeType<myType>* linkedListType<myType, Allocator>::eraseBetween(nodeType<myType>* prev,
                                                                  nodeType<myType>* stop) noexcept {
    nodeType<myType>*& slot = prev == nullptr ? first : prev->link;
    nodeType<myType>* node = slot;
    slot = stop;
    while (node != stop) {
        LINKEDLISTS_CHECK(FAST, node != nullptr, "erase_after", "the range's end does not follow its start");
        nodeType<myType>* const next = node->link;
        freeNode(node);
        --count;
        node = next;
    }
    if (stop == nullptr) {
        last = prev;
    }
    return stop;
}

template <class myType, class Allocator>
nodeType<myType>* linkedListType<myType, Allocator>::nodeBefore(const nodeType<myType>* node) const noexcept {
    nodeType<myType>* prev = nullptr;
    for (nodeType<myType>* at = first; at != node; at = at->link) {
        LINKEDLISTS_CHECK(FAST, at != nullptr, "erase", "the position is not an element of this list");
        prev = at;
    }
    return prev;
}

template <class myType, class Allocator>
nodeType<myType>* linkedListType<myType, Allocator>::nodeAtIndex(size_type n) const noexcept {
    nodeType<myType>* node = first;
    for (; n > 0 && node != last; --n) {
        node = node->link;
    }
    return node;
}

template <class myType, class Allocator>
void linkedListType<myType, Allocator>::spliceBetween(nodeType<myType>* at, linkedListType& from,
                                                      nodeType<myType>* prev, nodeType<myType>* stop) {
    nodeType<myType>*& slot = prev == nullptr ? from.first : prev->link;
    chain moved{slot, nullptr, 0};
    if (moved.head == stop) {
        return;
    }
    for (nodeType<myType>* node = moved.head; node != stop; node = node->link) {
        LINKEDLISTS_CHECK(FAST, node != nullptr, "splice_after", "the range's end does not follow its start");
        LINKEDLISTS_CHECK(EXTENSIVE, node != at, "splice_after", "the position lies in the range moved");
        moved.tail = node;
        ++moved.length;
    }
    if (std::addressof(from) != this) {
        checkRoom(static_cast<size_type>(moved.length));
        from.nodesLeave();
    }
    slot = stop;
    if (stop == nullptr) {
        from.last = prev;
    }
    from.count -= moved.length;
    LINKEDLISTS_SAFE_ITERATORS(takeIteratorsAt(
        from, [&moved](std::uintptr_t word) { return inChain(moved.head, moved.length, word); }));
    linkChainAfter(at, moved);
}

template <class myType, class Allocator>
typename linkedListType<myType, Allocator>::chain linkedListType<myType, Allocator>::takeChain() noexcept {
    const chain taken{first, last, count};
    first = nullptr;
    last = nullptr;
    count = 0;
    return taken;
}

template <class myType, class Allocator>
template <class Less>
void linkedListType<myType, Allocator>::mergeChains(chain& into, chain later, Less& less) {
    if (later.head == nullptr) {
        return;
    }
    // `prev` is the last node merged; each step links one node after it. Keeping the node rather
    // than the link that leads on spares the reload of the pointer just stored. Each side has a
    // branch of its own, so that `a` and `b` stay in registers: a step that chose between them
    // by reference would keep both in memory, a store and a reload on every node.
    nodeType<myType>* a = into.head;
    nodeType<myType>* b = later.head;
    nodeType<myType>* head = nullptr;
    nodeType<myType>* prev = nullptr;
    const auto laterFirst = [&less](nodeType<myType>* ofLater, nodeType<myType>* ofInto) {
        const bool before = less(ofLater->info, ofInto->info);
        LINKEDLISTS_CHECK(EXTENSIVE, !before || !less(ofInto->info, ofLater->info), "merge or sort",
                          "the comparison says both a < b and b < a");
        return before;
    };
    LINKEDLISTS_TRY {
        if (a != nullptr) {
            // The first node merged is the head; every later one follows prev.
            if (laterFirst(b, a)) {
                head = b;
                b = b->link;
            } else {
                head = a;
                a = a->link;
            }
            prev = head;
        }
        while (a != nullptr && b != nullptr) {
            if (laterFirst(b, a)) {
                prev->link = b;
                prev = b;
                b = b->link;
            } else {
                prev->link = a;
                prev = a;
                a = a->link;
            }
        }
    }
    LINKEDLISTS_CATCH_ALL {
        // What is left of both follows what is merged, so that no node is lost; both are left
        // here, since a comparison throws only while both have nodes.
        (prev == nullptr ? head : prev->link) = a;
        into.tail->link = b;
        into.head = head;
        into.tail = later.tail;
        into.length += later.length;
        LINKEDLISTS_RETHROW;
    }
    (prev == nullptr ? head : prev->link) = a != nullptr ? a : b;
    into.head = head;
    into.tail = a != nullptr ? into.tail : later.tail;
    into.length += later.length;
}

template <class myType, class Allocator>
template <class Less>
void linkedListType<myType, Allocator>::sortNodes(Less less) {
    chain nodes = takeChain();
    LINKEDLISTS_TRY { sortChain(nodes, less); }
    LINKEDLISTS_CATCH_ALL {
        replaceChain(nodes);
        LINKEDLISTS_RETHROW;
    }
    replaceChain(nodes);
}

template <class myType, class Allocator>
template <class Less>
void linkedListType<myType, Allocator>::sortChain(chain& nodes, Less& less) {
    // Bin i holds a sorted run of 2^i nodes, or nothing; each node is merged into the bins as a
    // carry is into the digits of a binary counter. Bins further up hold earlier nodes, and every
    // merge puts the earlier run first, so the sort is stable.
    constexpr int binCount = 64;
    constexpr chain none{nullptr, nullptr, 0};
    chain bins[binCount] = {};
    chain carry = none;
    nodeType<myType>* rest = nodes.head;
    LINKEDLISTS_TRY {
        while (rest != nullptr) {
            carry = {rest, rest, 1};
            rest = rest->link;
            carry.head->link = nullptr;
            int bin = 0;
            for (; bin < binCount - 1 && bins[bin].head != nullptr; ++bin) {
                mergeChains(bins[bin], std::exchange(carry, none), less);
                carry = std::exchange(bins[bin], none);
            }
            bins[bin] = std::exchange(carry, none);
        }
        for (chain& bin : bins) {
            mergeChains(bin, std::exchange(carry, none), less);
            carry = std::exchange(bin, none);
        }
    }
    LINKEDLISTS_CATCH_ALL {
        // Every node is in the rest, a bin or the carry: all of them go back, in some order.
        nodes = carry;
        for (const chain& bin : bins) {
            appendTo(nodes, bin);
        }
        chain unsorted{rest, nullptr, 0};
        for (nodeType<myType>* node = rest; node != nullptr; node = node->link) {
            unsorted.tail = node;
            ++unsorted.length;
        }
        appendTo(nodes, unsorted);
        LINKEDLISTS_RETHROW;
    }
    nodes = carry;
}

template <class myType, class Allocator>
template <class Less>
void linkedListType<myType, Allocator>::sortChainValues(chain& nodes, Less& less) {
    if constexpr (std::is_trivially_copyable_v<myType> && sizeof(myType) <= 2 * sizeof(void*)) {
        const auto length = static_cast<std::size_t>(nodes.length);
        // Two halves: the values, and room to merge them into; freed however the sort ends.
        struct buffer {
            myType* values;
            explicit buffer(std::size_t count) noexcept
                : values(static_cast<myType*>(::operator new(2 * count * sizeof(myType), std::nothrow))) {}
            buffer(const buffer&) = delete;
            buffer& operator=(const buffer&) = delete;
            buffer(buffer&&) = delete;
            buffer& operator=(buffer&&) = delete;
            ~buffer() { ::operator delete(values); }
        } room(length);
        if (room.values == nullptr) {
            sortChain(nodes, less);
            return;
        }
        // NOLINTBEGIN(cppcoreguidelines-pro-bounds-pointer-arithmetic)
        myType* from = room.values;
        myType* to = room.values + length;
        std::size_t at = 0;
        for (const nodeType<myType>* node = nodes.head; node != nullptr; node = node->link) {
            std::memcpy(static_cast<void*>(from + at++), std::addressof(node->info), sizeof(myType));
        }
        // Bottom-up and stable: runs of 1, 2, 4, ... merged pairwise, the left run's element first
        // on a tie.
        for (std::size_t width = 1; width < length; width *= 2) {
            for (std::size_t low = 0; low < length; low += 2 * width) {
                const std::size_t middle = low + width < length ? low + width : length;
                const std::size_t high = low + 2 * width < length ? low + 2 * width : length;
                std::size_t left = low;
                std::size_t right = middle;
                std::size_t out = low;
                // Copied as bytes: the buffer holds the values as raw storage, and a trivially
                // copyable type need not be assignable.
                const auto move = [&](std::size_t& index) {
                    std::memcpy(static_cast<void*>(to + out++), from + index++, sizeof(myType));
                };
                while (left < middle && right < high) {
                    move(less(from[right], from[left]) ? right : left);
                }
                while (left < middle) {
                    move(left);
                }
                while (right < high) {
                    move(right);
                }
            }
            std::swap(from, to);
        }
        at = 0;
        for (nodeType<myType>* node = nodes.head; node != nullptr; node = node->link) {
            std::memcpy(static_cast<void*>(std::addressof(node->info)), from + at++, sizeof(myType));
        }
        // NOLINTEND(cppcoreguidelines-pro-bounds-pointer-arithmetic)
    } else {
        sortChain(nodes, less);
    }
}

template <class myType, class Allocator>
template <class Less>
bool linkedListType<myType, Allocator>::chainInOrder(const chain& nodes, Less& less) {
    for (nodeType<myType>* node = nodes.head; node != nullptr && node->link != nullptr; node = node->link) {
        if (less(node->link->info, node->info)) {
            return false;
        }
    }
    return true;
}

template <class myType, class Allocator>
void linkedListType<myType, Allocator>::appendTo(chain& into, chain added) noexcept {
    if (added.head == nullptr) {
        return;
    }
    (into.head == nullptr ? into.head : into.tail->link) = added.head;
    into.tail = added.tail;
    into.length += added.length;
}

template <class myType, class Allocator>
void linkedListType<myType, Allocator>::adoptChain(nodeType<myType>* head) noexcept {
    chain adopted{head, nullptr, 0};
    for (nodeType<myType>* node = head; node != nullptr; node = node->link) {
        adopted.tail = node;
        ++adopted.length;
    }
    appendChain(adopted);
}

template <class myType, class Allocator>
template <class Less>
void linkedListType<myType, Allocator>::mergeNodes(linkedListType& other, Less less) {
    chain merged = takeChain();
    LINKEDLISTS_SAFE_ITERATORS(const iteratorsFollowNodes follow(other, *this));
    LINKEDLISTS_TRY { mergeChains(merged, other.takeChain(), less); }
    LINKEDLISTS_CATCH_ALL {
        replaceChain(merged);
        LINKEDLISTS_RETHROW;
    }
    replaceChain(merged);
}

template <class myType, class Allocator>
template <class Same>
typename linkedListType<myType, Allocator>::size_type linkedListType<myType, Allocator>::uniqueNodes(
    Same same) {
    removedNodes removed(*this);
    for (nodeType<myType>* kept = first; kept != nullptr && kept->link != nullptr;) {
        if (same(kept->info, kept->link->info)) {
            removed.add(detachAt({kept, &kept->link}));
        } else {
            kept = kept->link;
        }
    }
    return removed.size();
}

template <class myType, class Allocator>
void linkedListType<myType, Allocator>::reverseNodes() noexcept {
    nodeType<myType>* reversed = nullptr;
    last = first;
    while (first != nullptr) {
        nodeType<myType>* const next = first->link;
        first->link = reversed;
        reversed = first;
        first = next;
    }
    first = reversed;
}

template <class myType, class Allocator>
template <class InOrder>
void linkedListType<myType, Allocator>::checkInvariants([[maybe_unused]] const char* operation,
                                                        [[maybe_unused]] InOrder inOrder) const noexcept {
#if LINKEDLISTS_HARDENING >= LINKEDLISTS_HARDENING_DEBUG
    int walked = 0;
    const nodeType<myType>* final = nullptr;
    bool ordering = true;  // a comparison that throws ends the check of the order, not the program
    for (const nodeType<myType>* node = first; node != nullptr && walked <= count; node = node->link) {
        if (ordering && final != nullptr) {
            bool inPlace = true;
            LINKEDLISTS_TRY { inPlace = inOrder(final->info, node->info); }
            LINKEDLISTS_CATCH_ALL { ordering = false; }
            LINKEDLISTS_CHECK(DEBUG, inPlace, operation,
                              "the sorted list is out of order (an element changed through firstPtr()?)");
        }
        final = node;
        ++walked;
    }
    LINKEDLISTS_CHECK(DEBUG, walked == count, operation,
                      "count is not the chain's length, or a node is reached twice");
    LINKEDLISTS_CHECK(DEBUG, last == final, operation, "last is not the chain's final node");
#endif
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
#undef LINKEDLISTS_COLD

#endif  // LINKEDLISTS_LINKEDLISTTYPE_H
