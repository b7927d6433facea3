/*
 * Turns taps and drags on one piece into rotation and movement, and reports them through events. A
 * tap raises the stop event as well as the rotate event, so a listener that checks the puzzle on
 * stop also sees turns. While forceMoving is set, taps and drags have no effect.
 */
#include "game/minigames/tangram/Figure.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "game/ui/SceneButtons.h"

namespace pawvilla {

// fmod keeps the sign of the difference, so d starts between -360 and 360 and is then folded into
// -180 to 180. For 359.5 and 0.5 it goes from 359 to -1, a match; exactly 2 degrees is no match.
bool anglesMatch(float a, float b) {
    float d = std::fmod(a - b, 360.0f);
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    return std::fabs(d) < 2.0f;
}

void Figure::setConditions(Node* topBorder, bool yReflect) {
    topBorder_ = topBorder;
    yReflect_ = yReflect;
}

// Taps keep subtracting 45, so the stored rotation can be negative: -45 comes out as 315.
float Figure::angle() const {
    float a = std::fmod(node().rotation(), 360.0f);
    return a < 0 ? a + 360 : a;
}

Vec2 Figure::returnToScreen() const {
    const Vec2 screen = engine().screenSize();
    const float top = topBorder_ ? Engine::centreOf(*topBorder_).y : screen.y;
    Vec2 corners[4];
    node().worldCorners(corners);
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec2& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    const float cx = (minX + maxX) / 2, cy = (minY + maxY) / 2;
    // The whole screen is the camera's view here: no margins.
    const float width = screen.x;
    float dx = 0, dy = 0;
    if (cx < 0)
        dx = -cx;
    else if (cx > width)
        dx = -(cx - width);
    if (cy < 0)
        dy = -cy;
    else if (cy > top)
        dy = top - cy;
    // The pieces' container is scaled by -1 in y for such models, so a local move must have the
    // opposite sign.
    return {dx, yReflect_ ? -dy : dy};
}

void Figure::onTap(const PointerEventData&) {
    if (dragging || forceMoving) return;
    node().setRotation(node().rotation() + kTapTurn);
    node().setAsLastSibling();
    onStopDragEvent();
    onRotateEvent();
    playClick();
}

void Figure::onDragBegin(const PointerEventData& e) {
    if (forceMoving) return;
    dragging = true;
    // From where the finger went down: the piece stays under it, though the drag is only known
    // once the finger has moved a little.
    prevPos = e.pressPosition;
    node().setAsLastSibling();
    onStartDragEvent();
}

void Figure::onDrag(const PointerEventData& e) {
    if (forceMoving || !dragging) return;
    node().setWorldPosition(node().worldPosition() + (e.position - prevPos));
    const Vec2 back = returnToScreen();
    node().setPosition(node().position() + back);
    prevPos = e.position;
}

// forceMoving is not asked here, so dragging is cleared even if the snap began during the drag.
void Figure::onDragEnd(const PointerEventData&) {
    if (!dragging) return;
    dragging = false;
    onStopDragEvent();
}

}  // namespace pawvilla
