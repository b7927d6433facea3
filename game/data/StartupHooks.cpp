#include "game/data/StartupHooks.h"

namespace pawvilla {

StartupHooks& startupHooks() {
    static StartupHooks hooks;
    return hooks;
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
