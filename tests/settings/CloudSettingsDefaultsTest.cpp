/*
 * Pins down the table of default settings and the text form in which those defaults travel. The
 * first tests look keys up with findDefault() or walk defaultsTable(), comparing values, types and
 * key spelling without any service involved. The last one closes the loop: sync() hands the table
 * to the service as text, and the typed getters must turn that text back into the value the table
 * started from.
 */
#include <gtest/gtest.h>

#include <limits>
#include <set>

#include "tests/settings/SettingsFixture.h"

namespace pawvilla {
namespace {

// The value carries its type along with it, so a case states both what the default is and which
// type it is stored as.
struct DefaultCase {
    const char* key;
    SettingValue value;
};

// SettingValue compares as a variant: two values are equal only if they hold the same alternative.
// VisitThreshold must therefore be the double 50.0, and a float 50.0f in the table would fail here
// although the number is the same.
TEST(CloudSettingsDefaults, SpotChecksOfEachTypeMatchTheTable) {
    const DefaultCase cases[] = {
        {"GoodsPriceCoefficient", double{1.0}},
        {"VisitThreshold", double{50.0}},
        {"GiftDelayFloat", double{0.2}},
        {"ProbabilityToGetGold", float{0.1f}},
        {"DoubleBowlSize", float{1.5f}},
        {"AskIDFAAfterDelay", std::numeric_limits<float>::max()},
        {"EmptyPlaceFactor", float{0.7f}},
        {"SociabilityEffect", int32_t{10}},
        {"NightDurationBetweenSessions", int32_t{1000}},
        {"InteriorHintDelay", int32_t{960}},
        {"DelayAferFirstExtension", int32_t{120}},
        {"FoodNotificationFrequency ", int32_t{2}},
        {"HowToAskNotificationPermission", int32_t{0}},
        {"CollectCoinsPushDelay", int32_t{4}},
        {"Bowl5GiftDelay", int32_t{7}},
        {"ShopReturnAfterItemSetUp", bool{true}},
        {"EnableOneBowlMode", bool{false}},
        {"LevelExtensionAbility", bool{true}},
        {"ChristmasDecoration", bool{false}},
        {"FirstLevelID", std::string{"TwoStoriedHouseScene"}},
        {"RefillBowlPushStop", std::string{"21:00"}},
        {"ShareTextiOS", std::string{""}},
    };
    for (const auto& c : cases) {
        const SettingDefault* d = CloudSettings::findDefault(c.key);
        // Stops the test on a missing key, because the next line dereferences the result.
        ASSERT_NE(d, nullptr) << '"' << c.key << '"';
        EXPECT_EQ(d->value, c.value) << '"' << c.key << '"';
    }
}

// Lookup compares keys whole, trailing blank included. Trimming the key in the table or in
// findDefault() would break one of these two lines.
TEST(CloudSettingsDefaults, TheBlankEndedKeyIsKeptExactly) {
    EXPECT_NE(CloudSettings::findDefault("FoodNotificationFrequency "), nullptr);
    EXPECT_EQ(CloudSettings::findDefault("FoodNotificationFrequency"), nullptr);
}

TEST(CloudSettingsDefaults, KeysAreUniqueAndPlainWhereTheyShouldBe) {
    std::set<std::string> seen;
    for (const auto& d : CloudSettings::defaultsTable()) {
        // insert() reports false in second when the key is already in the set, so a repeated key
        // is named at its second appearance.
        EXPECT_TRUE(seen.insert(d.key).second) << "duplicate key \"" << d.key << '"';
        EXPECT_FALSE(d.key.empty());
        // The one key allowed a blank is exempted by its full spelling, so a blank slipping into
        // another key still fails.
        if (d.key != "FoodNotificationFrequency ") {
            EXPECT_EQ(d.key.find(' '), std::string::npos) << '"' << d.key << '"';
        }
    }
}

TEST(CloudSettingsDefaults, LinksAndShareMessageAreOurOwnValues) {
    for (const char* key : {"TermsOfUseLink", "PrivacyPolicyLink", "ShareTextAndroid", "ShareText"}) {
        const SettingDefault* d = CloudSettings::findDefault(key);
        ASSERT_NE(d, nullptr) << key;
        // Must hold before the std::get below, which throws when the variant holds another type.
        ASSERT_EQ(d->type(), SettingType::Text) << key;
        // Empty: the pages shipped with the game stand in, and no made-up address is opened.
        EXPECT_EQ(std::get<std::string>(d->value), "") << key;
    }
    EXPECT_EQ(CloudSettings::findDefault("ShareText")->value,
              CloudSettings::findDefault("ShareTextAndroid")->value);
    const std::string message = std::get<std::string>(CloudSettings::findDefault("SharePhotoMessage")->value);
    EXPECT_EQ(message, "Pawvilla.");
}

TEST(CloudSettingsDefaults, TextFormsAreWhatTheStrictReadersAccept) {
    const std::pair<SettingValue, std::string> cases[] = {
        {int32_t{-45}, "-45"},
        {bool{true}, "true"},
        {bool{false}, "false"},
        {float{0.1f}, "0.1"},
        {double{0.2}, "0.2"},
        {double{50.0}, "50"},
        {std::numeric_limits<float>::max(), "3.4028235e+38"},
        {std::string{"09:00"}, "09:00"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(CloudSettings::settingText(value), text);
}

// Every default, handed to the service as text, must read back through the reader of its own
// type: a default that fails to parse would break the game on every device with no network.
class DefaultsReadBack : public SettingsTest {};

TEST_F(DefaultsReadBack, EveryDefaultReadsBackAsItsOwnTypeThroughTheService) {
    CloudSettings::sync(false);  // registers the defaults with the service
    // Without this a key lost on the way to the service could go unnoticed, since the getters also
    // answer from the built-in table.
    ASSERT_EQ(remote->registeredDefaults().size(), CloudSettings::defaultsTable().size());
    for (const auto& d : CloudSettings::defaultsTable()) {
        SCOPED_TRACE('"' + d.key + '"');
        switch (d.type()) {
            case SettingType::Int:
                EXPECT_EQ(CloudSettings::getInt(d.key), std::get<int32_t>(d.value));
                break;
            case SettingType::Float:
                EXPECT_EQ(CloudSettings::getFloat(d.key), std::get<float>(d.value));
                break;
            case SettingType::Double:
                // No double getter is used here, so the expected value is narrowed the same way.
                // Comparing with the double 0.2 directly would fail, because 0.2f widens to about
                // 0.200000003.
                EXPECT_EQ(CloudSettings::getFloat(d.key), static_cast<float>(std::get<double>(d.value)));
                break;
            case SettingType::Bool:
                EXPECT_EQ(CloudSettings::getBool(d.key), std::get<bool>(d.value));
                break;
            case SettingType::Text:
                EXPECT_EQ(CloudSettings::getString(d.key), std::get<std::string>(d.value));
                break;
        }
    }
}

}  // namespace
}  // namespace pawvilla
