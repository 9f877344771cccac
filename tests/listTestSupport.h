// Helpers shared by the list tests: reading a list's chain, checking what every operation must
// leave behind, and element types that count their instances or throw on copy.
#ifndef LINKEDLISTS_TESTS_LISTTESTSUPPORT_H
#define LINKEDLISTS_TESTS_LISTTESTSUPPORT_H

#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <linkedlists/orderedLinkedList.h>
#include <linkedlists/unorderedLinkedList.h>

#include "listModel.h"

namespace listtest {

// Checks what every operation must leave behind: the chain holds length() nodes, emptiness
// agrees with it, and front() and back() are the two ends of the chain.
template <class List>
void expectConsistent(List& list) {
    const auto elements = elementsOf(list);
    EXPECT_EQ(static_cast<int>(elements.size()), list.length());
    EXPECT_EQ(elements.empty(), list.isEmptyList());
    EXPECT_EQ(elements.empty(), list.firstPtr() == nullptr);
    if (!elements.empty()) {
        EXPECT_EQ(elements.front(), list.front());
        EXPECT_EQ(elements.back(), list.back());
    }
}

// The same list template over another element type: rebind<orderedLinkedList<int>, double>.
template <class List, class T>
struct rebindList;
template <template <class...> class List, class U, class... Rest, class T>
struct rebindList<List<U, Rest...>, T> {
    using type = List<T>;
};
template <class List, class T>
using rebind = typename rebindList<List, T>::type;

template <class List, class T>
void insertAll(List& list, const std::vector<T>& values) {
    for (const T& val : values) {
        list.insert(val);
    }
}

// An element that counts how many of it are alive, to catch leaks and double destruction.
struct counted {
    static inline int live = 0;
    int value = 0;

    counted() { ++live; }
    counted(int v) : value(v) { ++live; }  // NOLINT(google-explicit-constructor): lists of literals
    counted(const counted& other) : value(other.value) { ++live; }
    counted& operator=(const counted&) = default;
    ~counted() {
        --live;
        EXPECT_GE(live, 0) << "an element was destroyed twice";
    }

    friend bool operator==(const counted& a, const counted& b) { return a.value == b.value; }
    friend bool operator<(const counted& a, const counted& b) { return a.value < b.value; }
    friend bool operator>=(const counted& a, const counted& b) { return a.value >= b.value; }
    friend std::ostream& operator<<(std::ostream& out, const counted& c) { return out << c.value; }
};

#if defined(__cpp_exceptions)
// An element whose copy (construction or assignment) throws once a countdown runs out; it counts
// its instances too, so that a test sees both the failure and whether anything leaked.
struct copyBomb {
    static inline int live = 0;
    static inline int copiesLeft = -1;  // negative: never throw

    int value = 0;

    copyBomb() { ++live; }
    copyBomb(int v) : value(v) { ++live; }  // NOLINT(google-explicit-constructor): lists of literals
    copyBomb(const copyBomb& other) : value(other.value) {
        tick();
        ++live;
    }
    copyBomb& operator=(const copyBomb& other) {
        tick();
        value = other.value;
        return *this;
    }
    ~copyBomb() { --live; }

    static void tick() {
        if (copiesLeft == 0) {
            throw std::runtime_error("element copy failed");
        }
        if (copiesLeft > 0) {
            --copiesLeft;
        }
    }

    friend bool operator==(const copyBomb& a, const copyBomb& b) { return a.value == b.value; }
    friend bool operator<(const copyBomb& a, const copyBomb& b) { return a.value < b.value; }
    friend bool operator>=(const copyBomb& a, const copyBomb& b) { return a.value >= b.value; }
    friend std::ostream& operator<<(std::ostream& out, const copyBomb& c) { return out << c.value; }
};

// Arms copyBomb for one scope: the copy after `copies` more succeed throws.
class copyBombArmed {
public:
    explicit copyBombArmed(int copies) { copyBomb::copiesLeft = copies; }
    ~copyBombArmed() { copyBomb::copiesLeft = -1; }
    copyBombArmed(const copyBombArmed&) = delete;
    copyBombArmed& operator=(const copyBombArmed&) = delete;
};

// A comparison of ints that throws once `left` calls have been made.
struct throwsAfter {
    std::shared_ptr<int> left;
    bool operator()(int a, int b) const {
        if ((*left)-- == 0) {
            throw std::runtime_error("comparison");
        }
        return a < b;
    }
};
#endif

// An element ordered and compared by key alone, with a tag that tells equal elements apart.
struct tagged {
    int key = 0;
    char tag = ' ';

    friend bool operator==(const tagged& a, const tagged& b) { return a.key == b.key; }
    friend bool operator<(const tagged& a, const tagged& b) { return a.key < b.key; }
    friend bool operator>=(const tagged& a, const tagged& b) { return a.key >= b.key; }
    friend std::ostream& operator<<(std::ostream& out, const tagged& t) { return out << t.key << t.tag; }
};

using bothLists = ::testing::Types<orderedLinkedList<int>, unorderedLinkedList<int>>;

// Names typed-test instances after the list kind rather than a number.
struct listKindName {
    template <class List>
    static std::string GetName(int) {
        return std::is_same_v<List, orderedLinkedList<int>> ? "ordered" : "unordered";
    }
};

}  // namespace listtest

#endif  // LINKEDLISTS_TESTS_LISTTESTSUPPORT_H
