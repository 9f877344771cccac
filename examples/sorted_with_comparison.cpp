#include <iostream>
#include <iterator>
#include <string>

#include <linkedlists/orderedLinkedList.h>

struct shorterFirst {  // words of one length are equivalent
    bool operator()(const std::string& a, const std::string& b) const { return a.size() < b.size(); }
};

int main() {
    linkedlists::orderedLinkedList<std::string, shorterFirst> words{"pear", "fig", "banana"};
    words.insert("kiwi");        // of equivalent words, the newest goes first
    std::cout << words << '\n';  // fig kiwi pear banana
    const auto [from, to] = words.equal_range("four");
    std::cout << "four letters: " << std::distance(from, to) << ", first " << words.front() << '\n';
}
