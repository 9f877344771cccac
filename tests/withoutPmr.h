// Where the standard library has no std::pmr (LINKEDLISTS_HAS_PMR is 0, as with libc++ 14), the
// tests that need it are not built. A file puts LINKEDLISTS_LEFT_OUT_WITHOUT_PMR in their place:
// a test that each run reports as skipped, saying which tests are missing and why.
#ifndef LINKEDLISTS_TESTS_WITHOUTPMR_H
#define LINKEDLISTS_TESTS_WITHOUTPMR_H

#include <gtest/gtest.h>

#include <linkedlists/detail/config.h>

#define LINKEDLISTS_LEFT_OUT_WITHOUT_PMR(suite, which)                                       \
    TEST(suite, leftOutWithoutStdPmr) {                                                      \
        GTEST_SKIP() << (which) << ": they need std::pmr, and this standard library has no " \
                     << "<memory_resource>";                                                 \
    }

#endif  // LINKEDLISTS_TESTS_WITHOUTPMR_H
