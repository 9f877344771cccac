// What the unit tests and the fuzz target share, free of any test framework: capturing what
// std::cout is given, and the order each kind of list keeps, as a std::vector model.
#ifndef LINKEDLISTS_TESTS_LISTMODEL_H
#define LINKEDLISTS_TESTS_LISTMODEL_H

#include <algorithm>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include <linkedlists/orderedLinkedList.h>
#include <linkedlists/unorderedLinkedList.h>

namespace listtest {

// Redirects std::cout into a string for as long as it lives.
class coutCapture {
public:
    coutCapture() : saved_(std::cout.rdbuf(buffer_.rdbuf())) {}
    ~coutCapture() { std::cout.rdbuf(saved_); }
    coutCapture(const coutCapture&) = delete;
    coutCapture& operator=(const coutCapture&) = delete;

    std::string text() const { return buffer_.str(); }

private:
    std::ostringstream buffer_;
    std::streambuf* saved_;
};

// What running `action` writes to std::cout.
template <class Action>
std::string written(Action action) {
    coutCapture capture;
    action();
    return capture.text();
}

// The order a list of the given kind keeps, as a model: the sorted list puts a new element before
// the first one that is not less than it, the insertion-order list appends. expectedOrder starts
// from `model`, the elements already there.
template <class T, class Compare, class Allocator>
void modelInsert(orderedLinkedList<T, Compare, Allocator>*, std::vector<T>& model, const T& val) {
    model.insert(std::lower_bound(model.begin(), model.end(), val, Compare()), val);
}
template <class T, class Allocator>
void modelInsert(unorderedLinkedList<T, Allocator>*, std::vector<T>& model, const T& val) {
    model.push_back(val);
}
template <class List, class T>
std::vector<T> expectedOrder(const std::vector<T>& inserted, std::vector<T> model = {}) {
    for (const T& val : inserted) {
        modelInsert(static_cast<List*>(nullptr), model, val);
    }
    return model;
}

}  // namespace listtest

#endif  // LINKEDLISTS_TESTS_LISTMODEL_H
