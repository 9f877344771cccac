// detail/listStorage.h: where a list's nodes come from and go to. The allocator, held as a member;
// the chain's three ends, which the textbook names first, last and count; nodes made and
// released through allocator_traits; chains of copies, of moved elements or of filled elements
// made aside; the whole chain taken, replaced or exchanged; the allocator's propagation on copy,
// move and swap; and, in the checking modes, what the iterators are told when nodes are released
// or pass to another list.
#ifndef LINKEDLISTS_DETAIL_LISTSTORAGE_H
#define LINKEDLISTS_DETAIL_LISTSTORAGE_H

#include <climits>
#include <cstddef>
#include <cstdint>
#include <new>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include <linkedlists/detail/chains.h>
#include <linkedlists/detail/config.h>
#include <linkedlists/detail/elementChecks.h>
#include <linkedlists/detail/nodeHandle.h>
#include <linkedlists/detail/pmrNodeAllocator.h>
#include <linkedlists/detail/safeIterators.h>
#include <linkedlists/detail/standardLibrary.h>
#include <linkedlists/hardening.h>

// Every call in the function inlined, and every call in those, down to the functions that are
// never inlined (the pool's rare paths among them), whatever the compiler's estimate: for a loop
// whose element's construction must not stay a call, in a program where GCC has used up what it
// lets inlining grow the program by.
#if defined(__GNUC__)
#define LINKEDLISTS_FLATTEN __attribute__((flatten))
#define LINKEDLISTS_STORAGE_COLD __attribute__((noinline, cold))
#else
#define LINKEDLISTS_FLATTEN
#define LINKEDLISTS_STORAGE_COLD
#endif

namespace linkedlists::detail {

// What every list throws when it would grow past INT_MAX elements: one function for all of them.
[[noreturn]] LINKEDLISTS_OUT_OF_LINE inline void throwListTooLong() {
    LINKEDLISTS_THROW(std::length_error("linkedlists: a list cannot hold more than INT_MAX elements"),
                      "length_error", "a list cannot hold more than INT_MAX elements");
}

// The run a list's loop that makes nodes one after another takes them from (see
// listStorage::nodeRun): over a nodePool that NodeAllocator calls directly, blocks the pool lends;
// otherwise none, each node coming from the allocator.
struct noRun {
    explicit noRun(poolCore* /*pool*/) noexcept {}
};
template <class NodeAllocator, class Node, bool = directPool<NodeAllocator>::reached>
struct runOf {
    static constexpr bool borrows = false;
    using type = noRun;
};
// Whether a T is made with an allocator that Alloc converts to, as std::uses_allocator says of a
// type with an allocator_type (its own trait would cost every program <memory>).
template <class T, class Alloc, class = void>
struct madeWithAllocator : std::false_type {};
template <class T, class Alloc>
struct madeWithAllocator<T, Alloc, std::void_t<typename T::allocator_type>>
    : std::is_convertible<Alloc, typename T::allocator_type> {};

template <class NodeAllocator, class Node>
struct runOf<NodeAllocator, Node, true> {
    // Not for an element made with the list's allocator (a pmr string in a pmr list, say): its
    // construction may ask the same pool for a block of the nodes' size while the run has every
    // one of them, and the pool would take a new chunk each time, however many blocks it had
    // free, growing with every copy of such a list.
    static constexpr bool borrows =
        poolCore::served(sizeof(Node), alignof(Node)) &&
        !madeWithAllocator<std::remove_reference_t<decltype(std::declval<Node&>().info)>,
                           NodeAllocator>::value;
    using type = std::conditional_t<borrows, blockRun<sizeof(Node), alignof(Node)>, noRun>;
};

template <class myType, class Allocator>
class listStorage {
protected:
    // The allocator's rebound form for nodes; behind a polymorphic_allocator, one that calls a
    // nodePool directly.
    using nodeAllocator = typename storedNodeAllocator<
        typename std::allocator_traits<Allocator>::template rebind_alloc<nodeType<myType>>>::type;
    using nodeTraits = std::allocator_traits<nodeAllocator>;
    using elementTraits = std::allocator_traits<Allocator>;
    using size_type = std::size_t;
    using chain = detail::chain<myType>;

    static_assert(std::is_same_v<typename std::allocator_traits<Allocator>::value_type, myType>,
                  "linkedListType<T, Allocator>: Allocator::value_type must be T");
    static_assert(std::is_same_v<typename nodeTraits::pointer, nodeType<myType>*>,
                  "linkedListType<T, Allocator>: the allocator's pointer must be a plain pointer");

    // The textbook's four virtual operations take `const myType&` where the element type allows
    // what they do: insert and insertLast copy, search and deleteNode compare with ==. Where it
    // does not, they take a type that no argument converts to, so that the class still
    // instantiates and a call does not compile.
    static constexpr bool copiesElements = copyableElement<myType>::value;
    static constexpr bool comparesElements = comparableElement<myType>::value;
    using copiedElement = argumentIf<myType, copiesElements>;
    using comparedElement = argumentIf<myType, comparesElements>;
    // What a list's copy constructors and copy assignment take: the list itself when its elements
    // can be copied. Otherwise there is no copy constructor, and the declared move constructor
    // deletes the implicit one, so that the list is not copy constructible.
    template <class List>
    using copySource = argumentIf<List, copiesElements>;

    // A node out of a list, with its element: what extract gives and insert takes back.
    using node_type = nodeHandle<myType, Allocator, nodeAllocator>;
    // A handle of `node`, which has left the list: the iterators at it are gone (debug mode).
    node_type handleOf(nodeType<myType>* node) const noexcept {
        LINKEDLISTS_SAFE_ITERATORS(iteratorsGoneAt(node));
        return node_type(node, nodeAlloc());
    }
    // The node of a handle that is not empty, for the list to link; the handle is left empty.
    // Its allocator must equal the list's (fast mode checks: a node released by an allocator
    // that did not make it corrupts memory).
    nodeType<myType>* nodeFrom(node_type& handle, [[maybe_unused]] const char* operation) const noexcept {
        LINKEDLISTS_CHECK(FAST, *handle.alloc_ == nodeAlloc(), operation,
                          "the node handle's allocator is not equal to the list's");
        return handle.take();
    }

    static constexpr bool movesFreely =
        nodeTraits::propagate_on_container_move_assignment::value || nodeTraits::is_always_equal::value;
    static constexpr bool swapsFreely =
        nodeTraits::propagate_on_container_swap::value || nodeTraits::is_always_equal::value;

    listStorage() noexcept(std::is_nothrow_default_constructible_v<nodeAllocator>) : alloc_() {}
    explicit listStorage(const Allocator& alloc) : alloc_(alloc) {}
    // The allocator a copy of `other` gets: select_on_container_copy_construction of its own.
    struct copyOf {};
    listStorage(copyOf /*tag*/, const listStorage& other)
        : alloc_(nodeTraits::select_on_container_copy_construction(other.nodeAlloc())) {}
    // For the move constructors, which make their own parts before they take `list`'s nodes, so
    // that a part whose copy throws leaves `list` as it was: the allocator moved from `list`, and
    // an empty chain.
    struct allocatorOf {};
    listStorage(allocatorOf /*tag*/, listStorage& list) noexcept : alloc_(std::move(list.nodeAlloc())) {}
    // The list releases its nodes in its own destructor, and copies and assigns itself.
    ~listStorage() = default;

public:
    listStorage(const listStorage&) = delete;
    listStorage& operator=(const listStorage&) = delete;
    listStorage(listStorage&&) = delete;
    listStorage& operator=(listStorage&&) = delete;

protected:
    [[nodiscard]] nodeAllocator& nodeAlloc() noexcept { return alloc_; }
    [[nodiscard]] const nodeAllocator& nodeAlloc() const noexcept { return alloc_; }
    // Who the list is, to its iterators in the checking modes.
    [[nodiscard]] const void* identity() const noexcept { return this; }

    // A detached node whose element is constructed in place from `args`, in one step, through
    // the allocator (so that a uses-allocator element, such as a std::pmr::string in a pmr list,
    // gets the list's memory). If the construction throws, the node is released.
    template <class... Args>
    nodeType<myType>* newNode(Args&&... args) {
        return makeNode(nodeAlloc(), std::forward<Args>(args)...);
    }
    template <class... Args>
    static nodeType<myType>* makeNode(nodeAllocator& alloc, Args&&... args);
    // A node for one more element, made as newNode's, and only then the room for it checked: a
    // loop of one-element insertions over a pool then reads which pool it uses before anything
    // in the iteration can throw, and the compiler keeps that pool in a register for the whole
    // loop. If the list is full, the node is released and std::length_error thrown.
    template <class... Args>
    LINKEDLISTS_ALWAYS_INLINE nodeType<myType>* newNodeForOneMore(Args&&... args) {
        const bool full = !hasRoomFor(1);  // read before the element's stores, which may alias it
        nodeType<myType>* const made = newNode(std::forward<Args>(args)...);
        if (LINKEDLISTS_RARELY(full)) {
            // Released here, not in a function of its own: a call the compiler cannot see through
            // would, for all it knows, change the allocator, and the pool would be read again.
            destroyNode(nodeAlloc(), made);
            throwTooLong();
        }
        return made;
    }
    // Room for one node. A list never assigns its node allocator (none that calls a pool
    // propagates, and a pmr one is never assigned), so the pool such an allocator calls is the
    // same after the call. Said to the compiler, that keeps a loop of appends from reading the
    // pool's address again after each node, for fear that the rare call for a new chunk changed
    // it: a load on every node's path to the free list, where the pool's own head is then at a
    // fixed place in a register the loop never writes.
    LINKEDLISTS_ALWAYS_INLINE static nodeType<myType>* allocateNode(nodeAllocator& alloc) {
        if constexpr (directPool<nodeAllocator>::reached) {
            // The pointer as the allocator holds it: a conversion to poolCore* would test it for null.
            const auto pool = alloc.pool();
            nodeType<myType>* const node = nodeTraits::allocate(alloc, 1);
            LINKEDLISTS_ASSUME(alloc.pool() == pool);
            return node;
        } else {
            return nodeTraits::allocate(alloc, 1);
        }
    }
    // Constructs a node in storage from nodeTraits::allocate. If the element's construction
    // throws, the storage is left as it was.
    template <class... Args>
    static void constructNode(nodeAllocator& alloc, nodeType<myType>* storage, Args&&... args);

    // Where the nodes of one run of constructions come from: a copy, a range, n elements. Over a
    // nodePool that the allocator calls directly, the run borrows the pool's blocks of the nodes'
    // size while it lasts (see blockRun), so that the pool's state is neither stored nor loaded
    // again around each element's construction, which may call out; with any other allocator, and
    // a pmr list whose resource is no pool, each node comes from the allocator as newNode's does.
    // A run is declared after the chainBuilder of its nodes, so that it gives back what it did
    // not use before the builder releases what it made, if the run fails.
    using poolReach = directPool<nodeAllocator>;
    static constexpr bool borrowsBlocks() noexcept { return runOf<nodeAllocator, nodeType<myType>>::borrows; }
    // A template, so that the node's size is asked for only where a run is made: the element type
    // may still be incomplete where the list's class is.
    template <class Node = nodeType<myType>>
    using nodeRun = typename runOf<nodeAllocator, Node>::type;
    static poolCore* poolToBorrow(const nodeAllocator& alloc) noexcept {
        if constexpr (borrowsBlocks()) {
            return poolReach::of(alloc);
        } else {
            return nullptr;
        }
    }
    // Room for one node of the run. O(1); if the allocation throws, the run is as it was.
    template <class Run>
    LINKEDLISTS_ALWAYS_INLINE static nodeType<myType>* takeNode(Run& run, nodeAllocator& alloc) {
        if constexpr (borrowsBlocks()) {
            void* const block = run.take();
            if constexpr (poolReach::mayBeNull) {
                if (block == nullptr) {
                    return allocateNode(alloc);
                }
            }
            return static_cast<nodeType<myType>*>(block);
        } else {
            return allocateNode(alloc);
        }
    }
    // Gives back the node takeNode() returned last, with no element in it. Never throws.
    template <class Run>
    LINKEDLISTS_ALWAYS_INLINE static void putBackNode(Run& run, nodeAllocator& alloc,
                                                      nodeType<myType>* node) noexcept {
        if constexpr (borrowsBlocks()) {
            if (!poolReach::mayBeNull || run.borrowing()) {
                run.putBack(node);
                return;
            }
        }
        nodeTraits::deallocate(alloc, node, 1);
    }
    // A detached node of the run whose element is constructed in place from `args`, as makeNode's.
    // If the construction throws, the node goes back to the run.
    template <class Run, class... Args>
    LINKEDLISTS_ALWAYS_INLINE static nodeType<myType>* makeNodeFrom(Run& run, nodeAllocator& alloc,
                                                                    Args&&... args) {
        nodeType<myType>* const node = takeNode(run, alloc);
        LINKEDLISTS_TRY { constructNode(alloc, node, std::forward<Args>(args)...); }
        LINKEDLISTS_CATCH_ALL {
            putBackNode(run, alloc, node);
            LINKEDLISTS_RETHROW;
        }
        return node;
    }

    // Destroys and releases one node, or a chain from `head`; in debug mode the iterators at them
    // are gone. Never throw. The static forms are for nodes that no iterator can stand on.
    void freeNode(nodeType<myType>* node) noexcept {
        LINKEDLISTS_SAFE_ITERATORS(iteratorsGoneAt(node));
        destroyNode(nodeAlloc(), node);
    }
    // Always inlined (see LINKEDLISTS_ALWAYS_INLINE): in a long program GCC left it out of line,
    // a call for each node removed, released or drained, the call and its saved registers as much
    // work again as the node's own (nodePool's free list, a short string's destructor).
    LINKEDLISTS_ALWAYS_INLINE static void destroyNode(nodeAllocator& alloc, nodeType<myType>* node) noexcept {
        destroyElement(alloc, node);
        nodeTraits::deallocate(alloc, node, 1);
    }
    LINKEDLISTS_ALWAYS_INLINE static void destroyElement(nodeAllocator& alloc,
                                                         nodeType<myType>* node) noexcept;
    void releaseChain(nodeType<myType>* head) noexcept {
        LINKEDLISTS_SAFE_ITERATORS(iteratorsGoneIn(head));
        releaseChainOf(nodeAlloc(), head);
    }
    static void releaseChainOf(nodeAllocator& alloc, nodeType<myType>* head) noexcept {
        if constexpr (std::is_trivially_destructible_v<myType>) {
            releaseNodes(alloc, head);
        } else if (head != nullptr) {
            releaseDestroying(alloc, head);
        }
    }
    // Over a nodePool the allocator calls directly, the blocks go back as one run (see freedRun).
    static void releaseNodes(nodeAllocator& alloc, nodeType<myType>* head) noexcept {
        if constexpr (borrowsBlocks()) {
            if (poolCore* const pool = poolToBorrow(alloc); !poolReach::mayBeNull || pool != nullptr) {
                freedRun<sizeof(nodeType<myType>), alignof(nodeType<myType>)> freed(pool);
                while (head != nullptr) {
                    nodeType<myType>* const next = head->link;
                    destroyElement(alloc, head);
                    freed.add(head);
                    head = next;
                }
                return;
            }
        }
        while (head != nullptr) {
            nodeType<myType>* const next = head->link;
            destroyNode(alloc, head);
            head = next;
        }
    }
    // The walk that destroys each element, out of line: the destructors of both lists and of
    // their base, and each scope and exception path of a program that ends a list, would
    // otherwise each hold a copy of it. Where the nodes are only given back, the walk is a few
    // instructions, and inlined it spares a call on each list destroyed.
    LINKEDLISTS_OUT_OF_LINE static void releaseDestroying(nodeAllocator& alloc,
                                                          nodeType<myType>* head) noexcept {
        releaseNodes(alloc, head);
    }

    // Whether `more` elements fit beside the ones held.
    [[nodiscard]] bool hasRoomFor(size_type more) const noexcept {
        return more <= static_cast<size_type>(INT_MAX) - static_cast<size_type>(count);
    }
    // Throws std::length_error unless `more` elements fit beside the ones held.
    void checkRoom(size_type more) const {
        if (!hasRoomFor(more)) {
            throwTooLong();
        }
    }
    [[noreturn]] static void throwTooLong() { throwListTooLong(); }

    // Gathers nodes into a detached chain, and releases them unless release() takes them first,
    // so that a chain being built cannot leak when a construction throws.
    class chainBuilder {
    public:
        explicit chainBuilder(nodeAllocator& alloc) noexcept : alloc_(alloc) {}
        // Once the chain is released, nothing: the rest, on the path of a failure only, stays out
        // of line, even in a flattened loop.
        ~chainBuilder() {
            if (made_.head != nullptr) {
                releaseUnfinished(alloc_, made_.head);
            }
        }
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
        // For a caller that links the nodes itself, each into the link of the one before: the
        // link the first goes into. The builder releases whatever hangs from it if the caller
        // throws; releaseLinked() then gives the chain, ending at `tail`, `length` nodes long.
        nodeType<myType>** firstLink() noexcept { return &made_.head; }
        chain releaseLinked(nodeType<myType>* tail, int length) noexcept {
            made_.tail = tail;
            made_.length = length;
            return release();
        }

    private:
        LINKEDLISTS_STORAGE_COLD static void releaseUnfinished(nodeAllocator& alloc,
                                                               nodeType<myType>* head) noexcept {
            releaseChainOf(alloc, head);
        }

        nodeAllocator& alloc_;
        chain made_{nullptr, nullptr, 0};
    };

    // A detached chain of copies of [begin, end), in order. Throws std::length_error once it
    // would grow past `room` nodes. If an allocation or a copy throws, the nodes made so far are
    // released and the exception propagates.
    template <class InputIt>
    chain copyChain(InputIt begin, InputIt end, size_type room) {
        return buildChain(nodeAlloc(), begin, end, room);
    }
    template <class InputIt>
    static chain buildChain(nodeAllocator& alloc, InputIt begin, InputIt end, size_type room);

    // Copies of the other list's elements, or its elements moved out, as a chain of `alloc`'s.
    // movedChain makes every node before it moves any element, so that a failed allocation
    // leaves `other` as it was.
    static chain copiedChain(nodeAllocator& alloc, const listStorage& other);
    static chain movedChain(nodeAllocator& alloc, listStorage& other);
    // copiedChain's loop over blocks `pool` lends, its element's copy always inlined (see
    // LINKEDLISTS_FLATTEN).
    LINKEDLISTS_FLATTEN static chain copiedChainOver(poolCore* pool, nodeAllocator& alloc,
                                                     const listStorage& other);

    // `n` elements each made from `args` (copies of a value, or value-initialised for none), as a
    // detached chain. If an allocation or a construction throws, the nodes made so far are
    // released and the exception propagates.
    template <class... Args>
    chain filledChain(size_type n, const Args&... args) {
        chainBuilder made(nodeAlloc());
        nodeRun<> run(poolToBorrow(nodeAlloc()));
        for (size_type i = 0; i < n; ++i) {
            made.add(makeNodeFrom(run, nodeAlloc(), args...));
        }
        return made.release();
    }

    // Detaches the whole chain: the list is empty and the caller holds the nodes.
    chain takeChain() noexcept { return takeAll(first, last, count); }

    // Puts `replacement` in place of the list's chain and releases the old one. Never throws.
    void replaceChain(chain replacement) noexcept {
        releaseChain(first);
        first = replacement.head;
        last = replacement.tail;
        count = replacement.length;
    }

    // Exchanges the chains of two lists, which must have equal allocators.
    void swapContents(listStorage& other) noexcept;

    // Takes `list`'s nodes when the allocators are equal, O(1); otherwise moves each element into
    // a node of this list's allocator, O(n), as the move constructor with an allocator does.
    // `list` is left empty.
    void moveContentsOf(listStorage& list);

    // The copy assignment's and move assignment's steps, and swap's, with the allocator
    // propagated as its traits say (see linkedListType's assignments).
    void assignCopyOf(const listStorage& other);
    void assignMoveOf(listStorage& other);
    void swapWith(listStorage& other);

    // Nodes of this list pass to another (a swap, a splice, a merge, a move): extensive mode's
    // iterators made before then are looked for along the chain. Nothing in the other modes.
    void nodesLeave() noexcept {
#if LINKEDLISTS_HARDENING >= LINKEDLISTS_HARDENING_EXTENSIVE && \
    LINKEDLISTS_HARDENING < LINKEDLISTS_HARDENING_DEBUG
        ++handedOver_;
#endif
    }

    // Gathers the nodes an operation unlinks and releases them when it ends, however it ends.
    class removedNodes {
    public:
        explicit removedNodes(listStorage& list) noexcept : list_(list) {}
        ~removedNodes() { list_.releaseChain(head_); }
        removedNodes(const removedNodes&) = delete;
        removedNodes& operator=(const removedNodes&) = delete;
        removedNodes(removedNodes&&) = delete;
        removedNodes& operator=(removedNodes&&) = delete;

        void operator()(nodeType<myType>* node) noexcept {
            node->link = head_;
            head_ = node;
            ++count_;
        }
        [[nodiscard]] size_type size() const noexcept { return count_; }

    private:
        listStorage& list_;
        nodeType<myType>* head_ = nullptr;
        size_type count_ = 0;
    };

#if LINKEDLISTS_HARDENING >= LINKEDLISTS_HARDENING_DEBUG
    // Debug mode's safe iterators: what the steps that release nodes, or pass them to another
    // list, tell the lists' registries. Each takes O(i) for the i live iterators of the lists, and
    // the walks of a chain O(i * k) for k nodes.
    // NOLINTBEGIN(cppcoreguidelines-pro-type-reinterpret-cast,performance-no-int-to-ptr)
    // Whether a position word stands on an element: not the end, not before_begin().
    static bool atElement(std::uintptr_t at) noexcept { return at != 0 && (at & 1) == 0; }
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
    void takeIteratorsAt(const listStorage& from, Moving moving) const noexcept {
        if (&from != this) {
            from.iterators_.moveTo(iterators_, moving);
        }
    }
    // For the operations that pass `from`'s nodes to `to` one by one and may stop half way when a
    // comparison throws: as it goes, `from`'s iterators at nodes that left it follow them to
    // `to`. O(i) when `from` ends empty, as it does unless something threw.
    class iteratorsFollowNodes {
    public:
        iteratorsFollowNodes(const listStorage& from, const listStorage& to) noexcept
            : from_(from), to_(to) {}
        ~iteratorsFollowNodes() {
            const listStorage& from = from_;
            to_.takeIteratorsAt(from, [&from](std::uintptr_t at) {
                return atElement(at) && !holdsNode(from.first, reinterpret_cast<const nodeType<myType>*>(at));
            });
        }
        iteratorsFollowNodes(const iteratorsFollowNodes&) = delete;
        iteratorsFollowNodes& operator=(const iteratorsFollowNodes&) = delete;
        iteratorsFollowNodes(iteratorsFollowNodes&&) = delete;
        iteratorsFollowNodes& operator=(iteratorsFollowNodes&&) = delete;

    private:
        const listStorage& from_;
        const listStorage& to_;
    };
    // NOLINTEND(cppcoreguidelines-pro-type-reinterpret-cast,performance-no-int-to-ptr)
#endif

private:
    template <class, class, class>
    friend class nodeHandle;

    // A member, not a base, so that no name of the allocator's leaks into a derived class;
    // declared first, where an empty one shares its place with count.
    LINKEDLISTS_NO_UNIQUE_ADDRESS nodeAllocator alloc_;

protected:
    int count = 0;  ///< The number of elements: the textbook's field, which derived classes use.
    nodeType<myType>* first = nullptr;  ///< The first node; null when the list is empty.
    nodeType<myType>* last = nullptr;   ///< The final node; null when the list is empty.

#if LINKEDLISTS_HARDENING >= LINKEDLISTS_HARDENING_DEBUG
    // Debug mode: the list's live iterators. A constant list makes iterators too.
    mutable iteratorRegistry iterators_{this};
#elif LINKEDLISTS_HARDENING >= LINKEDLISTS_HARDENING_EXTENSIVE
    // Extensive mode: how many times nodes have left this list for another (see nodesLeave).
    std::size_t handedOver_ = 0;
#endif
};

template <class myType, class Allocator>
template <class... Args>
inline nodeType<myType>* listStorage<myType, Allocator>::makeNode(nodeAllocator& alloc, Args&&... args) {
    nodeType<myType>* const node = allocateNode(alloc);
    LINKEDLISTS_TRY { constructNode(alloc, node, std::forward<Args>(args)...); }
    LINKEDLISTS_CATCH_ALL {
        nodeTraits::deallocate(alloc, node, 1);
        LINKEDLISTS_RETHROW;
    }
    return node;
}

template <class myType, class Allocator>
template <class... Args>
inline void listStorage<myType, Allocator>::constructNode(nodeAllocator& alloc, nodeType<myType>* storage,
                                                          Args&&... args) {
    // The element is built where it will stay, and the link set beside it. Not one aggregate
    // initialisation of the node: for an element with a constructor, GCC clears the whole node
    // before it, which makes appending a short string a third slower.
    if constexpr (constructsElements<Allocator>::value) {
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
LINKEDLISTS_ALWAYS_INLINE void listStorage<myType, Allocator>::destroyElement(
    nodeAllocator& alloc, nodeType<myType>* node) noexcept {
    if constexpr (destroysElements<Allocator>::value) {
        Allocator elementAlloc(alloc);
        elementTraits::destroy(elementAlloc, std::addressof(node->info));
    } else {
        node->info.~myType();
    }
}

template <class myType, class Allocator>
template <class InputIt>
typename listStorage<myType, Allocator>::chain listStorage<myType, Allocator>::buildChain(
    nodeAllocator& alloc, InputIt begin, InputIt end, size_type room) {
    chainBuilder made(alloc);
    nodeRun<> run(poolToBorrow(alloc));
    for (; begin != end; ++begin) {
        if (made.size() == room) {
            throwTooLong();
        }
        made.add(makeNodeFrom(run, alloc, *begin));
    }
    return made.release();
}

template <class myType, class Allocator>
typename listStorage<myType, Allocator>::chain listStorage<myType, Allocator>::copiedChain(
    nodeAllocator& alloc, const listStorage& other) {
    // Straight along the other chain: it holds no more than max_size() elements, so there is no
    // room to check, and a node's link is the whole step where an iterator's would also test
    // for before_begin(). Each node goes into the link of the one before, the first into the
    // builder's, which releases them all if a copy throws; the length is the other's. Through
    // the builder's add(), each node also tested for the first and counted, and with the
    // registers a string's copy needs, the builder's ends went to memory across each allocation:
    // a load and a store a node more than std::forward_list's copy. One call of makeNode: with
    // two (the first node apart), GCC made it out of line for both.
    if constexpr (borrowsBlocks()) {
        if (poolCore* const pool = poolToBorrow(alloc); !poolReach::mayBeNull || pool != nullptr) {
            return copiedChainOver(pool, alloc, other);
        }
    }
    chainBuilder made(alloc);
    nodeType<myType>** into = made.firstLink();
    nodeType<myType>* tail = nullptr;
    for (const nodeType<myType>* source = other.first; source != nullptr; source = source->link) {
        nodeType<myType>* const node = makeNode(alloc, source->info);
        *into = node;
        into = &node->link;
        tail = node;
    }
    return made.releaseLinked(tail, other.count);
}

template <class myType, class Allocator>
typename listStorage<myType, Allocator>::chain listStorage<myType, Allocator>::copiedChainOver(
    poolCore* pool, nodeAllocator& alloc, const listStorage& other) {
    // The same loop as copiedChain's, each node a step of the run. Flattened: in a long program
    // GCC had used up what it lets inlining grow the program by before it came to this loop, and
    // called a std::string's copy out of line in it, a call and its saved registers for each
    // element. What is not done for each element (a new chunk, the run's end, the builder's
    // release if a copy throws) is out of line, and so not pulled in with the copy.
    chainBuilder made(alloc);
    blockRun<sizeof(nodeType<myType>), alignof(nodeType<myType>)> run(pool);
    nodeType<myType>** into = made.firstLink();
    nodeType<myType>* tail = nullptr;
    for (const nodeType<myType>* source = other.first; source != nullptr; source = source->link) {
        auto* const node = static_cast<nodeType<myType>*>(run.take());
        LINKEDLISTS_TRY { constructNode(alloc, node, source->info); }
        LINKEDLISTS_CATCH_ALL {
            run.putBack(node);
            LINKEDLISTS_RETHROW;
        }
        *into = node;
        into = &node->link;
        tail = node;
    }
    return made.releaseLinked(tail, other.count);
}

template <class myType, class Allocator>
typename listStorage<myType, Allocator>::chain listStorage<myType, Allocator>::movedChain(
    nodeAllocator& alloc, listStorage& other) {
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
        nodeRun<> run(poolToBorrow(alloc));
        for (int made = 0; made < other.count; ++made) {
            void* const block = takeNode(run, alloc);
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
void listStorage<myType, Allocator>::swapContents(listStorage& other) noexcept {
    LINKEDLISTS_SAFE_ITERATORS(iterators_.exchange(other.iterators_, atElement));
    nodesLeave();
    other.nodesLeave();
    std::swap(count, other.count);
    std::swap(first, other.first);
    std::swap(last, other.last);
}

template <class myType, class Allocator>
void listStorage<myType, Allocator>::moveContentsOf(listStorage& list) {
    if (nodeAlloc() == list.nodeAlloc()) {
        swapContents(list);
    } else {
        replaceChain(movedChain(nodeAlloc(), list));
        list.replaceChain(chain{nullptr, nullptr, 0});
    }
}

template <class myType, class Allocator>
void listStorage<myType, Allocator>::assignCopyOf(const listStorage& other) {
    if constexpr (nodeTraits::propagate_on_container_copy_assignment::value) {
        if (nodeAlloc() != other.nodeAlloc()) {
            // The new chain is made with the allocator the list is about to take, and the old
            // one released with the allocator that made it.
            nodeAllocator taken = other.nodeAlloc();
            const chain copy = copiedChain(taken, other);
            replaceChain(chain{nullptr, nullptr, 0});
            nodeAlloc() = std::move(taken);
            replaceChain(copy);
            return;
        }
        nodeAlloc() = other.nodeAlloc();
    }
    // The copy is made aside and put in place only once it is whole, so a failure leaves the
    // list as it was.
    replaceChain(copiedChain(nodeAlloc(), other));
}

template <class myType, class Allocator>
void listStorage<myType, Allocator>::assignMoveOf(listStorage& other) {
    if constexpr (!movesFreely) {
        if (nodeAlloc() != other.nodeAlloc()) {
            replaceChain(movedChain(nodeAlloc(), other));
            other.replaceChain(chain{nullptr, nullptr, 0});
            return;
        }
    }
    replaceChain(chain{nullptr, nullptr, 0});
    if constexpr (nodeTraits::propagate_on_container_move_assignment::value) {
        nodeAlloc() = std::move(other.nodeAlloc());
    }
    swapContents(other);
}

template <class myType, class Allocator>
void listStorage<myType, Allocator>::swapWith(listStorage& other) {
    if constexpr (!swapsFreely) {
        if (nodeAlloc() != other.nodeAlloc()) {
            // Each list's elements go into nodes of the other's allocator: copies where they can
            // be copied, so that a failure leaves both lists as they were; moved otherwise, and
            // then a failure leaves both valid, with nothing leaked.
            const auto across = [](nodeAllocator& alloc, listStorage& list) {
                if constexpr (copiesElements) {
                    return copiedChain(alloc, list);
                } else {
                    return movedChain(alloc, list);
                }
            };
            const chain mine = across(other.nodeAlloc(), *this);
            chain theirs{nullptr, nullptr, 0};
            LINKEDLISTS_TRY { theirs = across(nodeAlloc(), other); }
            LINKEDLISTS_CATCH_ALL {
                releaseChainOf(other.nodeAlloc(), mine.head);
                LINKEDLISTS_RETHROW;
            }
            replaceChain(theirs);
            other.replaceChain(mine);
            return;
        }
    }
    if constexpr (nodeTraits::propagate_on_container_swap::value) {
        using std::swap;
        swap(nodeAlloc(), other.nodeAlloc());
    }
    swapContents(other);
}

}  // namespace linkedlists::detail

#undef LINKEDLISTS_FLATTEN
#undef LINKEDLISTS_STORAGE_COLD

#endif  // LINKEDLISTS_DETAIL_LISTSTORAGE_H
