// What makes the lists fit in with standard C++: const iterators, moves and swap.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#if __cplusplus >= 202002L
#include <concepts>
#include <ranges>
#endif

#include "listTestSupport.h"

using namespace listtest;

namespace {

template <class List>
constexpr bool checkContainerTraits() {
    using iterator = typename List::const_iterator;
    static_assert(std::is_same_v<typename List::iterator, iterator>);
    static_assert(std::is_same_v<decltype(*std::declval<iterator>()), const typename List::value_type&>,
                  "elements are reached as constant");
    static_assert(std::is_same_v<typename std::iterator_traits<iterator>::iterator_category,
                                 std::forward_iterator_tag>);
#if __cplusplus >= 202002L
    static_assert(std::forward_iterator<iterator>);
    static_assert(std::ranges::forward_range<List>);
    static_assert(std::ranges::forward_range<const List>);
#endif
    static_assert(std::is_nothrow_move_constructible_v<List>);
    static_assert(std::is_nothrow_move_assignable_v<List>);
    static_assert(std::is_nothrow_swappable_v<List>);
    static_assert(noexcept(std::declval<List&>().swap(std::declval<List&>())));
    return true;
}
static_assert(checkContainerTraits<orderedLinkedList<int>>());
static_assert(checkContainerTraits<unorderedLinkedList<std::string>>());

// A sorted list must not be swapped with an insertion-order one, nor assigned from one.
static_assert(!std::is_invocable_v<decltype(&orderedLinkedList<int>::swap), orderedLinkedList<int>&,
                                   unorderedLinkedList<int>&>);
static_assert(!std::is_assignable_v<linkedListType<int>&, unorderedLinkedList<int>&&>);

template <class List>
class container : public ::testing::Test {};
TYPED_TEST_SUITE(container, bothLists, listKindName);

TYPED_TEST(container, iteratorsVisitTheElementsInListOrder) {
    TypeParam list;
    EXPECT_EQ(list.begin(), list.end());
    const std::vector<int> inserted = {5, 1, 4, 1, 3};
    insertAll(list, inserted);
    const std::vector<int> expected = expectedOrder<TypeParam>(inserted);

    std::vector<int> visited;
    for (int val : list) {
        visited.push_back(val);
    }
    EXPECT_EQ(visited, expected);

    const TypeParam& constant = list;
    EXPECT_EQ(std::vector<int>(constant.cbegin(), constant.cend()), expected);
    EXPECT_EQ(std::distance(constant.begin(), constant.end()), list.length());
    EXPECT_EQ(std::count(list.begin(), list.end(), 1), 2);
    EXPECT_EQ(*std::max_element(list.begin(), list.end()), 5);
    EXPECT_EQ(*std::find(list.begin(), list.end(), 4), 4);
#if __cplusplus >= 202002L
    EXPECT_TRUE(std::ranges::equal(list, expected));
#endif

    auto it = list.begin();
    auto before = it++;
    EXPECT_EQ(*before, expected[0]);
    EXPECT_EQ(*it, expected[1]);
    EXPECT_EQ(++before, it);
    EXPECT_EQ(typename TypeParam::const_iterator(), list.end());

    rebind<TypeParam, std::string> texts;
    texts.insert("four");
    EXPECT_EQ(texts.begin()->size(), 4u);
}

TYPED_TEST(container, movingHandsOverTheChainAndLeavesTheSourceEmptyAndUsable) {
    using countedList = rebind<TypeParam, counted>;
    {
        countedList source;
        insertAll(source, std::vector<counted>{3, 1, 2});
        auto* const chain = source.firstPtr();

        countedList moved(std::move(source));
        EXPECT_EQ(moved.firstPtr(), chain) << "a move must not copy the nodes";
        EXPECT_EQ(moved.length(), 3);
        expectConsistent(moved);
        EXPECT_TRUE(source.isEmptyList());  // NOLINT(bugprone-use-after-move): moved-from lists are empty
        EXPECT_EQ(source.length(), 0);
        source.insert(9);
        EXPECT_EQ(elementsOf(source), (std::vector<counted>{counted(9)}));

        countedList target;
        insertAll(target, std::vector<counted>{7, 8});
        target = std::move(moved);
        EXPECT_EQ(counted::live, 4) << "the target's old nodes were not released";
        EXPECT_EQ(target.firstPtr(), chain);
        EXPECT_TRUE(moved.isEmptyList());  // NOLINT(bugprone-use-after-move)
        expectConsistent(target);

        countedList& alias = target;
        target = std::move(alias);
        EXPECT_EQ(target.length(), 3);
    }
    EXPECT_EQ(counted::live, 0);
}

template <class List>
List countdown(int from) {
    List list;
    for (int i = from; i > 0; --i) {
        list.insert(i);
    }
    return list;
}

TYPED_TEST(container, listsSwapAndLiveInVectors) {
    TypeParam a;
    insertAll(a, std::vector<int>{1, 2});
    TypeParam b;
    b.insert(9);
    auto* const chainOfA = a.firstPtr();

    a.swap(b);
    EXPECT_EQ(elementsOf(a), (std::vector<int>{9}));
    EXPECT_EQ(b.firstPtr(), chainOfA);
    using std::swap;
    swap(a, b);
    EXPECT_EQ(a.firstPtr(), chainOfA);
    EXPECT_EQ(b.length(), 1);
    expectConsistent(a);
    expectConsistent(b);

    std::vector<TypeParam> lists;
    for (int n = 1; n <= 20; ++n) {
        lists.push_back(countdown<TypeParam>(n));
    }
    for (int n = 1; n <= 20; ++n) {
        TypeParam& list = lists[static_cast<size_t>(n - 1)];
        EXPECT_EQ(list.length(), n);
        TypeParam fresh = countdown<TypeParam>(n);
        EXPECT_EQ(elementsOf(list), elementsOf(fresh));
        expectConsistent(list);
    }
}

}  // namespace
