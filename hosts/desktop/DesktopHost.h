#pragma once
// The desktop game: the real platform services, the engine with the game's scenes, and the
// frame loop that feeds the engine SDL's input, draws its node tree and commits the save.
// The same loop runs in a window or, with --offscreen, into a memory surface.
#include <filesystem>
#include <memory>

#include "hosts/desktop/DesktopOptions.h"

namespace pawvilla {

// What the host needs from the surroundings, so tests can point it elsewhere.
struct DesktopEnvironment {
    std::filesystem::path assets;  // the game's assets folder
    std::string dataFolder;        // where the save lives
    std::string stateFolder;       // where the window placement and the logs live
    std::string cacheFolder;       // what only saves time (pictures drawn before); empty: none kept
};

// Runs the game until it quits. Returns the process exit code.
int runDesktopGame(const DesktopOptions& options, const DesktopEnvironment& env);

}  // namespace pawvilla
