#pragma once
// The tutorial is not part of the game yet. Until it is, a new save starts as one whose tutorial
// is finished, so that visits, dialogs and the return rule work from the first minute. This is
// the one switch; the tutorial removes it (and its start-up step) when it lands.
namespace pawvilla {

inline constexpr bool kTutorialNotBuiltYet = true;

// At the first launch of a save that holds no tutorial flag at all: marks the tutorial finished.
void applyTutorialSwitchAtFirstLaunch();

}  // namespace pawvilla
