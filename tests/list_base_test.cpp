// What both kinds of list inherit from linkedListType: the queries, the printers, copying,
// clearing, the shared search and deletion, and what happens when an element copy throws.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include "listTestSupport.h"

using namespace listtest;

// The tests from here on run once per list kind, with TypeParam as orderedLinkedList<int> and then
// unorderedLinkedList<int>, so one body has to suit a sorted chain and an insertion-order chain.
// Where the two orders differ, the expected elements come from expectedOrder; literals are used
// only when the values go in ascending. After most changes expectConsistent compares the chain
// with the length and both ends. The counted and copyBomb tests read static counters that outlive
// a single test, so each has to bring its counter back to zero for the next. The checks directly
// below need no list at all and fail at compile time.
static_assert(std::is_abstract_v<linkedListType<int>>);
static_assert(std::has_virtual_destructor_v<linkedListType<int>>);
// Assigning through the base could put an insertion-order chain into a sorted list.
static_assert(!std::is_copy_assignable_v<linkedListType<int>>);
// The concrete kinds stay assignable because both sides then keep their elements in the same
// order.
static_assert(std::is_copy_assignable_v<orderedLinkedList<int>>);
static_assert(std::is_copy_assignable_v<unorderedLinkedList<int>>);

// The fixture holds no state; each test builds its own lists, and rebind gives the same kind of
// list over another element type.
template <class List>
class listBase : public ::testing::Test {};
TYPED_TEST_SUITE(listBase, bothLists, listKindName);

// Reading either end of an empty list is allowed and gives a value-initialized element, 0 for int,
// rather than failing. The printers write nothing, and recursiveReversePrint accepts a null node
// as the end of a chain.
TYPED_TEST(listBase, newListIsEmptyAndReadsAsZeroValues) {
    TypeParam numbers;
    EXPECT_TRUE(numbers.isEmptyList());
    EXPECT_EQ(numbers.length(), 0);
    EXPECT_EQ(numbers.firstPtr(), nullptr);
    EXPECT_EQ(numbers.front(), 0);
    EXPECT_EQ(numbers.back(), 0);
    EXPECT_EQ(written([&] { numbers.print(); }), "");
    EXPECT_EQ(written([&] { numbers.reversePrint(); }), "");
    EXPECT_EQ(written([&] { numbers.recursiveReversePrint(nullptr); }), "");

    rebind<TypeParam, std::string> texts;
    EXPECT_EQ(texts.front(), "");
    EXPECT_EQ(texts.back(), "");
}

TYPED_TEST(listBase, printersWriteEachElementWithOneBlankAndNoLineEnd) {
    TypeParam list;
    // Ascending input gives the chain 2 3 4 in both kinds, so the literal strings below hold for
    // either.
    insertAll(list, std::vector<int>{2, 3, 4});
    EXPECT_EQ(written([&] { list.print(); }), "2 3 4 ");
    EXPECT_EQ(written([&] { list.reversePrint(); }), "4 3 2 ");
    // From an inner node, only the rest of the chain is written, and the chain is intact after.
    EXPECT_EQ(written([&] { list.recursiveReversePrint(list.firstPtr()->link); }), "4 3 ");
    EXPECT_EQ(elementsOf(list), (std::vector<int>{2, 3, 4}));
    expectConsistent(list);

    // With a single node the front and the back are the same element, so both directions must
    // print alike.
    TypeParam single;
    single.insert(7);
    EXPECT_EQ(single.front(), single.back());
    EXPECT_EQ(written([&] { single.print(); }), "7 ");
    EXPECT_EQ(written([&] { single.reversePrint(); }), "7 ");

    rebind<TypeParam, double> doubles;
    insertAll(doubles, std::vector<double>{2.5, 22.1});
    EXPECT_EQ(written([&] { doubles.print(); }), "2.5 22.1 ");
}

// A stream buffer that takes `room` characters and then refuses every further one.
class fullAfter : public std::streambuf {
public:
    explicit fullAfter(int room) : room_(room) {}

protected:
    // No put area is ever set, so every character arrives here one at a time. With room 3 the
    // calls see 3, 2 and 1 and accept; the fourth sees 0 and returns eof, which the stream turns
    // into badbit.
    int_type overflow(int_type c) override { return room_-- > 0 ? c : traits_type::eof(); }

private:
    int room_;
};

TYPED_TEST(listBase, reversePrintRestoresTheChainWhenWritingThrows) {
    TypeParam list;
    insertAll(list, std::vector<int>{1, 2, 3, 4});
    fullAfter full(3);
    std::streambuf* const saved = std::cout.rdbuf(&full);
    // Without this mask the refused character would only set a state bit and reversePrint would
    // run to its end, so the path that leaves by an exception would go untested.
    std::cout.exceptions(std::ios::badbit);
    EXPECT_ANY_THROW(list.reversePrint());  // fails halfway, after "4 3"
    std::cout.exceptions(std::ios::goodbit);
    // The saved buffer must be back before full leaves scope, or std::cout would point at a
    // destroyed object. The check above is an EXPECT, not an ASSERT, so this is reached even when
    // nothing was thrown.
    std::cout.rdbuf(saved);
    std::cout.clear();
    EXPECT_EQ(elementsOf(list), (std::vector<int>{1, 2, 3, 4}));
    expectConsistent(list);
}

TYPED_TEST(listBase, copiesAreIndependentOfTheirSource) {
    TypeParam empty;
    TypeParam emptyCopy(empty);
    EXPECT_TRUE(emptyCopy.isEmptyList());
    EXPECT_EQ(emptyCopy.length(), 0);

    TypeParam source;
    insertAll(source, std::vector<int>{5, 1, 3});
    TypeParam copy(source);
    EXPECT_EQ(elementsOf(copy), elementsOf(source));
    EXPECT_EQ(copy.length(), 3);
    EXPECT_NE(copy.firstPtr(), source.firstPtr());

    // The copy is changed first and the source checked, then the other way round, so nodes shared
    // in either direction would show. The copy goes from 5, 1, 3 to 5, 3, 9 as a set, while the
    // source still has its 1.
    copy.insert(9);
    copy.deleteNode(1);
    EXPECT_EQ(elementsOf(source), expectedOrder<TypeParam>(std::vector<int>{5, 1, 3}));
    source.deleteNode(5);
    EXPECT_EQ(elementsOf(copy), expectedOrder<TypeParam>(std::vector<int>{5, 3, 9}));
    expectConsistent(copy);
    expectConsistent(source);
}

TYPED_TEST(listBase, assignmentCopiesDeeply) {
    TypeParam source;
    insertAll(source, std::vector<int>{4, 8});
    TypeParam target;
    insertAll(target, std::vector<int>{1, 2, 3});
    // The target starts longer than the source, three elements against two, so a leftover node
    // would show in the comparison.
    target = source;
    EXPECT_EQ(elementsOf(target), elementsOf(source));
    EXPECT_NE(target.firstPtr(), source.firstPtr());
    source.insert(6);
    EXPECT_EQ(target.length(), 2);
    expectConsistent(target);

    TypeParam& alias = target;
    target = alias;
    EXPECT_EQ(elementsOf(target), expectedOrder<TypeParam>(std::vector<int>{4, 8}));

    // copyList with the list itself, called directly and through the base, changes nothing.
    auto* const chain = target.firstPtr();
    target.copyList(target);
    static_cast<linkedListType<int>&>(target).copyList(target);
    EXPECT_EQ(elementsOf(target), expectedOrder<TypeParam>(std::vector<int>{4, 8}));
    EXPECT_EQ(target.firstPtr(), chain) << "copying a list into itself must not rebuild it";

    target.copyList(TypeParam());
    EXPECT_TRUE(target.isEmptyList());
    expectConsistent(target);
}

TYPED_TEST(listBase, clearingReleasesEveryNodeAndANewChainStarts) {
    using countedList = rebind<TypeParam, counted>;
    // Both clearing methods go through the same checks, called through a pointer to member.
    for (void (countedList::*clear)() : {&countedList::destroyList, &countedList::initializeList}) {
        {
            countedList list;
            insertAll(list, std::vector<counted>{3, 1, 2});
            (list.*clear)();
            // The vector passed to insertAll was a temporary and is already gone, so any element
            // still alive here would belong to the list, which itself still exists.
            EXPECT_EQ(counted::live, 0) << "the cleared nodes were not released";
            EXPECT_TRUE(list.isEmptyList());
            EXPECT_EQ(list.length(), 0);
            EXPECT_EQ(written([&] { list.print(); }), "");

            list.insert(5);
            list.insert(4);
            EXPECT_EQ(elementsOf(list), expectedOrder<countedList>(std::vector<counted>{5, 4}));
            expectConsistent(list);
        }
        EXPECT_EQ(counted::live, 0);
    }
}

TYPED_TEST(listBase, destroyingAListReleasesItsElementsOnceThroughTheBaseToo) {
    using countedList = rebind<TypeParam, counted>;
    {
        countedList list;
        insertAll(list, std::vector<counted>{1, 2, 3});
        countedList copy(list);
        // Three elements in each list; the temporary vector's own three have been destroyed by
        // now.
        EXPECT_EQ(counted::live, 6);
    }
    EXPECT_EQ(counted::live, 0);

    // The insertions and the delete go through the base type, so the derived insert must be
    // reached by virtual dispatch and the virtual destructor must release both nodes.
    linkedListType<counted>* viaBase = new countedList;
    viaBase->insert(1);
    viaBase->insert(2);
    delete viaBase;
    EXPECT_EQ(counted::live, 0);
}

TYPED_TEST(listBase, deleteNodeOnEmptyOrAbsentWritesItsMessageAndChangesNothing) {
    TypeParam list;
    EXPECT_EQ(written([&] { list.deleteNode(1); }), "Cannot delete from an empty list.\n");
    EXPECT_EQ(list.length(), 0);
    expectConsistent(list);

    insertAll(list, std::vector<int>{3, 1, 2});
    const auto before = elementsOf(list);
    EXPECT_EQ(written([&] { list.deleteNode(7); }), "The item to be deleted is not in the list.\n");
    EXPECT_EQ(elementsOf(list), before);
    expectConsistent(list);
}

// Each case deletes from the list made of `inserted` and checks the rest against the model.
struct deletionCase {
    const char* what;
    std::vector<int> inserted;
    std::vector<int> deleted;
};

TYPED_TEST(listBase, deleteNodeRemovesOneElementAndKeepsTheRestInOrder) {
    // The same values reach different positions in the two kinds. Inserting 5 down to 1 gives the
    // sorted list 1 2 3 4 5, so deleting 1 first works from the front; the unordered chain stays 5
    // 4 3 2 1, and the same deletions work from the back.
    const std::vector<deletionCase> cases = {
        {"the first", {10, 20, 30}, {10}},
        {"an inner one", {10, 20, 30}, {20}},
        {"the final one", {10, 20, 30}, {30}},
        {"the final one twice", {10, 20, 30, 40}, {40, 30}},
        {"the only one", {10}, {10}},
        {"one of two equal", {10, 20, 10}, {10}},
        {"everything from the front", {5, 4, 3, 2, 1}, {1, 2, 3, 4, 5}},
        {"everything from the back", {1, 2, 3, 4, 5}, {5, 4, 3, 2, 1}},
    };
    for (const deletionCase& c : cases) {
        SCOPED_TRACE(c.what);
        TypeParam list;
        insertAll(list, c.inserted);
        std::vector<int> model = expectedOrder<TypeParam>(c.inserted);
        for (int val : c.deleted) {
            EXPECT_EQ(written([&] { list.deleteNode(val); }), "");
            // Each deleted value must still be in the model at its turn, since erasing the end
            // iterator is undefined. Only the first match goes: for 10, 20, 10 the sorted chain 10
            // 10 20 becomes 10 20, and the unordered one becomes 20 10.
            model.erase(std::find(model.begin(), model.end(), val));
            EXPECT_EQ(elementsOf(list), model);
            expectConsistent(list);
        }
        // The next insertion links into the chain that the deletions left, whatever they removed.
        list.insert(15);
        modelInsert(&list, model, 15);
        EXPECT_EQ(elementsOf(list), model);
        expectConsistent(list);
    }
}

TYPED_TEST(listBase, searchFindsExactlyTheElementsPresent) {
    TypeParam list;
    EXPECT_FALSE(list.search(0));
    insertAll(list, std::vector<int>{14, 90, 2});
    for (int present : {14, 90, 2}) {
        EXPECT_TRUE(list.search(present)) << present;
    }
    // In sorted order the list is 2 14 90, so these fall before the first element, between two,
    // past the last, and below zero.
    for (int absent : {1, 3, 91, -14}) {
        EXPECT_FALSE(list.search(absent)) << absent;
    }
    list.deleteNode(14);
    EXPECT_FALSE(list.search(14));
}

TYPED_TEST(listBase, doublesAndTextsMatchOnlyWhenEqual) {
    rebind<TypeParam, double> doubles;
    // NaN is unequal even to itself, so it can be stored but neither found nor deleted by value.
    // Negative zero equals 0.0, so deleting -0.0 removes that element and leaves 34.5 and the NaN,
    // hence the length of 2.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    insertAll(doubles, std::vector<double>{0.0, 34.5, nan});
    EXPECT_TRUE(doubles.search(-0.0));
    EXPECT_FALSE(doubles.search(34.0));
    EXPECT_FALSE(doubles.search(nan));
    EXPECT_EQ(written([&] { doubles.deleteNode(nan); }), "The item to be deleted is not in the list.\n");
    EXPECT_EQ(written([&] { doubles.deleteNode(-0.0); }), "");
    EXPECT_EQ(doubles.length(), 2);
    EXPECT_FALSE(doubles.search(0.0));

    rebind<TypeParam, std::string> texts;
    insertAll(texts, std::vector<std::string>{"dog", "big"});
    EXPECT_TRUE(texts.search("dog"));
    for (const char* other : {"Dog", "dogs", "do", ""}) {
        EXPECT_FALSE(texts.search(other)) << other;
    }
}

TYPED_TEST(listBase, aFailedCopyLeavesTheTargetAsItWasAndLeaksNothing) {
    using bombList = rebind<TypeParam, copyBomb>;
    {
        bombList source;
        insertAll(source, std::vector<copyBomb>{1, 2, 3, 4});
        // Taken after the temporary vector is gone, so it counts the source's four elements. A
        // copyBomb copy that throws does so before it is counted, so a copy given up halfway must
        // bring the count back to exactly this.
        const int liveBefore = copyBomb::live;

        // Copy construction: the third element's copy throws.
        {
            copyBombArmed armed(2);
            EXPECT_THROW(bombList copy(source), std::runtime_error);
        }
        EXPECT_EQ(copyBomb::live, liveBefore);

        // Assignment: the target keeps its old contents.
        bombList target;
        insertAll(target, std::vector<copyBomb>{7, 8});
        const int liveWithTarget = copyBomb::live;
        {
            // Three of the four copies succeed and the last throws. An assignment that released or
            // overwrote the target's elements before all copies were made would fail the check
            // below.
            copyBombArmed armed(3);
            EXPECT_THROW(target = source, std::runtime_error);
        }
        // The armed scope has to be closed by now, because building these vectors copies elements
        // as well.
        EXPECT_EQ(elementsOf(target), expectedOrder<bombList>(std::vector<copyBomb>{7, 8}));
        expectConsistent(target);
        EXPECT_EQ(copyBomb::live, liveWithTarget);

        // Insertion: the new node goes and the list stays as it was.
        {
            // A countdown at 0 stays there, so every copy in this scope throws, not just the
            // first. Making the argument from an int is no copy, so the failure comes from inside
            // the insertion.
            copyBombArmed armed(0);
            EXPECT_THROW(target.insert(5), std::runtime_error);
            EXPECT_THROW(target.insertLast(9), std::runtime_error);
        }
        EXPECT_EQ(elementsOf(target), expectedOrder<bombList>(std::vector<copyBomb>{7, 8}));
        expectConsistent(target);
        EXPECT_EQ(copyBomb::live, liveWithTarget);

        // front() and back() copy too, and leave the list alone when that fails.
        {
            copyBombArmed armed(0);
            EXPECT_THROW(target.front(), std::runtime_error);
            EXPECT_THROW(target.back(), std::runtime_error);
        }
        EXPECT_EQ(target.length(), 2);
    }
    EXPECT_EQ(copyBomb::live, 0);
}
