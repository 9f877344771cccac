// detail/listComparison.h: the lexicographic order between two lists of one kind, as the
// standard containers have it: <=> in C++20, <, >, <= and >= before it.
#ifndef LINKEDLISTS_DETAIL_LISTCOMPARISON_H
#define LINKEDLISTS_DETAIL_LISTCOMPARISON_H

#include <linkedlists/detail/elementChecks.h>

#if defined(__cpp_impl_three_way_comparison) && __cpp_impl_three_way_comparison >= 201907L && \
    __has_include(<compare>)
#include <compare>
#if defined(__cpp_lib_three_way_comparison) && __cpp_lib_three_way_comparison >= 201907L
#define LINKEDLISTS_THREE_WAY 1
#include <concepts>
#endif
#endif

namespace linkedlists::detail {

#if defined(LINKEDLISTS_THREE_WAY)
// The elements that the lists' <=> takes: those with <=>, or with < both ways round.
template <class T>
concept synthComparable = std::three_way_comparable<T> || requires(const T& a, const T& b) {
    { a < b } -> std::convertible_to<bool>;
    { b < a } -> std::convertible_to<bool>;
};

// <=> of the elements where they have it, otherwise an order made from <.
struct synthThreeWay {
    template <class T>
    requires synthComparable<T>
    constexpr auto operator()(const T& a, const T& b) const {
        if constexpr (std::three_way_comparable<T>) {
            return a <=> b;
        } else {
            if (a < b) {
                return std::weak_ordering::less;
            }
            if (b < a) {
                return std::weak_ordering::greater;
            }
            return std::weak_ordering::equivalent;
        }
    }
};

// The walks are written out rather than taken from <algorithm>, which would cost every user of
// the lists its compile time for two loops.
template <class List>
auto compareLists(const List& a, const List& b) {
    using order = decltype(synthThreeWay{}(*a.begin(), *b.begin()));
    auto at = a.begin();
    auto other = b.begin();
    for (; at != a.end() && other != b.end(); ++at, ++other) {
        if (const order byElement = synthThreeWay{}(*at, *other); byElement != 0) {
            return byElement;
        }
    }
    return at != a.end()
               ? order(std::strong_ordering::greater)
               : (other != b.end() ? order(std::strong_ordering::less) : order(std::strong_ordering::equal));
}
#endif

template <class List>
bool lexicographicallyLess(const List& a, const List& b) {
    auto at = a.begin();
    auto other = b.begin();
    for (; at != a.end() && other != b.end(); ++at, ++other) {
        if (*at < *other) {
            return true;
        }
        if (*other < *at) {
            return false;
        }
    }
    return at == a.end() && other != b.end();
}

}  // namespace linkedlists::detail

// The relational operators of a list class L of elements T, in the class's body. Where concepts
// exist, <=> takes part only where the elements can be ordered, so that asking whether a list is
// three-way comparable gives an answer rather than an error.
#if defined(LINKEDLISTS_THREE_WAY)
#define LINKEDLISTS_LIST_ORDER(L, T)                                                                   \
    friend auto operator<=>(const L& a, const L& b) requires linkedlists::detail::synthComparable<T> { \
        return linkedlists::detail::compareLists(a, b);                                                \
    }
#else
#define LINKEDLISTS_LIST_ORDER(L, T)                              \
    friend bool operator<(const L& a, const L& b) {               \
        return linkedlists::detail::lexicographicallyLess(a, b);  \
    }                                                             \
    friend bool operator>(const L& a, const L& b) {               \
        return linkedlists::detail::lexicographicallyLess(b, a);  \
    }                                                             \
    friend bool operator<=(const L& a, const L& b) {              \
        return !linkedlists::detail::lexicographicallyLess(b, a); \
    }                                                             \
    friend bool operator>=(const L& a, const L& b) {              \
        return !linkedlists::detail::lexicographicallyLess(a, b); \
    }
#endif

// What the lists' == and != ask of their elements, where concepts exist: an == to call.
#if defined(__cpp_concepts) && __cpp_concepts >= 201907L
#define LINKEDLISTS_REQUIRES_EQUAL(T) requires linkedlists::detail::hasEqual<T>::value
#else
#define LINKEDLISTS_REQUIRES_EQUAL(T)
#endif

#endif  // LINKEDLISTS_DETAIL_LISTCOMPARISON_H
