// detail/elementOrder.h: < on two elements, as the lists order them where no comparison is given.
// For a std::string it is the string's own <, written without the clamping of the length
// difference to an int that compare() does for its result: a few instructions less in every
// comparison of a sort or a merge, and a function small enough to be inlined wherever it is used.
#ifndef LINKEDLISTS_DETAIL_ELEMENTORDER_H
#define LINKEDLISTS_DETAIL_ELEMENTORDER_H

#include <cstddef>
#include <iosfwd>
#include <type_traits>
#include <utility>

#include <linkedlists/detail/standardLibrary.h>

namespace linkedlists::detail {

template <class T>
struct isPlainString : std::false_type {};
template <class A>
struct isPlainString<std::basic_string<char, std::char_traits<char>, A>> : std::true_type {};

template <class String>
[[nodiscard]] bool plainStringLess(const String& a, const String& b) noexcept {
    const std::size_t aSize = a.size();
    const std::size_t bSize = b.size();
    const int order = String::traits_type::compare(a.data(), b.data(), aSize < bSize ? aSize : bSize);
    return order != 0 ? order < 0 : aSize < bSize;
}

// What std::less<> gives, by the elements' own <.
struct elementLess {
    template <class A, class B>
    constexpr bool operator()(A&& a, B&& b) const {
        using plainA = std::remove_cv_t<std::remove_reference_t<A>>;
        if constexpr (isPlainString<plainA>::value &&
                      std::is_same_v<plainA, std::remove_cv_t<std::remove_reference_t<B>>>) {
            return plainStringLess(a, b);
        } else {
            return std::forward<A>(a) < std::forward<B>(b);
        }
    }
};

// Whether `Less` on two T is the elements' own < (or >) on a type whose < never says both a < b
// and b < a: an arithmetic type (a NaN is ordered with nothing) or a std::string. Extensive
// mode's check of a comparison that says both is left out for these, which it could never stop.
template <class Less, class T>
inline constexpr bool isOwnOrder =
    std::is_same_v<Less, elementLess> || std::is_same_v<Less, std::less<>> ||
    std::is_same_v<Less, std::less<T>> || std::is_same_v<Less, std::greater<>> ||
    std::is_same_v<Less, std::greater<T>>;
template <class Less, class T>
inline constexpr bool ownOrderOf = isOwnOrder<Less, T> &&
                                   (std::is_arithmetic_v<T> || isPlainString<T>::value);

}  // namespace linkedlists::detail

#endif  // LINKEDLISTS_DETAIL_ELEMENTORDER_H
