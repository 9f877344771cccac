// Printing: to any stream, byte for byte what `os << element << ' '` writes in every stream
// state, with the same state bits and exceptions when the stream fails, and without touching
// the list, so that code running during the walk sees it whole.
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <functional>
#include <iomanip>
#include <ios>
#include <limits>
#include <locale>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "listTestSupport.h"

using namespace listtest;

namespace {

// A stream state to print in, and what it is called.
struct streamState {
    std::string name;
    std::function<void(std::ostream&)> configure;
};

// Digits in groups of three, with a decimal point or, as many locales write them, a comma.
struct groupedDigits : std::numpunct<char> {
    char do_thousands_sep() const override { return '\''; }
    std::string do_grouping() const override { return "\3"; }
};
struct groupedDigitsDecimalComma : groupedDigits {
    char do_thousands_sep() const override { return '.'; }
    char do_decimal_point() const override { return ','; }
};
// Only the decimal point differs.
struct decimalComma : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

std::vector<streamState> streamStates() {
    std::vector<streamState> states = {
        {"default", [](std::ostream&) {}},
        {"hex", [](std::ostream& os) { os << std::hex; }},
        {"oct", [](std::ostream& os) { os << std::oct; }},
        {"hex showbase uppercase",
         [](std::ostream& os) { os << std::hex << std::showbase << std::uppercase; }},
        {"dec and hex both set", [](std::ostream& os) { os.setf(std::ios_base::dec | std::ios_base::hex); }},
        {"no base", [](std::ostream& os) { os.unsetf(std::ios_base::basefield); }},
        {"showpos", [](std::ostream& os) { os << std::showpos; }},
        {"showbase", [](std::ostream& os) { os << std::showbase; }},
        {"showpoint", [](std::ostream& os) { os << std::showpoint; }},
        {"uppercase", [](std::ostream& os) { os << std::uppercase; }},
        {"hexfloat", [](std::ostream& os) { os << std::hexfloat; }},
        {"width and fill", [](std::ostream& os) { os << std::setfill('*') << std::setw(7); }},
        {"left width", [](std::ostream& os) { os << std::left << std::setw(5); }},
        {"boolalpha", [](std::ostream& os) { os << std::boolalpha; }},
        {"unitbuf", [](std::ostream& os) { os << std::unitbuf; }},
        {"grouping locale", [](std::ostream& os) { os.imbue(std::locale(os.getloc(), new groupedDigits)); }},
        {"grouping and decimal comma locale",
         [](std::ostream& os) { os.imbue(std::locale(os.getloc(), new groupedDigitsDecimalComma)); }},
        {"decimal comma locale",
         [](std::ostream& os) { os.imbue(std::locale(os.getloc(), new decimalComma)); }},
        {"negative precision", [](std::ostream& os) { os.precision(-1); }},
        {"large precision", [](std::ostream& os) { os.precision(60); }},
        {"fixed large precision", [](std::ostream& os) { os << std::fixed << std::setprecision(45); }},
    };
    for (int precision = 0; precision <= 17; ++precision) {
        const std::string digits = std::to_string(precision);
        states.push_back({"precision " + digits, [precision](std::ostream& os) { os.precision(precision); }});
        states.push_back({"fixed precision " + digits, [precision](std::ostream& os) {
                              os << std::fixed << std::setprecision(precision);
                          }});
        states.push_back({"scientific precision " + digits, [precision](std::ostream& os) {
                              os << std::scientific << std::setprecision(precision);
                          }});
    }
    return states;
}

// What the per-element loop writes, in a stream configured as given.
template <class T>
std::pair<std::string, std::ios_base::iostate> writtenByLoop(const std::vector<T>& values,
                                                             const streamState& state) {
    std::ostringstream out;
    state.configure(out);
    for (const T& val : values) {
        out << val << ' ';
    }
    return {out.str(), out.rdstate()};
}

template <class T>
std::pair<std::string, std::ios_base::iostate> writtenBy(const std::function<void(std::ostream&)>& print,
                                                         const streamState& state) {
    std::ostringstream out;
    state.configure(out);
    print(out);
    return {out.str(), out.rdstate()};
}

// Both printers and operator<< against the loop, forwards and backwards, in every state.
template <class T>
void expectLikeTheLoop(const std::vector<T>& values) {
    const unorderedLinkedList<T> list(values.begin(), values.end());
    const std::vector<T> reversed(values.rbegin(), values.rend());
    for (const streamState& state : streamStates()) {
        SCOPED_TRACE(state.name);
        const auto expected = writtenByLoop(values, state);
        EXPECT_EQ(writtenBy<T>([&](std::ostream& os) { list.print(os); }, state), expected);
        EXPECT_EQ(writtenBy<T>([&](std::ostream& os) { os << list; }, state), expected);
        EXPECT_EQ(writtenBy<T>([&](std::ostream& os) { list.reversePrint(os); }, state),
                  writtenByLoop(reversed, state));
    }
}

TEST(printing, numbersAreWrittenAsTheStreamWritesThemInEveryState) {
    expectLikeTheLoop<int>({0, -1, 1, 42, -1234567, INT_MIN, INT_MAX});
    expectLikeTheLoop<short>({0, -7, 300, SHRT_MIN, SHRT_MAX});
    expectLikeTheLoop<long long>({LLONG_MIN, LLONG_MAX, 10'000'000'000LL});
    expectLikeTheLoop<unsigned>({0U, 17U, UINT_MAX});
    expectLikeTheLoop<unsigned long long>({ULLONG_MAX, 1ULL});
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    expectLikeTheLoop<double>({0.0,     -0.0,     1.5,         -2.25, 22.1, 3.14,    125.3,
                               0.1,     1.0 / 3,  123456789.0, 1e22,  1e-5, DBL_MAX, -DBL_MAX,
                               DBL_MIN, 4.9e-324, nan,         -nan,  inf,  -inf});
    expectLikeTheLoop<float>(
        {0.1F, -0.0F, FLT_MAX, FLT_MIN, 16777216.0F, std::numeric_limits<float>::quiet_NaN()});
    expectLikeTheLoop<long double>(
        {0.1L, -1.5L, LDBL_MAX, LDBL_MIN, -std::numeric_limits<long double>::infinity()});
}

TEST(printing, textsBooleansAndCharactersAreWrittenAsTheStreamWritesThem) {
    expectLikeTheLoop<std::string>(
        {"", "a", "hello world", std::string(5000, 'x'), "\xE9t\xE9", "tab\there"});
    std::vector<std::string> many(3000, "short text");
    expectLikeTheLoop<std::string>(many);
    expectLikeTheLoop<bool>({true, false});
    expectLikeTheLoop<char>({'a', ' ', 'Z'});
    expectLikeTheLoop<signed char>({-5, 65});
    expectLikeTheLoop<unsigned char>({200, 66});
}

template <class T>
void expectFailuresLikeTheLoop(const std::vector<T>& values) {
    const unorderedLinkedList<T> list(values.begin(), values.end());
    std::ostringstream whole;
    list.print(whole);
    for (std::size_t room = 0; room <= whole.str().size() + 1; ++room) {
        for (const bool exceptions : {false, true}) {
            SCOPED_TRACE("room " + std::to_string(room) + (exceptions ? ", exceptions" : ""));
            const outcome expected = printedInto(room, exceptions, [&](std::ostream& os) {
                for (const T& val : values) {
                    os << val << ' ';
                }
            });
            EXPECT_EQ(printedInto(room, exceptions, [&](std::ostream& os) { list.print(os); }), expected);
            EXPECT_EQ(printedInto(room, exceptions, [&](std::ostream& os) { os << list; }), expected);
        }
    }
}

TEST(printing, aStreamThatFailsPartWayEndsUpAsWithTheLoop) {
    expectFailuresLikeTheLoop<int>({12, -3, 4567, 0, 89});
    expectFailuresLikeTheLoop<double>({2.5, -0.0, 1e100, 3.14});
    expectFailuresLikeTheLoop<std::string>({"ab", "", "cdef"});
    expectFailuresLikeTheLoop<char>({'x', 'y'});

    // A stream already failed writes nothing.
    const unorderedLinkedList<int> list{1, 2};
    std::ostringstream out;
    out.setstate(std::ios_base::failbit);
    list.print(out);
    list.reversePrint(out);
    EXPECT_EQ(out.str(), "");
}

// The element of the repro: writing it asks the list it is in whether 5 is there.
struct asker {
    int v = 0;
    static inline unorderedLinkedList<asker>* list = nullptr;
    friend bool operator==(const asker& a, const asker& b) { return a.v == b.v; }
    friend std::ostream& operator<<(std::ostream& out, const asker& a) {
        return out << a.v << (list->search(asker{5}) ? "+" : "-");
    }
};

TEST(printing, codeRunningDuringAReverseWalkSeesTheWholeList) {
    unorderedLinkedList<asker> list;
    asker::list = &list;
    for (int v = 1; v <= 5; ++v) {
        list.insert(asker{v});
    }
    EXPECT_EQ(written([&] { list.print(); }), "1+ 2+ 3+ 4+ 5+ ");
    EXPECT_EQ(written([&] { list.reversePrint(); }), "5+ 4+ 3+ 2+ 1+ ");
    EXPECT_EQ(written([&] { list.recursiveReversePrint(list.firstPtr()->link->link); }), "5+ 4+ 3+ ");
    asker::list = nullptr;
}

// An element whose writing reads the list through its iterators, or inserts into it.
struct meddler {
    int v = 0;
    static inline orderedLinkedList<meddler>* list = nullptr;
    static inline bool inserts = false;
    static inline int live = 0;
    meddler() { ++live; }
    explicit meddler(int value) : v(value) { ++live; }
    meddler(const meddler& other) : v(other.v) { ++live; }
    meddler& operator=(const meddler&) = default;
    ~meddler() { --live; }
    friend bool operator==(const meddler& a, const meddler& b) { return a.v == b.v; }
    friend bool operator<(const meddler& a, const meddler& b) { return a.v < b.v; }
    friend bool operator>=(const meddler& a, const meddler& b) { return a.v >= b.v; }
    friend std::ostream& operator<<(std::ostream& out, const meddler& m) {
        if (inserts) {
            list->insert(meddler(m.v * 10));
            return out << m.v;
        }
        return out << m.v << ":" << std::distance(list->begin(), list->end());
    }
};

TEST(printing, aListReadOrChangedDuringAReverseWalkStaysWholeAndLeaksNothing) {
    {
        orderedLinkedList<meddler> list;
        meddler::list = &list;
        for (int v = 1; v <= 5; ++v) {
            list.insert(meddler(v));
        }
        EXPECT_EQ(written([&] { list.reversePrint(); }), "5:5 4:5 3:5 2:5 1:5 ");

        // Insertions while the walk runs: the list must stay whole, with every node reachable.
        meddler::inserts = true;
        written([&] { list.reversePrint(); });
        meddler::inserts = false;
        EXPECT_EQ(list.length(), 10);
        EXPECT_EQ(std::distance(list.begin(), list.end()), 10);
        EXPECT_EQ(meddler::live, 10);
        expectConsistent(list);
        meddler::list = nullptr;
    }
    EXPECT_EQ(meddler::live, 0) << "nodes were lost during the walk";
}

TEST(printing, twoThreadsReversePrintOneListAtOnce) {
    std::vector<int> values(20'000);
    for (std::size_t i = 0; i < values.size(); ++i) {
        values[i] = static_cast<int>(i);
    }
    const orderedLinkedList<int> list(values.begin(), values.end());
    std::ostringstream expected;
    for (auto i = values.rbegin(); i != values.rend(); ++i) {
        expected << *i << ' ';
    }
    std::string first;
    std::string second;
    std::thread one([&] {
        std::ostringstream out;
        list.reversePrint(out);
        first = out.str();
    });
    std::thread two([&] {
        std::ostringstream out;
        list.reversePrint(out);
        second = out.str();
    });
    one.join();
    two.join();
    EXPECT_EQ(first, expected.str());
    EXPECT_EQ(second, expected.str());
}

}  // namespace
