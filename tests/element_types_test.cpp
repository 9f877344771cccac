// Element types that need only what the operations used need, as with std::forward_list: elements
// that can only be moved, elements without ==, a list inside its own (then incomplete) element
// type, elements that can only be built with the list's allocator, and elements whose unary &
// is not the address.
#include <gtest/gtest.h>

#include <cstddef>
#include <forward_list>
#include <iterator>
#include <memory>
#include <scoped_allocator>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <linkedlists/nodePool.h>

#include "listTestSupport.h"

using namespace listtest;

namespace {

using pointer = std::unique_ptr<int>;

// Orders by the value pointed to, since unique_ptr's own < compares addresses. Both pointers are
// dereferenced unchecked, so a list holding a null pointer must not be sorted or merged with it.
struct byPointee {
    bool operator()(const pointer& a, const pointer& b) const { return *a < *b; }
};

using movedInOrder = linkedlists::orderedLinkedList<pointer, byPointee>;
using movedLoose = linkedlists::unorderedLinkedList<pointer>;

// These traits look at declarations and never instantiate a function body, so the lists must
// withdraw their copy operations for such elements; a copy constructor that merely failed to
// compile when used would still count as present.
static_assert(!std::is_copy_constructible_v<movedLoose> && !std::is_copy_assignable_v<movedLoose>);
static_assert(!std::is_copy_constructible_v<movedInOrder> && !std::is_copy_assignable_v<movedInOrder>);
static_assert(std::is_nothrow_move_constructible_v<movedLoose> && std::is_move_assignable_v<movedInOrder>);
#if __cplusplus >= 202002L
// What a call of each textbook operation with a constant element asks; the copying ones take no
// element at all for elements that cannot be copied, and those that compare, none without ==.
template <class List, class T>
concept insertsCopies = requires(List& list, const T& val) {
    // The element is a const lvalue, which cannot bind to an rvalue parameter, so an insert that
    // takes its element by move does not satisfy this.
    list.insert(val);
};
template <class List, class T>
concept insertsCopiesLast = requires(List& list, const T& val) {
    list.insertLast(val);
};
template <class List, class T>
concept searches = requires(List& list, const T& val) {
    list.search(val);
};
template <class List, class T>
concept deletes = requires(List& list, const T& val) {
    list.deleteNode(val);
};
static_assert(!insertsCopiesLast<movedLoose, pointer> && !insertsCopies<movedInOrder, pointer>);
// The positive cases guard the negated ones: a concept that was false for every type through a
// slip in its expression would fail here.
static_assert(insertsCopies<linkedlists::unorderedLinkedList<int>, int> &&
              searches<linkedlists::orderedLinkedList<int>, int>);
#endif

// Reads through each pointer unchecked, so the list must hold no null pointer when this is called.
template <class List>
std::vector<int> pointees(const List& list) {
    std::vector<int> values;
    for (const pointer& p : list) {
        values.push_back(*p);
    }
    return values;
}

template <class List>
class moveOnlyElements : public ::testing::Test {};
using moveOnlyLists = ::testing::Types<movedInOrder, movedLoose>;
TYPED_TEST_SUITE(moveOnlyElements, moveOnlyLists);

// The same steps run on both lists, and the expected values differ where order matters: the
// ordered list puts 3, 1, 2 in place as 1, 2, 3 even through insertLast, while the other keeps
// them as they came.
TYPED_TEST(moveOnlyElements, goInByMovesAndLeaveByMovesAndErasure) {
    constexpr bool sorted = std::is_same_v<TypeParam, movedInOrder>;
    TypeParam list;
    list.insert(std::make_unique<int>(3));
    pointer one = std::make_unique<int>(1);
    list.insertLast(std::move(one));
    EXPECT_EQ(one, nullptr);
    // The raw pointer goes straight to unique_ptr's explicit constructor, so the element is built
    // from the argument without a temporary unique_ptr here.
    list.emplace(new int(2));
    EXPECT_EQ(pointees(list), sorted ? (std::vector<int>{1, 2, 3}) : (std::vector<int>{3, 1, 2}));

    TypeParam other;
    other.insert(std::make_unique<int>(0));
    if constexpr (sorted) {
        list.merge(other);
        EXPECT_EQ(pointees(list), (std::vector<int>{0, 1, 2, 3}));
    } else {
        // Comparing the fronts, 0 is less than 3 and goes first; other is then used up and 3, 1, 2
        // follow unchanged.
        list.merge(other, byPointee());  // neither is in order: merged as they stand
        EXPECT_EQ(pointees(list), (std::vector<int>{0, 3, 1, 2}));
    }
    EXPECT_TRUE(other.empty());

    // Without 1 the ordered list is 0, 2, 3 and the other 0, 3, 2. Erasing after the first element
    // leaves 0, 3 and 0, 2, and pop_front then leaves 3 or 2.
    EXPECT_EQ(list.remove_if([](const pointer& p) { return *p == 1; }), 1u);
    list.erase_after(list.cbegin());
    list.pop_front();
    TypeParam moved(std::move(list));
    EXPECT_EQ(pointees(moved), (std::vector<int>{sorted ? 3 : 2}));
    list = std::move(moved);
    // The move assignment has emptied moved, so this swap hands the one element back and leaves
    // list empty, which the last two checks confirm.
    swap(list, moved);
    EXPECT_EQ(pointees(moved).size(), 1u);
    EXPECT_TRUE(list.empty());
}

// Runs the same operations on a std::forward_list and compares the values after building, sorting
// and reversing, so the standard container supplies the expected results.
TEST(moveOnlyElements, theInsertionOrderListsOperationsMoveNodesAsForwardListDoes) {
    movedLoose list;
    std::forward_list<pointer> model;
    for (int value : {4, 2, 5}) {
        // The steps give 4, 2, 5, then 1 in front, then 3 in front of that; 6 goes in after the 3,
        // and 0 before everything: 0, 3, 6, 1, 4, 2, 5.
        list.push_back(std::make_unique<int>(value));
    }
    list.push_front(std::make_unique<int>(1));
    list.emplace_front(new int(3));
    list.insert_after(list.cbegin(), std::make_unique<int>(6));
    list.emplace_after(list.cbefore_begin(), new int(0));
    for (int value : {0, 3, 6, 1, 4, 2, 5}) {
        // forward_list has no push_back: stepping from before_begin() by the current length
        // reaches the last element, or stays at before_begin() while the model is empty, so each
        // value is appended.
        model.insert_after(std::next(model.before_begin(), std::distance(model.begin(), model.end())),
                           std::make_unique<int>(value));
    }
    // Captures the model by reference, so each call reads its state at that moment.
    const auto modelValues = [&model] {
        std::vector<int> values;
        for (const pointer& p : model) {
            values.push_back(p == nullptr ? -1 : *p);
        }
        return values;
    };
    ASSERT_EQ(pointees(list), modelValues());

    list.sort(byPointee());
    model.sort(byPointee());
    EXPECT_EQ(pointees(list), modelValues());
    list.reverse();
    model.reverse();
    EXPECT_EQ(pointees(list), modelValues());

    movedLoose more;
    more.push_back(std::make_unique<int>(9));
    more.push_back(std::make_unique<int>(8));
    // The single-element form moves the node after the iterator given, so 8 leaves more and lands
    // behind 6. The next call puts the remaining 9 in front, giving 9, 6, 8, 5 and so on down to
    // 0.
    list.splice_after(list.cbegin(), more, more.cbegin());
    list.splice_after(list.cbefore_begin(), more);
    EXPECT_EQ(pointees(list), (std::vector<int>{9, 6, 8, 5, 4, 3, 2, 1, 0}));

    // The list has nine elements, so one is added at index 9. It is checked through get() and cut
    // off again by resize(2) before pointees() dereferences the elements.
    list.resize(10);  // a value-initialised pointer is null
    EXPECT_EQ(std::next(list.cbegin(), 9)->get(), nullptr);
    list.resize(2);
    EXPECT_EQ(pointees(list), (std::vector<int>{9, 6}));
}

// The contents change sides but each list keeps its own pool, so no node ends up with a list whose
// allocator did not supply it. For std::forward_list, swapping with unequal allocators that do not
// propagate is undefined. The pools are declared first so that they outlive the lists using them.
TEST(moveOnlyElements, swapBetweenUnequalPoolsMovesEachElementAcross) {
    linkedlists::nodePool one;
    linkedlists::nodePool two;
    linkedlists::unorderedLinkedList<pointer, linkedlists::poolAllocator<pointer>> a(&one);
    linkedlists::unorderedLinkedList<pointer, linkedlists::poolAllocator<pointer>> b(&two);
    a.push_back(std::make_unique<int>(1));
    b.push_back(std::make_unique<int>(2));
    b.push_back(std::make_unique<int>(3));
    a.swap(b);
    EXPECT_EQ(pointees(a), (std::vector<int>{2, 3}));
    EXPECT_EQ(pointees(b), (std::vector<int>{1}));
    EXPECT_EQ(a.get_allocator().pool(), &one);
    EXPECT_EQ(b.get_allocator().pool(), &two);
}

// Elements with < but no ==, and elements with nothing at all.
struct onlyLess {
    int value = 0;
    friend bool operator<(const onlyLess& a, const onlyLess& b) { return a.value < b.value; }
};
struct bare {
    int value = 0;
};
// Supplies the order that bare lacks, for sorting and for ordered lists.
struct byValue {
    bool operator()(const bare& a, const bare& b) const { return a.value < b.value; }
};

template <class List>
std::vector<int> valuesOf(const List& list) {
    std::vector<int> values;
    for (const auto& element : list) {
        values.push_back(element.value);
    }
    return values;
}

#if __cplusplus >= 202002L
// The concepts check whether an expression is well formed without compiling function bodies, so
// the list's comparisons must drop out of overload resolution when the element lacks what they
// need.
static_assert(!std::equality_comparable<linkedlists::unorderedLinkedList<bare>>);
static_assert(!std::three_way_comparable<linkedlists::unorderedLinkedList<bare>>);
static_assert(!std::three_way_comparable<linkedlists::orderedLinkedList<onlyLess>>);  // no ==
#if defined(LINKEDLISTS_THREE_WAY)  // the library has <=> (libc++ 14 has not)
static_assert(std::three_way_comparable<linkedlists::unorderedLinkedList<int>>);
#endif
static_assert(std::equality_comparable<linkedlists::orderedLinkedList<std::string>>);
// search and deleteNode ask for == even where the list has a comparison of its own; contains and
// find, used in the test below, manage with the comparison alone.
static_assert(!searches<linkedlists::unorderedLinkedList<bare>, bare> &&
              !deletes<linkedlists::orderedLinkedList<bare, byValue>, bare>);
static_assert(insertsCopies<linkedlists::unorderedLinkedList<bare>, bare>);
#endif

TEST(elementsWithoutEquality, takeEveryOperationThatDoesNotCompareWithIt) {
    linkedlists::unorderedLinkedList<bare> loose{{3}, {1}};
    loose.insert(bare{2});  // the textbook insert copies, which bare allows
    loose.push_front(bare{5});
    loose.insert_after(loose.cbegin(), 2, bare{4});
    EXPECT_EQ(valuesOf(loose), (std::vector<int>{5, 4, 4, 3, 1, 2}));
    // unique compares neighbours, so sorting comes first to bring equal elements together: 1, 2,
    // 3, 4, 4, 5 loses one 4, and remove_if then takes the 3.
    loose.sort(byValue());
    EXPECT_EQ(loose.unique([](const bare& a, const bare& b) { return a.value == b.value; }), 1u);
    EXPECT_EQ(loose.remove_if([](const bare& b) { return b.value == 3; }), 1u);
    EXPECT_EQ(valuesOf(loose), (std::vector<int>{1, 2, 4, 5}));

    linkedlists::orderedLinkedList<bare, byValue> sorted(loose.begin(), loose.end());
    sorted.insert(bare{3});
    const linkedlists::orderedLinkedList<bare, byValue> copy = sorted;
    EXPECT_TRUE(copy.contains(bare{3}));
    // In 1, 2, 3, 4, 5 three elements stand before the 4.
    EXPECT_EQ(std::distance(copy.begin(), copy.find(bare{4})), 3);
    EXPECT_EQ(valuesOf(copy), (std::vector<int>{1, 2, 3, 4, 5}));

    // Under the default order, < is all it takes; lists compare by it too.
    const linkedlists::orderedLinkedList<onlyLess> small{{2}, {1}};
    // Both lists start with 1, where neither is less, so 2 against 3 decides. The elements of
    // small are given out of order and must be sorted before that comparison holds.
    const linkedlists::orderedLinkedList<onlyLess> large{{1}, {3}};
    EXPECT_EQ(valuesOf(small), (std::vector<int>{1, 2}));
    EXPECT_TRUE(small < large);
    EXPECT_FALSE(large < small);
}

// A list inside its own element type: the element is incomplete where the list is named.
struct tree {
    int value = 0;
    // tree is still incomplete here, so instantiating the list's class must not need the size of
    // its element; member functions may, as they are instantiated once tree is complete.
    linkedlists::unorderedLinkedList<tree> children;
};

// Builds a chain of 1, 2 and 3, one level inside the other. Writing 30 at the bottom of the copy
// must leave root's 3 alone, which shows that the copy shares no nodes at any level.
TEST(incompleteElements, aTreeOfListsCopiesAndMovesDeeply) {
    tree root{1, {}};
    root.children.push_back(tree{2, {}});
    root.children.begin()->children.push_back(tree{3, {}});
    tree copy = root;
    copy.children.begin()->children.begin()->value = 30;
    EXPECT_EQ(root.children.begin()->children.begin()->value, 3);
    // tree's implicit move constructor copies value and moves children, so the inner lists go
    // along with their parent and copy.children is left empty.
    const tree moved = std::move(copy);
    EXPECT_EQ(moved.children.begin()->children.begin()->value, 30);
    EXPECT_TRUE(copy.children.empty());  // NOLINT(bugprone-use-after-move): a moved-from list is empty
}

// An allocator with no default constructor: an element that takes one can only be built with it,
// which the list hands on through std::scoped_allocator_adaptor.
template <class T>
struct arena {
    using value_type = T;
    int* resource;  // what tells arenas apart

    // Declaring this removes the implicit default constructor, so an element built without being
    // handed an arena fails to compile.
    explicit arena(int* r) : resource(r) {}
    template <class U>
    arena(const arena<U>& other) : resource(other.resource) {}  // NOLINT(google-explicit-constructor)

    // Memory comes from std::allocator whatever the arena; resource serves only to tell one arena
    // from another in the comparisons and checks.
    T* allocate(std::size_t n) { return std::allocator<T>().allocate(n); }
    void deallocate(T* block, std::size_t n) { std::allocator<T>().deallocate(block, n); }
    friend bool operator==(const arena& a, const arena& b) { return a.resource == b.resource; }
    friend bool operator!=(const arena& a, const arena& b) { return a.resource != b.resource; }
};

// Its text can only be made with an arena given: arenaText(40, 'x') does not compile.
using arenaText = std::basic_string<char, std::char_traits<char>, arena<char>>;

TEST(allocatorBuiltElements, areMadeWithTheListsAllocatorThroughTheAdaptor) {
    using adaptor = std::scoped_allocator_adaptor<arena<arenaText>>;
    int resource = 0;
    const adaptor alloc{arena<arenaText>(&resource)};
    linkedlists::unorderedLinkedList<arenaText, adaptor> list(alloc);
    // The adaptor adds itself as a last constructor argument, converted to arena<char>, so these
    // arguments become arenaText(40, 'x', arena).
    list.emplace_back(40, 'x');
    list.emplace_front("a text long enough to need memory of its own");
    // arena defines no select_on_container_copy_construction, so the copy takes the same allocator
    // and its texts must report the same resource.
    const linkedlists::unorderedLinkedList<arenaText, adaptor> copy(list);
    ASSERT_EQ(copy.size(), 2u);
    for (const arenaText& text : copy) {
        EXPECT_EQ(text.get_allocator().resource, &resource);
    }
    // The long text was put in front, so the 40 characters are second; == on strings compares
    // characters and ignores the allocator.
    EXPECT_EQ(*std::next(copy.begin()), arenaText(40, 'x', arena<char>(&resource)));
}

// An element whose unary & is deleted: the lists take addresses with std::addressof only.
struct noAddress {
    int value = 0;
    // Deleting the operator turns any use of & on an element into a compile error, so
    // instantiating the operations below is itself most of the test.
    void operator&() const = delete;
    friend bool operator==(const noAddress& a, const noAddress& b) { return a.value == b.value; }
    friend bool operator<(const noAddress& a, const noAddress& b) { return a.value < b.value; }
    friend bool operator>=(const noAddress& a, const noAddress& b) { return a.value >= b.value; }
    friend std::ostream& operator<<(std::ostream& out, const noAddress& n) { return out << n.value; }
};

template <class List>
class addressless : public ::testing::Test {};
using addresslessLists =
    ::testing::Types<linkedlists::orderedLinkedList<noAddress>, linkedlists::unorderedLinkedList<noAddress>>;
TYPED_TEST_SUITE(addressless, addresslessLists);

// Merging 1, 2 into its copy gives 1, 1, 2, 2; unique leaves 1, 2 and remove leaves 2. With a
// single element, printing forwards and in reverse gives the same text, hence the 2 twice.
TYPED_TEST(addressless, copiesPrintsAndReordersWithoutTheElementsAmpersand) {
    TypeParam list{{1}, {2}};
    TypeParam other(list);
    other.merge(list);
    other.unique();
    EXPECT_EQ(other.remove(noAddress{1}), 1u);
    // The merge emptied list, so it is filled again here by assignment and then once more by
    // copyList, to instantiate both ways of copying.
    list = other;
    list.copyList(other);
    std::ostringstream out;
    out << list;
    list.reversePrint(out);
    EXPECT_EQ(out.str(), "2 2 ");
    EXPECT_TRUE(list == other);
    EXPECT_TRUE(list.search(noAddress{2}));
}

}  // namespace
