#pragma once
// A ball that rolls right and back with the cat balancing on it. The roll is quantised into
// `frames` steps per cycle, and the cat's frame follows the ball's phase.
#include "game/items/ItemMotion.h"

namespace pawvilla {

class BallAcrobatAnimation : public IItemAnimation {
public:
    float timeToMove = 1.2f;     // seconds of one cycle, out and back
    float distanceRight = 5.0f;  // local units rolled to the right
    float angleRight = -18.0f;   // degrees at the far point
    int frames = 8;              // steps per cycle

    int getFrame(const CatAnimation& animation) const override;
    // The same for an animation of `framesCount` frames.
    int getFrame(int framesCount) const;
    // Seconds into the current cycle.
    float cycleTime() const { return time_; }

    void loadFields(FieldReader& fields) override;
    void start() override;
    void update(float dt) override;
    // Puts the ball back where it started (the state that rolled it is left).
    void onDestroy() override;

private:
    void apply();

    bool started_ = false;
    float startX_ = 0;
    float basePositionY_ = 0;
    float startRotation_ = 0;
    float speed_ = 0;
    float angleSpeed_ = 0;
    float stepTime_ = 0;
    float time_ = 0;
    bool outbound_ = true;
};

}  // namespace pawvilla
