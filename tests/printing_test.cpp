// Printing: to any stream, byte for byte what `os << element << ' '` writes in every stream
// state, with the same state bits and exceptions when the stream fails, and without touching
// the list, so that code running during the walk sees it whole.
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <functional>
#include <iomanip>
#include <ios>
#include <limits>
#include <locale>
#include <sstream>
#include <stdexcept>
#include <streambuf>
#include <string>
#include <thread>
#include <vector>

#include "listTestSupport.h"
#include "streamProbes.h"

using namespace listtest;

namespace {

// A stream state to print in, and what it is called.
struct streamState {
    std::string name;
    std::function<void(std::ostream&)> configure;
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

TEST(printing, aStreamThatFailsMidwayEndsUpAsWithTheLoop) {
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

// What a printer leaves behind: the text, the state bits, the sync() calls of the stream buffer
// and of the stream it is tied to, and what escaped.
struct printResult {
    std::string text;
    std::ios_base::iostate state;
    int syncs;
    int tiedSyncs;
    std::string escaped;  // "", "buffer error" or "ios_base::failure"
    friend bool operator==(const printResult& a, const printResult& b) {
        return a.text == b.text && a.state == b.state && a.syncs == b.syncs && a.tiedSyncs == b.tiedSyncs &&
               a.escaped == b.escaped;
    }
    friend std::ostream& operator<<(std::ostream& out, const printResult& r) {
        return out << "[" << r.text << "] state " << r.state << ", " << r.syncs << " syncs, " << r.tiedSyncs
                   << " syncs of the tied stream" << (r.escaped.empty() ? "" : ", threw " + r.escaped);
    }
};

// How the stream is set up before a printer runs.
struct printSetup {
    std::size_t room = SIZE_MAX;
    recordingBuffer::whenFull full = recordingBuffer::whenFull::refuse;
    std::ios_base::iostate exceptions = std::ios_base::goodbit;
    std::ios_base::iostate initialState = std::ios_base::goodbit;
    bool tied = false;
    std::function<void(std::ostream&)> configure = [](std::ostream&) {};
};

printResult printedWith(const printSetup& setup, const std::function<void(std::ostream&)>& print) {
    recordingBuffer buffer(setup.room, setup.full);
    recordingBuffer tiedBuffer;
    std::ostream tiedStream(&tiedBuffer);
    std::ostream out(&buffer);
    setup.configure(out);
    if (setup.tied) {
        out.tie(&tiedStream);
    }
    out.setstate(setup.initialState);
    out.exceptions(setup.exceptions);  // callers keep these apart from the initial state
    std::string escaped;
    try {
        print(out);
    } catch (const bufferError&) {
        escaped = "buffer error";
    } catch (const std::ios_base::failure&) {
        escaped = "ios_base::failure";
    }
    return {buffer.text(), out.rdstate(), buffer.syncs(), tiedBuffer.syncs(), escaped};
}

// Every printer against the per-element loop, over the same stream set-up: forwards, through
// operator<<, and backwards, whole and from the second node.
template <class T>
void expectPrintersLikeTheLoop(const std::vector<T>& values, const printSetup& setup) {
    unorderedLinkedList<T> list(values.begin(), values.end());
    const auto loop = [](const auto& from, const auto& to) {
        return [from, to](std::ostream& os) {
            for (auto val = from; val != to; ++val) {
                os << *val << ' ';
            }
        };
    };
    EXPECT_EQ(printedWith(setup, [&](std::ostream& os) { list.print(os); }),
              printedWith(setup, loop(values.begin(), values.end())))
        << "print";
    EXPECT_EQ(printedWith(setup, [&](std::ostream& os) { os << list; }),
              printedWith(setup, loop(values.begin(), values.end())))
        << "operator<<";
    EXPECT_EQ(printedWith(setup, [&](std::ostream& os) { list.reversePrint(os); }),
              printedWith(setup, loop(values.rbegin(), values.rend())))
        << "reversePrint";
    if (!values.empty()) {
        EXPECT_EQ(
            printedWith(setup,
                        [&](std::ostream& os) { list.recursiveReversePrint(os, list.firstPtr()->link); }),
            printedWith(setup, loop(values.rbegin(), values.rend() - 1)))
            << "recursiveReversePrint from the second node";
    }
}

// A stream buffer that refuses, or throws, is handled as the stream's own insertions handle it:
// badbit, the exception passed on only where exceptions() has badbit, and failbit where the
// loop's next insertion meets the bad stream. The buffer stops at every point within two
// characters of an element's end, for each exception mask.
template <class T>
void expectFailingBuffersLikeTheLoop(
    const std::vector<T>& values,
    const std::function<void(std::ostream&)>& configure = [](std::ostream&) {}) {
    std::ostringstream whole;
    configure(whole);
    std::vector<std::size_t> rooms{0};
    for (const T& val : values) {
        whole << val << ' ';
        const std::size_t end = whole.str().size();
        for (std::size_t room = end < 3 ? 0 : end - 3; room <= end + 2; ++room) {
            if (room > rooms.back()) {
                rooms.push_back(room);
            }
        }
    }
    for (const recordingBuffer::whenFull full :
         {recordingBuffer::whenFull::refuse, recordingBuffer::whenFull::throwError}) {
        for (const std::size_t room : rooms) {
            for (const std::ios_base::iostate exceptions :
                 {std::ios_base::goodbit, std::ios_base::badbit, std::ios_base::failbit,
                  std::ios_base::badbit | std::ios_base::failbit}) {
                SCOPED_TRACE(
                    std::string(full == recordingBuffer::whenFull::refuse ? "refusing" : "throwing") +
                    " after " + std::to_string(room) + ", exceptions " + std::to_string(exceptions));
                printSetup setup;
                setup.room = room;
                setup.full = full;
                setup.exceptions = exceptions;
                setup.configure = configure;
                expectPrintersLikeTheLoop(values, setup);
            }
        }
    }
}

TEST(printingFailures, aStreamBufferThatRefusesOrThrowsIsHandledAsTheStreamHandlesIt) {
    expectFailingBuffersLikeTheLoop<int>({12, -3, 4567, 0});
    expectFailingBuffersLikeTheLoop<unsigned long long>({18'446'744'073'709'551'615ULL, 7});
    expectFailingBuffersLikeTheLoop<double>({2.5, -0.0, 1e100});
    expectFailingBuffersLikeTheLoop<std::string>({"ab", "", "cdef"});
    expectFailingBuffersLikeTheLoop<char>({'x', 'y'});
    // Elements too long for the printers' buffer, which go to the stream buffer on their own
    // with more elements after them: a text, and numbers in a fixed form at a large precision.
    expectFailingBuffersLikeTheLoop<std::string>({"ab", std::string(5000, 'x'), "cd", "e"});
    expectFailingBuffersLikeTheLoop<double>(
        {1.5, 1e300, 2.5, 3.5}, [](std::ostream& os) { os << std::fixed << std::setprecision(4000); });
}

// An empty list writes nothing and touches nothing, whatever state the stream is in: the loop
// makes no insertion, so no sentry sets failbit, none throws, and a tied stream is not flushed.
template <class T>
void expectEmptyListsLeaveTheStreamAlone(const std::vector<T>& someValues) {
    const unorderedLinkedList<T> empty;
    struct stateCase {
        std::ios_base::iostate initial;
        std::ios_base::iostate exceptions;
    };
    for (const stateCase c :
         {stateCase{std::ios_base::goodbit, std::ios_base::goodbit},
          stateCase{std::ios_base::badbit, std::ios_base::goodbit},
          stateCase{std::ios_base::badbit, std::ios_base::failbit},
          stateCase{std::ios_base::failbit, std::ios_base::goodbit},
          stateCase{std::ios_base::eofbit, std::ios_base::failbit},
          stateCase{std::ios_base::badbit | std::ios_base::eofbit, std::ios_base::failbit}}) {
        for (const bool tied : {false, true}) {
            SCOPED_TRACE("state " + std::to_string(c.initial) + ", exceptions " +
                         std::to_string(c.exceptions) + (tied ? ", tied" : ""));
            printSetup setup;
            setup.initialState = c.initial;
            setup.exceptions = c.exceptions;
            setup.tied = tied;
            const printResult untouched{"", c.initial, 0, 0, ""};
            EXPECT_EQ(printedWith(setup, [&](std::ostream& os) { empty.print(os); }), untouched);
            EXPECT_EQ(printedWith(setup, [&](std::ostream& os) { os << empty; }), untouched);
            EXPECT_EQ(printedWith(setup, [&](std::ostream& os) { empty.reversePrint(os); }), untouched);
            EXPECT_EQ(printedWith(setup, [&](std::ostream& os) { empty.recursiveReversePrint(os, nullptr); }),
                      untouched);
            // And a list with elements, in the same state, as the loop leaves it.
            expectPrintersLikeTheLoop(someValues, setup);
        }
    }
}

TEST(printingFailures, anEmptyListLeavesTheStreamExactlyAsItWas) {
    expectEmptyListsLeaveTheStreamAlone<int>({1, 2});
    expectEmptyListsLeaveTheStreamAlone<double>({0.5});
    expectEmptyListsLeaveTheStreamAlone<std::string>({"a", "bc"});
    expectEmptyListsLeaveTheStreamAlone<char>({'q'});
}

// Flushing as the loop flushes: with unitbuf the stream buffer is synchronised after every
// insertion, and a tied stream is flushed before every one. The text alone would not show it.
TEST(printingFlushes, unitbufAndATiedStreamFlushOncePerInsertionAsTheLoopDoes) {
    printSetup unitbuf;
    unitbuf.configure = [](std::ostream& os) { os << std::unitbuf; };
    printSetup tied;
    tied.tied = true;
    printSetup both = unitbuf;
    both.tied = true;
    for (const auto& [name, setup] :
         {std::pair{"unitbuf", unitbuf}, std::pair{"tied", tied}, std::pair{"both", both}}) {
        SCOPED_TRACE(name);
        expectPrintersLikeTheLoop<int>({1, -22, 333}, setup);
        expectPrintersLikeTheLoop<double>({1.5, 2.0}, setup);
        expectPrintersLikeTheLoop<std::string>({"ab", "c"}, setup);
    }
    // What the comparisons above stand on: the loop's six insertions over three elements flush six
    // times, so a printer that flushes once or never cannot match it.
    const auto loop = [](std::ostream& os) {
        for (const int val : {1, -22, 333}) {
            os << val << ' ';
        }
    };
    EXPECT_EQ(printedWith(unitbuf, loop).syncs, 6);
    EXPECT_EQ(printedWith(tied, loop).tiedSyncs, 6);
}

TEST(printingFacets, aLocaleThatFormatsNumbersItsOwnWayIsFollowed) {
    const std::vector<int> numbers{1, 22, 333};
    const unorderedLinkedList<int> list(numbers.begin(), numbers.end());
    std::ostringstream bracketed;
    bracketed.imbue(std::locale(bracketed.getloc(), new bracketedNumbers));
    list.print(bracketed);
    EXPECT_EQ(bracketed.str(), "<1> <22> <333> ");

    std::ostringstream letters;
    letters.imbue(std::locale(letters.getloc(), new letterDigits));
    list.reversePrint(letters);
    EXPECT_EQ(letters.str(), "ddd cc b ");

    for (const auto& [name, facet] :
         {std::pair<const char*, std::function<std::locale(const std::locale&)>>{
              "num_put", [](const std::locale& base) { return std::locale(base, new bracketedNumbers); }},
          {"ctype", [](const std::locale& base) { return std::locale(base, new letterDigits); }}}) {
        SCOPED_TRACE(name);
        printSetup setup;
        setup.configure = [make = facet](std::ostream& os) { os.imbue(make(os.getloc())); };
        expectPrintersLikeTheLoop<int>(numbers, setup);
        expectPrintersLikeTheLoop<unsigned long long>({0, 18'446'744'073'709'551'615ULL}, setup);
        expectPrintersLikeTheLoop<short>({-5, 7}, setup);
        expectPrintersLikeTheLoop<double>({1.25, -3.0}, setup);
        expectPrintersLikeTheLoop<std::string>({"12", "x"}, setup);  // texts are not numbers
    }
}

// Texts around the size of the printers' 4 KiB buffer, a character short of it, filling it with
// their blank, and a character over, at the start of a print and after a short text, and
// followed by one: every character must come out, in order, each text once.
TEST(printingTexts, textsAroundTheBufferSizeComeOutWhole) {
    for (const std::size_t length : {4094U, 4095U, 4096U, 4097U, 8192U}) {
        for (const std::vector<std::string>& around :
             {std::vector<std::string>{}, std::vector<std::string>{"ab"},
              std::vector<std::string>{"ab", "c"}}) {
            SCOPED_TRACE("length " + std::to_string(length) + " after " + std::to_string(around.size()) +
                         " texts");
            std::vector<std::string> values = around;
            std::string text(length, 'x');
            for (std::size_t i = 0; i < length; i += 97) {
                text[i] = static_cast<char>('a' + i % 26);  // so that a shifted or repeated stretch shows
            }
            values.push_back(text);
            values.emplace_back("z");
            expectPrintersLikeTheLoop(values, printSetup{});
            // And against the text itself, not only the loop.
            std::string expected;
            for (const std::string& val : values) {
                expected += val + ' ';
            }
            const unorderedLinkedList<std::string> list(values.begin(), values.end());
            std::ostringstream out;
            list.print(out);
            EXPECT_TRUE(out.str() == expected)
                << "print gave " << out.str().size() << " characters, not " << expected.size();
        }
    }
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
