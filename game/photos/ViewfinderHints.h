#pragma once
// Hands that explain the viewfinder to a player who hesitates: a hand sweeping across the room
// ("tap where the frame should go") after a few seconds without aiming, and a hand tapping the
// frame ("now take it") a moment after the frame was moved. A player who has taken photos
// before is left alone ten times longer.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace pawvilla {

class Image;
class Node;

class ViewfinderHints : public Component {
public:
    float tapHandSpeed = 2;  // units a frame
    float maxHandDeviation = 20;
    float secondToHideHand = 0.3f;
    float secondToMoveHand = 2;
    float waitSecondsBeforeShowMoveHand = 3;
    float waitSecondsBeforeShowTapHand = 2;
    float moveHandAngle = 90;
    Ref<Node> moveHand;
    Ref<Node> tapHand;

    enum class Animation { None, MoveHand, TapHand };

    // At the start and at every toggle of photo mode: the hands go, the waiting starts again.
    void resetState();
    void stopAnimation();
    // A photo was taken: no hand until the next reset.
    void onPhotoCreated();

    Animation animation() const { return animation_; }
    bool moved() const { return moved_; }
    float realStartWaitingTime() const { return realStartWaitingTime_; }

    void update(float dt) override;

private:
    void startMoveHand();
    void startTapHand();
    void stepMoveHand(float dt);
    void stepTapHand();

    bool moved_ = false;
    bool photographed_ = false;
    Vec2 moveHandStartPos_;
    Vec2 tapHandStartPos_;
    Vec2 startViewFinderPos_;
    float secondsWait_ = 0;
    float realStartWaitingTime_ = 3;
    bool reset_ = false;

    Animation animation_ = Animation::None;
    enum class Phase { FadeIn, Sweep, FadeOut };
    Phase phase_ = Phase::FadeIn;
    float phaseTime_ = 0;
    float tapDirection_ = 1;
};

}  // namespace pawvilla
