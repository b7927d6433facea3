// The wallet (two balances and their change events) and the record of what the player owns.
#include <algorithm>

#include "base/Log.h"
#include "game/data/CloudSettings.h"
#include "game/data/GameContext.h"
#include "game/data/GameState.h"
#include "game/data/Keys.h"
#include "game/data/PrefsCodec.h"
#include "game/goods/Bowl.h"
#include "game/goods/Exchange.h"
#include "game/goods/GoodsAnalytics.h"
#include "game/goods/GoodsHooks.h"
#include "game/goods/HolidayPack.h"
#include "game/goods/ItemWithCells.h"
#include "game/goods/Level.h"
#include "platform/Platform.h"

namespace pawvilla {
namespace {

KeyValueStore& store() {
    return *platform().store;
}

DateTime now() {
    return platform().clock->now();
}

bool contains(const std::vector<std::string>& list, const std::string& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// The balances are read when this runs, so they show the wallet at the moment of the report. A
// null record is reported with both prices as 0.
void reportBought(const char* type, const std::string& id, const Goods* goods) {
    reportGoodsEvent("c_bought_object", {{"type", type},
                                         {"id", id},
                                         {"price_money", std::to_string(goods ? goods->getPriceMoney() : 0)},
                                         {"price_gold", std::to_string(goods ? goods->getPriceGold() : 0)},
                                         {"money", std::to_string(GameState::getMoney())},
                                         {"gold", std::to_string(GameState::getGold())}});
}

void updateCloudCopy() {
    if (auto& update = goodsHooks().updateCloudCopy) update();
}

// The goods id the level with this scene name has in the catalogue.
std::string levelGoodsId(const std::string& levelId) {
    if (auto level = GameState::getLevelByLevelId(levelId)) return level->id;
    // Callers pass catalogue scene names only; tell the views something changed all the same.
    log::warning("No room in the catalogue has the scene name " + levelId);
    return levelId;
}

struct WalletEvents {
    Event<int> money;
    Event<int> gold;
    Event<const std::string&> bought;
    Event<int> gifts;
    Event<const std::string&, float> food;
};

WalletEvents& events() {
    return gameContext().get<WalletEvents>();
}

}  // namespace

// ---- events ----

Event<int>& GameState::moneyEvent() {
    return events().money;
}

Event<int>& GameState::goldEvent() {
    return events().gold;
}

Event<const std::string&>& GameState::boughtEvent() {
    return events().bought;
}

Event<int>& GameState::giftsEvent() {
    return events().gifts;
}

Event<const std::string&, float>& GameState::foodEvent() {
    return events().food;
}

// ---- balances ----

int GameState::getMoney() {
    // A missing key means the balance was never written, which differs from a stored 0: a player
    // who has spent everything stays at 0 instead of getting the starting sum again.
    if (store().hasKey(Keys::money)) return store().getInt(Keys::money, 0);
    // A fresh player starts with exactly what the tutorial's items cost at today's prices.
    int start = 0;
    // Nothing is stored here, so the sum is worked out anew until the first write. Tutorial items
    // priced 30 and 50 give 80.
    for (const auto& item : getAllItems())
        if (item->tutorialItem) start += item->getPriceMoney();
    return start;
}

int GameState::getGold() {
    return store().getInt(Keys::gold, 0);
}

void GameState::addMoney(int amount) {
    // Going through getMoney makes the starting sum part of the first stored balance: 80 to start
    // with plus 20 is saved as 100.
    const int balance = getMoney() + amount;
    store().setInt(Keys::money, balance);
    moneyEvent()(balance);
}

namespace {
// Spending a negative amount would add coins: always a fault of the caller, never the player's.
bool refusedAsNegative(const char* what, int amount) {
    if (amount >= 0) return false;
    log::error(std::string(what) + "(" + std::to_string(amount) +
               ") refused: a negative amount cannot be spent");
    return true;
}
}  // namespace

bool GameState::spendMoney(int amount) {
    if (refusedAsNegative("spendMoney", amount)) return false;
    const int current = getMoney();
    // An equal balance is enough, so it can go down to exactly 0. An amount of 0 passes too, and
    // still writes the balance and fires the event.
    if (current < amount) return false;
    store().setInt(Keys::money, current - amount);
    moneyEvent()(current - amount);
    return true;
}

void GameState::addGold(int amount) {
    const int balance = getGold() + amount;
    store().setInt(Keys::gold, balance);
    goldEvent()(balance);
}

bool GameState::spendGold(int amount) {
    if (refusedAsNegative("spendGold", amount)) return false;
    const int current = getGold();
    if (current < amount) return false;
    store().setInt(Keys::gold, current - amount);
    goldEvent()(current - amount);
    return true;
}

// Both events fire even when one of the amounts is 0. The report comes after both credits because
// it reads the balances back; without a point, nothing is reported.
void GameState::addPurrgems(int silver, int gold, const std::optional<std::string>& point) {
    addGold(gold);
    addMoney(silver);
    if (!point) return;
    reportGoodsEvent("c_got_money", {{"silver", std::to_string(silver)},
                                     {"gold", std::to_string(gold)},
                                     {"level", getLevel()},
                                     {"money_balance", std::to_string(getMoney())},
                                     {"gold_balance", std::to_string(getGold())},
                                     {"point", *point}});
}

// Only credits: the price is not deducted here. The currency of the price decides which side is
// paid out, so an exchange costing 200 silver and giving 10 gold adds 10 gold and ignores
// moneyToReceive. With both prices at 0 nothing is credited.
void GameState::moneyExchange(const Exchange& exchange) {
    if (exchange.getPriceMoney() > 0)
        addPurrgems(0, exchange.goldToReceive, std::nullopt);
    else if (exchange.getPriceGold() > 0)
        addPurrgems(exchange.moneyToReceive, 0, std::nullopt);
}

// ---- items ----

void GameState::addBoughtItem(const std::string& id) {
    auto bought = PrefsCodec::GetStringArray(Keys::boughtItems);
    // An id already owned is not added twice, but the event, the report and the cloud copy still
    // follow.
    if (!contains(bought, id)) bought.push_back(id);
    PrefsCodec::SetStringArray(Keys::boughtItems, bought);
    boughtEvent()(id);
    reportBought("Object", id, getItemById(id).get());
    updateCloudCopy();
}

std::vector<std::shared_ptr<ItemWithCells>> GameState::getBoughtItems() {
    const auto bought = PrefsCodec::GetStringArray(Keys::boughtItems);
    std::vector<std::shared_ptr<ItemWithCells>> out;
    // Walking getAllItems rather than the stored ids gives the result its order and drops stored
    // ids that no item has. isItemBought searches this result, so it answers false for such ids.
    for (const auto& item : getAllItems())
        if (contains(bought, item->id)) out.push_back(item);
    return out;
}

bool GameState::isItemBought(const std::string& id) {
    for (const auto& item : getBoughtItems())
        if (item->id == id) return true;
    return false;
}

void GameState::buyBowl(const std::string& id, int newPortions) {
    // Adds to the stock instead of replacing it: 2 portions left plus a pack of 3 makes 5. It is
    // stored before the event, so listeners read the new number.
    setAvailableFoodPortions(id, newPortions + getAvailableFoodPortions(id));
    boughtEvent()(id);
    reportBought("Bowl", id, getBowlById(id).get());
}

// ---- levels ----

std::vector<std::string> GameState::getBoughtLevelIds() {
    return PrefsCodec::GetStringArray(Keys::boughtLevels, CloudSettings::getFirstLevel(), 1);
}

void GameState::setBoughtLevels(const std::vector<std::string>& levels) {
    PrefsCodec::SetStringArray(Keys::boughtLevels, levels);
}

bool GameState::isLevelBought(const std::string& levelId) {
    return contains(getBoughtLevelIds(), levelId);
}

void GameState::buyLevel(const std::string& levelId) {
    auto levels = getBoughtLevelIds();
    // A level already owned ends here, so a repeated call fires no event and leaves the purchase
    // times untouched.
    if (contains(levels, levelId)) return;
    levels.push_back(levelId);
    setBoughtLevels(levels);
    // Listeners get the catalogue id, while the stored list holds scene names.
    boughtEvent()(levelGoodsId(levelId));
    updateCloudCopy();
    // Tested after the push, so this is set by the purchase that takes the list from one level to
    // two; the last purchase time is overwritten with each new level.
    if (levels.size() == 2) setEventTime(Keys::Events::secondLevelBought, now());
    setEventTime(Keys::Events::lastLevelPurchase, now());
}

std::vector<std::string> GameState::getExpandedLevels() {
    return PrefsCodec::GetStringArray(Keys::expandedLevels);
}

void GameState::setExpandedLevels(const std::vector<std::string>& levels) {
    PrefsCodec::SetStringArray(Keys::expandedLevels, levels);
}

bool GameState::isLevelExpanded(const std::string& levelId) {
    return contains(getExpandedLevels(), levelId);
}

void GameState::expandLevel(const std::string& levelId) {
    auto levels = getExpandedLevels();
    if (contains(levels, levelId)) return;
    levels.push_back(levelId);
    setExpandedLevels(levels);
    boughtEvent()(levelGoodsId(levelId));
    // The rating is worked out after the list is saved, so a hook that asks isLevelExpanded finds
    // the new level.
    if (auto& rating = goodsHooks().recomputeRating) rating(RatingPart::Interior);
    // Unlike the bought levels, this list is read without a default entry, so the first extension
    // makes its size 1, not 2.
    if (levels.size() == 1) setEventTime(Keys::Events::firstLevelExtension, now());
}

// ---- holiday packs ----

void GameState::activateHolidayShopPack(const HolidayPack& pack) {
    setHolidayPackEndTime(pack.holidayId, DateTime::fromYmd(now().year(), pack.end.mouth, pack.end.day));
}

DateTime GameState::getHolidayPackEndTime(const std::string& holidayId) {
    // A pack that was never activated reads as the minimum date, which lies before any real clock
    // time.
    return getDate(Keys::holidayPackEnd(holidayId), DateTime::minValue());
}

void GameState::setHolidayPackEndTime(const std::string& holidayId, const DateTime& date) {
    setDate(Keys::holidayPackEnd(holidayId), date);
}

}  // namespace pawvilla
