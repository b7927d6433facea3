#pragma once
// Every scene of the game, registered with the engine by name, plus the game's components for
// scenes built from templates. Hosts call this once after making the engine, then open
// "LevelLoaderScene".
namespace pawvilla {

class Engine;

void registerGameScenes(Engine& engine);

}  // namespace pawvilla
