/*
 * Keeps start-up, tutorial, session and advertising pacing state in the key-value store, going
 * back to the store on each read instead of caching. Reads supply a default for a key not yet
 * written, so a new save needs no set-up step. resetSession ties the session parts together: it
 * advances the counters, then stamps the end time, then runs an optional callback from the shared
 * context.
 */
#include <algorithm>
#include <string>

#include "base/Log.h"
#include "engine/Engine.h"
#include "game/data/CloudSettings.h"
#include "game/data/GameState.h"
#include "game/data/Keys.h"
#include "game/data/PrefsCodec.h"
#include "platform/Platform.h"

namespace pawvilla {
namespace {

KeyValueStore& store() {
    return *platform().store;
}
DateTime now() {
    return platform().clock->now();
}

}  // namespace

std::string GameState::getLevel() {
    std::string level = store().getString(Keys::activeLevel, "");
    // The chosen room is written back at once, so a later change of the cloud setting does not
    // move a player who already has one.
    if (level.empty()) {
        level = CloudSettings::getFirstLevel();
        store().setString(Keys::activeLevel, level);
    }
    return level;
}

void GameState::checkActiveLevel() {
    const std::string level = store().getString(Keys::activeLevel, "");
    // An empty value is left alone here, as getLevel fills it in on first use.
    if (level.empty() || isOpenableLevel(level)) return;
    // A room the game cannot open would keep the player on the loader for ever.
    const std::string first = CloudSettings::getFirstLevel();
    log::error("The stored active level \"" + level + "\" names no scene; \"" + first + "\" opens instead");
    store().setString(Keys::activeLevel, first);
}

bool GameState::isOpenableLevel(const std::string& level) {
    const Engine* e = Engine::instance();
    // Without an engine the name cannot be checked, so it passes and checkActiveLevel keeps the
    // stored room.
    return !e || e->hasScene(level);
}

bool GameState::isTermsOfUseAccepted() {
    return PrefsCodec::GetBool(Keys::termsOfUseAccepted);
}

void GameState::acceptTermsOfUse() {
    PrefsCodec::SetBool(Keys::termsOfUseAccepted, true);
}

bool GameState::isTutorialFinished() {
    return PrefsCodec::GetBool(Keys::tutorialFinished);
}

void GameState::setTutorialFinished(bool finished) {
    PrefsCodec::SetBool(Keys::tutorialFinished, finished);
}

int GameState::getLastTutorialStep() {
    return store().getInt(Keys::lastTutorialStep, 0);
}

void GameState::setLastTutorialStep(int step) {
    store().setInt(Keys::lastTutorialStep, step);
}

DateTime GameState::getFirstLaunchDate() {
    return getDate(Keys::firstLaunch, DateTime::minValue());
}

void GameState::setFirstLaunchDate(const DateTime& date) {
    setDate(Keys::firstLaunch, date);
}

bool GameState::isFirstLaunch() {
    return store().getString(Keys::firstLaunch, "").empty();
}

int GameState::getDaysSinceFirstLaunch(const DateTime& now) {
    // -1 means no launch date is stored, which keeps it apart from 0, the launch day itself.
    if (isFirstLaunch()) return -1;
    // A clock set back before the first launch counts no days, never "not launched yet".
    return std::max(0, int((now - getFirstLaunchDate()).days()));
}

// --- Sessions ---

int64_t GameState::getSessionNumber() {
    // Only a fallback until a total is stored: 12 platform sessions with a reset value of 5 give
    // 7. After setSessionNumber the stored total wins.
    int64_t sinceReset = platform().appInfo->sessionCount() - PrefsCodec::GetLong(Keys::sessionReset, 0);
    return PrefsCodec::GetLong(Keys::totalSessionNumber, sinceReset);
}

void GameState::setSessionNumber(int64_t number) {
    PrefsCodec::SetLong(Keys::totalSessionNumber, number);
}

int GameState::getTodaySessionNumber() {
    DateTime today = now();
    // A count from another day is stale: a 4 stored yesterday reads as 1 today.
    if (getEventTime(Keys::Events::lastSessionDate, today).date() != today.date()) return 1;
    return store().getInt(Keys::todaySessionsCounter, 1);
}

void GameState::setTodaySessionNumber(int number) {
    // The day must be stamped with the count, because getTodaySessionNumber compares it before
    // using the count.
    setEventTime(Keys::Events::lastSessionDate, now().date());
    log::debug("HintRV setTodaySessionNum " + std::to_string(number));
    store().setInt(Keys::todaySessionsCounter, number);
}

void GameState::resetSession() {
    setSessionNumber(getSessionNumber() + 1);
    // The argument is evaluated before the setter stamps today's date, so yesterday's 4 becomes 1
    // + 1 = 2 and not 5.
    setTodaySessionNumber(getTodaySessionNumber() + 1);
    // Until the first minigame is finished, sessions do not count towards interstitial pacing
    // unless the cloud setting asks for a hard start.
    if (CloudSettings::getInterstitialAdsHardStart() || isFirstMinigameFinished())
        setSessionsSinceLastInterstitialDisplaying(getSessionsSinceLastInterstitialDisplaying() + 1);
    saveEndSessionTime();
    // The callback may be unset, and calling an empty std::function would throw.
    if (auto& clear = context().clearCoinsRecommendationFlag) clear();
}

void GameState::saveEndSessionTime() {
    setDate(Keys::endSessionTime, now());
    PrefsCodec::SetLong(Keys::endSessionUptime, platform().clock->uptimeMillis());
}

DateTime GameState::getLastEndSessionTime() {
    return getDate(Keys::endSessionTime, DateTime::minValue());
}

int64_t GameState::getLastUptimeMilliseconds() {
    return PrefsCodec::GetLong(Keys::endSessionUptime, 0);
}

// --- Returns to the game ---

void GameState::saveUserVisit(const DateTime& date) {
    // The whole list is read, extended and rewritten; repeated dates are kept and nothing is
    // trimmed here.
    auto visits = getUserVisits();
    visits.push_back(date);
    saveUserVisits(visits);
}

std::vector<DateTime> GameState::getUserVisits() {
    return getDateArray(Keys::userVisits);
}

void GameState::saveUserVisits(const std::vector<DateTime>& visits) {
    setDateArray(Keys::userVisits, visits);
}

// --- Versions, advertising pacing, minigames ---

std::optional<Version> GameState::getLastLaunchVersion() {
    std::string text = store().getString(Keys::lastLaunchVersion, "");
    // No stored version gives nullopt, so callers can tell it from a parsed one.
    if (text.empty()) return std::nullopt;
    return Version::parse(text);
}

void GameState::setLastLaunchVersion(const std::string& version) {
    store().setString(Keys::lastLaunchVersion, version);
}

int GameState::getSessionsSinceLastInterstitialDisplaying() {
    return store().getInt(Keys::sessionsSinceLastAdDisplaying, 0);
}

void GameState::setSessionsSinceLastInterstitialDisplaying(int sessions) {
    store().setInt(Keys::sessionsSinceLastAdDisplaying, sessions);
}

bool GameState::isFirstMinigameFinished() {
    return PrefsCodec::GetBool(Keys::firstMinigameFinished);
}

void GameState::onFirstMinigameFinished() {
    PrefsCodec::SetBool(Keys::firstMinigameFinished, true);
}

}  // namespace pawvilla
