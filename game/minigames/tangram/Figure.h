#pragma once
// One tangram piece: a picture the player drags around and turns by 45 degrees with a tap. Only
// the picture's opaque pixels take touches. While the end of the puzzle snaps it into place it
// ignores the player.
#include "base/Event.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/PointerHandlers.h"

namespace pawvilla {

class Image;
class Node;

class Figure : public Component, public TapHandler, public DragHandler {
public:
    // A tap turns the piece clockwise by this much.
    static constexpr float kTapTurn = -45;

    Ref<Image> img;
    bool forceMoving = false;
    Vec2 prevPos;
    bool dragging = false;
    Event<> onStopDragEvent;
    Event<> onStartDragEvent;
    Event<> onRotateEvent;

    // The limits of the play area for this scene: the screen height of `topBorder` is as high as
    // a dragged piece may go; with `yReflect` the pieces are drawn upside down.
    void setConditions(Node* topBorder, bool yReflect);
    bool isDragging() const { return dragging; }
    // What moves the piece's middle back into the play area (screen units).
    Vec2 returnToScreen() const;
    // The piece's turn in degrees, 0 to 360.
    float angle() const;

    void onTap(const PointerEventData& e) override;
    void onDragBegin(const PointerEventData& e) override;
    void onDrag(const PointerEventData& e) override;
    void onDragEnd(const PointerEventData& e) override;

private:
    Ref<Node> topBorder_;
    bool yReflect_ = false;
};

// Whether two angles are less than 2 degrees apart, the shorter way round.
bool anglesMatch(float a, float b);

}  // namespace pawvilla
