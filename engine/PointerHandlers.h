#pragma once
// Interfaces a component implements to receive pointer gestures. The engine hit-tests the press
// point front to back (last drawn first) against raycast-target images and texts, then bubbles
// each gesture from the hit node up the parent chain to the first node that has a component
// implementing the matching interface; every enabled component of that node receives it.
#include "engine/Math.h"
#include "engine/Object.h"

namespace pawvilla {

class Node;

struct PointerEventData {
    Vec2 position;          // current pointer position (screen space)
    Vec2 pressPosition;     // where the press started
    Vec2 delta;             // movement since the previous pointer event
    Ref<Node> hitNode;      // the frontmost raycast target under the press point (may be empty)
    float heldSeconds = 0;  // time since the press (unscaled frame time)
};

class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void onPointerDown(const PointerEventData& e) = 0;
};

class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void onPointerUp(const PointerEventData& e) = 0;
};

// Press and release within the drag threshold and before the long-press time.
class TapHandler {
public:
    virtual ~TapHandler() = default;
    virtual void onTap(const PointerEventData& e) = 0;
};

// Held for the long-press time without moving beyond the drag threshold; fires once per press,
// while still held. A long press is never also a tap.
class LongPressHandler {
public:
    virtual ~LongPressHandler() = default;
    virtual void onLongPress(const PointerEventData& e) = 0;
};

// Movement beyond the drag threshold starts a drag; it ends when the pointer goes up. A drag is
// never also a tap or a (later) long press.
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void onDragBegin(const PointerEventData& e) = 0;
    virtual void onDrag(const PointerEventData& e) = 0;
    virtual void onDragEnd(const PointerEventData& e) = 0;
};

// Mouse wheel over a node; `delta` is the wheel delta (positive y = away from the user).
class ScrollHandler {
public:
    virtual ~ScrollHandler() = default;
    virtual void onScroll(const PointerEventData& e) = 0;
};

}  // namespace pawvilla
