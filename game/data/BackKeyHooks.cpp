/*
 * Hands out the BackKeyHooks object that the game context holds.
 */
#include "game/data/BackKeyHooks.h"

#include "game/data/GameContext.h"

namespace pawvilla {

BackKeyHooks& backKeyHooks() {
    return gameContext().get<BackKeyHooks>();
}

}  // namespace pawvilla
