// The library asks only for C++17: its headers, iterators and moves work there too.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <numeric>
#include <string>
#include <type_traits>
#include <vector>

#include <linkedlists/orderedLinkedList.h>
#include <linkedlists/unorderedLinkedList.h>

// Holds the const iterators of both lists to the forward iterator requirements, and one kind of
// move on each list to noexcept, at compile time; then runs standard algorithms over both at run
// time. The static assertions stop the build, so the test body runs once they have passed. The
// version is compared for equality, so a build under a later standard stops here instead of
// passing for a C++17 one.
static_assert(__cplusplus == 201703L, "this test is meant to build as C++17");

// Naming this with an iterator type instantiates the assertions in its body; it returns true so
// that the call can itself stand in a static_assert.
template <class Iterator>
constexpr bool meetsForwardIteratorRequirements() {
    using traits = std::iterator_traits<Iterator>;
    static_assert(std::is_base_of_v<std::forward_iterator_tag, typename traits::iterator_category>);
    static_assert(std::is_same_v<typename traits::reference, const typename traits::value_type&>);
    static_assert(std::is_default_constructible_v<Iterator>);
    static_assert(std::is_copy_constructible_v<Iterator> && std::is_copy_assignable_v<Iterator>);
    static_assert(std::is_same_v<decltype(++std::declval<Iterator&>()), Iterator&>);
    static_assert(std::is_same_v<decltype(std::declval<Iterator&>()++), Iterator>);
    static_assert(std::is_same_v<decltype(std::declval<Iterator>() == std::declval<Iterator>()), bool>);
    static_assert(std::is_same_v<decltype(std::declval<Iterator>() != std::declval<Iterator>()), bool>);
    return true;
}
static_assert(meetsForwardIteratorRequirements<orderedLinkedList<int>::const_iterator>());
static_assert(meetsForwardIteratorRequirements<unorderedLinkedList<std::string>::const_iterator>());
static_assert(std::is_nothrow_move_constructible_v<orderedLinkedList<int>>);
static_assert(std::is_nothrow_move_assignable_v<unorderedLinkedList<int>>);

TEST(cxx17, algorithmsWorkOnBothLists) {
    orderedLinkedList<int> sorted;
    unorderedLinkedList<int> added;
    for (int val : {4, 2, 8, 6}) {
        sorted.insert(val);
        added.insert(val);
    }
    EXPECT_TRUE(std::is_sorted(sorted.begin(), sorted.end()));
    EXPECT_EQ(std::accumulate(added.begin(), added.end(), 0), 20);
    EXPECT_EQ(std::vector<int>(added.cbegin(), added.cend()), (std::vector<int>{4, 2, 8, 6}));
    // This form reads as many elements from added as sorted holds, so added must be at least as
    // long; both have 4.
    EXPECT_TRUE(std::is_permutation(sorted.begin(), sorted.end(), added.begin()));

    unorderedLinkedList<int> moved(std::move(added));
    EXPECT_EQ(moved.length(), 4);
}
