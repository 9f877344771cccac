// What makes the lists fit in with standard C++: const iterators, moves and swap.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <iterator>
#include <sstream>
#include <stdexcept>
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

// Each check runs at compile time. The true result only lets the call stand inside a
// static_assert, which is what forces the body to be instantiated for a given List.
template <class List>
constexpr bool checkContainerTraits() {
    using iterator = typename List::const_iterator;
    static_assert(std::is_same_v<decltype(*std::declval<iterator>()), const typename List::value_type&>,
                  "elements are reached as constant");
    static_assert(std::is_convertible_v<typename List::iterator, iterator>);
    static_assert(std::is_same_v<typename List::size_type, std::size_t>);
    // The operands of noexcept are not evaluated, so declval can name a constant list here without
    // one being made.
    static_assert(
        noexcept(std::declval<const List&>().size())&& noexcept(std::declval<const List&>().empty()));
    // The category is compared for identity, so an iterator that began to offer stepping backwards
    // would fail here too.
    static_assert(std::is_same_v<typename std::iterator_traits<iterator>::iterator_category,
                                 std::forward_iterator_tag>);
#if __cplusplus >= 202002L
    // The concept asks for more than the tag does: default construction, equality comparison and a
    // working post-increment are checked as well.
    static_assert(std::forward_iterator<iterator>);
    static_assert(std::ranges::forward_range<List>);
    static_assert(std::ranges::forward_range<const List>);
    static_assert(std::ranges::sized_range<List>);
#endif
    // std::vector moves its elements on growth only if the move cannot throw; otherwise it copies
    // them when it can. Dropping noexcept would therefore turn each reallocation of a vector of
    // lists into deep copies.
    static_assert(std::is_nothrow_move_constructible_v<List>);
    static_assert(std::is_nothrow_move_assignable_v<List>);
    static_assert(std::is_nothrow_swappable_v<List>);
    static_assert(noexcept(std::declval<List&>().swap(std::declval<List&>())));
    return true;
}
static_assert(checkContainerTraits<orderedLinkedList<int>>());
static_assert(checkContainerTraits<orderedLinkedList<int, std::greater<int>>>());
static_assert(checkContainerTraits<unorderedLinkedList<std::string>>());

// A sorted list's iterators stay constant, so its order cannot be broken through them; the
// insertion-order list's reach its elements as modifiable.
static_assert(std::is_same_v<orderedLinkedList<int>::iterator, orderedLinkedList<int>::const_iterator>);
// The list here is not constant, yet its elements still are: changing a value in place could put
// it out of order.
static_assert(std::is_same_v<decltype(*std::declval<orderedLinkedList<int>&>().begin()), const int&>);
static_assert(std::is_same_v<decltype(*std::declval<unorderedLinkedList<int>&>().begin()), int&>);
// A constant insertion-order list passes its constness on to its elements, unlike the modifiable
// one above.
static_assert(std::is_same_v<decltype(*std::declval<const unorderedLinkedList<int>&>().begin()), const int&>);
// Only the conversion from iterator to const_iterator may exist; the reverse would give write
// access to a constant list's elements.
static_assert(
    !std::is_convertible_v<unorderedLinkedList<int>::const_iterator, unorderedLinkedList<int>::iterator>);
#if __cplusplus >= 202002L
static_assert(std::forward_iterator<unorderedLinkedList<int>::iterator>);
static_assert(std::ranges::sized_range<unorderedLinkedList<int>>);
#endif

// A stateless comparison costs no space: the sorted list is as big as the base.
// (Debug mode's sorted list keeps a flag of its own.)
#if LINKEDLISTS_HARDENING < LINKEDLISTS_HARDENING_DEBUG
static_assert(sizeof(orderedLinkedList<int>) == sizeof(linkedListType<int>));
static_assert(sizeof(orderedLinkedList<int, std::greater<int>>) == sizeof(linkedListType<int>));
#endif

// Two arguments of the element type never pick the range operations (for the insertion-order
// list they are a count and a value: see the count constructors' tests).
static_assert(!std::is_constructible_v<orderedLinkedList<long>, long, long>);

// A sorted list must not be swapped with an insertion-order one, nor assigned from one.
static_assert(!std::is_invocable_v<decltype(&orderedLinkedList<int>::swap), orderedLinkedList<int>&,
                                   unorderedLinkedList<int>&>);
// The target is the shared base type, because a sorted list can be bound to a base reference. If
// this assignment compiled, unsorted elements could be put into a sorted list through it.
static_assert(!std::is_assignable_v<linkedListType<int>&, unorderedLinkedList<int>&&>);

// The fixture holds nothing; it exists so that each TYPED_TEST below is run once for each type in
// bothLists, with TypeParam standing for that type.
template <class List>
class container : public ::testing::Test {};
TYPED_TEST_SUITE(container, bothLists, listKindName);

TYPED_TEST(container, iteratorsVisitTheElementsInListOrder) {
    TypeParam list;
    EXPECT_EQ(list.begin(), list.end());
    const std::vector<int> inserted = {5, 1, 4, 1, 3};
    insertAll(list, inserted);
    // The same input gives two expectations: {5, 1, 4, 1, 3} for the insertion-order list and {1,
    // 1, 3, 4, 5} for the sorted one. The repeated 1 checks that duplicates are kept.
    const std::vector<int> expected = expectedOrder<TypeParam>(inserted);

    std::vector<int> visited;
    for (int val : list) {
        visited.push_back(val);
    }
    EXPECT_EQ(visited, expected);

    const TypeParam& constant = list;
    // Building a vector from forward iterators may walk the range twice, once to measure it and
    // once to copy, so this also needs iterators that can be copied and restarted.
    EXPECT_EQ(std::vector<int>(constant.cbegin(), constant.cend()), expected);
    EXPECT_EQ(std::distance(constant.begin(), constant.end()), list.length());
    EXPECT_EQ(std::count(list.begin(), list.end(), 1), 2);
    EXPECT_EQ(*std::max_element(list.begin(), list.end()), 5);
    EXPECT_EQ(*std::find(list.begin(), list.end(), 4), 4);
#if defined(__cpp_lib_ranges)
    EXPECT_TRUE(std::ranges::equal(list, expected));
#elif __cplusplus >= 202002L
    // A library with the range concepts (asserted above) but not yet the range algorithms, such
    // as libc++ 14: the list still goes through std::ranges::begin and end.
    EXPECT_TRUE(
        std::equal(std::ranges::begin(list), std::ranges::end(list), expected.begin(), expected.end()));
#endif

    // Post-increment must return the old position: before stands at index 0 and it at index 1. The
    // pre-increment further down brings before to index 1 too, and the comparisons at the end of
    // this block rely on the two being equal from then on.
    auto it = list.begin();
    auto before = it++;
    EXPECT_EQ(*before, expected[0]);
    EXPECT_EQ(*it, expected[1]);
    EXPECT_EQ(++before, it);
    // A value-initialised iterator stands where end() does; debug mode reports comparing one
    // with a list's iterator, which the standard leaves undefined.
    if (LINKEDLISTS_HARDENING < LINKEDLISTS_HARDENING_DEBUG) {
        EXPECT_EQ(typename TypeParam::const_iterator(), list.end());
    }
    // == and != between iterators that both stand before the end, equal and not.
    EXPECT_FALSE(it != before);
    EXPECT_TRUE(it == before);
    EXPECT_TRUE(list.begin() != it);
    EXPECT_FALSE(list.begin() == it);

    rebind<TypeParam, std::string> texts;
    texts.insert("four");
    // Reaches a member through the iterator's arrow operator, which a list of int cannot exercise.
    EXPECT_EQ(texts.begin()->size(), 4u);
}

TYPED_TEST(container, movingHandsOverTheChainAndLeavesTheSourceEmptyAndUsable) {
    using countedList = rebind<TypeParam, counted>;
    {
        // The inner block ends the life of every list before the last check of counted::live, so a
        // node left behind by any of the moves shows there.
        countedList source;
        insertAll(source, std::vector<counted>{3, 1, 2});
        // The address of the first node is the evidence for the moves below: copied elements would
        // compare equal, but they would sit in other nodes.
        auto* const chain = source.firstPtr();

        countedList moved(std::move(source));
        EXPECT_EQ(moved.firstPtr(), chain) << "a move must not copy the nodes";
        EXPECT_EQ(moved.length(), 3);
        expectConsistent(moved);
        EXPECT_TRUE(source.isEmptyList());  // NOLINT(bugprone-use-after-move): moved-from lists are empty
        EXPECT_EQ(source.length(), 0);
        // Inserting into the moved-from list shows that its ends were reset along with its length;
        // a stale pointer would lead into the chain that moved now owns.
        source.insert(9);
        EXPECT_EQ(elementsOf(source), (std::vector<counted>{counted(9)}));

        countedList target;
        insertAll(target, std::vector<counted>{7, 8});
        target = std::move(moved);
        // Four elements are left: the three taken over from moved and the 9 in source. Had the 7
        // and 8 that target held before not been destroyed, the count would be 6.
        EXPECT_EQ(counted::live, 4) << "the target's old nodes were not released";
        EXPECT_EQ(target.firstPtr(), chain);
        EXPECT_TRUE(moved.isEmptyList());  // NOLINT(bugprone-use-after-move)
        expectConsistent(target);

        // Moving through a reference makes this a self-move without naming target on both sides,
        // which compilers warn about. The list must not release its own chain before taking it.
        countedList& alias = target;
        target = std::move(alias);
        EXPECT_EQ(target.length(), 3);
    }
    EXPECT_EQ(counted::live, 0);
}

// Inserts from, from - 1, down to 1, so a sorted list receives each value ahead of those it holds.
// The local list is returned by move or with no move at all, and a from of 0 gives an empty list.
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
    // The node address, not just the values, shows that the swap exchanged the chains and copied
    // no element.
    EXPECT_EQ(b.firstPtr(), chainOfA);
    using std::swap;
    // The unqualified call picks a swap found through the list's own namespace if there is one,
    // and std::swap otherwise. It undoes the member swap, so a has its first chain back.
    swap(a, b);
    EXPECT_EQ(a.firstPtr(), chainOfA);
    EXPECT_EQ(b.length(), 1);
    expectConsistent(a);
    expectConsistent(b);

    // With no reserve, twenty push_backs make the vector reallocate several times, moving lists
    // that already hold nodes. Each list is checked only after the last of these moves.
    std::vector<TypeParam> lists;
    for (int n = 1; n <= 20; ++n) {
        lists.push_back(countdown<TypeParam>(n));
    }
    for (int n = 1; n <= 20; ++n) {
        TypeParam& list = lists[static_cast<size_t>(n - 1)];
        EXPECT_EQ(list.length(), n);
        // A list built afresh from the same count is the reference, so the test need not know in
        // which order either kind keeps the values.
        TypeParam fresh = countdown<TypeParam>(n);
        EXPECT_EQ(elementsOf(list), elementsOf(fresh));
        expectConsistent(list);
    }
}

}  // namespace

namespace {

// Inputs for the range operations: empty, one, in order, reversed, with many equal elements.
const std::vector<std::vector<int>> rangeCases = {
    {}, {7}, {1, 2, 3, 4}, {4, 3, 2, 1}, {5, 1, 4, 1, 5, 9, 2, 6, 5, 3, 5}, {2, 2, 2}, {-3, 8, -3, 0, 8},
};

TYPED_TEST(container, rangeConstructionAndInsertionGiveWhatOneByOneInsertionGives) {
    for (const auto& values : rangeCases) {
        SCOPED_TRACE(::testing::PrintToString(values));
        const TypeParam built(values.begin(), values.end());
        EXPECT_EQ(std::vector<int>(built.begin(), built.end()), expectedOrder<TypeParam>(values));
        EXPECT_EQ(built.size(), values.size());

        // Into a list that already holds elements, and from an input iterator.
        const std::vector<int> already = {5, 0, 3};
        // With values {7}, the insertion-order list must end as {5, 0, 3, 7} and the sorted one as
        // {0, 3, 5, 7}.
        TypeParam list;
        insertAll(list, already);
        std::string numbers;
        for (int val : values) {
            numbers += std::to_string(val) + ' ';
        }
        // A stream iterator can be read only once, so the insertion cannot measure the range first
        // and then go over it again. For the empty case the stream ends at once and the list must
        // stay as it was.
        std::istringstream input(numbers);
        list.insert(std::istream_iterator<int>(input), std::istream_iterator<int>());
        EXPECT_EQ(elementsOf(list), expectedOrder<TypeParam>(values, expectedOrder<TypeParam>(already)));
        expectConsistent(list);
    }

    const TypeParam fromBraces{3, 1, 2};
    EXPECT_EQ(std::vector<int>(fromBraces.begin(), fromBraces.end()),
              (expectedOrder<TypeParam, int>({3, 1, 2})));
    // A single int in braces must be taken as one element with the value 4, not as a count of
    // elements.
    TypeParam list{4};
    list.insert({6, 5});
    EXPECT_EQ(elementsOf(list), (expectedOrder<TypeParam, int>({4, 6, 5})));

    // The list's own elements as the range: each is added once more.
    list.insert(list.begin(), list.end());
    // The insertion-order list becomes {4, 6, 5, 4, 6, 5} and the sorted one {4, 4, 5, 5, 6, 6}.
    // New nodes must not join the range while it is still being read, or the walk would meet its
    // own additions.
    EXPECT_EQ(elementsOf(list),
              (expectedOrder<TypeParam, int>({4, 6, 5}, expectedOrder<TypeParam, int>({4, 6, 5}))));
    expectConsistent(list);
}

TYPED_TEST(container, sizeEmptyAndClear) {
    using countedList = rebind<TypeParam, counted>;
    {
        countedList list;
        EXPECT_TRUE(list.empty());
        EXPECT_EQ(list.size(), 0u);
        insertAll(list, std::vector<counted>{3, 1, 2});
        EXPECT_FALSE(list.empty());
        EXPECT_EQ(list.size(), 3u);
        list.clear();
        EXPECT_TRUE(list.empty());
        EXPECT_EQ(list.size(), 0u);
        // The list is still alive here, so the zero is the work of clear() and not of the
        // destructor. The temporary vector that filled the list is already gone.
        EXPECT_EQ(counted::live, 0) << "clear() must release the elements";
        list.insert(4);
        EXPECT_EQ(elementsOf(list), (std::vector<counted>{counted(4)}));
    }
    EXPECT_EQ(counted::live, 0);
}

TYPED_TEST(container, equalityComparesLengthAndElementsInOrder) {
    struct equalityCase {
        std::vector<int> a, b;
        bool equal;
    };
    const std::vector<equalityCase> cases = {
        {{}, {}, true},       {{1}, {1}, true},        {{1, 2}, {1, 2}, true}, {{1}, {}, false},
        {{1, 2}, {1}, false}, {{1, 2}, {1, 3}, false}, {{2, 2}, {2}, false},
    };
    for (const auto& c : cases) {
        const TypeParam a(c.a.begin(), c.a.end());
        const TypeParam b(c.b.begin(), c.b.end());
        // Pairs such as {1, 2} and {1} agree as far as the shorter one goes, so a comparison that
        // stopped at the first end would wrongly call them equal. The reversed check below covers
        // the shorter list standing on the left.
        EXPECT_EQ(a == b, c.equal) << ::testing::PrintToString(c.a)
                                   << " == " << ::testing::PrintToString(c.b);
        EXPECT_EQ(b == a, c.equal);
        EXPECT_EQ(a != b, !c.equal);
    }
    // Doubles compare as floating point: a NaN makes two lists unequal, even a list and itself.
    const rebind<TypeParam, double> zeros{0.0, -0.0};
    // Positive and negative zero are equal as values but differ in their bits, so a comparison of
    // raw memory would fail here.
    EXPECT_EQ(zeros, (rebind<TypeParam, double>{-0.0, 0.0}));
    const rebind<TypeParam, double> nan{std::nan("")};
    // Both operands are the same object, which rules out a shortcut that treats equal addresses as
    // equal lists.
    EXPECT_NE(nan, nan);
}

TYPED_TEST(container, removeTakesEveryMatchWritesNothingAndKeepsTheEndsRight) {
    struct removeCase {
        std::vector<int> values;
        int removed;
    };
    // The cases put matches at the front, in the middle, at the end, everywhere and nowhere. In
    // {2, 3, 1} the 1 is last in insertion order but first when sorted, so one input tests both
    // ends.
    const std::vector<removeCase> cases = {
        {{}, 1}, {{1}, 1}, {{1, 1, 1}, 1}, {{1, 2, 1, 3, 1}, 1}, {{2, 3, 1}, 1}, {{1, 2, 3}, 3}, {{4, 5}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.values));
        TypeParam list(c.values.begin(), c.values.end());
        std::vector<int> model = expectedOrder<TypeParam>(c.values);
        const auto expectedCount =
            static_cast<std::size_t>(std::count(model.begin(), model.end(), c.removed));
        model.erase(std::remove(model.begin(), model.end(), c.removed), model.end());

        std::size_t count = 0;
        // The lambda hands the count out by reference, because written itself returns the text
        // that was output, here expected to be empty.
        EXPECT_EQ(written([&] { count = list.remove(c.removed); }), "");
        EXPECT_EQ(count, expectedCount);
        EXPECT_EQ(elementsOf(list), model);
        expectConsistent(list);
        list.insertLast(9);  // links after the right final node
        EXPECT_EQ(list.back(), 9);
        expectConsistent(list);
    }

    // The value may be an element of the list itself, which goes with the others.
    TypeParam list{2, 7, 2, 2};
    // The argument refers to the first element, which is itself a match. Releasing that node at
    // once would leave the remaining comparisons reading a destroyed value, and the later 2s could
    // be missed.
    EXPECT_EQ(list.remove(*list.begin()), 3u);
    EXPECT_EQ(elementsOf(list), (std::vector<int>{7}));
    expectConsistent(list);

    TypeParam numbers{1, 2, 3, 4, 5, 6};
    EXPECT_EQ(numbers.remove_if([](int x) { return x % 2 == 0; }), 3u);
    EXPECT_EQ(elementsOf(numbers), (std::vector<int>{1, 3, 5}));
    EXPECT_EQ(numbers.back(), 5);
    EXPECT_EQ(numbers.remove_if([](int) { return false; }), 0u);
    EXPECT_EQ(numbers.remove_if([](int) { return true; }), 3u);
    EXPECT_TRUE(numbers.empty());
    // On an emptied list back() gives 0 for int instead of reading a node.
    EXPECT_EQ(numbers.back(), 0);
    expectConsistent(numbers);
}

TYPED_TEST(container, aThrowingPredicateKeepsWhatWasRemovedRemovedAndLeaksNothing) {
    using countedList = rebind<TypeParam, counted>;
    {
        countedList list{1, 2, 3, 4, 5};
        int calls = 0;
        EXPECT_THROW(list.remove_if([&calls](const counted& c) {
            // Calls go from front to back: 1 is removed, 2 kept, 3 removed, and the fourth call
            // throws on 4. What stays is {2, 4, 5}, with 4 and 5 still linked and the length
            // lowered by two.
            if (++calls == 4) {
                throw std::runtime_error("predicate failed");
            }
            return c.value % 2 == 1;
        }),
                     std::runtime_error);
        EXPECT_EQ(elementsOf(list), (std::vector<counted>{2, 4, 5}));
        EXPECT_EQ(counted::live, 3);
        expectConsistent(list);
    }
    EXPECT_EQ(counted::live, 0);
}

// A list whose length field is set by hand, to stand for a list of INT_MAX elements.
template <class List>
class lengthSetByHand : public List {
public:
    using List::List;
    // Changes the recorded length only; the chain keeps its real nodes, so walking the list still
    // ends properly. The member is reached through this because the base class depends on a
    // template parameter.
    void pretendLength(int length) { this->count = length; }
};

TYPED_TEST(container, aListOfIntMaxElementsRefusesMoreAndStaysAsItWas) {
    // The macro is tested in an ordinary if, so the body is still compiled in debug mode;
    // GTEST_SKIP then returns from the test before any length is set.
    if (LINKEDLISTS_HARDENING >= LINKEDLISTS_HARDENING_DEBUG) {
        GTEST_SKIP() << "the length is set by hand, which breaks what debug mode checks";
    }
    lengthSetByHand<TypeParam> list{1, 2};
    const std::vector<int> one = {3};
    const std::vector<int> two = {3, 4};

    list.pretendLength(INT_MAX);
    EXPECT_THROW(list.insert(3), std::length_error);
    EXPECT_THROW(list.insertLast(3), std::length_error);
    EXPECT_THROW(list.insert(one.begin(), one.end()), std::length_error);
    EXPECT_EQ(list.length(), INT_MAX);
    EXPECT_EQ(list.size(), list.max_size());
    EXPECT_EQ(elementsOf(list), (std::vector<int>{1, 2}));

    // Room for exactly one: a range of two must be refused as a whole, with not even its first
    // element linked, while the range of one below must fit and bring the length to INT_MAX.
    list.pretendLength(INT_MAX - 1);
    EXPECT_THROW(list.insert(two.begin(), two.end()), std::length_error);
    EXPECT_EQ(elementsOf(list), (std::vector<int>{1, 2}));
    list.insert(one.begin(), one.end());
    EXPECT_EQ(list.length(), INT_MAX);
    EXPECT_EQ(elementsOf(list), (std::vector<int>{1, 2, 3}));
    // Three nodes are really linked by now, so the length is made true again before the list is
    // destroyed.
    list.pretendLength(3);
}

// Each one-element insertion makes its node before it looks at the length: on a full list it must
// release that node and its element, and leave the list as it was.
template <class List>
using fullListInsertions = std::vector<std::pair<const char*, void (*)(List&, const counted&)>>;

// Runs each insertion on a fresh list, so one that fails cannot disturb the next. The insertions
// are plain function pointers, to which lambdas without captures convert.
template <class List>
void expectEachRefusedOnAFullList(const fullListInsertions<List>& insertions) {
    const counted val{5};
    for (const auto& [name, insertion] : insertions) {
        SCOPED_TRACE(name);
        List list{1, 2};
        // Taken once val and the two list elements exist, so an element left behind by the refused
        // insertion would show as one more.
        const int before = counted::live;
        list.pretendLength(INT_MAX);
        EXPECT_THROW(insertion(list, val), std::length_error);
        EXPECT_EQ(counted::live, before);
        EXPECT_EQ(list.length(), INT_MAX);
        list.pretendLength(2);
        EXPECT_EQ(elementsOf(list), (std::vector<counted>{1, 2}));
    }
}

TEST(containerFull, everyOneElementInsertionReleasesWhatItMadeAndThrows) {
    if (LINKEDLISTS_HARDENING >= LINKEDLISTS_HARDENING_DEBUG) {
        GTEST_SKIP() << "the length is set by hand, which breaks what debug mode checks";
    }
    using loose = lengthSetByHand<unorderedLinkedList<counted>>;
    using sorted = lengthSetByHand<orderedLinkedList<counted>>;
    // The emplace forms receive the bare int, so the element is built inside the node, while the
    // others copy v. The positions cover both ends and a place after the first element.
    expectEachRefusedOnAFullList<loose>({
        {"insert", [](loose& l, const counted& v) { l.insert(v); }},
        {"insertLast", [](loose& l, const counted& v) { l.insertLast(v); }},
        {"push_back", [](loose& l, const counted& v) { l.push_back(v); }},
        {"push_front", [](loose& l, const counted& v) { l.push_front(v); }},
        {"emplace_back", [](loose& l, const counted& v) { l.emplace_back(v.value); }},
        {"emplace_front", [](loose& l, const counted& v) { l.emplace_front(v.value); }},
        {"insert_after", [](loose& l, const counted& v) { l.insert_after(l.cbegin(), v); }},
        {"emplace_after", [](loose& l, const counted& v) { l.emplace_after(l.cbefore_begin(), v.value); }},
    });
    // For the value 5 and the list {1, 2}, cbegin() is a wrong hint and cend() a right one; the
    // refusal must not depend on which was given.
    expectEachRefusedOnAFullList<sorted>({
        {"insert", [](sorted& l, const counted& v) { l.insert(v); }},
        {"emplace", [](sorted& l, const counted& v) { l.emplace(v.value); }},
        {"insert(hint)", [](sorted& l, const counted& v) { l.insert(l.cbegin(), v); }},
        {"emplace_hint", [](sorted& l, const counted& v) { l.emplace_hint(l.cend(), v.value); }},
    });
}

// Nodes passed from another list count against the length as new ones do: a splice or a merge
// that would pass INT_MAX throws before anything moves.
TYPED_TEST(container, spliceAndMergeRefuseToPassIntMaxAndMoveNothing) {
    if (LINKEDLISTS_HARDENING >= LINKEDLISTS_HARDENING_DEBUG) {
        GTEST_SKIP() << "the length is set by hand, which breaks what debug mode checks";
    }
    lengthSetByHand<TypeParam> list{1, 2};
    TypeParam other{3, 4};
    // One place is left and other holds two elements, so joining them would need INT_MAX + 1, more
    // than an int can hold.
    list.pretendLength(INT_MAX - 1);
    EXPECT_THROW(list.merge(other), std::length_error);
    // The untaken branch is discarded for each type, so the splice calls need not compile for the
    // sorted list.
    if constexpr (std::is_same_v<TypeParam, unorderedLinkedList<int>>) {
        EXPECT_THROW(list.splice_after(list.cbegin(), other), std::length_error);
        // The range leaves out both of its bounds, so from before the beginning to the end it
        // covers 3 and 4, one too many.
        EXPECT_THROW(list.splice_after(list.cbegin(), other, other.cbefore_begin(), other.cend()),
                     std::length_error);
        EXPECT_EQ(elementsOf(other), (std::vector<int>{3, 4}));
        // Moves the node that follows the given position, here the 3, to stand after the 1. That
        // gives {1, 3, 2} and uses up the last place, so the next single-node splice must be
        // refused.
        list.splice_after(list.cbegin(), other, other.cbefore_begin());  // one more fits
        EXPECT_EQ(list.size(), list.max_size());
        EXPECT_THROW(list.splice_after(list.cbegin(), other, other.cbefore_begin()), std::length_error);
        EXPECT_EQ(elementsOf(list), (std::vector<int>{1, 3, 2}));
        EXPECT_EQ(elementsOf(other), (std::vector<int>{4}));
        list.pretendLength(3);
    } else {
        EXPECT_EQ(elementsOf(list), (std::vector<int>{1, 2}));
        EXPECT_EQ(elementsOf(other), (std::vector<int>{3, 4}));
        list.pretendLength(2);
    }
}

// An assignment replaces the elements, so the room it has is max_size(), whatever the list held.
TEST(containerAssign, takesUpToMaxSizeElementsWhateverTheListHeld) {
    if (LINKEDLISTS_HARDENING >= LINKEDLISTS_HARDENING_DEBUG) {
        GTEST_SKIP() << "the length is set by hand, which breaks what debug mode checks";
    }
    const std::vector<int> two = {3, 4};
    lengthSetByHand<unorderedLinkedList<int>> list{1, 2};
    // If the room were reckoned as max_size() less the present length, it would be 0 here and even
    // two elements would be refused.
    list.pretendLength(INT_MAX);
    list.assign(two.begin(), two.end());
    EXPECT_EQ(elementsOf(list), two);
    EXPECT_EQ(list.length(), 2);

    list.pretendLength(INT_MAX);
    // The list form of assign is held to the same rule, this time with more elements than the list
    // has nodes.
    list.assign({5, 6, 7});
    EXPECT_EQ(elementsOf(list), (std::vector<int>{5, 6, 7}));
    EXPECT_EQ(list.length(), 3);
}

}  // namespace
