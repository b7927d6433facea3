/*
 * Gives registration code and hints the same hooks from the game context.
 */
#include "game/hints/HintsHooks.h"

#include "game/data/GameContext.h"

namespace pawvilla {

HintsHooks& hintsHooks() {
    return gameContext().get<HintsHooks>();
}

}  // namespace pawvilla
