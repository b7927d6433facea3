/*
 * Holds the one table of hooks, created on first use.
 */
#include "game/level/LevelHooks.h"

namespace pawvilla {

LevelHooks& levelHooks() {
    static LevelHooks hooks;
    return hooks;
}

void resetLevelHooks() {
    levelHooks() = LevelHooks{};
}

}  // namespace pawvilla
