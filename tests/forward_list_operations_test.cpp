// The operations the lists share with std::forward_list, checked against it as the model: the
// insertion-order list under a long random script of edits at every position, the ends of each
// operation in tables, and the sorted list's own merge, searches and removals.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <forward_list>
#include <iterator>
#include <limits>
#include <map>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

#include <linkedlists/nodePool.h>

#include "listTestSupport.h"
#include "withoutPmr.h"

#if LINKEDLISTS_HAS_PMR
#include <memory_resource>
#endif

using namespace listtest;

namespace {

// The list's elements and its ends agree with the model; `last` is checked by appending a value
// no element has and finding it at the end, then taking it off again through a fresh walk.
template <class List>
void expectSameAs(List& list, const std::forward_list<int>& model, const char* step) {
    // The model is copied into a vector because std::forward_list has neither size() nor back(),
    // and both are needed below.
    const std::vector<int> expected(model.begin(), model.end());
    // ASSERT_EQ leaves only this helper when it fails, so a caller that goes on editing has to ask
    // HasFatalFailure() itself, as the random script does.
    ASSERT_EQ(elementsOf(list), expected) << step;
    ASSERT_EQ(list.size(), expected.size()) << step;
    // back() needs an element to refer to, so an empty list skips this check.
    if (!expected.empty()) {
        ASSERT_EQ(list.back(), expected.back()) << step << ": last is not the final node";
    }
    expectConsistent(list);
}

// A position in both: the index'th position counting before_begin() as 0.
template <class It>
It nth(It at, std::size_t index) {
    // In a list of n elements, index n reaches the final element and n + 1 reaches end(). A larger
    // index would step past end(), so callers keep to that range.
    std::advance(at, static_cast<std::ptrdiff_t>(index));
    return at;
}

// Each step makes one random edit to the list and the same edit to the model, then compares them
// in full, so a failure names the first step at which they differ. The seed is fixed, so a failing
// step comes back on the next run with the same standard library. The distributions may draw other
// numbers in another library.
TEST(forwardListModel, aRandomScriptOfEditsGivesWhatForwardListGives) {
    std::mt19937 random(20261222);
    unorderedLinkedList<int> list;
    unorderedLinkedList<int> other;
    std::forward_list<int> model;
    std::forward_list<int> otherModel;
    int next = 0;
    // std::forward_list keeps no count, so the length is found by walking the model. It comes from
    // the model and not from the list under test, so a wrong size() in the list cannot steer the
    // script.
    const auto size = [&model] {
        return static_cast<std::size_t>(std::distance(model.begin(), model.end()));
    };
    // The bound is inclusive: pick(3) gives 0, 1, 2 or 3, and pick(0) gives 0.
    const auto pick = [&random](std::size_t bound) {
        return std::uniform_int_distribution<std::size_t>(0, bound)(random);
    };
    for (int step = 0; step < 4000; ++step) {
        const std::size_t n = size();
        // With an empty list this is 0, which is before_begin() and still a place to insert after.
        // With n = 5 it is 0 to 5, where 5 is the final element.
        const std::size_t at = pick(n);  // a position from before_begin() to the final element
        switch (random() % 16) {
            case 0:
                // The list's line raises next and the model's line reuses it, so these two lines
                // cannot change places.
                list.push_front(++next);
                model.push_front(next);
                break;
            case 1:
                list.push_back(++next);
                // std::forward_list has no push_back, so the model inserts after position n: its
                // final element, or before_begin() when it is empty.
                model.insert_after(nth(model.before_begin(), n), next);
                break;
            case 2:
                // pop_front on an empty std::forward_list is undefined, so an empty list sits this
                // step out.
                if (n > 0) {
                    list.pop_front();
                    model.pop_front();
                }
                break;
            case 3: {
                const int val = ++next;
                EXPECT_EQ(*list.insert_after(nth(list.cbefore_begin(), at), val), val);
                model.insert_after(nth(model.cbefore_begin(), at), val);
                break;
            }
            // The insertions of several elements return the last one inserted, or the position
            // when there is none.
            case 4: {
                // Zero copies is a wanted draw: it takes the path where nothing is inserted and
                // the returned iterator is the position itself.
                const std::size_t copies = pick(3);
                ++next;
                const auto inserted = list.insert_after(nth(list.cbefore_begin(), at), copies, next);
                const auto modelInserted = model.insert_after(nth(model.cbefore_begin(), at), copies, next);
                // Iterators of two containers cannot be compared with each other, so their
                // distances from before_begin() are. Two copies inserted after position 3 must
                // give 5 on both sides, and no copies must give 3.
                EXPECT_EQ(std::distance(list.before_begin(), inserted),
                          std::distance(model.before_begin(), modelInserted));
                break;
            }
            case 5: {
                const std::vector<int> values{next + 1, next + 2, next + 3};
                next += 3;
                // The end of the range is drawn from 0 to 3 elements in, so the range may be
                // empty, partial or whole. All three numbers are used up either way, which keeps
                // later values distinct from these.
                const auto taken = values.begin() + static_cast<std::ptrdiff_t>(pick(3));
                const auto inserted = list.insert_after(nth(list.cbefore_begin(), at), values.begin(), taken);
                const auto modelInserted =
                    model.insert_after(nth(model.cbefore_begin(), at), values.begin(), taken);
                EXPECT_EQ(std::distance(list.before_begin(), inserted),
                          std::distance(model.before_begin(), modelInserted));
                break;
            }
            case 6:
                // When at equals n the position is the final element, and nothing follows it to
                // erase.
                if (at < n) {
                    list.erase_after(nth(list.cbefore_begin(), at));
                    model.erase_after(nth(model.cbefore_begin(), at));
                }
                break;
            case 7: {
                // With n = 5 and at = 2, stop is 2 to 5. Both ends of the range are exclusive,
                // hence stop + 1 in the calls: stop = 2 erases nothing, and stop = 5 passes end()
                // and erases elements 3, 4 and 5.
                const std::size_t stop = at + pick(n - at);  // (at, stop] is erased
                list.erase_after(nth(list.cbefore_begin(), at), nth(list.cbefore_begin(), stop + 1));
                model.erase_after(nth(model.cbefore_begin(), at), nth(model.cbefore_begin(), stop + 1));
                break;
            }
            case 8:
                list.emplace_after(nth(list.cbefore_begin(), at), ++next);
                model.emplace_after(nth(model.cbefore_begin(), at), next);
                break;
            case 9:
                other.push_back(++next);
                // A push to the front followed by a sort stands in for push_back, since the values
                // only grow. The splice below empties the model's source, so each visit to this
                // case moves a single element.
                otherModel.push_front(next);
                otherModel.sort();
                list.splice_after(nth(list.cbefore_begin(), at), other);
                model.splice_after(nth(model.cbefore_begin(), at), otherModel);
                break;
            case 10:
                // The guard also keeps n - 1 from wrapping round to a huge bound on an empty list.
                // As from is at most n - 1, an element follows it to be moved. When at is from or
                // from + 1, the standard says that the splice changes nothing, and the script
                // draws such pairs too.
                if (n >= 2) {
                    // one element moved within the list, to a place outside what it moves
                    const std::size_t from = pick(n - 1);
                    list.splice_after(nth(list.cbefore_begin(), at), list, nth(list.cbefore_begin(), from));
                    model.splice_after(nth(model.cbefore_begin(), at), model,
                                       nth(model.cbefore_begin(), from));
                }
                break;
            case 11:
                list.sort();
                model.sort();
                break;
            case 12:
                list.reverse();
                model.reverse();
                break;
            case 13: {
                // Reducing the values modulo 7 creates equal neighbours, which the growing numbers
                // of the other cases would seldom give unique() to remove. A -1 left by resize
                // stays -1, as the remainder keeps the sign of the dividend.
                for (auto& val : list) {
                    val %= 7;
                }
                for (auto& val : model) {
                    val %= 7;
                }
                // Both calls edit their lists as well as returning the number removed.
                // std::forward_list returns that number from C++20 on; before that its unique()
                // returns void.
                EXPECT_EQ(list.unique(), model.unique());
                break;
            }
            case 14: {
                // The length runs from 0 to n + 2, so this shrinks the list, leaves it alone or
                // grows it by one or two elements of -1.
                const std::size_t length = pick(n + 2);
                list.resize(length, -1);
                model.resize(length, -1);
                break;
            }
            case 15: {
                // With next = 10 the values are 15, 11 and 13, sorted to 11, 13, 15, and next
                // moves on to 16, past all of them.
                std::vector<int> sorted{next + 5, next + 1, next + 3};
                next += 6;
                std::sort(sorted.begin(), sorted.end());
                unorderedLinkedList<int> from(sorted.begin(), sorted.end());
                std::forward_list<int> fromModel(sorted.begin(), sorted.end());
                // merge requires both of its lists to be sorted, and earlier steps may have left
                // these in any order.
                list.sort();
                model.sort();
                list.merge(from);
                model.merge(fromModel);
                EXPECT_TRUE(from.empty());
                break;
            }
        }
        // The temporary string lives until the end of the full expression, so the pointer from
        // c_str() stays valid throughout the call.
        expectSameAs(list, model, ("step " + std::to_string(step)).c_str());
        // A failed ASSERT inside expectSameAs has returned only from there. Without this check the
        // script would go on editing two lists that already differ and bury the first failure
        // under later ones.
        if (::testing::Test::HasFatalFailure()) {
            return;
        }
    }
}

// A test case's name made of its description, for the tables below.
template <class Case>
std::string caseName(const ::testing::TestParamInfo<Case>& instance) {
    // GoogleTest accepts only letters, digits and underscores in a parameterized test's name, so
    // every other character becomes an underscore: "reverse of an empty list" turns into
    // reverse_of_an_empty_list.
    std::string name;
    for (const char* c = instance.param.name; *c != '\0'; ++c) {
        // std::isalnum is undefined for a negative argument other than EOF, which a plain char can
        // be, hence the cast.
        name += std::isalnum(static_cast<unsigned char>(*c)) != 0 ? *c : '_';
    }
    return name;
}

// The edges of the positional operations, each from a fresh list: what remains and where the
// final node ended up.
struct edgeCase {
    // Serves both as the test's name, through caseName, and as the label on a failed comparison.
    // Two descriptions that differ only in punctuation or spaces would give the same test name,
    // which GoogleTest refuses.
    const char* name;
    std::vector<int> start;
    // A plain function pointer is enough, because the lambdas in the table capture nothing. Their
    // auto& parameter is deduced from this signature when they are converted.
    void (*edit)(unorderedLinkedList<int>&);
    void (*model)(std::forward_list<int>&);
};

// In most rows the model makes the same call as the list. Where std::forward_list lacks the
// operation or leaves it undefined, such as push_back, splicing a whole list into itself or
// assigning from its own elements, the model's function sets the expected elements directly or
// leaves the start values alone.
const edgeCase edgeCases[] = {
    {"push_back into an empty list", {}, [](auto& l) { l.push_back(1); }, [](auto& m) { m.push_front(1); }},
    {"push_front into an empty list sets the final node",
     {},
     [](auto& l) {
         // On an empty list the first element is also the final one. The push_back that follows
         // shows whether push_front recorded that: 2 must come after 1.
         l.push_front(1);
         l.push_back(2);
     },
     [](auto& m) {
         m.assign({1, 2});
     }},
    {"pop_front of the only element", {5}, [](auto& l) { l.pop_front(); }, [](auto& m) { m.pop_front(); }},
    {"insert_after the final element",
     {1, 2},
     [](auto& l) { l.insert_after(std::next(l.cbegin()), 3); },
     [](auto& m) { m.insert_after(std::next(m.cbegin()), 3); }},
    {"insert_after before_begin of an empty list",
     {},
     [](auto& l) {
         l.insert_after(l.cbefore_begin(), {4, 5});
     },
     [](auto& m) {
         m.insert_after(m.cbefore_begin(), {4, 5});
     }},
    {"insert_after of nothing",
     {1},
     [](auto& l) { l.insert_after(l.cbegin(), 0, 9); },
     [](auto& m) { m.insert_after(m.cbegin(), 0, 9); }},
    {"erase_after the element before the final one",
     {1, 2, 3},
     [](auto& l) { l.erase_after(std::next(l.cbegin())); },
     [](auto& m) { m.erase_after(std::next(m.cbegin())); }},
    {"erase_after to the end",
     {1, 2, 3},
     [](auto& l) { l.erase_after(l.cbegin(), l.cend()); },
     [](auto& m) { m.erase_after(m.cbegin(), m.cend()); }},
    {"erase_after everything",
     {1, 2, 3},
     [](auto& l) { l.erase_after(l.cbefore_begin(), l.cend()); },
     [](auto& m) { m.erase_after(m.cbefore_begin(), m.cend()); }},
    {"erase of the final element",
     {1, 2, 3},
     [](auto& l) { l.erase(std::next(l.cbegin(), 2)); },
     [](auto& m) { m.erase_after(std::next(m.cbegin())); }},
    {"erase of the first element",
     {1, 2},
     [](auto& l) { l.erase(l.cbegin()); },
     [](auto& m) { m.pop_front(); }},
    {"splice_after of an element after itself does nothing",
     {1, 2, 3},
     [](auto& l) { l.splice_after(l.cbegin(), l, l.cbegin()); },
     [](auto& m) { m.splice_after(m.cbegin(), m, m.cbegin()); }},
    {"splice_after of the element already there does nothing",
     {1, 2, 3},
     [](auto& l) { l.splice_after(l.cbegin(), l, l.cbefore_begin()); },
     [](auto& m) { m.splice_after(m.cbegin(), m, m.cbefore_begin()); }},
    {"splice_after of the final element to the front",
     {1, 2, 3},
     [](auto& l) { l.splice_after(l.cbefore_begin(), l, std::next(l.cbegin())); },
     [](auto& m) { m.splice_after(m.cbefore_begin(), m, std::next(m.cbegin())); }},
    {"splice_after of a range to the end",
     {1, 2, 3, 4},
     [](auto& l) {
         // The range lies between its two exclusive ends, so it holds 1 and 2, which move behind
         // 4. The list becomes 3, 4, 1, 2 and its final node is now the one holding 2.
         l.splice_after(std::next(l.cbegin(), 3), l, l.cbefore_begin(), std::next(l.cbegin(), 2));
     },
     [](auto& m) {
         m.splice_after(std::next(m.cbegin(), 3), m, m.cbefore_begin(), std::next(m.cbegin(), 2));
     }},
    {"splice_after of a list into itself does nothing",
     {1, 2},
     [](auto& l) { l.splice_after(l.cbegin(), l); },
     [](auto&) {}},
    {"merge of a list with itself does nothing",
     {1, 2},
     [](auto& l) { l.merge(l); },
     [](auto& m) { m.merge(m); }},
    {"sort of one element", {1}, [](auto& l) { l.sort(); }, [](auto& m) { m.sort(); }},
    {"reverse of an empty list", {}, [](auto& l) { l.reverse(); }, [](auto& m) { m.reverse(); }},
    {"reverse moves the final node",
     {1, 2, 3},
     [](auto& l) {
         // After the reversal the old first node, holding 1, is the final one, and 0 has to be
         // linked behind it.
         l.reverse();
         l.push_back(0);
     },
     [](auto& m) {
         m.assign({3, 2, 1, 0});
     }},
    {"unique keeps the first of equal ones, to the end",
     {1, 1, 2, 2},
     [](auto& l) {
         // The old final node is one of those removed. The 9 must follow the 2 that was kept,
         // giving 1, 2, 9.
         l.unique();
         l.push_back(9);
     },
     [](auto& m) {
         m.assign({1, 2, 9});
     }},
    {"resize to nothing", {1, 2}, [](auto& l) { l.resize(0); }, [](auto& m) { m.resize(0); }},
    {"resize to fewer keeps the final node right",
     {1, 2, 3},
     [](auto& l) {
         // The cut removes the old final node, so the appended 7 must land behind 1.
         l.resize(1);
         l.push_back(7);
     },
     [](auto& m) {
         m.assign({1, 7});
     }},
    {"resize to more", {1}, [](auto& l) { l.resize(3); }, [](auto& m) { m.resize(3); }},
    {"assign from the list's own elements",
     {1, 2},
     [](auto& l) { l.assign(l.begin(), l.end()); },
     [](auto&) {}},
    {"assign of copies", {1, 2}, [](auto& l) { l.assign(3, 4); }, [](auto& m) { m.assign(3, 4); }},
};

class positionalEdges : public ::testing::TestWithParam<edgeCase> {};

// Compares the two lists twice: once for what the edit left, and once after an append, which would
// expose a final node that the edit failed to update even though the elements read correctly.
TEST_P(positionalEdges, agreeWithForwardList) {
    const edgeCase& edge = GetParam();
    unorderedLinkedList<int> list(edge.start.begin(), edge.start.end());
    std::forward_list<int> model(edge.start.begin(), edge.start.end());
    edge.edit(list);
    edge.model(model);
    expectSameAs(list, model, edge.name);
    list.push_back(100);  // lands after the final node only if last was kept right
    // The distance is the number of elements, so nth arrives at the model's final element, or at
    // before_begin() when the edit left nothing.
    model.insert_after(
        nth(model.before_begin(), static_cast<std::size_t>(std::distance(model.begin(), model.end()))), 100);
    expectSameAs(list, model, edge.name);
}

INSTANTIATE_TEST_SUITE_P(unorderedList, positionalEdges, ::testing::ValuesIn(edgeCases), caseName<edgeCase>);

TEST(unorderedListSort, isStableAndTakesAComparison) {
    std::vector<tagged> values;
    std::mt19937 random(7);
    for (int i = 0; i < 1000; ++i) {
        // A thousand values share 20 keys, so each key repeats many times, and the tags tell most
        // of the equal keys apart.
        values.push_back({static_cast<int>(random() % 20), static_cast<char>('a' + i % 26)});
    }
    unorderedLinkedList<tagged> list(values.begin(), values.end());
    // The list was filled on the line before, from the unsorted values. Sorting them earlier would
    // hand list.sort() an input already in order.
    std::stable_sort(values.begin(), values.end());
    list.sort();
    ASSERT_EQ(list.size(), values.size());
    // Key and tag are compared by name, so elements with equal keys that changed places are
    // noticed wherever their tags differ.
    EXPECT_TRUE(std::equal(list.begin(), list.end(), values.begin(), [](const tagged& a, const tagged& b) {
        return a.key == b.key && a.tag == b.tag;
    }));

    list.sort([](const tagged& a, const tagged& b) { return b.key < a.key; });
    EXPECT_TRUE(std::is_sorted(list.begin(), list.end(),
                               [](const tagged& a, const tagged& b) { return b.key < a.key; }));
    // An append after the sort checks that the list still knows its final node once the nodes have
    // been relinked.
    list.push_back({-1, 'z'});
    EXPECT_EQ(list.back().key, -1);
}

// Texts order as std::string's < orders them wherever no comparison is given: the sort, the
// merge and the sorted list, over prefixes, embedded zeros and bytes past 0x7f (which < orders
// as unsigned).
TEST(textOrder, isTheStringsOwnWhereNoComparisonIsGiven) {
    using namespace std::string_literals;
    // The s suffix matters for the texts with an embedded zero: built from a plain literal, "a\0b"
    // would stop at the zero and become "a".
    std::vector<std::string> texts{"ab",   "",    "a\0b"s, "b",  "\xff", "a",    "a\0"s,
                                   "\x7f", "abd", "abc",   "ab", "\x80", "zzzz", "a\xff"};
    std::vector<std::string> sorted(texts);
    std::sort(sorted.begin(), sorted.end());

    unorderedLinkedList<std::string> list(texts.begin(), texts.end());
    list.sort();
    EXPECT_EQ(std::vector<std::string>(list.begin(), list.end()), sorted);

    const orderedLinkedList<std::string> ordered(texts.begin(), texts.end());
    EXPECT_EQ(std::vector<std::string>(ordered.begin(), ordered.end()), sorted);

    // The 14 texts split into 7 and 7, with one "ab" in each half, so the merges also meet equal
    // texts from both sides. Each half is sorted on its own first, because merge requires it.
    const auto half = texts.begin() + static_cast<std::ptrdiff_t>(texts.size() / 2);
    std::vector<std::string> first(texts.begin(), half);
    std::vector<std::string> second(half, texts.end());
    std::sort(first.begin(), first.end());
    std::sort(second.begin(), second.end());
    unorderedLinkedList<std::string> into(first.begin(), first.end());
    unorderedLinkedList<std::string> from(second.begin(), second.end());
    into.merge(from);
    EXPECT_EQ(std::vector<std::string>(into.begin(), into.end()), sorted);

    orderedLinkedList<std::string> orderedInto(first.begin(), first.end());
    orderedLinkedList<std::string> orderedFrom(second.begin(), second.end());
    orderedInto.merge(orderedFrom);
    EXPECT_EQ(std::vector<std::string>(orderedInto.begin(), orderedInto.end()), sorted);
    // The lookups have to agree with the order the list was built in, or a search that stops early
    // would miss texts such as the empty one or those with bytes past 0x7f.
    for (const std::string& text : texts) {
        EXPECT_TRUE(ordered.contains(text));
    }
}

#if LINKEDLISTS_HAS_PMR
// A resource that counts what it hands out.
class countingResource : public std::pmr::memory_resource {
public:
    // Only ever rises: giving a block back does not lower it. A difference between two readings
    // therefore shows a request even if its block was freed in between.
    int allocations = 0;

private:
    void* do_allocate(std::size_t bytes, std::size_t alignment) override {
        ++allocations;
        return std::pmr::new_delete_resource()->allocate(bytes, alignment);
    }
    void do_deallocate(void* block, std::size_t bytes, std::size_t alignment) override {
        std::pmr::new_delete_resource()->deallocate(block, bytes, alignment);
    }
    // Two resources are equal only when they are the same object, so lists have to be given the
    // same resource for their allocators to compare equal.
    bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override {
        return this == &other;
    }
};

// All four lists draw on one resource, so their allocators are equal and nodes can pass from one
// list to another without being made anew.
TEST(nodeMoves, mergeSortSpliceAndReverseAllocateNothing) {
    countingResource counting;
    linkedlists::pmr::orderedLinkedList<int> a({5, 1, 3, 3}, &counting);
    linkedlists::pmr::orderedLinkedList<int> b({4, 3, 2, 6}, &counting);
    linkedlists::pmr::unorderedLinkedList<int> c({9, 7, 8}, &counting);
    linkedlists::pmr::unorderedLinkedList<int> d({1, 0}, &counting);
    // Read once the lists are built, so that only what the operations below ask for counts against
    // them.
    const int made = counting.allocations;
    a.merge(b);
    c.sort();
    d.sort();
    c.merge(d);
    c.reverse();
    // The merge has already emptied d, so this splice moves nothing. The list c went from 7, 8, 9
    // to 0, 1, 7, 8, 9 in the merge and was then reversed.
    c.splice_after(c.cbefore_begin(), d);
    EXPECT_EQ(counting.allocations, made);
    EXPECT_EQ(elementsOf(a), (std::vector<int>{1, 2, 3, 3, 3, 4, 5, 6}));
    EXPECT_EQ(elementsOf(c), (std::vector<int>{9, 8, 7, 1, 0}));
    EXPECT_TRUE(b.empty());
}
#else
LINKEDLISTS_LEFT_OUT_WITHOUT_PMR(nodeMoves,
                                 "The count of what merge, sort, splice and reverse ask of a resource, and "
                                 "the deduction of a pmr list from a polymorphic_allocator")
#endif  // LINKEDLISTS_HAS_PMR

// What the sorted list's merge gives: the list that inserting the other's elements one at a
// time, in their order, gives (equal ones newest first), as the range insertion places them.
TEST(sortedMerge, givesWhatTheRangeInsertionGives) {
    // Each row holds the two lists to merge: equal keys in both, an empty first list, an empty
    // second list, and a single element met by smaller, equal and larger keys. The tags tell equal
    // keys apart.
    const std::vector<std::vector<tagged>> tables[] = {
        {{{1, 'a'}, {3, 'b'}, {3, 'c'}}, {{0, 'x'}, {3, 'y'}, {3, 'z'}, {9, 'w'}}},
        {{}, {{2, 'a'}, {2, 'b'}}},
        {{{2, 'a'}, {2, 'b'}}, {}},
        {{{5, 'a'}}, {{1, 'x'}, {5, 'y'}, {7, 'z'}}},
    };
    for (const auto& table : tables) {
        orderedLinkedList<tagged> merged(table[0].begin(), table[0].end());
        orderedLinkedList<tagged> other(table[1].begin(), table[1].end());
        orderedLinkedList<tagged> inserted(table[0].begin(), table[0].end());
        // The elements are copied before the merge, which takes them out of other. They are read
        // in the list's own order, since that order decides where equal keys end up when inserted
        // singly.
        const auto otherElements = elementsOf(other);
        for (const tagged& val : otherElements) {
            inserted.insert(val);
        }
        merged.merge(std::move(other));
        EXPECT_EQ(written([&] { merged.print(); }), written([&] { inserted.print(); }));
        EXPECT_TRUE(other.empty());  // NOLINT(bugprone-use-after-move)
        expectConsistent(merged);
    }

    // NaN is neither less than nor greater than any number, so no sorted order defines its place.
    // What is checked is that merging and range insertion put it in the same one.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    orderedLinkedList<double> withNaN{4, 1};
    orderedLinkedList<double> nanSource{3, nan, 2};
    // The copy and the range insertion come before the merge, because the merge changes withNaN
    // and takes the elements out of nanSource.
    orderedLinkedList<double> ranged(withNaN);
    ranged.insert(nanSource.begin(), nanSource.end());
    withNaN.merge(nanSource);
    // The printed texts are compared because NaN is not equal to itself, so comparing the elements
    // would fail even for identical lists.
    EXPECT_EQ(written([&] { withNaN.print(); }), written([&] { ranged.print(); }));
}

TEST(sortedSearches, stopAtTheValuesPlaceAsTheStandardAlgorithmsDo) {
    const std::vector<int> values{1, 3, 3, 5, 8};
    const orderedLinkedList<int> list(values.begin(), values.end());
    // The values run from below the first element to above the last, with gaps and a repeated 3.
    // For 3 the lower bound is index 1, the upper bound is 3 and the range holds 2 elements; for 4
    // both bounds are index 3 and the range is empty.
    for (int val = 0; val <= 9; ++val) {
        const auto index = [&list](auto it) { return std::distance(list.begin(), it); };
        EXPECT_EQ(index(list.lower_bound(val)),
                  std::lower_bound(values.begin(), values.end(), val) - values.begin());
        EXPECT_EQ(index(list.upper_bound(val)),
                  std::upper_bound(values.begin(), values.end(), val) - values.begin());
        const auto range = list.equal_range(val);
        EXPECT_EQ(std::distance(range.first, range.second), std::count(values.begin(), values.end(), val));
        const bool present = std::binary_search(values.begin(), values.end(), val);
        EXPECT_EQ(list.contains(val), present);
        EXPECT_EQ(list.find(val) != list.end(), present);
        // find gives end() for an absent value, and end() must not be dereferenced.
        if (present) {
            EXPECT_EQ(*list.find(val), val);
        }
    }
    // The list reads 5, 3, 1. With the reversed comparison, the lower bound of 4 is the first
    // element not greater than 4, which is 3, and nothing comes after 1.
    const orderedLinkedList<int, std::greater<int>> descending{1, 5, 3};
    EXPECT_EQ(*descending.lower_bound(4), 3);
    EXPECT_EQ(descending.upper_bound(1), descending.end());
}

TEST(sortedRemovals, keepTheOrderAndTheFinalNode) {
    orderedLinkedList<int> list{4, 1, 3, 3, 2, 2, 2};
    // Sorted, the list is 1, 2, 2, 2, 3, 3, 4, so two 2s and one 3 go.
    EXPECT_EQ(list.unique(), 3u);
    EXPECT_EQ(elementsOf(list), (std::vector<int>{1, 2, 3, 4}));
    // Position 3 holds 4, the final element, so the element before it has to become the last.
    list.erase(std::next(list.begin(), 3));
    EXPECT_EQ(list.back(), 3);
    // Of 1, 2, 3 this removes the 2, and pop_front then removes the 1. The remaining 3 is both
    // first and final.
    list.erase_after(list.begin());
    list.pop_front();
    EXPECT_EQ(elementsOf(list), (std::vector<int>{3}));
    list.insert(9);
    EXPECT_EQ(list.back(), 9);
    list.erase_after(list.before_begin(), list.end());
    EXPECT_TRUE(list.empty());
    // An insertion into a list emptied by erase_after must set both ends again, as it does in a
    // new list.
    list.insert(2);
    EXPECT_EQ(list.front(), 2);
    EXPECT_EQ(list.back(), 2);
}

// Counts constructions, to show that emplace builds in place and insert(T&&) moves.
struct counter {
    // The counts are shared by all objects and nothing here resets them, so a test sets both to
    // zero before it starts measuring.
    static inline int copies = 0;
    static inline int moves = 0;
    int value = 0;
    explicit counter(int v) : value(v) {}
    // Takes two arguments so that a test can show emplace passing several on to the constructor.
    counter(int a, int b) : value(a + b) {}
    counter(const counter& other) : value(other.value) { ++copies; }
    counter(counter&& other) noexcept : value(other.value) { ++moves; }
    // Assignments are not counted: the two counts cover construction only.
    counter& operator=(const counter&) = default;
    counter& operator=(counter&&) = default;
    ~counter() = default;
    friend bool operator==(const counter& a, const counter& b) { return a.value == b.value; }
    friend bool operator<(const counter& a, const counter& b) { return a.value < b.value; }
};

template <class List>
class bothKinds : public ::testing::Test {};
TYPED_TEST_SUITE(bothKinds, bothLists, listKindName);

TYPED_TEST(bothKinds, emplaceBuildsInPlaceAndInsertOfAnRvalueMoves) {
    rebind<TypeParam, counter> list;
    // A typed test runs once for each kind of list, and the static counts would otherwise carry
    // over from the run before.
    counter::copies = 0;
    counter::moves = 0;
    EXPECT_EQ(list.emplace(2, 3)->value, 5);
    list.emplace(1);
    EXPECT_EQ(counter::moves, 0);
    list.insert(counter(4));
    list.insertLast(counter(0));
    // The two moves are one for each rvalue insertion, from the temporary into its node. The two
    // emplace calls add none, as was checked before these insertions.
    EXPECT_EQ(counter::moves, 2);
    EXPECT_EQ(counter::copies, 0);
    EXPECT_EQ(list.size(), 4u);
}

// unique(pred) asks pred about the element it keeps first and the one after it second, as
// std::forward_list does; a predicate that is not symmetric shows the order.
TYPED_TEST(bothKinds, uniqueAsksThePredicateAboutTheKeptElementFirst) {
    const auto oneMore = [](int kept, int next) { return next == kept + 1; };
    // In insertion order, 1 drops the 2 after it; 3 is then compared with the kept 1, not with the
    // removed 2, and stays. The result is 1, 3, 2, 4, 6 with four removed. The sorted list starts
    // from another order and gives 1, 3, 3, 6 with five removed.
    TypeParam list{1, 2, 3, 2, 3, 4, 6, 7, 7};
    // Built from the list and not from the braces above, so that the model starts in the same
    // order for either kind.
    std::forward_list<int> model(list.begin(), list.end());
    EXPECT_EQ(list.unique(oneMore), model.unique(oneMore));
    EXPECT_EQ(elementsOf(list), std::vector<int>(model.begin(), model.end()));
    expectConsistent(list);
}

TYPED_TEST(bothKinds, removeAtPositionsAndCompareAsTheStandardContainers) {
    TypeParam list{3, 1, 2};
    // The two kinds hold 3, 1, 2 in different orders, so the expected result is worked out from
    // what this list reads.
    const std::vector<int> before = elementsOf(list);
    list.erase(std::next(list.cbegin()));
    std::vector<int> expected = before;
    expected.erase(expected.begin() + 1);
    EXPECT_EQ(elementsOf(list), expected);
    EXPECT_EQ(*std::next(list.cbefore_begin()), *list.begin());
    list.pop_front();
    EXPECT_EQ(list.size(), 1u);

    TypeParam numbers{1, 2, 3, 4, 5, 6};
    EXPECT_EQ(erase(numbers, 3), 1u);
    // With 3 already gone the list is 1, 2, 4, 5, 6, and the three even numbers are removed.
    EXPECT_EQ(erase_if(numbers, [](int val) { return val % 2 == 0; }), 3u);
    EXPECT_EQ(elementsOf(numbers), (std::vector<int>{1, 5}));

    // Covers the empty list, equal lists, and lists that are the beginning of another. The last
    // entry starts with 0 in the sorted list but with 1 in the other, so the expected results
    // below come from each list's own elements.
    const std::vector<std::vector<int>> orders{{}, {1}, {1, 2}, {1, 3}, {2}, {1, 2, 0}};
    for (const auto& a : orders) {
        for (const auto& b : orders) {
            const TypeParam x(a.begin(), a.end());
            const TypeParam y(b.begin(), b.end());
            const std::vector<int> sortedA = elementsOf(x);
            const std::vector<int> sortedB = elementsOf(y);
            EXPECT_EQ(x < y, sortedA < sortedB);
            EXPECT_EQ(x <= y, sortedA <= sortedB);
            EXPECT_EQ(x > y, sortedA > sortedB);
            EXPECT_EQ(x >= y, sortedA >= sortedB);
        }
    }
    std::map<TypeParam, int> keyed;
    keyed[TypeParam{2, 1}] = 1;
    keyed[TypeParam{1}] = 2;
    // The list holding only 1 comes first for either kind: it is less than 2, 1 and, being its
    // beginning, less than 1, 2.
    EXPECT_EQ(keyed.begin()->second, 2);
}

// Deduction from an iterator pair or an allocator, and the names in and out of the namespace.
const std::vector<long> longs{3, 1};
// Inside decltype the calls are not evaluated, so a vector that is no constant expression can
// still be used in a static_assert.
static_assert(std::is_same_v<decltype(linkedlists::unorderedLinkedList(longs.begin(), longs.end())),
                             linkedlists::unorderedLinkedList<long>>);
static_assert(std::is_same_v<decltype(linkedlists::orderedLinkedList(longs.begin(), longs.end())),
                             linkedlists::orderedLinkedList<long>>);
static_assert(
    std::is_same_v<decltype(linkedlists::orderedLinkedList(longs.begin(), longs.end(), std::greater<long>())),
                   linkedlists::orderedLinkedList<long, std::greater<long>>>);
#if LINKEDLISTS_HAS_PMR
// The third argument here is an allocator where the check above passes a comparison. Deduction has
// to tell the two apart and keep the default comparison.
static_assert(std::is_same_v<decltype(linkedlists::orderedLinkedList(
                                 longs.begin(), longs.end(), std::pmr::polymorphic_allocator<long>())),
                             linkedlists::pmr::orderedLinkedList<long>>);
static_assert(
    std::is_same_v<decltype(linkedlists::orderedLinkedList({1, 2}, std::pmr::polymorphic_allocator<int>())),
                   linkedlists::pmr::orderedLinkedList<int>>);
#endif
// The global names must be the very same types as those in the namespace, so that code using
// either can exchange lists.
static_assert(std::is_same_v<::orderedLinkedList<int>, linkedlists::orderedLinkedList<int>>);
static_assert(std::is_same_v<::nodeType<int>, linkedlists::nodeType<int>>);
// A braced list and a comparison, or a braced list and an allocator, as std::multiset deduces them.
static_assert(std::is_same_v<decltype(linkedlists::orderedLinkedList({3, 1, 2}, std::greater<int>())),
                             linkedlists::orderedLinkedList<int, std::greater<int>>>);
static_assert(std::is_same_v<decltype(linkedlists::orderedLinkedList({3, 1, 2}, std::allocator<int>())),
                             linkedlists::orderedLinkedList<int>>);
// Two integers are a count and a value.
static_assert(
    std::is_same_v<decltype(linkedlists::unorderedLinkedList(2, 5)), linkedlists::unorderedLinkedList<int>>);

// Splices between two lists, each from fresh lists a = {1, 2, 3} and b = {7, 8, 9}, against the
// same splice of two std::forward_list.
struct twoListSplice {
    const char* name;
    void (*edit)(unorderedLinkedList<int>& a, unorderedLinkedList<int>& b);
    void (*model)(std::forward_list<int>& a, std::forward_list<int>& b);
};

const twoListSplice twoListSplices[] = {
    {"the first element to the front",
     [](auto& a, auto& b) { a.splice_after(a.cbefore_begin(), b, b.cbefore_begin()); },
     [](auto& a, auto& b) { a.splice_after(a.cbefore_begin(), b, b.cbefore_begin()); }},
    {"the final element after the first",
     [](auto& a, auto& b) { a.splice_after(a.cbegin(), b, std::next(b.cbegin())); },
     [](auto& a, auto& b) { a.splice_after(a.cbegin(), b, std::next(b.cbegin())); }},
    {"a middle element to the end",
     [](auto& a, auto& b) { a.splice_after(std::next(a.cbegin(), 2), b, b.cbegin()); },
     [](auto& a, auto& b) { a.splice_after(std::next(a.cbegin(), 2), b, b.cbegin()); }},
    {"a range to the front",
     [](auto& a, auto& b) {
         // The range ends before the 9, so 7 and 8 move: a becomes 7, 8, 1, 2, 3 and b keeps only
         // 9.
         a.splice_after(a.cbefore_begin(), b, b.cbefore_begin(), std::next(b.cbegin(), 2));
     },
     [](auto& a, auto& b) {
         a.splice_after(a.cbefore_begin(), b, b.cbefore_begin(), std::next(b.cbegin(), 2));
     }},
    {"a range to the end of the other",
     [](auto& a, auto& b) { a.splice_after(std::next(a.cbegin()), b, b.cbegin(), b.cend()); },
     [](auto& a, auto& b) { a.splice_after(std::next(a.cbegin()), b, b.cbegin(), b.cend()); }},
    {"all of the other after the first", [](auto& a, auto& b) { a.splice_after(a.cbegin(), b); },
     [](auto& a, auto& b) { a.splice_after(a.cbegin(), b); }},
};

class splicesBetweenLists : public ::testing::TestWithParam<twoListSplice> {};

TEST_P(splicesBetweenLists, agreeWithForwardList) {
    const twoListSplice& splice = GetParam();
    unorderedLinkedList<int> a{1, 2, 3};
    unorderedLinkedList<int> b{7, 8, 9};
    std::forward_list<int> aModel{1, 2, 3};
    std::forward_list<int> bModel{7, 8, 9};
    // The function receives both lists because a splice changes both. Moving 9 behind the first
    // element gives a = 1, 9, 2, 3 and leaves b = 7, 8, whose final node is then the one holding
    // 8.
    splice.edit(a, b);
    splice.model(aModel, bModel);
    expectSameAs(a, aModel, splice.name);
    expectSameAs(b, bModel, splice.name);
}

INSTANTIATE_TEST_SUITE_P(unorderedList, splicesBetweenLists, ::testing::ValuesIn(twoListSplices),
                         caseName<twoListSplice>);

// unique releases what it removes only once it is done, so that its predicate may read an
// element it removes, as remove's value may be one.
TEST(unorderedListUnique, mayReadAnElementItRemoves) {
    unorderedLinkedList<int> list{1, 1, 1, 2};
    std::forward_list<int> model{1, 1, 1, 2};
    // Refers to the second 1, the first element that unique removes.
    const int& second = *std::next(list.cbegin());
    const int& secondInModel = *std::next(model.cbegin());
    // When the third 1 is tested, the predicate reads second, whose element has already been taken
    // out. Had its node been freed at that moment, the predicate would read released memory.
    EXPECT_EQ(list.unique([&second](int a, int b) { return a == b && b == second; }), 2u);
    model.unique([&secondInModel](int a, int b) { return a == b && b == secondInModel; });
    expectSameAs(list, model, "unique");
}

// The standard applies predicates and comparisons to the elements as the list's iterators reach
// them: modifiable in the insertion-order list, so a lambda over int& is taken.
TEST(unorderedListPredicates, takeTheElementsAsModifiable) {
    unorderedLinkedList<int> list{3, 1, 2, 2};
    unorderedLinkedList<int> other{0, 4};
    // A lambda over int& cannot be called with a const int, so that these calls compile is itself
    // part of the test. The list goes through 1, 2, 2, 3, then 1, 2, 3, then 0, 1, 2, 3, 4, and
    // loses 4 and 0 at the end.
    list.sort([](int& a, int& b) { return a < b; });
    EXPECT_EQ(list.unique([](int& a, int& b) { return a == b; }), 1u);
    list.merge(other, [](int& a, int& b) { return a < b; });
    EXPECT_EQ(list.remove_if([](int& element) { return element == 4; }), 1u);
    EXPECT_EQ(erase_if(list, [](int& element) { return element == 0; }), 1u);
    EXPECT_EQ(elementsOf(list), (std::vector<int>{1, 2, 3}));
}

// The count constructors, as std::forward_list has them.
TEST(unorderedListCounts, makeAListOfValueInitialisedElementsOrOfCopies) {
    // Declared before the lists that use it, so that it is destroyed after them and outlives the
    // nodes they hold.
    linkedlists::nodePool pool;
    using pooled = unorderedLinkedList<int, linkedlists::poolAllocator<int>>;
    // The second argument is the allocator, made from the pool's address, so the elements are
    // value-initialised to 0. With three arguments, as below, the second is the value to copy.
    const pooled zeros(3, &pool);
    const pooled sevens(2, 7, &pool);
    // Two ints must be taken as a count and a value, not as a pair of iterators: two elements of
    // 5.
    const unorderedLinkedList<int> fives(2, 5);
    const unorderedLinkedList<std::string> none(0);
    EXPECT_EQ(elementsOf(zeros), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(zeros.get_allocator().pool(), &pool);
    EXPECT_EQ(elementsOf(sevens), (std::vector<int>{7, 7}));
    EXPECT_EQ(sevens.get_allocator().pool(), &pool);
    EXPECT_EQ(elementsOf(fives), (std::vector<int>{5, 5}));
    EXPECT_TRUE(none.empty());
    // One more than max_size() is the smallest count that has to be refused, both with and without
    // a value.
    EXPECT_THROW(unorderedLinkedList<int>(unorderedLinkedList<int>::max_size() + 1), std::length_error);
    EXPECT_THROW(unorderedLinkedList<int>(unorderedLinkedList<int>::max_size() + 1, 1), std::length_error);
    {
        // Two copies succeed and the third throws, so the constructor fails with part of its list
        // made. The block disarms the failure before the count of live elements is checked.
        const copyBombArmed armed(2);
        EXPECT_THROW(unorderedLinkedList<copyBomb>(4, copyBomb(1)), std::runtime_error);
    }
    // The elements already made must be destroyed although the list's constructor never finished,
    // since no destructor runs for an object whose constructor threw.
    EXPECT_EQ(copyBomb::live, 0);
}

}  // namespace
