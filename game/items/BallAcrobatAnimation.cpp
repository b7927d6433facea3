/*
 * Moves an item's layer through an out-and-back roll and derives the cat's frame from the same
 * clock. `start` records the resting place and turns the loaded fields into speeds, `update`
 * advances the time, and `apply` computes the pose afresh from that time, so rounding does not
 * build up. Destruction restores the recorded pose.
 */
#include "game/items/BallAcrobatAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/Node.h"
#include "engine/Templates.h"
#include "game/cats/CatAnimation.h"

namespace pawvilla {

int BallAcrobatAnimation::getFrame(const CatAnimation& animation) const {
    return getFrame(animation.getFramesCount());
}

int BallAcrobatAnimation::getFrame(int framesCount) const {
    if (framesCount <= 0 || timeToMove <= 0) return 0;
    // With a cycle of 1.2 s and 8 frames, 0.5 s gives 3.33 and so frame 3. The clamp covers a time
    // that rounds up to the end.
    const int frame = int(time_ / timeToMove * float(framesCount));
    return std::clamp(frame, 0, framesCount - 1);
}

void BallAcrobatAnimation::loadFields(FieldReader& f) {
    timeToMove = f.number("timeToMove", timeToMove);
    distanceRight = f.number("distanceRight", distanceRight);
    angleRight = f.number("angleRight", angleRight);
    frames = f.integer("frames", frames);
}

void BallAcrobatAnimation::start() {
    startX_ = node().position().x;
    basePositionY_ = node().position().y;
    startRotation_ = node().rotation();
    const float cycle = timeToMove > 0 ? timeToMove : 1.0f;
    speed_ = 2 * distanceRight / cycle;
    angleSpeed_ = 2 * angleRight / cycle;
    // For 1.2 s and 8 steps, a step lasts 0.15 s.
    stepTime_ = cycle / float(frames > 0 ? frames : 1);
    time_ = 0;
    outbound_ = true;
    started_ = true;
}

void BallAcrobatAnimation::update(float dt) {
    if (!started_ || timeToMove <= 0) return;
    time_ += dt;
    const float half = timeToMove / 2;
    if (time_ >= timeToMove) {
        time_ = std::fmod(time_, timeToMove);
        outbound_ = true;
    }
    // Checked after the wrap, so a long `dt` that lands in the second half of the next cycle still
    // turns inbound.
    if (outbound_ && time_ >= half) outbound_ = false;
    apply();
}

void BallAcrobatAnimation::apply() {
    const float half = timeToMove / 2;
    // Time is rounded down to a whole step: 0.5 s becomes 0.45 s, which with the default fields is
    // 3.75 units out and -13.5 degrees.
    const float q = time_ - std::fmod(time_, stepTime_);
    float x, rotation;
    if (outbound_) {
        x = startX_ + q * speed_;
        rotation = q * angleSpeed_;
    } else {
        x = startX_ + distanceRight - (q - half) * speed_;
        rotation = angleRight - (q - half) * angleSpeed_;
    }
    Node& n = node();
    n.setRotation(rotation);
    // The ball turns about its middle, wherever the layer's pivot is.
    const Vec2 toCentre = (Vec2{0.5f, 0.5f} - n.pivot()).scaled(n.size()).scaled(n.scale());
    const Vec2 turned = Transform2D::rotation(rotation).applyVector(toCentre);
    // Turning about the pivot carries the middle from `toCentre` to `turned`; the shift brings it
    // back. With the middle 50 above the pivot, a half turn needs a shift of 100 up.
    const Vec2 shift = toCentre - turned;
    n.setPosition({x + shift.x, basePositionY_ + shift.y});
}

void BallAcrobatAnimation::onDestroy() {
    if (!started_ || !hasNode()) return;
    node().setRotation(startRotation_);
    node().setPosition({startX_, basePositionY_});
}

}  // namespace pawvilla
