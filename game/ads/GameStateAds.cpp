// The stored counters of the advertising: what the pacing of interstitials reads and what the
// analytics and the reward cycle keep.
#include "game/data/GameState.h"
#include "game/data/Keys.h"
#include "game/data/PrefsCodec.h"
#include "platform/Platform.h"

namespace pawvilla {
namespace {

KeyValueStore& store() {
    return *platform().store;
}

// A count kept for one day: 0 when its stored day is another one (a missing day reads as today).
int todayCount(const char* countKey, const char* dayKey, const DateTime& now) {
    // Only the date part counts: 3 shown yesterday at 23:50 read as 0 at 00:10, though the stored
    // 3 stays until the next write.
    const DateTime day = GameState::getDate(dayKey, now).date();
    return day == now.date() ? store().getInt(countKey, 0) : 0;
}

// The count is read before the new day is stored. The other way round, yesterday's 3 would pass
// for today's and become 4 instead of 1.
void addToday(const char* countKey, const char* dayKey, const DateTime& now) {
    const int today = todayCount(countKey, dayKey, now);
    store().setInt(countKey, today + 1);
    GameState::setDate(dayKey, now.date());
}

}  // namespace

// Reading takes the reward: the stored value drops to 0, so a second call returns 0. Call it once
// per payout and keep the result.
int GameState::getRewardSilver() {
    const int silver = store().getInt(Keys::silverChanceReward, 0);
    store().setInt(Keys::silverChanceReward, 0);
    return silver;
}

void GameState::saveRewardSilver(int silver) {
    store().setInt(Keys::silverChanceReward, silver);
}

bool GameState::wasAdShown() {
    return PrefsCodec::GetBool(Keys::wasAdShown, false);
}

void GameState::setAdShown() {
    PrefsCodec::SetBool(Keys::wasAdShown, true);
}

int GameState::getTodayInterstitials(const DateTime& now) {
    return todayCount(Keys::dailyInterstitialImpressions, Keys::lastInterstitialDisplayingDate, now);
}

int GameState::getTotalInterstitials() {
    return store().getInt(Keys::totalInterstitialImpressions, 0);
}

// Starts the pacing over: sessions count from 0 again, while the daily and the total count each go
// up by one.
void GameState::recordInterstitialShown(const DateTime& now) {
    setSessionsSinceLastInterstitialDisplaying(0);
    addToday(Keys::dailyInterstitialImpressions, Keys::lastInterstitialDisplayingDate, now);
    store().setInt(Keys::totalInterstitialImpressions, getTotalInterstitials() + 1);
}

int GameState::getTodayRewardedVideos(const DateTime& now) {
    return todayCount(Keys::dailyRvImpressions, Keys::lastRvDisplayingDate, now);
}

int GameState::getTotalRewardedVideos() {
    return store().getInt(Keys::totalRvImpressions, 0);
}

// Before the first video this gives today, the same as after a video watched today;
// getTotalRewardedVideos tells the two apart.
DateTime GameState::getLastRewardedVideoDate(const DateTime& now) {
    return getDate(Keys::lastRvDisplayingDate, now).date();
}

void GameState::recordRewardedVideoShown(const DateTime& now) {
    store().setInt(Keys::totalRvImpressions, getTotalRewardedVideos() + 1);
    addToday(Keys::dailyRvImpressions, Keys::lastRvDisplayingDate, now);
}

bool GameState::areAdsTurnedOff() {
    return PrefsCodec::GetBool(Keys::adsTurnedOff, false);
}

void GameState::setAdsTurnedOff(bool off) {
    PrefsCodec::SetBool(Keys::adsTurnedOff, off);
}

// Worked out afresh on each call, so turning advertisements off takes effect at the next question.
bool GameState::videosOffered() {
    return platform().ads->providesAds() && !areAdsTurnedOff();
}

}  // namespace pawvilla
