#pragma once
// A cat peeking out from behind its furniture: after a random pause it leans out to the left and
// up while turning, holds there, then ducks back quickly, holds again, and so on. Attached to a
// cat view by name for the animations that want it (the peeking pose).
#include "engine/Component.h"
#include "engine/Math.h"

namespace pawvilla {

class HideAnimation : public Component {
public:
    float movementTime = 2;  // seconds for the way out at factor 1
    float waitingTime = 5;   // seconds held at either end; the first pause is random up to this
    float startAngle = 20;   // degrees while hidden
    float maxAngle = 30;     // degrees while peeking
    float xDistance = 35;    // how far out to the left
    float yDistance = 20;    // how far up

    static constexpr float kOutFactor = 1.3f;
    static constexpr float kBackFactor = 6.0f;

    // +1 while leaning out, -1 while ducking back.
    int direction() const { return direction_; }
    bool isWaiting() const { return waitLeft_ > 0; }
    Vec2 startPosition() const { return start_; }

    void loadFields(FieldReader& fields) override;
    void start() override;
    void update(float dt) override;

private:
    Vec2 start_;
    float xSpeed_ = 0, ySpeed_ = 0, angleSpeed_ = 0;
    float waitLeft_ = 0;
    int direction_ = 1;
};

}  // namespace pawvilla
