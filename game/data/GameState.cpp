/*
 * Turns typed values into entries of the platform's key-value store and back, and keeps the
 * in-memory scene state in the current GameContext. Event times, hint dates and the days of daily
 * counters pass through getDate and setDate, which hold a date as decimal text, so an unreadable
 * text throws StoredDataError from their readers too. A daily counter is two entries, a count and
 * its day, and the count means something only together with that day.
 */
#include "game/data/GameState.h"

#include <charconv>
#include <utility>

#include "game/data/GameContext.h"
#include "game/data/Keys.h"
#include "game/data/PrefsCodec.h"
#include "platform/Platform.h"

namespace pawvilla {
namespace {

KeyValueStore& store() {
    return *platform().store;
}

}  // namespace

GameStateContext& GameState::context() {
    return gameContext().get<GameStateContext>();
}

void GameState::resetContext() {
    // Assigns over the existing part, so references obtained from context() stay valid while the
    // shared records it held are released.
    context() = GameStateContext{};
}

void GameState::setItemToPlace(std::shared_ptr<Goods> goods) {
    context().itemToPlace = std::move(goods);
}

std::shared_ptr<Goods> GameState::getItemToPlace() {
    // The exchange leaves null behind, so a second call returns null until goods are set again.
    return std::exchange(context().itemToPlace, nullptr);
}

// --- Dates ---

std::string GameState::dateTime2String(const DateTime& date) {
    return std::to_string(date.toBinary());
}

DateTime GameState::string2DateTime(const std::string& text) {
    int64_t binary = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, binary);
    // The whole text must be consumed: "123" is read, while "123x", " 123" and "+123" throw.
    if (text.empty() || ec != std::errc() || ptr != end)
        throw StoredDataError("stored date is not a decimal integer: \"" + text + "\"");
    return DateTime::fromBinary(binary);
}

DateTime GameState::getDate(const std::string& key, const DateTime& defaultValue) {
    std::string text = store().getString(key, "");
    // Empty text counts as missing; only non-empty text that is malformed throws.
    if (text.empty()) return defaultValue;
    return string2DateTime(text);
}

void GameState::setDate(const std::string& key, const DateTime& date) {
    store().setString(key, dateTime2String(date));
}

std::vector<DateTime> GameState::getDateArray(const std::string& key) {
    std::vector<DateTime> dates;
    // One unreadable entry throws, so the caller gets no partial list.
    for (const auto& text : PrefsCodec::GetStringArray(key)) dates.push_back(string2DateTime(text));
    return dates;
}

bool GameState::setDateArray(const std::string& key, const std::vector<DateTime>& dates) {
    std::vector<std::string> texts;
    texts.reserve(dates.size());
    for (const auto& d : dates) texts.push_back(dateTime2String(d));
    return PrefsCodec::SetStringArray(key, texts);
}

// --- Counters ---

int64_t GameState::getCounter(const std::string& name) {
    return PrefsCodec::GetLong(name, 0);
}

void GameState::setCounter(const std::string& name, int64_t value) {
    PrefsCodec::SetLong(name, value);
}

void GameState::increaseCounter(const std::string& name) {
    setCounter(name, getCounter(name) + 1);
}

void GameState::decreaseCounter(const std::string& name) {
    // There is no floor: a missing counter reads as 0 and becomes -1.
    setCounter(name, getCounter(name) - 1);
}

// --- Daily counters ---

int GameState::getCounter(const std::string& name, const DateTime& date) {
    // Both sides are cut to midnight, and a later stored day mismatches just as an earlier one
    // does.
    if (date.date() != getEventLastDate(name)) return 0;
    return store().getInt(name, 0);
}

void GameState::increaseCounter(const std::string& name, const DateTime& date) {
    DateTime day = date.date();
    // The count is read before the day is stamped. With 5 stored for yesterday, getCounter gives 0
    // and 1 is written; stamping first would make the old 5 look like today's and yield 6.
    store().setInt(name, getCounter(name, day) + 1);
    setEventLastDate(name, day);
}

DateTime GameState::getEventLastDate(const std::string& name) {
    return getDate(Keys::dailyCounterLastDate(name), DateTime::minValue()).date();
}

void GameState::setEventLastDate(const std::string& name, const DateTime& date) {
    setDate(Keys::dailyCounterLastDate(name), date);
}

// --- Event times ---

void GameState::setEventTime(const std::string& name, const DateTime& time) {
    setDate(Keys::eventTime(name), time);
}

DateTime GameState::getEventTime(const std::string& name, const DateTime& defaultValue) {
    return getDate(Keys::eventTime(name), defaultValue);
}

// --- Hints ---

void GameState::onHintShown(const std::string& tag) {
    PrefsCodec::SetBool(Keys::hintShown(tag), true);
}

bool GameState::isHintShown(const std::string& tag) {
    return PrefsCodec::GetBool(Keys::hintShown(tag));
}

// Written as false rather than deleted: erasing keys is reserved for a full reset.
void GameState::forgetHint(const std::string& tag) {
    PrefsCodec::SetBool(Keys::hintShown(tag), false);
}

void GameState::onRepeatableHintShown(const std::string& tag, const DateTime& time) {
    setDate(Keys::repeatableHintShown(tag), time);
}

DateTime GameState::getRepeatableHintLastDate(const std::string& tag) {
    // A hint never shown gets the earliest date, so it compares as long past.
    return getDate(Keys::repeatableHintShown(tag), DateTime::minValue());
}

// --- Reset ---

void GameState::resetState() {
    store().deleteAll();
    // Written after the wipe, which would otherwise erase it too. The in-memory context is not
    // touched here.
    PrefsCodec::SetLong(Keys::sessionReset, platform().appInfo->sessionCount());
}

}  // namespace pawvilla
