// detail/elementWriter.h: writes a list's elements, each followed by one blank, to a stream,
// exactly as `os << element << ' '` would, but at the speed of number formatting where it can.
#ifndef LINKEDLISTS_DETAIL_ELEMENTWRITER_H
#define LINKEDLISTS_DETAIL_ELEMENTWRITER_H

#include <charconv>
#include <cstddef>
#include <ios>
#include <new>
#include <ostream>
#include <string>
#include <system_error>
#include <type_traits>
#include <typeinfo>

#include <linkedlists/detail/config.h>
#include <linkedlists/detail/decimalDigits.h>
#include <linkedlists/detail/standardLibrary.h>

// __cxxabiv1::__forced_unwind (abi::__forced_unwind), which the stream's own insertions let
// through. libstdc++ declares it in a header of its own, which its <ostream> includes; <cxxabi.h>
// is the whole of the ABI's interface.
#if defined(__GLIBCXX__) && __has_include(<bits/cxxabi_forced.h>)
#include <bits/cxxabi_forced.h>
#elif defined(__GLIBCXX__)
#include <cxxabi.h>
#endif

namespace linkedlists::detail {

template <class T>
inline constexpr bool isCharacter =
    std::is_same_v<T, char> || std::is_same_v<T, signed char> || std::is_same_v<T, unsigned char> ||
    std::is_same_v<T, wchar_t> || std::is_same_v<T, char16_t> || std::is_same_v<T, char32_t>
#if defined(__cpp_char8_t)
    || std::is_same_v<T, char8_t>
#endif
    ;

// Whether std::to_chars writes every value of the floating type T: libc++'s writes a long double
// as the double nearest it (an infinity or 0 beyond the double's range).
template <class T>
inline constexpr bool toCharsWritesEvery =
#if defined(_LIBCPP_VERSION)
    !std::is_same_v<T, long double>;
#else
    true;
#endif

// The types formatted without the stream: numbers (streams write bool and the character types
// otherwise; integers wider than 64 bits have no insertion of their own) and texts.
template <class T>
inline constexpr bool formatsDirectly = ((std::is_floating_point_v<T> && toCharsWritesEvery<T>) ||
                                         (std::is_integral_v<T> && sizeof(T) <= sizeof(long long) &&
                                          !std::is_same_v<T, bool> && !isCharacter<T>)) ||
                                        std::is_same_v<T, std::string>;

// The part of streamFormatsAsToChars that no element type changes: whether the stream takes the
// items as they come. A width pads only the first item; unitbuf flushes after each, and a tied
// stream is flushed before each.
inline bool streamTakesItemsAsTheyCome(const std::ostream& os) {
    return os.width() == 0 && (os.flags() & std::ios_base::unitbuf) == 0 && os.tie() == nullptr;
}

#if LINKEDLISTS_HAS_RTTI
// classicNumberFacets for a locale other than the classic one: the facets looked up one by one.
// Out of line and compiled for size, since the classic locale is the usual one.
LINKEDLISTS_COLD inline bool standardNumberFacets(const std::locale& loc) {
    const auto& put = std::use_facet<std::num_put<char>>(loc);
    const auto& characters = std::use_facet<std::ctype<char>>(loc);
    const auto& punctuation = std::use_facet<std::numpunct<char>>(loc);
    return typeid(put) == typeid(std::num_put<char>) && typeid(characters) == typeid(std::ctype<char>) &&
           punctuation.decimal_point() == '.' && punctuation.grouping().empty();
}
#endif

// Whether the stream's locale writes numbers with the classic digits, point and no grouping, put
// by the standard's own facets. Without run-time type information a facet of the user's cannot be
// told apart, so every element goes through the stream. Once for every number type printed.
inline bool classicNumberFacets([[maybe_unused]] const std::ostream& os) {
#if LINKEDLISTS_HAS_RTTI
    const std::locale loc = os.getloc();
    // The classic locale, the usual one, has those facets; equality is a comparison of pointers
    // or names, where each look-up is a dynamic_cast.
    return loc == std::locale::classic() || standardNumberFacets(loc);
#else
    return false;
#endif
}

// Whether the stream's state makes `os << x` give exactly what std::to_chars gives for x, for
// the type T; in any other state the writer leaves the formatting to the stream.
template <class T>
bool streamFormatsAsToChars(const std::ostream& os) {
    if (!streamTakesItemsAsTheyCome(os)) {
        return false;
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
        return classicNumberFacets(os);
    }
}

// What both ways of writing keep: the stream, and whether it has failed. After a failure the
// per-element loop would still try the next insertion, whose sentry adds failbit; the writers make
// that one attempt and then say that nothing more can change the stream.
class streamWriter {
public:
    streamWriter(const streamWriter&) = delete;
    streamWriter& operator=(const streamWriter&) = delete;
    streamWriter(streamWriter&&) = delete;
    streamWriter& operator=(streamWriter&&) = delete;

protected:
    explicit streamWriter(std::ostream& os) noexcept : os_(os) {}
    ~streamWriter() = default;

    // What the loop's next insertion into a failed stream does: its sentry sets failbit (and
    // throws where os.exceptions() asks).
    LINKEDLISTS_COLD bool tryOnceMore() {
        if (!tried_) {
            tried_ = true;
            const std::ostream::sentry next(os_);
        }
        return false;
    }

    std::ostream& os_;
    bool failed_ = false;  // the stream has failed
    bool tried_ = false;   // and the insertion after the failure has been tried
};

// The writer of the types the stream alone formats: each element through `os << element << ' '`.
template <class T, bool direct = formatsDirectly<T>>
class elementWriter : streamWriter {
public:
    explicit elementWriter(std::ostream& os) noexcept : streamWriter(os) {}
    elementWriter(const elementWriter&) = delete;
    elementWriter& operator=(const elementWriter&) = delete;
    elementWriter(elementWriter&&) = delete;
    elementWriter& operator=(elementWriter&&) = delete;
    ~elementWriter() = default;

    // Writes one element and its blank. False once nothing more can change the stream, so that
    // the caller may stop.
    bool write(const T& val) { return writeSlowly(val); }

    // Writes each element next() points at, and its blank, until it gives null or write() would
    // say false.
    template <class Next>
    void writeEach(Next next) {
        for (const T* val = next(); val != nullptr && write(*val); val = next()) {
        }
    }

    // Nothing is held back: each element went to the stream as it came.
    void finish() noexcept {}

private:
    // Out of line, so that the walk that calls write() stays small.
    LINKEDLISTS_OUT_OF_LINE bool writeSlowly(const T& val) {
        if (failed_) {
            return tryOnceMore();
        }
        os_ << val;
        if (!os_) {
            failed_ = true;
            tried_ = true;  // the blank's own insertion below does what the next attempt would
        }
        os_ << ' ';
        if (!os_) {
            failed_ = true;
        }
        return !tried_;
    }
};

// The buffer is a plain array, reached through pointers: std::array's header would cost every
// program that includes a list its compile time.
// NOLINTBEGIN(cppcoreguidelines-pro-bounds-array-to-pointer-decay,cppcoreguidelines-pro-bounds-pointer-arithmetic)

// The steps of the direct way that no element type changes: the sentry of the first insertion,
// held for all of them, the buffer and its hand-over to the stream buffer, and what a failure
// leaves. Written once for every type formatted directly, so that a program that prints several
// compiles them once; the rare ones are kept out of line.
class bufferedWriter : protected streamWriter {
public:
    bufferedWriter(const bufferedWriter&) = delete;
    bufferedWriter& operator=(const bufferedWriter&) = delete;
    bufferedWriter(bufferedWriter&&) = delete;
    bufferedWriter& operator=(bufferedWriter&&) = delete;

    // Hands what is buffered to the stream buffer. Call once, after the last element.
    void finish() {
        if (direct_ != mode::open || failed_) {
            return;
        }
        const auto pending = static_cast<std::size_t>(cursor_ - buffer_);
        if (pending == 0) {
            return;
        }
        finishPending(pending);
    }

protected:
    static constexpr std::size_t bufferSize = 4096;
    // Room for any integer and the words writeDecimal stores past it, any double in general or
    // scientific form at up to 40 digits, and the blank. Longer forms are tried against the rest
    // of the buffer, then against an empty one, then written through the stream.
    static constexpr std::size_t roomPerElement = 128;

    // The direct way: not for this stream state; possible, with the sentry still to make at the
    // first element; or taken, the buffer open.
    enum class mode : unsigned char { throughStream, candidate, open };

    // The sentry waits for the first element, as the loop's first insertion would: an empty list
    // leaves the stream exactly as it was, bad or not. The buffer and the sentry's place are
    // written before they are read.
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-member-init)
    bufferedWriter(std::ostream& os, bool direct) noexcept
        : streamWriter(os), direct_(direct ? mode::candidate : mode::throughStream) {}
    ~bufferedWriter() {
        if (sentry_ != nullptr) {
            closeSentry();
        }
    }

    // The sentry of the first insertion, held for all of them: on a stream that is not good it
    // does what the loop's first insertion does (failbit on a bad one, and the exception where
    // os.exceptions() asks), and nothing more is to be tried.
    bool open() {
        sentry_ = ::new (static_cast<void*>(sentryPlace_)) std::ostream::sentry(os_);
        if (!*sentry_) {
            direct_ = mode::throughStream;
            fail();
            tried_ = true;
            return false;
        }
        direct_ = mode::open;
        numberEnd_ = &buffer_[bufferSize - roomPerElement + 1];
        textEnd_ = buffer_ + bufferSize;
        return true;
    }

    // After `os_ << element`: its blank, and the failure bookkeeping of each insertion.
    void blankAfterInsertion() {
        if (!os_) {
            fail();
            tried_ = true;  // the blank's own insertion below does what the next attempt would
        }
        os_ << ' ';
        if (!os_) {
            fail();
        }
    }

    // Once the stream has failed, nothing more goes into the buffer: both limits go back to its
    // start, so that every later element takes the slow way, which tries the next insertion.
    void fail() noexcept {
        failed_ = true;
        numberEnd_ = buffer_;
        textEnd_ = buffer_;
    }

    // A text longer than the buffer, after the buffer has been handed over: straight to the
    // stream buffer, then its blank.
    LINKEDLISTS_COLD void writeLongText(const char* text, std::size_t length) {
        if (put(text, length) == length) {
            put(" ", 1);
        } else {
            tryOnceMore();  // the blank is still to come
        }
    }

    // Hands the buffer over; returns how many characters the stream buffer did not take. The
    // cursor is reset only afterwards, so that it never points at the start while the stream
    // buffer reads the characters.
    std::size_t flush() {
        const auto pending = static_cast<std::size_t>(cursor_ - buffer_);
        const std::size_t taken = put(buffer_, pending);
        cursor_ = buffer_;
        return pending - taken;
    }

    // What makeRoom() found for an element that the buffer did not take: nothing more can change
    // the stream; or there is room now (the sentry made at the first element, or the full buffer
    // handed over), and the caller tries the buffer again; or the element is to go on its own
    // (the stream's way, or a text longer than the buffer). The caller formats every element in
    // its own loop, so that the formatting is compiled once, there.
    enum class outcome : unsigned char { stopped, retry, alone };

    // The slow way's steps before an element that the buffer did not take: the first element, a
    // stream already failed, a full buffer.
    LINKEDLISTS_OUT_OF_LINE outcome makeRoom() {
        if (failed_) {
            tryOnceMore();
            return outcome::stopped;
        }
        if (direct_ == mode::candidate) {
            return open() ? outcome::retry : outcome::stopped;
        }
        if (direct_ == mode::open && cursor_ != buffer_) {
            if (flush() != 0) {
                tryOnceMore();
                return outcome::stopped;
            }
            return outcome::retry;  // an empty buffer takes every element but the longest
        }
        return outcome::alone;
    }

    mode direct_;
    // The sentry of the first insertion, made by open() in sentryPlace_; null before.
    std::ostream::sentry* sentry_ = nullptr;
    // Aligned as the cursor is, so that the cursor follows it with no padding between: a
    // character written past the end would land in the cursor and show at once in the text,
    // where padding would hide it.
    alignas(char*) char buffer_[bufferSize];
    // Where the next element goes, and the last places at which a number or a text of a given
    // length may start; both limits are the buffer's start while it is not open.
    char* cursor_ = buffer_;
    char* numberEnd_ = buffer_;
    char* textEnd_ = buffer_;

private:
    // finish() with characters pending. The final blank goes on its own. A failure before it
    // leaves the loop's last insertion to try; a failure at it leaves nothing. A short count tells
    // the two apart, but an exception from the stream buffer does not say how far it got.
    LINKEDLISTS_OUT_OF_LINE void finishPending(std::size_t pending) {
        if (put(buffer_, pending - 1) != pending - 1) {
            tryOnceMore();
            return;
        }
        put(&buffer_[pending - 1], 1);
        cursor_ = buffer_;
    }

    // sputn, with the stream's own handling of a failure: badbit when it falls short, which may
    // throw ios_base::failure; and when the stream buffer throws, badbit, and the exception
    // passed on only where os.exceptions() has badbit, as the stream's insertions do. Returns
    // how much was taken, nothing when it threw.
    LINKEDLISTS_OUT_OF_LINE std::size_t put(const char* text, std::size_t length) {
        if (length == 0) {
            return 0;
        }
        std::streamsize taken = 0;
#if LINKEDLISTS_HAS_EXCEPTIONS
        try {
            taken = os_.rdbuf()->sputn(text, static_cast<std::streamsize>(length));
        }
#if defined(__GLIBCXX__)
        catch (__cxxabiv1::__forced_unwind&) {
            // A thread being cancelled: the bit is set, and the unwinding must go on.
            markBadWithoutThrowing();
            throw;
        }
#endif
        catch (...) {
            const bool passOn = (os_.exceptions() & std::ios_base::badbit) != 0;
            markBadWithoutThrowing();
            if (passOn) {
                throw;
            }
            return 0;
        }
#else
        taken = os_.rdbuf()->sputn(text, static_cast<std::streamsize>(length));
#endif
        if (taken != static_cast<std::streamsize>(length)) {
            fail();
            markShortWrite();  // may throw, as the stream's own insertion would
        }
        return static_cast<std::size_t>(taken);
    }

    // What the stream's own insertions do when the stream buffer takes less than they give it.
    // libstdc++'s set badbit, which may throw ios_base::failure, and their next sentry adds
    // failbit. libc++'s set badbit and failbit within their own try block, whose handler passes
    // the exception on only where os.exceptions() has badbit, and their sentries add nothing to a
    // stream that is not good.
    void markShortWrite() {
#if defined(_LIBCPP_VERSION) && LINKEDLISTS_HAS_EXCEPTIONS
        const bool passOn = (os_.exceptions() & std::ios_base::badbit) != 0;
        try {
            os_.setstate(std::ios_base::badbit | std::ios_base::failbit);
        } catch (const std::ios_base::failure&) {
            if (passOn) {
                throw;
            }
        }
#elif defined(_LIBCPP_VERSION)
        os_.setstate(std::ios_base::badbit | std::ios_base::failbit);
#else
        os_.setstate(std::ios_base::badbit);
#endif
    }

    // badbit, set as the stream sets it after catching what its buffer threw: without throwing
    // ios_base::failure in its place.
    LINKEDLISTS_COLD void markBadWithoutThrowing() {
        fail();
#if LINKEDLISTS_HAS_EXCEPTIONS
        try {
            os_.setstate(std::ios_base::badbit);
        } catch (const std::ios_base::failure&) {
            // Dropped: where the stream passes anything on, it is what its buffer threw.
        }
#else
        os_.setstate(std::ios_base::badbit);
#endif
    }

    // The sentry's end (a flush under unitbuf), out of line: every element type's printer and its
    // exception path would hold a copy.
    LINKEDLISTS_OUT_OF_LINE void closeSentry() noexcept { sentry_->~sentry(); }

    alignas(std::ostream::sentry) unsigned char sentryPlace_[sizeof(std::ostream::sentry)];
};
// NOLINTEND(cppcoreguidelines-pro-bounds-array-to-pointer-decay,cppcoreguidelines-pro-bounds-pointer-arithmetic)

// Writes elements, each followed by one blank, to `os`. For the types above, in a state where
// the stream would format as to_chars does, the elements are formatted into a buffer that goes
// to the stream buffer in large blocks; in every other case each element goes through
// `os << element << ' '`. Either way the characters are the same, a failure sets the stream's
// state as `os << element` would (and throws where os.exceptions() asks), and nothing more is
// written after it.
template <class T>
class elementWriter<T, true> : public bufferedWriter {
public:
    explicit elementWriter(std::ostream& os) : bufferedWriter(os, streamFormatsAsToChars<T>(os)) {
        if constexpr (std::is_floating_point_v<T>) {
            const std::ios_base::fmtflags field = os.flags() & std::ios_base::floatfield;
            format_ = field == std::ios_base::fixed        ? std::chars_format::fixed
                      : field == std::ios_base::scientific ? std::chars_format::scientific
                                                           : std::chars_format::general;
            precision_ = static_cast<int>(os.precision());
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
        for (;;) {
            if (char* const after = writeInBuffer(cursor_, limit(), val); after != nullptr) {
                cursor_ = after;
                return true;
            }
            const outcome room = direct_ == mode::throughStream ? outcome::alone : makeRoom();
            if (room == outcome::alone) {
                return writeAlone(val);
            }
            if (room == outcome::stopped) {
                return false;
            }
        }
    }

    // Writes each element next() points at, and its blank, until it gives null or write() would
    // say false. The same as write() on each, with the cursor and the buffer's limit held in
    // registers from one element to the next: the buffer's characters may alias any member, so
    // members would be reloaded after every store. `next` should read on before the element is
    // written (a walk's next node, say), so that the walk's loads overlap the formatting.
    template <class Next>
    void writeEach(Next next) {
        const T* val = next();
        while (val != nullptr) {
            char* cursor = cursor_;
            const char* const end = limit();
            for (char* after = nullptr;
                 val != nullptr && (after = writeInBuffer(cursor, end, *val)) != nullptr; val = next()) {
                cursor = after;
            }
            cursor_ = cursor;
            if (val == nullptr) {
                return;
            }
            const outcome room = direct_ == mode::throughStream ? outcome::alone : makeRoom();
            if (room == outcome::stopped || (room == outcome::alone && !writeAlone(*val))) {
                return;
            }
            if (room == outcome::alone) {
                val = next();
            }
        }
    }

private:
    // The common case: the element and its blank at `cursor`, when they fit before `end` (a
    // number) or within it (a text); the cursor after them, or null for the way below. While the
    // buffer is not open, or once the stream has failed, both limits are its start and every
    // element takes that way. Texts are copied without a terminator, since the stream buffer is
    // told their length.
    // NOLINTBEGIN(cppcoreguidelines-pro-bounds-pointer-arithmetic,bugprone-not-null-terminated-result)
    char* writeInBuffer(char* cursor, const char* end, const T& val) {
        if constexpr (std::is_same_v<T, std::string>) {
            if (static_cast<std::ptrdiff_t>(val.size()) < end - cursor) {
                LINKEDLISTS_MEMCPY(cursor, val.data(), val.size());
                cursor += val.size();
                *cursor = ' ';
                return cursor + 1;
            }
        } else {
            if (cursor < end) {
                if constexpr (std::is_integral_v<T>) {
                    cursor = writeDecimal(cursor, val);
                } else {
                    cursor = formatFloating(cursor, val);
                }
                if (cursor != nullptr) {
                    *cursor = ' ';
                    return cursor + 1;
                }
            }
        }
        return nullptr;
    }
    // NOLINTEND(cppcoreguidelines-pro-bounds-pointer-arithmetic,bugprone-not-null-terminated-result)
    // The limit writeInBuffer takes: for a text, the buffer's end; for a number, the last place
    // it may start.
    [[nodiscard]] const char* limit() const noexcept {
        if constexpr (std::is_same_v<T, std::string>) {
            return textEnd_;
        } else {
            return numberEnd_;
        }
    }

    // to_chars into the rest of the buffer; null when it does not fit.
    char* formatFloating(char* cursor, const T& val) {
        char* const last = &buffer_[bufferSize - 1];  // one left for the blank
        std::to_chars_result result{};
        if constexpr (std::is_same_v<T, float>) {
            result = std::to_chars(cursor, last, static_cast<double>(val), format_, precision_);
        } else {
            result = std::to_chars(cursor, last, val, format_, precision_);
        }
        if (result.ec != std::errc()) {
            return nullptr;
        }
#if defined(_LIBCPP_VERSION)
        // libc++'s to_chars tells kinds of NaN apart, as in -nan(ind) and nan(snan), where the
        // stream writes nan or -nan alone: what comes before the parenthesis, the only one
        // to_chars ever writes.
        if (void* const open =
                LINKEDLISTS_MEMCHR(cursor, '(', static_cast<std::size_t>(result.ptr - cursor))) {
            return static_cast<char*>(open);
        }
#endif
        return result.ptr;
    }

    // An element that even an empty buffer does not take, or any element in a stream state that
    // the direct way does not suit (for which the callers ask nothing of makeRoom()): a long text
    // straight to the stream buffer, anything else through the stream; after a failure, the one
    // further attempt. False once nothing more can change the stream. Out of line, so that the
    // walk that calls write() stays small.
    LINKEDLISTS_OUT_OF_LINE bool writeAlone(const T& val) {
        if (failed_) {
            return tryOnceMore();
        }
        if constexpr (std::is_same_v<T, std::string>) {
            if (direct_ == mode::open) {
                writeLongText(val.data(), val.size());
                return !tried_;
            }
        }
        os_ << val;
        blankAfterInsertion();
        return !tried_;
    }

    std::chars_format format_ = std::chars_format::general;
    int precision_ = 6;
};

}  // namespace linkedlists::detail

#endif  // LINKEDLISTS_DETAIL_ELEMENTWRITER_H
