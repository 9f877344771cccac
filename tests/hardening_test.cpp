// The checking modes: each misuse stops with its message in every mode that checks it, and goes
// unreported below that mode. This file is built four times, once per mode (see CMakeLists.txt);
// a misuse that is undefined behaviour when unchecked runs only where it is checked.
#include <gtest/gtest.h>

#include <cctype>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <iterator>
#include <memory>
#include <numeric>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

#include <linkedlists/nodePool.h>
#include <linkedlists/orderedLinkedList.h>
#include <linkedlists/unorderedLinkedList.h>

#include "listTestSupport.h"

#if LINKEDLISTS_HAS_PMR
#include <memory_resource>
#endif

namespace {

using ints = linkedlists::unorderedLinkedList<int>;
using sortedInts = linkedlists::orderedLinkedList<int>;

// Lists whose allocators are unequal when they are made over two resources: pmr lists over two
// monotonic buffers, or, where the standard library has no std::pmr, lists over two node pools.
#if LINKEDLISTS_HAS_PMR
using aResource = std::pmr::monotonic_buffer_resource;
using intsOverResource = linkedlists::pmr::unorderedLinkedList<int>;
using sortedIntsOverResource = linkedlists::pmr::orderedLinkedList<int>;
#else
using aResource = linkedlists::nodePool;
using intsOverResource = linkedlists::unorderedLinkedList<int, linkedlists::poolAllocator<int>>;
using sortedIntsOverResource =
    linkedlists::orderedLinkedList<int, std::less<int>, linkedlists::poolAllocator<int>>;
#endif

constexpr int mode = LINKEDLISTS_HARDENING;
constexpr int fast = LINKEDLISTS_HARDENING_FAST;
constexpr int extensive = LINKEDLISTS_HARDENING_EXTENSIVE;
constexpr int debug = LINKEDLISTS_HARDENING_DEBUG;

// A comparison that says a < b for every pair: both a < b and b < a.
struct alwaysLess {
    bool operator()(int, int) const { return true; }
};

// Gives a test the protected fields, to break an invariant on purpose.
struct tamperedList : ints {
    void miscount() { count += 1; }
    // Links `extra` after the final node and leaves count and last as they were: a chain one node
    // longer than its count, whose first count nodes end at last.
    void overrun(linkedlists::nodeType<int>& extra) { last->link = &extra; }
    void endAtLast() { last->link = nullptr; }
    void misplaceLast() { last = first; }
};

struct misuse {
    const char* name;
    int checkedFrom;        // the least mode that reports it
    bool definedOtherwise;  // whether it may run unchecked (it is not undefined behaviour then)
    const char* message;    // what the line on stderr says
    std::function<void()> run;
};

void PrintTo(const misuse& m, std::ostream* out) { *out << m.name; }

template <class ListOverResource>
void mergeBetweenUnequalAllocators() {
    aResource one;
    aResource two;
    ListOverResource list({1}, &one);
    ListOverResource other({2}, &two);
    list.merge(other);
}

std::vector<misuse> misuses() {
    return {
        {"dereference of end()", fast, false,
         "linkedlists: iterator operator\\*: attempt to dereference an end",
         [] {
             const ints list{1};
             static_cast<void>(*list.end());
         }},
        {"dereference of before_begin()", fast, false,
         "attempt to dereference an end, before-begin or singular",
         [] {
             const ints list{1};
             static_cast<void>(*list.before_begin());
         }},
        {"arrow on a singular iterator", fast, false, "iterator operator->: attempt to dereference",
         [] {
             const ints::const_iterator singular;
             static_cast<void>(singular.operator->());
         }},
        {"arrow on before_begin()", fast, false, "iterator operator->: attempt to dereference",
         [] {
             const ints list{1};
             static_cast<void>(list.before_begin().operator->());
         }},
        {"increment of end()", fast, false,
         "iterator operator\\+\\+: attempt to increment an end or singular",
         [] {
             const ints list;
             auto end = list.end();
             ++end;
         }},
        {"pop_front of an empty list", fast, false, "linkedlists: pop_front: the list is empty",
         [] {
             sortedInts list;
             list.pop_front();
         }},
        {"erase_after the final element", fast, false, "erase_after: no element follows the position",
         [] {
             ints list{1, 2};
             list.erase_after(std::next(list.cbegin()));
         }},
        {"erase_after at end()", fast, false, "erase_after: the position is the end",
         [] {
             sortedInts list{1};
             list.erase_after(list.cend());
         }},
        {"erase_after a range whose end comes first", fast, false,
         "erase_after: the range's end does not follow",
         [] {
             ints list{1, 2, 3};
             list.erase_after(std::next(list.cbegin()), list.cbegin());
         }},
        {"erase_after up to before_begin()", fast, false,
         "erase_after: the range's end is before_begin\\(\\)",
         [] {
             ints list{1, 2};
             list.erase_after(list.cbefore_begin(), list.cbefore_begin());
         }},
        {"splice_after of a range up to before_begin()", fast, false,
         "splice_after: the range's end is before_begin\\(\\)",
         [] {
             ints list{1};
             ints other{2, 3};
             list.splice_after(list.cbegin(), other, other.cbefore_begin(), other.cbefore_begin());
         }},
        {"insert_after at end()", fast, false, "insert_after: the position is the end",
         [] {
             ints list{1};
             list.insert_after(list.cend(), 2);
         }},
        {"emplace_after at end()", fast, false, "emplace_after: the position is the end",
         [] {
             ints list;
             list.emplace_after(list.cend(), 2);
         }},
        {"erase at before_begin()", fast, false, "erase: the position is before_begin",
         [] {
             ints list{1};
             list.erase(list.cbefore_begin());
         }},
        // Fast mode finds it by walking the list to its end; extensive mode knows the iterator's
        // list and says so first.
        {"erase of an element of another list", fast, false,
         "erase: the (position is not an element of this list|iterator belongs to another list)",
         [] {
             ints list{1, 2};
             const ints other{3};
             list.erase(other.cbegin());
         }},
        {"splice_after of the element after the final one", fast, false,
         "splice_after: no element follows the position",
         [] {
             ints list{1};
             ints other{2};
             list.splice_after(list.cbegin(), other, other.cbegin());
         }},
        {"splice_after between unequal allocators", fast, false,
         "splice_after: the lists' allocators are not equal",
         [] {
             aResource one;
             aResource two;
             intsOverResource list({1}, &one);
             intsOverResource other({2}, &two);
             list.splice_after(list.cbegin(), other);
         }},
        {"merge between unequal allocators", fast, false, "merge: the lists' allocators are not equal",
         &mergeBetweenUnequalAllocators<sortedIntsOverResource>},
        {"merge of insertion-order lists between unequal allocators", fast, false,
         "merge: the lists' allocators are not equal", &mergeBetweenUnequalAllocators<intsOverResource>},
        {"insert of a node handle from a list with an unequal allocator", fast, false,
         "insert: the node handle's allocator is not equal to the list's",
         [] {
             aResource one;
             aResource two;
             sortedIntsOverResource list({1}, &one);
             sortedIntsOverResource other({2}, &two);
             list.insert(other.extract(2));
         }},
        {"a block the pool never made", fast, false,
         "nodePool::deallocate: the pool never made a block of this size",
         [] {
             linkedlists::nodePool pool;
             alignas(16) unsigned char stray[16] = {};
             pool.deallocate(stray, sizeof stray, 8);
         }},
        {"a block given back twice", fast, false, "nodePool::deallocate: the block is given back twice",
         [] {
             linkedlists::nodePool pool;
             void* block = pool.allocate(16, 8);
             pool.deallocate(block, 16, 8);
             pool.deallocate(block, 16, 8);
         }},
        {"an iterator of another list", extensive, false,
         "insert_after: the iterator belongs to another list",
         [] {
             ints list{1};
             ints other{2};
             list.insert_after(other.cbegin(), 3);
         }},
        {"before_begin() of another list", extensive, false,
         "erase_after: the iterator belongs to another list",
         [] {
             ints list{1};
             ints other{2};
             list.erase_after(other.cbefore_begin());
         }},
        {"an iterator that went with its element in a swap", extensive, false,
         "erase_after: the iterator belongs to another list",
         [] {
             ints list{1, 2, 3};
             ints other{10};
             const auto it = std::next(list.cbegin());
             list.swap(other);
             list.erase_after(it);
         }},
        {"an iterator that went with its element in a splice", extensive, false,
         "insert_after: the iterator belongs to another list",
         [] {
             ints list{1, 2};
             ints other{3};
             const auto first = list.cbegin();
             other.splice_after(other.cbegin(), list);
             list.insert_after(first, 4);
         }},
        {"comparison of an iterator whose element is gone", debug, false,
         "iterator comparison: the element is gone",
         [] {
             aResource one;
             aResource two;
             intsOverResource list({1, 2}, &one);
             const auto it = list.cbegin();
             const intsOverResource moved(std::move(list), &two);
             static_cast<void>(it == moved.cbegin());
         }},
        {"comparison with a singular iterator", debug, false,
         "iterator comparison: the iterators are not of one list, or one of them is singular",
         [] {
             const ints list{1};
             static_cast<void>(list.cbegin() != ints::const_iterator{});
         }},
        {"a splice into its own range", extensive, false,
         "splice_after: the position lies in the range moved",
         [] {
             ints list{1, 2, 3, 4};
             list.splice_after(std::next(list.cbegin()), list, list.cbefore_begin(),
                               std::next(list.cbegin(), 3));
         }},
        {"a comparison that says a < b and b < a", extensive, true,
         "the comparison says both a < b and b < a",
         [] {
             linkedlists::orderedLinkedList<int, alwaysLess> list;
             list.insert(1);
             list.insert(2);
             list.insert(3);
         }},
        {"a sort by a comparison that says a < b and b < a", extensive, true,
         "merge or sort: the comparison says both a < b and b < a",
         [] {
             ints list{3, 1, 2};
             list.sort(alwaysLess());
         }},
        {"a write through firstPtr() that breaks the order", debug, true,
         "linkedlists: insert: the sorted list is out of order",
         [] {
             sortedInts list{1, 2, 3};
             list.firstPtr()->info = 9;
             list.insert(4);
         }},
        {"a count that is not the chain's length", debug, false, "count is not the chain's length",
         [] {
             tamperedList list;
             list.insert(1);
             list.miscount();
             list.insert(2);
         }},
        {"a chain longer than its count", debug, false, "count is not the chain's length",
         [] {
             tamperedList list;
             list.insert(1);
             linkedlists::nodeType<int> extra{2, nullptr};
             list.overrun(extra);
             list.insert(3);
             list.endAtLast();
         }},
        {"a last that is not the final node", debug, false, "last is not the chain's final node",
         [] {
             tamperedList list;
             list.insert(1);
             list.insert(2);
             list.misplaceLast();
             list.insert(3);
         }},
    };
}

class checkedMisuse : public ::testing::TestWithParam<misuse> {};

TEST_P(checkedMisuse, stopsWithItsMessageWhereItsModeIsOn) {
    const misuse& m = GetParam();
    if (mode >= m.checkedFrom) {
        EXPECT_DEATH(m.run(), m.message);
    } else if (m.definedOtherwise) {
        m.run();  // not reported: it runs to its end
    } else {
        GTEST_SKIP() << "undefined behaviour where the mode does not check it";
    }
}

INSTANTIATE_TEST_SUITE_P(hardening, checkedMisuse, ::testing::ValuesIn(misuses()),
                         [](const ::testing::TestParamInfo<misuse>& instance) {
                             std::string name;
                             for (const char* c = instance.param.name; *c != '\0'; ++c) {
                                 name += std::isalnum(static_cast<unsigned char>(*c)) != 0 ? *c : '_';
                             }
                             return name;
                         });

// A handler of the user's replaces the one that aborts: here it throws, so that a violation in
// an operation that may throw becomes an exception the test can catch.
#if LINKEDLISTS_HARDENING >= LINKEDLISTS_HARDENING_EXTENSIVE
[[noreturn]] void throwingHandler(const char* operation, const char* what, const char*, int) {
    throw std::logic_error(std::string(operation) + ": " + what);
}

TEST(hardeningHandler, canTurnAViolationIntoAnException) {
    const auto previous = linkedlists::set_hardening_handler(&throwingHandler);
    ints list{3, 1, 2};
    EXPECT_THROW(list.sort(alwaysLess()), std::logic_error);
    EXPECT_EQ(list.size(), 3u);  // the sort's failure keeps every element
    linkedlists::set_hardening_handler(previous);
}
#elif LINKEDLISTS_HARDENING == LINKEDLISTS_HARDENING_NONE
TEST(hardeningHandler, isCompiledOutWithItsChecks) {
    // The macro neither evaluates its condition nor reports.
    bool evaluated = false;
    LINKEDLISTS_CHECK(FAST, (evaluated = true, false), "test", "never reported");
    EXPECT_FALSE(evaluated);
}
#endif

#if LINKEDLISTS_HARDENING != LINKEDLISTS_HARDENING_NONE
void returningHandler(const char*, const char*, const char*, int) {
    std::fputs("the handler returned\n", stderr);
}

// A handler that returns does not let the operation go on: the program aborts right after it.
TEST(hardeningHandler, abortsWhenTheHandlerReturns) {
    EXPECT_EXIT(
        {
            linkedlists::set_hardening_handler(&returningHandler);
            LINKEDLISTS_CHECK(FAST, false, "a check", "that fails");
            std::fputs("the check went on\n", stderr);
        },
        ::testing::KilledBySignal(SIGABRT), "the handler returned");
}

// A null handler puts back the one that aborts, rather than leaving none to call.
TEST(hardeningHandler, nullPutsBackTheHandlerThatAborts) {
    const auto previous = linkedlists::set_hardening_handler(&returningHandler);
    EXPECT_EQ(linkedlists::set_hardening_handler(nullptr), &returningHandler);
    EXPECT_EXIT(LINKEDLISTS_CHECK(FAST, false, "a check", "that fails"), ::testing::KilledBySignal(SIGABRT),
                "linkedlists: a check: that fails");
    EXPECT_NE(linkedlists::set_hardening_handler(previous), nullptr);
}

// The message is one whole line, line end included, so that it stands apart from what follows
// on stderr.
TEST(hardeningHandler, writesTheMessageAsOneLine) {
    EXPECT_DEATH(sortedInts().pop_front(), "linkedlists: pop_front: the list is empty \\([^()]+:[0-9]+\\)\n");
}
#endif

// The checks never report a correct use: iterators that moved with their elements to another
// list in a splice or a swap still work there.
TEST(hardeningHandler, reportsNothingForIteratorsThatMovedWithTheirElements) {
    ints list{1, 2};
    ints other{3};
    const auto two = std::next(list.cbegin());
    other.splice_after(other.cbegin(), list);
    other.insert_after(two, 4);
    ints swapped{5};
    swap(swapped, other);
    swapped.erase_after(two);
    EXPECT_EQ(std::vector<int>(swapped.begin(), swapped.end()), (std::vector<int>{3, 1, 2}));
    EXPECT_TRUE(list.empty());
}

// Iterators and their elements, in both kinds of list. The iterator at an element of {1, 2, 2, 3}
// is kept across a change of the list; where the change leaves it valid it must read its element
// and be taken as a position by the list that now holds the element, in every mode; where the
// change removes the element, debug mode reports its use.
template <class List>
class iteratorValidity : public ::testing::Test {};

struct kindName {
    template <class List>
    static std::string GetName(int /*index*/) {
        return std::is_same_v<typename List::iterator, typename List::const_iterator> ? "ordered"
                                                                                      : "unordered";
    }
};

using bothKinds = ::testing::Types<ints, sortedInts>;
TYPED_TEST_SUITE(iteratorValidity, bothKinds, kindName);

template <class List>
constexpr bool isSorted = std::is_same_v<typename List::iterator, typename List::const_iterator>;

// Whether `it` stands on one of `list`'s elements.
template <class List>
bool standsIn(const List& list, typename List::const_iterator it) {
    for (auto at = list.cbegin(); at != list.cend(); ++at) {
        if (at == it) {
            return true;
        }
    }
    return false;
}

// A change that must leave the iterator at element `index` valid. `to` is a second list,
// {0, 7}; when `moves` is set the element ends in it, otherwise it stays in `from`, and `from`
// is destroyed before the iterator is used in `to`.
template <class List>
struct keepingChange {
    const char* name;
    int index;
    bool moves;
    std::function<void(List& from, std::optional<List>& to)> change;
};

template <class List>
std::vector<keepingChange<List>> keepingChanges() {
    using to = std::optional<List>;
    std::vector<keepingChange<List>> changes{
        {"erase_after of the element before", 3, false,
         [](List& from, to&) { from.erase_after(from.cbegin()); }},
        {"erase of another element", 1, false,
         [](List& from, to&) { from.erase(std::next(from.cbegin(), 2)); }},
        {"erase_after of a range that stops at it", 2, false,
         [](List& from, to&) { from.erase_after(from.cbegin(), std::next(from.cbegin(), 2)); }},
        {"pop_front", 1, false, [](List& from, to&) { from.pop_front(); }},
        {"remove of other values", 0, false, [](List& from, to&) { from.remove(2); }},
        {"unique, which keeps it", 1, false, [](List& from, to&) { from.unique(); }},
        {"deleteNode of another element", 2, false, [](List& from, to&) { from.deleteNode(1); }},
        {"insert", 2, false, [](List& from, to&) { from.insert(2); }},
        {"a copy made of the list", 1, false, [](List& from, to&) { const List copy(from); }},
        {"the list copied into another", 1, false, [](List& from, to& other) { *other = from; }},
        {"another list merged in", 3, false, [](List& from, to& other) { from.merge(*other); }},
        {"merge into another list", 2, true, [](List& from, to& other) { other->merge(from); }},
        {"move construction", 1, true, [](List& from, to& other) { other.emplace(std::move(from)); }},
        {"move assignment", 1, true, [](List& from, to& other) { *other = std::move(from); }},
        {"swap", 3, true, [](List& from, to& other) { swap(from, *other); }},
    };
    if constexpr (!isSorted<List>) {
        const std::vector<keepingChange<List>> more{
            {"push_front and push_back", 1, false,
             [](List& from, to&) {
                 from.push_front(0);
                 from.push_back(9);
             }},
            {"insert_after it", 1, false,
             [](List& from, to&) { from.insert_after(std::next(from.cbegin()), 5); }},
            {"emplace_after before it", 1, false,
             [](List& from, to&) { from.emplace_after(from.cbegin(), 5); }},
            {"resize that keeps it", 1, false, [](List& from, to&) { from.resize(2); }},
            {"sort", 0, false, [](List& from, to&) { from.sort(std::greater<>()); }},
            {"reverse", 3, false, [](List& from, to&) { from.reverse(); }},
            {"splice_after within the list", 3, false,
             [](List& from, to&) {
                 from.splice_after(from.cbefore_begin(), from, std::next(from.cbegin(), 2));
             }},
            {"splice_after of the whole list", 2, true,
             [](List& from, to& other) { other->splice_after(other->cbegin(), from); }},
            {"splice_after of the element", 1, true,
             [](List& from, to& other) { other->splice_after(other->cbefore_begin(), from, from.cbegin()); }},
            {"splice_after of a range", 2, true,
             [](List& from, to& other) {
                 other->splice_after(other->cbegin(), from, from.cbegin(), std::next(from.cbegin(), 3));
             }},
        };
        changes.insert(changes.end(), more.begin(), more.end());
    }
    return changes;
}

// The iterator reads its element, stands in `holder`, and `holder` takes it as a position.
template <class List>
void expectUsable(List& holder, typename List::const_iterator it, int value) {
    EXPECT_EQ(*it, value);
    ASSERT_TRUE(standsIn(holder, it));
    const auto size = holder.size();
    holder.erase(it);
    EXPECT_EQ(holder.size(), size - 1);
}

TYPED_TEST(iteratorValidity, staysValidWhereTheElementStaysOrMovesWithIt) {
    for (const auto& c : keepingChanges<TypeParam>()) {
        SCOPED_TRACE(c.name);
        std::optional<TypeParam> to(TypeParam{0, 7});
        typename TypeParam::const_iterator it;
        int value = 0;
        {
            TypeParam from{1, 2, 2, 3};
            it = std::next(from.cbegin(), c.index);
            value = *it;
            c.change(from, to);
            if (!c.moves) {
                expectUsable(from, it, value);
            }
        }
        if (c.moves) {
            expectUsable(*to, it, value);
        }
    }
}

// end() and before_begin() belong to their list, whatever happens to its elements: they stay
// with a list that is cleared or moved from, also once the list its elements went to is gone.
TYPED_TEST(iteratorValidity, keepsEndAndBeforeBeginThroughClearAndMoves) {
    TypeParam list{1, 2};
    const auto end = list.cend();
    const auto beforeBegin = list.cbefore_begin();
    list.clear();
    list.insert(4);
    EXPECT_EQ(*std::next(beforeBegin), 4);
    {
        const TypeParam taken(std::move(list));
        EXPECT_EQ(std::vector<int>(taken.begin(), taken.end()), std::vector<int>{4});
    }
    list.insert(5);
    list.insert(6);
    list.erase_after(beforeBegin);
    EXPECT_EQ(std::vector<int>(list.begin(), list.end()), std::vector<int>{6});
    EXPECT_EQ(std::next(list.cbegin()), end);
}

// The same when a merge, a swap or a splice gives its elements to another list: end() and
// before_begin() stay with their own list, also once the one that took the elements is gone.
TYPED_TEST(iteratorValidity, keepsEndAndBeforeBeginWhenItsElementsGoToAnotherList) {
    std::vector<std::pair<const char*, std::function<void(TypeParam & from, TypeParam & to)>>> changes{
        {"merge into another list", [](TypeParam& from, TypeParam& to) { to.merge(from); }},
        {"swap", [](TypeParam& from, TypeParam& to) { swap(from, to); }},
    };
    if constexpr (!isSorted<TypeParam>) {
        changes.emplace_back("splice_after of the whole list", [](TypeParam& from, TypeParam& to) {
            to.splice_after(to.cbefore_begin(), from);
        });
        changes.emplace_back("splice_after of a range", [](TypeParam& from, TypeParam& to) {
            to.splice_after(to.cbefore_begin(), from, from.cbefore_begin(), from.cend());
        });
    }
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        TypeParam list{1, 2};
        const auto end = list.cend();
        const auto beforeBegin = list.cbefore_begin();
        {
            TypeParam other;
            change(list, other);
            EXPECT_EQ(std::vector<int>(other.begin(), other.end()), (std::vector<int>{1, 2}));
        }
        ASSERT_TRUE(list.empty());
        list.insert(4);
        EXPECT_EQ(*std::next(beforeBegin), 4);
        EXPECT_EQ(std::next(list.cbegin()), end);
        list.erase_after(beforeBegin);
        EXPECT_EQ(list.cbegin(), end);
    }
}

// A sorted merge whose comparison throws gives the nodes it has not placed back to the other
// list, and their iterators with them: they work there once the merging list is gone.
TEST(iteratorValidity, followTheirElementsBackWhenASortedMergeThrows) {
    using throwing = linkedlists::orderedLinkedList<int, listtest::throwsAfter>;
    const auto left = std::make_shared<int>(1000);
    throwing other({5, 6, 7}, listtest::throwsAfter{left});
    const auto seven = std::next(other.cbegin(), 2);
    {
        throwing list({1}, listtest::throwsAfter{left});
        *left = 0;
        EXPECT_THROW(list.merge(other), std::runtime_error);
        *left = 1000;
        ASSERT_TRUE(standsIn(other, seven));
    }
    expectUsable(other, seven, 7);
}

// Threads that read one list at once, each making and dropping iterators of it, share its
// registry of iterators in debug mode; the mutex keeps it whole.
TYPED_TEST(iteratorValidity, survivesThreadsReadingOneListAtOnce) {
    std::vector<int> values(200);
    std::iota(values.begin(), values.end(), 0);
    const TypeParam list(values.begin(), values.end());
    const int expected = std::accumulate(values.begin(), values.end(), 0);
    const auto read = [&list, expected] {
        for (int round = 0; round < 300; ++round) {
            int sum = 0;
            for (auto it = list.cbegin(); it != list.cend(); ++it) {
                const auto copy = it;
                sum += *copy;
            }
            if (sum != expected) {
                return false;
            }
        }
        return true;
    };
    bool firstRead = false;
    bool secondRead = false;
    std::thread first([&] { firstRead = read(); });
    std::thread second([&] { secondRead = read(); });
    first.join();
    second.join();
    EXPECT_TRUE(firstRead);
    EXPECT_TRUE(secondRead);
}

#if LINKEDLISTS_HARDENING >= LINKEDLISTS_HARDENING_DEBUG
// Copies register with the list, so a debug iterator is no longer trivially copyable.
static_assert(!std::is_trivially_copyable_v<ints::const_iterator>);

// A change that removes the element at `index` of {1, 2, 2, 3}, or all elements at once.
template <class List>
struct removingChange {
    const char* name;
    int index;
    std::function<void(List&)> change;
};

template <class List>
std::vector<removingChange<List>> removingChanges() {
    std::vector<removingChange<List>> changes{
        {"erase_after", 1, [](List& list) { list.erase_after(list.cbegin()); }},
        {"erase_after a range", 2,
         [](List& list) { list.erase_after(list.cbegin(), std::next(list.cbegin(), 3)); }},
        {"erase", 1, [](List& list) { list.erase(std::next(list.cbegin())); }},
        {"pop_front", 0, [](List& list) { list.pop_front(); }},
        {"deleteNode", 3, [](List& list) { list.deleteNode(3); }},
        {"remove", 2, [](List& list) { list.remove(2); }},
        {"remove_if", 0, [](List& list) { list.remove_if([](int element) { return element < 2; }); }},
        {"unique", 2, [](List& list) { list.unique(); }},
        {"erase of a value", 3, [](List& list) { erase(list, 3); }},
        {"erase_if", 1, [](List& list) { erase_if(list, [](int element) { return element == 2; }); }},
        {"clear", 1, [](List& list) { list.clear(); }},
        {"destroyList", 1, [](List& list) { list.destroyList(); }},
        {"initializeList", 3, [](List& list) { list.initializeList(); }},
        {"copy assignment", 1,
         [](List& list) {
             const List other{5, 6};
             list = other;
         }},
        {"move assignment", 1,
         [](List& list) {
             list = List{5, 6};
         }},
        {"copyList", 0,
         [](List& list) {
             const List other{5};
             list.copyList(other);
         }},
    };
    if constexpr (isSorted<List>) {
        changes.push_back({"copyList of elements out of order, which sorts them", 1, [](List& list) {
                               const ints loose{6, 5};
                               list.copyList(loose);
                           }});
    } else {
        const std::vector<removingChange<List>> more{
            {"resize that drops it", 3, [](List& list) { list.resize(2); }},
            {"assign of copies", 1, [](List& list) { list.assign(2, 5); }},
            {"assign of a range", 1,
             [](List& list) {
                 const std::vector<int> values{5, 6};
                 list.assign(values.begin(), values.end());
             }},
            {"assign of a list of values", 1,
             [](List& list) {
                 list.assign({5, 6});
             }},
        };
        changes.insert(changes.end(), more.begin(), more.end());
    }
    return changes;
}

TYPED_TEST(iteratorValidity, reportsTheUseOfAnIteratorWhoseElementIsGone) {
    for (const auto& c : removingChanges<TypeParam>()) {
        SCOPED_TRACE(c.name);
        TypeParam list{1, 2, 2, 3};
        const auto it = std::next(list.cbegin(), c.index);
        c.change(list);
        EXPECT_DEATH(static_cast<void>(*it),
                     "linkedlists: iterator operator\\*: the element is gone \\(erased");
    }
}

// Each use of a gone iterator is reported: through it, and as a position or a range's end.
TYPED_TEST(iteratorValidity, reportsEachUseOfAGoneIterator) {
    using const_iterator = typename TypeParam::const_iterator;
    struct use {
        const char* name;
        const char* message;
        std::function<void(TypeParam&, const_iterator)> run;
    };
    std::vector<use> uses{
        {"operator->", "iterator operator->: the element is gone",
         [](TypeParam&, const_iterator gone) { static_cast<void>(gone.operator->()); }},
        {"operator++", "iterator operator\\+\\+: the element is gone",
         [](TypeParam&, const_iterator gone) { ++gone; }},
        {"a copy", "iterator operator\\*: the element is gone",
         [](TypeParam&, const_iterator gone) {
             const_iterator copy;
             copy = gone;
             static_cast<void>(*copy);
         }},
        {"erase_after", "erase_after: the position's element is gone",
         [](TypeParam& list, const_iterator gone) { list.erase_after(gone); }},
        {"erase", "erase: the position's element is gone",
         [](TypeParam& list, const_iterator gone) { list.erase(gone); }},
        {"the end of erase_after's range", "erase_after: the range's end is gone",
         [](TypeParam& list, const_iterator gone) { list.erase_after(list.cbefore_begin(), gone); }},
    };
    if constexpr (!isSorted<TypeParam>) {
        const std::vector<use> more{
            {"insert_after", "insert_after: the position's element is gone",
             [](TypeParam& list, const_iterator gone) { list.insert_after(gone, 5); }},
            {"emplace_after", "emplace_after: the position's element is gone",
             [](TypeParam& list, const_iterator gone) { list.emplace_after(gone, 5); }},
            {"splice_after's position", "splice_after: the position's element is gone",
             [](TypeParam& list, const_iterator gone) {
                 TypeParam other{8};
                 list.splice_after(gone, other);
             }},
            {"splice_after's element", "splice_after: the position's element is gone",
             [](TypeParam& list, const_iterator gone) {
                 TypeParam other{8};
                 other.splice_after(other.cbegin(), list, gone);
             }},
            {"the end of splice_after's range", "splice_after: the range's end is gone",
             [](TypeParam& list, const_iterator gone) {
                 TypeParam other{8};
                 other.splice_after(other.cbegin(), list, list.cbefore_begin(), gone);
             }},
        };
        uses.insert(uses.end(), more.begin(), more.end());
    }
    for (const use& u : uses) {
        SCOPED_TRACE(u.name);
        TypeParam list{1, 2, 2, 3};
        const const_iterator gone = std::next(list.cbegin());
        list.erase_after(list.cbegin());
        EXPECT_DEATH(u.run(list, gone), u.message);
    }
}

// A destroyed list takes all of its iterators with it, end() and before_begin() as well; a list
// that lives on keeps its end(), which is then reported as an end, not as gone.
TYPED_TEST(iteratorValidity, reportsTheIteratorsOfADestroyedList) {
    typename TypeParam::const_iterator element;
    typename TypeParam::const_iterator end;
    typename TypeParam::const_iterator beforeBegin;
    {
        TypeParam list{1, 2};
        element = list.cbegin();
        end = list.cend();
        beforeBegin = list.cbefore_begin();
    }
    EXPECT_DEATH(static_cast<void>(*element), "iterator operator\\*: the element is gone");
    EXPECT_DEATH(++end, "iterator operator\\+\\+: the element is gone");
    EXPECT_DEATH(++beforeBegin, "iterator operator\\+\\+: the element is gone");
    TypeParam other{3};
    EXPECT_DEATH(other.erase_after(beforeBegin), "erase_after: the position's element is gone");

    TypeParam cleared{1};
    auto clearedEnd = cleared.cend();
    cleared.clear();
    EXPECT_DEATH(++clearedEnd, "iterator operator\\+\\+: attempt to increment an end");
}

// The insertion-order list's mutable iterator is tracked as its constant one is, and a gone one
// converts to a gone constant iterator.
TEST(iteratorValidity, reportsAGoneMutableIteratorAndItsConstantForm) {
    ints list{1, 2};
    const ints::iterator it = list.begin();
    list.pop_front();
    EXPECT_DEATH(*it = 5, "iterator operator\\*: the element is gone");
    EXPECT_DEATH(static_cast<void>(*ints::const_iterator(it)), "iterator operator\\*: the element is gone");
}
#else
// Without debug mode an iterator is one word, copied as it is, as in a build without the checks;
// the safe iterators' steps are compiled out.
static_assert(std::is_trivially_copyable_v<ints::const_iterator> &&
              std::is_trivially_copyable_v<ints::iterator>);
static_assert(LINKEDLISTS_HARDENING >= LINKEDLISTS_HARDENING_EXTENSIVE ||
              sizeof(ints::const_iterator) == sizeof(std::uintptr_t));

TEST(iteratorValidity, compilesOutTheSafeIteratorsSteps) {
    bool evaluated = false;
    LINKEDLISTS_SAFE_ITERATORS(evaluated = true);
    EXPECT_FALSE(evaluated);
}
#endif

// Between lists with unequal allocators that do not propagate, a swap or a move copies or moves
// the elements into new nodes, so the iterators at the old ones are gone; with equal allocators
// they go along with their elements.
template <class List>
class iteratorsAcrossAllocators : public ::testing::Test {};

using bothKindsOverResources = ::testing::Types<intsOverResource, sortedIntsOverResource>;
TYPED_TEST_SUITE(iteratorsAcrossAllocators, bothKindsOverResources, kindName);

TYPED_TEST(iteratorsAcrossAllocators, goWithTheirElementsInASwapOfEqualAllocators) {
    aResource resource;
    TypeParam mine({1, 2}, &resource);
    TypeParam theirs({3}, &resource);
    const auto two = std::next(mine.cbegin());
    const auto three = theirs.cbegin();
    swap(mine, theirs);
    expectUsable(theirs, two, 2);
    expectUsable(mine, three, 3);
}

#if LINKEDLISTS_HARDENING >= LINKEDLISTS_HARDENING_DEBUG
TYPED_TEST(iteratorsAcrossAllocators, areGoneAfterASwapOrAMoveBetweenUnequalOnes) {
    aResource one;
    aResource two;
    const char* const gone = "iterator operator\\*: the element is gone";
    {
        TypeParam mine({1, 2}, &one);
        TypeParam theirs({3}, &two);
        const auto minePosition = mine.cbegin();
        const auto theirPosition = theirs.cbegin();
        swap(mine, theirs);
        EXPECT_DEATH(static_cast<void>(*minePosition), gone);
        EXPECT_DEATH(static_cast<void>(*theirPosition), gone);
    }
    {
        TypeParam source({1, 2}, &one);
        const auto position = source.cbegin();
        const TypeParam moved(std::move(source), &two);
        EXPECT_DEATH(static_cast<void>(*position), gone);
    }
    {
        TypeParam source({1, 2}, &one);
        TypeParam target({3}, &two);
        const auto sourcePosition = source.cbegin();
        const auto targetPosition = target.cbegin();
        target = std::move(source);
        EXPECT_DEATH(static_cast<void>(*sourcePosition), gone);
        EXPECT_DEATH(static_cast<void>(*targetPosition), gone);
    }
}
#endif

}  // namespace
