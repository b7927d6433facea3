/*
 * Builds the nodes of photo mode into a room and leaves them switched off until the camera button
 * needs them. The ScreenshotButton is the hub: it receives the viewfinder, the hint line, the
 * aiming surface and both of its faces, while the aiming surface knows only the viewfinder. Since
 * the button holds the state, isActive() simply asks its current instance.
 */
#include "game/photos/PhotoMode.h"

#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "game/photos/PhotoTutorial.h"
#include "game/photos/ScreenShotScript.h"
#include "game/photos/ScreenshotButton.h"
#include "game/photos/ViewfinderHints.h"
#include "game/ui/ScreenKit.h"
#include "game/ui/UISwitcher.h"

namespace pawvilla::PhotoMode {

using namespace kit;

namespace {

// In the same units as the positions below; used for both width and height, so the cutout is
// square.
constexpr float kViewfinderSide = 620;

// Makes a tutorial hand whose finger tip, not its middle, lies at `at`: with a size of 170 the
// pivot is 51 from the left edge and 153 above the lower one. It starts hidden.
Node& hand(Node& parent, const char* name, const char* sprite, Vec2 at) {
    Node& n = parent.createChild(name);
    n.setSizeDelta({170, 170});
    n.setPosition(at);
    n.setPivot({0.3f, 0.9f});  // the finger tip
    picture(n, sprite, Color::clear()).setPreserveAspect(true);
    n.setActive(false);
    return n;
}

}  // namespace

void buildInto(Node& root) {
    // A room may already have a switcher, so one is added only when the search finds none.
    if (!root.getComponentInChildren<UISwitcher>(true))
        root.createChild("UISwitcher").addComponent<UISwitcher>();

    // Fills the whole room, and is created before the camera button so that the button lies above
    // it and can still be pressed to leave photo mode.
    Node& shutter = area(root, "PhotoShutter", {0, 0}, {1, 1});
    Image& surface = shutter.addComponent<Image>();
    // Clear: whatever the aiming surface drew would be in the photo.
    surface.setColor(Color::clear());
    // Although it draws nothing, the surface has to receive touches, or there would be nothing to
    // aim with.
    surface.setRaycastTarget(true);
    PhotoShutter& aim = shutter.addComponent<PhotoShutter>();

    Node& control = area(root, "ViewfinderControl", {0.08f, 0.9f}, {0.92f, 0.97f});
    control.setTag(UISwitcher::kExtendedUITag);
    picture(control, "Images/Service/ribbon", rose);
    label(control, "Text", "Photo_Hint", {0.12f, 0.16f}, {0.88f, 0.84f}, 0.021f, white, FontStyle::Bold);

    Node& viewfinder = root.createChild("Viewfinder");
    viewfinder.setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    viewfinder.setSizeDelta({kViewfinderSide, kViewfinderSide});
    viewfinder.setPosition({0, 60});
    Image& frame = picture(viewfinder, "Images/Photos/viewfinder", Color{1, 1, 1, 0.35f}, true);
    frame.setAlphaHitThreshold(0);
    ScreenShotScript& shot = viewfinder.addComponent<ScreenShotScript>();
    (void)shot;
    ViewfinderHints& hints = viewfinder.addComponent<ViewfinderHints>();
    // The positions are relative to the viewfinder, so the hands move along with it.
    hints.moveHand = &hand(viewfinder, "MoveHand", "Images/Photos/hand_move", {150, 40});
    hints.tapHand = &hand(viewfinder, "TapHand", "Images/Photos/hand_tap", {40, -60});
    aim.viewfinder = &viewfinder;

    Node& buttonNode = square(root, "ScreenshotButton", {0.9f, 0.205f}, 0.15f);
    buttonNode.setTag(UISwitcher::kExtendedUITag);
    Image& face = picture(buttonNode, "Images/Photos/btn_camera", sky, true);
    face.setPreserveAspect(true);
    Button& b = buttonNode.addComponent<Button>();
    Resources& res = engine().resources();
    // Without a pressed picture the button keeps its default look.
    if (SpriteRef pressed = res.findSprite("Images/Photos/btn_camera_pressed")) b.setPressedSprite(pressed);
    ScreenshotButton& camera = buttonNode.addComponent<ScreenshotButton>();
    camera.viewfinder = &viewfinder;
    camera.viewFinderControl = &control;
    camera.shutter = &shutter;
    camera.photoSprite = res.findSprite("Images/Photos/btn_camera");
    camera.cancelSprite = res.findSprite("Images/Photos/btn_camera_cancel");
    camera.button = &b;
    // Run by hand once the nodes, sprites and button are all assigned, and before the nodes are
    // switched off below, so that awake() finds everything in place.
    camera.awake();
    // The room opens out of photo mode, so nothing of it stands in front of the room's buttons
    // even before the first frame.
    shutter.setActive(false);
    control.setActive(false);
    viewfinder.setActive(false);
}

// A scene without a camera button counts as not being in photo mode.
bool isActive() {
    ScreenshotButton* b = ScreenshotButton::instance();
    return b && b->isPhotoModeOn();
}

PhotoTutorial* startPhotoTutorial() {
    return PhotoTutorial::show();
}

}  // namespace pawvilla::PhotoMode
