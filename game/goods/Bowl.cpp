/*
 * Defines how food is bought, named, placed and loaded; the work on stock and rooms is passed to
 * GameState.
 */
#include "game/goods/Bowl.h"

#include "engine/Image.h"
#include "engine/Templates.h"
#include "game/data/GameState.h"
#include "game/goods/NestedFields.h"

namespace pawvilla {

SpriteRef Bowl::getDefaultSprite() const {
    // A food without pictures has no default sprite.
    return states.empty() ? nullptr : states.back();
}

std::vector<Image*> Bowl::getActiveImages() const {
    if (Image* i = image.get()) return {i};
    return {};
}

void Bowl::buy() {
    GameState::buyBowl(id, 1);
}

std::string Bowl::getTitle() const {
    return localized(id, title);
}

void Bowl::inventoryAction() {
    // The item is set before the level is shown, so it is already there when the scene comes up.
    GameState::setItemToPlace(catalogueRecord());
    GameState::showScene(GameState::getLevel(), true, false);
}

void Bowl::place(const std::string& spaceId) {
    GameState::placeBowl(id, spaceId);
}

void Bowl::readFields(FieldReader& f) {
    Goods::readFields(f);
    portionsPerPack = f.integer("portionsPerPack", 3);
    priceForPack = f.integer("priceForPack");
    score = f.number("score");
    states = readSpriteList(f, "states");
    image = f.component<Image>("image");
}

}  // namespace pawvilla
