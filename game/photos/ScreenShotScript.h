#pragma once
// The viewfinder: a tap on it takes the photo. The cats and items whose pictures have their
// centre inside the frame (its edge included) are the ones in the photo; the cutout under the
// frame is read from the drawn screen without the frame itself and without the extended
// interface (the camera button), written as a file named after them, and shown in the photo
// dialog. Dragging the frame moves it too.
#include <cstdint>
#include <string>
#include <vector>

#include "base/Event.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/PointerHandlers.h"
#include "engine/Routine.h"
#include "game/photos/PhotoCamera.h"

namespace pawvilla {

class Node;

class ScreenShotScript : public Component, public TapHandler, public DragHandler {
public:
    PhotoCamera photoCamera;
    // Raised as the photo is taken.
    Event<> onPhotoCreated;

    // The viewfinder's corners on screen: bottom-left, top-left, top-right, bottom-right.
    void getScreenCorners(Vec2 out[4]) const;
    // Whether the centre of `rect` (screen space) lies inside the corners, edges included.
    static bool checkRectIsVisible(const Rect& rect, const Vec2 corners[4]);
    // Ids of the cats in the frame, in the order the scene lists them.
    static std::vector<int32_t> getAllVisibleCats(const Vec2 corners[4]);
    // Goods ids of the items with cells in the frame.
    static std::vector<std::string> getAllVisibleItems(const Vec2 corners[4]);
    // The capture port's rectangle for corners (logical units, top edge from the top).
    static CaptureRect cutoutOf(const Vec2 corners[4]);

    // Takes the photo now (what a tap on the frame does). False when photo mode is off or a
    // photo is being taken.
    bool takePhoto();
    bool isTakingPhoto() const { return shooting_; }

    void onTap(const PointerEventData& e) override;
    void onDragBegin(const PointerEventData& e) override;
    void onDrag(const PointerEventData& e) override;
    void onDragEnd(const PointerEventData& e) override;

private:
    static Routine takeShot(Ref<ScreenShotScript> self, std::vector<int32_t> catIds,
                            std::vector<std::string> itemIds, CaptureRect cutout);
    void showFrame(bool shown);

    bool shooting_ = false;
    Vec2 dragOffset_;
    std::vector<std::pair<Ref<Node>, bool>> hiddenChildren_;
};

}  // namespace pawvilla
