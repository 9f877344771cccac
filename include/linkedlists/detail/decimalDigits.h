// detail/decimalDigits.h: integers as decimal text, the characters std::to_chars gives, for the
// printers' direct path. Formatting is most of what printing a list of integers costs, and
// to_chars finds the length first and then writes two digits per step from the end; here the
// digits come eight at a time out of one 64-bit word, without a length to find.
#ifndef LINKEDLISTS_DETAIL_DECIMALDIGITS_H
#define LINKEDLISTS_DETAIL_DECIMALDIGITS_H

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include <linkedlists/detail/config.h>

namespace linkedlists::detail {

// The decimal digits of the largest value of the integer type T. Counted here rather than taken
// from std::numeric_limits, whose <limits> would cost every user of the lists its compile time.
template <class T>
constexpr std::size_t digitsOfLargest() {
    using Unsigned = std::make_unsigned_t<T>;
    auto largest = static_cast<Unsigned>(-1);
    if constexpr (std::is_signed_v<T>) {
        largest /= 2;
    }
    std::size_t digits = 1;
    for (; largest >= 10; largest /= 10) {
        ++digits;
    }
    return digits;
}

// The most characters writeDecimal gives for a T: the digits of its largest magnitude and a sign.
// (The magnitude of a signed type's least value, one more than the largest, has as many digits:
// no power of two is a power of ten.)
template <class T>
inline constexpr std::size_t decimalSize = digitsOfLargest<T>() + (std::is_signed_v<T> ? 1 : 0);

// What writeDecimal needs beyond the text it gives: it stores whole words, and the last one may
// reach this far past the end of the text. Those characters are left unspecified.
inline constexpr std::size_t decimalOvershoot = 8;

// The two digits of every number below 100, tens first.
inline constexpr char digitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// NOLINTBEGIN(cppcoreguidelines-pro-bounds-pointer-arithmetic): a cursor over the caller's buffer

// Writes `value` (the magnitude; the sign is the caller's) two digits per step, from the end,
// after counting its digits. Portable; the word-at-a-time form below is used where the compiler
// and the byte order allow it.
template <class Unsigned>
char* writeDecimalByPairs(char* out, Unsigned value) {
    static_assert(std::is_unsigned_v<Unsigned>);
    std::size_t length = 1;
    for (Unsigned rest = value; rest >= 10; rest /= 10) {
        ++length;
    }
    char* const end = out + length;
    char* at = end;
    while (value >= 100) {
        const auto pair = static_cast<std::size_t>(value % 100) * 2;
        value /= 100;
        at -= 2;
        LINKEDLISTS_MEMCPY(at, &digitPairs[pair], 2);
    }
    if (value >= 10) {
        LINKEDLISTS_MEMCPY(out, &digitPairs[static_cast<std::size_t>(value) * 2], 2);
    } else {
        *out = static_cast<char>('0' + value);
    }
    return end;
}

#if (defined(__GNUC__) || defined(__clang__)) && defined(__BYTE_ORDER__) && \
    __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
#define LINKEDLISTS_DECIMAL_BY_WORDS 1

// The eight digits of `value` < 10^8, leading zeros included, as the byte values 0..9 of one word
// whose lowest byte is the first digit, so that storing it little-endian puts them in reading
// order. Each step splits every lane of the word in two at once: into halves of four digits (one
// division), then, by multiplying with a reciprocal scaled to the lane, into pairs and into
// single digits. The reciprocals are exact for the lane's range: 10486 / 2^20 for quotients by
// 100 of numbers below 10^4, 103 / 2^10 for quotients by 10 of numbers below 100.
inline std::uint64_t eightDigitValues(std::uint32_t value) {
    std::uint64_t lanes = (value / 10000) | (static_cast<std::uint64_t>(value % 10000) << 32);
    const std::uint64_t hundreds = ((lanes * 10486) >> 20) & 0x0000007F0000007FULL;
    lanes = ((lanes - hundreds * 100) << 16) | hundreds;
    const std::uint64_t tens = ((lanes * 103) >> 10) & 0x000F000F000F000FULL;
    return ((lanes - tens * 10) << 8) | tens;
}

inline constexpr std::uint64_t zeroDigits = 0x3030303030303030ULL;

// `value` < 10^8 without leading zeros ("0" for zero).
inline char* writeUpToEightDigits(char* out, std::uint32_t value) {
    const std::uint64_t digits = eightDigitValues(value);
    // The lowest non-zero byte is the first significant digit. The bit set in the last byte
    // makes zero come out as its last digit, "0", with no branch.
    const auto skipped = static_cast<unsigned>(__builtin_ctzll(digits | (1ULL << 56)) >> 3);
    const std::uint64_t text = (digits + zeroDigits) >> (skipped * 8);
    LINKEDLISTS_MEMCPY(out, &text, sizeof text);
    return out + (8 - skipped);
}

// `value` < 10^4 without leading zeros: the same steps on one lane of four digits, in 32 bits,
// without the division that splits eight. Lists of small numbers are common enough to be worth
// the branch.
inline char* writeUpToFourDigits(char* out, std::uint32_t value) {
    const std::uint32_t hundreds = (value * 10486) >> 20;
    std::uint32_t lanes = ((value - hundreds * 100) << 16) | hundreds;
    const std::uint32_t tens = ((lanes * 103) >> 10) & 0x000F000FU;
    lanes = ((lanes - tens * 10) << 8) | tens;
    const auto skipped = static_cast<unsigned>(__builtin_ctz(lanes | (1U << 24)) >> 3);
    const std::uint32_t text = (lanes + static_cast<std::uint32_t>(zeroDigits)) >> (skipped * 8);
    LINKEDLISTS_MEMCPY(out, &text, sizeof text);
    return out + (4 - skipped);
}

// `value` < 10^8 as exactly eight digits.
inline char* writeEightDigits(char* out, std::uint32_t value) {
    const std::uint64_t text = eightDigitValues(value) + zeroDigits;
    LINKEDLISTS_MEMCPY(out, &text, sizeof text);
    return out + 8;
}

inline char* writeDecimalByWords(char* out, std::uint32_t value) {
    if (value < 10'000) {
        return writeUpToFourDigits(out, value);
    }
    if (value < 100'000'000) {
        return writeUpToEightDigits(out, value);
    }
    // Ten digits at most: the first one or two, then eight. Without a branch, since numbers of
    // nine digits and of ten come mixed (a random int is as often the one as the other): the pair
    // of the top, or, for a top below 10, from its second digit on; the character stored past a
    // single digit is the first of the eight that follow, which overwrite it.
    const std::uint32_t top = value / 100'000'000;
    const std::size_t single = top < 10 ? 1 : 0;
    LINKEDLISTS_MEMCPY(out, &digitPairs[static_cast<std::size_t>(top) * 2 + single], 2);
    out += 2 - single;
    return writeEightDigits(out, value % 100'000'000);
}

inline char* writeDecimalByWords(char* out, std::uint64_t value) {
    if (value <= std::uint64_t{0xFFFF'FFFF}) {
        return writeDecimalByWords(out, static_cast<std::uint32_t>(value));  // cheaper division
    }
    constexpr std::uint64_t eightDigits = 100'000'000;
    if (value < eightDigits * eightDigits) {
        out = writeUpToEightDigits(out, static_cast<std::uint32_t>(value / eightDigits));
    } else {
        // Twenty digits at most: four, eight and eight.
        out = writeUpToEightDigits(out, static_cast<std::uint32_t>(value / (eightDigits * eightDigits)));
        out = writeEightDigits(out, static_cast<std::uint32_t>(value / eightDigits % eightDigits));
    }
    return writeEightDigits(out, static_cast<std::uint32_t>(value % eightDigits));
}
#endif

// Writes `value` in decimal at `out`, exactly as std::to_chars(out, ..., value) does, and returns
// the end of the text. Needs decimalSize<T> + decimalOvershoot characters of room. For the integer
// types of 64 bits and less.
template <class T>
char* writeDecimal(char* out, T value) {
    static_assert(std::is_integral_v<T> && sizeof(T) <= sizeof(std::uint64_t));
    using Unsigned = std::make_unsigned_t<T>;
    auto magnitude = static_cast<Unsigned>(value);
    if constexpr (std::is_signed_v<T>) {
        if (value < 0) {
            *out++ = '-';
            magnitude = static_cast<Unsigned>(Unsigned{0} - magnitude);  // well defined for the minimum too
        }
    }
#if defined(LINKEDLISTS_DECIMAL_BY_WORDS)
    using Word = std::conditional_t<sizeof(T) <= sizeof(std::uint32_t), std::uint32_t, std::uint64_t>;
    return writeDecimalByWords(out, static_cast<Word>(magnitude));
#else
    return writeDecimalByPairs(out, magnitude);
#endif
}

// NOLINTEND(cppcoreguidelines-pro-bounds-pointer-arithmetic)

}  // namespace linkedlists::detail

#endif  // LINKEDLISTS_DETAIL_DECIMALDIGITS_H
