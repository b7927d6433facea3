/*
 * Hands out the hooks kept in the game context, shared by all callers.
 */
#include "game/visits/VisitHooks.h"

#include "game/data/GameContext.h"

namespace pawvilla {

VisitHooks& visitHooks() {
    return gameContext().get<VisitHooks>();
}

void resetVisitHooks() {
    visitHooks() = VisitHooks{};
}

}  // namespace pawvilla
