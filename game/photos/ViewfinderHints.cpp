/*
 * Runs the two hint hands as a small state machine driven by update(). Until the viewfinder moves,
 * waiting leads to the sweeping hand; a move stops whatever plays, restarts the clock and from
 * then on leads to the tapping hand. The sweeping hand cycles through fade in, sweep and fade out,
 * while the tapping hand swings sideways. After onPhotoCreated() no hand starts until resetState()
 * runs again.
 */
#include "game/photos/ViewfinderHints.h"

#include <cmath>

#include "engine/Image.h"
#include "engine/Node.h"
#include "game/data/GameState.h"

namespace pawvilla {
namespace {

constexpr float kRadius = 200;
constexpr float kPi = 3.14159265f;

void setAlpha(Node* hand, float a) {
    if (!hand) return;
    if (Image* image = hand->getComponent<Image>()) image->setAlpha(a);
}

}  // namespace

void ViewfinderHints::resetState() {
    if (Node* m = moveHand.get()) moveHandStartPos_ = m->position();
    if (Node* t = tapHand.get()) tapHandStartPos_ = t->position();
    startViewFinderPos_ = node().position();
    moved_ = false;
    photographed_ = false;
    moveHandAngle = 90;
    secondsWait_ = 0;
    realStartWaitingTime_ = waitSecondsBeforeShowMoveHand * (GameState::wasPhotoCreated() ? 10.0f : 1.0f);
    reset_ = true;
    stopAnimation();
}

void ViewfinderHints::stopAnimation() {
    animation_ = Animation::None;
    if (Node* m = moveHand.get()) {
        // Before the first reset the start places have not been read yet, and writing them would
        // displace the hands.
        if (reset_) m->setPosition(moveHandStartPos_);
        m->setActive(false);
    }
    if (Node* t = tapHand.get()) {
        if (reset_) t->setPosition(tapHandStartPos_);
        t->setActive(false);
    }
}

void ViewfinderHints::onPhotoCreated() {
    photographed_ = true;
    stopAnimation();
}

void ViewfinderHints::update(float dt) {
    // Covers a viewfinder that is shown without a toggle having reset it.
    if (!reset_) resetState();
    if (photographed_) return;
    const Vec2 here = node().position();
    // Comparing positions catches taps and drags alike. During a drag the clock restarts whenever
    // the place changes, so by default the tapping hand comes 2 seconds after the last movement.
    if (here.x != startViewFinderPos_.x || here.y != startViewFinderPos_.y) {
        moved_ = true;
        secondsWait_ = 0;
        stopAnimation();
        startViewFinderPos_ = here;
    }
    secondsWait_ += dt;
    if (moved_) {
        if (secondsWait_ >= waitSecondsBeforeShowTapHand && animation_ == Animation::None) startTapHand();
    } else if (secondsWait_ >= realStartWaitingTime_ && animation_ == Animation::None) {
        startMoveHand();
    }
    if (animation_ == Animation::MoveHand) stepMoveHand(dt);
    if (animation_ == Animation::TapHand) stepTapHand();
}

void ViewfinderHints::startMoveHand() {
    animation_ = Animation::MoveHand;
    phase_ = Phase::FadeIn;
    phaseTime_ = 0;
    moveHandAngle = 90;
    if (Node* t = tapHand.get()) t->setActive(false);
    if (Node* m = moveHand.get()) {
        m->setActive(true);
        m->setPosition(moveHandStartPos_);
    }
    setAlpha(moveHand.get(), 0);
}

void ViewfinderHints::stepMoveHand(float dt) {
    Node* m = moveHand.get();
    phaseTime_ += dt;
    switch (phase_) {
        case Phase::FadeIn:
            setAlpha(m, secondToHideHand > 0 ? std::min(1.0f, phaseTime_ / secondToHideHand) : 1.0f);
            if (phaseTime_ >= secondToHideHand) {
                phase_ = Phase::Sweep;
                phaseTime_ = 0;
            }
            break;
        case Phase::Sweep: {
            // With the default 2 seconds the angle grows by 45 degrees a second; the lower limit
            // of 0.01 prevents a division by zero.
            moveHandAngle = std::min(180.0f, moveHandAngle + dt * 90.0f / std::max(0.01f, secondToMoveHand));
            // Subtracting the radius makes 90 degrees the start place itself: the offset runs from
            // (0, 0) through about (-141, -59) at 135 degrees to (-200, -200) at 180.
            const float a = moveHandAngle * kPi / 180.0f;
            if (m)
                m->setPosition(moveHandStartPos_ +
                               Vec2{kRadius * std::cos(a), kRadius * std::sin(a) - kRadius});
            if (moveHandAngle >= 180.0f) {
                phase_ = Phase::FadeOut;
                phaseTime_ = 0;
            }
            break;
        }
        case Phase::FadeOut:
            setAlpha(m, secondToHideHand > 0 ? std::max(0.0f, 1.0f - phaseTime_ / secondToHideHand) : 0.0f);
            if (phaseTime_ >= secondToHideHand) {
                // Back to the start, and round again.
                if (m) m->setPosition(moveHandStartPos_);
                moveHandAngle = 90;
                phase_ = Phase::FadeIn;
                phaseTime_ = 0;
            }
            break;
    }
}

void ViewfinderHints::startTapHand() {
    animation_ = Animation::TapHand;
    tapDirection_ = 1;
    if (Node* m = moveHand.get()) m->setActive(false);
    if (Node* t = tapHand.get()) {
        t->setActive(true);
        t->setPosition(tapHandStartPos_);
    }
    setAlpha(tapHand.get(), 1);
}

void ViewfinderHints::stepTapHand() {
    Node* t = tapHand.get();
    if (!t) return;
    Vec2 p = t->position();
    p.x += tapHandSpeed * tapDirection_;
    // The turn comes after the limit is passed: with steps of 2 and a limit of 20 the hand reaches
    // 22, then heads back. The step is per update and does not depend on dt.
    if (p.x > tapHandStartPos_.x + maxHandDeviation) tapDirection_ = -1;
    if (p.x < tapHandStartPos_.x - maxHandDeviation) tapDirection_ = 1;
    t->setPosition(p);
}

}  // namespace pawvilla
