#pragma once
// Every scene of the game, registered with the engine by name, plus the game's components for
// scenes built from templates. Hosts call this once after making the engine, then open
// "LevelLoaderScene".
namespace pawvilla {

class Engine;

void registerGameScenes(Engine& engine);

// Process-wide state a new process of the game starts without: catalogues, the hooks the
// features set when they register, pending requests and the lists' remembered pages. For hosts
// and tests that start the game more than once in one process.
void forgetGameProcessState();

}  // namespace pawvilla
