// Per level: which item stands at which place and which food kind in which bowl; the food in the
// bowls, the portions in stock, and what a change of level does to them.
#include <algorithm>
#include <map>
#include <utility>

#include "base/Log.h"
#include "engine/Engine.h"
#include "game/data/CatVisit.h"
#include "game/data/CloudSettings.h"
#include "game/data/GameContext.h"
#include "game/data/GameState.h"
#include "game/data/Keys.h"
#include "game/data/PlaceGroup.h"
#include "game/data/PlacedItemContainer.h"
#include "game/goods/Bowl.h"
#include "game/goods/GoodsAnalytics.h"
#include "game/goods/GoodsHooks.h"
#include "game/goods/ItemWithCells.h"
#include "platform/Platform.h"

namespace pawvilla {
namespace {

constexpr char BasicFood[] = "Bowl1";
constexpr char EndlessFood[] = "Bowl5";
// What an item must offer beyond these for the visitor notification to be worth planning.
const std::vector<std::string> IdleAnimations = {"Animation_8", "Animation_10"};
constexpr double KeptDays = 30.0;

KeyValueStore& store() {
    return *platform().store;
}

DateTime now() {
    return platform().clock->now();
}

std::string shownScene() {
    Engine* engine = Engine::instance();
    return engine ? engine->currentSceneName() : std::string();
}

void reportRemoved(const Location& l) {
    reportGoodsEvent("c_removed_object", {{"id", l.item_id}, {"cell_id", l.space_id}});
}

void reportSetUp(const char* type, const std::string& itemId, const std::string& spaceId) {
    reportGoodsEvent("c_set_up_object",
                     {{"type", type}, {"id", itemId}, {"scene", shownScene()}, {"cell_id", spaceId}});
}

void cancel(GoodsNotification kind) {
    if (auto& hook = goodsHooks().cancelNotification) hook(kind);
}

void recompute(RatingPart part) {
    if (auto& hook = goodsHooks().recomputeRating) hook(part);
}

void startGeneration(const std::string& spaceId) {
    if (auto& hook = goodsHooks().startGeneration) hook(spaceId);
}

void removeCatsFromItem(const std::string& itemId) {
    if (auto& hook = goodsHooks().removeCatsFromItem) hook(itemId);
}

std::string backupKey(const std::string& key);

// A stored list with records that could not be read is kept aside before it is first replaced.
void writePlaced(const std::string& key, const PlacedItemContainer& doc) {
    if (store().hasKey(key)) {
        const std::string old = store().getString(key, "");
        size_t skipped = 0;
        if (PlacedItemContainer::fromJson(old, &skipped) && skipped > 0) {
            const std::string backup = backupKey(key);
            store().setString(backup, old);
            log::error("The stored document " + key +
                       " held placements that could not be read; its text is kept under " + backup);
        }
    }
    store().setString(key, doc.toJson());
}

std::string itemsKey() {
    return Keys::placedItems(GameState::getLevel());
}

std::string bowlsKey() {
    return Keys::placedBowls(GameState::getLevel());
}

// A key for the unreadable text that no other key uses.
std::string backupKey(const std::string& key) {
    const std::string base = key + "_backup_" + now().toIsoString();
    std::string candidate = base;
    for (int n = 2; store().hasKey(candidate); ++n) candidate = base + "_" + std::to_string(n);
    return candidate;
}

std::vector<DateTime> keepRecent(std::vector<DateTime> dates, const DateTime& reference) {
    dates.erase(std::remove_if(dates.begin(), dates.end(),
                               [&](const DateTime& d) { return (reference - d).totalDays() >= KeptDays; }),
                dates.end());
    return dates;
}

// The placement documents as last parsed, with the text they were parsed from.
struct PlacementCache {
    std::map<std::string, std::pair<std::string, PlacedItemContainer>> lastRead;
};

}  // namespace

// ---- placement documents ----

PlacedItemContainer GameState::getPlaced(const std::string& key) {
    if (!store().hasKey(key)) return {};
    const std::string text = store().getString(key, "");
    // The visit generator asks for every candidate; a document is parsed again only when its
    // text changed.
    auto& lastRead = gameContext().get<PlacementCache>().lastRead;
    if (auto it = lastRead.find(key); it != lastRead.end() && it->second.first == text)
        return it->second.second;
    size_t skipped = 0;
    if (auto doc = PlacedItemContainer::fromJson(text, &skipped)) {
        // Said once for each text: the rest of the room is shown, and nothing is written until
        // the player changes this list.
        if (skipped > 0)
            log::error(
                "The stored document " + key + ": " + std::to_string(skipped) +
                " placement(s) could not be read and are left out; the text is kept aside when the list "
                "next changes");
        lastRead[key] = {text, *doc};
        return *doc;
    }
    // Unreadable: the player's placements must not be lost silently, nor break the level. Keep
    // the text aside for support, then start this level over from an empty document.
    const std::string backup = backupKey(key);
    store().setString(backup, text);
    store().setString(key, PlacedItemContainer::emptyDocument);
    log::error("The stored document " + key + " could not be read; its text is kept under " + backup +
               " and the level starts empty");
    return {};
}

PlacedItemContainer GameState::getAllPlacedItems() {
    return getPlaced(itemsKey());
}

PlacedItemContainer GameState::getAllPlacedBowls() {
    return getPlaced(bowlsKey());
}

std::vector<Location> GameState::addLocation(const std::string& itemId, const std::string& spaceId,
                                             const std::vector<Location>& locations, bool oneItemManySpaces) {
    std::vector<Location> list = locations;
    for (size_t i = list.size(); i-- > 0;) {
        if (list[i].space_id == spaceId) {
            reportRemoved(list[i]);
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            // Another food kind in a bowl starts from an empty bowl.
            if (oneItemManySpaces) setAvailableFood(spaceId, 0);
        } else if (!oneItemManySpaces && list[i].item_id == itemId) {
            // An item stands in one place only.
            reportRemoved(list[i]);
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    list.emplace_back(itemId, spaceId);
    log::debug("SetUp: " + itemId);
    reportSetUp(oneItemManySpaces ? "Bowl" : "Object", itemId, spaceId);
    return list;
}

void GameState::placeItem(const std::string& itemId, const std::string& spaceId,
                          const std::vector<PlaceGroup>& spaceGroups) {
    PlacedItemContainer doc = getAllPlacedItems();
    checkDefaultAnimationItems();

    // An empty group starts receiving cats. The item document holds no food and nothing at the
    // special guests' places, so any catalogue item stored in the group is one shown there.
    for (const PlaceGroup& group : spaceGroups) {
        if (!group.containsSpace(spaceId)) continue;
        bool showsItem = std::any_of(doc.locations.begin(), doc.locations.end(), [&](const Location& l) {
            return group.containsSpace(l.space_id) && getItemById(l.item_id) != nullptr;
        });
        if (!showsItem) startGeneration(spaceId);
        break;
    }

    for (const Location& l : doc.locations) {
        if (l.space_id != spaceId) continue;
        if (l.item_id != itemId) removeCatsFromItem(l.item_id);
        break;
    }

    doc.locations = addLocation(itemId, spaceId, doc.locations, false);
    writePlaced(itemsKey(), doc);
    recompute(RatingPart::Objects);
    recompute(RatingPart::Capacity);
}

void GameState::placeBowl(const std::string& itemId, const std::string& spaceId) {
    PlacedItemContainer doc = getAllPlacedBowls();
    doc.locations = addLocation(itemId, spaceId, doc.locations, true);
    writePlaced(bowlsKey(), doc);
}

void GameState::removeItem(const std::string& itemId) {
    PlacedItemContainer doc = getAllPlacedItems();
    std::erase_if(doc.locations, [&](const Location& l) { return l.item_id == itemId; });
    writePlaced(itemsKey(), doc);
    boughtEvent()(itemId);
    reportGoodsEvent("c_removed_object", {{"id", itemId}});
    removeCatsFromItem(itemId);
    if (!doc.locations.empty()) {
        checkDefaultAnimationItems();
    } else {
        cancel(GoodsNotification::Visitor);
        cancel(GoodsNotification::CoinsReminder);
    }
    recompute(RatingPart::Objects);
    recompute(RatingPart::Capacity);
}

void GameState::removeItemFromSpace(const std::string& spaceId) {
    PlacedItemContainer doc = getAllPlacedItems();
    auto first = std::find_if(doc.locations.begin(), doc.locations.end(),
                              [&](const Location& l) { return l.space_id == spaceId; });
    if (first != doc.locations.end()) reportRemoved(*first);
    std::erase_if(doc.locations, [&](const Location& l) { return l.space_id == spaceId; });
    writePlaced(itemsKey(), doc);
}

bool GameState::isItemPlaced(const std::string& itemId) {
    const auto doc = getAllPlacedItems();
    return std::any_of(doc.locations.begin(), doc.locations.end(),
                       [&](const Location& l) { return l.item_id == itemId; });
}

std::shared_ptr<ItemWithCells> GameState::getItemForSpace(const std::string& spaceId) {
    for (const Location& l : getAllPlacedItems().locations)
        if (l.space_id == spaceId) return getItemById(l.item_id);
    return nullptr;
}

std::optional<std::string> GameState::getSpaceIdForItem(const std::string& itemId) {
    for (const Location& l : getAllPlacedItems().locations)
        if (l.item_id == itemId) return l.space_id;
    return std::nullopt;
}

std::shared_ptr<Bowl> GameState::getBowlForSpace(const std::string& spaceId) {
    for (const Location& l : getAllPlacedBowls().locations)
        if (l.space_id == spaceId) return getBowlById(l.item_id);
    // Every bowl place shows at least the basic food.
    placeBowl(BasicFood, spaceId);
    return getBowlById(BasicFood);
}

void GameState::checkDefaultAnimationItems() {
    int offering = 0;
    if (auto& cells = goodsHooks().cellsWithAnimationSupport) {
        for (const Location& l : getAllPlacedItems().locations)
            if (auto item = getItemById(l.item_id))
                if (!cells(*item, IdleAnimations, true).empty()) ++offering;
    }
    if (offering == 0) {
        cancel(GoodsNotification::Visitor);
        return;
    }
    const DateTime next = getNextGiftItemTime();
    if (next > now())
        if (auto& plan = goodsHooks().planVisitorNotification) plan(next);
}

// ---- food ----

float GameState::getAvailableFood(const std::string& spaceId) {
    return store().getFloat(Keys::availableFood(spaceId), 0.0f);
}

void GameState::setAvailableFood(const std::string& spaceId, float value) {
    if (value <= 0) value = 0;
    store().setFloat(Keys::availableFood(spaceId), value);
    foodEvent()(spaceId, value);
}

float GameState::getAllAvailableFood() {
    float total = 0;
    for (const Location& l : getAllPlacedBowls().locations) total += getAvailableFood(l.space_id);
    return total;
}

bool GameState::spendFood(float value, const std::string& spaceId) {
    const float food = getAvailableFood(spaceId);
    if (food <= 0) return false;
    // A bowl with less than asked is emptied, and the visit still counts as fed.
    setAvailableFood(spaceId, std::max(food - value, 0.0f));
    if (getAllAvailableFood() <= 0) cancel(GoodsNotification::CoinsReminder);
    recompute(RatingPart::Food);
    return true;
}

bool GameState::refreshFood(const std::string& itemId, const std::string& spaceId) {
    const int portions = getAvailableFoodPortions(itemId);
    if (portions <= 0) return false;
    const bool endless = itemId == BasicFood || itemId == EndlessFood;
    const float old = getAvailableFood(spaceId);
    // The endless kinds keep their stock untouched.
    if (!endless) setAvailableFoodPortions(itemId, portions - 1);
    boughtEvent()(itemId);
    setAvailableFood(spaceId, CloudSettings::getMaxFoodSize());
    if (old <= 0) startGeneration(spaceId);
    reportGoodsEvent("c_refilled_bowl", {{"cell_id", spaceId}});
    addRefillDateTime(now());
    recompute(RatingPart::Food);
    return true;
}

int GameState::getAvailableFoodPortions(const std::string& itemId) {
    if (itemId == BasicFood) return 1;
    return store().getInt(Keys::availableRefreshes(itemId), 0);
}

void GameState::setAvailableFoodPortions(const std::string& itemId, int portions) {
    store().setInt(Keys::availableRefreshes(itemId), portions);
}

void GameState::makeBowlsEmpty() {
    for (const Location& l : getAllPlacedBowls().locations) setAvailableFood(l.space_id, 0);
}

void GameState::addRefillDateTime(const DateTime& date) {
    auto dates = getRefillDateTimes(now());
    dates.push_back(date);
    setRefillDateTimes(dates);
}

std::vector<DateTime> GameState::getRefillDateTimes(const DateTime& reference) {
    return keepRecent(getDateArray(Keys::refillDatetimes), reference);
}

void GameState::setRefillDateTimes(const std::vector<DateTime>& dates) {
    setDateArray(Keys::refillDatetimes, dates);
}

// ---- level change ----

void GameState::setLevel(const std::string& levelId) {
    const std::string oldLevel = getLevel();
    if (levelId == oldLevel) return;

    // The food follows the player into the next room.
    const PlacedItemContainer oldBowls = getAllPlacedBowls();
    if (getAllAvailableFood() > 0) {
        std::vector<BowlCarrier> carried;
        for (const Location& l : oldBowls.locations) {
            const float food = getAvailableFood(l.space_id);
            if (food <= 0) continue;
            if (auto bowl = getBowlById(l.item_id)) carried.push_back({bowl, food});
        }
        if (auto& handOver = goodsHooks().handOverOldLevelBowls) handOver(std::move(carried));
    }
    makeBowlsEmpty();
    for (const Location& l : oldBowls.locations) reportRemoved(l);
    for (const Location& l : getAllPlacedItems().locations) reportRemoved(l);

    store().setString(Keys::activeLevel, levelId);

    const PlacedItemContainer newBowls = getAllPlacedBowls();
    const PlacedItemContainer newItems = getAllPlacedItems();
    for (const Location& l : newBowls.locations) reportSetUp("Bowl", l.item_id, l.space_id);
    for (const Location& l : newItems.locations) reportSetUp("Object", l.item_id, l.space_id);

    // Visits that are over have earned their gifts: they pay into the jar first. The visits
    // still going end without paying: their cats sat in the room the player left.
    getAllCatVisits(now());
    if (auto& clear = goodsHooks().clearVisits) clear();
    if (auto& reset = goodsHooks().resetLevelScroller) reset();

    if (newItems.locations.empty() || getAllAvailableFood() <= 0) cancel(GoodsNotification::CoinsReminder);
    if (newItems.locations.empty()) cancel(GoodsNotification::Visitor);

    const DateTime t = now();
    setLevelActivationTime(levelId, t);
    addChangeLevelTime(t);
    reportGoodsEvent("c_set_up_level",
                     {{"type", isLevelExpanded(levelId) ? "Extended" : "Base"}, {"id", levelId}});
    checkDefaultAnimationItems();
    if (auto& rating = goodsHooks().resetShownRating) rating(levelId);
}

void GameState::setLevelActivationTime(const std::string& levelId, const DateTime& date) {
    setDate(Keys::levelActivationTime(levelId), date);
}

DateTime GameState::getLevelActivationTime(const std::string& levelId) {
    return getDate(Keys::levelActivationTime(levelId), now());
}

void GameState::addChangeLevelTime(const DateTime& date) {
    auto dates = getChangeLevelsTimes();
    dates.push_back(date);
    setChangeLevelsTimes(keepRecent(std::move(dates), now()));
}

std::vector<DateTime> GameState::getChangeLevelsTimes() {
    auto dates = getDateArray(Keys::levelChangeTimes);
    std::sort(dates.begin(), dates.end());
    return dates;
}

void GameState::setChangeLevelsTimes(const std::vector<DateTime>& dates) {
    setDateArray(Keys::levelChangeTimes, dates);
}

}  // namespace pawvilla
