#pragma once
// The locked box: a combination lock of three rings round one centre. The player turns the outer
// two by dragging round the centre; a released ring settles on the nearest eighth of a turn.
// The inner ring cannot be touched: it turns by half of the outer ring's turns and 0.6 of the
// middle ring's. When all three stand at zero (their arrows up) the bolt slides open, the rings
// go, the lid lifts and fades, and the gift waits in the storage. A reset turns every ring back.
#include <memory>
#include <string>

#include "base/Event.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/PointerHandlers.h"
#include "engine/Routine.h"
#include "engine/Sprite.h"
#include "game/minigames/MinigameBase.h"

namespace pawvilla {

class Button;
class Image;
class Node;

namespace lockangles {
// Brought into 0 .. 360.
float normalized(float degrees);
// The shortest signed turn from `from` to `to`, in -180 .. 180.
float difference(float from, float to);
// The nearest multiple of 45 degrees, halves to the even multiple.
float nearestEighth(float degrees);
}  // namespace lockangles

// A ring the player turns.
class Ring : public Component, public DragHandler {
public:
    Ref<Image> img;
    bool dragging = false;
    float prevAngle = 0;
    // The ring's centre on the screen, taken at start.
    Vec2 objWorldPosition;
    bool block = false;

    float angle() const;
    void setAngle(float degrees);

    void start() override;
    void update(float dt) override;
    void onDragBegin(const PointerEventData& e) override;
    void onDrag(const PointerEventData& e) override;
    void onDragEnd(const PointerEventData& e) override;

private:
    float pointerAngle(Vec2 screenPoint) const;
};

// The knob a ring is held by. It lies over every ring (so a ring in front never covers it) and
// goes round with its own ring, handing its drags to it.
class RingGrip : public Component, public DragHandler {
public:
    Ref<Ring> ring;
    // From the lock's centre, opposite the ring's arrow.
    float radius = 0;

    void lateUpdate(float dt) override;
    void onDragBegin(const PointerEventData& e) override;
    void onDrag(const PointerEventData& e) override;
    void onDragEnd(const PointerEventData& e) override;
};

class RingContainer : public Component {
public:
    static constexpr float boltTarget = -156.4f;

    Ref<Ring> ring1, ring2;
    // The driven ring (no Ring component: nothing turns it but the other two).
    Ref<Node> ring3;
    Ref<Button> resetButton;
    bool reset = false;
    float resetTimeSeconds = 1;
    Ref<Node> bolt;
    float boltTimeSeconds = 0.6f;
    float r1Rotation = 0, r2Rotation = 0, r3Rotation = 0;
    float r1Save = 0, r2Save = 0, r3Save = 0;
    bool won = false;
    // The bolt is open.
    Event<> onAnimationFinishedEvent;

    float ring3Angle() const;
    bool resetRunning() const { return resetRoutine_.isRunning(); }

    void start() override;
    void update(float dt) override;

private:
    Routine resetRings();
    Routine slideBolt();
    RoutineHandle resetRoutine_;
    Subscription resetClick_;
};

class LockedBoxController : public MinigameBase {
public:
    static constexpr char kGiftId[] = "PaperBall";

    float topLiftingTimeSeconds = 2;
    float topLiftingHeight = 100;
    float topDisappearanceTimeSeconds = 1;
    Ref<RingContainer> rContainer;
    // The lid, and the box behind the lock with its open look.
    Ref<Image> top;
    Ref<Image> background;
    SpriteRef wonState;

    LockedBoxController() { giftItem = kGiftId; }
    bool isOpening() const { return opening_; }

    void start() override;

protected:
    void finalize(std::shared_ptr<Cat> cat) override;

private:
    Routine openBox();
    Subscription opened_;
    bool opening_ = false;
};

}  // namespace pawvilla
