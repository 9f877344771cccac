// The printers' own integer formatting against std::to_chars: the same characters for every
// integer type they format, at every length, at the limits and around every power of ten, and
// over many pseudo-random values. Both forms are checked where the word-at-a-time one is built.
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <linkedlists/detail/decimalDigits.h>

namespace {

using linkedlists::detail::decimalOvershoot;
using linkedlists::detail::decimalSize;

// Characters around the text that writeDecimal must leave alone, before it and after its room.
constexpr char untouched = '#';
constexpr std::size_t margin = 8;

template <class T>
std::string_view byToChars(char (&buffer)[64], T value) {
    const std::to_chars_result result = std::to_chars(std::begin(buffer), std::end(buffer), value);
    return {buffer, static_cast<std::size_t>(result.ptr - buffer)};
}

// The form the printers use, given exactly the room it asks for between two guarded margins.
template <class T>
bool writtenAsByToChars(T value, std::string* got = nullptr) {
    char expected[64];
    const std::string_view want = byToChars(expected, value);
    char buffer[margin + decimalSize<T> + decimalOvershoot + margin];
    std::fill(std::begin(buffer), std::end(buffer), untouched);
    char* const start = buffer + margin;
    char* const end = linkedlists::detail::writeDecimal(start, value);
    const bool marginsKept = std::all_of(buffer, start, [](char c) { return c == untouched; }) &&
                             std::all_of(start + decimalSize<T> + decimalOvershoot, std::end(buffer),
                                         [](char c) { return c == untouched; });
    const std::string_view have(start, static_cast<std::size_t>(end - start));
    if (got != nullptr) {
        *got = std::string(have) + (marginsKept ? "" : " (wrote outside its room)");
    }
    return marginsKept && have == want;
}

// The portable form, which takes the magnitude; the sign is written here as writeDecimal does.
template <class T>
bool writtenByPairsAsByToChars(T value, std::string* got = nullptr) {
    char expected[64];
    const std::string_view want = byToChars(expected, value);
    using Unsigned = std::make_unsigned_t<T>;
    char buffer[64];
    char* at = buffer;
    auto magnitude = static_cast<Unsigned>(value);
    if constexpr (std::is_signed_v<T>) {
        if (value < 0) {
            *at++ = '-';
            magnitude = static_cast<Unsigned>(Unsigned{0} - magnitude);
        }
    }
    char* const end = linkedlists::detail::writeDecimalByPairs(at, magnitude);
    const std::string_view have(buffer, static_cast<std::size_t>(end - buffer));
    if (got != nullptr) {
        *got = std::string(have);
    }
    return have == want;
}

template <class T>
void expectAsByToChars(T value) {
    std::string got;
    if (!writtenAsByToChars(value, &got)) {
        char expected[64];
        ADD_FAILURE() << "writeDecimal gave [" << got << "] where to_chars gives ["
                      << byToChars(expected, value) << "]";
    }
    if (!writtenByPairsAsByToChars(value, &got)) {
        char expected[64];
        ADD_FAILURE() << "writeDecimalByPairs gave [" << got << "] where to_chars gives ["
                      << byToChars(expected, value) << "]";
    }
}

// Every value within three of a power of ten or of either limit, that the type holds.
template <class T>
std::vector<T> edgeValues() {
    std::vector<T> values;
    const auto addAround = [&values](T centre) {
        for (int offset = -3; offset <= 3; ++offset) {
            const bool fits = offset < 0 ? centre >= std::numeric_limits<T>::min() - static_cast<T>(offset)
                                         : centre <= std::numeric_limits<T>::max() - static_cast<T>(offset);
            if (fits) {
                values.push_back(static_cast<T>(centre + static_cast<T>(offset)));
            }
        }
    };
    addAround(std::numeric_limits<T>::min());
    addAround(std::numeric_limits<T>::max());
    addAround(T{0});
    for (T power = 1;; power = static_cast<T>(power * 10)) {
        addAround(power);
        if constexpr (std::is_signed_v<T>) {
            addAround(static_cast<T>(-power));
        }
        if (power > std::numeric_limits<T>::max() / 10) {
            break;
        }
    }
    return values;
}

template <class T>
class decimalDigits : public ::testing::Test {};

using formattedTypes = ::testing::Types<short, unsigned short, int, unsigned, long, unsigned long, long long,
                                        unsigned long long>;

struct typeName {
    template <class T>
    static std::string GetName(int) {
        using Signed = std::make_signed_t<T>;
        const std::string name = std::is_same_v<Signed, short>  ? "short"
                                 : std::is_same_v<Signed, int>  ? "int"
                                 : std::is_same_v<Signed, long> ? "long"
                                                                : "longLong";
        return std::is_signed_v<T> ? name : "unsigned_" + name;
    }
};
TYPED_TEST_SUITE(decimalDigits, formattedTypes, typeName);

TYPED_TEST(decimalDigits, limitsAndEveryPowerOfTenAsToChars) {
    const std::vector<TypeParam> values = edgeValues<TypeParam>();
    // Three either side of 0, the two limits and each power of ten: more than a handful.
    EXPECT_GE(values.size(), std::numeric_limits<TypeParam>::digits10 * 7U);
    for (const TypeParam value : values) {
        expectAsByToChars(value);
    }
}

// The number of values comes from LINKEDLISTS_DECIMAL_SAMPLES where it is set (the memcheck run
// takes fewer); ten million otherwise.
std::size_t randomSamples() {
    if (const char* set = std::getenv("LINKEDLISTS_DECIMAL_SAMPLES")) {
        return static_cast<std::size_t>(std::strtoull(set, nullptr, 10));
    }
    return 10'000'000;
}

TYPED_TEST(decimalDigits, pseudoRandomValuesOfEveryLengthAsToChars) {
    using Unsigned = std::make_unsigned_t<TypeParam>;
    std::mt19937_64 generator(20240611);
    const std::size_t samples = randomSamples();
    std::size_t mismatches = 0;
    for (std::size_t i = 0; i < samples; ++i) {
        // Uniform bits would give almost only the longest numbers: a random number of them is
        // dropped, so that every length comes up about as often.
        const std::uint64_t bits = generator();
        const auto shift = static_cast<unsigned>(bits >> 58) % (sizeof(TypeParam) * CHAR_BIT);
        const auto value =
            static_cast<TypeParam>(static_cast<Unsigned>(static_cast<Unsigned>(bits) >> shift));
        const auto negated = static_cast<TypeParam>(Unsigned{0} - static_cast<Unsigned>(value));
        for (const TypeParam v : {value, negated}) {
            if (!writtenAsByToChars(v) || !writtenByPairsAsByToChars(v)) {
                if (++mismatches <= 10) {
                    expectAsByToChars(v);
                }
            }
        }
    }
    EXPECT_EQ(mismatches, 0U) << "of " << samples * 2 << " values";
}

}  // namespace
