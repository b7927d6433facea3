#include "game/goods/GoodsRegistration.h"

#include "engine/Templates.h"
#include "game/data/GameState.h"
#include "game/goods/Bowl.h"
#include "game/goods/Exchange.h"
#include "game/goods/ItemWithCells.h"
#include "game/goods/Level.h"
#include "game/menus/StartupHooks.h"

namespace pawvilla {

void registerGoodsComponents(ComponentRegistry& registry) {
    registry.add<ItemWithCells>("ItemWithCells");
    registry.add<Bowl>("Bowl");
    registry.add<Level>("Level");
    registry.add<Exchange>("Exchange");
}

void registerGoodsStartup() {
    StartupHooks& hooks = startupHooks();
    hooks.loaders.push_back({"bowls", [] { GameState::getBowls(); }});
    hooks.loadItems = [](std::function<void()> done) { GameState::asyncLoadItems(std::move(done)); };
}

}  // namespace pawvilla
