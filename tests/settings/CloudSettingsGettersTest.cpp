/*
 * Checks what the typed getters of CloudSettings return as the source behind them changes. A read
 * is answered by the snapshot if one is held and covers the setting, then by the text the service
 * has active, then by the default. The tests put text into the service with activate(), which
 * replaces the whole served document, so a key left out of the next call falls back to its
 * default. Later tests cover values computed from several settings or from the clock, and the last
 * two cover how long a snapshot hides newer values.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "tests/settings/SettingsFixture.h"

namespace pawvilla {
namespace {

using Getters = SettingsTest;

// T is the type the getter returns, which need not be the type in the defaults table:
// SociabilityEffect is stored as the integer 10 and expected here as 10.0f.
template <typename T>
struct GetterCase {
    const char* name;
    std::function<T()> get;
    T expected;
};

// The expected numbers are written out instead of being taken from the table, so changing a
// default or wiring a getter to another key shows up here.
TEST_F(Getters, WithNothingFetchedEveryGetterReturnsItsDefault) {
    const GetterCase<int32_t> ints[] = {
        {"getFirstInteriorExtensionPrice", CloudSettings::getFirstInteriorExtensionPrice, 45},
        {"getVisitLimitation", CloudSettings::getVisitLimitation, 100},
        {"getMaxVisitors", CloudSettings::getMaxVisitors, 8},
        {"getDailySessionsCount", CloudSettings::getDailySessionsCount, 4},
        {"getMinPushIntervalForOneTypeMessages", CloudSettings::getMinPushIntervalForOneTypeMessages, 48},
        {"getMaxUniqueCatsPerDay", CloudSettings::getMaxUniqueCatsPerDay, 2},
        {"getUniqueCatsIntervalMin", CloudSettings::getUniqueCatsIntervalMin, 480},
        {"getRewardedSalesmanDelay", CloudSettings::getRewardedSalesmanDelay, 0},
        {"getNextGossipDelaySec", CloudSettings::getNextGossipDelaySec, 3600},
        {"getCollectCoinsPushHoursDelay", CloudSettings::getCollectCoinsPushHoursDelay, 4},
        {"getHowToAskNotificationPermission", CloudSettings::getHowToAskNotificationPermission, 0},
    };
    const GetterCase<float> floats[] = {
        {"getGoodsPriceCoefficient", CloudSettings::getGoodsPriceCoefficient, 1.0f},
        {"getVisitThreshold", CloudSettings::getVisitThreshold, 50.0f},
        {"getGiftTimeDelaySec", CloudSettings::getGiftTimeDelaySec, 0.2f},
        {"getSociabilityEffect", CloudSettings::getSociabilityEffect, 10.0f},
        {"getProbabilityToGetGold", CloudSettings::getProbabilityToGetGold, 0.1f},
        {"getMinimumDelayBetweenHintsSeconds", CloudSettings::getMinimumDelayBetweenHintsSeconds, 30.0f},
        {"getShopPackDelayHours", CloudSettings::getShopPackDelayHours, 36.0f},
        {"getAskIDFAAfterDelayHours", CloudSettings::getAskIDFAAfterDelayHours,
         std::numeric_limits<float>::max()},
    };
    // The last two rows have no getter of their own in this table and go through getBool() with
    // the key.
    const GetterCase<bool> bools[] = {
        {"getShopReturnAfterItemSetUp", CloudSettings::getShopReturnAfterItemSetUp, true},
        {"getOneBowlModeEnabled", CloudSettings::getOneBowlModeEnabled, false},
        {"getRewardedWheel", CloudSettings::getRewardedWheel, true},
        {"getHotelStarsEnabled", CloudSettings::getHotelStarsEnabled, false},
        {"ChristmasCats", [] { return CloudSettings::getBool("ChristmasCats"); }, false},
        {"AskForReview", [] { return CloudSettings::getBool("AskForReview"); }, true},
    };
    const GetterCase<std::string> texts[] = {
        {"getFirstLevel", CloudSettings::getFirstLevel, "TwoStoriedHouseScene"},
        {"getSharePhotoMessage", CloudSettings::getSharePhotoMessage, "Pawvilla."},
    };
    // Twice: before the defaults reach the service (built-in table) and after (service defaults).
    for (bool registered : {false, true}) {
        // The unregistered pass has to come first, because nothing in the loop takes the defaults
        // out of the service again.
        if (registered) CloudSettings::sync(false);
        SCOPED_TRACE(registered ? "defaults registered" : "defaults not registered yet");
        for (const auto& c : ints) EXPECT_EQ(c.get(), c.expected) << c.name;
        for (const auto& c : floats) EXPECT_EQ(c.get(), c.expected) << c.name;
        for (const auto& c : bools) EXPECT_EQ(c.get(), c.expected) << c.name;
        for (const auto& c : texts) EXPECT_EQ(c.get(), c.expected) << c.name;
    }
}

// Covers both fallbacks without a service: a known key gives its default, and a key found nowhere
// gives false, 0 or an empty string instead of failing.
TEST_F(Getters, WithNoServiceAtAllDefaultsStillApply) {
    tp.remoteSettings.reset();
    // Installed again after the change so that the getters run against a platform that has no
    // settings service.
    tp.install();
    EXPECT_EQ(CloudSettings::getVisitThreshold(), 50.0f);
    EXPECT_EQ(CloudSettings::getFirstLevel(), "TwoStoriedHouseScene");
    EXPECT_FALSE(CloudSettings::getBool("NoSuchSetting"));
    EXPECT_EQ(CloudSettings::getInt("NoSuchSetting"), 0);
    EXPECT_EQ(CloudSettings::getString("NoSuchSetting"), "");
}

// The getter decides how the text is parsed. "12.5" would not fit the integer default of
// SociabilityEffect, yet its getter reads a float and takes it. The other rows show what the
// readers tolerate: blanks around a number, any letter case for a bool, and a comma as the decimal
// mark, "0,25" giving 0.25.
TEST_F(Getters, ServedTextIsReadAsTheGettersTypeNotTheDefaultsType) {
    activate({{"SociabilityEffect", "12.5"},  // int default, read as float
              {"VisitThreshold", "45"},       // double default served as an integer text
              {"MaxVisitors", " 12 "},
              {"EnableOneBowlMode", "TRUE"},
              {"RewardedWheel", "False"},
              {"DelayDeviation", "0,25"},
              {"MinimumDelayBetweenHints", "7.5"},
              {"FirstLevelID", "AtticScene"}});
    EXPECT_EQ(CloudSettings::getSociabilityEffect(), 12.5f);
    EXPECT_EQ(CloudSettings::getVisitThreshold(), 45.0f);
    EXPECT_EQ(CloudSettings::getMaxVisitors(), 12);
    EXPECT_TRUE(CloudSettings::getOneBowlModeEnabled());
    EXPECT_FALSE(CloudSettings::getRewardedWheel());
    EXPECT_EQ(CloudSettings::getDelayDeviation(), 0.25f);
    EXPECT_EQ(CloudSettings::getMinimumDelayBetweenHintsSeconds(), 7.5f);
    EXPECT_EQ(CloudSettings::getFirstLevel(), "AtticScene");
    // Untouched keys keep their defaults.
    EXPECT_EQ(CloudSettings::getGoldExchangeRate(), 40);
}

// A value that arrives through sync() is checked first and replaced by its default when unusable;
// here the bad text reaches the getter itself, which must throw and not return a made-up number.
// The integer rows cover a fraction, one value above 2147483647, one just below -2147483648 and
// one too large even for 64 bits. "1e40" is a valid number but exceeds the largest float, about
// 3.4e38.
TEST_F(Getters, UnreadableServedTextFailsWithTheKeyAndTheValue) {
    activate({{"MaxVisitors", "1.5"},
              {"VisitLimitation", "3000000000"},
              {"TimerStartDelay", "-2147483649"},
              {"HintTimeTrigger", "99999999999999999999"},
              {"VisitThreshold", "abc"},
              {"EnableOneBowlMode", "yes"},
              {"ProbabilityToGetGold", "1e40"}});
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"MaxVisitors", [] { CloudSettings::getMaxVisitors(); }},
        {"VisitLimitation", [] { CloudSettings::getVisitLimitation(); }},
        {"TimerStartDelay", [] { CloudSettings::getTimerStartDelay(); }},
        {"HintTimeTrigger", [] { CloudSettings::getHintTimeTriggerSeconds(); }},
        {"VisitThreshold", [] { CloudSettings::getVisitThreshold(); }},
        {"EnableOneBowlMode", [] { CloudSettings::getOneBowlModeEnabled(); }},
        {"ProbabilityToGetGold", [] { CloudSettings::getProbabilityToGetGold(); }},
    };
    for (const auto& [key, read] : cases) {
        try {
            read();
            // Reached only if the read returned normally. The failure is not fatal, so the
            // remaining keys are still tried.
            ADD_FAILURE() << key << " did not fail";
        } catch (const SettingParseError& e) {
            EXPECT_EQ(e.key(), key);
            EXPECT_NE(std::string(e.what()).find(key), std::string::npos) << e.what();
        }
    }
    // A 64-bit read of a value beyond 32 bits is fine; only the narrowing fails.
    EXPECT_EQ(CloudSettings::getLong("VisitLimitation"), 3000000000LL);
    EXPECT_EQ(CloudSettings::getLong("TimerStartDelay"), -2147483649LL);
}

// Outside a snapshot nothing may remember an earlier read: 40, then 55, then 40 again, with no
// call between activation and read.
TEST_F(Getters, AValueActivatedMidSessionIsSeenByTheNextRead) {
    EXPECT_EQ(CloudSettings::getGoldExchangeRate(), 40);
    activate({{"GoldExchangeRate", "55"}});
    EXPECT_EQ(CloudSettings::getGoldExchangeRate(), 55);
    // A later document without the key puts the default back.
    activate({});
    EXPECT_EQ(CloudSettings::getGoldExchangeRate(), 40);
}

struct DurationCase {
    int hour, minute;
    bool nightEnabled;
    // Expected getCatVisitDuration(). The delay to the next visit is checked as a third of it: 60
    // gives 20, and 200 gives about 66.7.
    float visitMinutes;
};

// Night is decided by the hour alone, from 1 to 5 inclusive: 5:59 still gets 200 minutes, while
// 6:00 and 0:30 get 60. With the setting off, 3:00 counts as day.
TEST_F(Getters, VisitDurationUsesTheNightGapOnlyFromOneToFiveOClock) {
    const DurationCase cases[] = {
        {14, 0, true, 60.0f}, {3, 0, true, 200.0f},  {0, 30, true, 60.0f}, {6, 0, true, 60.0f},
        {1, 0, true, 200.0f}, {5, 59, true, 200.0f}, {3, 0, false, 60.0f},
    };
    for (const auto& c : cases) {
        activate({{"NightSessionTimeEnabled", c.nightEnabled ? "true" : "false"}});
        const DateTime at = DateTime::fromYmd(2026, 12, 22, c.hour, c.minute, 0, DateTimeKind::Local);
        SCOPED_TRACE(at.toIsoString() + (c.nightEnabled ? " night on" : " night off"));
        EXPECT_FLOAT_EQ(CloudSettings::getCatVisitDuration(at), c.visitMinutes);
        EXPECT_FLOAT_EQ(CloudSettings::getNextCatsVisitDelay(at), c.visitMinutes / 3.0f);
    }
}

// The figures hang together: 280 / 4 / 15 is about 4.667 coins, and the 60 minutes of a daytime
// visit divided by that give the tick of 12.857. The tick is compared with a tolerance because the
// expected number is rounded to three decimals.
TEST_F(Getters, DerivedCoinAndFoodValues) {
    const DateTime day = DateTime::fromYmd(2026, 12, 22, 14, 0, 0, DateTimeKind::Local);
    EXPECT_FLOAT_EQ(CloudSettings::getCatSilverCoinsAmount(), 280.0f / 4.0f / 15.0f);
    EXPECT_NEAR(CloudSettings::getSilverCoinsTick(day), 12.857f, 0.001f);

    // This getter takes no time argument and reads the clock, so the clock is moved instead. Both
    // results are six times the visit duration of the hour: 6 x 60 = 360 at 10:00 and 6 x 200 =
    // 1200 at 3:00.
    tp.clock->setNow(DateTime::fromYmd(2026, 12, 22, 10, 0, 0, DateTimeKind::Local));
    EXPECT_FLOAT_EQ(CloudSettings::getRefillBowlsPushMinutesDelay(), 360.0f);
    tp.clock->setNow(DateTime::fromYmd(2026, 12, 22, 3, 0, 0, DateTimeKind::Local));
    EXPECT_FLOAT_EQ(CloudSettings::getRefillBowlsPushMinutesDelay(), 1200.0f);

    // The size multiplies a base of 100 only while one-bowl mode is on: 1.5 gives 150 and 2 gives
    // 200. With the mode off the result stays 100 whatever the size says.
    const struct {
        const char* mode;
        const char* size;
        float expected;
    } food[] = {
        {"true", "1.5", 150.0f}, {"false", "1.5", 100.0f}, {"false", "3", 100.0f}, {"true", "2", 200.0f}};
    for (const auto& f : food) {
        activate({{"EnableOneBowlMode", f.mode}, {"DoubleBowlSize", f.size}});
        EXPECT_FLOAT_EQ(CloudSettings::getMaxFoodSize(), f.expected) << f.mode << ' ' << f.size;
    }
}

// Kinds 1 to 4 have a window of their own. The others tried here, including the negative one,
// share the refill window, so an unknown kind still gets usable push hours. The push window
// getters find their settings under this prefix followed by "Start" or "Stop".
TEST_F(Getters, NotificationKindsMapToTheirWindowPrefixes) {
    const std::pair<int32_t, const char*> cases[] = {
        {0, "RefillBowlPush"},   {1, "InteriorTutorialPush"}, {2, "SpecialGuestPush"},
        {3, "CollectCoinsPush"}, {4, "PhotoTutorialPush"},    {5, "RefillBowlPush"},
        {6, "RefillBowlPush"},   {7, "RefillBowlPush"},       {-1, "RefillBowlPush"},
    };
    for (const auto& [type, prefix] : cases)
        EXPECT_EQ(CloudSettings::getKeyByNotificationType(type), prefix) << type;
}

// Builds the expected time in ticks, so a window that kept seconds or stray ticks would not
// compare equal.
TimeSpan hm(int h, int m) {
    return TimeSpan{h * TimeSpan::TicksPerHour + m * TimeSpan::TicksPerMinute};
}

// Parts are read as numbers, not as fixed-width digits: "22:5" is five past ten in the evening,
// not 22:50. Seconds are accepted and dropped, so "7:15:59" gives 7:15. Surrounding quotes are
// stripped even when doubled.
TEST_F(Getters, PushWindowsReadHoursAndMinutes) {
    EXPECT_EQ(CloudSettings::getPushStart(0), hm(9, 0));
    EXPECT_EQ(CloudSettings::getPushStop(0), hm(21, 0));
    activate({{"SpecialGuestPushStart", "\"08:30\""},
              {"SpecialGuestPushStop", "22:5"},
              {"PhotoTutorialPushStart", "7:15:59"},
              {"RefillBowlPushStart", "\"\"10:00\"\""}});
    EXPECT_EQ(CloudSettings::getPushStart(2), hm(8, 30));
    EXPECT_EQ(CloudSettings::getPushStop(2), hm(22, 5));
    EXPECT_EQ(CloudSettings::getPushStart(4), hm(7, 15));
    EXPECT_EQ(CloudSettings::getPushStart(6), hm(10, 0));  // a kind without its own window
    // Start and stop fall back separately: only the start of this window was served, so its stop
    // is still the default 21:00.
    EXPECT_EQ(CloudSettings::getPushStop(4), hm(21, 0));
}

// Both halves must be present and whole numbers: "0830" has no colon, "8:" and ":30" each lack a
// half, and "8.5:00" has a fractional hour. Kind 3 is the one that reads the CollectCoinsPush
// window.
TEST_F(Getters, UnreadablePushWindowsFail) {
    for (const char* text : {"0830", "aa:bb", "8:", ":30", "", "8.5:00"}) {
        activate({{"CollectCoinsPushStart", text}});
        EXPECT_THROW(CloudSettings::getPushStart(3), SettingParseError) << '"' << text << '"';
    }
}

// The setting is found by adding "GiftDelay" to the gift id, so renaming an id without its setting
// breaks the lookup. Serving PaperBallGiftDelay as 1 replaces the default 6 for PaperBall.
TEST_F(Getters, GiftDelaysAreFoundByGiftId) {
    const std::pair<const char*, int32_t> cases[] = {
        {"FishItem", 2}, {"CarpetItem", 4},  {"PaperBall", 6},
        {"Bowl5", 7},    {"FujiPicture", 8}, {"TangramItem", 9},
    };
    for (const auto& [id, days] : cases) EXPECT_EQ(CloudSettings::getGiftDelay(id), days) << id;
    activate({{"PaperBallGiftDelay", "1"}});
    EXPECT_EQ(CloudSettings::getGiftDelay("PaperBall"), 1);
}

// The platform name is looked up at the time of the call, so changing it between two reads is
// enough to switch texts. Linux gets the text served for iOS, and Android must not.
TEST_F(Getters, ShareTextDependsOnThePlatform) {
    activate({{"ShareTextiOS", "https://pawvilla.example/ios"}});
    tp.appInfo->platform = "Linux";
    EXPECT_EQ(CloudSettings::getShareText(), "https://pawvilla.example/ios");
    // No made-up store address by default: the game's own "about" page stands in for it.
    tp.appInfo->platform = "Android";
    EXPECT_EQ(CloudSettings::getShareText(), "");
}

using Snapshot = SettingsTest;

// The snapshot freezes values, not just the keys that were served: UniqueCatsInterval was absent
// when it was taken, so its default 480 is held and the 5 served later stays hidden. There is no
// snapshot until cacheSettings() is called, and settings() is null until then and again after
// cleaning.
TEST_F(Snapshot, HidesNewlyActivatedValuesOfItsTenSettingsUntilCleaned) {
    EXPECT_EQ(CloudSettings::settings(), nullptr);
    activate({{"VisitThreshold", "40"}, {"MaxVisitors", "5"}});
    CloudSettings::cacheSettings();
    ASSERT_NE(CloudSettings::settings(), nullptr);
    EXPECT_EQ(CloudSettings::settings()->visitThreshold, 40.0f);

    activate({{"VisitThreshold", "70"},
              {"MaxVisitors", "9"},
              {"GoldExchangeRate", "41"},
              {"UniqueCatsInterval", "5"}});
    EXPECT_EQ(CloudSettings::getVisitThreshold(), 40.0f);
    EXPECT_EQ(CloudSettings::getMaxVisitors(), 5);
    EXPECT_EQ(CloudSettings::getUniqueCatsIntervalMin(), 480);
    EXPECT_EQ(CloudSettings::getGoldExchangeRate(), 41);  // not part of the snapshot

    // Dropping the snapshot is enough to reveal the values activated meanwhile; no further
    // activation is needed.
    CloudSettings::cleanCachedSettings();
    EXPECT_EQ(CloudSettings::settings(), nullptr);
    EXPECT_EQ(CloudSettings::getVisitThreshold(), 70.0f);
    EXPECT_EQ(CloudSettings::getMaxVisitors(), 9);
    EXPECT_EQ(CloudSettings::getUniqueCatsIntervalMin(), 5);
}

// The ten served numbers all differ from one another, so two fields filled from each other's
// settings would be caught. This matters most where the names do not match, as with
// uniqueCatsPerDay, which comes from UniqueCatsMaxNumber.
TEST_F(Snapshot, TakesEveryFieldFromItsSettingAndARetakeReplacesIt) {
    activate({{"GoodsPriceCoefficient", "1.25"},
              {"SociabilityEffect", "11"},
              {"VisitThreshold", "51"},
              {"GoodsLikeCoefficient", "6"},
              {"FoodEffectCoefficient", "7"},
              {"VisitLimitation", "101"},
              {"MaxVisitors", "9"},
              {"UniqueCatsMaxNumber", "3"},
              {"UniqueCatsDelay", "4"},
              {"UniqueCatsInterval", "481"}});
    CloudSettings::cacheSettings();
    const CachedSettings s = *CloudSettings::settings();
    EXPECT_EQ(s.goodsPriceCoefficient, 1.25f);
    EXPECT_EQ(s.sociabilityEffect, 11.0f);
    EXPECT_EQ(s.visitThreshold, 51.0f);
    EXPECT_EQ(s.goodsLikeCoefficient, 6.0f);
    EXPECT_EQ(s.foodEffect, 7.0f);
    EXPECT_EQ(s.visitLimitation, 101);
    EXPECT_EQ(s.maxVisitors, 9);
    EXPECT_EQ(s.uniqueCatsPerDay, 3);
    EXPECT_EQ(s.uniqueCatsDelay, 4);
    EXPECT_EQ(s.uniqueCatsInterval, 481);
    // The same numbers must come out of the getters while the snapshot is held.
    EXPECT_EQ(CloudSettings::getGoodsPriceCoefficient(), 1.25f);
    EXPECT_EQ(CloudSettings::getFoodEffectCoefficient(), 7.0f);
    EXPECT_EQ(CloudSettings::getMaxUniqueCatsPerDay(), 3);
    EXPECT_EQ(CloudSettings::getUniqueCatsDelayHours(), 4);

    // Taking a snapshot again reads the service, not the snapshot it replaces.
    activate({{"VisitThreshold", "60"}});
    // The getters prefer a held snapshot, so a retake that read through it would copy the old 51
    // and 9. Instead VisitThreshold becomes 60, and MaxVisitors, missing from the new document,
    // returns to its default 8.
    CloudSettings::cacheSettings();
    EXPECT_EQ(CloudSettings::getVisitThreshold(), 60.0f);
    EXPECT_EQ(CloudSettings::getMaxVisitors(), 8);
}

}  // namespace
}  // namespace pawvilla
