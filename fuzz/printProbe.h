// The printers against the per-element loop `os << element << ' '`, for the fuzz target: a stream
// state read from the input (flags, precision, width, fill, exceptions mask, state bits, a locale
// the machine has or one with a facet of our own, a tied stream, a stream buffer that refuses or
// throws after so many characters), set up the same way for both, and what each leaves behind
// compared: the text, the state bits, the flushes of the stream buffer and of the tied stream,
// and what escaped.
#ifndef LINKEDLISTS_FUZZ_PRINTPROBE_H
#define LINKEDLISTS_FUZZ_PRINTPROBE_H

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <exception>
#include <functional>
#include <ios>
#include <limits>
#include <locale>
#include <ostream>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "streamProbes.h"

namespace listfuzz {

// splitmix64: values for lists made on the spot, from a seed the input gives.
class probeRandom {
public:
    explicit probeRandom(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }

private:
    std::uint64_t state_;
};

// Texts around the printers' 4 KiB buffer and beyond it, and short ones.
inline std::string randomText(probeRandom& rng) {
    static const std::size_t longLengths[] = {4094, 4095, 4096, 4097, 5000, 8192};
    const std::uint64_t r = rng.next();
    const std::size_t length =
        (r & 15) == 0 ? longLengths[(r >> 3) % (sizeof longLengths / sizeof longLengths[0])] : (r >> 3) % 12;
    std::string text(length, 'a');
    for (std::size_t i = 0; i < length; i += 61) {
        text[i] = static_cast<char>('a' + (r >> 8) % 26 + (i % 3 == 0 ? 'A' - 'a' : 0));
    }
    return text;
}

// Numbers of every magnitude, the special values, and for texts those above.
template <class W>
W randomValue(probeRandom& rng) {
    if constexpr (std::is_same_v<W, std::string>) {
        return randomText(rng);
    } else if constexpr (std::is_same_v<W, bool>) {
        return (rng.next() & 1) != 0;
    } else if constexpr (std::is_integral_v<W>) {
        const std::uint64_t r = rng.next();
        return static_cast<W>(rng.next() >> (r % 64));
    } else {
        static const double special[] = {0.0,
                                         -0.0,
                                         0.1,
                                         1.0 / 3,
                                         1e300,
                                         -1e-300,
                                         5e-324,
                                         std::numeric_limits<double>::max(),
                                         std::numeric_limits<double>::lowest(),
                                         std::numeric_limits<double>::infinity(),
                                         -std::numeric_limits<double>::infinity(),
                                         std::numeric_limits<double>::quiet_NaN(),
                                         123456789.0,
                                         0.5};
        const std::uint64_t r = rng.next();
        switch (r % 4) {
            case 0:
                return static_cast<W>(special[(r >> 2) % (sizeof special / sizeof special[0])]);
            case 1: {
                const std::uint64_t bits = rng.next();
                double val = 0;
                std::memcpy(&val, &bits, sizeof val);
                return static_cast<W>(val);
            }
            case 2:
                return static_cast<W>(static_cast<double>(static_cast<std::int64_t>(rng.next()) >> (r % 60)) *
                                      std::pow(10.0, static_cast<double>((r >> 8) % 40) - 20));
            default:
                return static_cast<W>(static_cast<std::int64_t>(r >> 40) - (std::int64_t{1} << 23));
        }
    }
}

// The locales the machine has, the classic one first. Any of these names may be missing.
inline const std::vector<std::locale>& machineLocales() {
    static const std::vector<std::locale> locales = [] {
        std::vector<std::locale> found{std::locale::classic()};
        for (const char* name : {"C.UTF-8", "POSIX", "en_US.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8",
                                 "hi_IN.UTF-8", "ar_SA.UTF-8", "ru_RU.UTF-8", ""}) {
            try {
                found.emplace_back(name);
            } catch (const std::runtime_error&) {
                // Not on this machine.
            }
        }
        return found;
    }();
    return locales;
}

// How a stream is set up before a printer, or the loop, runs.
struct streamSetup {
    std::ios_base::fmtflags flags = std::ios_base::skipws | std::ios_base::dec;
    std::streamsize precision = 6;
    std::streamsize width = 0;
    char fill = ' ';
    std::ios_base::iostate exceptions = std::ios_base::goodbit;
    std::ios_base::iostate initial = std::ios_base::goodbit;
    std::size_t locale = 0;  // into machineLocales()
    unsigned facet = 0;      // none, or one of ours (see localeFor)
    bool limited = false;    // whether the stream buffer stops after `room` characters
    listtest::recordingBuffer::whenFull full = listtest::recordingBuffer::whenFull::refuse;
    std::size_t room = 0;
    bool tied = false;
};

// Eight bytes of input, each field biased towards the stream's defaults, since most of the
// printers' own work happens only there.
template <class Reader>
streamSetup readSetup(Reader& input) {
    static const std::ios_base::fmtflags flagTable[] = {
        std::ios_base::dec,        std::ios_base::oct,       std::ios_base::hex,
        std::ios_base::showbase,   std::ios_base::showpoint, std::ios_base::showpos,
        std::ios_base::uppercase,  std::ios_base::boolalpha, std::ios_base::left,
        std::ios_base::right,      std::ios_base::internal,  std::ios_base::fixed,
        std::ios_base::scientific, std::ios_base::unitbuf,   std::ios_base::skipws,
        std::ios_base::fmtflags{}};
    constexpr std::size_t flagCount = sizeof flagTable / sizeof flagTable[0];
    streamSetup setup;
    const unsigned word = input.next() | (static_cast<unsigned>(input.next()) << 8);
    switch (word & 3) {
        case 0:
            break;  // the defaults
        case 1:
            setup.flags |= flagTable[(word >> 2) % flagCount];
            break;
        case 2:
            setup.flags |= flagTable[(word >> 2) % flagCount] | flagTable[(word >> 6) % flagCount];
            break;
        default:
            setup.flags = std::ios_base::fmtflags{};
            for (std::size_t bit = 0; bit < 14; ++bit) {
                if ((word >> (bit + 2) & 1) != 0) {
                    setup.flags |= flagTable[bit];
                }
            }
            break;
    }
    const std::uint8_t precision = input.next();
    setup.precision = precision < 64 ? 6 : static_cast<std::streamsize>(precision % 42) - 1;
    const std::uint8_t width = input.next();
    static const char fills[] = {' ', '*', '0', '#'};
    setup.width = (width & 0x80) != 0 ? width % 16 : 0;
    setup.fill = fills[(width >> 4) & 3];
    const std::uint8_t state = input.next();
    static const std::ios_base::iostate masks[] = {std::ios_base::goodbit, std::ios_base::badbit,
                                                   std::ios_base::failbit,
                                                   std::ios_base::badbit | std::ios_base::failbit};
    setup.exceptions = masks[state & 3];
    setup.tied = (state & 4) != 0;
    static const std::ios_base::iostate initial[] = {std::ios_base::goodbit, std::ios_base::badbit,
                                                     std::ios_base::failbit, std::ios_base::eofbit};
    setup.initial = (state & 0x18) == 0x18 ? initial[(state >> 5) & 3] : std::ios_base::goodbit;
    const std::uint8_t where = input.next();
    setup.locale = (where & 3) == 0 ? (where >> 2) % machineLocales().size() : 0;
    setup.facet = (where & 0x80) != 0 ? (where >> 4) % 7 : 0;
    const std::uint8_t buffer = input.next();
    setup.limited = (buffer & 3) != 0;
    setup.full = (buffer & 3) == 2 ? listtest::recordingBuffer::whenFull::throwError
                                   : listtest::recordingBuffer::whenFull::refuse;
    setup.room = (static_cast<std::size_t>(buffer >> 2) << 8 | input.next()) % 12000;
    return setup;
}

inline std::locale localeFor(const streamSetup& setup) {
    const std::locale& base = machineLocales()[setup.locale % machineLocales().size()];
    switch (setup.facet) {
        case 1:
            return std::locale(base, new listtest::groupedDigits);
        case 2:
            return std::locale(base, new listtest::groupedDigitsDecimalComma);
        case 3:
            return std::locale(base, new listtest::decimalComma);
        case 4:
            return std::locale(base, new listtest::bracketedNumbers);
        case 5:
            return std::locale(base, new listtest::letterDigits);
        default:
            return base;
    }
}

// What a printer, or the loop, leaves behind.
struct printOutcome {
    std::string text;
    std::ios_base::iostate state = std::ios_base::goodbit;
    int syncs = 0;
    int tiedSyncs = 0;
    std::string escaped;  // what escaped, if anything

    friend bool operator==(const printOutcome& a, const printOutcome& b) {
        return a.text == b.text && a.state == b.state && a.syncs == b.syncs && a.tiedSyncs == b.tiedSyncs &&
               a.escaped == b.escaped;
    }
    std::string describe() const {
        const std::string shown =
            text.size() > 300 ? text.substr(0, 150) + "..." + text.substr(text.size() - 150) : text;
        return "[" + shown + "] (" + std::to_string(text.size()) + " characters), state " +
               std::to_string(state) + ", " + std::to_string(syncs) + " syncs, " + std::to_string(tiedSyncs) +
               " syncs of the tied stream" + (escaped.empty() ? "" : ", threw " + escaped);
    }
};

inline printOutcome printedWith(const streamSetup& setup, const std::function<void(std::ostream&)>& print) {
    listtest::recordingBuffer buffer(setup.limited ? setup.room : SIZE_MAX, setup.full);
    listtest::recordingBuffer tiedBuffer;
    std::ostream tiedStream(&tiedBuffer);
    std::ostream out(&buffer);
    out.flags(setup.flags);
    out.precision(setup.precision);
    out.width(setup.width);
    out.fill(setup.fill);
    out.imbue(localeFor(setup));
    if (setup.tied) {
        out.tie(&tiedStream);
    }
    out.setstate(setup.initial);
    out.exceptions(setup.exceptions & ~setup.initial);  // exceptions() would throw at once otherwise
    printOutcome outcome;
    try {
        print(out);
    } catch (const listtest::bufferError&) {
        outcome.escaped = "the buffer's error";
    } catch (const std::ios_base::failure&) {
        outcome.escaped = "ios_base::failure";
    } catch (const std::exception& e) {
        outcome.escaped = e.what();
    } catch (...) {
        outcome.escaped = "an exception of the element";
    }
    outcome.text = buffer.text();
    outcome.state = out.rdstate();
    outcome.syncs = buffer.syncs();
    outcome.tiedSyncs = tiedBuffer.syncs();
    return outcome;
}

// The loop a printer must match, over [from, to).
template <class It>
std::function<void(std::ostream&)> printingLoop(It from, It to) {
    return [from, to](std::ostream& os) {
        for (It val = from; val != to; ++val) {
            os << *val << ' ';
        }
    };
}

// Runs one printer over `list` and the matching loop over `model` in the same set-up, each through
// `run` (which may arm a failure of the elements); empty when they agree, else what differs.
// Printer 0 is print(os), 1 operator<<, 2 reversePrint(os), 3 recursiveReversePrint(os) from the
// node at `from` (modulo the length, plus one for the null head).
template <class List, class T, class Run>
std::string printersDisagree(const streamSetup& setup, unsigned printer, std::size_t from, List& list,
                             const std::vector<T>& model, Run run) {
    printOutcome actual;
    printOutcome expected;
    const auto both = [&](const std::function<void(std::ostream&)>& print,
                          const std::function<void(std::ostream&)>& loop) {
        run([&] { actual = printedWith(setup, print); });
        run([&] { expected = printedWith(setup, loop); });
    };
    const char* name = "print";
    switch (printer % 4) {
        case 0:
            both([&](std::ostream& os) { list.print(os); }, printingLoop(model.begin(), model.end()));
            break;
        case 1:
            name = "operator<<";
            both([&](std::ostream& os) { os << list; }, printingLoop(model.begin(), model.end()));
            break;
        case 2:
            name = "reversePrint";
            both([&](std::ostream& os) { list.reversePrint(os); },
                 printingLoop(model.rbegin(), model.rend()));
            break;
        default: {
            name = "recursiveReversePrint";
            const std::size_t skipped = from % (model.size() + 1);
            auto* head = list.firstPtr();
            for (std::size_t i = 0; i < skipped; ++i) {
                head = head->link;
            }
            both([&](std::ostream& os) { list.recursiveReversePrint(os, head); },
                 printingLoop(model.rbegin(), model.rend() - static_cast<std::ptrdiff_t>(skipped)));
            break;
        }
    }
    // With unitbuf, libstdc++'s sentry flushes the stream buffer at the end of every insertion,
    // even into a stream that is no longer good (the standard asks it to flush a good stream
    // only), so the loop goes on flushing after a failure where the printers have stopped. The
    // flushes are compared wherever the stream stays good.
    if (expected.state != std::ios_base::goodbit) {
        actual.syncs = 0;
        expected.syncs = 0;
    }
    if (actual == expected) {
        return {};
    }
    return std::string(name) + " gave " + actual.describe() + "\nwhere the loop gave " + expected.describe() +
           "\nflags " + std::to_string(setup.flags) + ", precision " + std::to_string(setup.precision) +
           ", width " + std::to_string(setup.width) + ", locale " + std::to_string(setup.locale) +
           ", facet " + std::to_string(setup.facet) +
           (setup.limited ? ", room " + std::to_string(setup.room) : "") + (setup.tied ? ", tied" : "");
}

}  // namespace listfuzz

#endif  // LINKEDLISTS_FUZZ_PRINTPROBE_H
