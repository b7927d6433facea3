/*
 * Gives out the StartupHooks kept in the game context and gathers start failures there, skipping a
 * reason whose text is already present.
 */
#include "game/data/StartupHooks.h"

#include "game/data/GameContext.h"

namespace pawvilla {

StartupHooks& startupHooks() {
    return gameContext().get<StartupHooks>();
}

void failStart(const std::string& why) {
    std::string& failure = startupHooks().startFailure;
    if (failure.find(why) != std::string::npos) return;
    failure += (failure.empty() ? "" : "\n") + why;
}

void resetStartupHooks() {
    startupHooks() = StartupHooks{};
}

}  // namespace pawvilla
