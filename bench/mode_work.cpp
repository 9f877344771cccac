// A fixed amount of one operation's work, for counting the instructions a checking mode adds:
// bench/mode_cost builds this once per mode and runs each operation under callgrind, whose counts,
// unlike times, do not move with whatever else the machine is doing.
//
//   mode_work <operation>    append, copy, destroy, drain_front, search_absent, iterate (a
//                            range-for over the list), sorted_insert, print or sort
#include <cstdio>
#include <cstring>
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

void filled(unorderedLinkedList<int>& list) {
    for (int i = 0; i < length; ++i) {
        list.insertLast(i);
    }
}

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
        std::optional<unorderedLinkedList<int>> list(std::in_place);
        if (!is("append")) {
            filled(*list);
        }
        if (is("append")) {
            measured([&] { filled(*list); });
        } else if (is("copy")) {
            std::optional<unorderedLinkedList<int>> copy;
            measured([&] { copy.emplace(std::as_const(*list)); });
            seen += copy->length();
        } else if (is("destroy")) {
            measured([&] { list.reset(); });
            list.emplace();
        } else if (is("drain_front")) {
            measured([&] {
                for (int i = 0; i < length; ++i) {
                    list->deleteNode(i);
                }
            });
        } else if (is("search_absent")) {
            measured([&] {
                for (int i = 0; i < 10; ++i) {
                    seen += list->search(-1) ? 1 : 0;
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
            orderedLinkedList<int> sorted;
            measured([&] {
                for (const int val : values) {
                    sorted.insert(val);
                }
            });
            seen += sorted.length();
        } else if (is("print")) {
            measured([&] { list->print(out); });
        } else if (is("sort")) {
            unorderedLinkedList<int> unsorted(values.begin(), values.end());
            measured([&] { unsorted.sort(); });
            seen += *unsorted.begin();
        } else {
            std::fprintf(stderr, "mode_work: no operation %s\n", operation);
            return 2;
        }
        seen += list->length();
    }
    return seen < 0 ? 1 : 0;
}
