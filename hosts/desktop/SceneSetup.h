#pragma once
// The one place the host hands the engine over to the game: registers every scene and names
// the first one to open.
#include <string>

namespace pawvilla {

class Engine;

// Registers the game's scenes; returns the name of the scene to open first.
std::string setUpGameScenes(Engine& engine);

}  // namespace pawvilla
