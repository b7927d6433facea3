#pragma once
// The one-step photo tutorial: the room goes dark but for the camera button, a hand points at
// it and a line says what it is for. The camera button stays tappable through the hole; a tap
// on it does what it always does and the overlay goes. While the overlay is up the game counts
// the tutorial as running, so hints, gifts and queued dialogs keep away.
#include <string>

#include "base/Event.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/PointerHandlers.h"

namespace pawvilla {

class Button;
class Node;

class PhotoTutorial : public Component, public TapHandler {
public:
    // The screen rectangle the player is to tap (the camera button with a margin).
    Rect target;
    // The button the tap is meant for.
    std::string targetName = "ScreenshotButton";
    Ref<Button> targetButton;

    // Puts the overlay over the current scene's camera button. Null when the scene has none
    // (not a room) or an overlay is up already.
    static PhotoTutorial* show();
    // The overlay on screen, if any.
    static PhotoTutorial* current();

    void start() override;
    void lateUpdate(float dt) override;
    void onPause() override;
    void onResume() override;
    void onQuit() override;
    void onDestroy() override;
    // Taps beside the hole: nothing happens, the room stays dark until the camera is tapped.
    void onTap(const PointerEventData&) override {}

private:
    void layout();
    void leave();

    bool tutorialWasFinished_ = true;
    bool left_ = false;
    Rect laidOut_;
    float time_ = 0;
    Subscription click_;
};

}  // namespace pawvilla
