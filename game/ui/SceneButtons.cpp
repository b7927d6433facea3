/*
 * Turns a click on a node's Button into a move between scenes, with the click sound played first;
 * without a Button the component logs a warning and does nothing.
 */
#include "game/ui/SceneButtons.h"

#include "base/Log.h"
#include "engine/Button.h"
#include "engine/Node.h"
#include "game/audio/MainMusic.h"
#include "game/data/GameState.h"

namespace pawvilla {

void playClick() {
    if (MainMusic* music = MainMusic::instance()) music->playClickButton(0.6f);
}

void OpenSceneButton::awake() {
    Button* b = node().getComponent<Button>();
    if (!b) {
        log::warning("OpenSceneButton without a button on " + node().path());
        return;
    }
    // `target` and `restore` are read at the click, so they may be set after `awake`.
    click_ = b->onClick.subscribe([this] {
        playClick();
        GameState::showScene(target, true, restore);
    });
}

void BackButton::awake() {
    Button* b = node().getComponent<Button>();
    if (!b) {
        log::warning("BackButton without a button on " + node().path());
        return;
    }
    click_ = b->onClick.subscribe([] {
        playClick();
        GameState::returnToPreviousScene();
    });
}

}  // namespace pawvilla
