// What the printing tests and the fuzz target share, free of any test framework: a stream buffer
// that records, counts its flushes and fails on cue, and facets that change how numbers come out.
#ifndef LINKEDLISTS_TESTS_STREAMPROBES_H
#define LINKEDLISTS_TESTS_STREAMPROBES_H

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <ios>
#include <locale>
#include <stdexcept>
#include <streambuf>
#include <string>

namespace listtest {

// A stream buffer that keeps what it is given and counts its sync() calls, and after `room`
// characters either refuses the rest, as a full device does, or throws, as a buffer over a
// failing connection may.
struct bufferError : std::runtime_error {
    bufferError() : std::runtime_error("the stream buffer failed") {}
};
class recordingBuffer : public std::streambuf {
public:
    enum class whenFull { refuse, throwError };
    explicit recordingBuffer(std::size_t room = SIZE_MAX, whenFull full = whenFull::refuse)
        : room_(room), full_(full) {}
    const std::string& text() const { return text_; }
    int syncs() const { return syncs_; }

protected:
    int_type overflow(int_type c) override {
        if (traits_type::eq_int_type(c, traits_type::eof())) {
            return traits_type::not_eof(c);
        }
        if (text_.size() >= room_) {
            return refused();
        }
        text_.push_back(traits_type::to_char_type(c));
        return c;
    }
    std::streamsize xsputn(const char* text, std::streamsize n) override {
        const std::size_t taken = std::min(static_cast<std::size_t>(n), room_ - text_.size());
        text_.append(text, taken);
        if (taken < static_cast<std::size_t>(n) && full_ == whenFull::throwError) {
            throw bufferError();
        }
        return static_cast<std::streamsize>(taken);
    }
    int sync() override {
        ++syncs_;
        return 0;
    }

private:
    int_type refused() {
        if (full_ == whenFull::throwError) {
            throw bufferError();
        }
        return traits_type::eof();
    }

    std::size_t room_;
    whenFull full_;
    std::string text_;
    int syncs_ = 0;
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

// Facets that change how numbers come out: a num_put that brackets every number, and a ctype
// that widens digits to letters. The printers must leave numbers to them, as the loop does.
struct bracketedNumbers : std::num_put<char> {
    template <class V>
    iter_type bracketed(iter_type out, std::ios_base& str, char fill, V v) const {
        *out++ = '<';
        out = std::num_put<char>::do_put(out, str, fill, v);
        *out++ = '>';
        return out;
    }
    iter_type do_put(iter_type out, std::ios_base& str, char fill, long v) const override {
        return bracketed(out, str, fill, v);
    }
    iter_type do_put(iter_type out, std::ios_base& str, char fill, unsigned long v) const override {
        return bracketed(out, str, fill, v);
    }
    iter_type do_put(iter_type out, std::ios_base& str, char fill, long long v) const override {
        return bracketed(out, str, fill, v);
    }
    iter_type do_put(iter_type out, std::ios_base& str, char fill, unsigned long long v) const override {
        return bracketed(out, str, fill, v);
    }
    iter_type do_put(iter_type out, std::ios_base& str, char fill, double v) const override {
        return bracketed(out, str, fill, v);
    }
    iter_type do_put(iter_type out, std::ios_base& str, char fill, long double v) const override {
        return bracketed(out, str, fill, v);
    }
};
struct letterDigits : std::ctype<char> {
    char do_widen(char c) const override {
        return c >= '0' && c <= '9' ? static_cast<char>('a' + (c - '0')) : c;
    }
    const char* do_widen(const char* low, const char* high, char* to) const override {
        for (; low != high; ++low, ++to) {
            *to = do_widen(*low);
        }
        return high;
    }
};

}  // namespace listtest

#endif  // LINKEDLISTS_TESTS_STREAMPROBES_H
