// What the unit tests and the fuzz target share, free of any test framework: capturing what
// std::cout is given, and the order each kind of list keeps, as a std::vector model.
#ifndef LINKEDLISTS_TESTS_LISTMODEL_H
#define LINKEDLISTS_TESTS_LISTMODEL_H

#include <algorithm>
#include <cstddef>
#include <functional>
#include <ios>
#include <iostream>
#include <sstream>
#include <streambuf>
#include <string>
#include <type_traits>
#include <vector>

#include <linkedlists/orderedLinkedList.h>
#include <linkedlists/unorderedLinkedList.h>

namespace listtest {

// The elements of a list, read by walking its chain from firstPtr().
template <class List>
auto elementsOf(List& list) {
    std::vector<std::decay_t<decltype(list.firstPtr()->info)>> result;
    for (auto* node = list.firstPtr(); node != nullptr; node = node->link) {
        result.push_back(node->info);
    }
    return result;
}

// The elements of a constant list, read through its iterators.
template <class List>
auto elementsOf(const List& list) {
    return std::vector<typename List::value_type>(list.begin(), list.end());
}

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

// A stream buffer that takes `room` characters and fails every write after them.
class limitedBuffer : public std::streambuf {
public:
    explicit limitedBuffer(std::size_t room) : room_(room) {}
    const std::string& text() const { return text_; }

protected:
    int_type overflow(int_type c) override {
        if (traits_type::eq_int_type(c, traits_type::eof()) || text_.size() >= room_) {
            return traits_type::eof();
        }
        text_.push_back(traits_type::to_char_type(c));
        return c;
    }
    std::streamsize xsputn(const char* text, std::streamsize n) override {
        const std::size_t left = room_ - text_.size();  // overflow() and this never pass room_
        const std::size_t taken = std::min(static_cast<std::size_t>(n), left);
        text_.append(text, taken);
        return static_cast<std::streamsize>(taken);
    }

private:
    std::size_t room_;
    std::string text_;
};

// What `print` leaves in a stream whose buffer takes `room` characters: the text, the state,
// and whether it threw.
struct outcome {
    std::string text;
    std::ios_base::iostate state;
    bool threw;
    friend bool operator==(const outcome& a, const outcome& b) {
        return a.text == b.text && a.state == b.state && a.threw == b.threw;
    }
    friend std::ostream& operator<<(std::ostream& out, const outcome& o) {
        return out << "[" << o.text << "] state " << o.state << (o.threw ? " threw" : "");
    }
};

inline outcome printedInto(std::size_t room, bool exceptions,
                           const std::function<void(std::ostream&)>& print) {
    limitedBuffer buffer(room);
    std::ostream out(&buffer);
    if (exceptions) {
        out.exceptions(std::ios_base::badbit);
    }
    bool threw = false;
#if defined(__cpp_exceptions)
    try {
        print(out);
    } catch (const std::ios_base::failure&) {
        threw = true;
    }
#else
    print(out);
#endif
    return {buffer.text(), out.rdstate(), threw};
}

// What running `action` writes to std::cout.
template <class Action>
std::string written(Action action) {
    coutCapture capture;
    action();
    return capture.text();
}

// The order a list of the given kind keeps, as a model: the sorted list puts a new element before
// the first one that is not less than it (by the very tests it uses: under the default order
// `>=` against the first element and `<` along the walk, which places a NaN as the list does),
// the insertion-order list appends. modelInsert returns the index the new element has;
// expectedOrder starts from `model`, the elements already there.
template <class T, class Compare>
bool modelGoesBeforeHead(const T& element, const T& val) {
    if constexpr (std::is_same_v<Compare, std::less<T>>) {
        return element >= val;
    } else {
        return !Compare()(element, val);
    }
}
template <class T, class Compare, class Allocator>
std::size_t modelInsert(orderedLinkedList<T, Compare, Allocator>*, std::vector<T>& model, const T& val) {
    std::size_t at = 0;
    if (!model.empty() && !modelGoesBeforeHead<T, Compare>(model[0], val)) {
        at = 1;
        while (at < model.size() && Compare()(model[at], val)) {
            ++at;
        }
    }
    model.insert(model.begin() + static_cast<std::ptrdiff_t>(at), val);
    return at;
}
template <class T, class Allocator>
std::size_t modelInsert(unorderedLinkedList<T, Allocator>*, std::vector<T>& model, const T& val) {
    model.push_back(val);
    return model.size() - 1;
}

// What the range insertion gives, as its reference describes it: the insertion-order list
// appends; the sorted list sorts the new values apart (equal ones newest first), merges them in
// one walk, and puts values unordered with themselves (NaN) in afterwards one at a time. For an
// order without NaN that is exactly one-by-one insertion.
template <class T, class Allocator>
void modelRangeInsert(unorderedLinkedList<T, Allocator>*, std::vector<T>& model,
                      const std::vector<T>& values) {
    model.insert(model.end(), values.begin(), values.end());
}
template <class T, class Compare, class Allocator>
void modelRangeInsert(orderedLinkedList<T, Compare, Allocator>* kind, std::vector<T>& model,
                      const std::vector<T>& values) {
    std::vector<T> sorted;
    std::vector<T> unordered;
    for (const T& val : values) {
        if constexpr (std::is_same_v<Compare, std::less<T>>) {
            if (!(val >= val)) {  // NOLINT(misc-redundant-expression): false exactly for NaN
                unordered.push_back(val);
                continue;
            }
        }
        sorted.push_back(val);
    }
    const Compare less;
    std::stable_sort(sorted.begin(), sorted.end(), less);
    for (auto run = sorted.begin(); run != sorted.end();) {
        auto runEnd = std::next(run);
        while (runEnd != sorted.end() && !less(*run, *runEnd)) {
            ++runEnd;
        }
        std::reverse(run, runEnd);
        run = runEnd;
    }
    std::vector<T> merged;
    std::size_t old = 0;
    for (const T& val : sorted) {
        while (old < model.size() &&
               (merged.empty() && old == 0 ? !modelGoesBeforeHead<T, Compare>(model[0], val)
                                           : less(model[old], val))) {
            merged.push_back(model[old++]);
        }
        merged.push_back(val);
    }
    merged.insert(merged.end(), model.begin() + static_cast<std::ptrdiff_t>(old), model.end());
    model = std::move(merged);
    for (const T& val : unordered) {
        modelInsert(kind, model, val);
    }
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
