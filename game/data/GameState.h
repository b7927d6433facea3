#pragma once
// The player's persistent state as the rest of the game sees it: one static facade over the save,
// plus the little process-wide state that frames scene changes. Every read of a missing value
// yields its documented default; only resetState() deletes keys.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stack>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "base/Version.h"
#include "game/data/StoredDataError.h"

namespace pawvilla {

class Cat;
class Goods;
struct JsonAnimations;

// Process-wide, not saved: a new process starts with this as constructed. Hosts keep it for the
// life of the process; tests reset it so that every test starts clean.
struct GameStateContext {
    // Scene names to return to, most recent on top.
    std::stack<std::string> scenesHistory;
    // Asks the screen being opened to come back to its saved page or scroll position.
    bool needToRestoreState = false;
    // The goods handed from a list to the level about to open.
    std::shared_ptr<Goods> itemToPlace;

    // Clears the coins-for-video hint's once-per-session flag when a session ends.
    std::function<void()> clearCoinsRecommendationFlag;
};

class GameState {
public:
    static GameStateContext& context();
    static void resetContext();

    // --- Scene flow (in memory) ---
    static std::stack<std::string>& scenesHistory() { return context().scenesHistory; }
    static bool needToRestoreState() { return context().needToRestoreState; }
    static void setNeedToRestoreState(bool value) { context().needToRestoreState = value; }
    static void setItemToPlace(std::shared_ptr<Goods> goods);
    // Returns the goods and empties the slot.
    static std::shared_ptr<Goods> getItemToPlace();
    // Opens a scene in place of the current one; with `addCurrentSceneToStack` the scene shown
    // now is remembered for the way back. `restore` asks the new screen for its saved position.
    static void showScene(const std::string& sceneName, bool addCurrentSceneToStack, bool restore);
    // Back along the history; with an empty history, back to the active level.
    static void returnToPreviousScene();
    // Forgets the history and restarts through the loader, which then opens the active level.
    static void dropHistoryAndShowLevel();

    // --- Dates ---
    // Decimal text of the 64-bit binary form.
    static std::string dateTime2String(const DateTime& date);
    // Throws StoredDataError when the text is not a decimal integer.
    static DateTime string2DateTime(const std::string& text);
    // A date text under `key`; `defaultValue` when missing or empty.
    static DateTime getDate(const std::string& key, const DateTime& defaultValue);
    static void setDate(const std::string& key, const DateTime& date);
    // A string array of date texts.
    static std::vector<DateTime> getDateArray(const std::string& key);
    static bool setDateArray(const std::string& key, const std::vector<DateTime>& dates);

    // --- Counters: a long under the name ---
    static int64_t getCounter(const std::string& name);
    static void setCounter(const std::string& name, int64_t value);
    static void increaseCounter(const std::string& name);
    static void decreaseCounter(const std::string& name);

    // --- Daily counters: an int under the name, its day under name + "_last_date" ---
    // 0 when the stored count belongs to another day than `date`.
    static int getCounter(const std::string& name, const DateTime& date);
    // The caller picks where its day starts by the date it passes (now, or now minus some hours).
    static void increaseCounter(const std::string& name, const DateTime& date);
    static DateTime getEventLastDate(const std::string& name);
    static void setEventLastDate(const std::string& name, const DateTime& date);

    // --- Event times: a date under name + "_time" ---
    static void setEventTime(const std::string& name, const DateTime& time);
    static DateTime getEventTime(const std::string& name, const DateTime& defaultValue);

    // --- One-time hints and markers: a flag under "hint_" + tag + "_shown" ---
    static void onHintShown(const std::string& tag);
    static bool isHintShown(const std::string& tag);
    static void forgetHint(const std::string& tag);

    // --- Repeatable hints: the last showing under "r_hint_" + tag + "_shown" ---
    static void onRepeatableHintShown(const std::string& tag, const DateTime& time);
    static DateTime getRepeatableHintLastDate(const std::string& tag);

    // Erases the whole save. The platform's session count is kept as "session_reset" so that
    // session numbers start again from 0.
    static void resetState();

    // --- Start-up and sessions ---
    // The stored active level; when there is none, the "FirstLevelID" setting is stored and returned.
    static std::string getLevel();
    static bool isTermsOfUseAccepted();
    static void acceptTermsOfUse();
    static bool isTutorialFinished();
    static void setTutorialFinished(bool finished);
    static DateTime getFirstLaunchDate();
    static void setFirstLaunchDate(const DateTime& date);
    // -1 when no first launch is stored; otherwise whole days, truncated toward zero.
    static int getDaysSinceFirstLaunch(const DateTime& now);

    // Number of the current session; first stored when a session ends.
    static int64_t getSessionNumber();
    static void setSessionNumber(int64_t number);
    // Number of the current session within today.
    static int getTodaySessionNumber();
    static void setTodaySessionNumber(int number);
    // Bookkeeping when the game goes to the background or quits.
    static void resetSession();
    static void saveEndSessionTime();
    static DateTime getLastEndSessionTime();
    static int64_t getLastUptimeMilliseconds();

    static void saveUserVisit(const DateTime& date);
    static std::vector<DateTime> getUserVisits();
    static void saveUserVisits(const std::vector<DateTime>& visits);

    // None when missing, empty or not a version number.
    static std::optional<Version> getLastLaunchVersion();
    static void setLastLaunchVersion(const std::string& version);

    static int getSessionsSinceLastInterstitialDisplaying();
    static void setSessionsSinceLastInterstitialDisplaying(int sessions);

    static bool isFirstMinigameFinished();
    static void onFirstMinigameFinished();

    // --- Cat roster (read-only game data, loaded on first use) ---
    static const std::vector<std::shared_ptr<Cat>>& getAllCats();
    // Null for an id the roster does not know.
    static std::shared_ptr<Cat> getCatById(int32_t id);
    // Roster cats without a visit that lasts beyond `currentTime`, in roster order.
    static std::vector<std::shared_ptr<Cat>> getNotBusyCats(const DateTime& currentTime);
    static std::vector<std::shared_ptr<Cat>> getActiveCats(const DateTime& currentTime);
    // Visits in progress at `currentTime` (records, not distinct cats).
    static int getActiveCatsCount(const DateTime& currentTime);
    static const std::vector<JsonAnimations>& getJsonAnimations();

    // --- Content packs ---
    static void activateShopPack(const std::string& packId);
    static bool isPackActivated(const std::string& packId);
};

}  // namespace pawvilla
