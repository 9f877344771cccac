// The algorithms on chains of nodes, on their own: no allocator and no list, nodes held in a
// vector and linked by hand, checked against the standard algorithms on a vector.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <random>
#include <stdexcept>
#include <tuple>
#include <utility>
#include <vector>

#include <linkedlists/detail/chains.h>

namespace {

using linkedlists::nodeType;

// A key and a tag that tells equal keys apart; trivially copyable, as the sort of values wants.
struct keyed {
    int key;
    int tag;
    // Compares the tag too, so an expected list fails when two equal keys change places, which
    // byKey alone would not notice.
    friend bool operator==(const keyed& a, const keyed& b) { return a.key == b.key && a.tag == b.tag; }
    // Breaks ties by tag, so std::sort puts any shuffled set of these values into one definite
    // order; the throwing test compares what survived that way.
    friend bool operator<(const keyed& a, const keyed& b) {
        return std::tie(a.key, a.tag) < std::tie(b.key, b.tag);
    }
    friend std::ostream& operator<<(std::ostream& out, const keyed& k) {
        return out << k.key << '/' << k.tag;
    }
};
using chain = linkedlists::detail::chain<keyed>;
using node = nodeType<keyed>;

// Nodes for values (key, index), linked in order.
struct nodes {
    // The links point into this vector, so it gets its full size up front and must not grow
    // afterwards. A copy of the struct would hold links into the storage of the original.
    std::vector<node> storage;
    explicit nodes(const std::vector<int>& keys) : storage(keys.size()) {
        for (std::size_t i = 0; i < keys.size(); ++i) {
            storage[i].info = {keys[i], static_cast<int>(i)};
            // The last node ends the chain with null. Writing i + 1 < size avoids size - 1, which
            // would wrap around for an unsigned zero.
            storage[i].link = i + 1 < keys.size() ? &storage[i + 1] : nullptr;
        }
    }
    // Built from the storage positions, not by following links. It describes the chain as first
    // linked, and after a sort or a merge it still names the first and last stored nodes. The
    // chain borrows the nodes, so this object must outlive it.
    chain whole() {
        return storage.empty() ? chain{nullptr, nullptr, 0}
                               : chain{&storage.front(), &storage.back(), static_cast<int>(storage.size())};
    }
};

// The values of a chain, walked from its head; and a check that its tail and length are right.
std::vector<keyed> valuesOf(const chain& c) {
    std::vector<keyed> values;
    // Trails the walk by one step and stays null when there is no node, so an empty chain must
    // carry a null tail and length 0.
    const node* tail = nullptr;
    for (const node* at = c.head; at != nullptr; at = at->link) {
        values.push_back(at->info);
        tail = at;
    }
    EXPECT_EQ(static_cast<int>(values.size()), c.length);
    EXPECT_EQ(tail, c.tail);
    return values;
}

// Blind to the tag, so elements with equal keys are ties and their tags show which came first.
const auto byKey = [](const keyed& a, const keyed& b) { return a.key < b.key; };

std::vector<int> randomKeys(std::size_t n, unsigned seed) {
    std::mt19937 random(seed);
    std::vector<int> keys(n);
    for (int& key : keys) {
        // Keys run from 0 to 7, so more than eight nodes are sure to contain ties. The fixed seed
        // gives the same keys on each run.
        key = static_cast<int>(random() % 8);
    }
    return keys;
}

TEST(chainAlgorithms, linkAndUnlinkKeepTheThreeEndsRight) {
    nodes made({1, 2, 3, 4});
    // The constructor has already linked the nodes; clearing that leaves only links made by the
    // calls under test.
    for (node& detached : made.storage) {
        detached.link = nullptr;
    }
    chain c{nullptr, nullptr, 0};
    using namespace linkedlists::detail;
    appendNode(c.head, c.tail, c.length, &made.storage[1]);                                  // 2
    // A null position means in front of the head. The cast gives the null a node type, which a
    // bare nullptr does not have.
    linkNodeAfter(c.head, c.tail, c.length, static_cast<node*>(nullptr), &made.storage[0]);  // 1 2
    linkNodeAfter(c.head, c.tail, c.length, &made.storage[1], &made.storage[3]);             // 1 2 4
    linkChainAfter(c.head, c.tail, c.length, &made.storage[1], chain{&made.storage[2], &made.storage[2], 1});
    EXPECT_EQ(valuesOf(c), (std::vector<keyed>{{1, 0}, {2, 1}, {3, 2}, {4, 3}}));
    // The final node unlinked: the tail moves back.
    EXPECT_EQ(unlinkAt(c.tail, c.length, &made.storage[2], &made.storage[2].link), &made.storage[3]);
    EXPECT_EQ(valuesOf(c).back().key, 3);
    // A range cut out and closed: what remains and what was cut are both whole.
    const chain cut =
        cutRange(c.head, &made.storage[0], static_cast<node*>(nullptr), static_cast<const node*>(nullptr));
    // cutRange was handed neither the tail nor the length, so c.tail still names a cut node until
    // this call, which takes the same two bounds and the cut. Here 2 and 3 leave, and node 1
    // becomes the tail.
    closeCut(c.head, c.tail, c.length, &made.storage[0], static_cast<node*>(nullptr), cut);
    EXPECT_EQ(valuesOf(c), (std::vector<keyed>{{1, 0}}));
    EXPECT_EQ(cut.length, 2);
    EXPECT_EQ(cut.head, &made.storage[1]);
    EXPECT_EQ(cut.tail, &made.storage[2]);
    const chain none =
        cutRange(c.head, &made.storage[0], static_cast<node*>(nullptr), static_cast<const node*>(nullptr));
    // Nothing follows the only node left, so the cut is empty and c can be used on without closing
    // it.
    EXPECT_EQ(none.head, nullptr);
    const chain taken = takeAll(c.head, c.tail, c.length);
    EXPECT_EQ(taken.length, 1);
    EXPECT_EQ(c.head, nullptr);
    EXPECT_EQ(c.tail, nullptr);
    EXPECT_EQ(c.length, 0);
}

TEST(chainAlgorithms, findTheNodeBeforeAtAnIndexAndTheTailAndLength) {
    nodes made({5, 6, 7});
    using namespace linkedlists::detail;
    EXPECT_EQ(nodeBefore(&made.storage[0], &made.storage[0]), nullptr);
    EXPECT_EQ(nodeBefore(&made.storage[0], &made.storage[2]), &made.storage[1]);
    EXPECT_EQ(nodeAtIndex(&made.storage[0], &made.storage[2], 1), &made.storage[1]);
    EXPECT_EQ(nodeAtIndex(&made.storage[0], &made.storage[2], 9), &made.storage[2]);  // stops at the tail
    EXPECT_TRUE(holdsNode(&made.storage[0], &made.storage[2]));
    // The search only runs forward from the node given, so starting at 6 it does not meet 5.
    EXPECT_FALSE(holdsNode(&made.storage[1], &made.storage[0]));
    const chain found = chainFrom(&made.storage[1]);
    EXPECT_EQ(found.tail, &made.storage[2]);
    EXPECT_EQ(found.length, 2);
}

TEST(chainAlgorithms, reverseTurnsTheChainAroundAndMovesTheTail) {
    for (const std::vector<int>& keys : {std::vector<int>{}, {1}, {1, 2, 3}}) {
        nodes made(keys);
        chain c = made.whole();
        linkedlists::detail::reverseChain(c.head, c.tail);
        std::vector<keyed> expected;
        // Read after the reversal, which works because the nodes are relinked and their values
        // stay put. Had the values been swapped instead, storage would read 3 2 1 and the
        // expectation would come out as 1 2 3.
        for (const node& n : made.storage) {
            expected.push_back(n.info);
        }
        std::reverse(expected.begin(), expected.end());
        EXPECT_EQ(valuesOf(c), expected);
    }
}

// Each sort against std::stable_sort, on keys with many ties: a stable result keeps the tags of
// equal keys in their first order.
TEST(chainAlgorithms, sortsAreStableAsStdStableSort) {
    for (const std::size_t n : {0U, 1U, 2U, 3U, 17U, 300U}) {
        const std::vector<int> keys = randomKeys(n, static_cast<unsigned>(n));
        nodes made(keys);
        std::vector<keyed> expected;
        for (const node& at : made.storage) {
            expected.push_back(at.info);
        }
        std::stable_sort(expected.begin(), expected.end(), byKey);

        chain byNodes = made.whole();
        linkedlists::detail::sortChain(byNodes, byKey);
        EXPECT_EQ(valuesOf(byNodes), expected) << n << " nodes relinked";
        EXPECT_TRUE(linkedlists::detail::chainInOrder(byNodes, byKey));

        // A fresh set of nodes, since the first sort has already relinked the others.
        nodes again(keys);
        chain byValues = again.whole();
        linkedlists::detail::sortChainValues(byValues, byKey);
        EXPECT_EQ(valuesOf(byValues), expected) << n << " values sorted apart";
        // whole() gives the first stored node, so this holds only if that node is still the head
        // and the values moved between nodes.
        EXPECT_EQ(byValues.head, again.whole().head) << "the chain stays linked as it was";
    }
    nodes unsorted({2, 1});
    EXPECT_FALSE(linkedlists::detail::chainInOrder(unsorted.whole(), byKey));
}

TEST(chainAlgorithms, mergeTakesTiesFromTheFirstChainAndKeepsEveryNode) {
    nodes a({1, 3, 3, 5});
    nodes b({0, 3, 6});
    chain into = a.whole();
    // Afterwards the chain runs through nodes of both a and b, so both must outlive it. The keys
    // come out as 0 1 3 3 3 5 6.
    linkedlists::detail::mergeChains(into, b.whole(), byKey);
    const auto merged = valuesOf(into);
    EXPECT_EQ(merged.size(), 7U);
    EXPECT_TRUE(std::is_sorted(merged.begin(), merged.end(), byKey));
    // a's two 3s (tags 1, 2) before b's (tag 1 of b, which is the fourth 3 here).
    EXPECT_EQ(merged[2], (keyed{3, 1}));
    // The telling check of the three: with b's 3 taken first, the tags would run 1, 1, 2 and this
    // one would fail.
    EXPECT_EQ(merged[3], (keyed{3, 2}));
    EXPECT_EQ(merged[4], (keyed{3, 1}));
    EXPECT_EQ(&*into.tail, &b.storage[2]);

    nodes c({4});
    // An empty target has no node to compare with, and must take over the head, tail and length of
    // the other chain.
    chain fromEmpty{nullptr, nullptr, 0};
    linkedlists::detail::mergeChains(fromEmpty, c.whole(), byKey);
    EXPECT_EQ(valuesOf(fromEmpty), (std::vector<keyed>{{4, 0}}));
}

TEST(chainAlgorithms, aComparisonThatThrowsLeavesEveryNodeInTheChain) {
    // Throws at comparisons 1, 4, 7 and so on up to 37, to stop the sort at different stages. The
    // sort must make at least 37 comparisons on these 20 keys, or EXPECT_THROW fails.
    for (int throwsAt = 1; throwsAt < 40; throwsAt += 3) {
        nodes made(randomKeys(20, 7));
        chain c = made.whole();
        int calls = 0;
        // The count is captured by reference, so copies of the comparison made inside the sort
        // share it.
        const auto fragile = [&calls, throwsAt](const keyed& a, const keyed& b) {
            if (++calls == throwsAt) {
                throw std::runtime_error("comparison failed");
            }
            return a.key < b.key;
        };
        EXPECT_THROW(linkedlists::detail::sortChain(c, fragile), std::runtime_error);
        // The order after a throw is left open, hence the sorting of both sides, but valuesOf
        // still demands a correct tail and length.
        auto values = valuesOf(c);
        std::sort(values.begin(), values.end());
        std::vector<keyed> all;
        // Storage holds all 20 nodes whether linked or not, so a node lost from the chain or
        // linked twice shows up as a difference.
        for (const node& at : made.storage) {
            all.push_back(at.info);
        }
        std::sort(all.begin(), all.end());
        EXPECT_EQ(values, all) << "after a throw at comparison " << throwsAt;
    }
}

TEST(chainAlgorithms, unlinkRepeatsAsksAboutTheKeptElementFirstAndMatchingUnlinksEachMatch) {
    nodes made({1, 2, 3, 1, 5});
    chain c = made.whole();
    std::vector<int> removedKeys;
    auto removed = [&removedKeys](node* gone) { removedKeys.push_back(gone->info.key); };
    // Drops each element smaller than the one kept before it: an order that tells the arguments apart.
    auto smaller = [](const keyed& kept, const keyed& next) { return next.key < kept.key; };
    // The second 1 is compared with the kept 3 and dropped; 5 is then compared with 3 again, not
    // with the dropped 1, and stays.
    linkedlists::detail::unlinkRepeats(c.head, c.tail, c.length, smaller, removed);
    EXPECT_EQ(valuesOf(c), (std::vector<keyed>{{1, 0}, {2, 1}, {3, 2}, {5, 4}}));
    EXPECT_EQ(removedKeys, (std::vector<int>{1}));

    auto odd = [](const keyed& v) { return v.key % 2 == 1; };
    // Removes the head, a middle node and the tail in one pass, leaving 2 as both ends.
    linkedlists::detail::unlinkMatching(c.head, c.tail, c.length, odd, removed);
    EXPECT_EQ(valuesOf(c), (std::vector<keyed>{{2, 1}}));
    // The list carries on from the previous call: its first 1 came from unlinkRepeats, the rest
    // follow in chain order.
    EXPECT_EQ(removedKeys, (std::vector<int>{1, 1, 3, 5}));
}

TEST(chainAlgorithms, reverseEqualRunsTurnsEachRunOfEqualKeysAround) {
    nodes made({1, 2, 2, 2, 3, 3});
    chain c = made.whole();
    // Whole runs turn around while their order among themselves stays. The last run has two nodes,
    // so the tail must move from tag 5 to tag 4; the single 1 leaves the head alone.
    linkedlists::detail::reverseEqualRuns(c, byKey);
    EXPECT_EQ(valuesOf(c), (std::vector<keyed>{{1, 0}, {2, 3}, {2, 2}, {2, 1}, {3, 5}, {3, 4}}));
}

}  // namespace
