/*
 * Treats a room as goods by asking GameState about ownership and the active room, and
 * CloudSettings about prices, at the time of the call. The object therefore keeps no copy of
 * either. The scene name in `level` is the key for buying, moving in and both checks, so loading
 * reports an error when it is empty.
 */
#include "game/goods/Level.h"

#include <cmath>

#include "engine/Templates.h"
#include "game/data/CloudSettings.h"
#include "game/data/GameState.h"
#include "game/data/Keys.h"
#include "platform/Platform.h"

namespace pawvilla {

void Level::buy() {
    GameState::buyLevel(level);
}

void Level::inventoryAction() {
    GameState::setLevel(level);
    GameState::showScene(level, false, false);
}

bool Level::isPlaced() const {
    return level == GameState::getLevel();
}

bool Level::isGoodsBought() const {
    return GameState::isLevelBought(level);
}

int Level::getPriceGold() const {
    return CloudSettings::getHalfInteriorPrice();
}

int Level::getExtensionPrice() const {
    return level == CloudSettings::getFirstLevel() ? CloudSettings::getFirstInteriorExtensionPrice()
                                                   : CloudSettings::getInteriorExtensionPrice();
}

int Level::getFullPrice() const {
    const int full = CloudSettings::getFullInteriorPrice();
    if (!isSaleActive()) return full;
    // The discount divides the price and the cast drops the fraction: a full price of 100 with a
    // discount of 3 gives 33.
    const float factor = 1.0f / CloudSettings::getInteriorDiscount();
    // A discount of 0 (or garbage) would make the factor infinite; charge the plain price then.
    if (!std::isfinite(factor) || factor <= 0) return full;
    return static_cast<int>(static_cast<float>(full) * factor);
}

bool Level::isSaleActive() {
    // Without a recorded start the hours count from the earliest date, which puts them past any
    // ordinary duration.
    const DateTime start = GameState::getEventTime(Keys::Events::interiorsSale, DateTime::minValue());
    const double hours = (platform().clock->now() - start).totalHours();
    return hours < CloudSettings::getInteriorDiscountDuration() && GameState::getExpandedLevels().size() < 2;
}

void Level::readFields(FieldReader& f) {
    Goods::readFields(f);
    level = f.string("level");
    if (level.empty()) f.error("field \"level\" is required: the room's scene name");
    imageForShop = f.sprite("imageForShop");
}

}  // namespace pawvilla
