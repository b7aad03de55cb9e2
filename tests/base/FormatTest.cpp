/*
 * Checks text formatting with numbered holes, and the conversion and parsing of text. Accepted
 * input is compared with exact output; malformed formats throw, whereas unparsable numbers give an
 * empty result.
 */
#include "base/Format.h"

#include "base/Error.h"
#include "base/Text.h"

#include <gtest/gtest.h>

namespace Base {
namespace {

// The gap leaves 2 without a name, so it is printed as a number.
enum class Metal { Copper, Tin = 5 };

TEST(Format, FillsHoles) {
    // D2 counts digits without the sign, halves round away from zero (2.5 to 3), a negative that
    // rounds to zero loses its minus, and widths count characters rather than bytes.
    const std::pair<std::string, const char*> cases[] = {
        {Format("{1}{{{0}}}{1}", "鼓", 7), "7{鼓}7"},
        {Format("{0}|{1}|{2}", true, nullptr, std::optional<int>()), "True||"},
        {Format("{0} {1}", Metal::Tin, static_cast<Metal>(2)), "Tin 2"},
        {Format("{0:D2} {1:D2} {2:00}", 5, -5, 7), "05 -05 07"},
        {Format("{0:x8} {1:X2}", -2, std::uint8_t{171}), "fffffffe AB"},
        {Format("{0:F0} {1:f2} {2:F1}", 2.5, 0.125F, -0.01), "3 0.13 0.0"},
        {Format("{0:P0} {1:N0}", 0.456F, -1234567), "46% -1,234,567"},
        {Format("{0} {1} {2:0.0#}", 0.1F, 3.0, 1.5), "0.1 3 1.5"},
        {Format("[{0,3}][{0,-3}]", "鼓"), "[  鼓][鼓  ]"},
        {Format("{0}", INT64_MIN), "-9223372036854775808"},
    };
    for (const auto& [actual, expected] : cases) {
        EXPECT_EQ(actual, expected);
    }
}

TEST(Format, RefusesAMalformedFormat) {
    // Only argument 0 is passed, which puts {1} out of range.
    for (const char* format : {"{", "}", "{0", "{}", "{1}", "{a}", "{0:Q}", "{0:D-1}", "{0,99999999}"}) {
        EXPECT_THROW((void)Format(format, 1), Error) << format;
    }
}

TEST(Text, ConvertsUtf8AndSurvivesBadBytes) {
    EXPECT_EQ(Text::ToUtf32("aé鼓𠀀"), U"aé鼓𠀀");
    EXPECT_EQ(Text::ToUtf8(U"aé鼓𠀀"), "aé鼓𠀀");
    // An overlong form, a surrogate and a cut-off sequence each become a single replacement
    // character.
    EXPECT_EQ(Text::ToUtf32("\xC0\x80|\xED\xA0\x80|\xE9\xBC"), U"\uFFFD|\uFFFD|\uFFFD");
}

TEST(Text, ParsesOnlyWholeNumbersInRange) {
    EXPECT_EQ(Text::Parse<int>(" +12 "), 12);
    EXPECT_EQ(Text::Parse<float>("-1.5"), -1.5F);
    for (const char* text : {"", "1x", "+-1", "2147483648"}) {
        EXPECT_FALSE(Text::Parse<int>(text)) << text;
    }
    EXPECT_EQ(Text::ParseHex<unsigned>("fF0a"), 0xFF0AU);
    // Unlike Parse, ParseHex takes no sign or space; nine digits exceed 32 bits.
    for (const char* text : {"", "-1", "+1", "0x1", " 1", "1g", "100000000"}) {
        EXPECT_FALSE(Text::ParseHex<unsigned>(text)) << text;
    }
}

} // namespace
} // namespace Base
