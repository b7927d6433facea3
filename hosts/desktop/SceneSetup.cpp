/*
 * Registers the scenes on the engine, then names the loader as first.
 */
#include "hosts/desktop/SceneSetup.h"

#include "game/data/SceneNames.h"
#include "game/scenes/GameScenes.h"

namespace pawvilla {

std::string setUpGameScenes(Engine& engine) {
    registerGameScenes(engine);
    return SceneNames::loader;
}

}  // namespace pawvilla
