/*
 * Looks up the shared AdsHooks in the game context on every call.
 */
#include "game/ads/AdsHooks.h"

#include "game/data/GameContext.h"

namespace pawvilla {

AdsHooks& adsHooks() {
    return gameContext().get<AdsHooks>();
}

}  // namespace pawvilla
