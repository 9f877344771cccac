// detail/config.h: what the headers need to know about the compiler.
#ifndef LINKEDLISTS_DETAIL_CONFIG_H
#define LINKEDLISTS_DETAIL_CONFIG_H

// A list holds its allocator and the sorted list its comparison as members rather than as bases,
// so that their names never leak into classes derived from a list; an empty one, the usual
// case, still takes no space where the compiler can overlap it with the next member.
#if defined(__has_cpp_attribute)
#if __has_cpp_attribute(no_unique_address)
#define LINKEDLISTS_NO_UNIQUE_ADDRESS [[no_unique_address]]
#elif __has_cpp_attribute(msvc::no_unique_address)
#define LINKEDLISTS_NO_UNIQUE_ADDRESS [[msvc::no_unique_address]]
#endif
#endif
#if !defined(LINKEDLISTS_NO_UNIQUE_ADDRESS)
#define LINKEDLISTS_NO_UNIQUE_ADDRESS
#endif

// A test that almost never holds, so that the compiler lays out the other way as the straight
// path: an iterator's step from before_begin(), for one.
#if defined(__GNUC__)
#define LINKEDLISTS_RARELY(condition) __builtin_expect(static_cast<bool>(condition), 0)
#else
#define LINKEDLISTS_RARELY(condition) static_cast<bool>(condition)
#endif

// A step kept out of line so that it is compiled once, not again in each of its callers: the rare
// steps the many places that could inline them would each carry a copy of.
#if defined(__GNUC__)
#define LINKEDLISTS_OUT_OF_LINE __attribute__((noinline))
#elif defined(_MSC_VER)
#define LINKEDLISTS_OUT_OF_LINE __declspec(noinline)
#else
#define LINKEDLISTS_OUT_OF_LINE
#endif

// A step out of line that almost never runs (after a failure, say): compiled for size, so that the
// code it would inline stays a call, and its callers lay out the other way as their straight path.
#if defined(__GNUC__)
#define LINKEDLISTS_COLD __attribute__((noinline, cold))
#else
#define LINKEDLISTS_COLD LINKEDLISTS_OUT_OF_LINE
#endif

// Tells the optimiser that `condition` holds, where the code's own invariants guarantee it but
// no compiler can see them.
#if defined(__GNUC__)
#define LINKEDLISTS_ASSUME(condition)        \
    do {                                     \
        if (!static_cast<bool>(condition)) { \
            __builtin_unreachable();         \
        }                                    \
    } while (false)
#elif defined(_MSC_VER)
#define LINKEDLISTS_ASSUME(condition) __assume(condition)
#else
#define LINKEDLISTS_ASSUME(condition) static_cast<void>(0)
#endif

// `pointer`, which the compiler may take to be aligned to `alignment` (a void pointer where the
// compiler has a built-in for it).
#if defined(__GNUC__)
#define LINKEDLISTS_ASSUME_ALIGNED(pointer, alignment) __builtin_assume_aligned((pointer), (alignment))
#else
#define LINKEDLISTS_ASSUME_ALIGNED(pointer, alignment) (pointer)
#endif

// std::memcpy and std::memchr without <cstring>, whose declarations of the whole C string library
// would cost every program that includes a list its compile time: the compilers' own built-ins,
// which the calls become anyway.
#if defined(__GNUC__)
#define LINKEDLISTS_MEMCPY __builtin_memcpy
#define LINKEDLISTS_MEMCHR __builtin_memchr
#else
#include <cstring>
#define LINKEDLISTS_MEMCPY std::memcpy
#define LINKEDLISTS_MEMCHR std::memchr
#endif

// Whether run-time type information is on: the printers tell a user's facet from the standard's
// by it, and a pmr list finds a nodePool behind its resource by it. Without it, both take the
// general way.
#if defined(__cpp_rtti) || defined(__GXX_RTTI) || defined(_CPPRTTI)
#define LINKEDLISTS_HAS_RTTI 1
#else
#define LINKEDLISTS_HAS_RTTI 0
#endif

// Whether exceptions are on. Without them (-fno-exceptions) the operations that catch to keep a
// guarantee compile without the catch, the catch's own steps left out, and where a list would
// throw it reports as a failed check does, through the hardening handler, and aborts
// (LINKEDLISTS_THROW in <linkedlists/hardening.h>).
#if defined(__cpp_exceptions) || defined(__EXCEPTIONS) || defined(_CPPUNWIND)
#define LINKEDLISTS_HAS_EXCEPTIONS 1
#define LINKEDLISTS_TRY try
#define LINKEDLISTS_CATCH_ALL catch (...)
#define LINKEDLISTS_RETHROW throw
#else
#define LINKEDLISTS_HAS_EXCEPTIONS 0
#define LINKEDLISTS_TRY if constexpr (true)
#define LINKEDLISTS_CATCH_ALL else
#define LINKEDLISTS_RETHROW static_cast<void>(0)
#endif

// Whether the standard library has std::pmr (<memory_resource>): the pmr aliases of the lists, the
// allocator that lets a pmr list call a nodePool directly, and the nodePool's memory_resource face
// need it; libc++ 14, for one, has only <experimental/memory_resource>. The feature macro says the
// library implements it and comes from <version>, which is small (<memory_resource> is not: the
// lists leave its cost to the programs that make a resource); the header check says it ships it.
#if __has_include(<version>)
#include <version>
#endif
#if defined(__cpp_lib_memory_resource) && __has_include(<memory_resource>)
#define LINKEDLISTS_HAS_PMR 1
#else
#define LINKEDLISTS_HAS_PMR 0
#endif

#endif  // LINKEDLISTS_DETAIL_CONFIG_H
