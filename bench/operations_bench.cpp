// The operations the lists share with std::forward_list: sort, merge, unique, reverse and
// splice, each timed alone on lists rebuilt with the timer stopped. Named as in list_bench.cpp:
// <operation>/<implementation>/<N>.
#include <benchmark/benchmark.h>

#include <forward_list>
#include <iterator>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

#include <linkedlists/nodePool.h>
#include <linkedlists/orderedLinkedList.h>
#include <linkedlists/unorderedLinkedList.h>

namespace {

std::vector<int> shuffled(int n, unsigned seed) {
    std::vector<int> values(static_cast<std::size_t>(n));
    std::mt19937 random(seed);
    for (int& val : values) {
        val = static_cast<int>(random() % 1'000'000'000);
    }
    return values;
}

std::vector<int> ascending(int n, int step, int start) {
    std::vector<int> values(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        values[static_cast<std::size_t>(i)] = start + i * step;
    }
    return values;
}

// Each kind of list, made from values with the timer stopped.
struct ours {
    using list = linkedlists::unorderedLinkedList<int>;
    static list make(const std::vector<int>& values) { return list(values.begin(), values.end()); }
};
struct oursOverPool {
    using list = linkedlists::unorderedLinkedList<int, linkedlists::poolAllocator<int>>;
    static list make(const std::vector<int>& values) {
        static linkedlists::nodePool pool;
        return list(values.begin(), values.end(), &pool);
    }
};
struct oursSorted {
    using list = linkedlists::orderedLinkedList<int>;
    static list make(const std::vector<int>& values) { return list(values.begin(), values.end()); }
};
struct standard {
    using list = std::forward_list<int>;
    static list make(const std::vector<int>& values) { return list(values.begin(), values.end()); }
};
// Lists of texts of 15 characters, the most a std::string holds in itself (libstdc++), made from
// the values: sorting them compares and moves no memory of their own. The digits are padded with
// zeros, so that the texts stand in the values' order: ascending values give lists in order to
// merge, for the sorted list as for std::forward_list.
std::vector<std::string> texts(const std::vector<int>& values) {
    std::vector<std::string> made;
    made.reserve(values.size());
    for (const int val : values) {
        std::string digits = std::to_string(val);
        made.push_back(std::string(15 - digits.size(), '0') + digits);
    }
    return made;
}
template <class List>
struct ofTexts {
    using list = List;
    static list make(const std::vector<int>& values) {
        const std::vector<std::string> made = texts(values);
        return list(made.begin(), made.end());
    }
};
using oursText = ofTexts<linkedlists::unorderedLinkedList<std::string>>;
using standardText = ofTexts<std::forward_list<std::string>>;
using oursSortedText = ofTexts<linkedlists::orderedLinkedList<std::string>>;

template <class Kind>
void sortRandom(benchmark::State& state) {
    const auto values = shuffled(static_cast<int>(state.range(0)), 1);
    for (auto _ : state) {
        state.PauseTiming();
        auto list = Kind::make(values);
        state.ResumeTiming();
        list.sort();
        benchmark::DoNotOptimize(list.begin());
        state.PauseTiming();
        list.clear();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Takes the second of every two elements of `merged` back into `other`, nodes and all: after a
// merge of two interleaved lists, each list is again what it was, made of the same nodes. Making
// the two lists anew for each merge would not measure the merge alone: the merged list, freed in
// its own order, leaves the heap's free lists interleaved, so the next iteration's lists get their
// nodes in an order that changes from one iteration to the next (at 10^5 elements a merge then
// took from 0.4 to 15 ms, whichever list was measured).
template <class List>
void takeEverySecond(List& merged, List& other) {
    auto kept = merged.before_begin();
    auto taken = other.before_begin();
    while (std::next(kept) != merged.end()) {
        ++kept;
        if (std::next(kept) == merged.end()) {
            break;
        }
        other.splice_after(taken, merged, kept);
        ++taken;
    }
}
template <class T>
void takeEverySecond(linkedlists::orderedLinkedList<T>& merged, linkedlists::orderedLinkedList<T>& other) {
    // Through insertion-order lists, whose splices the sorted list has not; made back into sorted
    // lists from nodes in order, which takes one walk.
    linkedlists::unorderedLinkedList<T> all(std::move(merged));
    linkedlists::unorderedLinkedList<T> second;
    takeEverySecond(all, second);
    merged = linkedlists::orderedLinkedList<T>(std::move(all));
    other = linkedlists::orderedLinkedList<T>(std::move(second));
}

// Two sorted lists of N each, interleaved, merged into one.
template <class Kind>
void mergeSorted(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    auto into = Kind::make(ascending(n, 2, 0));
    auto from = Kind::make(ascending(n, 2, 1));
    for (auto _ : state) {
        into.merge(from);
        benchmark::DoNotOptimize(into.begin());
        state.PauseTiming();
        takeEverySecond(into, from);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0) * 2);
}

// N ascending values into a sorted list, each with the last one's iterator as the hint, against
// appending them to a std::forward_list after a kept tail; destruction apart.
template <class List>
void hintedAscendingBuild(benchmark::State& state) {
    const auto values = ascending(static_cast<int>(state.range(0)), 3, 0);
    for (auto _ : state) {
        List list;
        auto at = list.before_begin();
        for (const int val : values) {
            if constexpr (std::is_same_v<List, std::forward_list<int>>) {
                at = list.insert_after(at, val);
            } else {
                at = list.insert(at, val);
            }
        }
        benchmark::DoNotOptimize(list.begin());
        state.PauseTiming();
        list.clear();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Every value twice in a row: unique releases half the nodes.
template <class Kind>
void uniquePairs(benchmark::State& state) {
    std::vector<int> values;
    for (int i = 0; i < state.range(0) / 2; ++i) {
        values.push_back(i);
        values.push_back(i);
    }
    for (auto _ : state) {
        state.PauseTiming();
        auto list = Kind::make(values);
        state.ResumeTiming();
        list.unique();
        benchmark::DoNotOptimize(list.begin());
        state.PauseTiming();
        list.clear();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

template <class Kind>
void reverseList(benchmark::State& state) {
    auto list = Kind::make(ascending(static_cast<int>(state.range(0)), 1, 0));
    for (auto _ : state) {
        list.reverse();
        benchmark::DoNotOptimize(list.begin());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// A whole list of N spliced to the front of another and back again: O(1) for ours, which keeps
// the final node; std::forward_list walks to find it.
template <class Kind>
void spliceWhole(benchmark::State& state) {
    auto list = Kind::make(ascending(static_cast<int>(state.range(0)), 1, 0));
    auto other = Kind::make({});
    for (auto _ : state) {
        other.splice_after(other.cbefore_begin(), list);
        list.splice_after(list.cbefore_begin(), other);
        benchmark::DoNotOptimize(list.begin());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The first half of a list of N moved to another and back: both walk the range.
template <class Kind>
void spliceHalf(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    auto list = Kind::make(ascending(n, 1, 0));
    auto other = Kind::make({});
    const auto middle = std::next(list.cbegin(), n / 2);
    for (auto _ : state) {
        other.splice_after(other.cbefore_begin(), list, list.cbefore_begin(), middle);
        list.splice_after(list.cbefore_begin(), other, other.cbefore_begin(), other.cend());
        benchmark::DoNotOptimize(list.begin());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// N texts of 40 characters appended one by one, each copied into its node (ours at its kept
// final node, std::forward_list after a kept tail iterator); destruction apart.
template <class List>
void appendText(benchmark::State& state) {
    const std::vector<std::string> texts(static_cast<std::size_t>(state.range(0)), std::string(40, 'x'));
    for (auto _ : state) {
        List list;
        if constexpr (std::is_same_v<List, std::forward_list<std::string>>) {
            auto tail = list.before_begin();
            for (const std::string& text : texts) {
                tail = list.insert_after(tail, text);
            }
        } else {
            for (const std::string& text : texts) {
                list.push_back(text);
            }
        }
        benchmark::DoNotOptimize(list.begin());
        state.PauseTiming();
        list.clear();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void sizes(benchmark::internal::Benchmark* b) { b->RangeMultiplier(10)->Range(1'000, 1'000'000); }
void textSortSizes(benchmark::internal::Benchmark* b) { b->Arg(10'000)->Arg(100'000); }

}  // namespace

BENCHMARK(appendText<linkedlists::unorderedLinkedList<std::string>>)
    ->Name("append_text/linkedlists")
    ->Apply(sizes);
BENCHMARK(appendText<std::forward_list<std::string>>)->Name("append_text/forward_list")->Apply(sizes);
BENCHMARK(sortRandom<ours>)->Name("sort/linkedlists")->Apply(sizes);
BENCHMARK(sortRandom<oursOverPool>)->Name("sort/linkedlists_pool")->Apply(sizes);
BENCHMARK(sortRandom<standard>)->Name("sort/forward_list")->Apply(sizes);
BENCHMARK(sortRandom<oursText>)->Name("sort_text/linkedlists")->Apply(textSortSizes);
BENCHMARK(sortRandom<standardText>)->Name("sort_text/forward_list")->Apply(textSortSizes);
BENCHMARK(mergeSorted<ours>)->Name("merge/linkedlists")->Apply(sizes);
BENCHMARK(mergeSorted<oursSorted>)->Name("merge/linkedlists_sorted")->Apply(sizes);
BENCHMARK(mergeSorted<standard>)->Name("merge/forward_list")->Apply(sizes);
BENCHMARK(mergeSorted<oursSortedText>)->Name("merge_text/linkedlists_sorted")->Apply(sizes);
BENCHMARK(mergeSorted<standardText>)->Name("merge_text/forward_list")->Apply(sizes);
BENCHMARK(hintedAscendingBuild<linkedlists::orderedLinkedList<int>>)
    ->Name("hinted_build/linkedlists_sorted")
    ->Apply(sizes);
BENCHMARK(hintedAscendingBuild<std::forward_list<int>>)->Name("hinted_build/forward_list")->Apply(sizes);
BENCHMARK(uniquePairs<ours>)->Name("unique/linkedlists")->Apply(sizes);
BENCHMARK(uniquePairs<standard>)->Name("unique/forward_list")->Apply(sizes);
BENCHMARK(reverseList<ours>)->Name("reverse/linkedlists")->Apply(sizes);
BENCHMARK(reverseList<standard>)->Name("reverse/forward_list")->Apply(sizes);
BENCHMARK(spliceWhole<ours>)->Name("splice_whole/linkedlists")->Apply(sizes);
BENCHMARK(spliceWhole<standard>)->Name("splice_whole/forward_list")->Apply(sizes);
BENCHMARK(spliceHalf<ours>)->Name("splice_half/linkedlists")->Apply(sizes);
BENCHMARK(spliceHalf<standard>)->Name("splice_half/forward_list")->Apply(sizes);
