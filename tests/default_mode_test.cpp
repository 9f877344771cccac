// The checking mode a build takes when LINKEDLISTS_HARDENING is not set: the one that follows the
// standard library's own (hardening.h). Built once per case in CMakeLists.txt, with that case's
// macros of the standard library on the command line and EXPECTED_HARDENING the mode they must
// give. The program checks the mode, then makes a misuse that only that mode and those above it
// report, and passes when it is reported. It needs no test framework, whose library is not built
// with the standard library's debug mode.
#include <cstdio>
#include <cstdlib>

#include <linkedlists/unorderedLinkedList.h>

#if !defined(EXPECTED_HARDENING)
#error "EXPECTED_HARDENING must be the mode the case gives, such as LINKEDLISTS_HARDENING_FAST"
#endif

namespace {

#if LINKEDLISTS_HARDENING != LINKEDLISTS_HARDENING_NONE
// The violation's line is on stderr already: the misuse was reported. std::exit rather than
// std::_Exit, so that a coverage build still writes its data.
[[noreturn]] void reported(const char*, const char*, const char*, int) { std::exit(EXIT_SUCCESS); }
#endif

}  // namespace

int main() {
    if (LINKEDLISTS_HARDENING != EXPECTED_HARDENING) {
        std::fprintf(stderr, "the checking mode is %d, not %d\n", LINKEDLISTS_HARDENING, EXPECTED_HARDENING);
        return EXIT_FAILURE;
    }
#if LINKEDLISTS_HARDENING == LINKEDLISTS_HARDENING_NONE
    return EXIT_SUCCESS;
#else
    linkedlists::set_hardening_handler(&reported);
    linkedlists::unorderedLinkedList<int> list{1, 2};
#if LINKEDLISTS_HARDENING == LINKEDLISTS_HARDENING_FAST
    list.clear();
    list.pop_front();
#elif LINKEDLISTS_HARDENING == LINKEDLISTS_HARDENING_EXTENSIVE
    const linkedlists::unorderedLinkedList<int> other{3};
    list.insert_after(other.cbegin(), 4);
#else
    const auto gone = list.cbegin();
    list.pop_front();
    static_cast<void>(*gone);
#endif
    std::fputs("the misuse was not reported\n", stderr);
    return EXIT_FAILURE;
#endif
}
