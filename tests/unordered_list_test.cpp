// Where the insertion-order list puts its elements, and which of several equal ones it removes.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "listTestSupport.h"

using namespace listtest;

// The first insert goes into an empty list, so both ends must name the same element. The second 2
// is kept as a separate element: nothing here sorts or drops duplicates.
TEST(unorderedList, insertAndInsertLastBothAppend) {
    unorderedLinkedList<int> list;
    list.insert(1);
    EXPECT_EQ(list.front(), 1);
    EXPECT_EQ(list.back(), 1);
    list.insertLast(2);
    list.insert(3);
    list.insert(2);
    EXPECT_EQ(elementsOf(list), (std::vector<int>{1, 2, 3, 2}));
    EXPECT_EQ(list.front(), 1);
    EXPECT_EQ(list.back(), 2);
    expectConsistent(list);
}

// The letter tells equal elements apart. The list holds 1a 2x 1b, and no element carries the tag
// '?', so each deletion can match on the number alone: the first removes 1a, the second 1b.
TEST(unorderedList, theEarlierOfEqualElementsIsTheOneDeleted) {
    unorderedLinkedList<tagged> list;
    list.insert({1, 'a'});
    list.insert({2, 'x'});
    list.insertLast({1, 'b'});
    EXPECT_EQ(written([&] { list.print(); }), "1a 2x 1b ");
    list.deleteNode({1, '?'});
    EXPECT_EQ(written([&] { list.print(); }), "2x 1b ");
    list.deleteNode({1, '?'});
    EXPECT_EQ(written([&] { list.print(); }), "2x ");
}

TEST(unorderedList, appendingAfterDeletingTheFinalElementLinksAfterTheNewFinalOne) {
    unorderedLinkedList<int> list;
    insertAll(list, std::vector<int>{1, 2, 3});
    // Removing the final element must move the list's end back to 2. With a stale end, the 4
    // inserted next would not be reached from the front.
    list.deleteNode(3);
    EXPECT_EQ(list.back(), 2);
    list.insert(4);
    EXPECT_EQ(elementsOf(list), (std::vector<int>{1, 2, 4}));
    EXPECT_EQ(list.back(), 4);

    unorderedLinkedList<std::string> single;
    single.insert("only");
    // Deleting the only element must reset both ends, or the next insert would not start a fresh
    // list.
    single.deleteNode("only");
    EXPECT_TRUE(single.isEmptyList());
    EXPECT_EQ(single.firstPtr(), nullptr);
    single.insert("again");
    single.insert("more");
    EXPECT_EQ(elementsOf(single), (std::vector<std::string>{"again", "more"}));
    expectConsistent(single);
}

TEST(unorderedList, elementsCanBeChangedThroughItsIterators) {
    unorderedLinkedList<std::string> list{"a", "b", "c"};
    for (std::string& text : list) {
        text += text;
    }
    *list.begin() = "z";
    // The loop doubled each string, so "b" is now "bb" and matches; "cc" matches nothing and
    // stays.
    std::replace(list.begin(), list.end(), std::string("bb"), std::string("y"));
    EXPECT_EQ(elementsOf(list), (std::vector<std::string>{"z", "y", "cc"}));

    unorderedLinkedList<int> numbers{1, 2, 3};
    // Input and output are the same range, so each element is overwritten in place right after it
    // is read.
    std::transform(numbers.begin(), numbers.end(), numbers.begin(), [](int x) { return x * 10; });
    EXPECT_EQ(elementsOf(numbers), (std::vector<int>{10, 20, 30}));
    EXPECT_EQ(numbers.front(), 10);
    EXPECT_EQ(numbers.back(), 30);

    // A mutable iterator converts to a constant one and compares with it.
    const unorderedLinkedList<int>::iterator it = numbers.begin();
    const unorderedLinkedList<int>::const_iterator constant = it;
    EXPECT_EQ(constant, numbers.cbegin());
    // Comparing addresses shows that the converted iterator refers to the same element, not to an
    // equal copy.
    EXPECT_EQ(&*constant, &*it);
    EXPECT_NE(std::next(constant), numbers.cbegin());
}
