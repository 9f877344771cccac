// Uses both lists through the installed or embedded headers and writes what it sees.
#include <iostream>
#include <numeric>
#include <string>

#include <linkedlists/orderedLinkedList.h>
#include <linkedlists/unorderedLinkedList.h>

// The include path is the directory above linkedlists/, and it holds the library alone.
#if __has_include(<orderedLinkedList.h>) || __has_include(<outputCheck.h>)
#error "the include path reaches inside linkedlists/ or into the programs"
#endif

// The checking mode the headers were given: by the package's target, the .pc file's flags, or the
// headers' own default.
#if LINKEDLISTS_HARDENING == LINKEDLISTS_HARDENING_NONE
constexpr const char* mode = "none";
#elif LINKEDLISTS_HARDENING == LINKEDLISTS_HARDENING_FAST
constexpr const char* mode = "fast";
#elif LINKEDLISTS_HARDENING == LINKEDLISTS_HARDENING_EXTENSIVE
constexpr const char* mode = "extensive";
#elif LINKEDLISTS_HARDENING == LINKEDLISTS_HARDENING_DEBUG
constexpr const char* mode = "debug";
#endif

int main() {
    orderedLinkedList<std::string> words;
    for (const char* word : {"green", "big", "dog"}) {
        words.insert(word);
    }
    words.print();
    std::cout << '\n';

    unorderedLinkedList<int> numbers;
    for (int val : {3, 1, 2}) {
        numbers.insertLast(val);
    }
    numbers.reversePrint();
    std::cout << "sum " << std::accumulate(numbers.begin(), numbers.end(), 0) << '\n';

    std::cout << "hardening " << mode << '\n';
    return 0;
}
