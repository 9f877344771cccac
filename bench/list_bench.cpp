// The lists against std::forward_list<int> doing the same work, in the same process. Each
// benchmark is named <operation>/<implementation>/<N>: implementation is "linkedlists" (ours,
// with the list kind in the operation's name where it matters) or "forward_list".
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <forward_list>
#include <iostream>
#include <random>
#include <streambuf>
#include <vector>

#include <linkedlists/orderedLinkedList.h>
#include <linkedlists/unorderedLinkedList.h>

namespace {

constexpr int smallest = 1'000;
constexpr int largest = 1'000'000;
constexpr int largestSorted = 10'000;  // sorted insertion is quadratic

// Takes everything std::cout is given and keeps none of it, while it lives.
class discardedOutput : public std::streambuf {
public:
    discardedOutput() : saved_(std::cout.rdbuf(this)) {}
    ~discardedOutput() override { std::cout.rdbuf(saved_); }
    discardedOutput(const discardedOutput&) = delete;
    discardedOutput& operator=(const discardedOutput&) = delete;

protected:
    int_type overflow(int_type c) override { return traits_type::not_eof(c); }
    std::streamsize xsputn(const char*, std::streamsize n) override { return n; }

private:
    std::streambuf* saved_;
};

unorderedLinkedList<int> oursCounting(int n) {
    unorderedLinkedList<int> list;
    for (int i = 0; i < n; ++i) {
        list.insertLast(i);
    }
    return list;
}

std::forward_list<int> standardCounting(int n) {
    std::forward_list<int> list;
    auto tail = list.before_begin();
    for (int i = 0; i < n; ++i) {
        tail = list.insert_after(tail, i);
    }
    return list;
}

std::vector<int> randomValues(int n) {
    std::mt19937 generator(12345);
    std::uniform_int_distribution<int> value(0, 1'000'000);
    std::vector<int> values(static_cast<size_t>(n));
    std::generate(values.begin(), values.end(), [&] { return value(generator); });
    return values;
}

// A chain's walk is as fast as its nodes lie in memory. glibc keeps freed small blocks in
// last-in-first-out bins, so a list built after another was freed would get its nodes in an
// order set by whatever ran before. Each benchmark therefore starts by merging those blocks
// back, so that the lists it builds lie in address order, as in a fresh process.
void freshHeap() { malloc_trim(0); }

void finish(benchmark::State& state) {
    state.SetComplexityN(state.range(0));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Appending N elements, then destroying the list.

void appendOurs(benchmark::State& state) {
    freshHeap();
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        unorderedLinkedList<int> list = oursCounting(n);
        benchmark::DoNotOptimize(list.firstPtr());
    }
    finish(state);
}

void appendStandard(benchmark::State& state) {
    freshHeap();
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        std::forward_list<int> list = standardCounting(n);
        benchmark::DoNotOptimize(list.begin());
    }
    finish(state);
}

// The lists that are walked but not built in the timed loop: 0 .. n-1, appended to the
// insertion-order lists, and put at the head from the top down into the sorted list and its
// standard counterpart (the cheap order for a sorted list).
void build(unorderedLinkedList<int>& ours, int n) {
    for (int i = 0; i < n; ++i) {
        ours.insertLast(i);
    }
}
void build(orderedLinkedList<int>& ours, int n) {
    for (int i = n - 1; i >= 0; --i) {
        ours.insert(i);
    }
}
void build(std::forward_list<int>& standard, bool likeSorted, int n) {
    if (likeSorted) {
        for (int i = n - 1; i >= 0; --i) {
            standard.push_front(i);
        }
    } else {
        standard = standardCounting(n);
    }
}

// Searching for a value that is not there: one whole walk.

template <class Ours>
void searchAbsentOurs(benchmark::State& state) {
    freshHeap();
    Ours ours;
    build(ours, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(ours.search(-1));
    }
    finish(state);
}

template <bool likeSorted>
void searchAbsentStandard(benchmark::State& state) {
    freshHeap();
    std::forward_list<int> standard;
    build(standard, likeSorted, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(std::find(standard.begin(), standard.end(), -1));
    }
    finish(state);
}

// Copy construction and destruction of an N-element list.

void copyOurs(benchmark::State& state) {
    freshHeap();
    unorderedLinkedList<int> ours = oursCounting(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        unorderedLinkedList<int> copy(ours);
        benchmark::DoNotOptimize(copy.firstPtr());
    }
    finish(state);
}

void copyStandard(benchmark::State& state) {
    freshHeap();
    const std::forward_list<int> standard = standardCounting(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::forward_list<int> copy(standard);
        benchmark::DoNotOptimize(copy.begin());
    }
    finish(state);
}

// Sorted insertion of N pseudo-random values: each walks to the first element not less than it.

void sortedInsertOurs(benchmark::State& state) {
    freshHeap();
    const std::vector<int> values = randomValues(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        orderedLinkedList<int> list;
        for (int val : values) {
            list.insert(val);
        }
        benchmark::DoNotOptimize(list.firstPtr());
    }
    finish(state);
}

void sortedInsertStandard(benchmark::State& state) {
    freshHeap();
    const std::vector<int> values = randomValues(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::forward_list<int> list;
        for (int val : values) {
            auto before = list.before_begin();
            for (auto next = std::next(before); next != list.end() && *next < val; ++next) {
                before = next;
            }
            list.insert_after(before, val);
        }
        benchmark::DoNotOptimize(list.begin());
    }
    finish(state);
}

// Building a sorted list of N pseudo-random values at once: the range constructor, against
// std::forward_list built from the same values and then sorted.

void bulkSortedBuildOurs(benchmark::State& state) {
    freshHeap();
    const std::vector<int> values = randomValues(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        orderedLinkedList<int> list(values.begin(), values.end());
        benchmark::DoNotOptimize(list.firstPtr());
    }
    finish(state);
}

void bulkSortedBuildStandard(benchmark::State& state) {
    freshHeap();
    const std::vector<int> values = randomValues(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::forward_list<int> list(values.begin(), values.end());
        list.sort();
        benchmark::DoNotOptimize(list.begin());
    }
    finish(state);
}

// Inserting 10,000 pseudo-random values at once into a sorted list of N: the range insertion,
// against sorting them into a std::forward_list of their own and merging it in. Only the
// insertion is timed; the list is rebuilt between iterations.

constexpr int rangeInserted = 10'000;

void rangeInsertOurs(benchmark::State& state) {
    freshHeap();
    const int n = static_cast<int>(state.range(0));
    const std::vector<int> values = randomValues(rangeInserted);
    for (auto _ : state) {
        state.PauseTiming();
        orderedLinkedList<int> list;
        build(list, n);
        state.ResumeTiming();
        list.insert(values.begin(), values.end());
        benchmark::DoNotOptimize(list.firstPtr());
        state.PauseTiming();
        list.clear();
        state.ResumeTiming();
    }
    finish(state);
}

void rangeInsertStandard(benchmark::State& state) {
    freshHeap();
    const int n = static_cast<int>(state.range(0));
    const std::vector<int> values = randomValues(rangeInserted);
    for (auto _ : state) {
        state.PauseTiming();
        std::forward_list<int> list;
        build(list, true, n);
        state.ResumeTiming();
        std::forward_list<int> added(values.begin(), values.end());
        added.sort();
        list.merge(added);
        benchmark::DoNotOptimize(list.begin());
        state.PauseTiming();
        list.clear();
        state.ResumeTiming();
    }
    finish(state);
}

// Draining from the front: deleting 0, 1, 2, ... from a list that holds them in that order.

void drainOurs(benchmark::State& state) {
    freshHeap();
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        freshHeap();
        unorderedLinkedList<int> list = oursCounting(n);
        state.ResumeTiming();
        for (int i = 0; i < n; ++i) {
            list.deleteNode(i);
        }
        benchmark::DoNotOptimize(list.firstPtr());
    }
    finish(state);
}

void drainStandard(benchmark::State& state) {
    freshHeap();
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        freshHeap();
        std::forward_list<int> list = standardCounting(n);
        state.ResumeTiming();
        for (int i = 0; i < n; ++i) {
            // The first equal element, as deleteNode looks for it.
            auto before = list.before_begin();
            for (auto next = std::next(before); next != list.end() && *next != i; ++next) {
                before = next;
            }
            if (std::next(before) != list.end()) {
                list.erase_after(before);
            }
        }
        benchmark::DoNotOptimize(list.begin());
    }
    finish(state);
}

// Printing to a stream that discards its input: each element and one blank.

void printOurs(benchmark::State& state) {
    freshHeap();
    unorderedLinkedList<int> ours = oursCounting(static_cast<int>(state.range(0)));
    const discardedOutput sink;
    for (auto _ : state) {
        ours.print();
    }
    finish(state);
}

void printStandard(benchmark::State& state) {
    freshHeap();
    std::forward_list<int> standard = standardCounting(static_cast<int>(state.range(0)));
    const discardedOutput sink;
    for (auto _ : state) {
        for (int val : standard) {
            std::cout << val << ' ';
        }
    }
    finish(state);
}

void reversePrintOurs(benchmark::State& state) {
    freshHeap();
    unorderedLinkedList<int> ours = oursCounting(static_cast<int>(state.range(0)));
    const discardedOutput sink;
    for (auto _ : state) {
        ours.reversePrint();
    }
    finish(state);
}

// The standard list written last to first in constant memory: turned around, written, restored.
void reversePrintStandard(benchmark::State& state) {
    freshHeap();
    std::forward_list<int> standard = standardCounting(static_cast<int>(state.range(0)));
    const discardedOutput sink;
    for (auto _ : state) {
        standard.reverse();
        for (int val : standard) {
            std::cout << val << ' ';
        }
        standard.reverse();
    }
    finish(state);
}

// Each series is fitted to the growth the operation should have: linear, and quadratic for N
// sorted insertions; the fit's RMS says how well it holds.
void sizes(benchmark::internal::Benchmark* b) {
    b->RangeMultiplier(10)->Range(smallest, largest)->Complexity(benchmark::oN);
}
void bulkSizes(benchmark::internal::Benchmark* b) {
    b->RangeMultiplier(10)->Range(smallest, largest)->Complexity(benchmark::oNLogN);
}
void rangeInsertSizes(benchmark::internal::Benchmark* b) {
    b->RangeMultiplier(10)->Range(smallest, largest)->Complexity(benchmark::oN);
}
void sortedSizes(benchmark::internal::Benchmark* b) {
    for (int n : {smallest, 2'000, 5'000, largestSorted}) {
        b->Arg(n);
    }
    b->Complexity(benchmark::oNSquared);
}

BENCHMARK(appendOurs)->Name("append/linkedlists")->Apply(sizes);
BENCHMARK(appendStandard)->Name("append/forward_list")->Apply(sizes);
BENCHMARK(searchAbsentOurs<unorderedLinkedList<int>>)->Name("search_absent/linkedlists")->Apply(sizes);
BENCHMARK(searchAbsentStandard<false>)->Name("search_absent/forward_list")->Apply(sizes);
BENCHMARK(searchAbsentOurs<orderedLinkedList<int>>)->Name("search_absent_sorted/linkedlists")->Apply(sizes);
BENCHMARK(searchAbsentStandard<true>)->Name("search_absent_sorted/forward_list")->Apply(sizes);
BENCHMARK(copyOurs)->Name("copy/linkedlists")->Apply(sizes);
BENCHMARK(copyStandard)->Name("copy/forward_list")->Apply(sizes);
BENCHMARK(sortedInsertOurs)->Name("sorted_insert/linkedlists")->Apply(sortedSizes);
BENCHMARK(sortedInsertStandard)->Name("sorted_insert/forward_list")->Apply(sortedSizes);
BENCHMARK(bulkSortedBuildOurs)->Name("bulk_sorted_build/linkedlists")->Apply(bulkSizes);
BENCHMARK(bulkSortedBuildStandard)->Name("bulk_sorted_build/forward_list")->Apply(bulkSizes);
BENCHMARK(rangeInsertOurs)->Name("range_insert/linkedlists")->Apply(rangeInsertSizes);
BENCHMARK(rangeInsertStandard)->Name("range_insert/forward_list")->Apply(rangeInsertSizes);
BENCHMARK(drainOurs)->Name("drain_front/linkedlists")->Apply(sizes);
BENCHMARK(drainStandard)->Name("drain_front/forward_list")->Apply(sizes);
BENCHMARK(printOurs)->Name("print/linkedlists")->Apply(sizes);
BENCHMARK(printStandard)->Name("print/forward_list")->Apply(sizes);
BENCHMARK(reversePrintOurs)->Name("reversePrint/linkedlists")->Apply(sizes);
BENCHMARK(reversePrintStandard)->Name("reversePrint/forward_list")->Apply(sizes);

}  // namespace

BENCHMARK_MAIN();
