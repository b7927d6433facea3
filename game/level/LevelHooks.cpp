/*
 * Keeps the level's hooks in the game context, shared by all callers.
 */
#include "game/level/LevelHooks.h"

#include "game/data/GameContext.h"

namespace pawvilla {

LevelHooks& levelHooks() {
    return gameContext().get<LevelHooks>();
}

void resetLevelHooks() {
    levelHooks() = LevelHooks{};
}

}  // namespace pawvilla
