/*
 * Turns drags into ring angles, angles into a win, and the win into the box's opening. Each frame
 * the container measures how far the two draggable rings have turned since the last frame and
 * passes that on to the driven ring, so the whole path of the turns counts, not only where they
 * end. When all three stand at zero it blocks the rings and slides the bolt; its finished event
 * starts the controller's opening sequence, which ends the minigame.
 */
#include "game/minigames/lockedbox/LockedBoxController.h"

#include <algorithm>
#include <cmath>

#include "base/Log.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "game/audio/MainMusic.h"
#include "game/ui/SceneButtons.h"
#include "platform/Platform.h"

namespace pawvilla {

namespace lockangles {

// fmod keeps the sign, so -90 stays negative and becomes 270. A tiny negative value plus 360 can
// round to 360 itself; the last line makes that 0 and keeps 360 out of the range.
float normalized(float degrees) {
    float a = std::fmod(degrees, 360.0f);
    if (a < 0) a += 360.0f;
    return a >= 360.0f ? 0.0f : a;
}

// From 350 to 10 the remainder is -340, which becomes +20: the turn across zero, not the long way
// back.
float difference(float from, float to) {
    float d = std::fmod(to - from, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d < -180.0f) d += 360.0f;
    return d;
}

float nearestEighth(float degrees) {
    return std::nearbyint(degrees / 45.0f) * 45.0f;  // the default rounding: halves to even
}

}  // namespace lockangles

namespace {

// Seconds of wall clock since `since`.
double secondsSince(const DateTime& since) {
    return (platform().clock->now() - since).totalSeconds();
}

}  // namespace

// --- Ring ---

float Ring::angle() const {
    return lockangles::normalized(node().rotation());
}

void Ring::setAngle(float degrees) {
    node().setRotation(lockangles::normalized(degrees));
}

void Ring::start() {
    objWorldPosition = Engine::centreOf(node());
}

float Ring::pointerAngle(Vec2 p) const {
    const Vec2 d = p - objWorldPosition;
    if (std::fabs(d.x) < 0.00001f && std::fabs(d.y) < 0.00001f) return 0;
    return std::atan2(d.y, d.x) * 180.0f / 3.14159265358979f;
}

void Ring::onDragBegin(const PointerEventData& e) {
    if (block) return;
    objWorldPosition = Engine::centreOf(node());
    dragging = true;
    // The press point: the drag only starts once the finger has moved a little.
    prevAngle = pointerAngle(e.pressPosition);
    onDrag(e);
}

void Ring::onDrag(const PointerEventData& e) {
    if (block || !dragging) return;
    const float now = pointerAngle(e.position);
    // Crossing the atan2 seam needs no special case: from 179 to -179 the change is -358, and 10 -
    // 358 is stored as 12, the same as a turn of +2.
    setAngle(node().rotation() + (now - prevAngle));
    prevAngle = now;
}

void Ring::onDragEnd(const PointerEventData&) {
    dragging = false;
}

void Ring::update(float dt) {
    // A released ring settles on the nearest eighth of a turn; a blocked one is turned by the
    // lock itself (reset) or stands still (open).
    if (dragging || block) return;
    const float a = angle();
    if (a == 0) return;
    // For 350 this is 360, not 0, so the ring goes on upwards and setAngle stores the arrival as
    // 0.
    const float target = lockangles::nearestEighth(a);
    const float step = 45.0f * dt;
    if (std::fabs(target - a) <= step) {
        setAngle(target);
    } else {
        setAngle(a + (target > a ? step : -step));
    }
}

// --- RingGrip ---

void RingGrip::lateUpdate(float) {
    Ring* r = ring.get();
    if (!r) return;
    node().setActive(r->node().activeSelf());
    const float a = r->node().rotation() * 3.14159265358979f / 180;
    // At rotation 0 the knob hangs at (0, -radius), at 90 it stands at (radius, 0).
    node().setPosition({radius * std::sin(a), -radius * std::cos(a)});
    node().setRotation(r->node().rotation());
}

void RingGrip::onDragBegin(const PointerEventData& e) {
    if (Ring* r = ring.get()) r->onDragBegin(e);
}

void RingGrip::onDrag(const PointerEventData& e) {
    if (Ring* r = ring.get()) r->onDrag(e);
}

void RingGrip::onDragEnd(const PointerEventData& e) {
    if (Ring* r = ring.get()) r->onDragEnd(e);
}

// --- RingContainer ---

float RingContainer::ring3Angle() const {
    return ring3 ? lockangles::normalized(ring3->rotation()) : 0.0f;
}

void RingContainer::start() {
    // The saved angle is what a reset goes back to; the other is the last angle seen, from which
    // update measures turns.
    if (Ring* r = ring1.get()) r1Save = r1Rotation = r->angle();
    if (Ring* r = ring2.get()) r2Save = r2Rotation = r->angle();
    r3Save = r3Rotation = ring3Angle();
    if (Button* b = resetButton.get())
        resetClick_ = b->onClick.subscribe([this] {
            playClick();
            if (!won) reset = true;
        });
}

void RingContainer::update(float) {
    Ring* a = ring1.get();
    Ring* b = ring2.get();
    Node* c = ring3.get();
    if (won || !a || !b || !c) return;
    if (reset) {
        a->block = b->block = true;
        // Ending the drags here lets the rings settle once they are unblocked, even if the finger
        // is still down.
        a->dragging = b->dragging = false;
        if (!resetRoutine_.isRunning()) resetRoutine_ = startRoutine(resetRings(), "Lock reset");
        return;
    }
    const float d1 = lockangles::difference(a->angle(), r1Rotation);
    const float d2 = lockangles::difference(b->angle(), r2Rotation);
    // The driven ring turns against the other two. From 90, 135 and 270, turning ring 1 on by 270
    // and ring 2 on by 225 brings it to 270 - 135 - 135 = 0. A full turn of ring 1 alone returns
    // that ring to its place but moves this one by 180.
    c->setRotation(lockangles::normalized(r3Rotation - 0.5f * d1 - 0.6f * d2));
    r1Rotation = a->angle();
    r2Rotation = b->angle();
    r3Rotation = ring3Angle();
    // Measured as a difference, so 359.95 counts as zero just as 0.05 does.
    auto atZero = [](float angle) { return std::fabs(lockangles::difference(angle, 0)) < 0.1f; };
    // Dragging a ring through zero does not win; both must have been let go while all three stand
    // there.
    if (atZero(r1Rotation) && atZero(r2Rotation) && atZero(r3Rotation) && !a->dragging && !b->dragging) {
        won = true;
        a->block = b->block = true;
        startRoutine(slideBolt(), "Lock bolt");
    }
}

Routine RingContainer::resetRings() {
    Node* nodes[3] = {ring1 ? &ring1->node() : nullptr, ring2 ? &ring2->node() : nullptr, ring3.get()};
    const float saved[3] = {r1Save, r2Save, r3Save};
    float from[3] = {};
    float distance[3] = {};
    for (int i = 0; i < 3; ++i)
        if (nodes[i]) {
            from[i] = lockangles::normalized(nodes[i]->rotation());
            // Each ring goes back the shortest way, not along the turns that were made: from 300
            // to 90 is +150.
            distance[i] = lockangles::difference(from[i], saved[i]);
        }
    const DateTime began = platform().clock->now();
    for (;;) {
        const double t = resetTimeSeconds > 0 ? secondsSince(began) / resetTimeSeconds : 1.0;
        for (int i = 0; i < 3; ++i)
            if (Node* n = nodes[i])
                n->setRotation(t >= 1 ? saved[i] : lockangles::normalized(from[i] + distance[i] * float(t)));
        if (t >= 1) break;
        co_await nextFrame();
    }
    // Without this the next update would take the way back for a player's turn and move the driven
    // ring off its saved angle.
    r1Rotation = r1Save;
    r2Rotation = r2Save;
    r3Rotation = r3Save;
    if (Ring* r = ring1.get()) r->block = false;
    if (Ring* r = ring2.get()) r->block = false;
    reset = false;
}

Routine RingContainer::slideBolt() {
    if (Node* b = bolt.get()) {
        const Vec2 from = b->position();
        const DateTime began = platform().clock->now();
        for (;;) {
            const double t = boltTimeSeconds > 0 ? secondsSince(began) / boltTimeSeconds : 1.0;
            // Looked up anew after each frame, since the node may be gone by then; the event below
            // fires all the same.
            Node* live = bolt.get();
            if (!live) break;
            live->setPosition({t >= 1 ? boltTarget : from.x + (boltTarget - from.x) * float(t), from.y});
            if (t >= 1) break;
            co_await nextFrame();
        }
    }
    onAnimationFinishedEvent();
}

// --- LockedBoxController ---

void LockedBoxController::start() {
    MinigameBase::start();
    if (RingContainer* c = rContainer.get())
        opened_ = c->onAnimationFinishedEvent.subscribe([this] {
            if (opening_) return;
            opening_ = true;
            startRoutine(openBox(), "Locked box opens");
        });
}

Routine LockedBoxController::openBox() {
    if (MainMusic* music = MainMusic::instance()) music->playUnlockLockedBox();
    if (RingContainer* c = rContainer.get()) {
        if (Ring* r = c->ring1.get()) r->node().setActive(false);
        if (Ring* r = c->ring2.get()) r->node().setActive(false);
        if (Node* r = c->ring3.get()) r->setActive(false);
    }
    if (Image* b = background.get(); b && wonState) b->setSprite(wonState);
    if (Image* lid = top.get()) {
        lid->node().setActive(true);
        lid->setAlpha(1);
        const Vec2 from = lid->node().position();
        DateTime began = platform().clock->now();
        for (;;) {
            const double t = std::min(1.0, secondsSince(began) / std::max(0.001f, topLiftingTimeSeconds));
            if (Image* l = top.get()) l->node().setPosition({from.x, from.y + topLiftingHeight * float(t)});
            if (t >= 1) break;
            co_await nextFrame();
        }
        // The clock starts anew, so the fade begins only when the lid is fully up.
        began = platform().clock->now();
        for (;;) {
            const double t =
                std::min(1.0, secondsSince(began) / std::max(0.001f, topDisappearanceTimeSeconds));
            if (Image* l = top.get()) l->setAlpha(1 - float(t));
            if (t >= 1) break;
            co_await nextFrame();
        }
    }
    if (MainMusic* music = MainMusic::instance()) music->playMinigameWin(0.5f);
    co_await waitSeconds(1);
    minigameFinished();
}

void LockedBoxController::finalize(std::shared_ptr<Cat>) {
    showInStorage(giftItem);
}

}  // namespace pawvilla
