/*
 * Loads a currency exchange from the catalogue, reports inconsistent prices, and on purchase hands
 * itself to GameState, which credits the coins.
 */
#include "game/goods/Exchange.h"

#include <algorithm>

#include "engine/Templates.h"
#include "game/data/GameState.h"

namespace pawvilla {

int Exchange::getPriceMoney() const {
    return std::max(priceMoney, 0);
}

int Exchange::getPriceGold() const {
    return std::max(priceGold, 0);
}

void Exchange::buy() {
    GameState::moneyExchange(*this);
}

std::string Exchange::getTitle() const {
    return localized(title, title);
}

void Exchange::readFields(FieldReader& f) {
    Goods::readFields(f);
    sprite = f.sprite("sprite");
    moneyToReceive = f.integer("moneyToReceive");
    goldToReceive = f.integer("goldToReceive");
    // Equal tests mean both prices are zero or both are set: 100 and 0 passes, while 0 and 0 or
    // 100 and 5 is reported.
    if ((priceMoney != 0) == (priceGold != 0))
        f.error("an exchange needs exactly one non-zero price (priceMoney or priceGold)");
    if (priceMoney < 0 || priceGold < 0 || moneyToReceive < 0 || goldToReceive < 0)
        f.error("an exchange's prices and the coins it gives are never negative");
}

}  // namespace pawvilla
