#pragma once
// What every minigame screen has: its picture behind, a title ribbon with a line of help, and
// the way back to the level (which reports that the minigame was left).
#include <string>

#include "base/Event.h"
#include "engine/Component.h"
#include "engine/Math.h"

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
// A child of fixed `size` whose centre sits `position` away from its parent's centre.
Node& centred(Node& parent, const std::string& name, Vec2 position, Vec2 size);
// The cat `catId` watching the play from [min, max] of the play area; nothing when the roster
// has no picture of it.
void presenter(Node& play, int catId, Vec2 min, Vec2 max);

}  // namespace MinigameScreen
}  // namespace pawvilla
