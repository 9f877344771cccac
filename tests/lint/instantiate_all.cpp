// Instantiates every public template of the library, so that clang-tidy sees all of the headers'
// code: each list over the standard allocator, std::pmr, the node pool's allocator and a user
// comparison, with their range, allocator, printing and removal operations. The pmr ones only
// where the standard library has std::pmr.
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include <linkedlists/nodePool.h>
#include <linkedlists/orderedLinkedList.h>
#include <linkedlists/unorderedLinkedList.h>

#if LINKEDLISTS_HAS_PMR
#include <memory_resource>
#endif

// Compiles the list templates in two complementary ways. The explicit instantiations generate a
// class's ordinary members, but not its member templates or free function templates, so exercise()
// and exerciseSortedExtras() call such operations directly. run() builds one list per
// configuration and passes each to exercise() with a sample value and a matching allocator.
// Nothing checks the printed results; the exit code only tells whether an exception escaped.
template class linkedlists::orderedLinkedList<int>;
template class linkedlists::orderedLinkedList<std::string, std::greater<>>;
#if LINKEDLISTS_HAS_PMR
// The comparison has to be spelled out to reach the allocator, the third template parameter.
template class linkedlists::orderedLinkedList<
    double, std::less<double>,  // NOLINT(modernize-use-transparent-functors)
    std::pmr::polymorphic_allocator<double>>;
#endif
template class linkedlists::unorderedLinkedList<std::string>;
template class linkedlists::unorderedLinkedList<int, linkedlists::poolAllocator<int>>;
#if LINKEDLISTS_HAS_PMR
template class linkedlists::unorderedLinkedList<std::pmr::string,
                                                std::pmr::polymorphic_allocator<std::pmr::string>>;
#endif

namespace {

// List is deduced from the first argument alone, so callers can pass {}, &arena or &pool and have
// it converted to the allocator type.
template <class List>
void exercise(List& list, const typename List::value_type& val, const typename List::allocator_type& alloc) {
    // Braces give two elements; with parentheses an int val of 3 would mean three copies of 3.
    const std::vector<typename List::value_type> values{val, val};
    list.insert(values.begin(), values.end());
    list.insert({val});
    list.remove_if([&val](const typename List::value_type& element) { return element == val; });
    list.remove(val);
    List copy(list, alloc);
    List moved(std::move(copy), alloc);
    List assigned(alloc);
    // Copying comes first because the next line moves from the same list.
    assigned = moved;
    assigned = std::move(moved);
    swap(assigned, list);
    // Through this reference the calls below pick the const overloads.
    const List& constant = list;
    List fromConstant(constant);
    fromConstant.copyList(constant);
    constant.print(std::cout);
    constant.reversePrint(std::cout);
    std::cout << constant << (constant == fromConstant) << (constant != fromConstant) << constant.search(val)
              << constant.length() << constant.isEmptyList() << constant.size();
}

// The sorted list's own: hints, transparent lookups, node handles and lists from each other's nodes.
void exerciseSortedExtras() {
    orderedLinkedList<std::string, std::greater<>> words{"b", "a"};
    // std::greater<> sorts descending, so "c" belongs before "b", not at the cend() given as hint;
    // "d" then does belong right before "c".
    auto hint = words.emplace_hint(words.cend(), std::string("c"));
    words.insert(hint, std::string("d"));
    std::cout << words.contains("a") << (words.find("b") != words.end()) << words.size() << '\n';
    auto handle = words.extract("a");
    words.insert(std::move(handle));
    unorderedLinkedList<int> loose{3, 1};
    // Takes the 1 out from behind the 3 and relinks it at the front: 3, 1 becomes 1, 3.
    loose.insert_after(loose.cbefore_begin(), loose.extract_after(loose.cbegin()));
    orderedLinkedList<int> sorted(std::move(loose));
    const unorderedLinkedList<int> back(std::move(sorted));
    std::cout << back.size() << '\n';
}

int run() {
    exerciseSortedExtras();
    // Declared before the lists that draw on it, so it is destroyed after them.
    linkedlists::nodePool pool;
#if LINKEDLISTS_HAS_PMR
    std::pmr::monotonic_buffer_resource arena;
#endif
    orderedLinkedList<int> numbers;
    exercise(numbers, 1, {});
    orderedLinkedList<std::string, std::greater<>> words;
    exercise(words, std::string("word"), {});
#if LINKEDLISTS_HAS_PMR
    linkedlists::pmr::orderedLinkedList<double> measures(&arena);
    exercise(measures, 2.5, &arena);
#endif
    unorderedLinkedList<std::string> texts;
    exercise(texts, std::string("text"), {});
    unorderedLinkedList<int, linkedlists::poolAllocator<int>> pooled(&pool);
    exercise(pooled, 3, &pool);
#if LINKEDLISTS_HAS_PMR
    linkedlists::pmr::unorderedLinkedList<std::pmr::string> pmrTexts(&pool);
    exercise(pmrTexts, std::pmr::string("pmr"), &pool);
#endif
    return 0;
}

}  // namespace

int main() {
#if defined(__cpp_exceptions)
    try {
        return run();
    } catch (...) {
        return 1;
    }
#else
    return run();
#endif
}
