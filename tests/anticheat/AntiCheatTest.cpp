// The clock guard on a save: when it corrects, what moves and what stays.
#include <gtest/gtest.h>

#include "engine/Resources.h"
#include "game/anticheat/AntiCheat.h"
#include "game/cats/CatRoster.h"
#include "game/data/CatVisit.h"
#include "game/data/CloudSettings.h"
#include "game/data/GameState.h"
#include "game/data/Keys.h"
#include "game/data/PrefsCodec.h"
#include "game/data/SavedCatEmotion.h"
#include "game/goods/GoodsCatalogue.h"
#include "game/goods/GoodsRegistration.h"
#include "tests/support/GameEngine.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestPlatform.h"

namespace pawvilla {
namespace {

DateTime local(int y, int mo, int d, int h = 0, int mi = 0) {
    return DateTime::fromYmd(y, mo, d, h, mi, 0, DateTimeKind::Local);
}

// Gives the guard an uptime chosen by the test. An empty value stands for a device whose uptime
// can't be read.
class FixedUptime : public IUptimeGetter {
public:
    std::optional<int64_t> value;
    std::optional<int64_t> getUptime() override { return value; }
};

class ClockGuard : public ::testing::Test {
protected:
    // The game data is static and outlives a test, so it is cleared before anything is built. The
    // platform is installed before the engine made from it, and the engine must exist before the
    // goods components can be registered with it.
    ClockGuard() {
        GameState::resetContext();
        CloudSettings::reset();
        CatRoster::reset();
        GoodsCatalogue::reset();
        tp.install();
        engine = makeGameEngine(tp);  // the room catalogue is read through it
        registerGoodsComponents(engine->componentRegistry());
        Resources shipped(PAWVILLA_ASSETS_DIR);
        CatRoster::load(shipped);
        // The fixture and the guard share this object, so a test changes what the guard reads just
        // by setting value.
        uptime = std::make_shared<FixedUptime>();
        guard.uptimeGetter = uptime;
    }
    ~ClockGuard() override {
        // Released by hand so that the engine is gone before the static data is cleared. As a
        // plain member it would be destroyed only after this body.
        engine.reset();
        GoodsCatalogue::reset();
        GameState::resetContext();
        CatRoster::reset();
    }

    // A session that ended at `end` with the device up for `uptimeMs`.
    void sessionEnded(const DateTime& end, int64_t uptimeMs) {
        // The guard needs both halves: the wall time gives the span the clock claims has passed,
        // and the uptime gives the span the device measured.
        GameState::setDate(Keys::endSessionTime, end);
        PrefsCodec::SetLong(Keys::endSessionUptime, uptimeMs);
    }

    // A save with one time in each group, set relative to `base`, plus an unset time.
    void storeTimes(const DateTime& base) {
        // The times lie on both sides of base, some past and some still to come, so a shift that
        // treats only one side shows up in expectTimes.
        GameState::setChangeLevelsTimes({base.addDays(-1), base});
        GameState::setLevelActivationTime("TwoStoriedHouseScene", base.addDays(-3));
        GameState::setFirstLaunchDate(base.addDays(-10));
        GameState::saveCatLastVisitDate(1, base.addHours(-1));
        GameState::setLastLeavingTime(base.addMinutes(-30));
        GameState::setNextGenerationTime(0, base.addMinutes(5));
        GameState::setNextGenerationTime(1, base.addMinutes(7));
        GameState::setNextGiftItemTime(base.addDays(1));
        // Only the day is kept. From midnight on 4 May, a shift of 110 minutes gives 01:50 and the
        // same day, while one of -180 gives 21:00 on 3 May and so the day before.
        GameState::setDate(Keys::lastRvDisplayingDate, base.date());
        GameState::saveCatVisits(
            {CatVisit(base.addHours(2), 1, "cell_a", 120, "Animation_1", 0, "", false, "")});
        GameState::saveCatEmotions(
            std::vector<SavedCatEmotion>{SavedCatEmotion(2, "Love", base.addHours(3))});
        GameState::saveUserVisits({base.addHours(-5)});
        GameState::onRepeatableHintShown(Keys::RepeatableHints::dailyWheelOfFortune, base.addHours(-4));
        GameState::setEventTime(Keys::Events::lastUniqueCatVisitTime, base.addHours(-6));
        GameState::setEventTime(Keys::Events::interiorsSale, base.addDays(2));
    }

    // Every time of storeTimes, as `base` moved by `minutes` would have stored them.
    void expectTimes(const DateTime& base, double minutes) {
        // With minutes at 0 this is the plain base, so the same helper also proves that nothing
        // moved.
        const DateTime b = base.addMinutes(minutes);
        EXPECT_EQ(GameState::getChangeLevelsTimes(), (std::vector<DateTime>{b.addDays(-1), b}));
        EXPECT_EQ(GameState::getLevelActivationTime("TwoStoriedHouseScene"), b.addDays(-3));
        EXPECT_EQ(GameState::getFirstLaunchDate(), b.addDays(-10));
        EXPECT_EQ(GameState::getCatLastVisitDate(1), b.addHours(-1));
        EXPECT_EQ(GameState::getLastLeavingTime(), b.addMinutes(-30));
        EXPECT_EQ(GameState::getNextGenerationTime(0), b.addMinutes(5));
        EXPECT_EQ(GameState::getNextGenerationTime(1), b.addMinutes(7));
        EXPECT_EQ(GameState::getNextGiftItemTime(), b.addDays(1));
        // A day stays a day: the moved midnight cut back to its date.
        EXPECT_EQ(GameState::getDate(Keys::lastRvDisplayingDate, {}), base.date().addMinutes(minutes).date());
        std::vector<CatVisit> visits = GameState::getAllCatVisits(GameState::getLastEndSessionTime());
        // Keeps visits[0] from being read when the list is empty. A failed ASSERT leaves only this
        // helper; the calling test goes on.
        ASSERT_EQ(visits.size(), 1u);
        EXPECT_EQ(visits[0].getVisitEndTime(), b.addHours(2));
        auto emotions = GameState::getCatEmotions();
        ASSERT_TRUE(emotions && emotions->size() == 1);
        EXPECT_EQ((*emotions)[0].emotionEndTimeDt(), b.addHours(3));
        EXPECT_EQ(GameState::getUserVisits(), std::vector<DateTime>{b.addHours(-5)});
        EXPECT_EQ(GameState::getRepeatableHintLastDate(Keys::RepeatableHints::dailyWheelOfFortune),
                  b.addHours(-4));
        EXPECT_EQ(GameState::getEventTime(Keys::Events::lastUniqueCatVisitTime, {}), b.addHours(-6));
        EXPECT_EQ(GameState::getEventTime(Keys::Events::interiorsSale, {}), b.addDays(2));
        // Never set before, never set after.
        EXPECT_EQ(GameState::getCatLastVisitDate(2), DateTime::minValue());
        EXPECT_EQ(GameState::getEventTime(Keys::Events::secondLevelBought, DateTime::minValue()),
                  DateTime::minValue());
        // The key itself must be absent. Reading a default would not reveal a shift that had
        // written a value for a level never activated.
        EXPECT_FALSE(tp.store->hasKey(Keys::levelActivationTime("OnsenScene")));
    }

    TestPlatform tp;
    std::unique_ptr<Engine> engine;
    std::shared_ptr<FixedUptime> uptime;
    AntiCheat guard;
};

TEST_F(ClockGuard, CorrectsOnlyAClockChangeItCanMeasure) {
    const DateTime end = local(2026, 5, 4, 10, 0);
    struct Case {
        const char* what;
        // When false, neither the end time nor the uptime of a session is stored, though the other
        // times still are.
        bool sessionStored;
        int64_t endUptime;
        DateTime resumeWall;
        std::optional<int64_t> resumeUptime;
        // Empty when the guard must leave the save alone.
        std::optional<double> moved;  // minutes
    };
    // The shift is the wall time passed minus the uptime passed. In the first case that is 120
    // minutes minus 10 (600,000 ms), so 110. The next two differ by 1 and by exactly 2 minutes,
    // which is still tolerated. Setting the clock back with no uptime passed gives -180. After a
    // restart the uptime of 50,000 is below the stored 1,000,000, so there is no span to compare.
    const std::vector<Case> cases = {
        {"clock two hours ahead after 10 minutes", true, 1'000'000, local(2026, 5, 4, 12, 0), 1'600'000,
         110.0},
        {"11 minutes on the wall after 10", true, 1'000'000, local(2026, 5, 4, 10, 11), 1'600'000,
         std::nullopt},
        {"exactly 2 minutes off", true, 1'000'000, local(2026, 5, 4, 10, 12), 1'600'000, std::nullopt},
        {"clock set back 3 hours", true, 1'000'000, local(2026, 5, 4, 7, 0), 1'000'000, -180.0},
        {"the device restarted", true, 1'000'000, local(2026, 5, 6, 10, 0), 50'000, std::nullopt},
        {"a fresh install", false, 0, local(2026, 5, 6, 10, 0), 50'000, std::nullopt},
        {"no uptime stored", true, 0, local(2026, 5, 6, 10, 0), 50'000, std::nullopt},
        {"the uptime cannot be read", true, 1'000'000, local(2026, 5, 6, 10, 0), std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from an empty save, so no session end or shifted time is left from the
        // case before.
        GameState::resetState();
        GameState::resetContext();
        tp.clock->setNow(end);
        storeTimes(end);
        if (c.sessionStored) sessionEnded(end, c.endUptime);
        tp.clock->setNow(c.resumeWall);
        uptime->value = c.resumeUptime;

        const std::optional<double> moved = guard.calcTimeshift();
        // Both must agree before going on, because the lines below read c.moved whenever moved has
        // a value.
        ASSERT_EQ(moved.has_value(), c.moved.has_value());
        if (!moved) {
            // A refused correction must leave each stored time exactly as it was.
            expectTimes(end, 0);
            continue;
        }
        EXPECT_NEAR(*moved, *c.moved, 1e-9);
        expectTimes(end, *c.moved);
        // The new session end: now, with the uptime measured, so the next check finds nothing.
        EXPECT_EQ(GameState::getLastEndSessionTime(), c.resumeWall);
        // Only the two cases with a correction reach this line, and both have an uptime to read.
        EXPECT_EQ(GameState::getLastUptimeMilliseconds(), *c.resumeUptime);
        EXPECT_FALSE(guard.calcTimeshift());
    }
}

TEST_F(ClockGuard, AnUnreadableTimeStaysAndTheRestMove) {
    const DateTime end = local(2026, 5, 4, 10, 0);
    storeTimes(end);
    tp.store->setString(Keys::lastLeavingTime, "yesterday");
    // One good and one bad entry in the same list: the good one must move without the bad one
    // being dropped or changing place.
    PrefsCodec::SetStringArray(Keys::userVisits, {GameState::dateTime2String(end), "soon"});
    LogCapture log;
    // Applies a shift of 60 minutes directly, so the result doesn't depend on the guard measuring
    // a clock change first.
    AntiCheat::fixSavedTimes(60, end, end.addHours(1), 5000);
    // The raw text is compared, which shows that the unreadable value was not rewritten in any
    // form.
    EXPECT_EQ(tp.store->getString(Keys::lastLeavingTime, ""), "yesterday");
    EXPECT_EQ(PrefsCodec::GetStringArray(Keys::userVisits),
              (std::vector<std::string>{GameState::dateTime2String(end.addHours(1)), "soon"}));
    EXPECT_EQ(GameState::getFirstLaunchDate(), end.addDays(-10).addHours(1));
    EXPECT_EQ(GameState::getNextGiftItemTime(), end.addDays(1).addHours(1));
    EXPECT_TRUE(log.contains("last_leaving_time"));
}

TEST_F(ClockGuard, ShiftsByYearsWithoutOverflow) {
    const DateTime t = local(2026, 5, 4, 10, 0);
    // Twenty thousand years from 2026 lies past the last date that can be held, so the result
    // stops at the maximum; the same distance back stops at the lowest tick.
    EXPECT_EQ(AntiCheat::shifted(t, 60 * 24 * 365.0 * 20000), DateTime::maxValue());
    EXPECT_EQ(AntiCheat::shifted(t, -60 * 24 * 365.0 * 20000).ticks(), DateTime::MinTicks);
    // 1e300 minutes doesn't fit any 64-bit integer, so the range has to be checked while the value
    // is still floating point.
    EXPECT_EQ(AntiCheat::shifted(t, 1e300), DateTime::maxValue());
    EXPECT_EQ(AntiCheat::shifted(t, 60 * 24 * 365.0 * 3), t.addDays(365.0 * 3));
    EXPECT_EQ(AntiCheat::shifted(t, 90).kind(), DateTimeKind::Local);

    // A clock moved 50 years ahead while paused: everything moves, nothing throws.
    storeTimes(t);
    sessionEnded(t, 1'000'000);
    tp.clock->setNow(t.addDays(365.0 * 50));
    // The uptime equals the stored one, so no real time has passed and all 50 years count as a
    // clock change.
    uptime->value = 1'000'000;
    ASSERT_TRUE(guard.calcTimeshift());
    // The gift was due one day after t. Moved by 50 times 365 days, it is due 18,251 days after t.
    EXPECT_EQ(GameState::getNextGiftItemTime(), t.addDays(365.0 * 50 + 1));
}

}  // namespace
}  // namespace pawvilla
