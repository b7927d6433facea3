#include "game/scenes/HostSteps.h"

#include <memory>

#include "engine/Node.h"
#include "engine/TextField.h"
#include "game/data/GameState.h"
#include "game/data/SceneNames.h"
#include "game/scenes/RunScript.h"
#include "game/ui/dialogs/HideDialogScript.h"

namespace pawvilla {

namespace {

// Whether a tap on `name` lands on a dialog in front of it that a tap beside its panel closes:
// what a player does to put such a dialog away.
bool tapClosesTheDialogInFront(Engine& engine, const std::string& name) {
    Node* target = engine.find(name);
    if (!target) return false;
    const Vec2 point = Engine::centreOf(*target);
    for (Node* n = engine.hitTest(point); n; n = n->parent()) {
        HideDialogScript* frame = n->getComponent<HideDialogScript>();
        if (!frame || !frame->enabled()) continue;
        if (target == n || target->isDescendantOf(*n)) return false;
        if (!frame->isDialogReady || frame->destroyOnlyByCloseButton) return false;
        Node* panel = frame->container.get();
        return !(panel && panel->containsWorldPoint(point));
    }
    return false;
}

}  // namespace

Engine::TapResult performTouchStep(Engine& engine, const ScriptStep& step) {
    switch (step.action) {
        case ScriptAction::Hold:
            return engine.holdNode(step.node);
        case ScriptAction::Drag:
            if (step.turnDegrees) return engine.dragNodeAround(step.node, step.toNode, *step.turnDegrees);
            return step.toNode.empty() ? engine.dragNode(step.node, step.toPoint)
                                       : engine.dragNodeTo(step.node, step.toNode);
        default:
            if (step.atPoint) {
                const bool hit = engine.hitTest(step.toPoint) != nullptr;
                engine.tapAt(step.toPoint);
                return hit ? Engine::TapResult::Delivered : Engine::TapResult::Missed;
            }
            {
                const bool closesDialog = tapClosesTheDialogInFront(engine, step.node);
                const Engine::TapResult result = engine.tapNode(step.node);
                return result == Engine::TapResult::Blocked && closesDialog ? Engine::TapResult::Delivered
                                                                            : result;
            }
    }
}

Engine::TapResult performTypeStep(Engine& engine, const ScriptStep& step) {
    Node* node = engine.find(step.node);
    TextField* field = node ? node->getComponent<TextField>() : nullptr;
    if (!field) return Engine::TapResult::NotFound;
    field->focus();
    field->insert(step.text);
    return Engine::TapResult::Delivered;
}

Subscription openSceneAfterStartup(Engine& engine, const std::string& scene) {
    auto done = std::make_shared<bool>(false);
    return engine.sceneChanged.subscribe([done, scene](const std::string&, const std::string& now) {
        if (*done || now != GameState::getLevel()) return;
        *done = true;
        if (now != scene) GameState::showScene(scene, true, false);
    });
}

std::string sceneNamesHint(const Engine& engine) {
    std::string names;
    for (const auto& name : engine.registeredSceneNames())
        if (name != SceneNames::loader) names += (names.empty() ? "" : ", ") + name;
    return "scenes: " + names + ", or a level such as " + SceneNames::twoStoriedHouse;
}

void skipTutorial() {
    GameState::setTutorialFinished(true);
}

}  // namespace pawvilla
