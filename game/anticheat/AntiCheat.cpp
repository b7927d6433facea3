#include "game/anticheat/AntiCheat.h"

#include <cmath>
#include <vector>

#include "base/Log.h"
#include "game/cats/Cat.h"
#include "game/data/CatVisit.h"
#include "game/data/GameState.h"
#include "game/data/Keys.h"
#include "game/data/PrefsCodec.h"
#include "game/data/SavedCatEmotion.h"
#include "game/goods/Level.h"
#include "platform/Platform.h"

namespace pawvilla {
namespace {

DateTime now() {
    return platform().clock->now();
}

KeyValueStore& store() {
    return *platform().store;
}

void cannotRead(const std::string& what, const std::string& why) {
    log::error("AntiCheat: the stored time " + what + " cannot be read (" + why +
               "); it is left as it is while the other times move");
}

// One stored date under `key`: a never-set one (missing, empty or the minimum date) stays so.
void shiftDate(const std::string& key, double minutes) {
    const std::string text = store().getString(key, "");
    if (text.empty()) return;
    try {
        const DateTime date = GameState::string2DateTime(text);
        if (date.isMin()) return;
        GameState::setDate(key, AntiCheat::shifted(date, minutes));
    } catch (const StoredDataError& e) {
        cannotRead("\"" + key + "\"", e.what());
    }
}

// A list of date texts under `key`, entry by entry: an entry that is no date stays as it is.
void shiftDateList(const std::string& key, double minutes) {
    std::vector<std::string> texts = PrefsCodec::GetStringArray(key);
    if (texts.empty()) return;
    for (std::string& text : texts) {
        try {
            const DateTime date = GameState::string2DateTime(text);
            if (!date.isMin()) text = GameState::dateTime2String(AntiCheat::shifted(date, minutes));
        } catch (const StoredDataError& e) {
            cannotRead("in \"" + key + "\"", e.what());
        }
    }
    PrefsCodec::SetStringArray(key, texts);
}

// A day (stored as its midnight; today when never stored), moved and cut back to its day.
void shiftDay(const std::string& key, double minutes) {
    try {
        const DateTime day = GameState::getDate(key, now().date());
        GameState::setDate(key, AntiCheat::shifted(day, minutes).date());
    } catch (const StoredDataError& e) {
        cannotRead("\"" + key + "\"", e.what());
    }
}

void shiftVisits(double minutes, const DateTime& sessionEnd) {
    // Visits over by the session end are closed and paid as usual; the rest end later or earlier.
    std::vector<CatVisit> visits = GameState::getAllCatVisits(sessionEnd);
    if (visits.empty()) return;
    for (CatVisit& visit : visits) {
        try {
            visit.setVisitEndTime(AntiCheat::shifted(visit.getVisitEndTime(), minutes));
        } catch (const StoredDataError& e) {
            cannotRead("of the visit of cat " + std::to_string(visit.cat_id), e.what());
        }
    }
    GameState::saveCatVisits(std::move(visits));
}

void shiftEmotions(double minutes) {
    std::optional<std::vector<SavedCatEmotion>> emotions = GameState::getCatEmotions();
    if (!emotions) return;
    for (SavedCatEmotion& emotion : *emotions) {
        try {
            const DateTime end = emotion.emotionEndTimeDt();
            if (!end.isMin()) emotion.setEmotionEndTimeDt(AntiCheat::shifted(end, minutes));
        } catch (const StoredDataError& e) {
            cannotRead("of the emotion of cat " + std::to_string(emotion.catId), e.what());
        }
    }
    GameState::saveCatEmotions(emotions);
}

// Runs one group of the correction; whatever goes wrong in it leaves the other groups to move.
template <typename F>
void group(const char* name, F&& move) {
    try {
        move();
    } catch (const std::exception& e) {
        log::error(std::string("AntiCheat: the ") + name + " could not be moved (" + e.what() + ")");
    }
}

constexpr const char* kEventTimes[] = {
    Keys::Events::interiorsSale,          Keys::Events::firstTangramFinished,
    Keys::Events::lastUniqueCatVisitTime, Keys::Events::lastShopPackActivated,
    Keys::Events::lastLevelPurchase,      Keys::Events::firstLevelExtension,
    Keys::Events::secondLevelBought,      Keys::Events::lastWhishListUpdate,
};

}  // namespace

std::optional<int64_t> ClockUptimeGetter::getUptime() {
    const int64_t uptime = platform().clock->uptimeMillis();
    if (uptime < 0) return std::nullopt;
    return uptime;
}

std::shared_ptr<IUptimeGetter> AntiCheatFactory::getUptimeGetter() {
    return std::make_shared<ClockUptimeGetter>();
}

IUptimeGetter& AntiCheat::getUptimeGetter() {
    if (!uptimeGetter) uptimeGetter = AntiCheatFactory::getUptimeGetter();
    return *uptimeGetter;
}

DateTime AntiCheat::shifted(const DateTime& date, double minutes) {
    // In long double: a clock moved by centuries must not wrap around.
    const long double ticks = (long double)date.ticks() + (long double)minutes * TimeSpan::TicksPerMinute;
    if (!(ticks > (long double)DateTime::MinTicks))
        return DateTime::fromTicks(DateTime::MinTicks, date.kind());
    if (ticks >= (long double)DateTime::MaxTicks) return DateTime::fromTicks(DateTime::MaxTicks, date.kind());
    return DateTime::fromTicks(int64_t(std::llround(ticks)), date.kind());
}

void AntiCheat::awake() {
    calcTimeshift();
}

void AntiCheat::onResume() {
    calcTimeshift();
}

std::optional<double> AntiCheat::calcTimeshift() {
    DateTime t0;
    try {
        t0 = GameState::getLastEndSessionTime();
    } catch (const StoredDataError& e) {
        log::error(std::string("AntiCheat: the last session end cannot be read (") + e.what() +
                   "); the clock is not checked this time");
        return std::nullopt;
    }
    const int64_t u0 = GameState::getLastUptimeMilliseconds();
    const std::optional<int64_t> u1 = getUptimeGetter().getUptime();
    if (!u1) {
        log::warning("AntiCheat: the device's uptime cannot be read; the clock is not checked this time");
        return std::nullopt;
    }
    const DateTime present = now();
    // A restart since then (the uptime began again), no uptime stored yet, or no session ended
    // yet: the two clocks cannot be compared.
    if (*u1 < u0 || u0 == 0 || t0.isMin()) return std::nullopt;

    const double timediff = (present - t0).totalMinutes() - double(*u1 - u0) / 1000.0 / 60.0;
    if (!(std::abs(timediff) > kToleranceMinutes)) return std::nullopt;
    log::info("AntiCheat: the clock moved " + std::to_string(timediff) +
              " minutes more than time passed; every stored time moves with it");
    fixSavedTimes(timediff, t0, present, *u1);
    return timediff;
}

void AntiCheat::fixEventTime(const std::string& eventName, double timediff) {
    shiftDate(Keys::eventTime(eventName), timediff);
}

void AntiCheat::fixSavedTimes(double timediff, const DateTime& sessionEnd, const DateTime& present,
                              int64_t uptime) {
    group("room change times", [&] { shiftDateList(Keys::levelChangeTimes, timediff); });
    group("room activation times", [&] {
        for (const auto& level : GameState::getAllLevels()) {
            if (!level) continue;
            // A room never opened stays so: storing "now" for it would start Jojo's wait for a
            // room the player does not have.
            shiftDate(Keys::levelActivationTime(level->level), timediff);
        }
    });
    group("first launch", [&] { shiftDate(Keys::firstLaunch, timediff); });
    group("cats' last visits", [&] {
        for (const auto& cat : GameState::getAllCats())
            if (cat) shiftDate(Keys::lastVisit(cat->id), timediff);
    });
    group("last leaving time", [&] { shiftDate(Keys::lastLeavingTime, timediff); });
    group("next generation times", [&] {
        shiftDate(Keys::nextGenTime(0), timediff);
        shiftDate(Keys::nextGenTime(1), timediff);
    });
    group("next gift time", [&] { shiftDate(Keys::nextGiftItemTime, timediff); });
    group("advertising days", [&] {
        shiftDay(Keys::lastInterstitialDisplayingDate, timediff);
        shiftDay(Keys::lastRvDisplayingDate, timediff);
    });
    group("visits", [&] { shiftVisits(timediff, sessionEnd); });
    group("cat emotions", [&] { shiftEmotions(timediff); });
    group("returns to the game", [&] { shiftDateList(Keys::userVisits, timediff); });
    group("daily wheel hint", [&] {
        shiftDate(Keys::repeatableHintShown(Keys::RepeatableHints::dailyWheelOfFortune), timediff);
    });
    group("event times", [&] {
        for (const char* name : kEventTimes) fixEventTime(name, timediff);
    });
    // The same difference must not be applied again at the next check.
    GameState::setDate(Keys::endSessionTime, present);
    PrefsCodec::SetLong(Keys::endSessionUptime, uptime);
}

}  // namespace pawvilla
