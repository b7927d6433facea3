// Catalogue queries that filter by availability and by what the player owns.
#include <algorithm>

#include "game/data/GameState.h"
#include "game/data/PrefsCodec.h"
#include "game/goods/Bowl.h"
#include "game/goods/ItemWithCells.h"
#include "game/goods/Level.h"
#include "platform/Platform.h"

namespace pawvilla {

// Goods that are not unique, or have no condition key, are active without a look at the store. For
// the rest the stored value must equal the configured one; an absent number reads as -1, so a
// condition value of -1 matches a key that was never stored.
bool GameState::isActive(const Goods* goods) {
    if (!goods) return false;
    if (!goods->unique || goods->uniqueGoodsConditionKey.empty()) return true;
    const KeyValueStore& store = *platform().store;
    const std::string& key = goods->uniqueGoodsConditionKey;
    switch (goods->conditionType) {
        case Goods::ConditionValueType::IntType:
            return store.getInt(key, -1) == goods->uniqueGoodsConditionIntValue;
        case Goods::ConditionValueType::FloatType:
            return store.getFloat(key, -1.0f) == goods->uniqueGoodsConditionFloatValue;
        case Goods::ConditionValueType::StringType:
            return store.getString(key) == goods->uniqueGoodsConditionStringValue;
    }
    // Reached only by a conditionType outside the three cases, which counts as inactive.
    return false;
}

std::vector<std::shared_ptr<Bowl>> GameState::getBowlsForShop() {
    std::vector<std::shared_ptr<Bowl>> out;
    for (const auto& b : getBowls())
        if (isActive(b.get())) out.push_back(b);
    return out;
}

std::vector<std::shared_ptr<Bowl>> GameState::getBoughtBowls() {
    std::vector<std::shared_ptr<Bowl>> out;
    // The portions in stock decide, not isGoodsBought(), which is false for food in any case.
    for (const auto& b : getBowls())
        if (getAvailableFoodPortions(b->id) > 0) out.push_back(b);
    return out;
}

std::vector<std::shared_ptr<Level>> GameState::getBoughtLevels() {
    const auto owned = getBoughtLevelIds();
    std::vector<std::shared_ptr<Level>> out;
    // Walking the catalogue keeps its order, whatever the order of the owned ids.
    for (const auto& l : getAllLevels())
        if (std::find(owned.begin(), owned.end(), l->level) != owned.end()) out.push_back(l);
    return out;
}

std::vector<std::shared_ptr<ItemWithCells>> GameState::getItemsListForShop() {
    const DateTime today = platform().clock->now().date();
    std::vector<std::shared_ptr<ItemWithCells>> out;
    for (const auto& item : getAllItems()) {
        // A unique item whose prices both come to zero after the coefficient is not for sale.
        if (item->unique && item->getPriceMoney() + item->getPriceGold() == 0) continue;
        if (!isActive(item.get())) continue;
        if (item->disableForNewUsers) continue;
        if (!item->shopPackId.empty() && !isPackActivated(item->shopPackId)) continue;
        // Compared by day, so an item whose pack ends today is still listed until the date
        // changes.
        if (!item->holidayShopPackId.empty() && getHolidayPackEndTime(item->holidayShopPackId).date() < today)
            continue;
        out.push_back(item);
    }
    return out;
}

std::vector<std::shared_ptr<ItemWithCells>> GameState::getItemsListForStorage() {
    std::vector<std::shared_ptr<ItemWithCells>> out;
    for (const auto& item : getAllItems())
        if (item->isGoodsBought() && isActive(item.get())) out.push_back(item);
    return out;
}

}  // namespace pawvilla
