/*
 * Moves the player between scenes, using a history stack and a restore flag held in the shared
 * context. Each route settles both before the engine is asked to load. Without an engine the
 * request is only logged.
 */
#include <string>

#include "base/Log.h"
#include "engine/Engine.h"
#include "game/data/GameState.h"
#include "game/data/SceneNames.h"

namespace pawvilla {
namespace {

void open(const std::string& sceneName) {
    Engine* e = Engine::instance();
    if (!e) {
        log::error("No engine to open the scene " + sceneName);
        return;
    }
    e->loadScene(sceneName);
}

}  // namespace

void GameState::showScene(const std::string& sceneName, bool addCurrentSceneToStack, bool restore) {
    GameStateContext& c = context();
    c.needToRestoreState = restore;
    if (addCurrentSceneToStack) {
        Engine* e = Engine::instance();
        // Before the first scene there is nothing to come back to.
        if (e && !e->currentSceneName().empty()) c.scenesHistory.push(e->currentSceneName());
    }
    open(sceneName);
}

void GameState::returnToPreviousScene() {
    GameStateContext& c = context();
    c.needToRestoreState = true;
    // With no history the active room opens instead, since top() on an empty stack is undefined.
    if (c.scenesHistory.empty()) {
        open(getLevel());
        return;
    }
    // Copied out first, because pop() destroys the element that top() refers to.
    std::string previous = c.scenesHistory.top();
    c.scenesHistory.pop();
    open(previous);
}

void GameState::dropHistoryAndShowLevel() {
    GameStateContext& c = context();
    c.scenesHistory = {};
    c.needToRestoreState = false;
    open(SceneNames::loader);
}

}  // namespace pawvilla
