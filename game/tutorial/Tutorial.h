#pragma once
// The tutorial that leads a new player: an overlay in every scene that takes part (the levels,
// the goods list, the cat's profile), each with the same ordered list of steps. Progress is the
// stored index of the step to show, so the tutorial goes on across scene changes and restarts.
//
// The overlay dims the screen and shows the guide cat with a message and a button, or lets the
// room show through and highlights one control with a bobbing arrow. It takes every tap on the
// screen: a tap inside the highlight is handed to the highlighted control, every other tap is
// swallowed.
#include <string>
#include <vector>

#include "base/Event.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/PointerHandlers.h"
#include "engine/Routine.h"
#include "game/tutorial/TutorialStep.h"

namespace pawvilla {

class Button;
class CanvasGroup;
class Image;
class Node;
class Scene;
struct TutorialStepList;

class Tutorial : public Component, public TapHandler {
public:
    // Where the step list lives in the assets.
    static constexpr char kStepsFile[] = "Tutorial/Steps";

    // Where the guide sits (fractions of the screen), at the bottom; a message at the top moves
    // it up by kGuideTopShift.
    static constexpr Vec2 kGuideMin{0.0f, 0.05f};
    static constexpr Vec2 kGuideMax{0.42f, 0.27f};
    static constexpr float kGuideTopShift = 0.5f;

    // Duration of every fade and slide.
    float timeToShowCatSec = 0.15f;
    // The guide cat (fades as a whole through its group).
    Ref<Node> alfy;
    Ref<CanvasGroup> alfyGroup;
    // The full-screen dimming picture.
    Ref<Image> shadow;
    bool arrowAnimationFlag = true;
    float maxArrowDeviation = 24;
    float arrowSpeed = 2.5f;
    Ref<Node> arrow;
    // The highlight laid over the control to tap.
    Ref<Node> targetRT;
    // Every step, in list order (hidden ones included).
    std::vector<Ref<TutorialStep>> steps;
    int currentStep = 0;
    Vec2 savedArrowPos{0, 0};
    Ref<Button> nextButton;

    // Leaves the current step (its button, or a tap handed to its control).
    void next();
    // The end of the tutorial.
    void finalizingTutorial();
    // Places the highlight over the scene object `objectName` and the arrow beside it.
    Routine moveTargetAndArrow(std::string objectName, ArrowPosition arrowPosition);

    void onTap(const PointerEventData& e) override;
    void start() override;
    void lateUpdate(float dt) override;

    // Builds the overlay with the shipped step list into `scene` when the scene takes part and
    // the tutorial is not finished. Problems with the list are logged; the scene is left as it is.
    static void addToScene(Scene& scene);
    // The same with a list of one's own (already checked).
    static void addToScene(Scene& scene, const TutorialStepList& list);
    // The overlay of the scene shown now, if any.
    static Tutorial* current();
    // Whether the overlay is waiting for the player (a message or a highlighted control shows).
    bool isShowingStep() const { return showing_; }

private:
    Routine showStep();
    Routine entrance(bool slide);
    Routine fade(Ref<CanvasGroup> group, float from, float to);
    Routine fadeShadow(float to);
    void removeOverlay();
    void hideArrowAndTarget();
    // Where to resume when the stored step is outside the list.
    int resumeIndexFor(int stored);
    // Hands a tap to the object named `name` as if the player had tapped it.
    static void forwardTap(Node& target);
    Node* findTarget(const std::string& name) const;

    RoutineHandle display_;
    RoutineHandle moving_;
    bool showing_ = false;
    // The step whose control was missing and that fell back to the step before it.
    int fellBackFrom_ = -1;
    float arrowVelocity_ = 0;
    Subscription buttonClicks_;
    // Where the builder put the guide cat; it slides in to here.
    Vec2 restPosition_{0, 0};
    friend struct TutorialBuilder;
};

}  // namespace pawvilla
