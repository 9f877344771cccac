// Where the insertion-order list puts its elements, and which of several equal ones it removes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "listTestSupport.h"

using namespace listtest;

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
    list.deleteNode(3);
    EXPECT_EQ(list.back(), 2);
    list.insert(4);
    EXPECT_EQ(elementsOf(list), (std::vector<int>{1, 2, 4}));
    EXPECT_EQ(list.back(), 4);

    unorderedLinkedList<std::string> single;
    single.insert("only");
    single.deleteNode("only");
    EXPECT_TRUE(single.isEmptyList());
    EXPECT_EQ(single.firstPtr(), nullptr);
    single.insert("again");
    single.insert("more");
    EXPECT_EQ(elementsOf(single), (std::vector<std::string>{"again", "more"}));
    expectConsistent(single);
}
