/*
 * Keeps the hooks in the game context; a reset assigns an empty set.
 */
#include "game/goods/GoodsHooks.h"

#include "game/data/GameContext.h"

namespace pawvilla {

GoodsHooks& goodsHooks() {
    return gameContext().get<GoodsHooks>();
}

void resetGoodsHooks() {
    goodsHooks() = GoodsHooks{};
}

}  // namespace pawvilla
