/*
 * Pins down which texts the settings parser reads as a float and which it refuses with
 * SettingParseError. Two tables cover the ordinary forms, one accepted and one refused, and the
 * later tests cover signed zero, extreme exponents and embedded NUL characters. Too large a result
 * is an error, as with 1e39, while too small a one becomes zero, as with 1e-50.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "game/data/CloudSettings.h"

namespace pawvilla {
namespace {

struct Accepted {
    const char* text;
    float value;
};

TEST(ParseFloat, AcceptsTheEnUsNumberStyles) {
    const Accepted cases[] = {
        {"0.25", 0.25f},  {"0,25", 0.25f},    {"  1.5\t", 1.5f},
        {"-2", -2.0f},    {"+7", 7.0f},       {"2-", -2.0f},
        {"2+", 2.0f},     {"(3)", -3.0f},     {"(3 )", -3.0f},
        {"$4.5", 4.5f},   {"4.5$", 4.5f},     {"-$4.5", -4.5f},
        {"$-4.5", -4.5f}, {"($4.5)", -4.5f},  {"-$ 4", -4.0f},
        {"1e3", 1000.0f}, {"1.5E-2", 0.015f}, {"2e+2", 200.0f},
        {".5", 0.5f},     {"5.", 5.0f},       {" -0,5 ", -0.5f},
        {"007", 7.0f},    {"1e-50", 0.0f},    {"3.4028235E+38", std::numeric_limits<float>::max()},
        {"12 ", 12.0f},   {"1,000", 1.0f},  // the comma is a decimal comma here
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(CloudSettings::parseFloat(c.text), c.value) << '"' << c.text << '"';
    }
}

TEST(ParseFloat, RefusesTextThatIsNoNumber) {
    const char* cases[] = {
        "",         "   ", "abc",  "1.2.3", "1,000.5", "- 5", "(-5)",  "((5))", "(5",           "5)",   "--5",
        "5--",      "+-5", "$$5",  "5$$",   "e5",      "1e",  "1e+",   ".",     "1 000",        "0x10", "NaN",
        "Infinity", "inf", "1e39", "-1e39", "5%",      "5 5", "(3 )x", "( 3)",  "\xe2\x88\x9e",
    };
    for (const char* text : cases) {
        EXPECT_THROW(CloudSettings::parseFloat(text), SettingParseError) << '"' << text << '"';
    }
}

TEST(ParseFloat, KeepsTheSignOfZeroAndReadsHugeExponentsAsRangeErrors) {
    EXPECT_TRUE(std::signbit(CloudSettings::parseFloat("-0")));
    // A zero mantissa stays zero whatever the exponent, so this is not a range error.
    EXPECT_EQ(CloudSettings::parseFloat("0e99999"), 0.0f);
    EXPECT_THROW(CloudSettings::parseFloat("1e99999999999"), SettingParseError);
    EXPECT_EQ(CloudSettings::parseFloat("1e-99999999999"), 0.0f);
    EXPECT_EQ(CloudSettings::parseFloat(std::string(400, '0') + "1"), 1.0f);
    // Sixty zeros and a 1 after the point make 1e-61, which the exponent brings back to 1. Range
    // must therefore be judged on the final value, not on the exponent alone.
    EXPECT_EQ(CloudSettings::parseFloat("0." + std::string(60, '0') + "1e61"), 1.0f);
}

TEST(ParseFloat, TrailingNulCharactersAreIgnored) {
    // The explicit length of 5 keeps the NUL characters in the view; without it the view would end
    // at the first one.
    EXPECT_EQ(CloudSettings::parseFloat(std::string_view("2.5\0\0", 5)), 2.5f);
    EXPECT_THROW(CloudSettings::parseFloat(std::string_view("2.5\0x", 5)), SettingParseError);
}

}  // namespace
}  // namespace pawvilla
