/*
 * Registers the hint components and connects them to the rest of the game. Photo mode is reached
 * through hooks set here, and two builders are added to the level hooks, one of which creates the
 * scheduler from a template.
 */
#include "game/hints/HintsRegistration.h"

#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Templates.h"
#include "game/data/GameState.h"
#include "game/hints/HintCatalogue.h"
#include "game/hints/Hints.h"
#include "game/hints/HintsController.h"
#include "game/hints/HintsHooks.h"
#include "game/hints/RewardCycle.h"
#include "game/hints/gossip/HintGossipCommon.h"
#include "game/level/LevelHooks.h"
#include "game/photos/PhotoCamera.h"
#include "game/photos/PhotoMode.h"

namespace pawvilla {
namespace {

void buildHints(Node& root) {
    if (HintsController::memory().leftOut) return;
    Engine& e = engine();
    std::string list = kLevelHintList;
    if (Scene* scene = e.currentScene()) {
        const std::string own = "Templates/Hints/" + scene->name();
        // A scene named Attic uses Templates/Hints/Attic when Attic.json resolves there, and the
        // shared list otherwise.
        if (e.resources().resolveText(own + ".json")) list = own;
    }
    Node* node = e.templates().instantiate(list, root);
    if (!node) return;
    // The file name is only for log lines; it has to be set before start runs for its messages to
    // name the list.
    if (HintsController* controller = node->getComponent<HintsController>())
        controller->listFile = list + ".json";
}

}  // namespace

void registerHints(ComponentRegistry& registry) {
    registry.add<HintsController>("HintsController");
    registerHintComponents(registry);
    registerGossipComponents(registry);
    registerHintCatalogue(registry);
    registerRewardCycle(registry);
    // Photo mode counts as busy; the photo hint starts the camera's one-step overlay.
    HintsHooks& hooks = hintsHooks();
    hooks.photoModeActive = [] { return PhotoMode::isActive(); };
    hooks.startPhotoTutorial = [] { PhotoMode::startPhotoTutorial(); };
    hooks.photosFolder = [] { return PhotoCamera{}.photosFolder().string(); };
    // Builders are appended, so calling registerHints twice would add them twice.
    levelHooks().buildIntoLevel.push_back(buildHints);
    levelHooks().buildIntoLevel.push_back(LevelPromoButton::build);
    // Game data can clear the session flag through this callback without depending on the hints.
    GameState::context().clearCoinsRecommendationFlag = [] {
        HintsController::memory().coinsRecommendationShown = false;
    };
}

}  // namespace pawvilla
