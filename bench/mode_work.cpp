// A fixed amount of one operation's work, for counting the instructions a checking mode adds:
// bench/mode_cost builds this once per mode and runs each operation under callgrind, whose counts,
// unlike times, do not move with whatever else the machine is doing.
//
//   mode_work <operation>    append, copy, destroy, drain_front, search_absent, iterate (a
//                            range-for over the list), sorted_insert, print or sort
//
// Built with LINKEDLISTS_MODE_WORK_STANDARD, it does the same work with std::forward_list, as the
// benchmarks' standard rows do it (appending after a kept tail, draining by a search and
// erase_after, printing by a << loop), so that the default path's instructions can be set beside
// the standard list's.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <forward_list>
#include <optional>
#include <ostream>
#include <random>
#include <streambuf>
#include <utility>
#include <vector>

#include <linkedlists/orderedLinkedList.h>
#include <linkedlists/unorderedLinkedList.h>

namespace {

constexpr int length = 10'000;
constexpr int rounds = 20;

// Keeps nothing of what it is given.
class discard : public std::streambuf {
protected:
    std::streamsize xsputn(const char* /*text*/, std::streamsize count) override { return count; }
    int_type overflow(int_type c) override { return traits_type::not_eof(c); }
};

std::vector<int> shuffled(int n) {
    std::vector<int> values(static_cast<std::size_t>(n));
    std::mt19937 random(7);
    for (int& val : values) {
        val = static_cast<int>(random() % 1'000'000);
    }
    return values;
}

#if defined(LINKEDLISTS_MODE_WORK_STANDARD)
using insertionList = std::forward_list<int>;
using sortedList = std::forward_list<int>;

void filled(insertionList& list) {
    auto tail = list.before_begin();
    for (int i = 0; i < length; ++i) {
        tail = list.insert_after(tail, i);
    }
}
void drain(insertionList& list) {
    for (int i = 0; i < length; ++i) {
        auto before = list.before_begin();
        for (auto next = std::next(before); next != list.end() && *next != i; ++next) {
            before = next;
        }
        if (std::next(before) != list.end()) {
            list.erase_after(before);
        }
    }
}
bool holds(const insertionList& list, int val) {
    return std::find(list.begin(), list.end(), val) != list.end();
}
void insertSorted(sortedList& list, int val) {
    auto before = list.before_begin();
    for (auto next = std::next(before); next != list.end() && *next < val; ++next) {
        before = next;
    }
    list.insert_after(before, val);
}
void printTo(std::ostream& out, const insertionList& list) {
    for (const int val : list) {
        out << val << ' ';
    }
}
long long lengthOf(const insertionList& list) { return std::distance(list.begin(), list.end()); }
#else
using insertionList = unorderedLinkedList<int>;
using sortedList = orderedLinkedList<int>;

void filled(insertionList& list) {
    for (int i = 0; i < length; ++i) {
        list.insertLast(i);
    }
}
void drain(insertionList& list) {
    for (int i = 0; i < length; ++i) {
        list.deleteNode(i);
    }
}
bool holds(insertionList& list, int val) { return list.search(val); }
void insertSorted(sortedList& list, int val) { list.insert(val); }
void printTo(std::ostream& out, const insertionList& list) { list.print(out); }
long long lengthOf(const insertionList& list) { return list.length(); }
#endif

// The work counted: callgrind counts only what runs inside this function
// (--toggle-collect=*measured*).
template <class Work>
__attribute__((noinline)) void measured(Work work) {
    work();
}

}  // namespace

int main(int argc, char** argv) {
    const char* const operation = argc > 1 ? argv[1] : "append";
    const auto is = [operation](const char* name) { return std::strcmp(operation, name) == 0; };
    const std::vector<int> values = shuffled(length / 10);
    discard sink;
    std::ostream out(&sink);
    long long seen = 0;
    for (int round = 0; round < rounds; ++round) {
        std::optional<insertionList> list(std::in_place);
        if (!is("append")) {
            filled(*list);
        }
        if (is("append")) {
            measured([&] { filled(*list); });
        } else if (is("copy")) {
            std::optional<insertionList> copy;
            measured([&] { copy.emplace(std::as_const(*list)); });
            seen += lengthOf(*copy);
        } else if (is("destroy")) {
            measured([&] { list.reset(); });
            list.emplace();
        } else if (is("drain_front")) {
            measured([&] { drain(*list); });
        } else if (is("search_absent")) {
            measured([&] {
                for (int i = 0; i < 10; ++i) {
                    seen += holds(*list, -1) ? 1 : 0;
                }
            });
        } else if (is("iterate")) {
            measured([&] {
                for (int i = 0; i < 10; ++i) {
                    for (const int val : *list) {
                        seen += val;
                    }
                }
            });
        } else if (is("sorted_insert")) {
            sortedList sorted;
            measured([&] {
                for (const int val : values) {
                    insertSorted(sorted, val);
                }
            });
            seen += *sorted.begin();
        } else if (is("print")) {
            measured([&] { printTo(out, *list); });
        } else if (is("sort")) {
            insertionList unsorted(values.begin(), values.end());
            measured([&] { unsorted.sort(); });
            seen += *unsorted.begin();
        } else {
            std::fprintf(stderr, "mode_work: no operation %s\n", operation);
            return 2;
        }
        seen += lengthOf(*list);
    }
    return seen < 0 ? 1 : 0;
}
