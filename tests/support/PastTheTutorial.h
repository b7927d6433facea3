#pragma once
// A fixture that opens the game on a fresh save and means to play the normal game says so: the
// save starts as one whose tutorial is finished, as `--skip-tutorial` makes it for scripted runs.
// (Call it once the test platform is installed.)
#include "game/data/GameState.h"

namespace pawvilla {

inline void startPastTheTutorial() {
    GameState::setTutorialFinished(true);
}

}  // namespace pawvilla
