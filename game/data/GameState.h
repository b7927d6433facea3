#pragma once
// The player's persistent state as the rest of the game sees it: one static facade over the save,
// plus the little process-wide state that frames scene changes. Every read of a missing value
// yields its documented default; only resetState() deletes keys.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <stack>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "base/Event.h"
#include "base/Version.h"
#include "game/data/StoredDataError.h"

namespace pawvilla {

// The stored records are declared only: a change to one rebuilds just the code that uses it.
class CatVisit;
struct Gift;
struct Location;
struct PlaceGroup;
struct PlacedItemContainer;
class SavedCatEmotion;
class Cat;
class Bowl;
class Exchange;
class Goods;
struct VisitMemory;
struct RatingMemory;
struct MoneyIndicatorMemory;
struct HolidayPack;
class ItemWithCells;
class Level;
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

    // The visits in progress, read from the save on first use and written through at once.
    std::shared_ptr<VisitMemory> visitMemory;

    // The balances the indicators showed last and the change they are counting, so that a count
    // begun on one screen goes on on the next.
    std::shared_ptr<MoneyIndicatorMemory> moneyIndicators;

    // Notification window settings already reported as unreadable ("key=value"), so that each
    // is said once.
    std::set<std::string> reportedNotificationWindows;

    // The hotel rating's parts, computed at most once each until something they follow changes.
    std::shared_ptr<RatingMemory> rating;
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
    // A stored active level that names no scene the game can open is replaced by the first level
    // (logged), so that start-up always reaches a room.
    static void checkActiveLevel();
    // Whether the engine can open a scene of that name (true without an engine).
    static bool isOpenableLevel(const std::string& level);
    static bool isTermsOfUseAccepted();
    static void acceptTermsOfUse();
    static bool isTutorialFinished();
    static void setTutorialFinished(bool finished);
    // The index of the tutorial step to show (0 when missing).
    static int getLastTutorialStep();
    static void setLastTutorialStep(int step);
    // The first photo was taken ("photo_created"); defined with the photos.
    static void onPhotoCreated();
    static bool wasPhotoCreated();
    static DateTime getFirstLaunchDate();
    static void setFirstLaunchDate(const DateTime& date);
    // True while no first launch is stored: the one test of a first launch (a day count cannot
    // tell it from a clock set back).
    static bool isFirstLaunch();
    // -1 when no first launch is stored; otherwise whole days, truncated toward zero, and 0 when
    // the clock stands before the first launch.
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

    // --- Advertising (game/ads/GameStateAds.cpp) ---
    // The silver promised for the rewarded video being shown; reading it clears it.
    static int getRewardSilver();
    static void saveRewardSilver(int silver);
    static bool wasAdShown();
    static void setAdShown();
    // Today's and all-time counts; a stored day other than today's reads 0 for today.
    static int getTodayInterstitials(const DateTime& now);
    static int getTotalInterstitials();
    static void recordInterstitialShown(const DateTime& now);
    static int getTodayRewardedVideos(const DateTime& now);
    static int getTotalRewardedVideos();
    static DateTime getLastRewardedVideoDate(const DateTime& now);
    static void recordRewardedVideoShown(const DateTime& now);
    // The player's own switch: every advertisement off.
    static bool areAdsTurnedOff();
    static void setAdsTurnedOff(bool off);
    // Whether advertisements may appear: a service that can deliver them is installed and the
    // player has not turned them off. Every "watch a video" offer hides while this is false.
    static bool videosOffered();

    static bool isFirstMinigameFinished();
    static void onFirstMinigameFinished();

    // --- Tangram (game/data/GameStateMinigames.cpp) ---
    // The model in play, "" before the first.
    static std::string getLastTangram();
    // A new model is in play: it is not finished until its end sequence.
    static void setLastTangram(const std::string& id);
    static bool isTangramFinished();
    static void onTangramFinished();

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

    // --- Goods catalogue (read-only game data; the lists live for the whole process) ---
    // Loads the item catalogue over the next frames and calls `loadFinished` once every item of
    // the list is in (at once when it already is). The list is in load order, not file order.
    static void asyncLoadItems(std::function<void()> loadFinished);
    // Before asyncLoadItems has started, loads every item template at once.
    static const std::vector<std::shared_ptr<ItemWithCells>>& getAllItems();
    static std::shared_ptr<ItemWithCells> getItemById(const std::string& id);
    static const std::vector<std::shared_ptr<Bowl>>& getBowls();
    static std::shared_ptr<Bowl> getBowlById(const std::string& id);
    static std::vector<std::shared_ptr<Bowl>> getBowlsForShop();
    // Food kinds with portions in stock.
    static std::vector<std::shared_ptr<Bowl>> getBoughtBowls();
    static const std::vector<std::shared_ptr<Level>>& getAllLevels();
    // By scene name.
    static std::shared_ptr<Level> getLevelByLevelId(const std::string& levelId);
    static std::vector<std::shared_ptr<Level>> getBoughtLevels();
    static const std::vector<std::shared_ptr<Exchange>>& getAllExchanges();
    // Whether a goods is available (a unique goods may be gated by a stored value).
    static bool isActive(const Goods* goods);
    static std::vector<std::shared_ptr<ItemWithCells>> getItemsListForShop();
    // Owned items that are available.
    static std::vector<std::shared_ptr<ItemWithCells>> getItemsListForStorage();

    // --- Wallet: silver ("money") and gold; events carry the new balance ---
    static Event<int>& moneyEvent();
    static Event<int>& goldEvent();
    // The id of the goods bought, placed, removed or refilled.
    static Event<const std::string&>& boughtEvent();
    static Event<int>& giftsEvent();
    // A place and its new food amount.
    static Event<const std::string&, float>& foodEvent();
    // While nothing is stored: the starting balance, the silver price of the tutorial's items.
    static int getMoney();
    static int getGold();
    static void addMoney(int amount);
    // False, changing nothing, when the balance is short.
    static bool spendMoney(int amount);
    static void addGold(int amount);
    static bool spendGold(int amount);
    // The credit of every reward; `point` names its source for analytics (none: not reported).
    static void addPurrgems(int silver, int gold, const std::optional<std::string>& point);
    // Credits what an exchange gives; its price is charged by the buyer.
    static void moneyExchange(const Exchange& exchange);

    // --- Owned goods ---
    static void addBoughtItem(const std::string& id);
    // Catalogue items whose ids are stored as bought, in catalogue order.
    static std::vector<std::shared_ptr<ItemWithCells>> getBoughtItems();
    static bool isItemBought(const std::string& id);
    static void buyBowl(const std::string& id, int newPortions);
    static std::vector<std::string> getBoughtLevelIds();
    static void setBoughtLevels(const std::vector<std::string>& levels);
    static bool isLevelBought(const std::string& levelId);
    static void buyLevel(const std::string& levelId);
    static std::vector<std::string> getExpandedLevels();
    static void setExpandedLevels(const std::vector<std::string>& levels);
    static bool isLevelExpanded(const std::string& levelId);
    static void expandLevel(const std::string& levelId);
    static void activateHolidayShopPack(const HolidayPack& pack);
    // The minimum date when none is stored.
    static DateTime getHolidayPackEndTime(const std::string& holidayId);
    static void setHolidayPackEndTime(const std::string& holidayId, const DateTime& date);

    // --- Placed items and bowls of the active level ---
    // A missing key reads as the empty document; so does a document that cannot be read, after
    // its text has been kept under a backup key.
    static PlacedItemContainer getPlaced(const std::string& key);
    static PlacedItemContainer getAllPlacedItems();
    static PlacedItemContainer getAllPlacedBowls();
    static void placeItem(const std::string& itemId, const std::string& spaceId,
                          const std::vector<PlaceGroup>& spaceGroups);
    static void placeBowl(const std::string& itemId, const std::string& spaceId);
    static std::vector<Location> addLocation(const std::string& itemId, const std::string& spaceId,
                                             const std::vector<Location>& locations, bool oneItemManySpaces);
    static void removeItem(const std::string& itemId);
    static void removeItemFromSpace(const std::string& spaceId);
    static bool isItemPlaced(const std::string& itemId);
    static std::shared_ptr<ItemWithCells> getItemForSpace(const std::string& spaceId);
    static std::optional<std::string> getSpaceIdForItem(const std::string& itemId);
    // A bowl place with nothing recorded gets the basic food "Bowl1".
    static std::shared_ptr<Bowl> getBowlForSpace(const std::string& spaceId);
    static void checkDefaultAnimationItems();

    // --- Food ---
    static float getAvailableFood(const std::string& spaceId);
    static void setAvailableFood(const std::string& spaceId, float value);
    static float getAllAvailableFood();
    static bool spendFood(float value, const std::string& spaceId);
    static bool refreshFood(const std::string& itemId, const std::string& spaceId);
    static int getAvailableFoodPortions(const std::string& itemId);
    static void setAvailableFoodPortions(const std::string& itemId, int portions);
    static void makeBowlsEmpty();
    static void addRefillDateTime(const DateTime& date);
    // The refills of the 30 days before `now`, in stored order.
    static std::vector<DateTime> getRefillDateTimes(const DateTime& now);
    static void setRefillDateTimes(const std::vector<DateTime>& dates);

    // --- Level change ---
    // Moves the food of the old level's bowls along and ends the visits there.
    static void setLevel(const std::string& levelId);
    static void setLevelActivationTime(const std::string& levelId, const DateTime& date);
    // Now when none is stored.
    static DateTime getLevelActivationTime(const std::string& levelId);
    static void addChangeLevelTime(const DateTime& date);
    // Ascending.
    static std::vector<DateTime> getChangeLevelsTimes();
    static void setChangeLevelsTimes(const std::vector<DateTime>& dates);

    // --- Visits in progress, visit counts, coin gifts, signature gifts, emotions ---
    // `now` is the time the caller works at; the visit generator passes past moments while it
    // replays an absence.
    // Closes (and pays) every visit whose end is not after `now`; returns the ones still going.
    static std::vector<CatVisit> getAllCatVisits(const DateTime& now);
    // How many visits last beyond `time`, and whose, as they stand: nothing is closed, paid or
    // written.
    static int countCatVisits(const DateTime& time);
    static std::vector<int32_t> visitingCatIds(const DateTime& time);
    static void saveCatVisits(std::vector<CatVisit> list);
    // Records a new visit; the cat's other visit and the cell's other visit end first, paid for
    // the time they lasted. None, changing nothing, when `visitEnd` lies before `now`.
    static std::optional<CatVisit> saveCatVisit(const Cat& cat, const std::string& cellId,
                                                const DateTime& visitEnd, const DateTime& now,
                                                const std::string& animation, int32_t imitationCatId,
                                                const std::string& imitationAnimation, bool caught,
                                                const std::string& hat);
    // Ends the visits on one cell early, paid for the time they lasted.
    static void removeVisit(const std::string& cellId, const DateTime& now);
    // Ends the visits on these cells without payment (the cells of an item taken out of the
    // level; the visit generator answers the placement records' request with the item's cells).
    static void removeCatsFromCells(const std::vector<std::string>& cellIds);
    static void saveCaught(int32_t catId);
    static std::optional<std::string> getCellIdForCat(int32_t catId, const DateTime& now);
    static DateTime getLastLeavingTime();
    static void setLastLeavingTime(const DateTime& date);
    // Zone 0 or 1 of the open level.
    static DateTime getNextGenerationTime(int zone);
    static void setNextGenerationTime(int zone, const DateTime& date);

    static int getVisitsForCat(int32_t catId);
    static void setVisitsForCat(int32_t catId, int visits);
    // The maximum date while the cat never came.
    static DateTime getFirstVisitDate(int32_t catId);
    static void setFirstVisitDate(int32_t catId, const DateTime& date);
    static DateTime getCatLastVisitDate(int32_t catId);
    static void saveCatLastVisitDate(int32_t catId, const DateTime& date);
    // Visits on the calendar day of `now`.
    static int getTodayCatVisits(int32_t catId, const DateTime& now);
    static void addCatVisit(int32_t catId, const DateTime& now);
    static int getTodayUniqueCatsVisits(const DateTime& now);

    // What one visit of `visitTimeMinutes` minutes pays, ending at `currentTime`.
    static Gift getGift(int32_t catId, int32_t visitTimeMinutes, const DateTime& currentTime);
    static std::vector<Gift> getGifts();
    static void addGift(const Gift& gift);
    static void addGifts(const std::vector<Gift>& gifts);
    static void cleanGifts();
    // Credits every pending gift at once and empties the money jar.
    static void acceptGifts();

    enum class GiftStatus : int32_t { Unknown = 0, Brought = 1, Received = 2 };
    static GiftStatus getGiftStatus(const std::string& giftId);
    static void setGiftStatus(const std::string& giftId, GiftStatus status);
    static DateTime getNextGiftItemTime();
    static void setNextGiftItemTime(const DateTime& date);

    // None is written as an empty list.
    static void saveCatEmotions(const std::optional<std::vector<SavedCatEmotion>>& emotions);
    // None when nothing is stored.
    static std::optional<std::vector<SavedCatEmotion>> getCatEmotions();
    static void saveWishList(const std::vector<std::string>& itemIds);
    static std::vector<std::string> getWishList();
};

}  // namespace pawvilla
