// Where the sorted list puts its elements, and which of several equal ones it removes.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

#include "listTestSupport.h"

using namespace listtest;

struct placementCase {
    const char* what;
    std::vector<int> inserted;
    std::vector<int> expected;
};

TEST(orderedList, insertAndInsertLastBothKeepAscendingOrder) {
    const std::vector<placementCase> cases = {
        {"into an empty list", {7}, {7}},
        {"descending input", {4, 3, 2, 1, 0}, {0, 1, 2, 3, 4}},
        {"ascending input", {1, 2, 3}, {1, 2, 3}},
        {"a new least element goes to the head", {5, 9, 1}, {1, 5, 9}},
        {"a new greatest element goes to the end", {5, 1, 9}, {1, 5, 9}},
        {"into the middle", {1, 9, 5}, {1, 5, 9}},
        {"duplicates stay side by side", {56, 2, 56, 90, 2}, {2, 2, 56, 56, 90}},
        {"negative values", {0, -3, 3, -1}, {-3, -1, 0, 3}},
    };
    for (const placementCase& c : cases) {
        SCOPED_TRACE(c.what);
        orderedLinkedList<int> viaInsert;
        orderedLinkedList<int> viaInsertLast;
        for (int val : c.inserted) {
            viaInsert.insert(val);
            viaInsertLast.insertLast(val);
        }
        EXPECT_EQ(elementsOf(viaInsert), c.expected);
        EXPECT_EQ(elementsOf(viaInsertLast), c.expected);
        expectConsistent(viaInsert);
        expectConsistent(viaInsertLast);
        EXPECT_EQ(viaInsert.back(), c.expected.back()) << "back() is the greatest element";
    }
}

TEST(orderedList, theLaterOfEqualElementsStandsFirstAndIsTheOneDeleted) {
    orderedLinkedList<tagged> list;
    list.insert({1, 'a'});
    list.insert({2, 'x'});
    list.insert({1, 'b'});  // placed by the head test
    list.insert({0, 'z'});
    list.insertLast({1, 'c'});  // placed by the walk
    EXPECT_EQ(written([&] { list.print(); }), "0z 1c 1b 1a 2x ");
    list.deleteNode({1, '?'});
    EXPECT_EQ(written([&] { list.print(); }), "0z 1b 1a 2x ");
    EXPECT_EQ(list.length(), 4);
}

TEST(orderedList, textsSortInByteOrder) {
    orderedLinkedList<std::string> list;
    insertAll(list, std::vector<std::string>{"enters", "green", "in", "a", "jumps", "big", "familiar", "dog",
                                             "hills", "Zebra", "ab", "", "\xE9t\xE9"});
    EXPECT_EQ(written([&] { list.print(); }),
              " Zebra a ab big dog enters familiar green hills in jumps \xE9t\xE9 ");
    EXPECT_EQ(list.front(), "");
    EXPECT_EQ(list.back(), "\xE9t\xE9");
}

TEST(orderedList, negativeZeroGoesBeforeAnEqualZero) {
    orderedLinkedList<double> list;
    list.insert(1.0);
    list.insert(0.0);
    list.insert(-0.0);
    const auto elements = elementsOf(list);
    ASSERT_EQ(elements.size(), 3u);
    EXPECT_TRUE(std::signbit(elements[0]));
    EXPECT_FALSE(std::signbit(elements[1]));
}

TEST(orderedList, aNaNLandsRightAfterTheFirstNodeAndIsNeverFound) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    orderedLinkedList<double> list;
    list.insert(nan);
    EXPECT_EQ(list.length(), 1);
    EXPECT_TRUE(std::isnan(list.front()));

    orderedLinkedList<double> three;
    insertAll(three, std::vector<double>{1.0, 2.0, 3.0});
    three.insert(nan);
    const auto elements = elementsOf(three);
    ASSERT_EQ(elements.size(), 4u);
    EXPECT_EQ(elements[0], 1.0);
    EXPECT_TRUE(std::isnan(elements[1]));
    EXPECT_EQ(elements[2], 2.0);
    EXPECT_EQ(three.back(), 3.0);
    EXPECT_FALSE(three.search(nan));
}

TEST(orderedList, searchWalksPastGreaterElements) {
    orderedLinkedList<int> list;
    insertAll(list, std::vector<int>{5, 10, 15});
    EXPECT_FALSE(list.search(1));
    EXPECT_FALSE(list.search(12));
    EXPECT_TRUE(list.search(15));

    // After a NaN the chain is out of order, and only a walk that does not stop at the first
    // element not less than the value still finds the ones behind it.
    orderedLinkedList<double> withNaN;
    insertAll(withNaN, std::vector<double>{1.0, 2.0, 3.0, std::nan("")});
    EXPECT_TRUE(withNaN.search(1.0));
    EXPECT_TRUE(withNaN.search(2.0));
    EXPECT_TRUE(withNaN.search(3.0));
}

namespace {

// The key and tag of each element, so that equal elements can be told apart.
std::vector<std::pair<int, char>> keysAndTags(const orderedLinkedList<tagged>& list) {
    std::vector<std::pair<int, char>> result;
    for (const tagged& t : list) {
        result.emplace_back(t.key, t.tag);
    }
    return result;
}

}  // namespace

TEST(orderedList, rangeInsertionPlacesEqualElementsAsOneByOneInsertionDoes) {
    // Many equal keys, in every arrival order a seeded generator gives, into an empty list and
    // into one that holds the same keys already; the last rounds add ranges of a few hundred,
    // which the sort of copied values (tagged is small and trivially copyable) merges in many
    // passes.
    static_assert(std::is_trivially_copyable_v<tagged>, "the range sorts copies of such elements");
    std::mt19937 generator(2024);
    for (int round = 0; round < 220; ++round) {
        std::uniform_int_distribution<int> key(0, 1 + round % 6);
        std::vector<tagged> earlier;
        std::vector<tagged> added;
        for (int i = 0; i < round % 9; ++i) {
            earlier.push_back({key(generator), static_cast<char>('A' + i)});
        }
        for (int i = 0; i < (round < 200 ? round % 13 : 100 + 20 * (round - 200)); ++i) {
            added.push_back({key(generator), static_cast<char>('a' + i % 26)});
        }
        orderedLinkedList<tagged> oneByOne;
        insertAll(oneByOne, earlier);
        orderedLinkedList<tagged> inBulk(earlier.begin(), earlier.end());
        ASSERT_EQ(keysAndTags(inBulk), keysAndTags(oneByOne)) << "round " << round;

        insertAll(oneByOne, added);
        inBulk.insert(added.begin(), added.end());
        ASSERT_EQ(keysAndTags(inBulk), keysAndTags(oneByOne)) << "round " << round;
        expectConsistent(inBulk);
    }
}

TEST(orderedList, aNaNInARangeGoesInAfterTheRestByInsertsRule) {
    // NaN is ordered with nothing, so no sort can place it as one-by-one insertion does; the
    // range operations keep the other values sorted and add each NaN the way insert() would
    // once they are in: right after the first node.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<double> values = {3.0, nan, 1.0, 2.0};
    orderedLinkedList<double> list(values.begin(), values.end());
    const auto elements = elementsOf(list);
    ASSERT_EQ(elements.size(), 4u);
    EXPECT_EQ(elements[0], 1.0);
    EXPECT_TRUE(std::isnan(elements[1]));
    EXPECT_EQ(elements[2], 2.0);
    EXPECT_EQ(elements[3], 3.0);
    expectConsistent(list);
}

TEST(orderedList, aComparisonOfTheUsersOrdersTheList) {
    orderedLinkedList<int, std::greater<int>> descending{3, 1, 4, 1, 5};
    EXPECT_EQ(elementsOf(descending), (std::vector<int>{5, 4, 3, 1, 1}));
    descending.insert(2);
    descending.insertLast(9);
    descending.insert(0);
    EXPECT_EQ(elementsOf(descending), (std::vector<int>{9, 5, 4, 3, 2, 1, 1, 0}));
    EXPECT_EQ(descending.front(), 9);
    EXPECT_EQ(descending.back(), 0);
    EXPECT_TRUE(descending.search(4));
    EXPECT_EQ(written([&] { descending.deleteNode(4); }), "");
    EXPECT_EQ(written([&] { descending.deleteNode(4); }), "The item to be deleted is not in the list.\n");
    EXPECT_TRUE(descending.key_comp()(2, 1));
    EXPECT_TRUE(descending.value_comp()(2, 1));
    expectConsistent(descending);

    // Texts by length, equal lengths newest first, as with the default order.
    const auto byLength = [](const std::string& a, const std::string& b) { return a.size() < b.size(); };
    orderedLinkedList<std::string, decltype(byLength)> words(byLength);
    for (const char* word : {"ccc", "a", "bb", "dd", "e"}) {
        words.insert(word);
    }
    EXPECT_EQ(elementsOf(words), (std::vector<std::string>{"e", "a", "dd", "bb", "ccc"}));
    const std::vector<std::string> more = {"ff", "g"};
    words.insert(more.begin(), more.end());
    EXPECT_EQ(elementsOf(words), (std::vector<std::string>{"g", "e", "a", "ff", "dd", "bb", "ccc"}));
}

namespace {

// A comparison with state: which way it orders.
struct directed {
    bool ascending = true;
    bool operator()(int a, int b) const { return ascending ? a < b : b < a; }
};

}  // namespace

TEST(orderedList, aStatefulComparisonIsCopiedMovedAndSwappedWithTheList) {
    orderedLinkedList<int, directed> down({3, 1, 2}, directed{false});
    EXPECT_EQ(elementsOf(down), (std::vector<int>{3, 2, 1}));
    orderedLinkedList<int, directed> up{3, 1, 2};
    EXPECT_EQ(elementsOf(up), (std::vector<int>{1, 2, 3}));

    orderedLinkedList<int, directed> copy(down);
    copy.insert(5);
    EXPECT_EQ(elementsOf(copy), (std::vector<int>{5, 3, 2, 1}));

    swap(up, down);
    up.insert(0);
    down.insert(0);
    EXPECT_EQ(elementsOf(up), (std::vector<int>{3, 2, 1, 0}));
    EXPECT_EQ(elementsOf(down), (std::vector<int>{0, 1, 2, 3}));

    orderedLinkedList<int, directed> assigned;
    assigned = up;
    assigned.insert(4);
    EXPECT_EQ(elementsOf(assigned), (std::vector<int>{4, 3, 2, 1, 0}));
    EXPECT_FALSE(assigned.key_comp().ascending);
}

TEST(orderedList, copyListKeepsTheListSortedWhateverTheSourcesOrder) {
    // From an insertion-order list and from a list sorted the other way: sorted, and later
    // insertions land where they belong.
    orderedLinkedList<int> list{7};
    const unorderedLinkedList<int> added{3, 1, 2, 1};
    list.copyList(added);
    EXPECT_EQ(elementsOf(list), (std::vector<int>{1, 1, 2, 3}));
    list.insert(2);
    EXPECT_EQ(elementsOf(list), (std::vector<int>{1, 1, 2, 2, 3}));
    expectConsistent(list);

    const orderedLinkedList<int, std::greater<int>> descending{4, 6, 5};
    list.copyList(descending);
    EXPECT_EQ(elementsOf(list), (std::vector<int>{4, 5, 6}));
    expectConsistent(list);

    // A source already in order is copied as it stands, equal elements included.
    orderedLinkedList<tagged> source;
    insertAll(source, std::vector<tagged>{{1, 'a'}, {2, 'b'}, {1, 'c'}});
    orderedLinkedList<tagged> target;
    target.copyList(source);
    EXPECT_EQ(keysAndTags(target), keysAndTags(source));

    // Unordered elements come in as one-by-one insertion would put them.
    unorderedLinkedList<tagged> unsorted;
    insertAll(unsorted, std::vector<tagged>{{2, 'x'}, {1, 'y'}, {2, 'z'}});
    target.copyList(unsorted);
    EXPECT_EQ(keysAndTags(target), (std::vector<std::pair<int, char>>{{1, 'y'}, {2, 'z'}, {2, 'x'}}));
}

TEST(orderedList, aFailedSortingCopyLeavesTheListAsItWas) {
    {
        unorderedLinkedList<copyBomb> source;
        insertAll(source, std::vector<copyBomb>{3, 1, 2});
        orderedLinkedList<copyBomb> target;
        target.insert(copyBomb(9));
        for (int copies = 0; copies < 3; ++copies) {
            {
                const copyBombArmed armed(copies);
                EXPECT_THROW(target.copyList(source), std::runtime_error);
            }
            EXPECT_EQ(elementsOf(target), (std::vector<copyBomb>{9}));
        }
        target.copyList(source);
        EXPECT_EQ(elementsOf(target), (std::vector<copyBomb>{1, 2, 3}));
    }
    EXPECT_EQ(copyBomb::live, 0);
}
