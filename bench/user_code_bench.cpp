// What a user's own code does with a list, against std::forward_list doing the same: a range-for
// and std::find over the iterators (the walk the user writes, not the list's own search), copies
// of strings that fill the string's own buffer, and printing integers of every
// length. Named as in list_bench.cpp: <operation>/<implementation>/<N>.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <cstddef>
#include <forward_list>
#include <limits>
#include <optional>
#include <ostream>
#include <random>
#include <streambuf>
#include <string>
#include <type_traits>
#include <vector>

#include <linkedlists/orderedLinkedList.h>
#include <linkedlists/unorderedLinkedList.h>

namespace {

// As in list_bench.cpp: the blocks freed before a benchmark go back to the heap's top, so that
// the lists it builds lie in address order whatever ran before.
void freshHeap() { malloc_trim(0); }

// 0, 1, 2, ... as int, and as texts of 15 characters, the most a std::string holds in itself
// (libstdc++), so that the copy is the node's and the string's inline buffer, not a heap block.
template <class T>
T valueAt(int i) {
    if constexpr (std::is_same_v<T, std::string>) {
        std::string text = std::to_string(i);
        return std::string(15 - text.size(), 'a') + text;
    } else {
        return static_cast<T>(i);
    }
}

template <class List>
List made(int n) {
    using T = typename List::value_type;
    std::vector<T> values;
    values.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        values.push_back(valueAt<T>(i));
    }
    return List(values.begin(), values.end());
}

template <class T>
using ours = linkedlists::unorderedLinkedList<T>;
template <class T>
using oursSorted = linkedlists::orderedLinkedList<T>;
template <class T>
using standard = std::forward_list<T>;

template <class T>
std::size_t weight(const T& val) {
    if constexpr (std::is_same_v<T, std::string>) {
        return val.size();
    } else {
        return static_cast<std::size_t>(val);
    }
}

// A range-for over the list, adding up each element (a string's length).
template <class List>
void rangeFor(benchmark::State& state) {
    freshHeap();
    const List list = made<List>(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::size_t total = 0;
        for (const auto& val : list) {
            total += weight(val);
        }
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// std::find of a value that is not there: the whole walk through the iterators.
template <class List>
void findAbsent(benchmark::State& state) {
    using T = typename List::value_type;
    freshHeap();
    const List list = made<List>(static_cast<int>(state.range(0)));
    const T absent = valueAt<T>(-1);
    for (auto _ : state) {
        benchmark::DoNotOptimize(std::find(list.begin(), list.end(), absent));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Copy construction of a list of N 15-character strings; the copy's destruction is not timed.
template <class List>
void copyFull(benchmark::State& state) {
    freshHeap();
    const List source = made<List>(static_cast<int>(state.range(0)));
    std::optional<List> copy;
    for (auto _ : state) {
        copy.emplace(source);
        benchmark::DoNotOptimize(&*copy);
        state.PauseTiming();
        copy.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Keeps nothing of what it is given and counts it.
class countedOutput : public std::streambuf {
public:
    [[nodiscard]] long long characters() const { return characters_; }

protected:
    int_type overflow(int_type c) override {
        ++characters_;
        return traits_type::not_eof(c);
    }
    std::streamsize xsputn(const char* /*text*/, std::streamsize n) override {
        characters_ += n;
        return n;
    }

private:
    long long characters_ = 0;
};

// N pseudo-random int over the whole range, most of them ten digits and half with a sign: print()
// against a loop of `out << x << ' '` over std::forward_list, into a counting buffer.
std::vector<int> fullRange(int n) {
    std::mt19937 random(11);
    std::uniform_int_distribution<int> value(std::numeric_limits<int>::min(),
                                             std::numeric_limits<int>::max());
    std::vector<int> values(static_cast<std::size_t>(n));
    std::generate(values.begin(), values.end(), [&] { return value(random); });
    return values;
}

template <class List>
void printFullRange(benchmark::State& state) {
    freshHeap();
    const std::vector<int> values = fullRange(static_cast<int>(state.range(0)));
    const List list(values.begin(), values.end());
    countedOutput sink;
    std::ostream out(&sink);
    for (auto _ : state) {
        if constexpr (std::is_same_v<List, std::forward_list<int>>) {
            for (const int val : list) {
                out << val << ' ';
            }
        } else {
            list.print(out);
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["bytes"] =
        static_cast<double>(sink.characters()) / static_cast<double>(state.iterations());
}

void sizes(benchmark::internal::Benchmark* b) { b->RangeMultiplier(10)->Range(1'000, 1'000'000); }

BENCHMARK(rangeFor<ours<int>>)->Name("range_for/linkedlists")->Apply(sizes);
BENCHMARK(rangeFor<oursSorted<int>>)->Name("range_for/linkedlists_sorted")->Apply(sizes);
BENCHMARK(rangeFor<standard<int>>)->Name("range_for/forward_list")->Apply(sizes);
BENCHMARK(findAbsent<ours<int>>)->Name("find/linkedlists")->Apply(sizes);
BENCHMARK(findAbsent<oursSorted<int>>)->Name("find/linkedlists_sorted")->Apply(sizes);
BENCHMARK(findAbsent<standard<int>>)->Name("find/forward_list")->Apply(sizes);
BENCHMARK(rangeFor<ours<std::string>>)->Name("range_for_text/linkedlists")->Apply(sizes);
BENCHMARK(rangeFor<oursSorted<std::string>>)->Name("range_for_text/linkedlists_sorted")->Apply(sizes);
BENCHMARK(rangeFor<standard<std::string>>)->Name("range_for_text/forward_list")->Apply(sizes);
BENCHMARK(findAbsent<ours<std::string>>)->Name("find_text/linkedlists")->Apply(sizes);
BENCHMARK(findAbsent<oursSorted<std::string>>)->Name("find_text/linkedlists_sorted")->Apply(sizes);
BENCHMARK(findAbsent<standard<std::string>>)->Name("find_text/forward_list")->Apply(sizes);
BENCHMARK(copyFull<ours<std::string>>)->Name("copy_full_text/linkedlists")->Apply(sizes);
BENCHMARK(copyFull<standard<std::string>>)->Name("copy_full_text/forward_list")->Apply(sizes);
BENCHMARK(printFullRange<ours<int>>)->Name("print_full_range/linkedlists")->Apply(sizes);
BENCHMARK(printFullRange<standard<int>>)->Name("print_full_range/forward_list")->Apply(sizes);

}  // namespace
