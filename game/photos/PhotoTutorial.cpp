/*
 * Builds a dark overlay with a hole over the camera button and keeps it fitted to that button
 * until the button is clicked. show() makes the nodes, attaches the component and lays it out at
 * once; lateUpdate() repeats the layout and animates the ring and the hand; a click on the button
 * leads through leave() to the node's destruction. Meanwhile start() marks the tutorial unfinished
 * in GameState, and pause, quit and destruction put the finished mark back if it was set before.
 */
#include "game/photos/PhotoTutorial.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "game/data/GameState.h"
#include "game/ui/ScreenKit.h"

namespace pawvilla {

using namespace kit;

namespace {

constexpr float kMargin = 24;
constexpr char kName[] = "PhotoTutorial";
// Same order as the pieces in layout(), which pairs names and rectangles by index.
const char* const kShades[] = {"ShadeBelow", "ShadeAbove", "ShadeLeft", "ShadeRight"};

}  // namespace

PhotoTutorial* PhotoTutorial::current() {
    Engine* e = Engine::instance();
    return e ? e->findObjectOfType<PhotoTutorial>() : nullptr;
}

PhotoTutorial* PhotoTutorial::show() {
    Engine* e = Engine::instance();
    Scene* scene = e ? e->currentScene() : nullptr;
    if (!scene || current()) return nullptr;
    Node* buttonNode = scene->find("ScreenshotButton");
    Button* button = buttonNode ? buttonNode->getComponent<Button>() : nullptr;
    if (!button) return nullptr;

    Node& root = scene->root().createChild(kName);
    root.setAnchors({0, 0}, {1, 1});
    root.setSizeDelta({0, 0});
    // Four shades around the hole take every tap but the camera's.
    for (const char* name : kShades) {
        Node& shade = root.createChild(name);
        // Anchor and pivot at the lower left let layout() use a piece's corner and size as they
        // are.
        shade.setAnchors({0, 0}, {0, 0});
        shade.setPivot({0, 0});
        Image& image = shade.addComponent<Image>();
        image.setColor({0.08f, 0.05f, 0.12f, 0.62f});
        image.setRaycastTarget(true);
    }
    Node& ring = root.createChild("Ring");
    ring.setAnchors({0, 0}, {0, 0});
    picture(ring, "Images/Photos/tutorial_ring", Color::clear()).setPreserveAspect(true);
    Node& hand = root.createChild("Hand");
    hand.setAnchors({0, 0}, {0, 0});
    hand.setSizeDelta({190, 190});
    picture(hand, "Images/Photos/hand_tap", Color::clear()).setPreserveAspect(true);
    Node& bubble = area(root, "Bubble", {0.1f, 0.34f}, {0.9f, 0.46f});
    picture(bubble, "Images/Photos/tutorial_bubble", cream);
    label(bubble, "Text", "Photo_TutorialText", {0.08f, 0.12f}, {0.92f, 0.88f}, 0.024f, cocoa,
          FontStyle::Bold);

    PhotoTutorial& tutorial = root.addComponent<PhotoTutorial>();
    // The button is set before layout(), which does nothing without it, so target is already
    // filled when the caller gets the pointer.
    tutorial.targetButton = button;
    tutorial.layout();
    return &tutorial;
}

void PhotoTutorial::start() {
    // Read before the mark is cleared; the later handlers restore the mark only if it was true
    // here.
    tutorialWasFinished_ = GameState::isTutorialFinished();
    GameState::setTutorialFinished(false);
    if (!targetButton) {
        if (Engine* e = Engine::instance())
            if (Node* n = e->find(targetName)) targetButton = n->getComponent<Button>();
    }
    if (Button* b = targetButton.get()) click_ = b->onClick.subscribe([this] { leave(); });
}

void PhotoTutorial::lateUpdate(float dt) {
    layout();
    // The ring breathes and the hand nods towards the button.
    time_ += dt;
    // One swing lasts about 1.1 seconds (2 pi / 5.7), and the ring's scale runs between 0.94 and
    // 1.06.
    const float wave = std::sin(time_ * 5.7f);
    if (Node* ring = node().findChild("Ring")) ring->setScale(1.0f + 0.06f * wave);
    if (Node* hand = node().findChild("Hand")) hand->setScale(1.0f + 0.05f * wave);
}

void PhotoTutorial::layout() {
    Button* b = targetButton.get();
    if (!b) return;
    Rect r = b->node().worldRect();
    r.min = r.min - Vec2{kMargin, kMargin};
    r.size = r.size + Vec2{2 * kMargin, 2 * kMargin};
    target = r;
    if (r == laidOut_) return;
    laidOut_ = r;
    const Vec2 screen = Engine::instance() ? Engine::instance()->screenSize() : Vec2{1080, 1920};
    // A 100 by 100 button at (500, 60) gives a hole from (476, 36) to (624, 184). On a 1080 by
    // 1920 screen the strips are then 1080 by 36 below, 1080 by 1736 above, 476 by 148 left and
    // 456 by 148 right; they meet without overlapping.
    const Rect pieces[] = {
        {{0, 0}, {screen.x, r.min.y}},
        {{0, r.max().y}, {screen.x, screen.y - r.max().y}},
        {{0, r.min.y}, {r.min.x, r.size.y}},
        {{r.max().x, r.min.y}, {screen.x - r.max().x, r.size.y}},
    };
    for (size_t i = 0; i < std::size(kShades); ++i)
        if (Node* shade = node().findChild(kShades[i])) {
            shade->setPosition(pieces[i].min);
            // A hole reaching past the screen edge would make a strip's size negative; it becomes
            // zero instead.
            shade->setSizeDelta({std::max(0.0f, pieces[i].size.x), std::max(0.0f, pieces[i].size.y)});
        }
    if (Node* ring = node().findChild("Ring")) {
        ring->setPosition(r.center());
        ring->setSizeDelta(r.size * 1.15f);
    }
    // The hand points at the button from above and to the left, where the room has space.
    if (Node* hand = node().findChild("Hand"))
        hand->setPosition(r.center() + Vec2{-r.size.x * 0.6f, r.size.y * 0.75f});
}

void PhotoTutorial::leave() {
    if (left_) return;
    left_ = true;
    click_ = {};
    node().destroy();
}

// A game closed or sent away with the overlay up must not come back believing a tutorial runs.
void PhotoTutorial::onPause() {
    if (tutorialWasFinished_) GameState::setTutorialFinished(true);
}

void PhotoTutorial::onResume() {
    GameState::setTutorialFinished(false);
}

void PhotoTutorial::onQuit() {
    if (tutorialWasFinished_) GameState::setTutorialFinished(true);
}

void PhotoTutorial::onDestroy() {
    click_ = {};
    // Without a start() the flag still has its default true, and nothing was cleared that would
    // need restoring.
    if (isStarted() && tutorialWasFinished_) GameState::setTutorialFinished(true);
}

}  // namespace pawvilla
