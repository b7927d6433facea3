/*
 * Turns the tutorial switch into a stored flag, at a first launch only; a flag already stored,
 * even false, is kept.
 */
#include "game/level/TutorialSwitch.h"

#include "game/data/GameState.h"
#include "game/data/Keys.h"
#include "platform/Platform.h"

namespace pawvilla {

void applyTutorialSwitchAtFirstLaunch() {
    if (!kTutorialNotBuiltYet) return;
    Platform& p = platform();
    if (!GameState::isFirstLaunch()) return;
    if (p.store->hasKey(Keys::tutorialFinished)) return;
    GameState::setTutorialFinished(true);
}

}  // namespace pawvilla
