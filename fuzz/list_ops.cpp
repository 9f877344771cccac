// Differential fuzz target: reads its input as a sequence of list operations and runs them on
// both kinds of list, with int and with text elements, with the default allocator and over the
// node pool, next to a model built on std::vector.
// After every step each list must agree with its model: its elements in order, length(),
// isEmptyList(), front(), back(), and the exact text that deleteNode, print and reversePrint
// write. A disagreement aborts with a description of the step.
//
// Each operation is one byte, and most take a value from the next byte:
//   low five bits  the operation (see `operation` below; codes past the last wrap around)
//   bit 5          which of the two lists it works on (the other is the second party of a copy,
//                  an assignment, a swap or a comparison)
// The range operations take a count (0 to 7) from the next byte, then that many values.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <linkedlists/nodePool.h>
#include <linkedlists/orderedLinkedList.h>
#include <linkedlists/unorderedLinkedList.h>

#include "listModel.h"

using listtest::modelInsert;
using listtest::written;

namespace {

enum class operation : std::uint8_t {
    insert,
    insertLast,
    deleteNode,
    search,
    copyConstruct,
    assign,
    destroyList,
    initializeList,
    front,
    back,
    length,
    print,
    reversePrint,
    moveAssign,
    swap,
    selfAssign,
    rangeInsert,
    rangeConstruct,
    remove,
    removeIf,
    writeThroughIterator,
    equality,
    count,  // the number of operations, not one of them
};

constexpr std::size_t maxSteps = 2048;

class byteReader {
public:
    byteReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool more() const { return position_ < size_; }
    std::uint8_t next() { return position_ < size_ ? data_[position_++] : 0; }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t position_ = 0;
};

// Few distinct values, so that duplicates, hits and misses are all common.
template <class T>
T valueFrom(std::uint8_t byte);
template <>
int valueFrom<int>(std::uint8_t byte) {
    return static_cast<int>(byte % 16) - 4;
}
template <>
std::string valueFrom<std::string>(std::uint8_t byte) {
    static const char* const texts[] = {
        "",
        "a",
        "A",
        "ab",
        "b",
        "ba",
        "aa",
        "dog",
        "Dog",
        "dogs",
        "\xE9t\xE9",
        "zebra",
        "a text long enough to live outside the string object itself",
    };
    return texts[byte % (sizeof texts / sizeof texts[0])];
}

template <class T>
std::string printedForm(const std::vector<T>& items) {
    std::ostringstream out;
    for (const T& item : items) {
        out << item << ' ';
    }
    return out.str();
}

[[noreturn]] void disagree(std::size_t step, const char* kind, const char* what, const std::string& detail) {
    std::fprintf(stderr, "step %zu, %s: %s\n%s\n", step, kind, what, detail.c_str());
    std::abort();
}

template <class List, class T>
class session {
public:
    // Both lists start empty with `alloc`; copies made later take whatever allocator the
    // operation gives them, so lists over different resources meet in assignments and swaps.
    explicit session(const char* kind, const typename List::allocator_type& alloc = {}) : kind_(kind) {
        for (auto& list : lists_) {
            list.emplace(alloc);
        }
    }

    void run(byteReader input) {
        for (step_ = 0; input.more() && step_ < maxSteps; ++step_) {
            const std::uint8_t code = input.next();
            const auto op =
                static_cast<operation>((code & 0x1F) % static_cast<std::uint8_t>(operation::count));
            const std::size_t one = (code >> 5) & 1;
            const std::size_t other = 1 - one;
            List& list = *lists_[one];
            std::vector<T>& model = models_[one];
            switch (op) {
                case operation::insert:
                case operation::insertLast: {
                    const T val = valueFrom<T>(input.next());
                    if (op == operation::insert) {
                        list.insert(val);
                    } else {
                        list.insertLast(val);
                    }
                    modelInsert(&list, model, val);
                    break;
                }
                case operation::deleteNode: {
                    const T val = valueFrom<T>(input.next());
                    std::string expected;
                    const auto found = std::find(model.begin(), model.end(), val);
                    if (model.empty()) {
                        expected = "Cannot delete from an empty list.\n";
                    } else if (found == model.end()) {
                        expected = "The item to be deleted is not in the list.\n";
                    } else {
                        model.erase(found);
                    }
                    expectText("deleteNode", written([&] { list.deleteNode(val); }), expected);
                    break;
                }
                case operation::search: {
                    const T val = valueFrom<T>(input.next());
                    const bool expected = std::find(model.begin(), model.end(), val) != model.end();
                    if (list.search(val) != expected) {
                        fail("search", expected ? "missed a present element" : "found an absent element");
                    }
                    break;
                }
                case operation::copyConstruct:
                    lists_[other].reset();
                    lists_[other].emplace(list);
                    models_[other] = model;
                    break;
                case operation::assign:
                    *lists_[other] = list;
                    models_[other] = model;
                    break;
                case operation::destroyList:
                    list.destroyList();
                    model.clear();
                    break;
                case operation::initializeList:
                    list.initializeList();
                    model.clear();
                    break;
                case operation::front:
                    if (list.front() != (model.empty() ? T() : model.front())) {
                        fail("front", "wrong element");
                    }
                    break;
                case operation::back:
                    if (list.back() != (model.empty() ? T() : model.back())) {
                        fail("back", "wrong element");
                    }
                    break;
                case operation::length:
                    if (list.length() != static_cast<int>(model.size())) {
                        fail("length", "wrong count");
                    }
                    break;
                case operation::print:
                    expectText("print", written([&] { list.print(); }), printedForm(model));
                    break;
                case operation::reversePrint:
                    expectText("reversePrint", written([&] { list.reversePrint(); }),
                               printedForm(std::vector<T>(model.rbegin(), model.rend())));
                    break;
                case operation::moveAssign:
                    *lists_[other] = std::move(list);
                    models_[other] = std::move(model);
                    model.clear();
                    break;
                case operation::swap:
                    swap(list, *lists_[other]);
                    std::swap(model, models_[other]);
                    break;
                case operation::selfAssign: {
                    List& alias = list;
                    list = alias;
                    break;
                }
                case operation::rangeInsert: {
                    // Against the same values inserted one at a time.
                    const std::vector<T> values = valuesFrom(input);
                    list.insert(values.begin(), values.end());
                    for (const T& val : values) {
                        modelInsert(&list, model, val);
                    }
                    break;
                }
                case operation::rangeConstruct: {
                    const std::vector<T> values = valuesFrom(input);
                    lists_[other].reset();
                    lists_[other].emplace(values.begin(), values.end());
                    models_[other] = listtest::expectedOrder<List>(values);
                    break;
                }
                case operation::remove: {
                    const T val = valueFrom<T>(input.next());
                    const auto expected =
                        static_cast<std::size_t>(std::count(model.begin(), model.end(), val));
                    model.erase(std::remove(model.begin(), model.end(), val), model.end());
                    std::size_t removed = 0;
                    expectText("remove", written([&] { removed = list.remove(val); }), "");
                    if (removed != expected) {
                        fail("remove", "returned the wrong count");
                    }
                    break;
                }
                case operation::removeIf: {
                    const std::size_t key = input.next() % 3;
                    const auto matches = [key](const T& val) { return keyOf(val) == key; };
                    const auto expected =
                        static_cast<std::size_t>(std::count_if(model.begin(), model.end(), matches));
                    model.erase(std::remove_if(model.begin(), model.end(), matches), model.end());
                    if (list.remove_if(matches) != expected) {
                        fail("remove_if", "returned the wrong count");
                    }
                    break;
                }
                case operation::writeThroughIterator: {
                    // Only the insertion-order list's iterators reach elements as modifiable.
                    const std::size_t at = input.next();
                    const T val = valueFrom<T>(input.next());
                    if constexpr (std::is_same_v<decltype(*list.begin()), T&>) {
                        if (!model.empty()) {
                            *std::next(list.begin(), static_cast<std::ptrdiff_t>(at % model.size())) = val;
                            model[at % model.size()] = val;
                        }
                    }
                    break;
                }
                case operation::equality: {
                    const bool expected = model == models_[other];
                    if ((list == *lists_[other]) != expected || (list != *lists_[other]) == expected) {
                        fail("==", expected ? "equal lists compare unequal" : "unequal lists compare equal");
                    }
                    break;
                }
                case operation::count:
                    break;
            }
            checkAll();
        }
    }

private:
    static std::vector<T> valuesFrom(byteReader& input) {
        std::vector<T> values(input.next() % 8);
        for (T& val : values) {
            val = valueFrom<T>(input.next());
        }
        return values;
    }

    // Sorts elements into three groups for remove_if.
    static std::size_t keyOf(int val) { return static_cast<std::size_t>(val + 4) % 3; }
    static std::size_t keyOf(const std::string& val) { return val.size() % 3; }

    void fail(const char* what, const std::string& detail) const { disagree(step_, kind_, what, detail); }

    void expectText(const char* what, const std::string& actual, const std::string& expected) const {
        if (actual != expected) {
            fail(what, "wrote [" + actual + "] instead of [" + expected + "]");
        }
    }

    void checkAll() const {
        for (std::size_t i = 0; i < 2; ++i) {
            List& list = *lists_[i];
            const std::vector<T>& model = models_[i];
            std::vector<T> chain;
            for (const nodeType<T>* node = list.firstPtr(); node != nullptr; node = node->link) {
                chain.push_back(node->info);
                if (chain.size() > model.size()) {
                    fail("chain", "longer than the model");
                }
            }
            if (chain != model) {
                fail("chain", "holds [" + printedForm(chain) + "] instead of [" + printedForm(model) + "]");
            }
            if (!std::equal(list.begin(), list.end(), model.begin(), model.end())) {
                fail("iterators", "do not visit the chain");
            }
            if (list.length() != static_cast<int>(model.size()) || list.isEmptyList() != model.empty()) {
                fail("length", "disagrees with the chain");
            }
            if (!model.empty() && (list.front() != model.front() || list.back() != model.back())) {
                fail("ends", "front() or back() is not an end of the chain");
            }
        }
    }

    const char* kind_;
    std::size_t step_ = 0;
    // Two lists, so that copies, assignments and swaps have a second party; optional so that a
    // list can be copy-constructed anew in place.
    mutable std::optional<List> lists_[2];
    std::vector<T> models_[2];
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    session<orderedLinkedList<int>, int>("sorted list of int").run(byteReader(data, size));
    session<unorderedLinkedList<int>, int>("insertion-order list of int").run(byteReader(data, size));
    session<orderedLinkedList<int, std::greater<int>>, int>("descending sorted list of int")
        .run(byteReader(data, size));
    session<orderedLinkedList<std::string>, std::string>("sorted list of text").run(byteReader(data, size));
    session<unorderedLinkedList<std::string>, std::string>("insertion-order list of text")
        .run(byteReader(data, size));

    linkedlists::nodePool pool;
    session<linkedlists::pmr::orderedLinkedList<int>, int>("sorted list of int over the node pool", &pool)
        .run(byteReader(data, size));
    session<linkedlists::pmr::unorderedLinkedList<std::string>, std::string>(
        "insertion-order list of text over the node pool", &pool)
        .run(byteReader(data, size));
    return 0;
}
