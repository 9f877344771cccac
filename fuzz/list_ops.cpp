// Differential fuzz target: reads its input as a sequence of list operations and runs them on
// both kinds of list, with int and with text elements, with the default allocator and over the
// node pool, next to a model built on std::vector.
// After every step each list must agree with its model: its elements in order, length(),
// isEmptyList(), front(), back(), and the exact text that deleteNode, print and reversePrint
// write. A disagreement aborts with a description of the step.
//
// Each operation is one byte, and most take a value from the next byte:
//   low six bits   the operation (see `operation` below; codes past sortedSearch wrap around,
//                  except 63, which takes the operation from the next byte among those after
//                  sortedSearch, so that new operations leave the meaning of older inputs alone:
//                  the byte's values from 224 on name the operations added after the first five,
//                  and its value 200 takes one byte more, which names one of those added last)
//   bit 6          which of the two lists it works on (the other is the second party of a copy,
//                  an assignment, a swap or a comparison)
// The range operations take a count (0 to 7) from the next byte, then that many values. The
// positional operations (insert_after, erase_after, splice_after, ...) run against the model too.
//
// Besides the two lists, each session keeps a list of the other kind for copyList across kinds,
// an iterator kept across steps (checked wherever it must stay valid), and, for the element type
// `fragile`, a failure armed by the input: which operation of the element throws, and after how
// many calls. After a throw the lists must be consistent, no element may leak, and an operation
// with the strong guarantee must have left its list as it was.
//
// Besides what every list has, the input drives the insertion-order list's count constructors
// (all four forms, and a count past max_size(), which must throw std::length_error), assigning
// a braced list (the sorted list must give what inserting one at a time gives, and both keep
// their allocator), sort, merge, unique and remove_if with callables over T&, and splice_after of
// one element or a range between lists or within one, before_begin() to before_begin() included.
//
// The same input then runs on lists of elements that allow less: a move-only element with < and
// no ==, and one with neither == nor < under a comparison of its own (restrictedSession). Each
// operation becomes the nearest the element allows (insertion by move or in place, removal by
// predicate, the sorted list's find, lower_bound, upper_bound and equal_range through its
// comparison, moves and swaps, between unequal pools too, whose upstream serves the nodes too
// large for their blocks) or is skipped, against a model of the ints the elements hold; a
// moved-from element left in a list shows as a value of its own.
//
// The operations added last move nodes between lists through node handles (extracted from any of
// the three lists by position or, from a sorted one, by key; moved, swapped, assigned, given a
// new value; inserted into any of them or dropped with the handle, which must release the node),
// insert into the sorted list with good and bad hints, look up keys of another type where the
// comparison takes them (two sessions have one that does), make either kind of list of the other
// kind's nodes, and merge sorted lists whose comparison objects order differently, by the whole
// value or by its group alone, so that the order of equivalent elements shows.
//
// The printers run in stream states read from the input (printProbe.h) against the loop
// `os << element << ' '`, over the session's list or over a list of another element type made on
// the spot. The pmr sessions put their lists over a resource that throws std::bad_alloc at the
// allocation the input names, and over a pool whose upstream fails on the same count; after the
// throw every list is as it was, and every block out of the resource is a node of a list. Two more
// put the throwing elements over a pool from which each element also takes a block of its node's
// size, so that the runs of nodes the lists borrow from the pool meet allocations of their own size
// class and throws in their middle; no block may be handed out twice, and once the session is
// over every block must be back in the pool (runOverSharedPool). Where the
// standard library has no std::pmr, the sessions over a resource or a pool are left out (a session
// makes lists from the default allocator, which poolAllocator has not).
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <iterator>
#include <limits>
#include <new>
#include <optional>
#include <sstream>
#include <streambuf>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include <linkedlists/nodePool.h>
#include <linkedlists/orderedLinkedList.h>
#include <linkedlists/unorderedLinkedList.h>

#include "failingResource.h"
#include "listModel.h"
#include "printProbe.h"

#if LINKEDLISTS_HAS_PMR
#include <memory_resource>
#endif

using listtest::elementsOf;
using listtest::limitedBuffer;
using listtest::modelInsert;
using listtest::modelRangeInsert;
using listtest::printedInto;
using listtest::written;

namespace {

enum class operation : std::uint8_t {
    insert,
    insertLast,
    deleteNode,
    search,
    copyConstruct,
    assign,
    destroyList,
    initializeList,
    front,
    back,
    length,
    print,
    reversePrint,
    moveAssign,
    swap,
    selfAssign,
    rangeInsert,
    rangeConstruct,
    remove,
    removeIf,
    writeThroughIterator,
    equality,
    copyListFromOther,
    copyListSelf,
    copyListFromOtherKind,
    copyListIntoOtherKind,
    insertIntoOtherKind,
    moveConstruct,
    selfSwap,
    innerReversePrint,
    aliasingCalls,
    keepIterator,
    printToFailingStream,
    armFailure,
    positional,  // a position from the next byte, then what to do there from the one after
    reorder,     // sort, reverse or unique
    mergeOther,
    spliceOther,
    resizeOrAssign,
    sortedSearch,
    // Reached through the escape code (see below), so that the codes above keep their meaning.
    printInState,          // a printer against the loop in a stream state read from the input
    grow,                  // many elements at once: a count, then a seed and what kind of values
    armAllocationFailure,  // which allocation from the failing resource throws std::bad_alloc
    moveWithAllocator,     // the (list&&, allocator) constructor, with the other list's allocator
    selfMoveOrMerge,       // a list moved into itself or merged with itself
    // Named by the escape's top values (see below), so that the five above keep their bytes.
    countConstruct,            // the insertion-order list's count constructors, or one past max_size()
    assignBraced,              // operator=(std::initializer_list) with up to seven values
    predicatesOverReferences,  // sort, merge, unique and remove_if with callables taking T&
    spliceElement,             // splice_after of one element or a range, between lists or within one
    // Named by the escape's byte newestEscape and one byte more (see below).
    nodeHandles,        // a node extracted from one list into another, or dropped with its handle
    hintedInsert,       // the sorted list's insert(hint, val), insert(hint, T&&) and emplace_hint
    transparentLookup,  // the sorted list's searches with a key of another type
    listFromList,       // either kind of list made of the other kind's nodes
    mergeReordered,     // merge between sorted lists whose comparison objects order differently
    count,              // the number of operations, not one of them
};

// Codes whose low six bits are this one take their operation from the next byte, among those
// from printInState on; the other codes name the operations before it. Below laterEscapes the
// byte names one of the first five escaped operations, as it always did; from there on, one of
// the four added after them. Every value of that byte had a meaning, so the operations added
// last take one it had that no input of the corpus used (newestEscape, which named printInState),
// and one byte more, which names one of them.
constexpr std::uint8_t escapeCode = 63;
constexpr auto firstEscaped = static_cast<std::uint8_t>(operation::printInState);
constexpr auto firstLater = static_cast<std::uint8_t>(operation::countConstruct);
constexpr auto firstNewest = static_cast<std::uint8_t>(operation::nodeHandles);
constexpr std::uint8_t earlierCount = firstLater - firstEscaped;
constexpr std::uint8_t laterCount = firstNewest - firstLater;
constexpr std::uint8_t newestCount = static_cast<std::uint8_t>(operation::count) - firstNewest;
constexpr std::uint8_t laterEscapes = 224;
constexpr std::uint8_t newestEscape = 200;
static_assert(firstEscaped <= escapeCode, "the direct codes must stay below the escape");
static_assert(newestEscape < laterEscapes, "the newest operations' value is one of the first five's");

constexpr std::size_t maxSteps = 2048;

class byteReader {
public:
    byteReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool more() const { return position_ < size_; }
    std::uint8_t next() { return position_ < size_ ? data_[position_++] : 0; }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t position_ = 0;
};

// The operation a code names, with the escape's byte read from the input where it takes one.
operation operationOf(std::uint8_t code, byteReader& input) {
    const std::uint8_t low = code & 0x3F;
    if (low != escapeCode) {
        return static_cast<operation>(low % firstEscaped);
    }
    const std::uint8_t which = input.next();
    if (which == newestEscape) {
        return static_cast<operation>(firstNewest + input.next() % newestCount);
    }
    return static_cast<operation>(which < laterEscapes ? firstEscaped + which % earlierCount
                                                       : firstLater + (which - laterEscapes) % laterCount);
}

// Few distinct values, so that duplicates, hits and misses are all common.
template <class T>
T valueFrom(std::uint8_t byte);
template <>
int valueFrom<int>(std::uint8_t byte) {
    return static_cast<int>(byte % 16) - 4;
}
template <>
std::string valueFrom<std::string>(std::uint8_t byte) {
    static const char* const texts[] = {
        "",
        "a",
        "A",
        "ab",
        "b",
        "ba",
        "aa",
        "dog",
        "Dog",
        "dogs",
        "\xE9t\xE9",
        "zebra",
        "a text long enough to live outside the string object itself",
    };
    return texts[byte % (sizeof texts / sizeof texts[0])];
}

template <class T>
std::string printedForm(const std::vector<T>& items) {
    std::ostringstream out;
    for (const T& item : items) {
        out << item << ' ';
    }
    return out.str();
}

[[noreturn]] void disagree(std::size_t step, const char* kind, const char* what, const std::string& detail) {
    std::fprintf(stderr, "step %zu, %s: %s\n%s\n", step, kind, what, detail.c_str());
    std::abort();
}

// An element whose copy, ==, <, >= or << throws once an armed countdown runs out, and which
// counts how many of it are alive.
//
// While blockSource names a pool, each one made meanwhile also holds a block of its own node's
// size from that pool, taken before its copy may throw and given back when it goes, or when that
// copy throws. A list over the same pool then meets, in the middle of a run of nodes it borrows
// (a copy, a range, n elements), allocations and deallocations of the very size class the run
// holds. Each block is stamped with the address of its holder in every word, so that a block the
// pool hands out a second time while it is in use, as a node or as another element's, shows
// (intact()).
struct fragileFailure {};
struct fragile {
    enum class part : std::uint8_t { copy, equal, less, greaterEqual, print, none };
    static inline part armed = part::none;
    static inline int countdown = 0;
    static inline long live = 0;
    // The pool an element made now takes its block from, or null; empty while no session names one.
    static inline std::function<linkedlists::nodePool*()> blockSource;

    // The block of a node's size, or none while no pool is named.
    class heldBlock {
    public:
        // Functions, not constants: only in their bodies is fragile complete.
        static constexpr std::size_t bytes() { return sizeof(nodeType<fragile>); }
        static constexpr std::size_t alignment() { return alignof(nodeType<fragile>); }

        heldBlock() : pool_(blockSource ? blockSource() : nullptr) {
            if (pool_ != nullptr) {
                block_ = static_cast<const void**>(pool_->allocate(bytes(), alignment()));
                std::fill_n(block_, words(), this);
            }
        }
        ~heldBlock() {
            if (pool_ != nullptr) {
                if (!intact()) {
                    std::fprintf(stderr, "a fragile element's pool block was handed out again while held\n");
                    std::abort();
                }
                pool_->deallocate(block_, bytes(), alignment());
            }
        }
        heldBlock(const heldBlock&) = delete;
        heldBlock& operator=(const heldBlock&) = delete;
        heldBlock(heldBlock&&) = delete;
        heldBlock& operator=(heldBlock&&) = delete;

        [[nodiscard]] bool intact() const {
            if (pool_ == nullptr) {
                return true;
            }
            const void** const end =
                block_ + words();  // NOLINT(cppcoreguidelines-pro-bounds-pointer-arithmetic)
            return std::all_of(block_, end, [this](const void* word) { return word == this; });
        }

    private:
        static constexpr std::size_t words() { return bytes() / sizeof(void*); }
        linkedlists::nodePool* pool_;
        const void** block_ = nullptr;
    };

    int v = 0;
    heldBlock block;

    fragile() { ++live; }
    explicit fragile(int value) : v(value) { ++live; }
    fragile(const fragile& other) : v(other.v) {
        strike(part::copy);
        ++live;
    }
    fragile& operator=(const fragile& other) {
        strike(part::copy);
        v = other.v;
        return *this;
    }
    ~fragile() { --live; }

    static void strike(part which) {
        if (armed == which) {
            if (countdown == 0) {
                armed = part::none;
                throw fragileFailure();
            }
            --countdown;
        }
    }
    friend bool operator==(const fragile& a, const fragile& b) {
        strike(part::equal);
        return a.v == b.v;
    }
    friend bool operator<(const fragile& a, const fragile& b) {
        strike(part::less);
        return a.v < b.v;
    }
    friend bool operator>=(const fragile& a, const fragile& b) {
        strike(part::greaterEqual);
        return a.v >= b.v;
    }
    friend std::ostream& operator<<(std::ostream& out, const fragile& f) {
        strike(part::print);
        return out << f.v;
    }
};

template <>
fragile valueFrom<fragile>(std::uint8_t byte) {
    return fragile(static_cast<int>(byte % 16) - 4);
}

template <>
double valueFrom<double>(std::uint8_t byte) {
    static const double values[] = {0.0,
                                    -0.0,
                                    1.5,
                                    -2.0,
                                    3.25,
                                    1e300,
                                    -1e-300,
                                    std::numeric_limits<double>::quiet_NaN(),
                                    std::numeric_limits<double>::infinity(),
                                    0.1,
                                    2.0};
    return values[byte % (sizeof values / sizeof values[0])];
}

// An element that can only be moved, ordered by < and without ==; what it was moved from holds
// movedFrom, so that a moved-from element left in a list shows.
struct moveOnly {
    static constexpr int movedFrom = -1000;
    int v = 0;

    moveOnly() = default;
    explicit moveOnly(int value) : v(value) {}
    moveOnly(moveOnly&& other) noexcept : v(std::exchange(other.v, movedFrom)) {}
    moveOnly& operator=(moveOnly&& other) noexcept {
        v = std::exchange(other.v, movedFrom);
        return *this;
    }
    moveOnly(const moveOnly&) = delete;
    moveOnly& operator=(const moveOnly&) = delete;
    ~moveOnly() = default;

    friend bool operator<(const moveOnly& a, const moveOnly& b) { return a.v < b.v; }
};

// A move-only element too large for a node pool's blocks, whose upstream then serves its nodes.
struct wideMoveOnly : moveOnly {
    wideMoveOnly() = default;
    explicit wideMoveOnly(int value) : moveOnly(value) {}
    char room[300] = {};
};

// An element with nothing but its value: no ==, no <; a comparison of its own orders it.
struct bare {
    int v = 0;

    bare() = default;
    explicit bare(int value) : v(value) {}
};
// It also takes the int an element holds as a key, so that the sorted list's lookups by such a
// key make no element.
struct byValue {
    using is_transparent = void;
    bool operator()(const bare& a, const bare& b) const { return a.v < b.v; }
    bool operator()(const bare& a, int key) const { return a.v < key; }
    bool operator()(int key, const bare& b) const { return key < b.v; }
};

// Sorts elements into three groups for remove_if, unique and the sorts by group.
std::size_t keyOf(int val) { return static_cast<std::size_t>((static_cast<long long>(val) + 4) % 3 + 3) % 3; }
std::size_t keyOf(double val) { return std::isnan(val) ? 0 : static_cast<std::size_t>(val > 0) + 1; }
std::size_t keyOf(const std::string& val) { return val.size() % 3; }
std::size_t keyOf(const fragile& val) { return keyOf(val.v); }
std::size_t keyOf(const moveOnly& val) { return keyOf(val.v); }
std::size_t keyOf(const bare& val) { return keyOf(val.v); }

// The change a predicate over T& makes to an element it keeps: another value of the few the
// input gives, made the same way in the model.
void touch(int& val) { val = val + 1 > 11 ? val - 15 : val + 1; }
void touch(double& val) { val = val + 1 > 11 ? val - 15 : val + 1; }
void touch(std::string& val) { val = val.empty() ? "a" : val.substr(1); }
void touch(fragile& val) { touch(val.v); }  // no copy, which could throw
void touch(moveOnly& val) { touch(val.v); }
void touch(bare& val) { touch(val.v); }

// A comparison whose object says the order: ascending or descending, by the whole value or by its
// group (keyOf) alone, under which the elements of a group are equivalent and the order of
// equivalent elements shows. Two sorted lists of one type can so order differently.
struct reorderedBy {
    unsigned mode = 0;
    template <class E>
    bool operator()(const E& a, const E& b) const {
        switch (mode % 4) {
            case 0:
                return a < b;
            case 1:
                return b < a;
            case 2:
                return keyOf(a) < keyOf(b);
            default:
                return keyOf(b) < keyOf(a);
        }
    }
};

// What inserting `values` one at a time, in their order, into a list holding `start` gives under
// `comp`: each goes before the first element it is not ordered after.
template <class T, class Compare>
std::vector<T> insertedOneByOne(const Compare& comp, std::vector<T> start, const std::vector<T>& values) {
    for (const T& val : values) {
        start.insert(
            std::partition_point(start.begin(), start.end(), [&](const T& x) { return comp(x, val); }), val);
    }
    return start;
}

// Whether a list is a sorted one whose comparison takes keys of other types than the element's.
template <class List, class = void>
struct takesOtherKeys : std::false_type {};
template <class List>
struct takesOtherKeys<List, std::void_t<typename List::key_compare::is_transparent>> : std::true_type {};

constexpr std::ptrdiff_t offset(std::size_t index) { return static_cast<std::ptrdiff_t>(index); }

// Equal as the model sees it: the same value, NaN the same as NaN, and -0.0 apart from 0.0.
template <class T>
bool same(const T& a, const T& b) {
    if constexpr (std::is_floating_point_v<T>) {
        return (std::isnan(a) && std::isnan(b)) || (a == b && std::signbit(a) == std::signbit(b));
    } else if constexpr (std::is_same_v<T, fragile>) {
        return a.v == b.v;
    } else {
        return a == b;
    }
}
template <class T>
bool same(const std::vector<T>& a, const std::vector<T>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const T& x, const T& y) { return same(x, y); });
}

// The list of the other kind, for copyList across kinds.
template <class List>
struct otherKindOf;
template <class T, class Compare, class Allocator>
struct otherKindOf<orderedLinkedList<T, Compare, Allocator>> {
    using type = unorderedLinkedList<T, Allocator>;
};
template <class T, class Allocator>
struct otherKindOf<unorderedLinkedList<T, Allocator>> {
    using type = orderedLinkedList<T, std::less<T>, Allocator>;
};

template <class L>
inline constexpr bool isSorted =
    !std::is_same_v<L, unorderedLinkedList<typename L::value_type, typename L::allocator_type>>;

// The node of the element at `taken` (an index below the list's size) as a handle: extract at
// it from the sorted list, extract_after the element before it from the insertion-order list.
template <class L>
typename L::node_type extractAt(L& list, std::size_t taken) {
    if constexpr (isSorted<L>) {
        return list.extract(std::next(list.cbegin(), offset(taken)));
    } else {
        return list.extract_after(std::next(list.cbefore_begin(), offset(taken)));
    }
}

// Whether a model stands in the order a sorted list of kind L keeps.
template <class L, class T>
bool inOrderFor(const std::vector<T>& model) {
    if constexpr (isSorted<L>) {
        const typename L::key_compare less;
        return std::adjacent_find(model.begin(), model.end(),
                                  [&](const T& a, const T& b) { return less(b, a); }) == model.end();
    } else {
        return true;
    }
}

#if LINKEDLISTS_HAS_PMR
using listtest::failingResource;

template <class List>
inline constexpr bool isPmr =
    std::is_same_v<typename List::allocator_type, std::pmr::polymorphic_allocator<typename List::value_type>>;
#else
// Without std::pmr no session watches a failing resource (watched_ stays null); this stands in
// for its type, and the countdown the sessions reset is one that nothing reads.
struct failingResource {
    static inline long allocationsBeforeFailure = -1;
    [[nodiscard]] long blocks() const { return 0; }
};

template <class List>
inline constexpr bool isPmr = false;
#endif

// Whether merge or splice may move nodes of `from` into `to`: only between equal allocators.
// Merging and copying back doubles a list each time, so the lists stop growing this way once
// they hold a few thousand elements together.
template <class L>
bool nodesMayPass(const L& to, const L& from, std::size_t together) {
    return to.get_allocator() == from.get_allocator() && together <= 4096;
}

// countConstruct: the count constructor `what` names, into `slot`: n value-initialised elements
// or n copies of val (for copyable elements), with the default allocator or `alloc`. A count of
// one past max_size() must throw std::length_error, which leaves the slot an empty list over
// `alloc`. Returns the count made and whether it is of copies of val.
template <class L, class Guard, class Fail>
std::pair<std::size_t, bool> constructCounted(std::optional<L>& slot, std::uint8_t what,
                                              const typename L::value_type& val,
                                              const typename L::allocator_type& alloc, Guard guarded,
                                              Fail fail) {
    using E = typename L::value_type;
    const bool tooMany = what >= 252;
    const std::size_t n = tooMany ? L::max_size() + 1 : what / 4 % 16;
    const unsigned form = std::is_copy_constructible_v<E> ? what % 4 : what % 2 * 3;
    slot.reset();
    try {
        guarded([&] {
            switch (form) {
                case 0:
                    slot.emplace(n);
                    break;
                case 1:
                case 2:
                    if constexpr (std::is_copy_constructible_v<E>) {
                        form == 1 ? slot.emplace(n, val) : slot.emplace(n, val, alloc);
                    }
                    break;
                default:
                    slot.emplace(n, alloc);
                    break;
            }
        });
    } catch (const std::length_error&) {
        if (!tooMany) {
            fail("count constructor", "threw std::length_error for " + std::to_string(n));
        }
        slot.emplace(alloc);
        return {0, false};
    }
    if (tooMany) {
        fail("count constructor", "made a list past max_size()");
    }
    const bool givenAllocator = form >= 2;
    if (!(slot->get_allocator() == (givenAllocator ? alloc : typename L::allocator_type()))) {
        fail("count constructor", givenAllocator ? "the list did not take the allocator given"
                                                 : "the list did not take the default allocator");
    }
    return {n, form == 1 || form == 2};
}

// operator= with a braced list of the values, as a program writes it.
template <class L, class E>
void assignBraced(L& list, const std::vector<E>& v) {
    switch (v.size()) {
        case 0:
            list = {};
            break;
        case 1:
            list = {v[0]};
            break;
        case 2:
            list = {v[0], v[1]};
            break;
        case 3:
            list = {v[0], v[1], v[2]};
            break;
        case 4:
            list = {v[0], v[1], v[2], v[3]};
            break;
        case 5:
            list = {v[0], v[1], v[2], v[3], v[4]};
            break;
        case 6:
            list = {v[0], v[1], v[2], v[3], v[4], v[5]};
            break;
        default:
            list = {v[0], v[1], v[2], v[3], v[4], v[5], v[6]};
            break;
    }
}

// predicatesOverReferences: the insertion-order list's sort, merge, unique and remove_if with
// callables taking T& (remove_if's changes the elements it keeps), by the three groups of keyOf;
// the sorted list's unique and remove_if with predicates of their own. The model's elements, of
// type M, have the same groups and changes.
template <class L, class M, class Guard, class Fail>
void withReferencePredicates(L& list, L& other, std::vector<M>& model, std::vector<M>& otherModel,
                             std::uint8_t what, Guard guarded, Fail fail) {
    using E = typename L::value_type;
    const std::size_t key = what / 4 % 3;
    std::size_t removed = 0;
    const auto before = model.size();
    const auto sameKey = [](const auto& a, const auto& b) { return keyOf(a) == keyOf(b); };
    const auto byKey = [](const auto& a, const auto& b) { return keyOf(a) < keyOf(b); };
    const auto goes = [key](auto& val) {
        if (keyOf(val) == key) {
            return true;
        }
        touch(val);
        return false;
    };
    if constexpr (!isSorted<L>) {
        const auto byKeyOfReferences = [byKey](E& a, E& b) { return byKey(a, b); };
        switch (what % 4) {
            case 0: {
                guarded([&] { removed = list.remove_if([goes](E& val) { return goes(val); }); });
                std::vector<M> kept;
                for (M& val : model) {
                    if (!goes(val)) {
                        kept.push_back(std::move(val));
                    }
                }
                model = std::move(kept);
                break;
            }
            case 1:
                guarded([&] { list.sort(byKeyOfReferences); });
                std::stable_sort(model.begin(), model.end(), byKey);
                return;
            case 2: {
                if (!nodesMayPass(list, other, model.size() + otherModel.size())) {
                    return;
                }
                list.sort(byKeyOfReferences);
                other.sort(byKeyOfReferences);
                std::stable_sort(model.begin(), model.end(), byKey);
                std::stable_sort(otherModel.begin(), otherModel.end(), byKey);
                guarded([&] { list.merge(other, byKeyOfReferences); });
                std::vector<M> merged;
                std::merge(std::make_move_iterator(model.begin()), std::make_move_iterator(model.end()),
                           std::make_move_iterator(otherModel.begin()),
                           std::make_move_iterator(otherModel.end()), std::back_inserter(merged), byKey);
                model = std::move(merged);
                otherModel.clear();
                return;
            }
            default:
                guarded([&] {
                    removed = list.unique([sameKey](E& kept, E& next) { return sameKey(kept, next); });
                });
                model.erase(std::unique(model.begin(), model.end(), sameKey), model.end());
                break;
        }
    } else if (what % 2 == 0) {
        const auto inGroup = [key](const auto& val) { return keyOf(val) == key; };
        guarded([&] { removed = list.remove_if(inGroup); });
        model.erase(std::remove_if(model.begin(), model.end(), inGroup), model.end());
    } else {
        guarded([&] { removed = list.unique(sameKey); });
        model.erase(std::unique(model.begin(), model.end(), sameKey), model.end());
    }
    if (removed != before - model.size()) {
        fail("remove_if or unique with a predicate", "returned the wrong count");
    }
}

// spliceElement on the insertion-order list: the first element of the other list to the front
// (both positions before_begin()), one element after a position of the other list or of this
// one, or a range (before, stop) of the other list, to after a position of this one.
template <class L, class M, class Guard>
void spliceElements(L& list, L& otherList, std::vector<M>& model, std::vector<M>& otherModel,
                    const std::uint8_t (&bytes)[4], Guard guarded) {
    const std::uint8_t what = bytes[0] % 4;
    const bool within = what == 3;
    L& source = within ? list : otherList;
    std::vector<M>& sourceModel = within ? model : otherModel;
    if (list.get_allocator() != source.get_allocator()) {
        return;
    }
    const auto positionIn = [](L& l, std::size_t index) {
        return std::next(l.cbefore_begin(), static_cast<std::ptrdiff_t>(index));
    };
    const auto index = [](std::size_t i) { return static_cast<std::ptrdiff_t>(i); };
    const std::size_t at = what == 0 ? 0 : bytes[1] % (model.size() + 1);
    const std::size_t after = what == 0 ? 0 : bytes[2] % (sourceModel.size() + 1);
    if (what == 2) {
        // (after, end), end from after + 1 to one past the last element, which is end().
        const std::size_t end = after + 1 + bytes[3] % (sourceModel.size() + 1 - after);
        const auto stop = end > sourceModel.size() ? source.cend() : positionIn(source, end);
        guarded([&] { list.splice_after(positionIn(list, at), source, positionIn(source, after), stop); });
        model.insert(model.begin() + index(at), std::make_move_iterator(sourceModel.begin() + index(after)),
                     std::make_move_iterator(sourceModel.begin() + index(end - 1)));
        sourceModel.erase(sourceModel.begin() + index(after), sourceModel.begin() + index(end - 1));
        return;
    }
    if (after == sourceModel.size()) {
        return;  // an element must follow the position
    }
    guarded([&] { list.splice_after(positionIn(list, at), source, positionIn(source, after)); });
    if (!within) {
        model.insert(model.begin() + index(at), std::move(sourceModel[after]));
        sourceModel.erase(sourceModel.begin() + index(after));
    } else if (at != after && at != after + 1) {
        // Within the list the element leaves its place, and the positions past it move up one.
        M moved = std::move(model[after]);
        model.erase(model.begin() + index(after));
        model.insert(model.begin() + index(at > after ? at - 1 : at), std::move(moved));
    }
}

template <class List, class T>
class session {
    using auxList = typename otherKindOf<List>::type;
    static constexpr bool fragileElements = std::is_same_v<T, fragile>;

public:
    // Both lists start empty with `alloc`; copies made later take whatever allocator the
    // operation gives them, so lists over different resources meet in assignments and swaps.
    explicit session(const char* kind, const typename List::allocator_type& alloc = {})
        : session(kind, alloc, alloc) {}
    // Lists over two allocators, the list of the other kind over the first. Where `watched` is
    // given (a pmr session), it throws where armAllocationFailure asks, and the blocks it has out must be
    // the nodes of the lists over it after every step.
    session(const char* kind, const typename List::allocator_type& first,
            const typename List::allocator_type& second, failingResource* watched = nullptr)
        : kind_(kind), watched_(watched) {
        lists_[0].emplace(first);
        lists_[1].emplace(second);
        aux_.emplace(typename auxList::allocator_type(first));
    }
    ~session() {
        fragile::armed = fragile::part::none;
        failingResource::allocationsBeforeFailure = -1;
    }
    session(const session&) = delete;
    session& operator=(const session&) = delete;

    // Lists of other element types printed in a stream state depend on the input alone, so one
    // session, the one that says `otherTypes`, prints them.
    void run(byteReader input, bool otherTypes = false) {
        otherTypes_ = otherTypes;
        for (step_ = 0; input.more() && step_ < maxSteps; ++step_) {
            const std::uint8_t code = input.next();
            const operation op = operationOf(code, input);
            const std::size_t one = (code >> 6) & 1;
            // The models as they were, kept only while a failure is armed.
            if ((fragileElements && pending_ != fragile::part::none) ||
                (watched_ != nullptr && pendingAllocations_ >= 0)) {
                const std::vector<T> before[3] = {models_[0], models_[1], auxModel_};
                try {
                    step(op, one, input);
                } catch (const fragileFailure&) {
                    recover(op, one, before, false);
                } catch (const std::bad_alloc&) {
                    if (watched_ == nullptr) {
                        throw;
                    }
                    recover(op, one, before, true);
                }
                fragile::armed = fragile::part::none;
                failingResource::allocationsBeforeFailure = -1;
            } else {
                step(op, one, input);
            }
            checkAll();
            if (stepsLeft_ > 0 && --stepsLeft_ == 0) {
                break;  // a very long list is kept for a few steps only
            }
        }
    }

private:
    // Runs a call on the lists with the armed failure, if any; the model's own work runs outside.
    template <class Call>
    void guarded(Call call) {
        if (watched_ == nullptr && !fragileElements) {
            call();
            return;
        }
        fragile::armed = pending_;
        fragile::countdown = pendingCountdown_;
        failingResource::allocationsBeforeFailure = watched_ != nullptr ? pendingAllocations_ : -1;
        struct disarm {
            ~disarm() {
                fragile::armed = fragile::part::none;
                failingResource::allocationsBeforeFailure = -1;
            }
        } const afterwards;
        call();
    }

    // guarded and fail, for the steps shared with the sessions of other element types.
    auto guard() {
        return [this](auto call) { this->guarded(call); };
    }
    auto failure() const {
        return [this](const char* what, const std::string& detail) { fail(what, detail); };
    }

    void step(operation op, std::size_t one, byteReader& input) {
        const std::size_t other = 1 - one;
        List& list = *lists_[one];
        std::vector<T>& model = models_[one];
        switch (op) {
            case operation::insert:
            case operation::insertLast: {
                const T val = valueFrom<T>(input.next());
                guarded([&] { op == operation::insert ? list.insert(val) : list.insertLast(val); });
                modelInsert(&list, model, val);
                break;
            }
            case operation::deleteNode: {
                const T val = valueFrom<T>(input.next());
                std::string text;
                guarded([&] { text = written([&] { list.deleteNode(val); }); });
                std::string expected;
                const auto found = findIn(model, val);
                if (model.empty()) {
                    expected = "Cannot delete from an empty list.\n";
                } else if (found == model.end()) {
                    expected = "The item to be deleted is not in the list.\n";
                } else {
                    model.erase(found);
                }
                expectText("deleteNode", text, expected);
                break;
            }
            case operation::search: {
                const T val = valueFrom<T>(input.next());
                bool found = false;
                guarded([&] { found = list.search(val); });
                if (found != (findIn(model, val) != model.end())) {
                    fail("search", found ? "found an absent element" : "missed a present element");
                }
                break;
            }
            case operation::copyConstruct:
                resetList(other);
                guarded([&] { lists_[other].emplace(list); });
                models_[other] = model;
                break;
            case operation::assign:
                guarded([&] { *lists_[other] = list; });
                models_[other] = model;
                break;
            case operation::destroyList:
                list.destroyList();
                model.clear();
                break;
            case operation::initializeList:
                list.initializeList();
                model.clear();
                break;
            case operation::front:
            case operation::back: {
                std::optional<T> end;
                guarded([&] { end.emplace(op == operation::front ? list.front() : list.back()); });
                const T expected =
                    model.empty() ? T() : (op == operation::front ? model.front() : model.back());
                if (!same(*end, expected)) {
                    fail(op == operation::front ? "front" : "back", "wrong element");
                }
                break;
            }
            case operation::length:
                if (list.length() != static_cast<int>(model.size()) || list.size() != model.size()) {
                    fail("length", "wrong count");
                }
                break;
            case operation::print:
            case operation::reversePrint: {
                std::string text;
                guarded([&] {
                    text = written([&] { op == operation::print ? list.print() : list.reversePrint(); });
                });
                expectText(op == operation::print ? "print" : "reversePrint", text,
                           op == operation::print
                               ? printedForm(model)
                               : printedForm(std::vector<T>(model.rbegin(), model.rend())));
                break;
            }
            case operation::moveAssign:
                // Between unequal allocators each element is moved into a node of its own.
                guarded([&] { *lists_[other] = std::move(list); });
                models_[other] = std::move(model);
                model.clear();
                break;
            case operation::swap:
                guarded([&] { swap(list, *lists_[other]); });
                std::swap(model, models_[other]);
                break;
            case operation::selfAssign: {
                List& alias = list;
                guarded([&] { list = alias; });
                break;
            }
            case operation::rangeInsert: {
                // Against what one-by-one insertion gives (the documented rule where NaN is involved).
                const std::vector<T> values = valuesFrom(input);
                guarded([&] { list.insert(values.begin(), values.end()); });
                modelRangeInsert(&list, model, values);
                break;
            }
            case operation::rangeConstruct: {
                const std::vector<T> values = valuesFrom(input);
                resetList(other);
                guarded([&] { lists_[other].emplace(values.begin(), values.end()); });
                models_[other].clear();
                modelRangeInsert(&list, models_[other], values);
                break;
            }
            case operation::remove: {
                const T val = valueFrom<T>(input.next());
                std::size_t removed = 0;
                std::string text;
                guarded([&] { text = written([&] { removed = list.remove(val); }); });
                const auto before = model.size();
                model.erase(
                    std::remove_if(model.begin(), model.end(), [&](const T& x) { return equal(x, val); }),
                    model.end());
                expectText("remove", text, "");
                if (removed != before - model.size()) {
                    fail("remove", "returned the wrong count");
                }
                break;
            }
            case operation::removeIf: {
                const std::size_t key = input.next() % 3;
                const auto matches = [key](const T& val) { return keyOf(val) == key; };
                std::size_t removed = 0;
                guarded([&] { removed = list.remove_if(matches); });
                const auto before = model.size();
                model.erase(std::remove_if(model.begin(), model.end(), matches), model.end());
                if (removed != before - model.size()) {
                    fail("remove_if", "returned the wrong count");
                }
                break;
            }
            case operation::writeThroughIterator: {
                // Only the insertion-order list's iterators reach elements as modifiable.
                const std::size_t at = input.next();
                const T val = valueFrom<T>(input.next());
                if constexpr (std::is_same_v<decltype(*list.begin()), T&>) {
                    if (!model.empty()) {
                        const auto where = static_cast<std::ptrdiff_t>(at % model.size());
                        guarded([&] { *std::next(list.begin(), where) = val; });
                        model[static_cast<std::size_t>(where)] = val;
                    }
                }
                break;
            }
            case operation::equality: {
                bool equalLists = false;
                bool unequalLists = false;
                guarded([&] {
                    equalLists = list == *lists_[other];
                    unequalLists = list != *lists_[other];
                });
                const bool expected =
                    std::equal(model.begin(), model.end(), models_[other].begin(), models_[other].end(),
                               [](const T& a, const T& b) { return equal(a, b); });
                if (equalLists != expected || unequalLists == expected) {
                    fail("==", expected ? "equal lists compare unequal" : "unequal lists compare equal");
                }
                break;
            }
            case operation::copyListFromOther:
                guarded([&] { list.copyList(*lists_[other]); });
                model = copiedModel<List>(models_[other]);
                break;
            case operation::copyListSelf:
                guarded([&] { list.copyList(list); });
                break;
            case operation::copyListFromOtherKind:
                guarded([&] { list.copyList(*aux_); });
                model = copiedModel<List>(auxModel_);
                break;
            case operation::copyListIntoOtherKind:
                guarded([&] { aux_->copyList(list); });
                auxModel_ = copiedModel<auxList>(model);
                break;
            case operation::insertIntoOtherKind: {
                const T val = valueFrom<T>(input.next());
                guarded([&] { aux_->insert(val); });
                modelInsert(&*aux_, auxModel_, val);
                break;
            }
            case operation::moveConstruct:
                resetList(other);
                lists_[other].emplace(std::move(list));
                models_[other] = std::move(model);
                model.clear();
                break;
            case operation::selfSwap:
                guarded([&] { swap(list, list); });
                break;
            case operation::innerReversePrint: {
                const std::size_t at = input.next();
                if (!model.empty()) {
                    nodeType<T>* node = list.firstPtr();
                    for (std::size_t i = 0; i < at % model.size(); ++i) {
                        node = node->link;
                    }
                    std::string text;
                    guarded([&] { text = written([&] { list.recursiveReversePrint(node); }); });
                    expectText(
                        "recursiveReversePrint", text,
                        printedForm(std::vector<T>(
                            model.rbegin(), model.rend() - static_cast<std::ptrdiff_t>(at % model.size()))));
                }
                break;
            }
            case operation::aliasingCalls: {
                // Arguments that are elements of the list itself.
                if (model.empty()) {
                    break;
                }
                switch (input.next() % 4) {
                    case 0: {
                        const T val = model.front();
                        guarded([&] { written([&] { list.deleteNode(*list.begin()); }); });
                        eraseFirst(model, val);
                        break;
                    }
                    case 1: {
                        const T val = model.front();
                        guarded([&] { list.insert(*list.begin()); });
                        modelInsert(&list, model, val);
                        break;
                    }
                    case 2: {
                        const T val = model.front();
                        guarded([&] { written([&] { list.deleteNode(list.firstPtr()->info); }); });
                        eraseFirst(model, val);
                        break;
                    }
                    default: {
                        const T val = model.front();
                        std::size_t removed = 0;
                        guarded([&] { removed = list.remove(*list.begin()); });
                        const auto before = model.size();
                        model.erase(std::remove_if(model.begin(), model.end(),
                                                   [&](const T& x) { return equal(x, val); }),
                                    model.end());
                        if (removed != before - model.size()) {
                            fail("remove(*begin())", "returned the wrong count");
                        }
                        break;
                    }
                }
                break;
            }
            case operation::keepIterator: {
                const std::size_t at = input.next();
                if (one == 0 && !model.empty()) {
                    kept_ = std::next(lists_[0]->begin(), static_cast<std::ptrdiff_t>(at % model.size()));
                    keptAddress_ = &*kept_;
                }
                break;
            }
            case operation::printToFailingStream: {
                const std::size_t room = input.next();
                const bool exceptions = (room & 1) != 0;
                const bool backwards = (room & 2) != 0;
                const auto expected = printedInto(room / 4, exceptions, [&](std::ostream& os) {
                    if (backwards) {
                        for (auto i = model.rbegin(); i != model.rend(); ++i) {
                            os << *i << ' ';
                        }
                    } else {
                        for (const T& val : model) {
                            os << val << ' ';
                        }
                    }
                });
                if constexpr (!fragileElements) {
                    const auto actual = printedInto(room / 4, exceptions, [&](std::ostream& os) {
                        backwards ? list.reversePrint(os) : list.print(os);
                    });
                    if (!(actual == expected)) {
                        fail("print to a failing stream", "wrote [" + actual.text + "] instead of [" +
                                                              expected.text + "], or another state");
                    }
                }
                break;
            }
            case operation::positional: {
                const std::size_t at = model.empty() ? 0 : input.next() % (model.size() + 1);
                const std::uint8_t what = input.next();
                const T val = valueFrom<T>(input.next());
                const auto pos = std::next(list.cbefore_begin(), static_cast<std::ptrdiff_t>(at));
                const auto index = static_cast<std::ptrdiff_t>(at);
                switch (what % 5) {
                    case 0:  // erase_after, where there is an element after the position
                        if (at < model.size()) {
                            guarded([&] { list.erase_after(pos); });
                            model.erase(model.begin() + index);
                        }
                        break;
                    case 1:  // erase at the position's element
                        if (at > 0) {
                            guarded([&] { list.erase(std::next(list.cbegin(), index - 1)); });
                            model.erase(model.begin() + index - 1);
                        }
                        break;
                    case 2:
                        if (!model.empty()) {
                            guarded([&] { list.pop_front(); });
                            model.erase(model.begin());
                        }
                        break;
                    case 3:
                        guarded([&] { list.emplace(val); });
                        modelInsert(&list, model, val);
                        break;
                    default:
                        if constexpr (!isSorted<List>) {
                            const std::size_t copies = what / 5 % 3;
                            guarded([&] { list.insert_after(pos, copies, val); });
                            model.insert(model.begin() + index, copies, val);
                        }
                        break;
                }
                break;
            }
            case operation::reorder: {
                const std::uint8_t what = input.next() % 3;
                if constexpr (!isSorted<List>) {
                    // With a NaN there is no order, and two correct sorts may differ.
                    if (what == 0 && withoutNaN(model)) {
                        guarded([&] { list.sort(); });
                        std::stable_sort(model.begin(), model.end(), less);
                    } else if (what == 1) {
                        guarded([&] { list.reverse(); });
                        std::reverse(model.begin(), model.end());
                    }
                }
                if (what == 2) {
                    std::size_t removed = 0;
                    guarded([&] { removed = list.unique(); });
                    const auto before = model.size();
                    model.erase(std::unique(model.begin(), model.end(), equal), model.end());
                    if (removed != before - model.size()) {
                        fail("unique", "returned the wrong count");
                    }
                }
                break;
            }
            case operation::mergeOther:
            case operation::spliceOther: {
                List& from = *lists_[other];
                if (!nodesMayPass(list, from, model.size() + models_[other].size())) {
                    break;
                }
                std::vector<T>& fromModel = models_[other];
                if constexpr (isSorted<List>) {
                    if (op == operation::mergeOther) {
                        guarded([&] { list.merge(from); });
                        modelRangeInsert(&list, model, fromModel);
                        fromModel.clear();
                    }
                } else {
                    const std::size_t at = input.next() % (model.size() + 1);
                    const auto pos = std::next(list.cbefore_begin(), static_cast<std::ptrdiff_t>(at));
                    if (!withoutNaN(model) || !withoutNaN(fromModel)) {
                        break;
                    }
                    if (op == operation::spliceOther) {
                        guarded([&] { list.splice_after(pos, from); });
                        model.insert(model.begin() + static_cast<std::ptrdiff_t>(at), fromModel.begin(),
                                     fromModel.end());
                        fromModel.clear();
                    } else {
                        list.sort(less);
                        from.sort(less);
                        guarded([&] { list.merge(from); });
                        std::stable_sort(model.begin(), model.end(), less);
                        std::stable_sort(fromModel.begin(), fromModel.end(), less);
                        std::vector<T> merged;
                        std::merge(model.begin(), model.end(), fromModel.begin(), fromModel.end(),
                                   std::back_inserter(merged), less);
                        model = std::move(merged);
                        fromModel.clear();
                    }
                }
                break;
            }
            case operation::resizeOrAssign: {
                const std::size_t length = input.next() % 9;
                const T val = valueFrom<T>(input.next());
                if constexpr (!isSorted<List>) {
                    if (length % 2 == 0) {
                        guarded([&] { list.resize(length, val); });
                        model.resize(length, val);
                    } else {
                        guarded([&] { list.assign(length, val); });
                        model.assign(length, val);
                    }
                }
                break;
            }
            case operation::sortedSearch: {
                const T val = valueFrom<T>(input.next());
                if constexpr (isSorted<List> && !fragileElements) {
                    const typename List::key_compare comp = list.key_comp();
                    const auto at = [&list](auto it) { return std::distance(list.cbegin(), it); };
                    const auto lower =
                        std::lower_bound(model.begin(), model.end(), val, comp) - model.begin();
                    const auto upper =
                        std::upper_bound(model.begin(), model.end(), val, comp) - model.begin();
                    // A NaN breaks the order these searches rely on; only ordered models are checked.
                    if (inOrderFor<List>(model) &&
                        std::all_of(
                            model.begin(), model.end(),
                            [](const T& x) {
                                return x >= x;  // NOLINT(misc-redundant-expression): false exactly for a NaN
                            }) &&
                        val >= val) {  // NOLINT(misc-redundant-expression)
                        if (at(list.lower_bound(val)) != lower || at(list.upper_bound(val)) != upper ||
                            list.contains(val) != (lower != upper)) {
                            fail("lower_bound, upper_bound or contains",
                                 "disagrees with the standard algorithms");
                        }
                    }
                }
                break;
            }
            case operation::armFailure:
                if constexpr (fragileElements) {
                    pending_ = static_cast<fragile::part>(input.next() % 6);
                    pendingCountdown_ = input.next() % 8;
                }
                break;
            case operation::printInState: {
                const std::uint8_t choice = input.next();
                const std::uint8_t from = input.next();
                const listfuzz::streamSetup setup = listfuzz::readSetup(input);
                const std::uint64_t seed = input.next() | static_cast<std::uint64_t>(input.next()) << 8;
                printOther(choice, from, setup, seed, list, model);
                break;
            }
            case operation::grow: {
                const std::uint8_t amount = input.next();
                const std::uint8_t kind = input.next();
                // Up to 320 elements in a list, which is past the stack's 256 in a reverse
                // walk and keeps the models' own work small; and once, far more.
                constexpr std::size_t cap = 320;
                std::size_t length = std::min(amount * std::size_t{2}, cap - std::min(cap, model.size()));
                if (amount == 255 && !grownLong_ && otherTypes_) {
                    // Past 256^2 elements the reverse walk's stretches grow beyond 256 nodes; one
                    // session is enough for that.
                    length = 65537 + kind % 8;
                    grownLong_ = true;
                    stepsLeft_ = 4;
                }
                listfuzz::probeRandom rng(kind | static_cast<std::uint64_t>(input.next()) << 8);
                // The very long list takes the first few common values only (no NaN, which the
                // model places one at a time), which keeps it quick.
                const bool veryLong = length > cap;
                std::vector<T> values(length);
                for (T& val : values) {
                    val = veryLong ? valueFrom<T>(static_cast<std::uint8_t>(rng.next() % 7))
                                   : grownValue(rng, kind);
                }
                guarded([&] { list.insert(values.begin(), values.end()); });
                modelRangeInsert(&list, model, values);
                break;
            }
            case operation::armAllocationFailure: {
                // A small k mostly; past 200, up to about 1,400 allocations ahead. 49 disarms.
                const std::uint8_t when = input.next();
                pendingAllocations_ = when < 200 ? when % 50 : (when - 200) * 25L + input.next();
                if (when < 200 && when % 50 == 49) {
                    pendingAllocations_ = -1;
                }
                break;
            }
            case operation::moveWithAllocator: {
                const typename List::allocator_type alloc = lists_[other]->get_allocator();
                resetList(other);
                models_[other].clear();
                guarded([&] { lists_[other].emplace(std::move(list), alloc); });
                models_[other] = std::move(model);
                model.clear();
                break;
            }
            case operation::selfMoveOrMerge: {
                List& alias = list;
                if (input.next() % 2 == 0) {
                    guarded([&] { list = std::move(alias); });
                } else {
                    guarded([&] { list.merge(alias); });
                }
                break;
            }
            case operation::countConstruct: {
                // Into the second list where the session's lists keep insertion order, else into
                // the list of the other kind, with this list's allocator where a form takes one.
                const std::uint8_t what = input.next();
                const T val = valueFrom<T>(input.next());
                std::vector<T>& made = isSorted<List> ? auxModel_ : models_[other];
                made.clear();
                if (!isSorted<List>) {
                    resetList(other);
                }
                std::pair<std::size_t, bool> counted;
                if constexpr (isSorted<List>) {
                    counted = constructCounted(aux_, what, val, list.get_allocator(), guard(), failure());
                } else {
                    counted =
                        constructCounted(lists_[other], what, val, list.get_allocator(), guard(), failure());
                }
                made = counted.second ? std::vector<T>(counted.first, val) : std::vector<T>(counted.first);
                break;
            }
            case operation::assignBraced: {
                // The list keeps its allocator, and its nodes come from it (see checkAll).
                const std::vector<T> values = valuesFrom(input);
                const typename List::allocator_type alloc = list.get_allocator();
                guarded([&] { assignBraced(list, values); });
                if (!(list.get_allocator() == alloc)) {
                    fail("operator=({...})", "the list took another allocator");
                }
                if constexpr (isPmr<List>) {
                    if (list.get_allocator().resource() != alloc.resource()) {
                        fail("operator=({...})", "the list took another resource");
                    }
                }
                model.clear();
                modelRangeInsert(&list, model, values);
                break;
            }
            case operation::predicatesOverReferences:
                withReferencePredicates(list, *lists_[other], model, models_[other], input.next(), guard(),
                                        failure());
                break;
            case operation::spliceElement: {
                const std::uint8_t bytes[4] = {input.next(), input.next(), input.next(), input.next()};
                if constexpr (!isSorted<List>) {
                    spliceElements(list, *lists_[other], model, models_[other], bytes, guard());
                }
                break;
            }
            case operation::nodeHandles: {
                const std::uint8_t bytes[5] = {input.next(), input.next(), input.next(), input.next(),
                                               input.next()};
                moveNode(one, bytes);
                break;
            }
            case operation::hintedInsert: {
                // On the list of the other kind where the session's lists keep insertion order.
                const std::uint8_t bytes[3] = {input.next(), input.next(), input.next()};
                if constexpr (isSorted<List>) {
                    insertWithHint(list, model, bytes);
                } else {
                    insertWithHint(*aux_, auxModel_, bytes);
                }
                break;
            }
            case operation::transparentLookup: {
                const std::uint8_t what = input.next();
                const std::uint8_t byte = input.next();
                if constexpr (takesOtherKeys<List>::value) {
                    lookUpOtherKeys(list, model, what, byte);
                }
                break;
            }
            case operation::listFromList:
                listFromNodes(one, input.next());
                break;
            case operation::mergeReordered:
                mergeReorderedLists(list, model, models_[other], input.next());
                break;
            case operation::count:
                break;
        }
    }

    // The list `which` names, with its model: this one, the other, or the list of the other kind.
    template <class Visit>
    void withList(std::size_t one, std::uint8_t which, Visit visit) {
        if (which % 3 == 2) {
            visit(*aux_, auxModel_);
        } else {
            const std::size_t k = which % 3 == 0 ? one : 1 - one;
            visit(*lists_[k], models_[k]);
        }
    }

    // Whether the lookups of a sorted list of kind L step over `val`, which is not ordered with
    // itself: a NaN, under the default order.
    template <class L>
    static bool lookupSkips(const T& val) {
        if constexpr (std::is_same_v<typename L::key_compare, std::less<T>> && std::is_floating_point_v<T>) {
            return std::isnan(val);
        } else {
            return false;
        }
    }
    // Where those lookups find `key` in the model: the first element not ordered before it, the
    // walk stepping over those lookupSkips names; and whether that element is equivalent to it.
    template <class L, class K>
    static std::pair<std::size_t, bool> lookedUp(const L& sorted, const std::vector<T>& model, const K& key) {
        const typename L::key_compare comp = sorted.key_comp();
        std::size_t at = 0;
        while (at < model.size() && (comp(model[at], key) || lookupSkips<L>(model[at]))) {
            ++at;
        }
        bool keyOrdered = true;
        if constexpr (std::is_same_v<K, T>) {
            keyOrdered = !lookupSkips<L>(key);
        }
        return {at, at < model.size() && !comp(key, model[at]) && keyOrdered};
    }

    // nodeHandles: a node out of one of the three lists (after a position, at one, or on a sorted
    // list by key) into one of them, the one it came from included, or dropped with its handle,
    // which must release it. On the way the handle may be moved, swapped or assigned, and its
    // element given another value. The node itself must arrive: the iterator returned is at the
    // element the handle held, where the model puts it. A handle of an allocator unequal to the
    // destination's is dropped. If the sorted list's insert throws, the handle must still hold the
    // node, which goes back where it came from, as it was, so that the step leaves every list as
    // it found it.
    void moveNode(std::size_t one, const std::uint8_t (&bytes)[5]) {
        using handleType = typename List::node_type;
        static_assert(std::is_same_v<handleType, typename auxList::node_type>, "both kinds share node_type");
        const std::uint8_t how = bytes[4];
        const auto holds = [](const handleType& handle, const T* element) {
            return element == nullptr ? handle.empty() : !handle.empty() && &handle.value() == element;
        };
        withList(one, bytes[0], [&](auto& source, std::vector<T>& sourceModel) {
            using S = std::decay_t<decltype(source)>;
            handleType handle;
            std::size_t taken = 0;
            bool byKey = false;
            if constexpr (isSorted<S>) {
                byKey = how % 2 == 1;
                if (byKey) {
                    const T key = valueFrom<T>(bytes[2]);
                    const auto [at, found] = lookedUp(source, sourceModel, key);
                    taken = at;
                    guarded([&] { handle = source.extract(key); });
                    if (handle.empty() == found) {
                        fail("extract(key)", found ? "missed an element equivalent to the key"
                                                   : "took an element not equivalent to the key");
                    }
                }
            }
            if (!byKey && !sourceModel.empty()) {
                taken = bytes[2] % sourceModel.size();
                handle = extractAt(source, taken);
            }
            std::optional<T> original;  // the element as it was in the list
            std::optional<T> value;     // and as it goes on
            if (!handle.empty()) {
                if (!same(handle.value(), sourceModel[taken]) ||
                    !(handle.get_allocator() == source.get_allocator())) {
                    fail("extract", "the handle holds another element, or another allocator");
                }
                original.emplace(sourceModel[taken]);
                value.emplace(sourceModel[taken]);
                sourceModel.erase(sourceModel.begin() + offset(taken));
                if (&handle.value() == keptAddress_) {
                    keptAddress_ = nullptr;
                }
                if (how / 2 % 2 == 1) {
                    touch(handle.value());
                    touch(*value);
                }
            }
            const T* const element = handle.empty() ? nullptr : &handle.value();
            switch (how / 4 % 4) {
                case 1: {
                    handleType moved(std::move(handle));
                    const bool passed = holds(handle, nullptr) && holds(moved, element);
                    handle = std::move(moved);
                    if (!passed || !holds(moved, nullptr) || !holds(handle, element)) {
                        fail("node_type", "a move did not pass the node on, or left it behind");
                    }
                    break;
                }
                case 2: {
                    handleType empty;
                    swap(handle, empty);
                    const bool passed = holds(handle, nullptr) && holds(empty, element);
                    handle.swap(empty);
                    if (!passed || !holds(empty, nullptr) || !holds(handle, element)) {
                        fail("node_type", "swap did not exchange the nodes");
                    }
                    break;
                }
                case 3: {
                    handleType& alias = handle;
                    handle = std::move(alias);
                    if (!holds(handle, element)) {
                        fail("node_type", "assigned to itself, the handle lost its node");
                    }
                    break;
                }
                default:
                    break;
            }
            const std::uint8_t to = bytes[1] % 4;
            if (to == 3) {
                if (how / 16 % 2 == 1) {
                    handle = handleType();  // releases the node here, else the destructor does
                    if (!handle.empty()) {
                        fail("node_type", "assigned an empty handle, the handle is not empty");
                    }
                }
                return;
            }
            withList(one, to, [&](auto& dest, std::vector<T>& destModel) {
                using D = std::decay_t<decltype(dest)>;
                if (value && !(handle.get_allocator() == dest.get_allocator())) {
                    return;  // dropped
                }
                typename D::const_iterator at;
                std::size_t place = 0;
                if constexpr (isSorted<D>) {
                    guarded([&] {
                        try {
                            at = dest.insert(std::move(handle));
                        } catch (const fragileFailure&) {
                            if (!holds(handle, element)) {
                                fail("insert(node_type&&)",
                                     "the handle lost its node to a throwing comparison");
                            }
                            handle.value() = *original;
                            if constexpr (isSorted<S>) {
                                source.insert(std::move(handle));
                            } else {
                                source.insert_after(std::next(source.cbefore_begin(), offset(taken)),
                                                    std::move(handle));
                            }
                            throw;
                        }
                    });
                    if (!value) {
                        if (at != dest.cend()) {
                            fail("insert(node_type&&)", "an empty handle did not give end()");
                        }
                        return;
                    }
                    place = modelInsert(&dest, destModel, *value);
                } else {
                    place = bytes[3] % (destModel.size() + 1);
                    const auto pos = std::next(dest.cbefore_begin(), offset(place));
                    at = dest.insert_after(pos, std::move(handle));
                    if (!value) {
                        if (at != pos) {
                            fail("insert_after(pos, node_type&&)", "an empty handle did not give pos");
                        }
                        return;
                    }
                    destModel.insert(destModel.begin() + offset(place), *value);
                }
                if (!handle.empty() || &*at != element || std::distance(dest.cbegin(), at) != offset(place)) {
                    fail("insert(node_type&&) or insert_after(pos, node_type&&)",
                         "the iterator returned is not at the handle's node where insert puts it, or the "
                         "handle kept it");
                }
            });
        });
    }

    // hintedInsert on a sorted list: the list insert(val) gives, whatever the hint (any position
    // from before_begin() to end(), the element the new one follows, or the one it precedes), and
    // the iterator returned at the new element, which among equal ones comes first.
    template <class L>
    void insertWithHint(L& sorted, std::vector<T>& model, const std::uint8_t (&bytes)[3]) {
        const T val = valueFrom<T>(bytes[2]);
        std::vector<T> expected = model;
        const std::size_t place = modelInsert(&sorted, expected, val);
        std::size_t hintAt = place;  // steps from before_begin()
        if (bytes[0] / 3 % 3 == 0) {
            hintAt = bytes[1] % (model.size() + 2);
        } else if (bytes[0] / 3 % 3 == 2) {
            ++hintAt;
        }
        const auto hint = std::next(sorted.cbefore_begin(), offset(hintAt));
        typename L::const_iterator at;
        if (bytes[0] % 3 == 0) {
            guarded([&] { at = sorted.insert(hint, val); });
        } else if (bytes[0] % 3 == 1) {
            T moving = val;
            guarded([&] { at = sorted.insert(hint, std::move(moving)); });
        } else {
            guarded([&] {
                if constexpr (std::is_same_v<T, std::string>) {
                    at = sorted.emplace_hint(hint, val.data(), val.size());
                } else if constexpr (fragileElements) {
                    at = sorted.emplace_hint(hint, val.v);
                } else {
                    at = sorted.emplace_hint(hint, val);
                }
            });
        }
        model = std::move(expected);
        if (std::distance(sorted.cbegin(), at) != offset(place) || !same(*at, val)) {
            fail("insert(hint, val) or emplace_hint", "the iterator returned is not at the new element");
        }
    }

    // transparentLookup, where the comparison takes keys of other types: the lookups with such a
    // key against the model (an int list's key 2.5 is no 2, a prefix of a text mostly no element),
    // and, by `what`, extract by the key, the node going back into the list.
    template <class L>
    void lookUpOtherKeys(L& sorted, std::vector<T>& model, std::uint8_t what, std::uint8_t byte) {
        const T val = valueFrom<T>(byte);
        const auto withKey = [&](const auto& key) {
            const typename L::key_compare comp = sorted.key_comp();
            const auto from = [&sorted](auto it) { return std::distance(sorted.cbegin(), it); };
            const auto lower = lookedUp(sorted, model, key).first;
            auto upper = lower;
            while (upper < model.size() && !comp(key, model[upper])) {
                ++upper;
            }
            const auto range = sorted.equal_range(key);
            if (from(sorted.lower_bound(key)) != offset(lower) ||
                from(sorted.upper_bound(key)) != offset(upper) || from(range.first) != offset(lower) ||
                from(range.second) != offset(upper) ||
                from(sorted.find(key)) != offset(lower != upper ? lower : model.size()) ||
                sorted.contains(key) != (lower != upper)) {
                fail("lookups by a key of another type", "disagree with the model");
            }
            if (what / 4 % 2 == 1) {
                typename L::node_type handle = sorted.extract(key);
                if (handle.empty() != (lower == upper) ||
                    (!handle.empty() && !same(handle.value(), model[lower]))) {
                    fail("extract by a key of another type", "took another element, or none");
                }
                if (!handle.empty()) {
                    const T* const element = &handle.value();
                    if (element == keptAddress_) {
                        keptAddress_ = nullptr;
                    }
                    const T taken = model[lower];
                    model.erase(model.begin() + offset(lower));
                    const auto back = sorted.insert(std::move(handle));
                    if (from(back) != offset(modelInsert(&sorted, model, taken)) || &*back != element) {
                        fail("insert(node_type&&)", "the node went elsewhere");
                    }
                }
            }
        };
        if constexpr (std::is_same_v<T, int>) {
            if (what % 2 == 0) {
                withKey(static_cast<long long>(val));
            } else {
                withKey(val + (what / 2 % 2 == 0 ? 0.0 : 0.5));
            }
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (what % 2 == 0) {
                withKey(std::string_view(val).substr(0, what / 8 % (val.size() + 2)));
            } else {
                withKey(val.c_str());
            }
        }
    }

    // listFromList: the list of the other kind made of this list's nodes, or this list made of
    // its nodes; the sorted list orders them as inserting them one at a time would, the
    // insertion-order list keeps the order they stood in. The list they leave is empty. If a
    // comparison throws, every element must be back in the list it was to leave.
    void listFromNodes(std::size_t one, std::uint8_t what) {
        if (what % 2 == 0) {
            fromNodes(aux_, *lists_[one], models_[one], auxModel_);
        } else {
            if (one == 0) {
                keptAddress_ = nullptr;
            }
            fromNodes(lists_[one], *aux_, auxModel_, models_[one]);
        }
    }
    template <class To, class From>
    void fromNodes(std::optional<To>& slot, From& source, std::vector<T>& sourceModel, std::vector<T>& made) {
        const typename From::allocator_type alloc = source.get_allocator();
        std::vector<T> expected;
        if constexpr (isSorted<To>) {
            modelRangeInsert(static_cast<To*>(nullptr), expected, sourceModel);
        } else {
            expected = sourceModel;
        }
        slot.reset();
        made.clear();
        bool threw = false;
        guarded([&] {
            try {
                if constexpr (isSorted<To>) {
                    slot.emplace(std::move(source), typename To::key_compare());
                } else {
                    slot.emplace(std::move(source));
                }
            } catch (const fragileFailure&) {
                threw = true;
            }
        });
        if (threw) {
            std::vector<T> left = elementsOf(source);
            if (!sameElements(left, sourceModel)) {
                fail("a list made of another's nodes",
                     "after a throw not every element is back in the source");
            }
            sourceModel = std::move(left);
            slot.emplace(alloc);
            return;
        }
        if (!source.empty() || !(slot->get_allocator() == alloc)) {
            fail("a list made of another's nodes",
                 "the source is not empty, or the list has another allocator");
        }
        made = std::move(expected);
        sourceModel.clear();
    }

    // mergeReordered: sorted lists of the two models' elements under comparison objects that order
    // differently (reorderedBy), so that the nodes merged come out of the order of the list they
    // go into: the result is what inserting them one at a time, in their order, gives. The range
    // insertion that fills the lists must give what one-by-one insertion gives too. If a
    // comparison throws, the list merged into is in order, each list's size is its length, and
    // every element is in one of the two.
    void mergeReorderedLists(const List& list, const std::vector<T>& model, const std::vector<T>& otherModel,
                             std::uint8_t modes) {
        const reorderedBy mine{modes % 4U};
        const reorderedBy theirs{modes / 4 % 4U};
        // A NaN is ordered with nothing by <; its group orders it.
        const bool wholeValues = mine.mode < 2 || theirs.mode < 2;
        if (model.size() + otherModel.size() > 1024 ||
            (wholeValues && (!withoutNaN(model) || !withoutNaN(otherModel)))) {
            return;
        }
        using reordered = orderedLinkedList<T, reorderedBy, typename List::allocator_type>;
        reordered into(mine, list.get_allocator());
        reordered from(theirs, list.get_allocator());
        into.insert(model.begin(), model.end());
        from.insert(otherModel.begin(), otherModel.end());
        const std::vector<T> intoModel = insertedOneByOne(mine, {}, model);
        const std::vector<T> fromModel = insertedOneByOne(theirs, {}, otherModel);
        if (!same(elementsOf(into), intoModel) || !same(elementsOf(from), fromModel)) {
            fail("insert(begin, end) under a comparison object", "not what inserting one at a time gives");
        }
        bool threw = false;
        guarded([&] {
            try {
                into.merge(from);
            } catch (const fragileFailure&) {
                threw = true;
            }
        });
        if (threw) {
            std::vector<T> held = elementsOf(into);
            const std::vector<T> rest = elementsOf(from);
            std::vector<T> both = intoModel;
            both.insert(both.end(), fromModel.begin(), fromModel.end());
            const bool counted = into.size() == held.size() && from.size() == rest.size();
            const bool inOrder = std::is_sorted(held.begin(), held.end(), mine);
            held.insert(held.end(), rest.begin(), rest.end());
            if (!counted || !inOrder || !sameElements(held, both)) {
                fail("merge under comparison objects that differ",
                     "after a throw an element is lost, a count is wrong, or the list is out of order");
            }
            return;
        }
        if (!from.empty() || !same(elementsOf(into), insertedOneByOne(mine, intoModel, fromModel))) {
            fail("merge under comparison objects that differ", "not what inserting one at a time gives");
        }
    }

    // Whether two vectors hold the same elements, in any order.
    static bool sameElements(std::vector<T> a, std::vector<T> b) {
        std::sort(a.begin(), a.end(), less);
        std::sort(b.begin(), b.end(), less);
        return same(a, b);
    }

    // The values a grow step adds: as the other operations make them, or, by `kind`, numbers of
    // every magnitude and texts up to 8 KiB.
    static T grownValue(listfuzz::probeRandom& rng, std::uint8_t kind) {
        if constexpr (std::is_same_v<T, fragile>) {
            return valueFrom<T>(static_cast<std::uint8_t>(rng.next()));
        } else {
            if ((kind & 0x10) != 0) {
                return listfuzz::randomValue<T>(rng);
            }
            return valueFrom<T>(static_cast<std::uint8_t>(rng.next()));
        }
    }

    // printInState: the list itself, or one of another element type made on the spot, by the
    // printer `choice` names.
    void printOther(std::uint8_t choice, std::uint8_t from, const listfuzz::streamSetup& setup,
                    std::uint64_t seed, List& list, const std::vector<T>& model) {
        const unsigned printer = choice % 4;
        const unsigned subject = (choice >> 2) % 16;
        if (subject == 0) {
            // After a failure the loop still calls each element's << where the printers stop, so
            // an element's failure is armed only while the stream can stay good.
            const bool streamFails = setup.limited || setup.initial != std::ios_base::goodbit;
            const auto run = [self = this, streamFails](auto call) {
                if (streamFails) {
                    call();
                } else {
                    self->guarded(call);
                }
            };
            expectPrinted(listfuzz::printersDisagree(setup, printer, from, list, model, run));
            return;
        }
        // Lists of another type: as many elements as `from` says, twice over, so that a few
        // hundred are common.
        if (!otherTypes_) {
            return;
        }
        listfuzz::probeRandom rng(seed);
        const auto made = [&](auto* kind) {
            using W = std::remove_pointer_t<decltype(kind)>;
            std::vector<W> values(from * std::size_t{2});
            for (W& val : values) {
                val = listfuzz::randomValue<W>(rng);
            }
            unorderedLinkedList<W> other(values.begin(), values.end());
            expectPrinted(listfuzz::printersDisagree(setup, printer, static_cast<std::size_t>(seed), other,
                                                     values, [](auto call) { call(); }));
        };
        forOtherType(subject - 1, made, std::make_index_sequence<std::tuple_size_v<otherElementTypes>>());
    }

    // The element types printed besides the session's own: every integer width the printers format
    // themselves, the floating types, texts, and the character types the stream formats.
    using otherElementTypes =
        std::tuple<int, long long, unsigned long long, short, unsigned, long, unsigned short, double, float,
                   long double, std::string, char, unsigned char, signed char, unsigned long>;
    template <class Made, std::size_t... Index>
    static void forOtherType(std::size_t which, Made& made, std::index_sequence<Index...>) {
        ((which == Index ? made(static_cast<std::tuple_element_t<Index, otherElementTypes>*>(nullptr))
                         : void()),
         ...);
    }

    void expectPrinted(const std::string& disagreement) const {
        if (!disagreement.empty()) {
            fail("print in a stream state", disagreement);
        }
    }

    // After a failure thrown by an element: the models as they were before the step; the lists
    // must match them (the strong guarantee), except where an operation promises less, whose
    // list is then taken as it stands once checked to be a valid list of its kind.
    // After std::bad_alloc from the failing resource every operation promises the strong
    // guarantee, and only those that make nodes may meet it.
    void recover(operation op, std::size_t one, const std::vector<T> (&before)[3], bool allocation) {
        if (allocation && !makesNodes(op)) {
            fail("after std::bad_alloc", "an operation that makes no node allocated");
        }
        models_[0] = before[0];
        models_[1] = before[1];
        auxModel_ = before[2];
        for (auto& list : lists_) {
            if (!list) {
                list.emplace();  // a construction that failed leaves the slot empty
            }
        }
        if (!aux_) {
            aux_.emplace();
        }
        const std::size_t other = 1 - one;
        if (op == operation::copyConstruct || op == operation::rangeConstruct ||
            op == operation::moveWithAllocator || (op == operation::countConstruct && !isSorted<List>)) {
            models_[other].clear();
        }
        if (op == operation::countConstruct && isSorted<List>) {
            auxModel_.clear();
        }
        if (allocation) {
            return;
        }
        // What the reordering and node-moving operations promise when an element throws: both
        // lists valid, every element in one of them.
        if (op == operation::reorder || op == operation::mergeOther || op == operation::spliceOther ||
            op == operation::predicatesOverReferences) {
            models_[0] = elementsOf(*lists_[0]);
            models_[1] = elementsOf(*lists_[1]);
            return;
        }
        const bool basic = op == operation::remove || op == operation::removeIf ||
                           op == operation::aliasingCalls ||
                           ((op == operation::rangeInsert || op == operation::grow) && isSorted<List>);
        if (basic) {
            models_[one] = elementsOf(*lists_[one]);
            if (!inOrderFor<List>(models_[one])) {
                fail("after a throw", "the sorted list is out of order");
            }
        }
    }

    static bool makesNodes(operation op) {
        switch (op) {
            case operation::insert:
            case operation::insertLast:
            case operation::copyConstruct:
            case operation::assign:
            case operation::moveAssign:
            case operation::swap:
            case operation::rangeInsert:
            case operation::rangeConstruct:
            case operation::copyListFromOther:
            case operation::copyListFromOtherKind:
            case operation::copyListIntoOtherKind:
            case operation::insertIntoOtherKind:
            case operation::aliasingCalls:
            case operation::positional:
            case operation::resizeOrAssign:
            case operation::grow:
            case operation::moveWithAllocator:
            case operation::countConstruct:
            case operation::assignBraced:
            case operation::hintedInsert:
                return true;
            default:
                return false;
        }
    }

    static std::vector<T> valuesFrom(byteReader& input) {
        std::vector<T> values(input.next() % 8);
        for (T& val : values) {
            val = valueFrom<T>(input.next());
        }
        return values;
    }

    static bool withoutNaN(const std::vector<T>& model) {
        if constexpr (std::is_floating_point_v<T>) {
            return std::none_of(model.begin(), model.end(), [](T val) { return std::isnan(val); });
        } else {
            return true;
        }
    }

    // < as the models sort by, without arming anything.
    static bool less(const T& a, const T& b) {
        if constexpr (fragileElements) {
            return a.v < b.v;
        } else {
            return a < b;
        }
    }

    // == as the lists use it, without arming anything.
    static bool equal(const T& a, const T& b) {
        if constexpr (fragileElements) {
            return a.v == b.v;
        } else {
            return a == b;
        }
    }
    static auto findIn(std::vector<T>& model, const T& val) {
        return std::find_if(model.begin(), model.end(), [&](const T& x) { return equal(x, val); });
    }
    // A NaN is never found, so deleting one leaves the model as it was.
    static void eraseFirst(std::vector<T>& model, const T& val) {
        const auto found = findIn(model, val);
        if (found != model.end()) {
            model.erase(found);
        }
    }

    // What copyList into a list of kind L makes of a source: the same order when it already
    // stands in L's order and holds no element unordered with itself (a NaN), else what
    // one-by-one insertion gives.
    template <class L>
    static std::vector<T> copiedModel(const std::vector<T>& source) {
        const bool selfOrdered = std::all_of(source.begin(), source.end(), [](const T& val) {
            return val >= val;  // NOLINT(misc-redundant-expression): false exactly for a NaN
        });
        if (inOrderFor<L>(source) && (!isSorted<L> || selfOrdered)) {
            return source;
        }
        std::vector<T> model;
        modelRangeInsert(static_cast<L*>(nullptr), model, source);
        return model;
    }

    void fail(const char* what, const std::string& detail) const { disagree(step_, kind_, what, detail); }

    void expectText(const char* what, const std::string& actual, const std::string& expected) const {
        if (actual != expected) {
            fail(what, "wrote [" + actual + "] instead of [" + expected + "]");
        }
    }

    template <class L>
    void checkList(L& list, const std::vector<T>& model, const char* which) const {
        // One walk of the chain beside the iterators, with no copy: lists of long texts are
        // checked after every step.
        const nodeType<T>* final = nullptr;
        std::size_t index = 0;
        auto it = list.begin();
        for (const nodeType<T>* node = list.firstPtr(); node != nullptr; node = node->link, ++index, ++it) {
            if (index == model.size()) {
                fail(which, "the chain is longer than the model");
            }
            if (!same(node->info, model[index])) {
                const std::vector<T> chain = elementsOf(list);
                fail(which,
                     "the chain holds [" + printedForm(chain) + "] instead of [" + printedForm(model) + "]");
            }
            if (it == list.end() || &*it != &node->info) {
                fail(which, "the iterators do not visit the chain");
            }
            final = node;
        }
        if (index != model.size()) {
            fail(which, "the chain is shorter than the model");
        }
        if (it != list.end()) {
            fail(which, "the iterators go on past the chain");
        }
        if (list.length() != static_cast<int>(model.size()) || list.isEmptyList() != model.empty()) {
            fail(which, "length() disagrees with the chain");
        }
        if (!model.empty() &&
            (!same(list.front(), model.front()) || !same(list.back(), model.back()) ||
             &*std::next(list.begin(), static_cast<std::ptrdiff_t>(model.size() - 1)) != &final->info)) {
            fail(which, "front() or back() is not an end of the chain");
        }
    }

    // Destroying the first list takes the kept iterator with it, even where the list made in its
    // place puts a node at the kept element's address.
    void resetList(std::size_t which) {
        if (which == 0) {
            keptAddress_ = nullptr;
        }
        lists_[which].reset();
    }

    void checkAll() {
        checkList(*lists_[0], models_[0], "first list");
        checkList(*lists_[1], models_[1], "second list");
        checkList(*aux_, auxModel_, "list of the other kind");
        if constexpr (fragileElements) {
            const auto held = static_cast<long>(models_[0].size() + models_[1].size() + auxModel_.size());
            // The models hold as many again.
            if (fragile::live != 2 * held) {
                fail("elements", std::to_string(fragile::live - 2 * held) + " leaked or destroyed twice");
            }
            // Where the elements hold pool blocks, none was handed out again while held.
            const auto intact = [](const auto& elements) {
                return std::all_of(elements.begin(), elements.end(),
                                   [](const fragile& element) { return element.block.intact(); });
            };
            if (!intact(*lists_[0]) || !intact(*lists_[1]) || !intact(*aux_) || !intact(models_[0]) ||
                !intact(models_[1]) || !intact(auxModel_)) {
                fail("elements", "a pool block an element holds was handed out again");
            }
        }
        // Every block out of the failing resource is a node of a list over it: nothing leaked.
        if constexpr (isPmr<List>) {
            if (watched_ != nullptr) {
                std::size_t nodes = 0;
                const auto count = [&](const auto& list) {
                    nodes += list.get_allocator().resource() == watched_ ? list.size() : 0;
                };
                count(*lists_[0]);
                count(*lists_[1]);
                count(*aux_);
                if (watched_->blocks() != static_cast<long>(nodes)) {
                    fail("the failing resource", std::to_string(watched_->blocks()) + " blocks out for " +
                                                     std::to_string(nodes) + " nodes");
                }
            }
        }
        // A kept iterator stays valid as long as its element is in the first list.
        if (keptAddress_ != nullptr) {
            bool there = false;
            for (const T& val : *lists_[0]) {
                there = there || &val == keptAddress_;
            }
            if (!there) {
                keptAddress_ = nullptr;
            } else if (&*kept_ != keptAddress_) {
                fail("kept iterator", "no longer at its element");
            }
        }
    }

    const char* kind_;
    std::size_t step_ = 0;
    // Two lists, so that copies, assignments and swaps have a second party; optional so that a
    // list can be copy-constructed anew in place.
    std::optional<List> lists_[2];
    std::vector<T> models_[2];
    std::optional<auxList> aux_;
    std::vector<T> auxModel_;
    typename List::const_iterator kept_;
    const T* keptAddress_ = nullptr;
    fragile::part pending_ = fragile::part::none;
    int pendingCountdown_ = 0;
    failingResource* watched_ = nullptr;
    long pendingAllocations_ = -1;  // the allocation that throws in each operation, counted from 0
    bool grownLong_ = false;        // a session makes one very long list at most
    std::size_t stepsLeft_ = 0;     // and keeps it for a few steps
    bool otherTypes_ = false;
};

// The order the sorted lists of moveOnly and of bare keep, on the ints they hold, for the model.
using intOrder = orderedLinkedList<int>;

// A session over elements that cannot be copied, or have no == and no <: it reads the same
// input and takes each operation as the nearest the element allows (insertion by move, searches
// through the comparison, removal by predicate), or skips it. The models hold the ints the
// elements carry, and each list must agree with its model after every step.
template <class List>
class restrictedSession {
    using E = typename List::value_type;
    static constexpr bool copyable = std::is_copy_constructible_v<E>;
    static constexpr bool sorted = isSorted<List>;

public:
    explicit restrictedSession(const char* kind, const typename List::allocator_type& first = {},
                               const typename List::allocator_type& second = {})
        : kind_(kind) {
        lists_[0].emplace(first);
        lists_[1].emplace(second);
    }

    void run(byteReader input) {
        for (step_ = 0; input.more() && step_ < maxSteps; ++step_) {
            const std::uint8_t code = input.next();
            const operation op = operationOf(code, input);
            step(op, (code >> 6) & 1, input);
            check(*lists_[0], models_[0], "first list");
            check(*lists_[1], models_[1], "second list");
        }
    }

private:
    void step(operation op, std::size_t one, byteReader& input) {
        const std::size_t other = 1 - one;
        List& list = *lists_[one];
        std::vector<int>& model = models_[one];
        switch (op) {
            case operation::insert:
            case operation::insertLast:
            case operation::insertIntoOtherKind: {
                const int val = valueFrom<int>(input.next());
                E made(val);
                if (op == operation::insert) {
                    list.insert(std::move(made));
                } else if (op == operation::insertLast) {
                    list.insertLast(std::move(made));
                } else if constexpr (copyable) {
                    list.insert(made);  // the copying insert, through the base's virtual one
                    static_cast<linkedListType<E, typename List::allocator_type>&>(list).insertLast(made);
                    add(model, val);
                } else {
                    break;
                }
                add(model, val);
                break;
            }
            case operation::remove: {
                const int val = valueFrom<int>(input.next());
                const std::size_t removed =
                    list.remove_if([val](const E& element) { return element.v == val; });
                const auto before = model.size();
                model.erase(std::remove(model.begin(), model.end(), val), model.end());
                expectRemoved("remove_if", removed, before - model.size());
                break;
            }
            case operation::deleteNode: {
                // With no ==, the element is found by the comparison or by its value, then erased.
                const int val = valueFrom<int>(input.next());
                const auto at = findIn(list, val);
                const auto found = std::find(model.begin(), model.end(), val);
                if ((at == list.cend()) != (found == model.end())) {
                    fail("find", "disagrees with the model");
                }
                if (found != model.end()) {
                    if (std::distance(list.cbegin(), at) != found - model.begin()) {
                        fail("find", "found another element of the value");
                    }
                    list.erase(at);
                    model.erase(found);
                }
                break;
            }
            case operation::search:
            case operation::sortedSearch:
                searchFor(list, model, valueFrom<int>(input.next()));
                break;
            case operation::copyConstruct:
                if constexpr (copyable) {
                    lists_[other].reset();
                    lists_[other].emplace(list);
                    models_[other] = model;
                }
                break;
            case operation::assign:
            case operation::copyListFromOther:
                if constexpr (copyable) {
                    op == operation::assign ? void(*lists_[other] = list) : lists_[other]->copyList(list);
                    models_[other] = model;
                }
                break;
            case operation::selfAssign:
            case operation::copyListSelf:
                if constexpr (copyable) {
                    List& alias = list;
                    op == operation::selfAssign ? void(list = alias) : list.copyList(alias);
                }
                break;
            case operation::destroyList:
            case operation::initializeList:
                op == operation::destroyList ? list.destroyList() : list.clear();
                model.clear();
                break;
            case operation::front:
            case operation::back:
                if constexpr (copyable) {
                    const int expected =
                        model.empty() ? 0 : (op == operation::front ? model.front() : model.back());
                    if ((op == operation::front ? list.front() : list.back()).v != expected) {
                        fail(op == operation::front ? "front" : "back", "wrong element");
                    }
                }
                break;
            case operation::moveAssign:
                *lists_[other] = std::move(list);
                models_[other] = std::move(model);
                model.clear();
                break;
            case operation::moveConstruct:
            case operation::moveWithAllocator: {
                const typename List::allocator_type alloc = lists_[other]->get_allocator();
                lists_[other].reset();
                if (op == operation::moveConstruct) {
                    lists_[other].emplace(std::move(list));
                } else {
                    lists_[other].emplace(std::move(list), alloc);
                }
                models_[other] = std::move(model);
                model.clear();
                break;
            }
            case operation::swap:
                // Between unequal allocators the elements are moved across, each into a node of
                // the other allocator's.
                swap(list, *lists_[other]);
                std::swap(model, models_[other]);
                break;
            case operation::selfSwap:
                list.swap(list);
                break;
            case operation::selfMoveOrMerge: {
                List& alias = list;
                if (input.next() % 2 == 0) {
                    list = std::move(alias);
                } else {
                    mergeInto(list, alias);
                }
                break;
            }
            case operation::rangeInsert:
            case operation::rangeConstruct: {
                std::vector<int> values(input.next() % 8);
                std::vector<E> made;
                for (int& val : values) {
                    val = valueFrom<int>(input.next());
                    made.emplace_back(val);
                }
                const auto begin = std::make_move_iterator(made.begin());
                const auto end = std::make_move_iterator(made.end());
                if (op == operation::rangeInsert) {
                    list.insert(begin, end);
                } else {
                    lists_[other].reset();
                    lists_[other].emplace(begin, end, list.get_allocator());
                    models_[other].clear();
                }
                for (const int val : values) {
                    add(op == operation::rangeInsert ? model : models_[other], val);
                }
                break;
            }
            case operation::removeIf: {
                const std::size_t key = input.next() % 3;
                const auto before = model.size();
                std::size_t removed = 0;
                if constexpr (sorted) {
                    removed = list.remove_if([key](const E& val) { return keyOf(val) == key; });
                } else {
                    removed = list.remove_if([key](E& val) { return keyOf(val) == key; });
                }
                model.erase(
                    std::remove_if(model.begin(), model.end(), [key](int val) { return keyOf(val) == key; }),
                    model.end());
                expectRemoved("remove_if", removed, before - model.size());
                break;
            }
            case operation::writeThroughIterator: {
                const std::size_t at = input.next();
                const int val = valueFrom<int>(input.next());
                if constexpr (!sorted) {
                    if (!model.empty()) {
                        *std::next(list.begin(), static_cast<std::ptrdiff_t>(at % model.size())) = E(val);
                        model[at % model.size()] = val;
                    }
                }
                break;
            }
            case operation::positional:
                positional(list, model, input);
                break;
            case operation::reorder: {
                const std::uint8_t what = input.next() % 3;
                if (what == 2) {
                    const auto before = model.size();
                    const std::size_t removed = uniqueByValue(list);
                    model.erase(std::unique(model.begin(), model.end()), model.end());
                    expectRemoved("unique", removed, before - model.size());
                } else if constexpr (!sorted) {
                    if (what == 0) {
                        sortList(list);
                        std::sort(model.begin(), model.end());
                    } else {
                        list.reverse();
                        std::reverse(model.begin(), model.end());
                    }
                }
                break;
            }
            case operation::mergeOther:
            case operation::spliceOther: {
                List& from = *lists_[other];
                if (!nodesMayPass(list, from, model.size() + models_[other].size())) {
                    break;
                }
                std::vector<int>& fromModel = models_[other];
                if (op == operation::mergeOther) {
                    if constexpr (!sorted) {
                        sortList(list);
                        sortList(from);
                        std::sort(model.begin(), model.end());
                    }
                    mergeInto(list, from);
                    for (const int val : fromModel) {
                        add(model, val);
                    }
                    if constexpr (!sorted) {
                        std::sort(model.begin(), model.end());  // as the merge of two sorted runs
                    }
                    fromModel.clear();
                } else if constexpr (!sorted) {
                    const std::size_t at = input.next() % (model.size() + 1);
                    list.splice_after(std::next(list.cbefore_begin(), static_cast<std::ptrdiff_t>(at)), from);
                    model.insert(model.begin() + static_cast<std::ptrdiff_t>(at), fromModel.begin(),
                                 fromModel.end());
                    fromModel.clear();
                }
                break;
            }
            case operation::resizeOrAssign: {
                const std::size_t length = input.next() % 9;
                const int val = valueFrom<int>(input.next());
                if constexpr (!sorted) {
                    if (!copyable || length % 2 == 0) {
                        list.resize(length);
                        model.resize(length);
                    } else if constexpr (copyable) {
                        length % 4 == 1 ? list.resize(length, E(val)) : list.assign(length, E(val));
                        length % 4 == 1 ? model.resize(length, val) : model.assign(length, val);
                    }
                }
                break;
            }
            case operation::countConstruct: {
                const std::uint8_t what = input.next();
                const E val(valueFrom<int>(input.next()));
                if constexpr (!sorted) {
                    const auto counted = constructCounted(
                        lists_[other], what, val, list.get_allocator(), [](auto call) { call(); },
                        [this](const char* whatFailed, const std::string& detail) {
                            fail(whatFailed, detail);
                        });
                    models_[other].assign(counted.first, counted.second ? val.v : 0);
                }
                break;
            }
            case operation::assignBraced: {
                std::vector<int> values(input.next() % 8);
                std::vector<E> made;
                for (int& val : values) {
                    val = valueFrom<int>(input.next());
                    made.emplace_back(val);
                }
                if constexpr (copyable) {
                    assignBraced(list, made);
                    model.clear();
                    for (const int val : values) {
                        add(model, val);
                    }
                }
                break;
            }
            case operation::predicatesOverReferences:
                withReferencePredicates(
                    list, *lists_[other], model, models_[other], input.next(), [](auto call) { call(); },
                    [this](const char* what, const std::string& detail) { fail(what, detail); });
                break;
            case operation::spliceElement: {
                const std::uint8_t bytes[4] = {input.next(), input.next(), input.next(), input.next()};
                if constexpr (!sorted) {
                    spliceElements(list, *lists_[other], model, models_[other], bytes,
                                   [](auto call) { call(); });
                }
                break;
            }
            case operation::nodeHandles: {
                const std::uint8_t bytes[5] = {input.next(), input.next(), input.next(), input.next(),
                                               input.next()};
                moveNode(one, bytes);
                break;
            }
            case operation::hintedInsert: {
                const std::uint8_t bytes[3] = {input.next(), input.next(), input.next()};
                if constexpr (sorted) {
                    insertWithHint(list, model, bytes);
                }
                break;
            }
            case operation::transparentLookup: {
                const std::uint8_t what = input.next();
                const int key = valueFrom<int>(input.next());
                if constexpr (takesOtherKeys<List>::value) {
                    lookUpByInt(list, model, what, key);
                }
                break;
            }
            case operation::listFromList:
                input.next();
                throughOtherKind(one);
                break;
            case operation::mergeReordered:
                input.next();
                break;  // the elements need copies
            default:
                break;  // what needs copies or printing, or reads no element
        }
    }

    // nodeHandles: a node out of this list or the other (after a position, at one, or on a
    // sorted list by key: an element, or where the comparison takes it, the int alone) into
    // either, or dropped with its handle, which must release it; its element may be given another
    // value on the way. The iterator returned must be at the handle's element, where the model
    // puts it. Between the two pools' lists the handle is dropped.
    void moveNode(std::size_t one, const std::uint8_t (&bytes)[5]) {
        const std::uint8_t how = bytes[4];
        const std::size_t from = bytes[0] % 2 == 0 ? one : 1 - one;
        List& source = *lists_[from];
        std::vector<int>& sourceModel = models_[from];
        typename List::node_type handle;
        std::size_t taken = 0;
        bool byKey = false;
        if constexpr (sorted) {
            byKey = how % 2 == 1;
            if (byKey) {
                const int key = valueFrom<int>(bytes[2]);
                taken = static_cast<std::size_t>(std::find_if(sourceModel.begin(), sourceModel.end(),
                                                              [key](int x) { return !(x < key); }) -
                                                 sourceModel.begin());
                const bool found = taken < sourceModel.size() && sourceModel[taken] == key;
                if constexpr (takesOtherKeys<List>::value) {
                    handle = how / 2 % 2 == 0 ? source.extract(key) : source.extract(E(key));
                } else {
                    handle = source.extract(E(key));
                }
                if (handle.empty() == found) {
                    fail("extract(key)", found ? "missed an element equivalent to the key"
                                               : "took an element not equivalent to the key");
                }
            }
        }
        if (!byKey && !sourceModel.empty()) {
            taken = bytes[2] % sourceModel.size();
            handle = extractAt(source, taken);
        }
        int value = 0;
        const E* const element = handle.empty() ? nullptr : &handle.value();
        if (element != nullptr) {
            if (element->v != sourceModel[taken]) {
                fail("extract", "the handle holds another element");
            }
            value = sourceModel[taken];
            sourceModel.erase(sourceModel.begin() + offset(taken));
            if (how / 4 % 2 == 1) {
                touch(handle.value());
                touch(value);
            }
        }
        const std::size_t to = bytes[1] % 3;
        List& dest = *lists_[to == 0 ? one : 1 - one];
        std::vector<int>& destModel = models_[to == 0 ? one : 1 - one];
        if (to == 2 || (element != nullptr && !(handle.get_allocator() == dest.get_allocator()))) {
            if (how / 8 % 2 == 1) {
                handle = typename List::node_type();
            }
            return;
        }
        typename List::const_iterator at;
        std::size_t place = 0;
        if constexpr (sorted) {
            at = dest.insert(std::move(handle));
            if (element == nullptr) {
                if (at != dest.cend()) {
                    fail("insert(node_type&&)", "an empty handle did not give end()");
                }
                return;
            }
            place = add(destModel, value);
        } else {
            place = bytes[3] % (destModel.size() + 1);
            const auto pos = std::next(dest.cbefore_begin(), offset(place));
            at = dest.insert_after(pos, std::move(handle));
            if (element == nullptr) {
                if (at != pos) {
                    fail("insert_after(pos, node_type&&)", "an empty handle did not give pos");
                }
                return;
            }
            destModel.insert(destModel.begin() + offset(place), value);
        }
        if (!handle.empty() || &*at != element || std::distance(dest.cbegin(), at) != offset(place)) {
            fail("insert(node_type&&) or insert_after(pos, node_type&&)",
                 "the iterator returned is not at the handle's node where insert puts it, or the handle "
                 "kept it");
        }
    }

    // hintedInsert: insert(hint, E&&) and emplace_hint from the int, with any hint, the element
    // the new one follows, or the one it precedes: the list insert gives, and the iterator
    // returned at the new element.
    void insertWithHint(List& list, std::vector<int>& model, const std::uint8_t (&bytes)[3]) {
        const int val = valueFrom<int>(bytes[2]);
        std::vector<int> expected = model;
        const std::size_t place = add(expected, val);
        std::size_t hintAt = place;  // steps from before_begin()
        if (bytes[0] / 2 % 3 == 0) {
            hintAt = bytes[1] % (model.size() + 2);
        } else if (bytes[0] / 2 % 3 == 2) {
            ++hintAt;
        }
        const auto hint = std::next(list.cbefore_begin(), offset(hintAt));
        const auto at = bytes[0] % 2 == 0 ? list.insert(hint, E(val)) : list.emplace_hint(hint, val);
        model = std::move(expected);
        if (std::distance(list.cbegin(), at) != offset(place) || at->v != val) {
            fail("insert(hint, E&&) or emplace_hint", "the iterator returned is not at the new element");
        }
    }

    // transparentLookup: the lookups by the int alone, which the comparison takes, against the
    // model; by `what`, extract by it too, the node going back into the list.
    void lookUpByInt(List& list, std::vector<int>& model, std::uint8_t what, int key) {
        const auto from = [&list](auto it) { return std::distance(list.cbegin(), it); };
        const auto lower =
            std::find_if(model.begin(), model.end(), [key](int x) { return !(x < key); }) - model.begin();
        const auto upper =
            std::find_if(model.begin() + lower, model.end(), [key](int x) { return key < x; }) -
            model.begin();
        const auto range = list.equal_range(key);
        if (from(list.lower_bound(key)) != lower || from(list.upper_bound(key)) != upper ||
            from(range.first) != lower || from(range.second) != upper ||
            from(list.find(key)) != (lower != upper ? lower : offset(model.size())) ||
            list.contains(key) != (lower != upper)) {
            fail("lookups by the int alone", "disagree with the model");
        }
        if (what % 2 == 1) {
            typename List::node_type handle = list.extract(key);
            if (handle.empty() != (lower == upper)) {
                fail("extract by the int alone", "took an element, or none, against the model");
            }
            if (!handle.empty()) {
                const E* const element = &handle.value();
                model.erase(model.begin() + lower);
                const auto back = list.insert(std::move(handle));
                if (from(back) != offset(add(model, key)) || &*back != element) {
                    fail("insert(node_type&&)", "the node went elsewhere");
                }
            }
        }
    }

    // listFromList: the list's nodes into a list of the other kind and back. Made of the sorted
    // list's nodes, the insertion-order list keeps their order; made of those, the sorted list
    // orders them as inserting them one at a time would. Each list left behind is empty.
    void throughOtherKind(std::size_t one) {
        List& list = *lists_[one];
        std::vector<int>& model = models_[one];
        const typename List::allocator_type alloc = list.get_allocator();
        const auto expectHolds = [this](const auto& made, const std::vector<int>& expected) {
            std::vector<int> held;
            for (const E& element : made) {
                held.push_back(element.v);
            }
            if (held != expected) {
                fail("a list made of another's nodes", "holds other elements, or in another order");
            }
        };
        if constexpr (sorted) {
            unorderedLinkedList<E, typename List::allocator_type> loose(std::move(list));
            expectHolds(loose, model);
            expectHolds(list, {});
            lists_[one].reset();
            lists_[one].emplace(std::move(loose), typename List::key_compare());
            expectHolds(loose, {});
        } else {
            using order = std::conditional_t<std::is_same_v<E, bare>, byValue, std::less<E>>;
            orderedLinkedList<E, order, typename List::allocator_type> ordered(std::move(list));
            model = listtest::expectedOrder<intOrder>(model);
            expectHolds(ordered, model);
            expectHolds(list, {});
            lists_[one].reset();
            lists_[one].emplace(std::move(ordered));
            expectHolds(ordered, {});
        }
        if constexpr (sorted) {
            model = listtest::expectedOrder<intOrder>(model);
        }
        if (!(lists_[one]->get_allocator() == alloc)) {
            fail("a list made of another's nodes", "took another allocator");
        }
    }

    // The positional operations: erasing after, at and at the front, and, on the
    // insertion-order list, each way of putting an element at a place by move or in place.
    void positional(List& list, std::vector<int>& model, byteReader& input) {
        const std::size_t at = model.empty() ? 0 : input.next() % (model.size() + 1);
        const std::uint8_t what = input.next();
        const int val = valueFrom<int>(input.next());
        const auto pos = std::next(list.cbefore_begin(), static_cast<std::ptrdiff_t>(at));
        const auto index = static_cast<std::ptrdiff_t>(at);
        const auto expectAt = [&](const E& element) {
            if (element.v != val) {
                fail("emplace or insert", "gave a position or reference to another element");
            }
        };
        switch (what % 5) {
            case 0:
                if (at < model.size()) {
                    list.erase_after(pos);
                    model.erase(model.begin() + index);
                }
                break;
            case 1:
                if (at > 0) {
                    list.erase(std::next(list.cbegin(), index - 1));
                    model.erase(model.begin() + index - 1);
                }
                break;
            case 2:
                if (!model.empty()) {
                    list.pop_front();
                    model.erase(model.begin());
                }
                break;
            case 3:
                expectAt(*list.emplace(val));
                add(model, val);
                break;
            default:
                if constexpr (!sorted) {
                    switch (what / 5 % 6) {
                        case 0:
                            expectAt(*list.insert_after(pos, E(val)));
                            break;
                        case 1:
                            expectAt(*list.emplace_after(pos, val));
                            break;
                        case 2:
                            list.push_front(E(val));
                            break;
                        case 3:
                            expectAt(list.emplace_front(val));
                            break;
                        case 4:
                            list.push_back(E(val));
                            break;
                        default:
                            expectAt(list.emplace_back(val));
                            break;
                    }
                    const std::size_t place = what / 5 % 6 < 2 ? at : (what / 5 % 6 < 4 ? 0 : model.size());
                    model.insert(model.begin() + static_cast<std::ptrdiff_t>(place), val);
                }
                break;
        }
    }

    // The model's own insertion: at the end, or where the sorted list puts the value. Returns the
    // index it has.
    static std::size_t add(std::vector<int>& model, int val) {
        if constexpr (sorted) {
            return listtest::modelInsert(static_cast<intOrder*>(nullptr), model, val);
        } else {
            model.push_back(val);
            return model.size() - 1;
        }
    }

    static auto findIn(List& list, int val) {
        if constexpr (sorted) {
            return list.find(E(val));
        } else {
            return std::find_if(list.cbegin(), list.cend(),
                                [val](const E& element) { return element.v == val; });
        }
    }

    // The sorted list's searches through its comparison, against the standard algorithms.
    void searchFor(const List& list, const std::vector<int>& model, int val) const {
        if constexpr (sorted) {
            const E key(val);
            const auto at = [&list](auto it) { return std::distance(list.cbegin(), it); };
            const auto lower = std::lower_bound(model.begin(), model.end(), val) - model.begin();
            const auto upper = std::upper_bound(model.begin(), model.end(), val) - model.begin();
            const auto range = list.equal_range(key);
            if (at(list.lower_bound(key)) != lower || at(list.upper_bound(key)) != upper ||
                at(range.first) != lower || at(range.second) != upper ||
                at(list.find(key)) != (lower != upper ? lower : static_cast<std::ptrdiff_t>(model.size())) ||
                list.contains(key) != (lower != upper)) {
                fail("lower_bound, upper_bound, equal_range, find or contains", "disagrees with the model");
            }
        }
    }

    // sort, merge and unique by what the element has: < where it has it, else the comparison.
    static void sortList(List& list) {
        if constexpr (std::is_same_v<E, bare>) {
            list.sort(byValue());
        } else {
            list.sort();
        }
    }
    static void mergeInto(List& list, List& from) {
        if constexpr (std::is_same_v<E, bare> && !sorted) {
            list.merge(from, byValue());
        } else {
            list.merge(from);
        }
    }
    static std::size_t uniqueByValue(List& list) {
        if constexpr (sorted) {
            return list.unique([](const E& kept, const E& next) { return kept.v == next.v; });
        } else {
            return list.unique([](E& kept, E& next) { return kept.v == next.v; });
        }
    }

    void check(List& list, const std::vector<int>& model, const char* which) const {
        std::size_t index = 0;
        auto it = list.begin();
        for (const nodeType<E>* node = list.firstPtr(); node != nullptr; node = node->link, ++index, ++it) {
            if (index == model.size() || node->info.v != model[index]) {
                std::string chain;
                for (const E& element : list) {
                    chain += std::to_string(element.v) + ' ';
                }
                std::string expected;
                for (const int val : model) {
                    expected += std::to_string(val) + ' ';
                }
                fail(which, "the chain holds [" + chain + "] instead of [" + expected + "]");
            }
            if (it == list.end() || &*it != &node->info) {
                fail(which, "the iterators do not visit the chain");
            }
        }
        if (index != model.size() || it != list.end() || list.length() != static_cast<int>(model.size()) ||
            list.isEmptyList() != model.empty()) {
            fail(which, "the chain is shorter than the model, or length() disagrees with it");
        }
    }

    void expectRemoved(const char* what, std::size_t removed, std::size_t expected) const {
        if (removed != expected) {
            fail(what,
                 "returned " + std::to_string(removed) + " for " + std::to_string(expected) + " removed");
        }
    }

    void fail(const char* what, const std::string& detail) const { disagree(step_, kind_, what, detail); }

    const char* kind_;
    std::size_t step_ = 0;
    std::optional<List> lists_[2];
    std::vector<int> models_[2];
};

#if LINKEDLISTS_HAS_PMR
// Makes a resource the default for as long as it lives: lists made with no allocator given, as
// the copy constructor's are, then take it.
class defaultResource {
public:
    explicit defaultResource(std::pmr::memory_resource* resource)
        : saved_(std::pmr::set_default_resource(resource)) {}
    ~defaultResource() { std::pmr::set_default_resource(saved_); }
    defaultResource(const defaultResource&) = delete;
    defaultResource& operator=(const defaultResource&) = delete;

private:
    std::pmr::memory_resource* saved_;
};

// Lists over a resource that fails on cue beside lists over a pool whose upstream fails on the
// same count, so that nodes meet allocators of both kinds in copies, moves, swaps and
// assignments; once every list and the pool are gone, neither resource may have a block out.
void runOverFailingResources(const std::uint8_t* data, std::size_t size) {
    failingResource direct;
    failingResource upstream;
    {
        linkedlists::nodePool pool(&upstream);
        const defaultResource copiesTakeIt(&direct);
        session<linkedlists::pmr::orderedLinkedList<double>, double>(
            "sorted list of double over a failing resource, beside one over a pool", &direct, &pool, &direct)
            .run(byteReader(data, size));
        session<linkedlists::pmr::unorderedLinkedList<std::string>, std::string>(
            "insertion-order list of text over a pool, beside one over a failing resource", &pool, &direct,
            &direct)
            .run(byteReader(data, size));
        session<linkedlists::pmr::unorderedLinkedList<fragile>, fragile>(
            "insertion-order list of throwing elements over a failing resource, beside one over a pool",
            &direct, &pool, &direct)
            .run(byteReader(data, size));
        session<linkedlists::pmr::orderedLinkedList<int>, int>("sorted lists of int over a failing resource",
                                                               &direct, &direct, &direct)
            .run(byteReader(data, size));
    }
    if (direct.blocks() != 0 || upstream.blocks() != 0) {
        std::fprintf(stderr, "the failing resources have %ld and %ld blocks out after every list is gone\n",
                     direct.blocks(), upstream.blocks());
        std::abort();
    }
}

// Once every list and element over `pool` is gone, every block of the one size they took (a
// multiple of 8, no pool has given out any other) must be back: the pool serves as many blocks
// as its chunks hold, each once, before it asks its upstream for another chunk. A block lost
// leaves it short, one on its free list twice or also in the rest of a chunk makes it serve more,
// or the same block twice. The chunks grow as the pool says: firstChunkBlocks, then twice the
// last, up to largestChunkBytes of blocks.
void expectEveryBlockBack(linkedlists::nodePool& pool, const failingResource& upstream, std::size_t bytes,
                          std::size_t alignment) {
    using linkedlists::nodePool;
    const long chunks = upstream.blocks();
    const std::size_t most = std::max<std::size_t>(nodePool::largestChunkBytes / bytes, 1);
    std::size_t held = 0;
    for (std::size_t chunk = 0, blocks = 0; chunk < static_cast<std::size_t>(chunks); ++chunk) {
        blocks = std::min(chunk == 0 ? nodePool::firstChunkBlocks : blocks * 2, most);
        held += blocks;
    }
    std::vector<void*> served;
    while (upstream.blocks() == chunks && served.size() <= held) {
        served.push_back(pool.allocate(bytes, alignment));
    }
    if (upstream.blocks() != chunks) {
        served.pop_back();  // the first block of the chunk asked for
    }
    std::sort(served.begin(), served.end());
    const bool once = std::adjacent_find(served.begin(), served.end()) == served.end();
    if (served.size() != held || !once) {
        std::fprintf(stderr,
                     "the pool's chunks hold %zu blocks of %zu bytes, and it served %s%zu before it asked "
                     "for another chunk%s\n",
                     held, bytes, served.size() > held ? "more than " : "", served.size(),
                     once ? "" : ", some of them twice");
        std::abort();
    }
}

// A session of throwing elements that hold blocks of their node's size from the pool their lists
// are over (see fragile), so that a run of nodes a list borrows meets allocations and
// deallocations of its own size class, and a copy that throws in the middle of it once the pool
// was used. Every list takes the pool, the copy constructor's too (it is the default resource
// meanwhile). Besides what each session checks, no element's block may be handed out again while
// it holds it, and every block must be back once the lists and the elements are gone.
// Each run in which an element takes a block costs the pool a chunk (the run holds the whole size
// class, so the element is served from a chunk of its own), so once the pool has taken
// chunksForElements chunks the elements take no more, and an input's pool stays within about
// half a MiB of them.
template <class List>
void runOverSharedPool(const char* kind, const std::uint8_t* data, std::size_t size) {
    constexpr long chunksForElements = 8;
    failingResource upstream;
    linkedlists::nodePool pool(&upstream);
    {
        const defaultResource copiesTakeIt(&pool);
        fragile::blockSource = [&]() { return upstream.blocks() < chunksForElements ? &pool : nullptr; };
        session<List, fragile>(kind, &pool).run(byteReader(data, size));
        fragile::blockSource = nullptr;
    }
    expectEveryBlockBack(pool, upstream, fragile::heldBlock::bytes(), fragile::heldBlock::alignment());
}
#endif  // LINKEDLISTS_HAS_PMR

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    session<orderedLinkedList<int>, int>("sorted list of int").run(byteReader(data, size), true);
    session<unorderedLinkedList<int>, int>("insertion-order list of int").run(byteReader(data, size));
    session<orderedLinkedList<int, std::greater<int>>, int>("descending sorted list of int")
        .run(byteReader(data, size));
    session<orderedLinkedList<std::string>, std::string>("sorted list of text").run(byteReader(data, size));
    session<orderedLinkedList<double>, double>("sorted list of double").run(byteReader(data, size));
    session<unorderedLinkedList<double>, double>("insertion-order list of double")
        .run(byteReader(data, size));
    session<orderedLinkedList<fragile>, fragile>("sorted list of throwing elements")
        .run(byteReader(data, size));
    session<unorderedLinkedList<fragile>, fragile>("insertion-order list of throwing elements")
        .run(byteReader(data, size));
    session<unorderedLinkedList<std::string>, std::string>("insertion-order list of text")
        .run(byteReader(data, size));
    // Comparisons that take keys of other types: std::string_view and const char* for the texts,
    // long long and double for the ints.
    session<orderedLinkedList<std::string, std::less<>>, std::string>("sorted list of text under std::less<>")
        .run(byteReader(data, size));
    session<orderedLinkedList<int, std::greater<>>, int>("descending sorted list of int under std::greater<>")
        .run(byteReader(data, size));

#if LINKEDLISTS_HAS_PMR
    linkedlists::nodePool pool;
    session<linkedlists::pmr::orderedLinkedList<int>, int>("sorted list of int over the node pool", &pool)
        .run(byteReader(data, size));
    session<linkedlists::pmr::unorderedLinkedList<std::string>, std::string>(
        "insertion-order list of text over the node pool", &pool)
        .run(byteReader(data, size));

    runOverFailingResources(data, size);
    runOverSharedPool<linkedlists::pmr::unorderedLinkedList<fragile>>(
        "insertion-order list of throwing elements over a pool they take their nodes' size from too", data,
        size);
    runOverSharedPool<linkedlists::pmr::orderedLinkedList<fragile>>(
        "sorted list of throwing elements over a pool they take their nodes' size from too", data, size);
#else
    static const bool told = [] {
        std::printf(
            "list_ops: the sessions over a std::pmr resource and over the node pool are left out: this "
            "standard library has no <memory_resource>\n");
        return true;
    }();
    static_cast<void>(told);
#endif

    restrictedSession<unorderedLinkedList<moveOnly>>("insertion-order list of move-only elements")
        .run(byteReader(data, size));
    restrictedSession<orderedLinkedList<moveOnly>>("sorted list of move-only elements")
        .run(byteReader(data, size));
    restrictedSession<unorderedLinkedList<bare>>("insertion-order list of elements without == or <")
        .run(byteReader(data, size));
    restrictedSession<orderedLinkedList<bare, byValue>>(
        "sorted list of elements without == or <, by a comparison")
        .run(byteReader(data, size));
#if LINKEDLISTS_HAS_PMR
    // Over two pools, so that moves between unequal allocators move each element; the sorted
    // list's elements are too large for the pools' blocks, and the pools' upstream must have every
    // block back once the pools are gone.
    failingResource upstream;
    {
        linkedlists::nodePool first(&upstream);
        linkedlists::nodePool second(&upstream);
        restrictedSession<linkedlists::pmr::unorderedLinkedList<moveOnly>>(
            "insertion-order list of move-only elements over two pools", &first, &second)
            .run(byteReader(data, size));
        restrictedSession<linkedlists::pmr::orderedLinkedList<wideMoveOnly>>(
            "sorted list of move-only elements too large for the pools' blocks, over two pools", &first,
            &second)
            .run(byteReader(data, size));
    }
    if (upstream.blocks() != 0) {
        std::fprintf(stderr, "the pools' upstream has %ld blocks out after the pools are gone\n",
                     upstream.blocks());
        std::abort();
    }
#endif
    return 0;
}
