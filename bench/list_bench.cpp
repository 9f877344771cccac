// The lists against std::forward_list<int> doing the same work, in the same process. Each
// benchmark is named <operation>/<implementation>/<N>: implementation is "linkedlists" (ours,
// with the list kind in the operation's name where it matters) or "forward_list", followed by
// where the nodes come from when that is not std::allocator (see overPools below).
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <forward_list>
#include <initializer_list>
#include <iostream>
#include <memory>
#include <memory_resource>
#include <optional>
#include <random>
#include <streambuf>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <linkedlists/nodePool.h>
#include <linkedlists/orderedLinkedList.h>
#include <linkedlists/unorderedLinkedList.h>

#if defined(LINKEDLISTS_BENCH_BOOST)
#include <boost/container/slist.hpp>
#include <boost/pool/pool_alloc.hpp>
#endif

namespace {

constexpr int smallest = 1'000;
constexpr int largest = 1'000'000;
constexpr int largestSorted = 10'000;  // sorted insertion is quadratic

// Keeps nothing of what it is given and counts it.
class countedOutput : public std::streambuf {
public:
    long long characters() const { return characters_; }

protected:
    int_type overflow(int_type c) override {
        ++characters_;
        return traits_type::not_eof(c);
    }
    std::streamsize xsputn(const char*, std::streamsize n) override {
        characters_ += n;
        return n;
    }

private:
    long long characters_ = 0;
};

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

// The heap gives nothing back to the system by itself during a run (only freshHeap does, with the
// timer stopped), and serves every size from its own arena: otherwise whichever benchmark happens
// to free the block that crosses the trim threshold pays for the system call and the page faults
// that follow, and the same work measures twice as long from one run to the next.
const bool heapSettled = [] {
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    mallopt(M_MMAP_THRESHOLD, 1 << 30);
    return true;
}();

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

// Where allocation is the cost: the same work with each list over a pool. Each implementation
// says how it makes an empty list, the list a copy is made from and a copy, and what happens to
// its memory between iterations (renew, with the timer stopped). A warm implementation keeps its
// memory across the iterations, as a program would, so that each reuses the nodes the last gave
// back; a fresh one starts every iteration with new memory, so that taking chunks from the
// upstream is part of the time. The list a copy is made from lives in memory of its own, which
// lasts the whole benchmark.

template <class List>
struct withDefaultAllocator {
    using list = List;
    list make() { return list(); }
    list makeSource() { return list(); }
    list copy(list& source) { return list(source); }
    void renew() {}
};
using oursWithDefaultAllocator = withDefaultAllocator<unorderedLinkedList<int>>;
using standardWithDefaultAllocator = withDefaultAllocator<std::forward_list<int>>;
using oursTextWithDefaultAllocator = withDefaultAllocator<unorderedLinkedList<std::string>>;
using standardTextWithDefaultAllocator = withDefaultAllocator<std::forward_list<std::string>>;
#if defined(LINKEDLISTS_BENCH_BOOST)
// Boost.Pool's allocator over its singleton pool, without the pool's lock (single-threaded, as
// nodePool), in Boost.Container's singly linked list. The singleton stays warm across a run.
template <class T>
using boostFastPool =
    boost::fast_pool_allocator<T, boost::default_user_allocator_new_delete, boost::details::pool::null_mutex>;
using boostSlistOverFastPool = withDefaultAllocator<boost::container::slist<int, boostFastPool<int>>>;
using boostTextSlistOverFastPool =
    withDefaultAllocator<boost::container::slist<std::string, boostFastPool<std::string>>>;
#endif

// A list over a memory resource (or over a nodePool, through poolAllocator): a pointer to it
// converts to the list's allocator.
template <class List, class Resource, bool fresh>
struct overResource {
    using list = List;
    Resource sourceMemory;
    // On the heap, so that a fresh one is made by construction; the first is made before the
    // timer starts.
    std::unique_ptr<Resource> memory = std::make_unique<Resource>();
    list make() { return list(memory.get()); }
    list makeSource() { return list(&sourceMemory); }
    list copy(list& source) { return list(source, memory.get()); }
    void renew() {
        if constexpr (fresh) {
            memory.reset();
            memory = std::make_unique<Resource>();
        }
    }
};

using oursPool = unorderedLinkedList<int, linkedlists::poolAllocator<int>>;
using oursPmr = linkedlists::pmr::unorderedLinkedList<int>;
using standardPmr = std::pmr::forward_list<int>;
using oursOverNodePool = overResource<oursPool, linkedlists::nodePool, false>;
using oursOverFreshNodePool = overResource<oursPool, linkedlists::nodePool, true>;
using oursOverNodePoolAsResource = overResource<oursPmr, linkedlists::nodePool, false>;
using oursOverFreshNodePoolAsResource = overResource<oursPmr, linkedlists::nodePool, true>;
using standardOverNodePool = overResource<standardPmr, linkedlists::nodePool, false>;
using standardOverStandardPool = overResource<standardPmr, std::pmr::unsynchronized_pool_resource, false>;
// A monotonic buffer never reuses memory, so it is fresh by nature: kept, it would only grow.
using standardOverMonotonicBuffer = overResource<standardPmr, std::pmr::monotonic_buffer_resource, true>;
using oursTextOverNodePool =
    overResource<unorderedLinkedList<std::string, linkedlists::poolAllocator<std::string>>,
                 linkedlists::nodePool, false>;
using oursTextOverNodePoolAsResource =
    overResource<linkedlists::pmr::unorderedLinkedList<std::string>, linkedlists::nodePool, false>;
using standardTextOverNodePool =
    overResource<std::pmr::forward_list<std::string>, linkedlists::nodePool, false>;
using standardTextOverStandardPool =
    overResource<std::pmr::forward_list<std::string>, std::pmr::unsynchronized_pool_resource, false>;
using standardTextOverMonotonicBuffer =
    overResource<std::pmr::forward_list<std::string>, std::pmr::monotonic_buffer_resource, true>;

// The elements the pool benchmarks put in: 0, 1, 2, ... as int, and as short texts that fit in a
// std::string itself (so that a string's own memory does not hide the node's), made once.
template <class T>
const std::vector<T>& elements(int n) {
    static std::vector<T> made;
    while (static_cast<int>(made.size()) < n) {
        const int i = static_cast<int>(made.size());
        if constexpr (std::is_same_v<T, std::string>) {
            made.push_back("item " + std::to_string(i));
        } else {
            made.push_back(static_cast<T>(i));
        }
    }
    return made;
}

template <class List>
constexpr bool isOurs =
    std::is_base_of_v<linkedListType<typename List::value_type, typename List::allocator_type>, List>;

template <class List>
void appendCounting(List& list, int n) {
    const auto& values = elements<typename List::value_type>(n);
    if constexpr (isOurs<List>) {
        for (int i = 0; i < n; ++i) {
            list.insertLast(values[static_cast<std::size_t>(i)]);
        }
    } else {
        auto tail = list.before_begin();
        for (int i = 0; i < n; ++i) {
            tail = list.insert_after(tail, values[static_cast<std::size_t>(i)]);
        }
    }
}
template <class List>
void drainCounting(List& list, int n) {
    const auto& values = elements<typename List::value_type>(n);
    for (int i = 0; i < n; ++i) {
        const auto& val = values[static_cast<std::size_t>(i)];
        if constexpr (isOurs<List>) {
            list.deleteNode(val);
        } else {
            // The first equal element, as deleteNode looks for it.
            auto before = list.before_begin();
            for (auto next = std::next(before); next != list.end() && *next != val; ++next) {
                before = next;
            }
            if (std::next(before) != list.end()) {
                list.erase_after(before);
            }
        }
    }
}
// Draining with pop_front until the list is empty: the same for every list, and no comparison.
template <class List>
void popCounting(List& list) {
    while (!list.empty()) {
        list.pop_front();
    }
}
template <class T, class A>
bool holds(unorderedLinkedList<T, A>& list, int val) {
    return list.search(val);
}
template <class T, class A>
bool holds(const std::forward_list<T, A>& list, int val) {
    return std::find(list.begin(), list.end(), val) != list.end();
}

// Appending N elements to an empty list; its destruction is not timed.
template <class Impl>
void appendWith(benchmark::State& state) {
    freshHeap();
    Impl impl;
    const int n = static_cast<int>(state.range(0));
    std::optional<typename Impl::list> list;
    for (auto _ : state) {
        list.emplace(impl.make());
        appendCounting(*list, n);
        benchmark::DoNotOptimize(&*list);
        state.PauseTiming();
        list.reset();
        impl.renew();
        state.ResumeTiming();
    }
    finish(state);
}

// Copy construction of an N-element list; the copy's destruction is not timed.
template <class Impl>
void copyWith(benchmark::State& state) {
    freshHeap();
    Impl impl;
    auto source = impl.makeSource();
    appendCounting(source, static_cast<int>(state.range(0)));
    std::optional<typename Impl::list> copy;
    for (auto _ : state) {
        copy.emplace(impl.copy(source));
        benchmark::DoNotOptimize(&*copy);
        state.PauseTiming();
        copy.reset();
        impl.renew();
        state.ResumeTiming();
    }
    finish(state);
}

// Destruction alone: the list is built with the timer stopped.
template <class Impl>
void destroyWith(benchmark::State& state) {
    freshHeap();
    Impl impl;
    std::optional<typename Impl::list> list;
    for (auto _ : state) {
        state.PauseTiming();
        impl.renew();
        list.emplace(impl.make());
        appendCounting(*list, static_cast<int>(state.range(0)));
        state.ResumeTiming();
        list.reset();
    }
    finish(state);
}

// Draining from the front: deleting 0, 1, 2, ... from a list that holds them in that order, or,
// with `popFront`, pop_front until it is empty, as a program that empties a list as a queue does.
template <class Impl, bool popFront = false>
void drainWith(benchmark::State& state) {
    freshHeap();
    Impl impl;
    const int n = static_cast<int>(state.range(0));
    std::optional<typename Impl::list> list;
    for (auto _ : state) {
        state.PauseTiming();
        list.reset();
        impl.renew();
        freshHeap();
        list.emplace(impl.make());
        appendCounting(*list, n);
        state.ResumeTiming();
        if constexpr (popFront) {
            popCounting(*list);
        } else {
            drainCounting(*list, n);
        }
        benchmark::DoNotOptimize(&*list);
    }
    finish(state);
}

template <class Impl>
void searchWith(benchmark::State& state) {
    freshHeap();
    Impl impl;
    auto list = impl.make();
    appendCounting(list, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(holds(list, -1));
    }
    finish(state);
}

// The limit of any walk over a chain: nodes packed in one array, each linked to the next.
void searchPackedArray(benchmark::State& state) {
    freshHeap();
    std::vector<nodeType<int>> nodes(static_cast<std::size_t>(state.range(0)));
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        nodes[i].info = static_cast<int>(i);
        nodes[i].link = i + 1 < nodes.size() ? &nodes[i + 1] : nullptr;
    }
    for (auto _ : state) {
        const nodeType<int>* node = nodes.data();
        while (node != nullptr && node->info != -1) {
            node = node->link;
        }
        benchmark::DoNotOptimize(node);
    }
    finish(state);
}

// Printing to a stream that discards its input and counts it: each element and one blank.
// Integers 0 .. N-1, doubles i + 0.25 (seven significant digits at most, so the default
// precision rounds some), and short texts "word" + i.

template <class T>
T printedValue(int i) {
    if constexpr (std::is_same_v<T, std::string>) {
        return "word" + std::to_string(i);
    } else if constexpr (std::is_floating_point_v<T>) {
        return static_cast<T>(i) + static_cast<T>(0.25);
    } else {
        return static_cast<T>(i);
    }
}

template <class T>
unorderedLinkedList<T> oursPrinted(int n) {
    unorderedLinkedList<T> list;
    for (int i = 0; i < n; ++i) {
        list.insertLast(printedValue<T>(i));
    }
    return list;
}

template <class T>
std::forward_list<T> standardPrinted(int n) {
    std::forward_list<T> list;
    auto tail = list.before_begin();
    for (int i = 0; i < n; ++i) {
        tail = list.insert_after(tail, printedValue<T>(i));
    }
    return list;
}

void finishPrinting(benchmark::State& state, const countedOutput& sink) {
    finish(state);
    // The same count for both sides shows they wrote the same text.
    state.counters["bytes"] =
        static_cast<double>(sink.characters()) / static_cast<double>(state.iterations());
}

template <class T>
void printOurs(benchmark::State& state) {
    freshHeap();
    const unorderedLinkedList<T> ours = oursPrinted<T>(static_cast<int>(state.range(0)));
    countedOutput sink;
    std::ostream out(&sink);
    for (auto _ : state) {
        ours.print(out);
    }
    finishPrinting(state, sink);
}

template <class T>
void printStandard(benchmark::State& state) {
    freshHeap();
    const std::forward_list<T> standard = standardPrinted<T>(static_cast<int>(state.range(0)));
    countedOutput sink;
    std::ostream out(&sink);
    for (auto _ : state) {
        for (const T& val : standard) {
            out << val << ' ';
        }
    }
    finishPrinting(state, sink);
}

// The loop print() stands for, over the same list: what the direct formatting is measured against.
template <class T>
void printLoopOurs(benchmark::State& state) {
    freshHeap();
    const unorderedLinkedList<T> ours = oursPrinted<T>(static_cast<int>(state.range(0)));
    countedOutput sink;
    std::ostream out(&sink);
    for (auto _ : state) {
        for (const T& val : ours) {
            out << val << ' ';
        }
    }
    finishPrinting(state, sink);
}

template <class T>
void reversePrintOurs(benchmark::State& state) {
    freshHeap();
    const unorderedLinkedList<T> ours = oursPrinted<T>(static_cast<int>(state.range(0)));
    countedOutput sink;
    std::ostream out(&sink);
    for (auto _ : state) {
        ours.reversePrint(out);
    }
    finishPrinting(state, sink);
}

// The floor of any reverse printer that does not change the chain: every node pointer gathered
// in one walk, then the elements written backwards by the printers' own writer. It takes n
// pointers where reversePrint takes about 2 sqrt(n); the vector keeps its capacity across
// iterations, so no allocation is timed.
template <class T>
void reversePrintAllPointers(benchmark::State& state) {
    freshHeap();
    unorderedLinkedList<T> ours = oursPrinted<T>(static_cast<int>(state.range(0)));
    countedOutput sink;
    std::ostream out(&sink);
    std::vector<const nodeType<T>*> nodes;
    for (auto _ : state) {
        nodes.clear();
        for (const nodeType<T>* node = ours.firstPtr(); node != nullptr; node = node->link) {
            nodes.push_back(node);
        }
        linkedlists::detail::elementWriter<T> writer(out);
        for (auto node = nodes.rbegin(); node != nodes.rend(); ++node) {
            writer.write((*node)->info);
        }
        writer.finish();
    }
    finishPrinting(state, sink);
}

// The standard list written last to first in constant memory: turned around, written, restored.
template <class T>
void reversePrintStandard(benchmark::State& state) {
    freshHeap();
    std::forward_list<T> standard = standardPrinted<T>(static_cast<int>(state.range(0)));
    countedOutput sink;
    std::ostream out(&sink);
    for (auto _ : state) {
        standard.reverse();
        for (const T& val : standard) {
            out << val << ' ';
        }
        standard.reverse();
    }
    finishPrinting(state, sink);
}

// The textbook printers, to std::cout (given to a discarding buffer), for the record.
void printToCoutOurs(benchmark::State& state) {
    freshHeap();
    unorderedLinkedList<int> ours = oursCounting(static_cast<int>(state.range(0)));
    const discardedOutput sink;
    for (auto _ : state) {
        ours.print();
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
// The text groups, at the sizes of the other pooled groups.
void poolSizes(benchmark::internal::Benchmark* b) {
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
// Over pools: each operation with the default allocator (the baseline, timed the same way), our
// lists over a fresh and a warm nodePool, through poolAllocator (_pool) and as a memory_resource
// (_pmr_pool), and std::pmr::forward_list over a warm nodePool, a warm
// unsynchronized_pool_resource and a fresh monotonic_buffer_resource.
// Registers <operation>/<implementation> for each implementation, at the sizes `sizesOf` gives.
void registerGroup(
    const char* operation, void (*sizesOf)(benchmark::internal::Benchmark*),
    std::initializer_list<std::pair<const char*, void (*)(benchmark::State&)>> implementations) {
    for (const auto& [implementation, function] : implementations) {
        benchmark::RegisterBenchmark((std::string(operation) + "/" + implementation).c_str(), function)
            ->Apply(sizesOf);
    }
}
template <template <class> class Operation>
void overPools(const char* operation) {
    registerGroup(operation, sizes, {
        {"linkedlists", Operation<oursWithDefaultAllocator>::run},
            {"forward_list", Operation<standardWithDefaultAllocator>::run},
            {"linkedlists_pool_fresh", Operation<oursOverFreshNodePool>::run},
            {"linkedlists_pool_warm", Operation<oursOverNodePool>::run},
            {"linkedlists_pmr_pool_fresh", Operation<oursOverFreshNodePoolAsResource>::run},
            {"linkedlists_pmr_pool_warm", Operation<oursOverNodePoolAsResource>::run},
            {"forward_list_pmr_nodepool", Operation<standardOverNodePool>::run},
            {"forward_list_pmr_pool", Operation<standardOverStandardPool>::run},
            {"forward_list_pmr_monotonic", Operation<standardOverMonotonicBuffer>::run},
#if defined(LINKEDLISTS_BENCH_BOOST)
            {"boost_slist_fast_pool", Operation<boostSlistOverFastPool>::run},
#endif
    });
}
// The same with std::string elements (short texts), against the peers a pooled list of them
// would be picked over.
template <template <class> class Operation>
void overPoolsText(const char* operation) {
    registerGroup(operation, poolSizes, {
        {"linkedlists", Operation<oursTextWithDefaultAllocator>::run},
            {"forward_list", Operation<standardTextWithDefaultAllocator>::run},
            {"linkedlists_pool_warm", Operation<oursTextOverNodePool>::run},
            {"linkedlists_pmr_pool_warm", Operation<oursTextOverNodePoolAsResource>::run},
            {"forward_list_pmr_nodepool", Operation<standardTextOverNodePool>::run},
            {"forward_list_pmr_pool", Operation<standardTextOverStandardPool>::run},
            {"forward_list_pmr_monotonic", Operation<standardTextOverMonotonicBuffer>::run},
#if defined(LINKEDLISTS_BENCH_BOOST)
            {"boost_slist_fast_pool", Operation<boostTextSlistOverFastPool>::run},
#endif
    });
}
template <class Impl>
struct appendOperation {
    static void run(benchmark::State& state) { appendWith<Impl>(state); }
};
template <class Impl>
struct copyOperation {
    static void run(benchmark::State& state) { copyWith<Impl>(state); }
};
template <class Impl>
struct destroyOperation {
    static void run(benchmark::State& state) { destroyWith<Impl>(state); }
};
template <class Impl>
struct drainOperation {
    static void run(benchmark::State& state) { drainWith<Impl>(state); }
};
template <class Impl>
struct popOperation {
    static void run(benchmark::State& state) { drainWith<Impl, true>(state); }
};
// Registered before main runs, in this order, after the benchmarks above.
const bool poolBenchmarks = [] {
    overPools<appendOperation>("append_alone");
    overPools<copyOperation>("copy_alone");
    overPools<destroyOperation>("destroy");
    overPools<drainOperation>("drain_front");
    overPools<popOperation>("pop_front");
    overPoolsText<appendOperation>("append_alone_text");
    overPoolsText<copyOperation>("copy_alone_text");
    overPoolsText<destroyOperation>("destroy_text");
    overPoolsText<drainOperation>("drain_front_text");
    overPoolsText<popOperation>("pop_front_text");
    return true;
}();
BENCHMARK(searchWith<oursOverNodePool>)->Name("search_absent/linkedlists_pool")->Apply(sizes);
BENCHMARK(searchWith<oursOverNodePoolAsResource>)->Name("search_absent/linkedlists_pmr_pool")->Apply(sizes);
BENCHMARK(searchWith<standardOverStandardPool>)->Name("search_absent/forward_list_pmr_pool")->Apply(sizes);
BENCHMARK(searchPackedArray)->Name("search_absent/packed_array")->Apply(sizes);
BENCHMARK(printOurs<int>)->Name("print/linkedlists")->Apply(sizes);
BENCHMARK(printStandard<int>)->Name("print/forward_list")->Apply(sizes);
BENCHMARK(printLoopOurs<int>)->Name("print/linkedlists_loop")->Apply(sizes);
BENCHMARK(reversePrintOurs<int>)->Name("reversePrint/linkedlists")->Apply(sizes);
BENCHMARK(reversePrintStandard<int>)->Name("reversePrint/forward_list")->Apply(sizes);
BENCHMARK(reversePrintAllPointers<int>)->Name("reversePrint/all_pointers")->Apply(sizes);
BENCHMARK(printOurs<double>)->Name("print_double/linkedlists")->Apply(sizes);
BENCHMARK(printStandard<double>)->Name("print_double/forward_list")->Apply(sizes);
BENCHMARK(printLoopOurs<double>)->Name("print_double/linkedlists_loop")->Apply(sizes);
BENCHMARK(reversePrintOurs<double>)->Name("reversePrint_double/linkedlists")->Apply(sizes);
BENCHMARK(reversePrintStandard<double>)->Name("reversePrint_double/forward_list")->Apply(sizes);
BENCHMARK(reversePrintAllPointers<double>)->Name("reversePrint_double/all_pointers")->Apply(sizes);
BENCHMARK(printOurs<std::string>)->Name("print_text/linkedlists")->Apply(sizes);
BENCHMARK(printStandard<std::string>)->Name("print_text/forward_list")->Apply(sizes);
BENCHMARK(printLoopOurs<std::string>)->Name("print_text/linkedlists_loop")->Apply(sizes);
BENCHMARK(reversePrintOurs<std::string>)->Name("reversePrint_text/linkedlists")->Apply(sizes);
BENCHMARK(reversePrintStandard<std::string>)->Name("reversePrint_text/forward_list")->Apply(sizes);
BENCHMARK(reversePrintAllPointers<std::string>)->Name("reversePrint_text/all_pointers")->Apply(sizes);
BENCHMARK(printToCoutOurs)->Name("print_to_cout/linkedlists")->Apply(sizes);

}  // namespace

BENCHMARK_MAIN();
