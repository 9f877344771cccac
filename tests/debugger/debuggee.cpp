// What the debugger tests print: lists, iterators, nodes and a pool, stopped in pauseHere().
#include <iterator>
#include <string>

#include <linkedlists/nodePool.h>
#include <linkedlists/orderedLinkedList.h>
#include <linkedlists/unorderedLinkedList.h>

// The debuggers stop here and look at main's locals one frame up.
__attribute__((noinline)) void pauseHere() { asm volatile(""); }

int main() {
    linkedlists::unorderedLinkedList<int> empty;
    linkedlists::unorderedLinkedList<int> numbers{1, 2, 3};
    linkedlists::orderedLinkedList<std::string> words{"pear", "apple", "fig"};

    auto atTwo = std::next(numbers.begin());
    auto atEnd = numbers.end();
    auto beforeBegin = numbers.before_begin();
    auto firstWord = words.begin();
    const linkedlists::nodeType<int>* head = numbers.firstPtr();
    const linkedlists::nodeType<int>* tail = head->link->link;

    linkedlists::nodePool pool;
    linkedlists::unorderedLinkedList<int, linkedlists::poolAllocator<int>> pooled(&pool);
    for (int value : {10, 20, 30}) {
        pooled.push_back(value);
    }
    pooled.pop_front();  // one block back on the pool's free list

    pauseHere();
    return *atTwo + static_cast<int>(atEnd == beforeBegin) + static_cast<int>(firstWord->size()) +
           tail->info + pooled.front() + static_cast<int>(empty.size()) - 15;
}
