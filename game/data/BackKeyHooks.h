#pragma once
// What the back key (Escape on the desktop) asks of the features above the pause listener. It
// closes the topmost thing first: an open drop-down, then the top dialog, then an open panel,
// and only then leaves the screen. At the level, where there is nothing to leave to, it opens
// the settings panel. A hook left empty is skipped.
#include <functional>

namespace pawvilla {

struct BackKeyHooks {
    // Closes the topmost drop-down, dialog or panel of the scene; true when the key was used
    // (also when the top dialog cannot be closed by it and so swallows it).
    std::function<bool()> closeTopmost;
    // The key at the level with nothing open over it.
    std::function<void()> atLevel;
};

BackKeyHooks& backKeyHooks();

}  // namespace pawvilla
