#pragma once
// How a dialog appears: its cat slides in from the left while the shadow behind it darkens,
// then the panel fades in. Timed on the wall clock, so a slow frame does not stretch it. Until
// the panel is fully shown the frame is not ready, so nothing closes the dialog in its first
// moments (twice `timeToShowDialog`).
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace pawvilla {

class CanvasGroup;
class HideDialogScript;
class Image;
class Node;

class DialogAnimations : public Component {
public:
    static constexpr float kCatStartX = -800.0f;
    static constexpr float kShadowAlpha = 0.7f;

    // Seconds for each of the two stages (the cat, then the panel).
    float timeToShowDialog = 0.15f;
    Ref<Node> cat;
    Ref<Image> shadow;
    Ref<CanvasGroup> message;
    Ref<HideDialogScript> hideDialog;

    void loadFields(FieldReader& fields) override;
    void awake() override;
    void start() override;

private:
    // Puts everything in its first pose, so the dialog never shows a frame of its final look
    // before the animation starts.
    void prepare();
    Routine moveCat();
    Routine fadeShadow();
    Routine showMessage();
    // 0 at the start of a stage, 1 once `timeToShowDialog` seconds of frames have passed.
    float progressSince(double start) const;
    static double animationNow();

    bool prepared_ = false;
    Vec2 catRest_;
};

}  // namespace pawvilla
