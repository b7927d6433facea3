/*
 * Implements goods that are items: their fields are read from a template, and purchase, placement
 * and ownership are passed on to GameState under the item's id. Lists use the catalogue record,
 * while a shown copy offers its own images for taps.
 */
#include "game/goods/ItemWithCells.h"

#include "engine/Image.h"
#include "engine/Templates.h"
#include "game/data/GameState.h"
#include "game/goods/GoodsHooks.h"
#include "game/goods/NestedFields.h"

namespace pawvilla {

SpriteRef ItemWithCells::getDefaultSprite() const {
    // The first authored state supplies the picture; without states there is none.
    return states.empty() ? nullptr : states.front().backgroundImage;
}

std::vector<Image*> ItemWithCells::getActiveImages() const {
    std::vector<Image*> images;
    if (Image* b = background.get()) images.push_back(b);
    if (Image* p = patch.get()) images.push_back(p);
    return images;
}

void ItemWithCells::buy() {
    GameState::addBoughtItem(id);
}

std::string ItemWithCells::getTitle() const {
    return localized(id, title);
}

void ItemWithCells::inventoryAction() {
    GameState::setItemToPlace(catalogueRecord());
    GameState::showScene(GameState::getLevel(), true, false);
}

void ItemWithCells::place(const std::string& spaceId) {
    std::vector<PlaceGroup> groups;
    // Without the hook the item is placed with an empty list of groups.
    if (auto& levelGroups = goodsHooks().levelSpaceGroups) groups = levelGroups();
    GameState::placeItem(id, spaceId, groups);
}

bool ItemWithCells::isPlaced() const {
    return GameState::isItemPlaced(id);
}

bool ItemWithCells::isGoodsBought() const {
    // Compares the prices charged, not the authored ones, so an item whose charged prices are both
    // zero counts as owned without a purchase.
    if (getPriceMoney() == 0 && getPriceGold() == 0) return true;
    return GameState::isItemBought(id);
}

void ItemWithCells::readFields(FieldReader& f) {
    Goods::readFields(f);
    shopPackId = f.string("shopPackId");
    holidayShopPackId = f.string("holidayShopPackId");
    background = f.component<Image>("background");
    patch = f.component<Image>("patch");
    // Cleared first so that reading again replaces the states instead of adding to them.
    states.clear();
    readObjectList(f, "states", [this](FieldReader& stateFields, size_t) {
        ItemState state;
        readState(stateFields, state);
        states.push_back(std::move(state));
    });
    if (states.empty()) f.error("field \"states\": an item needs at least one state");
    readCellFields(f);
}

void ItemWithCells::readState(FieldReader& f, ItemState& state) {
    state.backgroundImage = f.sprite("backgroundImage");
    state.patchImage = f.sprite("patchImage");
    readStateMotion(f, state);
}

}  // namespace pawvilla
