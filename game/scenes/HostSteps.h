#pragma once
// What both hosts do the same way for automation: carry out a script's touch steps on the engine
// and open a named scene once start-up is over (the `--scene` option).
#include <string>

#include "base/Event.h"
#include "engine/Engine.h"

namespace pawvilla {

struct ScriptStep;

// A tap, hold or drag step, through the engine's own input path. A tap on a node behind a dialog
// that closes by a tap beside its panel closes the dialog and counts as done.
Engine::TapResult performTouchStep(Engine& engine, const ScriptStep& step);

// A type step: the text field is focused and the text typed into it. NotFound when no active
// node of that name holds a text field.
Engine::TapResult performTypeStep(Engine& engine, const ScriptStep& step);

// Opens `scene` as soon as the active level is first shown, as if the player had gone there from
// the level: the way back leads to the level. Nothing happens after the subscription is dropped.
[[nodiscard]] Subscription openSceneAfterStartup(Engine& engine, const std::string& scene);

// The `--skip-tutorial` option: the save goes on as one whose player finished the tutorial, so a
// scripted run or a designer starts in the normal game. Call it once the platform is installed.
void skipTutorial();

// "scenes: AlbumScene, ..., or a level such as TwoStoriedHouseScene", for error messages.
std::string sceneNamesHint(const Engine& engine);

}  // namespace pawvilla
