#include "game/minigames/lockedbox/LockedBoxScene.h"

#include <string>

#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "game/minigames/MinigameScreen.h"
#include "game/minigames/lockedbox/LockedBoxController.h"
#include "game/ui/ScreenKit.h"

namespace pawvilla {
namespace {

using MinigameScreen::centred;

constexpr char kFolder[] = "Images/Minigames/LockedBox/";
constexpr int kCatchId = 1006;
// Where the rings stand when the box is brought: ring 1 a quarter turn back, ring 2 three
// eighths on, and the inner ring where those two turns bring it home (ring 1 turned back by a
// quarter and ring 2 on by five eighths).
constexpr float kStart1 = 90, kStart2 = 135, kStart3 = 270;

SpriteRef sprite(const std::string& name) {
    return engine().resources().sprite(std::string(kFolder) + name);
}

Image& still(Node& n, const std::string& picture) {
    Image& image = n.addComponent<Image>(sprite(picture));
    image.setRaycastTarget(false);
    return image;
}

Ring& ring(Node& dial, const std::string& name, float diameter, float start) {
    Node& n = centred(dial, name, {0, 0}, {diameter, diameter});
    Image& picture = n.addComponent<Image>(sprite(name == "Ring1" ? "ring1" : "ring2"));
    picture.setAlphaHitThreshold(0.5f);
    n.setRotation(start);
    Ring& r = n.addComponent<Ring>();
    r.img = &picture;
    return r;
}

// The knob to hold a ring by, opposite its arrow, over all the rings.
void grip(Node& dial, Ring& ring, float radius) {
    Node& n = centred(dial, ring.node().name() + "Grip", {0, -radius}, {96, 96});
    n.addComponent<Image>(sprite("grip")).setAlphaHitThreshold(0.5f);
    RingGrip& g = n.addComponent<RingGrip>();
    g.ring = &ring;
    g.radius = radius;
    g.lateUpdate(0);
}

}  // namespace

void buildLockedBoxScene(Scene& scene) {
    using namespace kit;
    Node& play = MinigameScreen::build(scene, "Images/Minigames/lockedbox_bg", "Minigames_LockTitle",
                                       "Minigames_LockHelp");
    LockedBoxController& game =
        scene.root().createChild("LockedBoxController").addComponent<LockedBoxController>();

    // The chest: its front (with the room above for the open look), the lock, the lid on top.
    Node& box = play.createChild("Box");
    box.setAnchors({0.5f, 0}, {0.5f, 0});
    box.setPivot({0.5f, 0});
    box.setSizeDelta({940, 1000});
    box.setPosition({0, 220});
    Image& body = still(box, "body");
    game.background = &body;
    game.wonState = sprite("body_open");

    // The box's pictures are 1000 tall: 240 of room above the chest's front, the lock's plate 376
    // below the front's top edge.
    Node& dial = centred(box, "Lock", {0, 500 - (240 + 376)}, {640, 640});
    RingContainer& lock = dial.addComponent<RingContainer>();
    lock.ring1 = &ring(dial, "Ring1", 652, kStart1);
    lock.ring2 = &ring(dial, "Ring2", 462, kStart2);
    Node& inner = centred(dial, "Ring3", {0, 0}, {282, 282});
    still(inner, "ring3");
    inner.setRotation(kStart3);
    lock.ring3 = &inner;
    still(centred(dial, "Cap", {0, 0}, {120, 120}), "cap");
    grip(dial, *lock.ring1, 275);
    grip(dial, *lock.ring2, 182);
    // Where the arrows must point.
    still(centred(dial, "Marker", {0, 356}, {90, 80}), "marker");

    Node& lidNode = centred(box, "Lid", {0, 500 - 240 + 120}, {960, 300});
    Image& lid = still(lidNode, "lid");
    game.top = &lid;
    Node& latch = centred(box, "Latch", {0, 500 - 240 - 8}, {240, 56});
    Node& boltNode = centred(latch, "Bolt", {0, 0}, {240, 56});
    still(boltNode, "bolt");
    lock.bolt = &boltNode;

    Button& reset = iconButton(play, "ResetButton", "Minigames_Reset", {0.14f, 0.1f}, 0.16f,
                               "Images/Minigames/btn_reset", peach);
    lock.resetButton = &reset;
    game.rContainer = &lock;

    // Catch waits beside the chest for his ball.
    MinigameScreen::presenter(play, kCatchId, {0.66f, 0.0f}, {0.98f, 0.15f});
}

}  // namespace pawvilla
