#pragma once
// Every scene of the game, registered with the engine by name, plus the game's components for
// scenes built from templates. Hosts call this once after making the engine, then open
// "LevelLoaderScene".
namespace pawvilla {

class Engine;

void registerGameScenes(Engine& engine);

// What a new process of the game starts without (catalogues, the hooks the features set when they
// register, pending requests, the lists' remembered pages) lives in the game context:
// `gameContext().reset()` (game/data/GameContext.h) forgets it all.

}  // namespace pawvilla
