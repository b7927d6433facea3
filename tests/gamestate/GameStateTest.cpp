/*
 * Exercises the saved-game state: dates, counters, hints, start-up flags, sessions and the full
 * reset. Each test runs against a test platform whose clock, store, app info and remote settings
 * it controls, starting at noon on 10 March 2026 in Berlin time. A typical test moves the clock or
 * swaps the settings, calls GameState, then compares both the value it returns and the raw key in
 * the store, so key names and stored forms are pinned down too. The game context is shared between
 * tests, which is why the fixture resets it before and after each one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/data/CloudSettings.h"
#include "game/data/GameContext.h"
#include "game/data/GameState.h"
#include "game/data/Keys.h"
#include "game/data/PrefsCodec.h"
#include "tests/support/TestPlatform.h"
#include "tests/support/ZoneGuard.h"

namespace pawvilla {
namespace {

// Serves a few fixed settings; every other key falls back to the built-in defaults.
class ServedSettings : public RemoteSettings {
public:
    explicit ServedSettings(std::map<std::string, std::string> values) : values_(std::move(values)) {}
    void setDefaults(const std::map<std::string, std::string>&) override {}
    // Calls back before returning, so a caller needs no waiting or frame to see the result.
    void fetch(std::function<void(FetchStatus)> done) override { done(FetchStatus::Success); }
    FetchStatus lastFetchStatus() const override { return FetchStatus::Success; }
    bool activate() override { return false; }
    std::optional<std::string> getString(const std::string& key) const override {
        auto it = values_.find(key);
        if (it == values_.end()) return std::nullopt;
        return it->second;
    }

private:
    std::map<std::string, std::string> values_;
};

// Left-out time parts are zero, so local(2026, 3, 11) is the midnight that starts that day.
DateTime local(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    return DateTime::fromYmd(y, mo, d, h, mi, s, DateTimeKind::Local);
}

class GameStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        gameContext().reset();
        setNow(local(2026, 3, 10, 12, 0));
    }
    void TearDown() override { gameContext().reset(); }

    void setNow(const DateTime& t) { services.clock->setNow(t); }
    DateTime now() const { return services.clock->now(); }
    // Replaces the whole set of served values, so a key given in an earlier call falls back to its
    // default unless it is passed again. The platform is installed again after the swap so that
    // the new object is the one in use.
    void serve(std::map<std::string, std::string> values) {
        services.remoteSettings = std::make_shared<ServedSettings>(std::move(values));
        services.install();
    }

    ZoneGuard zone{"Europe/Berlin"};  // has daylight saving, so offsets differ across the year
    // Declared after the zone guard, so it is built once the zone is set and destroyed before the
    // guard is.
    TestPlatform services;
};

// --- Date texts ---

TEST_F(GameStateTest, ExtremeDatesHaveFixedTexts) {
    EXPECT_EQ(GameState::dateTime2String(DateTime::minValue()), "0");
    EXPECT_EQ(GameState::dateTime2String(DateTime::maxValue()), "3155378975999999999");
    EXPECT_EQ(GameState::string2DateTime("0"), DateTime::minValue());
    EXPECT_EQ(GameState::string2DateTime("3155378975999999999"), DateTime::maxValue());
    // A local time is stored with the local-kind bit, so its text is negative.
    EXPECT_EQ(GameState::dateTime2String(local(2026, 3, 10, 12)).front(), '-');
}

TEST_F(GameStateTest, LocalTimesRoundTripThroughTheStoreInBothHalvesOfTheYear) {
    // The March time is the first moment after the clocks jump from 02:00 to 03:00, and the
    // October one lies an hour past the repeated hour, so each names exactly one instant.
    const DateTime times[] = {local(2026, 1, 15, 10, 30), local(2026, 7, 15, 10, 30),
                              local(2026, 3, 29, 3, 0), local(2026, 10, 25, 4, 0),
                              local(2026, 12, 31, 23, 59, 59)};
    // Reading the same times from a winter and a summer "now" shows that the offset belongs to the
    // stored date and not to the current one.
    for (const auto& nowValue : {local(2026, 1, 1, 9), local(2026, 8, 1, 9)}) {
        setNow(nowValue);
        for (const auto& t : times) {
            GameState::setEventTime("probe", t);
            // The default differs from every tested time, so a value that failed to be stored
            // could not pass.
            DateTime back = GameState::getEventTime("probe", DateTime::maxValue());
            EXPECT_EQ(back, t) << t.toIsoString() << " came back as " << back.toIsoString();
            EXPECT_EQ(back.kind(), DateTimeKind::Local);
        }
    }
}

TEST_F(GameStateTest, TextThatIsNotADecimalIntegerIsAStoredDataError) {
    // The format is strict: an optional single minus and digits, with no spaces or plus sign. The
    // last text has 20 digits and does not fit in 64 bits.
    for (const char* text : {"", "abc", "12x", " 12", "12 ", "1.5", "+12", "--1", "99999999999999999999"})
        EXPECT_THROW(GameState::string2DateTime(text), StoredDataError) << '"' << text << '"';
    // Event times live under the name plus "_time", so this is the key that getEventTime("broken")
    // reads.
    services.store->setString("broken_time", "not a date");
    EXPECT_THROW(GameState::getEventTime("broken", DateTime::minValue()), StoredDataError);
    services.store->setString("r_hint_broken_shown", "1e5");
    EXPECT_THROW(GameState::getRepeatableHintLastDate("broken"), StoredDataError);
}

TEST_F(GameStateTest, DateArraysRoundTrip) {
    EXPECT_TRUE(GameState::getUserVisits().empty());
    GameState::saveUserVisit(local(2026, 3, 10, 8));
    GameState::saveUserVisit(local(2026, 7, 10, 8));
    // The earliest date is saved last and stays last: visits keep the order in which they were
    // saved and are not sorted.
    GameState::saveUserVisit(DateTime::minValue());
    EXPECT_EQ(GameState::getUserVisits(),
              (std::vector<DateTime>{local(2026, 3, 10, 8), local(2026, 7, 10, 8), DateTime::minValue()}));
    // The list is a string array of the same date texts that dateTime2String gives, hence "0" for
    // the minimum date.
    auto raw = PrefsCodec::GetStringArray(Keys::userVisits);
    ASSERT_EQ(raw.size(), 3u);
    EXPECT_EQ(raw[2], "0");
    GameState::saveUserVisits({});
    EXPECT_TRUE(GameState::getUserVisits().empty());
}

// --- Counters and daily counters ---

TEST_F(GameStateTest, CountersAreLongs) {
    EXPECT_EQ(GameState::getCounter("cat_visits_total"), 0);
    GameState::increaseCounter("cat_visits_total");
    GameState::increaseCounter("cat_visits_total");
    GameState::decreaseCounter("cat_visits_total");
    EXPECT_EQ(GameState::getCounter("cat_visits_total"), 1);
    // A plain counter is stored as a long split over two int keys; for the value 1 the low half is
    // 1.
    EXPECT_EQ(services.store->getInt("cat_visits_total_lowBits", -1), 1);
    // 5000000000 needs more than 32 bits, so a counter cut to an int would fail here.
    GameState::setCounter("big", 5000000000LL);
    GameState::increaseCounter("big");
    EXPECT_EQ(GameState::getCounter("big"), 5000000001LL);
    // A missing counter counts as 0 and there is no floor, so decreasing it gives -1.
    GameState::decreaseCounter("fresh");
    EXPECT_EQ(GameState::getCounter("fresh"), -1);
}

TEST_F(GameStateTest, DailyCounterStartsAgainAtMidnight) {
    setNow(local(2026, 3, 10, 23, 59));
    // Passing a date selects the daily form: the count is paired with the day it belongs to, and
    // reading it for another day gives 0.
    EXPECT_EQ(GameState::getCounter("gossip_shown", now()), 0);
    GameState::increaseCounter("gossip_shown", now());
    GameState::increaseCounter("gossip_shown", now());
    EXPECT_EQ(GameState::getCounter("gossip_shown", now()), 2);
    EXPECT_EQ(GameState::getEventLastDate("gossip_shown"), local(2026, 3, 10));

    setNow(local(2026, 3, 11, 0, 0));
    EXPECT_EQ(GameState::getCounter("gossip_shown", now()), 0);
    // Unlike the plain counters, the daily count sits in a single int under the bare name.
    EXPECT_EQ(services.store->getInt("gossip_shown", -1), 2) << "reading does not clear";
    // The old 2 is dropped at the first increase of the new day, so the result is 1 and not 3.
    GameState::increaseCounter("gossip_shown", now());
    EXPECT_EQ(GameState::getCounter("gossip_shown", now()), 1);
    EXPECT_EQ(GameState::getEventLastDate("gossip_shown"), local(2026, 3, 11));
    // The stored day is a midnight whatever time of day was passed in.
    EXPECT_EQ(GameState::getDate("gossip_shown_last_date", DateTime::maxValue()), local(2026, 3, 11));
}

TEST_F(GameStateTest, DailyCounterWithADayStartingAtFive) {
    // Moving the time back five hours makes the day change at 05:00. At 04:59 on the 11th the
    // shifted time is 23:59 on the 10th, still the day of the increase; at 05:00 it is 00:00 on
    // the 11th, a new day.
    auto shifted = [this] { return now().addHours(-5); };
    setNow(local(2026, 3, 10, 23, 0));
    GameState::increaseCounter("pawvilla_rating_popup_show", shifted());
    setNow(local(2026, 3, 11, 4, 59));
    EXPECT_EQ(GameState::getCounter("pawvilla_rating_popup_show", shifted()), 1);
    EXPECT_EQ(GameState::getCounter("pawvilla_rating_popup_show", now()), 0)
        << "by the plain date it is a new day";
    setNow(local(2026, 3, 11, 5, 0));
    EXPECT_EQ(GameState::getCounter("pawvilla_rating_popup_show", shifted()), 0);
}

TEST_F(GameStateTest, DailyCounterKeepsItsDayWhereMidnightIsSkipped) {
    // In Santiago the clocks jump from 00:00 to 01:00 on 8 September 2024: that day's midnight
    // names no instant, yet it is the day a counter increased then belongs to.
    ZoneGuard santiago("America/Santiago");
    // The time itself is ordinary; just the day's midnight is missing. Both increases must be
    // filed under the same day, or the second would start again and leave 1.
    setNow(local(2024, 9, 8, 10, 0));
    GameState::increaseCounter("tangram_today_counter", now());
    GameState::increaseCounter("tangram_today_counter", now());
    EXPECT_EQ(GameState::getEventLastDate("tangram_today_counter"), local(2024, 9, 8));
    EXPECT_EQ(GameState::getCounter("tangram_today_counter", now()), 2);
}

TEST_F(GameStateTest, MissingOrEmptyLastDateIsTheMinimumDate) {
    EXPECT_EQ(GameState::getEventLastDate("x"), DateTime::minValue());
    services.store->setString("x_last_date", "");
    EXPECT_EQ(GameState::getEventLastDate("x"), DateTime::minValue());
    // A count without a date belongs to the minimum date, so it reads 0 today and 4 when asked for
    // three hours into that first day.
    services.store->setInt("x", 4);
    EXPECT_EQ(GameState::getCounter("x", now()), 0);
    EXPECT_EQ(GameState::getCounter("x", DateTime::minValue().addHours(3)), 4)
        << "the stored count's day is day 1";
}

// --- Event times and hints ---

TEST_F(GameStateTest, EventTimesAndTheirDefaults) {
    const DateTime fallback = local(2026, 1, 1, 7);
    EXPECT_EQ(GameState::getEventTime("second_level_bought", fallback), fallback);
    // An empty stored time counts as missing and gives the fallback, although string2DateTime
    // throws on an empty text.
    services.store->setString("second_level_bought_time", "");
    EXPECT_EQ(GameState::getEventTime("second_level_bought", fallback), fallback);
    GameState::setEventTime("second_level_bought", now());
    EXPECT_EQ(GameState::getEventTime("second_level_bought", fallback), now());
    EXPECT_TRUE(services.store->hasKey("second_level_bought_time"));
    EXPECT_FALSE(services.store->hasKey("second_level_bought"));
}

TEST_F(GameStateTest, HintFlagsAndRepeatableHintTimes) {
    EXPECT_FALSE(GameState::isHintShown("auth_hint"));
    GameState::onHintShown("auth_hint");
    EXPECT_TRUE(GameState::isHintShown("auth_hint"));
    // One-time hints use the prefix "hint_" and repeatable ones "r_hint_", so a flag and a time
    // with the same hint name cannot overwrite each other.
    EXPECT_EQ(services.store->getInt("hint_auth_hint_shown", -1), 1);
    GameState::forgetHint("auth_hint");
    EXPECT_FALSE(GameState::isHintShown("auth_hint"));
    EXPECT_EQ(services.store->getInt("hint_auth_hint_shown", -1), 0) << "forgetting writes, never deletes";

    EXPECT_EQ(GameState::getRepeatableHintLastDate("DailyWheelOfFortune"), DateTime::minValue());
    GameState::onRepeatableHintShown("DailyWheelOfFortune", now());
    EXPECT_EQ(GameState::getRepeatableHintLastDate("DailyWheelOfFortune"), now());
    EXPECT_TRUE(services.store->hasKey("r_hint_DailyWheelOfFortune_shown"));
}

TEST_F(GameStateTest, ActivatedPackKeepsItsFlagAndTime) {
    EXPECT_FALSE(GameState::isPackActivated("ShopPack2"));
    GameState::activateShopPack("ShopPack2");
    EXPECT_TRUE(GameState::isPackActivated("ShopPack2"));
    EXPECT_EQ(services.store->getInt("ShopPack2_pack_activated", -1), 1);
    // The activation time is an ordinary event time filed under the pack's own name, next to the
    // separate flag key.
    EXPECT_EQ(GameState::getEventTime("ShopPack2", DateTime::minValue()), now());
    EXPECT_FALSE(GameState::isPackActivated("ShopPack3"));
}

// --- Start-up ---

TEST_F(GameStateTest, ActiveLevelFallsBackToTheFirstLevelAndStoresIt) {
    EXPECT_EQ(GameState::getLevel(), "TwoStoriedHouseScene");
    // Reading the level also writes it. From then on the stored value decides, which is why a
    // later FirstLevelID no longer has an effect.
    EXPECT_EQ(services.store->getString("active_level", "<missing>"), "TwoStoriedHouseScene");

    // An empty stored level is treated like a missing one, so the served first level is used and
    // saved.
    services.store->setString("active_level", "");
    serve({{"FirstLevelID", "AtticScene"}});
    EXPECT_EQ(GameState::getLevel(), "AtticScene");
    EXPECT_EQ(services.store->getString("active_level", "<missing>"), "AtticScene");

    serve({{"FirstLevelID", "Other"}});
    EXPECT_EQ(GameState::getLevel(), "AtticScene") << "a stored level wins";
}

TEST_F(GameStateTest, DaysSinceFirstLaunchAreWholeDaysTruncatedTowardZero) {
    // With no first launch date stored the answer is -1, which cannot be mistaken for 0, the
    // launch day itself.
    EXPECT_EQ(GameState::getDaysSinceFirstLaunch(now()), -1);
    GameState::setFirstLaunchDate(local(2026, 3, 10, 10, 0));
    struct Case {
        DateTime at;
        int days;
    };
    // Counted from 10:00 on 10 March. 23:59 on the 14th is 4 days and nearly 14 hours later, so 4.
    // By 10 April an hour has been lost to summer time, yet the wall clocks differ by exactly 31
    // days.
    const Case cases[] = {
        {local(2026, 3, 10, 10, 0), 0},  {local(2026, 3, 11, 9, 59), 0}, {local(2026, 3, 11, 10, 0), 1},
        {local(2026, 3, 14, 23, 59), 4}, {local(2026, 3, 9, 22, 0), 0},  // half a day before: toward zero
        {local(2026, 4, 10, 10, 0), 31},  // across the change to summer time: the wall-clock difference
    };
    for (const auto& c : cases)
        EXPECT_EQ(GameState::getDaysSinceFirstLaunch(c.at), c.days) << c.at.toIsoString();
}

TEST_F(GameStateTest, StartUpFlagsAndVersion) {
    EXPECT_FALSE(GameState::isTermsOfUseAccepted());
    GameState::acceptTermsOfUse();
    EXPECT_TRUE(GameState::isTermsOfUseAccepted());
    EXPECT_FALSE(GameState::isTutorialFinished());
    GameState::setTutorialFinished(true);
    EXPECT_TRUE(GameState::isTutorialFinished());
    GameState::setTutorialFinished(false);
    EXPECT_FALSE(GameState::isTutorialFinished());

    EXPECT_FALSE(GameState::getLastLaunchVersion());
    // Text that does not parse as a version reads like no version at all instead of throwing; a
    // lone "1" is not enough.
    for (const char* bad : {"", "garbage", "1"}) {
        GameState::setLastLaunchVersion(bad);
        EXPECT_FALSE(GameState::getLastLaunchVersion()) << bad;
    }
    GameState::setLastLaunchVersion("1.3.4");
    // Stops the test here if there is no version, since the next line dereferences it.
    ASSERT_TRUE(GameState::getLastLaunchVersion());
    EXPECT_LT(*GameState::getLastLaunchVersion(), *Version::parse("1.3.5"));
}

// --- Sessions ---

TEST_F(GameStateTest, TodaySessionNumberCountsWithinADay) {
    setNow(local(2026, 3, 10, 9, 0));
    EXPECT_EQ(GameState::getTodaySessionNumber(), 1);
    GameState::resetSession();
    // The running session is number 1 without being stored, so the first reset writes 2.
    EXPECT_EQ(services.store->getInt("today_sessions_counter", -1), 2);
    EXPECT_EQ(GameState::getTodaySessionNumber(), 2);
    EXPECT_EQ(GameState::getEventTime("last_session_date", DateTime::minValue()), local(2026, 3, 10));

    setNow(local(2026, 3, 10, 23, 59));
    GameState::resetSession();
    EXPECT_EQ(GameState::getTodaySessionNumber(), 3);

    setNow(local(2026, 3, 11, 0, 0));
    // A new day reads as session 1 although the store still holds yesterday's 3; the next reset
    // counts on from 1 to 2.
    EXPECT_EQ(GameState::getTodaySessionNumber(), 1);
    GameState::resetSession();
    EXPECT_EQ(GameState::getTodaySessionNumber(), 2);
}

TEST_F(GameStateTest, SessionNumberStartsFromThePlatformCountSinceTheLastReset) {
    services.appInfo->sessions = 12;
    EXPECT_EQ(GameState::getSessionNumber(), 12);
    // Until a total is stored, the number is the platform's count minus the count noted at the
    // last reset: 12 - 10 = 2. resetSession then stores 2 + 1 = 3.
    PrefsCodec::SetLong("session_reset", 10);
    EXPECT_EQ(GameState::getSessionNumber(), 2);
    GameState::resetSession();
    EXPECT_EQ(PrefsCodec::GetLong("total_session_number", -1), 3);
    services.appInfo->sessions = 40;
    EXPECT_EQ(GameState::getSessionNumber(), 3) << "once stored, the platform count no longer matters";
}

TEST_F(GameStateTest, SessionEndStoresTimeAndUptime) {
    EXPECT_EQ(GameState::getLastEndSessionTime(), DateTime::minValue());
    EXPECT_EQ(GameState::getLastUptimeMilliseconds(), 0);
    setNow(local(2026, 7, 2, 18, 45, 30));
    services.clock->setUptimeMillis(9'000'000'000LL);  // more than 32 bits: about 104 days since boot
    bool cleared = false;
    // Stands in for the game's own hook, so the flag shows that ending a session calls it.
    GameState::context().clearCoinsRecommendationFlag = [&] { cleared = true; };
    GameState::resetSession();
    EXPECT_EQ(GameState::getLastEndSessionTime(), local(2026, 7, 2, 18, 45, 30));
    EXPECT_EQ(GameState::getLastUptimeMilliseconds(), 9'000'000'000LL);
    EXPECT_TRUE(cleared);
}

TEST_F(GameStateTest, InterstitialSessionsCountOnlyOnceTheyApply) {
    GameState::resetSession();
    EXPECT_EQ(GameState::getSessionsSinceLastInterstitialDisplaying(), 0);
    // While neither the setting nor a finished minigame applies, the key is not even created.
    EXPECT_FALSE(services.store->hasKey("sessions_since_last_ad_displaying"));

    serve({{"InterstitialAdsHardStart", "true"}});
    GameState::resetSession();
    EXPECT_EQ(GameState::getSessionsSinceLastInterstitialDisplaying(), 1);

    // With the hard start off again, the finished minigame keeps the count going. It continues
    // from the stored 1, so two more sessions make 3.
    serve({{"InterstitialAdsHardStart", "false"}});
    EXPECT_FALSE(GameState::isFirstMinigameFinished());
    GameState::onFirstMinigameFinished();
    EXPECT_TRUE(GameState::isFirstMinigameFinished());
    GameState::resetSession();
    GameState::resetSession();
    EXPECT_EQ(GameState::getSessionsSinceLastInterstitialDisplaying(), 3);
}

// --- Reset ---

TEST_F(GameStateTest, ResetErasesEverythingButRemembersTheSessionCount) {
    services.appInfo->sessions = 7;
    GameState::acceptTermsOfUse();
    GameState::setEventTime("last_level_purchase", now());
    PrefsCodec::SetStringArray("bought_items", {"Sofa"});
    GameState::resetSession();
    // 7 from the platform plus the one session just ended.
    ASSERT_EQ(GameState::getSessionNumber(), 8);

    GameState::resetState();
    auto all = services.store->all();
    // The two entries are the low and high halves of the one long that is kept, session_reset.
    EXPECT_EQ(all.size(), 2u);
    EXPECT_EQ(PrefsCodec::GetLong("session_reset", -1), 7);
    EXPECT_FALSE(GameState::isTermsOfUseAccepted());
    // The stored total of 8 is gone, so the number is derived from the platform again: 7 - 7 = 0,
    // and with 9 sessions 9 - 7 = 2.
    EXPECT_EQ(GameState::getSessionNumber(), 0);
    services.appInfo->sessions = 9;
    EXPECT_EQ(GameState::getSessionNumber(), 2);
}

TEST_F(GameStateTest, SceneStateIsInMemoryAndResetsWithTheContext) {
    GameState::scenesHistory().push("TwoStoriedHouseScene");
    GameState::scenesHistory().push("ShopScene");
    GameState::setNeedToRestoreState(true);
    EXPECT_EQ(GameState::scenesHistory().top(), "ShopScene");
    // Neither the history nor the restore flag reaches the store, so both are lost with the
    // context.
    EXPECT_TRUE(services.store->all().empty());
    GameState::resetContext();
    EXPECT_TRUE(GameState::scenesHistory().empty());
    EXPECT_FALSE(GameState::needToRestoreState());
    EXPECT_EQ(GameState::getItemToPlace(), nullptr);
}

}  // namespace
}  // namespace pawvilla
