#include "game/goods/GoodsRegistration.h"

#include <stdexcept>

#include "engine/Templates.h"
#include "game/data/GameState.h"
#include "game/data/StartupHooks.h"
#include "game/goods/Bowl.h"
#include "game/goods/Exchange.h"
#include "game/goods/GoodsCatalogue.h"
#include "game/goods/ItemWithCells.h"
#include "game/goods/Level.h"

namespace pawvilla {

void registerGoodsComponents(ComponentRegistry& registry) {
    registry.add<ItemWithCells>("ItemWithCells");
    registry.add<Bowl>("Bowl");
    registry.add<Level>("Level");
    registry.add<Exchange>("Exchange");
}

void registerGoodsStartup() {
    StartupHooks& hooks = startupHooks();
    std::erase_if(hooks.loaders, [](const StartupLoader& l) { return l.name == "bowls"; });
    hooks.loaders.push_back({"bowls", [] {
                                 // The item templates are read and parsed on worker threads
                                 // meanwhile; the catalogue loads from them in the next frames.
                                 GoodsCatalogue::prefetchItems();
                                 GameState::getBowls();
                                 // Bad food content stops the start, naming every file at fault.
                                 const auto& errors = GoodsCatalogue::errors();
                                 if (errors.empty()) return;
                                 std::string all;
                                 for (const auto& e : errors) all += (all.empty() ? "" : "; ") + e;
                                 throw std::runtime_error(all);
                             }});
    hooks.loadItems = [](std::function<void()> done) { GameState::asyncLoadItems(std::move(done)); };
}

}  // namespace pawvilla
