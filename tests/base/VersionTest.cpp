/*
 * Checks how Version parses, orders and prints dotted numbers, and that the number of components
 * survives all three.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/Version.h"

namespace pawvilla {
namespace {

TEST(Version, ComparesComponentByComponentAsNumbers) {
    struct Case {
        const char* lower;
        const char* higher;
    };
    const Case cases[] = {
        {"1.3.4", "1.3.5"},   {"1.3", "1.3.0"},      {"1.9", "1.10"}, {"1.5.9", "1.5.14"},
        {"1.3.5", "1.3.5.0"}, {"1.99.99.99", "2.0"}, {"0.9", "1.0"},  {"1.3.4.9", "1.3.5"},
        {"1.3", "1.3.0.0"},   {"1.3.0", "1.3.0.0"},
    };
    for (const auto& c : cases) {
        auto lo = Version::parse(c.lower);
        auto hi = Version::parse(c.higher);
        ASSERT_TRUE(lo && hi) << c.lower << " / " << c.higher;
        EXPECT_LT(*lo, *hi) << c.lower << " < " << c.higher;
        EXPECT_GT(*hi, *lo) << c.higher << " > " << c.lower;
        EXPECT_NE(*lo, *hi);
    }
    EXPECT_EQ(*Version::parse("1.3.5"), Version(1, 3, 5));
    EXPECT_EQ(*Version::parse("01.02"), *Version::parse("1.2")) << "numbers, not texts";
}

// Two to four components of plain digits are required; signs, blanks, empty components and a
// number too large for 32 bits all give no version.
TEST(Version, TextsThatAreNotVersionsReadAsNone) {
    for (const char* text : {"", "1", "abc", "1.a", "a.1", "1..2", ".1", "1.", "1.2.3.4.5", "-1.2", "1.-2",
                             " 1.2", "1.2 ", "1.2a", "+1.2", "1,2", "99999999999.1"})
        EXPECT_FALSE(Version::parse(text)) << '"' << text << '"';
}

// The trailing zero of "1.6.0" has to be printed, since 1.6 is a different version.
TEST(Version, PrintsWhatWasParsed) {
    for (const char* text : {"1.6", "1.6.0", "1.5.14", "2.0.1.7"})
        EXPECT_EQ(Version::parse(text)->toString(), text);
}

}  // namespace
}  // namespace pawvilla
