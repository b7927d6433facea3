/*
 * Keeps the places found under its node and filters them at each query, so places that are being
 * destroyed drop out of the answers without a new collection.
 */
#include "game/level/SpaceGroup.h"

#include "engine/Node.h"
#include "game/goods/Bowl.h"
#include "game/level/SpaceToPlaceItem.h"

namespace pawvilla {

std::vector<SpaceToPlaceItem*> SpaceGroup::getSpaces() const {
    std::vector<SpaceToPlaceItem*> out;
    for (const auto& s : spaces)
        if (SpaceToPlaceItem* p = s.get(); p && !p->isDestroying() && !p->node().isDestroyingInHierarchy())
            out.push_back(p);
    return out;
}

bool SpaceGroup::containsSpace(const std::string& spaceId) const {
    for (SpaceToPlaceItem* s : getSpaces())
        if (s->getSpaceId() == spaceId) return true;
    return false;
}

Bowl* SpaceGroup::getBowl() const {
    SpaceToPlaceItem* place = spaceForBowl.get();
    if (!place || place->node().isDestroyingInHierarchy()) return nullptr;
    // The food place may be empty or hold another kind of goods; the cast gives null for both.
    return dynamic_cast<Bowl*>(place->item.get());
}

void SpaceGroup::collectSpaces() {
    spaces.clear();
    for (SpaceToPlaceItem* s : node().getComponentsInChildren<SpaceToPlaceItem>(true)) spaces.emplace_back(s);
}

}  // namespace pawvilla
