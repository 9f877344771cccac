#include <iostream>
#include <numeric>

#include <linkedlists/nodePool.h>
#include <linkedlists/unorderedLinkedList.h>

int main() {
    linkedlists::nodePool pool;  // declared first: it must outlive the lists over it
    linkedlists::unorderedLinkedList<int, linkedlists::poolAllocator<int>> squares(&pool);
    for (int i = 1; i <= 5; ++i) {
        squares.push_back(i * i);
    }
    squares.push_front(0);
    std::cout << squares << "sum " << std::accumulate(squares.begin(), squares.end(), 0) << '\n';
}
