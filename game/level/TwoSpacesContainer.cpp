/*
 * Collects the places that are direct children of its node and, when an item goes into one,
 * removes the stored items of the places it clashes with. itemPlaced changes the stored placement
 * and leaves the other place's item reference as it is.
 */
#include "game/level/TwoSpacesContainer.h"

#include "engine/Node.h"
#include "game/data/GameState.h"
#include "game/goods/Goods.h"
#include "game/goods/GoodsHooks.h"
#include "game/level/SpaceToPlaceItem.h"

namespace pawvilla {

void TwoSpacesContainer::collectSpaces() {
    spaces.clear();
    for (auto& child : node().children())
        if (SpaceToPlaceItem* s = child->getComponent<SpaceToPlaceItem>()) spaces.emplace_back(s);
}

std::vector<SpaceToPlaceItem*> TwoSpacesContainer::getSpaces() const {
    std::vector<SpaceToPlaceItem*> out;
    for (const auto& s : spaces)
        if (SpaceToPlaceItem* p = s.get()) out.push_back(p);
    return out;
}

void TwoSpacesContainer::itemPlaced(SpaceToPlaceItem& space) {
    for (SpaceToPlaceItem* other : getSpaces()) {
        if (other == &space) continue;
        // Two small places may both be filled; a clash needs a large place on at least one side.
        if (!space.spaceForLargeItem && !other->spaceForLargeItem) continue;
        if (Goods* shown = other->item.get()) {
            if (auto& removeCats = goodsHooks().removeCatsFromItem) removeCats(shown->id);
        }
        GameState::removeItemFromSpace(other->getSpaceId());
    }
}

void TwoSpacesContainer::start() {
    if (spaces.empty()) collectSpaces();
}

}  // namespace pawvilla
