/*
 * Keeps the one set of hooks, created on first use.
 */
#include "game/goods/GoodsHooks.h"

namespace pawvilla {

GoodsHooks& goodsHooks() {
    static GoodsHooks hooks;
    return hooks;
}

void resetGoodsHooks() {
    goodsHooks() = GoodsHooks{};
}

}  // namespace pawvilla
