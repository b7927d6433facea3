#pragma once
// Buttons that move between scenes. Both play the click sound and follow the scene history:
// a screen opened from here comes back here.
#include <string>

#include "base/Event.h"
#include "engine/Component.h"

namespace pawvilla {

// Opens `target`, remembering the scene shown now for the way back.
class OpenSceneButton : public Component {
public:
    OpenSceneButton() = default;
    explicit OpenSceneButton(std::string target) : target(std::move(target)) {}
    std::string target;
    bool restore = false;

    void awake() override;

private:
    Subscription click_;
};

// Goes back along the scene history (to the active level when it is empty).
class BackButton : public Component {
public:
    void awake() override;

private:
    Subscription click_;
};

// Plays the buttons' click sound.
void playClick();

}  // namespace pawvilla
