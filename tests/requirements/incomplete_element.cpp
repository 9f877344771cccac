// expect: compiles
// A list may be a member of its own element type, which is incomplete where the list is named.
#include <linkedlists/orderedLinkedList.h>
#include <linkedlists/unorderedLinkedList.h>

struct tree {
    int value = 0;
    unorderedLinkedList<tree> children;
};

struct ranked {
    int rank = 0;
    orderedLinkedList<ranked> below;
    friend bool operator<(const ranked& a, const ranked& b) { return a.rank < b.rank; }
    friend bool operator==(const ranked& a, const ranked& b) { return a.rank == b.rank; }
};

int main() {
    tree root{1, {}};
    root.children.push_back(tree{2, {}});
    root.children.begin()->children.push_back(tree{3, {}});
    const tree copy = root;
    ranked top{1, {}};
    top.below.insert(ranked{3, {}});
    top.below.insert(ranked{2, {}});
    return copy.children.begin()->children.size() == 1 && top.below.front().rank == 2 &&
                   top.below.search(ranked{3, {}})
               ? 0
               : 1;
}
