/*
 * Switches photo mode on and off and keeps the viewfinder inside its allowed area. The mode has no
 * flag of its own: the viewfinder node's active state is the mode, and changeActiveState() flips
 * it and brings shutter, control, hints, switcher and button face in line. While the mode is on,
 * PhotoShutter turns taps into viewfinder positions through keepInView().
 */
#include "game/photos/ScreenshotButton.h"

#include <algorithm>

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "game/photos/ViewfinderHints.h"
#include "game/ui/SceneButtons.h"
#include "game/ui/UISwitcher.h"

namespace pawvilla {

void ScreenshotButton::awake() {
    SingletonComponent::awake();
    if (isDuplicate()) return;
    if (!button) button = node().getComponent<Button>();
    if (Button* b = button.get()) click_ = b->onClick.subscribe([this] { buttonClicked(); });
}

void ScreenshotButton::start() {
    // The resting layout, put back when photo mode ends; it must be read before the first toggle
    // moves the button.
    savedPosition_ = node().position();
    savedAnchorMin_ = node().anchorMin();
    savedAnchorMax_ = node().anchorMax();
    savedPivot_ = node().pivot();
}

void ScreenshotButton::onDestroy() {
    click_ = {};
    SingletonComponent::onDestroy();
}

bool ScreenshotButton::isPhotoModeOn() const {
    const Node* v = viewfinder.get();
    return v && v->activeSelf();
}

void ScreenshotButton::buttonClicked() {
    playClick();
    changeActiveState();
}

void ScreenshotButton::changeActiveState() {
    Node* v = viewfinder.get();
    if (!v) return;
    const bool wasOn = v->activeSelf();
    const bool on = !wasOn;
    v->setActive(on);
    if (Node* s = shutter.get()) s->setActive(on);
    UISwitcher* switcher = UISwitcher::instance();
    if (Node* c = viewFinderControl.get()) {
        c->setActive(on);
        // The control is extended interface: the switcher must bring it back as it is now.
        if (switcher) switcher->changeSavedState(*c, on);
    }
    if (ViewfinderHints* hints = v->getComponent<ViewfinderHints>()) hints->resetState();
    if (switcher) switcher->disableUI = on;

    Image* face = node().getComponent<Image>();
    if (on) {
        if (face && cancelSprite) face->setSprite(cancelSprite);
        node().setAnchors(targetAnchor, targetAnchor);
        node().setPivot(targetPivot);
        node().setPosition(targetPosition);
    } else {
        if (face && photoSprite) face->setSprite(photoSprite);
        node().setAnchors(savedAnchorMin_, savedAnchorMax_);
        node().setPivot(savedPivot_);
        node().setPosition(savedPosition_);
    }
}

void PhotoShutter::onTap(const PointerEventData& e) {
    Node* v = viewfinder.get();
    if (!v || !v->activeInHierarchy()) return;
    // The centre follows the finger.
    v->setWorldPosition(keepInView(*v, e.position));
}

// In a 1080 by 1920 parent at the origin, a 400 by 500 frame may have its centre at x 200 to 880
// and y 499.6 to 1458.8, so a tap at (50, 1800) gives (200, 1458.8). Without a parent the point
// comes back unchanged.
Vec2 PhotoShutter::keepInView(const Node& v, Vec2 p) {
    const Node* parent = v.parent();
    if (!parent) return p;
    const Rect area = parent->worldRect();
    const Vec2 half = v.worldRect().size * 0.5f;
    const float bottom = area.min.y + area.size.y * 0.13f, top = area.max().y - area.size.y * 0.11f;
    // The outer max wins when the frame is wider than the area: its left edge stays in.
    const float x = std::max(area.min.x + half.x, std::min(p.x, area.max().x - half.x));
    float y = std::max(bottom + half.y, std::min(p.y, top - half.y));
    // A screen too short for the frame between the two: centred between them.
    if (bottom + half.y > top - half.y) y = (bottom + top) * 0.5f;
    return {x, y};
}

}  // namespace pawvilla
