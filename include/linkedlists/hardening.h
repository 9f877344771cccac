// hardening.h: the checking modes. A misused list (an end iterator dereferenced, pop_front on an
// empty list, an iterator of another list handed to a positional operation, ...) stops with a
// clear message instead of running into undefined behaviour.
//
// Choose with LINKEDLISTS_HARDENING, before any <linkedlists/...> header (the CMake option
// LINKEDLISTS_HARDENING sets it on the target):
//   LINKEDLISTS_HARDENING_NONE       no check; the code is exactly as without this header
//   LINKEDLISTS_HARDENING_FAST       constant-time checks that stop memory-safety faults
//   LINKEDLISTS_HARDENING_EXTENSIVE  fast, plus cheap checks of the rules: an iterator of another
//                                    list, a splice into its own range, a comparison that says
//                                    both a < b and b < a
//   LINKEDLISTS_HARDENING_DEBUG      extensive, plus safe iterators that report the use of one
//                                    whose element is gone, and a check of every invariant of a
//                                    list after each change (O(n))
// Unset, it follows the standard library's own choice: debug under _GLIBCXX_DEBUG or libc++'s
// debug mode, extensive under libc++'s extensive mode, fast under _GLIBCXX_ASSERTIONS or libc++'s
// fast mode, none otherwise. None and fast give a list the same layout, so code built in either
// links with the other; extensive and debug add the owning list to each iterator, and debug a
// registry of its iterators to each list (detail/safeIterators.h).
//
// A failed check writes one line to stderr,
//   linkedlists: <operation>: <what went wrong> (<file>:<line>)
// and calls the handler, which aborts. Replace it at run time with
// linkedlists::set_hardening_handler (tests make it throw), or at build time by defining
// LINKEDLISTS_HARDENING_HANDLER as the name of a function of yours taking the same arguments.
// Built without exceptions, a list reports what it would throw the same way, in every mode.
#ifndef LINKEDLISTS_HARDENING_H
#define LINKEDLISTS_HARDENING_H

#include <linkedlists/detail/config.h>

#define LINKEDLISTS_HARDENING_NONE 1
#define LINKEDLISTS_HARDENING_FAST 2
#define LINKEDLISTS_HARDENING_EXTENSIVE 4
#define LINKEDLISTS_HARDENING_DEBUG 8

#if !defined(LINKEDLISTS_HARDENING)
#if defined(_GLIBCXX_DEBUG) || (defined(_LIBCPP_HARDENING_MODE) && defined(_LIBCPP_HARDENING_MODE_DEBUG) && \
                                _LIBCPP_HARDENING_MODE == _LIBCPP_HARDENING_MODE_DEBUG)
#define LINKEDLISTS_HARDENING LINKEDLISTS_HARDENING_DEBUG
#elif defined(_LIBCPP_HARDENING_MODE) && defined(_LIBCPP_HARDENING_MODE_EXTENSIVE) && \
    _LIBCPP_HARDENING_MODE == _LIBCPP_HARDENING_MODE_EXTENSIVE
#define LINKEDLISTS_HARDENING LINKEDLISTS_HARDENING_EXTENSIVE
#elif defined(_GLIBCXX_ASSERTIONS) ||                                           \
    (defined(_LIBCPP_HARDENING_MODE) && defined(_LIBCPP_HARDENING_MODE_FAST) && \
     _LIBCPP_HARDENING_MODE == _LIBCPP_HARDENING_MODE_FAST)
#define LINKEDLISTS_HARDENING LINKEDLISTS_HARDENING_FAST
#else
#define LINKEDLISTS_HARDENING LINKEDLISTS_HARDENING_NONE
#endif
#endif

#if LINKEDLISTS_HARDENING != LINKEDLISTS_HARDENING_NONE &&      \
    LINKEDLISTS_HARDENING != LINKEDLISTS_HARDENING_FAST &&      \
    LINKEDLISTS_HARDENING != LINKEDLISTS_HARDENING_EXTENSIVE && \
    LINKEDLISTS_HARDENING != LINKEDLISTS_HARDENING_DEBUG
#error "LINKEDLISTS_HARDENING must be LINKEDLISTS_HARDENING_NONE, _FAST, _EXTENSIVE or _DEBUG"
#endif

#if LINKEDLISTS_HARDENING != LINKEDLISTS_HARDENING_NONE || !LINKEDLISTS_HAS_EXCEPTIONS

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace linkedlists {

/// What a handler is given: the operation, what went wrong, and where the check stands.
using hardening_handler = void (*)(const char* operation, const char* what, const char* file, int line);

namespace detail {

[[noreturn]] inline void abortOnViolation(const char*, const char*, const char*, int) { std::abort(); }

inline std::atomic<hardening_handler>& currentHandler() noexcept {
    static std::atomic<hardening_handler> handler{&abortOnViolation};
    return handler;
}

// Kept out of line and cold, so that a check costs its test and a not-taken branch.
[[noreturn]]
#if defined(__GNUC__)
__attribute__((cold, noinline))
#endif
inline void
violation(const char* operation, const char* what, const char* file, int line) {
    std::fprintf(stderr, "linkedlists: %s: %s (%s:%d)\n", operation, what, file, line);
    std::fflush(stderr);
#if defined(LINKEDLISTS_HARDENING_HANDLER)
    LINKEDLISTS_HARDENING_HANDLER(operation, what, file, line);
#else
    currentHandler().load()(operation, what, file, line);
#endif
    std::abort();  // a handler that returns does not let the operation go on
}

}  // namespace detail

/// Puts `handler` in place of the one that aborts and returns the one before. A handler may
/// throw, so that a test can turn a violation into an exception; if it returns, the program
/// aborts all the same.
inline hardening_handler set_hardening_handler(hardening_handler handler) noexcept {
    return detail::currentHandler().exchange(handler != nullptr ? handler : &detail::abortOnViolation);
}

}  // namespace linkedlists

#if defined(__GNUC__)
#define LINKEDLISTS_UNLIKELY(condition) __builtin_expect(static_cast<bool>(condition), 0)
#else
#define LINKEDLISTS_UNLIKELY(condition) static_cast<bool>(condition)
#endif

#endif

#if LINKEDLISTS_HARDENING != LINKEDLISTS_HARDENING_NONE
// A check of mode `mode` (FAST, EXTENSIVE or DEBUG): `condition` must hold.
#define LINKEDLISTS_CHECK(mode, condition, operation, what)                                                \
    do {                                                                                                   \
        if (LINKEDLISTS_HARDENING >= LINKEDLISTS_HARDENING_##mode && LINKEDLISTS_UNLIKELY(!(condition))) { \
            ::linkedlists::detail::violation(operation, what, __FILE__, __LINE__);                         \
        }                                                                                                  \
    } while (false)

#else

#define LINKEDLISTS_CHECK(mode, condition, operation, what) \
    do {                                                    \
    } while (false)

#endif

// Throws `exception`; without exceptions, reports `operation` and `what` as a failed check does
// and aborts.
#if LINKEDLISTS_HAS_EXCEPTIONS
#define LINKEDLISTS_THROW(exception, operation, what) throw exception
#else
#define LINKEDLISTS_THROW(exception, operation, what) \
    ::linkedlists::detail::violation(operation, what, __FILE__, __LINE__)
#endif

#endif  // LINKEDLISTS_HARDENING_H
