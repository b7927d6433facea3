#pragma once
// A panel the player can drag around (a room larger than the screen, a zoomed-in room): it
// follows the pointer while dragged and is pulled back every frame so that its corners stay on
// the screen. A drag that arrives while the panel is being pinch-zoomed is ignored.
#include "engine/Component.h"
#include "engine/PointerHandlers.h"

namespace pawvilla {

class DragAndDropScript : public Component, public DragHandler {
public:
    // Set by whatever zooms the panel while two fingers are on it.
    bool pinchInProgress = false;

    void onDragBegin(const PointerEventData& e) override;
    void onDrag(const PointerEventData& e) override;
    void onDragEnd(const PointerEventData& e) override;
    void lateUpdate(float dt) override;

    // Moves the panel back so that its corners lie inside the screen (as far as its size allows).
    void keepOnScreen();

private:
    bool dragging_ = false;
};

}  // namespace pawvilla
