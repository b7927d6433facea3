#pragma once
// Start-up work that belongs to features built on their own: they register it here when the
// game's scenes are registered, and the loader and the pause listener call it at the right
// moment. A hook left empty is skipped.
#include <functional>
#include <string>
#include <vector>

namespace pawvilla {

struct StartupLoader {
    std::string name;            // for log lines ("bowls", "cats")
    std::function<void()> load;  // runs during the cold start, in registration order
    // The game cannot run without it: when it fails the start stops on the loader screen with
    // the message (which names the file), instead of going on with the catalogue missing.
    bool required = false;
};

struct StartupHooks {
    // Catalogues loaded before the remote settings sync starts (the bowls, the cat roster).
    std::vector<StartupLoader> loaders;
    // Refreshes the signed-in user id.
    std::function<void()> refreshSignIn;
    // Asks the next level opening to show the rating popup.
    std::function<void()> requestRatingPopup;
    // Loads the item catalogue and calls `done` once it is ready, in this frame or a later one.
    // Unset: the catalogue counts as ready on the next frame.
    std::function<void(std::function<void()> done)> loadItems;
    // The problems of the level about to open, each naming its file; empty when it can be shown.
    // Unset: not checked.
    std::function<std::vector<std::string>(const std::string& scene)> checkLevel;

    // Set by the loader when a required catalogue failed: why the start stopped. Hosts show it and
    // a headless run ends with it.
    std::string startFailure;
    // Set once the loader has tried everything it can and the start cannot go on: hosts then show
    // `startFailure`, which lists every problem met, and end the run.
    bool startStopped = false;
};

// Records why the start cannot go on; a second reason is added below the first, so the player
// and the host see everything that is missing.
void failStart(const std::string& why);

StartupHooks& startupHooks();
// Empties every hook (tests start from nothing; hosts register again).
void resetStartupHooks();

}  // namespace pawvilla
