// detail/sortedOrder.h: the sorted list's rules, given its comparison: how two elements (or an
// element and a key the comparison takes) are ordered, where a new element goes, and the walks of
// the lookups. Under the default order (std::less<T>), a type whose >= can say that an element
// is not ordered with itself (a NaN) has such elements placed by a rule of their own; the
// lookups step over them.
#ifndef LINKEDLISTS_DETAIL_SORTEDORDER_H
#define LINKEDLISTS_DETAIL_SORTEDORDER_H

#include <string>
#include <type_traits>

#include <linkedlists/detail/chains.h>
#include <linkedlists/detail/elementChecks.h>
#include <linkedlists/detail/elementOrder.h>
#include <linkedlists/detail/standardLibrary.h>
#include <linkedlists/hardening.h>

namespace linkedlists::detail {

// Types whose >= orders every value with itself, so that the test of it can be left out.
template <class T>
struct alwaysOrderedWithItself
    : std::bool_constant<std::is_integral_v<T> || std::is_enum_v<T> || std::is_pointer_v<T>> {};
template <class C, class Traits, class A>
struct alwaysOrderedWithItself<std::basic_string<C, Traits, A>> : std::true_type {};

// Whether a comparison takes keys of other types than the element's (is_transparent).
template <class Compare, class = void>
struct isTransparent : std::false_type {};
template <class Compare>
struct isTransparent<Compare, std::void_t<typename Compare::is_transparent>> : std::true_type {};

template <class myType, class Compare>
struct sortedOrder {
    static constexpr bool defaultOrder = std::is_same_v<Compare, std::less<myType>>;
    // Whether an element may not be ordered with itself, under the default order.
    static constexpr bool holdsUnorderable =
        defaultOrder && hasGreaterEqual<myType>::value && !alwaysOrderedWithItself<myType>::value;

    // What the order asks of the element type, said in one sentence where it is first used.
    static constexpr void check() {
        static_assert(!defaultOrder || hasLess<myType>::value,
                      "orderedLinkedList<T>: the default order needs < on T giving bool "
                      "(or give a comparison as orderedLinkedList<T, Compare>)");
        static_assert(std::is_invocable_r_v<bool, const Compare&, const myType&, const myType&>,
                      "orderedLinkedList<T, Compare>: Compare must be callable on two const T& giving bool");
    }
    static constexpr bool usable = (!defaultOrder || hasLess<myType>::value) &&
                                   std::is_invocable_r_v<bool, const Compare&, const myType&, const myType&>;

    // comp(a, b), once the element type is known to allow it; a or b may be a key.
    template <class A, class B>
    [[nodiscard]] static bool ordered(const Compare& comp, const A& a, const B& b) {
        check();
        if constexpr ((defaultOrder || std::is_same_v<Compare, std::less<>>)&&isPlainString<myType>::value &&
                      std::is_same_v<A, myType> && std::is_same_v<B, myType>) {
            return plainStringLess(a, b);
        } else if constexpr (usable) {
            return comp(a, b);
        } else {
            return false;
        }
    }
    // Whether a walk for `key` passes `element`: comp(element, key); extensive mode reports a
    // comparison that says both ways.
    template <class K>
    [[nodiscard]] static bool walksPast(const Compare& comp, const myType& element, const K& key) {
        const bool before = ordered(comp, element, key);
        if constexpr (!(ownOrderOf<Compare, myType> && std::is_same_v<K, myType>)) {
            LINKEDLISTS_CHECK(EXTENSIVE, !before || !ordered(comp, key, element), "orderedLinkedList",
                              "the comparison says both a < b and b < a");
        }
        return before;
    }
    // Whether a new element val goes before `element` at the head. Under the default order it is
    // >= where the type has it, as it always was; for ordinary values the same rule, while a
    // NaN, for which neither holds, lands right after the first node.
    [[nodiscard]] static bool goesBeforeHead(const Compare& comp, const myType& element, const myType& val) {
        if constexpr (defaultOrder && hasGreaterEqual<myType>::value) {
            check();
            return element >= val;
        } else {
            return !ordered(comp, element, val);
        }
    }
    // False for an element the default order cannot place among the others: one that is not
    // >= itself, as a NaN. Such elements go in after a range, each by insert's rule.
    [[nodiscard]] static bool orderedWithItself(const myType& val) {
        if constexpr (holdsUnorderable) {
            return val >= val;  // NOLINT(misc-redundant-expression): false exactly for such values
        } else {
            return true;
        }
    }
    // Whether a lookup for `key` passes `element`: ordered before it, or not ordered with itself.
    template <class K>
    [[nodiscard]] static bool lookupPasses(const Compare& comp, const myType& element, const K& key) {
        return walksPast(comp, element, key) || !orderedWithItself(element);
    }

    // Where a new element val goes: the node it follows, null at the head.
    [[nodiscard]] static nodeType<myType>* placeOf(const Compare& comp, nodeType<myType>* first,
                                                   const myType& val) {
        nodeType<myType>* prev = nullptr;
        if (first != nullptr && !goesBeforeHead(comp, first->info, val)) {
            prev = first;
            while (prev->link != nullptr && walksPast(comp, prev->link->info, val)) {
                prev = prev->link;
            }
        }
        return prev;
    }
    // The same from `hint` when the hint's element is ordered before val: every element before
    // it is then ordered before val too. Otherwise, and for element types that may hold an
    // element not ordered with itself (which a walk from the hint could step past), from the front.
    [[nodiscard]] static nodeType<myType>* placeFrom(const Compare& comp, nodeType<myType>* first,
                                                     nodeType<myType>* hint, const myType& val) {
        if constexpr (!holdsUnorderable) {
            if (hint != nullptr && walksPast(comp, hint->info, val)) {
                nodeType<myType>* prev = hint;
                while (prev->link != nullptr && walksPast(comp, prev->link->info, val)) {
                    prev = prev->link;
                }
                return prev;
            }
        }
        return placeOf(comp, first, val);
    }

    // The lookups' walks: the node before the first element not ordered before `key` (null when
    // that is the first), stepping over elements not ordered with themselves; and from a node,
    // the first one that `key` is ordered before.
    template <class K>
    [[nodiscard]] static const nodeType<myType>* beforeLowerBound(const Compare& comp,
                                                                  const nodeType<myType>* first,
                                                                  const K& key) {
        const nodeType<myType>* prev = nullptr;
        for (const nodeType<myType>* at = first; at != nullptr && lookupPasses(comp, at->info, key);
             at = at->link) {
            prev = at;
        }
        return prev;
    }
    template <class K>
    [[nodiscard]] static const nodeType<myType>* pastEquivalent(const Compare& comp,
                                                                const nodeType<myType>* from, const K& key) {
        while (from != nullptr && !ordered(comp, key, from->info)) {
            from = from->link;
        }
        return from;
    }
};

}  // namespace linkedlists::detail

#endif  // LINKEDLISTS_DETAIL_SORTEDORDER_H
