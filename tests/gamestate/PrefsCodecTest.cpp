#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "game/data/PrefsCodec.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestPlatform.h"

namespace pawvilla {
namespace {

class PrefsCodecTest : public ::testing::Test {
protected:
    std::string raw(const std::string& key) { return services.store->getString(key, "<missing>"); }

    // Error lines logged since the last clear.
    std::vector<std::string> errors() const {
        std::vector<std::string> out;
        for (const auto& line : logged.lines())
            if (line.level == LogLevel::Error) out.push_back(line.text);
        return out;
    }

    TestPlatform services;
    LogCapture logged;
};

TEST_F(PrefsCodecTest, LongIsSplitIntoTwoSignedHalves) {
    struct Case {
        int64_t value;
        int32_t low, high;
    };
    const Case cases[] = {
        {5000000000LL, 705032704, 1},
        {0, 0, 0},
        {-1, -1, -1},
        {-5000000000LL, -705032704, -2},
        {int64_t(0xFFFFFFFFLL), -1, 0},
        {INT64_MAX, -1, INT32_MAX},
        {INT64_MIN, 0, INT32_MIN},
    };
    for (const auto& c : cases) {
        services.store->deleteAll();
        PrefsCodec::SetLong("n", c.value);
        EXPECT_EQ(services.store->getInt("n_lowBits", 12345), c.low) << c.value;
        EXPECT_EQ(services.store->getInt("n_highBits", 12345), c.high) << c.value;
        EXPECT_FALSE(services.store->hasKey("n")) << "nothing is kept under the bare key";
        EXPECT_EQ(PrefsCodec::GetLong("n"), c.value);
        EXPECT_EQ(PrefsCodec::GetLong("n", 77), c.value);
    }
}

TEST_F(PrefsCodecTest, MissingLongHalvesComeFromTheDefault) {
    EXPECT_EQ(PrefsCodec::GetLong("missing"), 0);
    EXPECT_EQ(PrefsCodec::GetLong("missing", -1), -1);
    EXPECT_EQ(PrefsCodec::GetLong("missing", 5000000000LL), 5000000000LL);
    EXPECT_EQ(PrefsCodec::GetLong("missing", INT64_MIN), INT64_MIN);
    // Only the low half written (by hand): the high half is the default's.
    services.store->setInt("half_lowBits", 5);
    EXPECT_EQ(PrefsCodec::GetLong("half", int64_t(1) << 32), (int64_t(1) << 32) | 5);
    EXPECT_EQ(PrefsCodec::GetLong("half"), 5);
}

TEST_F(PrefsCodecTest, FlagsAreOneOrZeroAndOnlyOneReadsTrue) {
    EXPECT_TRUE(PrefsCodec::SetBool("f", true));
    EXPECT_EQ(services.store->getInt("f", -7), 1);
    EXPECT_TRUE(PrefsCodec::GetBool("f"));
    EXPECT_TRUE(PrefsCodec::SetBool("f", false));
    EXPECT_EQ(services.store->getInt("f", -7), 0);
    EXPECT_FALSE(PrefsCodec::GetBool("f", true)) << "a stored value wins over the default";

    services.store->setInt("two", 2);
    EXPECT_FALSE(PrefsCodec::GetBool("two"));
    EXPECT_FALSE(PrefsCodec::GetBool("two", true));

    EXPECT_FALSE(PrefsCodec::GetBool("missing"));
    EXPECT_TRUE(PrefsCodec::GetBool("missing", true));
    EXPECT_FALSE(PrefsCodec::GetBool("missing", false));
}

TEST_F(PrefsCodecTest, StringArraysHaveTheirExactStoredForm) {
    struct Case {
        std::vector<std::string> entries;
        std::string stored;
    };
    const Case cases[] = {
        {{}, "Aw==|"},
        {{"ab", ""}, "AwIA|ab"},
        {{"TwoStoriedHouseScene"}, "AxQ=|TwoStoriedHouseScene"},
        // Lengths count UTF-16 units, not bytes: "кот" is 6 bytes but 3 units.
        {{"кот"}, "AwM=|кот"},
        {{"кот", "ab"}, "AwMC|котab"},
        // A character outside the BMP is a surrogate pair: 2 units.
        {{"🐱", "x"}, "AwIB|🐱x"},
        {{std::string(255, 'a')}, "A/8=|" + std::string(255, 'a')},
        {{"", "", ""}, "AwAAAA==|"},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(PrefsCodec::SetStringArray("list", c.entries));
        EXPECT_EQ(raw("list"), c.stored);
        EXPECT_EQ(PrefsCodec::GetStringArray("list"), c.entries) << c.stored;
    }
    EXPECT_TRUE(errors().empty());
}

TEST_F(PrefsCodecTest, ArraysWrittenElsewhereInThisLayoutAreRead) {
    // Header [3, 3, 0, 2] then "котab": a non-ASCII entry, an empty one and an ASCII one; trailing
    // text beyond the last entry is not part of any entry.
    services.store->setString("list", "AwMAAg==|котabzz");
    EXPECT_EQ(PrefsCodec::GetStringArray("list"), (std::vector<std::string>{"кот", "", "ab"}));
    // Base64 with a line break inside is still Base64.
    services.store->setString("list", "Aw\nIA|ab");
    EXPECT_EQ(PrefsCodec::GetStringArray("list"), (std::vector<std::string>{"ab", ""}));
    EXPECT_TRUE(errors().empty());
}

TEST_F(PrefsCodecTest, CorruptArraysKeepWhatReadsWithTheirErrorLine) {
    const std::string corrupt = "Corrupt preference file for list";
    struct Case {
        std::string stored;
        std::string error;
        std::vector<std::string> kept = {};  // the entries before the break
    };
    const Case cases[] = {
        {"|ab", corrupt},
        {"A|ab", corrupt},
        {"Aw|ab", corrupt},
        {"Aw=|ab", corrupt},
        {"AwIA", corrupt},  // no separator
        {"", corrupt},      // not even a separator
        {"BA==|", "list is not a string array"},
        {"AAIA|ab", "list is not a string array"},
        {"AwM=|ab", corrupt},           // entry of 3 with only 2 left
        {"AwIC|abc", corrupt, {"ab"}},  // second entry runs past the end
        {"AwM=|ко", corrupt},           // 2 units left of 3, though 4 bytes
        {"AwE=|🐱", corrupt},            // the cut would split a surrogate pair
        {"A*==|x", corrupt},            // not Base64
        {"Aw=A|", corrupt},             // padding in the middle
        {"    |", corrupt},             // a header that decodes to nothing
    };
    for (const auto& c : cases) {
        logged.clear();
        services.store->setString("list", c.stored);
        EXPECT_EQ(PrefsCodec::GetStringArray("list"), c.kept) << c.stored;
        EXPECT_EQ(errors(), std::vector<std::string>{c.error}) << c.stored;
        EXPECT_EQ(PrefsCodec::GetStringArray("list", "x", 2), c.kept)
            << "a present key never reads the default";
    }
    // The next write replaces the corrupt value, which is kept aside first.
    const std::string last = services.store->getString("list", "");
    EXPECT_TRUE(PrefsCodec::SetStringArray("list", {"ok"}));
    EXPECT_EQ(PrefsCodec::GetStringArray("list"), std::vector<std::string>{"ok"});
    bool kept = false;
    for (const auto& [key, value] : services.store->all())
        if (key.rfind("list_backup_", 0) == 0) kept = std::get<std::string>(value) == last;
    EXPECT_TRUE(kept);
}

TEST_F(PrefsCodecTest, EntryLongerThan255UnitsIsRefusedAndTheOldValueKept) {
    ASSERT_TRUE(PrefsCodec::SetStringArray("list", {"old"}));
    std::string cyrillic128;
    for (int i = 0; i < 128; ++i) cyrillic128 += "ж";
    const std::vector<std::string> refused[] = {
        {std::string(256, 'a')},
        {"fine", cyrillic128 + cyrillic128},  // 256 units, 512 bytes
        {std::string(254, 'a') + "🐱"},        // 256 units
    };
    for (const auto& entries : refused) {
        logged.clear();
        EXPECT_FALSE(PrefsCodec::SetStringArray("list", entries));
        EXPECT_EQ(errors(),
                  std::vector<std::string>{"Strings cannot be longer than 255 characters when setting list"});
        EXPECT_EQ(raw("list"), "AwM=|old");
    }
    // Counted in units, 128 Cyrillic letters are well within the limit although they take 256 bytes.
    EXPECT_TRUE(PrefsCodec::SetStringArray("list", {cyrillic128}));
    EXPECT_EQ(PrefsCodec::GetStringArray("list"), std::vector<std::string>{cyrillic128});
}

TEST_F(PrefsCodecTest, DefaultListOnlyForAMissingKey) {
    EXPECT_TRUE(PrefsCodec::GetStringArray("missing").empty());
    EXPECT_EQ(PrefsCodec::GetStringArray("bought_levels", "TwoStoriedHouseScene", 1),
              std::vector<std::string>{"TwoStoriedHouseScene"});
    EXPECT_EQ(PrefsCodec::GetStringArray("missing", "x", 3), (std::vector<std::string>{"x", "x", "x"}));
    EXPECT_TRUE(PrefsCodec::GetStringArray("missing", "x", 0).empty());
    EXPECT_FALSE(services.store->hasKey("bought_levels")) << "reading a default stores nothing";

    ASSERT_TRUE(PrefsCodec::SetStringArray("bought_levels", {}));
    EXPECT_TRUE(PrefsCodec::GetStringArray("bought_levels", "TwoStoriedHouseScene", 1).empty());
    EXPECT_TRUE(errors().empty());
}

TEST(Utf16Length, CountsUnitsOfEachKindOfCharacter) {
    struct Case {
        std::string text;
        size_t units;
    };
    const Case cases[] = {
        {"", 0},         {"abc", 3},   {"кот", 3},  {"猫", 1},
        {"🐱", 2},        {"a🐱猫к", 5}, {"\xFF", 1},  // a stray byte counts as one
        {"\xE7\x8C", 2},                             // a cut-off sequence: each byte on its own
    };
    for (const auto& c : cases) EXPECT_EQ(PrefsCodec::utf16Length(c.text), c.units) << c.text;
}

}  // namespace
}  // namespace pawvilla
