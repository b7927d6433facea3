/*
 * Keeps the profile's cat and celebration flag in the game context and hands out references, so
 * callers write through the same accessors the page reads.
 */
#include "game/catview/CatProfile.h"

#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "game/cats/Cat.h"
#include "game/catview/CatImage.h"
#include "game/data/GameContext.h"
#include "game/data/GameState.h"

namespace pawvilla {
namespace {

struct ProfileMemory {
    std::shared_ptr<Cat> shown;
    bool showAnimation = false;
};

}  // namespace

std::shared_ptr<Cat>& CatProfile::cat() {
    return gameContext().get<ProfileMemory>().shown;
}

bool& CatProfile::showAnimation() {
    return gameContext().get<ProfileMemory>().showAnimation;
}

void CatProfile::open(std::shared_ptr<Cat> c) {
    // Stored before the scene is requested, so the page finds its cat however soon it is built.
    cat() = std::move(c);
    GameState::showScene(kSceneName, true, false);
}

}  // namespace pawvilla
