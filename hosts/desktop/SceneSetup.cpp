/*
 * Registers the scenes before returning the loader's name, so the host can open it at once.
 */
#include "hosts/desktop/SceneSetup.h"

#include "game/scenes/GameScenes.h"
#include "game/scenes/SceneNames.h"

namespace pawvilla {

std::string setUpGameScenes(Engine& engine) {
    registerGameScenes(engine);
    return SceneNames::loader;
}

}  // namespace pawvilla
