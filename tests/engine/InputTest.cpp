/*
 * Checks how the engine turns pointer input into results on nodes. The first group asks which node
 * lies under a point, as stacking, groups, clipping, rotation, scale and picture transparency
 * change. The second feeds presses, moves, releases and frames to a target, whose handlers write
 * the gestures they receive into a journal, and compares that with the expected order. The
 * scripted tap, hold and drag calls are checked the same way, along with the result each returns.
 * Time moves only when a test runs frames, so the number and length of frames decide what counts
 * as a long press.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Widgets.h"
#include "tests/support/TempDir.h"
#include "tests/support/engine/EngineTestKit.h"

namespace pawvilla {
namespace {

// Writes every gesture it receives into a journal.
struct GestureLog : Component, TapHandler, LongPressHandler, DragHandler {
    // Must point to a live vector before the first gesture arrives, because the handlers write
    // through it without a check.
    std::vector<std::string>* journal = nullptr;
    void onTap(const PointerEventData&) override { journal->push_back("tap"); }
    void onLongPress(const PointerEventData&) override { journal->push_back("long"); }
    void onDragBegin(const PointerEventData&) override { journal->push_back("begin"); }
    void onDrag(const PointerEventData& e) override {
        // The number is the whole distance from the press along x, not the step since the last
        // move, and the cast drops the fraction. Vertical movement leaves no trace in the journal.
        journal->push_back("drag " + std::to_string(int(e.position.x - e.pressPosition.x)));
    }
    void onDragEnd(const PointerEventData&) override { journal->push_back("end"); }
};

// A node at `center` of size `size` under `parent`, with an image that takes taps.
Node& box(Node& parent, const std::string& name, Vec2 center, Vec2 size) {
    Node& n = parent.createChild(name);
    // With both anchors at the parent's origin corner, the position counts from that corner. A
    // child at {150, 150} in a 300 x 300 parent is therefore centred.
    n.setAnchors({0, 0}, {0, 0});
    n.setPosition(center);
    n.setSizeDelta(size);
    // The image is what makes the node hittable. A bare node at the same place is missed by taps,
    // as the "Ghost" node further down shows.
    n.addComponent<Image>();
    return n;
}

TEST(HitTest, FrontToBackSkippingInactiveClippedAndNonBlockingNodes) {
    TestEngine te;
    Node& root = te.openScene().root();
    Node& back = box(root, "Back", {500, 500}, {400, 400});
    Node& front = box(root, "Front", {500, 500}, {100, 100});
    EXPECT_EQ(te->hitTest({500, 500}), &front);
    // Front covers 450 to 550 and Back 300 to 700, so x = 650 is over Back alone.
    EXPECT_EQ(te->hitTest({650, 500}), &back);
    EXPECT_EQ(te->hitTest({900, 900}), nullptr);

    front.setSiblingIndex(0);  // now drawn first, so behind
    EXPECT_EQ(te->hitTest({500, 500}), &back);
    front.setAsLastSibling();

    // Each switch is undone before the next one is tried, so every check has a single reason for
    // Front being skipped.
    front.setActive(false);
    EXPECT_EQ(te->hitTest({500, 500}), &back);
    front.setActive(true);
    front.getComponent<Image>()->setRaycastTarget(false);
    EXPECT_EQ(te->hitTest({500, 500}), &back);
    front.getComponent<Image>()->setRaycastTarget(true);

    // A group that does not block raycasts lets taps through to what is behind.
    auto& group = front.addComponent<CanvasGroup>();
    group.setBlocksRaycasts(false);
    EXPECT_EQ(te->hitTest({500, 500}), &back);
    group.setBlocksRaycasts(true);

    // Children outside a clipping parent cannot be hit.
    Node& viewport = box(root, "Viewport", {100, 100}, {100, 100});
    viewport.setClipsChildren(true);
    Node& content = box(viewport, "Content", {50, 50}, {300, 100});  // sticks out to the right
    EXPECT_EQ(te->hitTest({120, 100}), &content);
    // The viewport spans 50 to 150 and the content reaches x = 250, so 190 lies inside the
    // content's own rectangle but outside the clip.
    EXPECT_EQ(te->hitTest({190, 100}), nullptr);

    // Persistent objects are drawn on top of the scene.
    Node& overlay = box(te->persistentRoot(), "Overlay", {500, 500}, {50, 50});
    EXPECT_EQ(te->hitTest({500, 500}), &overlay);
}

TEST(HitTest, RotatedAndScaledNodesAreHitInTheirOwnShape) {
    TestEngine te;
    Node& root = te.openScene().root();
    Node& bar = box(root, "Bar", {500, 500}, {200, 20});
    // The bar covers 400 to 600 by 490 to 510. A quarter turn swaps those ranges, so the two
    // points below trade results.
    EXPECT_EQ(te->hitTest({590, 500}), &bar);
    EXPECT_EQ(te->hitTest({500, 590}), nullptr);
    bar.setRotation(90);
    EXPECT_EQ(te->hitTest({590, 500}), nullptr);
    EXPECT_EQ(te->hitTest({500, 590}), &bar);
    bar.setRotation(45);
    // This point is about 85 units from the centre along the turned bar, within its half length of
    // 100. The mirrored point is just as far away, but across the bar, whose half thickness is 10.
    // The pair also fixes the direction of positive rotation.
    EXPECT_EQ(te->hitTest({560, 560}), &bar);
    EXPECT_EQ(te->hitTest({560, 440}), nullptr);
    bar.setRotation(0);
    bar.setScale(0.5f);  // now 100 x 10 around the pivot
    EXPECT_EQ(te->hitTest({540, 500}), &bar);
    EXPECT_EQ(te->hitTest({560, 500}), nullptr);
}

TEST(HitTest, AlphaThresholdUsesThePictureMask) {
    auto images = std::make_shared<ScriptedImageInfoSource>();
    // 10 x 10 picture whose left half is transparent.
    images->byName["half"] = ImageInfo{10, 10, makeMask(10, 10, [](int x, int) { return x >= 5; })};
    TempDir dir;
    std::filesystem::path assets = dir.path();
    // The file gives the sprite path something to resolve to, while the transparency mask comes
    // from the scripted source above, keyed by the bare name.
    writePngHeaderFile(assets / "Images" / "half.png", 10, 10);
    TestEngine te(assets, images);
    Node& root = te.openScene().root();
    Node& back = box(root, "Back", {500, 500}, {400, 400});
    Node& cat = box(root, "Cat", {500, 500}, {200, 200});
    auto* img = cat.getComponent<Image>();
    img->setSprite(te->resources().sprite("Images/half"));
    ASSERT_TRUE(img->hasSprite());

    EXPECT_EQ(te->hitTest({450, 500}), &cat);  // threshold 0: the whole rectangle
    img->setAlphaHitThreshold(0.5f);
    // The cat spans 400 to 600, so x = 450 is a quarter of the way across and falls in column 2 of
    // the mask, which is transparent. The next point, 550, falls in column 7, which is opaque.
    EXPECT_EQ(te->hitTest({450, 500}), &back);  // transparent half lets the tap through
    EXPECT_EQ(te->hitTest({550, 500}), &cat);
    // The hit point has to be taken back through the node's rotation before the mask is read;
    // otherwise these two results would stay as they were.
    cat.setRotation(180);  // the opaque half is now on the left
    EXPECT_EQ(te->hitTest({450, 500}), &cat);
    EXPECT_EQ(te->hitTest({550, 500}), &back);
}

// A step uses either x or frames, depending on its kind, so the 0 in {Step::Frames, 0, 5} is only
// a filler for x. The y coordinate is fixed at 500 by the loop that plays the steps.
struct Step {
    enum Kind { Down, Move, Up, Frames } kind;
    float x = 0;
    int frames = 0;  // for Frames: how many frames of 0.1 s
};

struct GestureCase {
    const char* name;
    std::vector<Step> steps;
    std::vector<std::string> expected;
};

TEST(Gestures, PointerSequencesBecomeTapsLongPressesAndDrags) {
    // Each sequence ends with a frame, so the release is handled before the journal is compared. A
    // move of 8 units still gives a tap and one of 20 drags. The move that crosses the threshold
    // reports both "begin" and its own "drag", and two moves within one frame are reported
    // separately.
    const GestureCase cases[] = {
        {"quick press and release",
         {{Step::Down, 500}, {Step::Frames, 0, 1}, {Step::Up, 500}, {Step::Frames, 0, 1}},
         {"tap"}},
        {"press and release in one frame",
         {{Step::Down, 500}, {Step::Up, 500}, {Step::Frames, 0, 1}},
         {"tap"}},
        {"small wobble is still a tap",
         {{Step::Down, 500}, {Step::Move, 505}, {Step::Frames, 0, 1}, {Step::Up, 508}, {Step::Frames, 0, 1}},
         {"tap"}},
        {"held 0.4 s is a tap",
         {{Step::Down, 500}, {Step::Frames, 0, 5}, {Step::Up, 500}, {Step::Frames, 0, 1}},
         {"tap"}},
        {"held 0.5 s is a long press, once, and no tap",
         {{Step::Down, 500},
          {Step::Frames, 0, 6},
          {Step::Frames, 0, 5},
          {Step::Up, 500},
          {Step::Frames, 0, 1}},
         {"long"}},
        {"moving beyond the threshold drags",
         {{Step::Down, 500},
          {Step::Move, 520},
          {Step::Move, 560},
          {Step::Frames, 0, 1},
          {Step::Up, 560},
          {Step::Frames, 0, 1}},
         {"begin", "drag 20", "drag 60", "end"}},
        {"a drag held long is never a long press",
         {{Step::Down, 500}, {Step::Move, 530}, {Step::Frames, 0, 10}, {Step::Up, 530}, {Step::Frames, 0, 1}},
         {"begin", "drag 30", "end"}},
        {"a long press may turn into a drag",
         {{Step::Down, 500}, {Step::Frames, 0, 7}, {Step::Move, 540}, {Step::Up, 540}, {Step::Frames, 0, 1}},
         {"long", "begin", "drag 40", "end"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new engine for each case keeps a held pointer or a running hold timer from leaking
        // into the next one.
        TestEngine te;
        Node& root = te.openScene().root();
        std::vector<std::string> journal;
        box(root, "Target", {500, 500}, {300, 300}).addComponent<GestureLog>().journal = &journal;
        for (const Step& s : c.steps) {
            switch (s.kind) {
                case Step::Down:
                    te->pointerDown({s.x, 500});
                    break;
                case Step::Move:
                    te->pointerMove({s.x, 500});
                    break;
                case Step::Up:
                    te->pointerUp({s.x, 500});
                    break;
                case Step::Frames:
                    te.frames(s.frames, 0.1f);
                    break;
            }
        }
        EXPECT_EQ(journal, c.expected);
    }
}

TEST(Gestures, GesturesBubbleToTheFirstHandlerUpTheTree) {
    TestEngine te;
    Node& root = te.openScene().root();
    std::vector<std::string> journal;
    Node& card = box(root, "Card", {500, 500}, {300, 300});
    card.addComponent<GestureLog>().journal = &journal;
    box(card, "Picture", {150, 150}, {100, 100});  // centre of the card
    Node& button = box(card, "BuyButton", {250, 250}, {40, 40});
    int clicks = 0;
    // The button's centre is at {600, 600}, clear of the picture, so the two taps below cannot hit
    // the same node.
    Subscription s = button.addComponent<Button>().onClick.subscribe([&] { ++clicks; });

    EXPECT_EQ(te->tapNode("Picture"), Engine::TapResult::Delivered);
    EXPECT_EQ(journal, (std::vector<std::string>{"tap"}));  // the picture has no handler: its card got it
    EXPECT_EQ(te->tapNode("BuyButton"), Engine::TapResult::Delivered);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(journal.size(), 1u);  // the button took it; the card did not

    // A disabled button still swallows the tap. The journal keeps its single entry until the check
    // after the cover is added, so neither this tap nor the one under the disabled group reached
    // the card.
    button.getComponent<Button>()->setInteractable(false);
    te->tapNode("BuyButton");
    EXPECT_EQ(clicks, 1);
    button.getComponent<Button>()->setInteractable(true);
    auto& group = card.addComponent<CanvasGroup>();
    group.setInteractable(false);
    te->tapNode("BuyButton");
    EXPECT_EQ(clicks, 1);
    group.setInteractable(true);

    // Something in front of the node's centre takes the tap instead.
    box(root, "Cover", {500, 500}, {50, 50});
    // Blocked means that another node was hit at the centre, and the tap is then not delivered to
    // the card either. NotFound means no node has the name, and Missed that the node exists but
    // nothing is hit at its centre.
    EXPECT_EQ(te->tapNode("Picture"), Engine::TapResult::Blocked);
    EXPECT_EQ(journal.size(), 1u);
    EXPECT_EQ(te->tapNode("Nobody"), Engine::TapResult::NotFound);
    Node& ghost = root.createChild("Ghost");
    ghost.setAnchors({0, 0}, {0, 0});
    ghost.setPosition({900, 900});
    EXPECT_EQ(te->tapNode("Ghost"), Engine::TapResult::Missed);
}

// Scripts reach nodes by a path of names and hold them down for long presses.
TEST(Gestures, ScriptedHoldIsALongPressAndPathsPickTheNodeBelowTheirOuterName) {
    TestEngine te;
    Node& root = te.openScene().root();
    std::vector<std::string> left, right;
    Node& a = box(root, "Left", {300, 500}, {200, 200});
    Node& b = box(root, "Right", {700, 500}, {200, 200});
    box(a, "Layer", {100, 100}, {80, 80}).addComponent<GestureLog>().journal = &left;
    box(b, "Layer", {100, 100}, {80, 80}).addComponent<GestureLog>().journal = &right;
    // Both inner nodes are called "Layer", so only the outer name in the path can tell them apart.
    // Comparing the parent proves which one was picked.
    EXPECT_EQ(te->find("Right/Layer")->parent(), &b);
    EXPECT_EQ(te->find("Right/Nothing"), nullptr);

    // The call returns at once and the hold plays out over the following frames: nothing after 0.3
    // s, one long press by 0.8 s. The engine lifts the pointer by itself.
    EXPECT_EQ(te->holdNode("Right/Layer"), Engine::TapResult::Delivered);
    te.frames(3, 0.1f);  // not long enough yet
    EXPECT_TRUE(right.empty());
    te.frames(5, 0.1f);
    EXPECT_EQ(right, (std::vector<std::string>{"long"}));
    EXPECT_FALSE(te->isPointerDown());  // lifted again, without a tap
    te.frames(3, 0.1f);
    EXPECT_EQ(right, (std::vector<std::string>{"long"}));
    EXPECT_TRUE(left.empty());

    // A tap in between drops the hold: no long press comes after it.
    EXPECT_EQ(te->holdNode("Left/Layer"), Engine::TapResult::Delivered);
    te.frames(1, 0.1f);
    te->tapNode("Left/Layer");
    // Long enough for the dropped hold to have fired, had it survived the tap.
    te.frames(8, 0.1f);
    EXPECT_EQ(left, (std::vector<std::string>{"tap"}));
    EXPECT_EQ(te->holdNode("Nobody"), Engine::TapResult::NotFound);
}

// Scripts drag a node like a finger: pressed at its centre, moved over several frames, lifted
// at the point or the other node's centre.
TEST(Gestures, ScriptedDragMovesOverFramesToAPointOrANode) {
    TestEngine te;
    Node& root = te.openScene().root();
    std::vector<std::string> journal;
    box(root, "Piece", {200, 500}, {100, 100}).addComponent<GestureLog>().journal = &journal;
    box(root, "Slot", {500, 520}, {100, 100});

    // 120 units over 4 frames make 30 a frame, hence the offsets 30, 60, 90 and 120. The lift
    // follows the last move, so the drag ends at the full distance.
    EXPECT_EQ(te->dragNode("Piece", {320, 500}, 4), Engine::TapResult::Delivered);
    te.frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"begin", "drag 30"}));
    te.frames(5);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"begin", "drag 30", "drag 60", "drag 90", "drag 120", "end"}));
    EXPECT_FALSE(te->isPointerDown());

    journal.clear();
    EXPECT_EQ(te->dragNodeTo("Piece", "Slot"), Engine::TapResult::Delivered);
    // The two extra frames leave room for the lift after the last move.
    te.frames(Engine::kDragFrames + 2);
    // Guards the size() - 2 index below, which would wrap around on a journal with fewer than two
    // entries.
    ASSERT_GE(journal.size(), 3u);
    EXPECT_EQ(journal.front(), "begin");
    // From x = 200 to the slot's centre at 500. The piece is still at 200 because its handlers
    // record the first drag without moving the node.
    EXPECT_EQ(journal[journal.size() - 2], "drag 300");
    EXPECT_EQ(journal.back(), "end");
    EXPECT_EQ(te->dragNodeTo("Piece", "Nowhere"), Engine::TapResult::NotFound);
}

TEST(Gestures, ButtonShowsPressedOnlyWhileHeld) {
    TestEngine te;
    Node& root = te.openScene().root();
    auto& button = box(root, "Button", {500, 500}, {100, 100}).addComponent<Button>();
    te->pointerDown({500, 500});
    // The pressed state is read after a frame has run, both for the press and for the release.
    te->frame(0.1f);
    EXPECT_TRUE(button.isPressed());
    te->pointerUp({500, 500});
    te->frame(0.1f);
    EXPECT_FALSE(button.isPressed());
}

}  // namespace
}  // namespace pawvilla
