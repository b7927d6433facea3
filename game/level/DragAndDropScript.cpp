/*
 * Moves its node by the pointer's delta while a drag is on, and in lateUpdate shifts it back to
 * the screen, dragged or not. A drag begun during a pinch stays ignored until the next begin.
 */
#include "game/level/DragAndDropScript.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Node.h"

namespace pawvilla {

void DragAndDropScript::onDragBegin(const PointerEventData&) {
    dragging_ = !pinchInProgress;
}

void DragAndDropScript::onDrag(const PointerEventData& e) {
    if (!dragging_ || pinchInProgress) return;
    node().setWorldPosition(node().worldPosition() + e.delta);
}

void DragAndDropScript::onDragEnd(const PointerEventData&) {
    dragging_ = false;
}

void DragAndDropScript::lateUpdate(float) {
    keepOnScreen();
}

void DragAndDropScript::keepOnScreen() {
    const Vec2 screen = engine().screenSize();
    const Rect r = node().worldRect();
    // Along each axis: a panel that fits stays inside; a larger one at least covers the screen.
    auto shiftFor = [](float min, float size, float limit) {
        // At 700, 400 wide on a 1000 screen, it shifts by -100.
        if (size <= limit) return std::clamp(min, 0.0f, limit - size) - min;
        // At 50, 1500 wide, the range is -500 to 0, so it shifts by -50.
        return std::clamp(min, limit - size, 0.0f) - min;
    };
    const Vec2 shift{shiftFor(r.min.x, r.size.x, screen.x), shiftFor(r.min.y, r.size.y, screen.y)};
    if (shift.x != 0 || shift.y != 0) node().setWorldPosition(node().worldPosition() + shift);
}

}  // namespace pawvilla
