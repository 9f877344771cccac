// Where the sorted list puts its elements, and which of several equal ones it removes.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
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
}
