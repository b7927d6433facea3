#pragma once
// What every minigame screen has: its picture behind, a title ribbon with a line of help, and
// the way back to the level (which reports that the minigame was left).
#include <string>

#include "base/Event.h"
#include "engine/Component.h"

namespace pawvilla {

class Node;
class Scene;

// The back control of a minigame: reports the closing to the scene's minigame and goes back.
class MinigameCloseButton : public Component {
public:
    void awake() override;

private:
    Subscription click_;
};

// Opens `scene` when its button is pressed, with the scene shown now kept for the way back (an
// offer dialog's confirm button).
class OpenSceneOnClick : public Component {
public:
    std::string scene;
    void loadFields(FieldReader& fields) override;
    void start() override;

private:
    Subscription click_;
};

namespace MinigameScreen {

// Builds the frame into the scene and returns the play area (the whole screen below the title).
Node& build(Scene& scene, const std::string& background, const std::string& titleKey,
            const std::string& helpKey);

}  // namespace MinigameScreen
}  // namespace pawvilla
