// detail/elementWriter.h: writes a list's elements, each followed by one blank, to a stream,
// exactly as `os << element << ' '` would, but at the speed of number formatting where it can.
#ifndef LINKEDLISTS_DETAIL_ELEMENTWRITER_H
#define LINKEDLISTS_DETAIL_ELEMENTWRITER_H

#include <array>
#include <charconv>
#include <cstddef>
#include <cstring>
#include <ios>
#include <iterator>
#include <locale>
#include <optional>
#include <ostream>
#include <string>
#include <system_error>
#include <type_traits>
#include <typeinfo>

namespace linkedlists::detail {

template <class T>
inline constexpr bool isCharacter =
    std::is_same_v<T, char> || std::is_same_v<T, signed char> || std::is_same_v<T, unsigned char> ||
    std::is_same_v<T, wchar_t> || std::is_same_v<T, char16_t> || std::is_same_v<T, char32_t>
#if defined(__cpp_char8_t)
    || std::is_same_v<T, char8_t>
#endif
    ;

// The types formatted without the stream: numbers (streams write bool and the character types
// otherwise) and texts.
template <class T>
inline constexpr bool formatsDirectly = (std::is_arithmetic_v<T> && !std::is_same_v<T, bool> &&
                                         !isCharacter<T>) ||
                                        std::is_same_v<T, std::string>;

// Whether the stream's state makes `os << x` give exactly what std::to_chars gives for x, for
// the type T; in any other state the writer leaves the formatting to the stream.
template <class T>
bool streamFormatsAsToChars(const std::ostream& os) {
    if (os.width() != 0 || (os.flags() & std::ios_base::unitbuf) != 0) {
        return false;  // a width pads only the first item; unitbuf flushes after each
    }
    if constexpr (std::is_same_v<T, std::string>) {
        return true;  // a text is written as it is, whatever the flags and the locale
    } else {
        const std::ios_base::fmtflags flags = os.flags();
        if ((flags & std::ios_base::showpos) != 0) {
            return false;
        }
        if constexpr (std::is_integral_v<T>) {
            const std::ios_base::fmtflags base = flags & std::ios_base::basefield;
            if (base == std::ios_base::oct || base == std::ios_base::hex) {
                return false;
            }
        } else {
            const std::ios_base::fmtflags field = flags & std::ios_base::floatfield;
            if ((flags & (std::ios_base::showpoint | std::ios_base::uppercase)) != 0 ||
                field == (std::ios_base::fixed | std::ios_base::scientific) || os.precision() < 0) {
                return false;
            }
        }
        // The classic digits, point and no grouping, put by the standard's own facets.
        const std::locale loc = os.getloc();
        const auto& put = std::use_facet<std::num_put<char>>(loc);
        const auto& characters = std::use_facet<std::ctype<char>>(loc);
        const auto& punctuation = std::use_facet<std::numpunct<char>>(loc);
        return typeid(put) == typeid(std::num_put<char>) && typeid(characters) == typeid(std::ctype<char>) &&
               punctuation.decimal_point() == '.' && punctuation.grouping().empty();
    }
}

// Writes elements, each followed by one blank, to `os`. For the types above, in a state where
// the stream would format as to_chars does, the elements are formatted into a buffer that goes
// to the stream buffer in large blocks; in every other case each element goes through
// `os << element << ' '`. Either way the characters are the same, a failure sets the stream's
// state as `os << element` would (and throws where os.exceptions() asks), and nothing more is
// written after it.
template <class T>
class elementWriter {
public:
    explicit elementWriter(std::ostream& os) : os_(os) {
        if constexpr (formatsDirectly<T>) {
            if (streamFormatsAsToChars<T>(os)) {
                sentry_.emplace(os);
                direct_ = static_cast<bool>(*sentry_);
                if constexpr (std::is_floating_point_v<T>) {
                    const std::ios_base::fmtflags field = os.flags() & std::ios_base::floatfield;
                    format_ = field == std::ios_base::fixed        ? std::chars_format::fixed
                              : field == std::ios_base::scientific ? std::chars_format::scientific
                                                                   : std::chars_format::general;
                    precision_ = static_cast<int>(os.precision());
                }
            }
        }
    }
    elementWriter(const elementWriter&) = delete;
    elementWriter& operator=(const elementWriter&) = delete;
    elementWriter(elementWriter&&) = delete;
    elementWriter& operator=(elementWriter&&) = delete;
    ~elementWriter() = default;

    // Writes one element and its blank. False once nothing more can change the stream, so that
    // the caller may stop: after a failure the per-element loop would still try the next
    // insertion, whose sentry adds failbit, and that one attempt is made before it says false.
    bool write(const T& val) {
        if (failed_) {
            return tryOnceMore();
        }
        if constexpr (formatsDirectly<T>) {
            if (direct_) {
                if constexpr (std::is_same_v<T, std::string>) {
                    writeText(val);
                } else {
                    writeNumber(val);
                }
                return true;
            }
        }
        writeThroughStream(val);
        return !tried_;
    }

    // Hands what is buffered to the stream buffer. Call once, after the last element.
    void finish() {
        // Only a cut before the very last character leaves an insertion to try.
        if (direct_ && !failed_ && flush() > 1) {
            tryOnceMore();
        }
    }

private:
    static constexpr std::size_t bufferSize = 4096;
    // Room for any integer, any double in general or scientific form at up to 40 digits, and
    // its blank; longer forms (a fixed 1e300) are written through the stream.
    static constexpr std::size_t roomPerElement = 128;

    // What the loop's next insertion into a failed stream does: its sentry sets failbit (and
    // throws where os.exceptions() asks).
    bool tryOnceMore() {
        if (!tried_) {
            tried_ = true;
            const std::ostream::sentry next(os_);
        }
        return false;
    }

    void writeThroughStream(const T& val) {
        os_ << val;
        if (!os_) {
            failed_ = true;
            tried_ = true;  // the blank's own insertion below does what the next attempt would
        }
        os_ << ' ';
        failed_ = failed_ || !os_;
    }

    void writeText(const std::string& val) {
        if (val.size() + 1 > bufferSize - used_) {
            if (flush() != 0) {
                tryOnceMore();
                return;
            }
            if (val.size() + 1 > bufferSize) {
                if (putRaw(val.data(), val.size()) == static_cast<std::streamsize>(val.size())) {
                    putRaw(" ", 1);
                } else {
                    tryOnceMore();  // the blank is still to come
                }
                return;
            }
        }
        std::memcpy(&buffer_[used_], val.data(), val.size());
        used_ += val.size();
        buffer_[used_++] = ' ';
    }

    void writeNumber(const T& val) {
        if (bufferSize - used_ < roomPerElement && flush() != 0) {
            tryOnceMore();
            return;
        }
        char* const start = &buffer_[used_];
        char* const end = &buffer_[bufferSize - 1];  // one left for the blank
        std::to_chars_result result{};
        if constexpr (std::is_integral_v<T>) {
            result = std::to_chars(start, end, val);
        } else if constexpr (std::is_same_v<T, float>) {
            result = std::to_chars(start, end, static_cast<double>(val), format_, precision_);
        } else {
            result = std::to_chars(start, end, val, format_, precision_);
        }
        if (result.ec != std::errc()) {
            // Too long for the buffer: what is buffered goes first, then this one through the stream.
            if (flush() != 0) {
                tryOnceMore();
                return;
            }
            writeThroughStream(val);
            direct_ = !failed_;
            return;
        }
        *result.ptr = ' ';
        used_ += static_cast<std::size_t>(std::distance(start, result.ptr)) + 1;
    }

    // Hands the buffer over; returns how many characters the stream buffer did not take.
    std::size_t flush() {
        const std::size_t pending = used_;
        used_ = 0;
        return pending - static_cast<std::size_t>(putRaw(buffer_.data(), pending));
    }

    // sputn, and badbit when it falls short, as the stream's own insertion sets it. Returns how
    // much was taken.
    std::streamsize putRaw(const char* text, std::size_t length) {
        if (length == 0) {
            return 0;
        }
        const std::streamsize written = os_.rdbuf()->sputn(text, static_cast<std::streamsize>(length));
        if (written != static_cast<std::streamsize>(length)) {
            failed_ = true;
            os_.setstate(std::ios_base::badbit);  // may throw, as the stream's own insertion would
        }
        return written;
    }

    std::ostream& os_;
    std::optional<std::ostream::sentry> sentry_;
    bool direct_ = false;
    bool failed_ = false;  // the stream has failed
    bool tried_ = false;   // and the insertion after the failure has been tried
    std::chars_format format_ = std::chars_format::general;
    int precision_ = 6;
    std::size_t used_ = 0;
    // Only the types formatted here need the buffer.
    std::array<char, formatsDirectly<T> ? bufferSize : 1> buffer_;
};

}  // namespace linkedlists::detail

#endif  // LINKEDLISTS_DETAIL_ELEMENTWRITER_H
