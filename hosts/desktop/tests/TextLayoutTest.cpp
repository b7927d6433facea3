// Line breaking and shrinking, measured with a font where every character is `px / 2` wide.
#include <gtest/gtest.h>

#include "render/TextLayout.h"

namespace pawvilla {
namespace {

TextMetrics monospace() {
    TextMetrics m;
    m.width = [](const std::string& s, int px) { return int(decodeUtf8(s).size()) * px / 2; };
    m.lineHeight = [](int px) { return px; };
    return m;
}

using Lines = std::vector<std::string>;

struct WrapCase {
    const char* name;
    std::string text;
    int maxWidth;  // at 20 px a character is 10 wide
    Lines lines;
};

class Wrapping : public ::testing::TestWithParam<WrapCase> {};

TEST_P(Wrapping, BreaksWhereTheLanguageAllows) {
    const WrapCase& c = GetParam();
    EXPECT_EQ(wrapText(c.text, c.maxWidth, 20, monospace()), c.lines);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, Wrapping,
    ::testing::Values(
        WrapCase{"fits", "Hello cats", 200, {"Hello cats"}},
        WrapCase{"at_spaces", "Before the cats move in", 100, {"Before the", "cats move", "in"}},
        WrapCase{"trailing_spaces_do_not_count", "Cats   are here", 60, {"Cats", "are", "here"}},
        WrapCase{"cyrillic_at_spaces", "Кошки пришли в гости", 110, {"Кошки", "пришли в", "гости"}},
        // Japanese has no spaces: any character may end a line...
        WrapCase{"japanese_anywhere", "猫が遊びに来ます", 50, {"猫が遊びに", "来ます"}},
        // ...but a closing mark never starts one: it stays with the character before it.
        WrapCase{"japanese_keeps_full_stop", "猫が来た。ね", 40, {"猫が来", "た。ね"}},
        WrapCase{"mixed_scripts", "Pawvilla へようこそ", 90, {"Pawvilla", "へようこそ"}},
        // A word longer than the line is broken, not cut off.
        WrapCase{"long_word", "Supercalifragilistic", 80, {"Supercal", "ifragili", "stic"}},
        WrapCase{"long_word_after_text", "A Supercalifragilistic", 80, {"A", "Supercal", "ifragili", "stic"}},
        WrapCase{"explicit_newlines", "One\n\nTwo", 200, {"One", "", "Two"}},
        WrapCase{"narrower_than_a_character", "Hi", 5, {"H", "i"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FitText, ShrinksToTheLargestSizeThatFits) {
    auto m = monospace();
    // "Accept and play" at 40 px: 15 chars * 20 = 300 wide; the box is 200 x 40.
    TextFit f = fitText("Accept and play", 200, 40, 40, 10, false, m);
    EXPECT_TRUE(f.fits);
    EXPECT_EQ(f.lines, Lines{"Accept and play"});
    EXPECT_LE(f.width, 200);
    EXPECT_GT(m.width("Accept and play", f.pixelSize + 1), 200) << "one size larger would not fit";

    // Wrapped, two lines of 20 px fill a 120 x 40 box; at 21 they would be too tall.
    TextFit w = fitText("Accept and play", 120, 40, 40, 10, true, m);
    EXPECT_TRUE(w.fits);
    EXPECT_EQ(w.pixelSize, 20);
    EXPECT_EQ(w.lines, (Lines{"Accept and", "play"}));
}

TEST(FitText, KeepsTheAskedSizeWhenItFitsAndReportsWhatNeverFits) {
    auto m = monospace();
    TextFit f = fitText("Cats", 200, 100, 30, 10, true, m);
    EXPECT_EQ(f.pixelSize, 30);
    EXPECT_TRUE(f.fits);

    TextFit never = fitText("A very long sentence that cannot fit", 40, 10, 30, 12, true, m);
    EXPECT_FALSE(never.fits);
    EXPECT_EQ(never.pixelSize, 12) << "the smallest size allowed, and every word still shown";
    std::string joined;
    for (auto& l : never.lines)
        for (char ch : l)
            if (ch != ' ') joined += ch;
    EXPECT_EQ(joined, "Averylongsentencethatcannotfit");
}

TEST(Utf8, RoundTripsAndReplacesBrokenBytes) {
    const std::string s = "Кот 猫 cat 🐱";
    EXPECT_EQ(encodeUtf8(decodeUtf8(s)), s);
    auto broken = decodeUtf8(std::string("a\xC3") + "b\xFF");
    EXPECT_EQ(broken, (std::vector<char32_t>{U'a', 0xFFFD, U'b', 0xFFFD}));
}

}  // namespace
}  // namespace pawvilla
