// detail/elementChecks.h: what the lists ask of an element type, as traits, so that a missing
// operation is reported in one sentence where the list is instantiated rather than as a cascade
// of errors from deep inside a member function.
#ifndef LINKEDLISTS_DETAIL_ELEMENTCHECKS_H
#define LINKEDLISTS_DETAIL_ELEMENTCHECKS_H

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <ostream>
#include <type_traits>
#include <utility>

#include <linkedlists/detail/standardLibrary.h>

namespace linkedlists::detail {

template <class T, class = void>
struct hasEqual : std::false_type {};
template <class T>
struct hasEqual<T, std::enable_if_t<std::is_convertible_v<
                       decltype(std::declval<const T&>() == std::declval<const T&>()), bool>>>
    : std::true_type {};

template <class T, class = void>
struct hasLess : std::false_type {};
template <class T>
struct hasLess<T, std::enable_if_t<std::is_convertible_v<
                      decltype(std::declval<const T&>() < std::declval<const T&>()), bool>>>
    : std::true_type {};

template <class T, class = void>
struct hasGreaterEqual : std::false_type {};
template <class T>
struct hasGreaterEqual<T, std::enable_if_t<std::is_convertible_v<
                              decltype(std::declval<const T&>() >= std::declval<const T&>()), bool>>>
    : std::true_type {};

template <class T, class = void>
struct isPrintable : std::false_type {};
template <class T>
struct isPrintable<T, std::void_t<decltype(std::declval<std::ostream&>() << std::declval<const T&>())>>
    : std::true_type {};

// Input iterators and better: what the range constructors and range insertions accept, so that
// two arguments of the element type never pick them.
template <class It, class = void>
struct isInputIterator : std::false_type {};
template <class It>
struct isInputIterator<
    It, std::enable_if_t<std::is_convertible_v<typename std::iterator_traits<It>::iterator_category,
                                               std::input_iterator_tag>>> : std::true_type {};

// Whether an allocator constructs elements itself (polymorphic_allocator and
// scoped_allocator_adaptor do, handing themselves on to a uses-allocator element), so that a
// list must build its elements through allocator_traits::construct. std::allocator's own
// construct, which C++17 still has, only does what a placement new does.
template <class Allocator, class = void>
struct constructsElements : std::false_type {};
template <class Allocator>
struct constructsElements<Allocator, std::void_t<decltype(std::declval<Allocator&>().construct(
                                         std::declval<typename Allocator::value_type*>(),
                                         std::declval<const typename Allocator::value_type&>()))>>
    : std::bool_constant<!std::is_same_v<Allocator, std::allocator<typename Allocator::value_type>>> {};

// The same for destroy(), which an allocator may have without construct(). (C++20 deprecates
// polymorphic_allocator's, which is only asked about here.)
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#endif
template <class Allocator, class = void>
struct destroysElements : std::false_type {};
template <class Allocator>
struct destroysElements<Allocator, std::void_t<decltype(std::declval<Allocator&>().destroy(
                                       std::declval<typename Allocator::value_type*>()))>>
    : std::bool_constant<!std::is_same_v<Allocator, std::allocator<typename Allocator::value_type>>> {};
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

template <class It>
using requireInputIterator = std::enable_if_t<isInputIterator<It>::value, int>;

// Whether T is complete where this is first asked. A list may be instantiated for an element type
// still being defined (a tree node that holds a list of its own kind), and nothing can be known
// of such a type yet: the list then assumes what the textbook interface needs.
template <class T, class = void>
struct isComplete : std::false_type {};
template <class T>
struct isComplete<T, std::void_t<decltype(sizeof(T))>> : std::true_type {};

template <class T, bool = isComplete<T>::value>
struct copyableElement : std::true_type {};
template <class T>
struct copyableElement<T, true> : std::is_copy_constructible<T> {};

template <class T, bool = isComplete<T>::value>
struct comparableElement : std::true_type {};
template <class T>
struct comparableElement<T, true> : hasEqual<T> {};

// A parameter type that no argument converts to: what an operation that the element type cannot
// support takes, so that the class still instantiates and a call does not compile.
template <class T>
class notAnArgument {
    notAnArgument() = default;
};

// T where `usable`, notAnArgument otherwise.
template <class T, bool usable>
using argumentIf = std::conditional_t<usable, T, notAnArgument<T>>;

inline constexpr const char* noEqualMessage =
    "the element type has no == (it was incomplete where the list was instantiated)";
inline constexpr const char* noCopyMessage =
    "the element type cannot be copied (it was incomplete where the list was instantiated)";

// What a textbook operation does when its element type, incomplete where the list was
// instantiated, turned out to lack what it needs (so that the operation could not be kept from
// compiling): it says so and stops the program, whatever the checking mode.
[[noreturn]] inline void elementCannot(const char* operation, const char* what) noexcept {
    for (const char* part : {"linkedlists: ", operation, ": ", what, "\n"}) {
        static_cast<void>(std::fputs(part, stderr));
    }
    static_cast<void>(std::fflush(stderr));
    std::abort();
}

// What the deduction guides take for an allocator: a type with value_type and allocate(n), as
// the standard containers tell an allocator from a comparison.
template <class A, class = void>
struct isAllocator : std::false_type {};
template <class A>
struct isAllocator<A,
                   std::void_t<typename A::value_type, decltype(std::declval<A&>().allocate(std::size_t{}))>>
    : std::true_type {};

template <class A>
using requireAllocator = std::enable_if_t<isAllocator<A>::value, int>;
template <class A>
using requireNotAllocator = std::enable_if_t<!isAllocator<A>::value, int>;

template <class It>
using iteratorValue = typename std::iterator_traits<It>::value_type;

}  // namespace linkedlists::detail

#endif  // LINKEDLISTS_DETAIL_ELEMENTCHECKS_H
