/*
 * Takes a photo of what lies under the viewfinder and moves the viewfinder by dragging.
 * takePhoto() fixes the corners, the cats, the items and the cutout, hides the frame and starts
 * takeShot(), which waits a frame, captures and saves, waits another frame and then reports the
 * result. shooting_ covers that whole stretch: it refuses a second photo and makes onDrag() ignore
 * movement. At the end the frame's children get back their earlier state and photo mode is
 * switched off through ScreenshotButton, whether the save worked or not.
 */
#include "game/photos/ScreenShotScript.h"

#include <algorithm>

#include "base/Log.h"
#include "base/Random.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "game/cats/Cat.h"
#include "game/catview/CatImage.h"
#include "game/data/GameState.h"
#include "game/data/notifications/NotificationPlanner.h"
#include "game/goods/ItemWithCells.h"
#include "game/photos/PhotoDialog.h"
#include "game/photos/ScreenshotButton.h"
#include "game/photos/ViewfinderHints.h"
#include "game/ui/UISwitcher.h"
#include "game/ui/dialogs/DialogManager.h"
#include "platform/Platform.h"

namespace pawvilla {

void ScreenShotScript::getScreenCorners(Vec2 out[4]) const {
    node().worldCorners(out);
}

// Takes the bounding box of the four corners, so their order does not matter. Only the centre
// counts: with the frame from x 300 to 700, a picture centred at 700 is in and one at 701 is out,
// however much of it overlaps.
bool ScreenShotScript::checkRectIsVisible(const Rect& rect, const Vec2 corners[4]) {
    Vec2 lo = corners[0], hi = corners[0];
    for (int i = 1; i < 4; ++i) {
        lo = {std::min(lo.x, corners[i].x), std::min(lo.y, corners[i].y)};
        hi = {std::max(hi.x, corners[i].x), std::max(hi.y, corners[i].y)};
    }
    const Vec2 c = rect.center();
    return c.x >= lo.x && c.x <= hi.x && c.y >= lo.y && c.y <= hi.y;
}

std::vector<int32_t> ScreenShotScript::getAllVisibleCats(const Vec2 corners[4]) {
    std::vector<int32_t> ids;
    Engine* e = Engine::instance();
    if (!e) return ids;
    for (CatImage* view : e->findObjectsOfType<CatImage>()) {
        const std::shared_ptr<Cat>& cat = view->getCat();
        if (!cat || !checkRectIsVisible(view->getImageRect(), corners)) continue;
        // A cat with several views in the frame is listed once, at the first of them.
        if (std::find(ids.begin(), ids.end(), cat->id) == ids.end()) ids.push_back(cat->id);
    }
    return ids;
}

std::vector<std::string> ScreenShotScript::getAllVisibleItems(const Vec2 corners[4]) {
    std::vector<std::string> ids;
    Engine* e = Engine::instance();
    if (!e) return ids;
    for (ItemWithCells* item : e->findObjectsOfType<ItemWithCells>()) {
        Image* back = item->background.get();
        if (!back || !back->node().activeInHierarchy()) continue;
        if (checkRectIsVisible(back->node().worldRect(), corners)) ids.push_back(item->id);
    }
    return ids;
}

// Engine y grows upwards while the capture rectangle counts from the top, hence the subtraction.
// On a 1920 high screen, corners spanning x 340 to 740 and y 800 to 1300 give left 340, top 620,
// width 400 and height 500.
CaptureRect ScreenShotScript::cutoutOf(const Vec2 corners[4]) {
    const float screenHeight = Engine::instance() ? Engine::instance()->screenSize().y : 1920.0f;
    const float left = std::min(corners[0].x, corners[1].x);
    const float right = std::max(corners[2].x, corners[3].x);
    const float top = std::max(corners[1].y, corners[2].y);
    const float bottom = std::min(corners[0].y, corners[3].y);
    return {left, screenHeight - top, right - left, top - bottom};
}

void ScreenShotScript::showFrame(bool shown) {
    if (Image* frame = node().getComponent<Image>()) frame->setEnabled(shown);
    if (!shown) {
        hiddenChildren_.clear();
        for (const auto& child : node().children()) {
            // The child's own state is kept, not a plain true, so a child that was already hidden
            // stays hidden afterwards.
            hiddenChildren_.emplace_back(child.get(), child->activeSelf());
            child->setActive(false);
        }
        return;
    }
    // A child destroyed during the shot leaves an empty reference and is skipped.
    for (auto& [ref, wasActive] : hiddenChildren_)
        if (Node* n = ref.get()) n->setActive(wasActive);
    hiddenChildren_.clear();
}

bool ScreenShotScript::takePhoto() {
    if (shooting_ || !node().activeInHierarchy()) return false;
    Vec2 corners[4];
    getScreenCorners(corners);
    std::vector<int32_t> cats = getAllVisibleCats(corners);
    std::vector<std::string> items = getAllVisibleItems(corners);
    const CaptureRect cutout = cutoutOf(corners);

    shooting_ = true;
    showFrame(false);
    if (UISwitcher* switcher = UISwitcher::instance()) switcher->disableExtendedUI = true;
    onPhotoCreated();
    if (ViewfinderHints* hints = node().getComponent<ViewfinderHints>()) hints->onPhotoCreated();
    // The lists are moved into the routine, which holds its parameters by value across its waits.
    startRoutine(takeShot(Ref<ScreenShotScript>(this), std::move(cats), std::move(items), cutout),
                 "takeShot");
    NotificationPlanner::cancelNotification(NotificationType::PhotoTutorial);
    return true;
}

Routine ScreenShotScript::takeShot(Ref<ScreenShotScript> self, std::vector<int32_t> catIds,
                                   std::vector<std::string> itemIds, CaptureRect cutout) {
    // The interface switcher takes the camera button away in its next update.
    co_await nextFrame();
    // The component may be destroyed while the routine waits, so the reference is resolved again
    // after each wait.
    ScreenShotScript* me = self.get();
    if (!me) co_return;
    const RgbaImage picture = me->photoCamera.capture(cutout);
    SavedPhoto saved;
    if (picture.empty()) {
        saved.problem =
            "this run cannot read the screen (a headless run draws nothing); take photos in the "
            "game's window or with pawvilla --offscreen";
    } else {
        saved = me->photoCamera.save(picture, catIds, itemIds);
    }
    if (UISwitcher* switcher = UISwitcher::instance()) switcher->disableExtendedUI = false;
    co_await nextFrame();
    me = self.get();
    if (!me) co_return;
    if (saved.ok()) {
        log::info("photo taken: " + saved.file.string());
        PhotoDialog::show(saved.file, picture.width, picture.height, catIds, itemIds);
        std::string catParam = "None";
        // One of the photographed cats is drawn at random for the event; a photo without cats
        // reports "None".
        if (!catIds.empty())
            catParam = std::to_string(catIds[size_t(Random::shared().range(0, int(catIds.size())))]);
        platform().analytics->logEvent("c_made_photo", {{"cat_id", catParam}});
        GameState::onPhotoCreated();
    } else {
        log::warning("photo not taken: " + saved.problem);
        // A screen that cannot be read is the host's business; a folder that cannot be written
        // is the player's, and they are told.
        if (!picture.empty())
            if (DialogManager* dialogs = DialogManager::instance())
                dialogs->showMessage(platform().localization->text("Photo_SaveFailed"), "PhotoSaveFailed",
                                     true);
    }
    // Restored even though photo mode ends next, because the same nodes serve the next photo.
    me->showFrame(true);
    me->shooting_ = false;
    if (ScreenshotButton* button = ScreenshotButton::instance())
        if (button->isPhotoModeOn()) button->buttonClicked();
}

void ScreenShotScript::onTap(const PointerEventData&) {
    takePhoto();
}

void ScreenShotScript::onDragBegin(const PointerEventData& e) {
    // The frame keeps its distance from the finger instead of jumping to it: pressed at (500, 900)
    // with the frame at (540, 960), the offset is (40, 60).
    dragOffset_ = node().worldPosition() - e.pressPosition;
}

void ScreenShotScript::onDrag(const PointerEventData& e) {
    if (shooting_) return;
    node().setWorldPosition(e.position + dragOffset_);
}

void ScreenShotScript::onDragEnd(const PointerEventData& e) {
    onDrag(e);
    // The frame stays whole on screen, as when aimed by a tap.
    node().setWorldPosition(PhotoShutter::keepInView(node(), node().worldPosition()));
}

}  // namespace pawvilla
