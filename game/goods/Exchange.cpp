/*
 * Passes a purchase to GameState and checks the prices of an exchange when it is loaded.
 */
#include "game/goods/Exchange.h"

#include "engine/Templates.h"
#include "game/data/GameState.h"

namespace pawvilla {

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
    // The two tests agree when both prices are zero or both are set, the two cases refused here.
    if ((priceMoney != 0) == (priceGold != 0))
        f.error("an exchange needs exactly one non-zero price (priceMoney or priceGold)");
}

}  // namespace pawvilla
