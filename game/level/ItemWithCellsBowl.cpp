// The one part of ItemWithCells that needs the level around it: the bowl its cats eat from is
// the one of the group of places it stands in. Defined here, beside the groups, so that the
// catalogue and item folders stay below the level.
#include "engine/Engine.h"
#include "game/data/CloudSettings.h"
#include "game/data/GameState.h"
#include "game/goods/Bowl.h"
#include "game/goods/ItemWithCells.h"
#include "game/level/SpaceGroup.h"

namespace pawvilla {

Bowl* ItemWithCells::getNearestBowl() {
    if (!spaceGroupsCollected_) {
        spaceGroupsCollected_ = true;
        if (Engine* e = Engine::instance())
            for (SpaceGroup* g : e->findObjectsOfType<SpaceGroup>(true)) spaceGroups_.emplace_back(g);
    }
    std::string placeId = GameState::getSpaceIdForItem(id).value_or(staticSpaceId);
    const bool oneBowl = CloudSettings::getOneBowlModeEnabled();
    for (const Ref<SpaceGroup>& ref : spaceGroups_) {
        SpaceGroup* group = ref.get();
        if (!group) continue;
        Bowl* bowl = group->getBowl();
        if (!bowl) continue;
        if (oneBowl || group->containsSpace(placeId)) return bowl;
    }
    return nullptr;
}

}  // namespace pawvilla
