#include "game/data/StartupHooks.h"

namespace pawvilla {

StartupHooks& startupHooks() {
    static StartupHooks hooks;
    return hooks;
}

void resetStartupHooks() {
    startupHooks() = StartupHooks{};
}

}  // namespace pawvilla
