// The dialog frame: how a dialog appears, what closes it, and where its close button goes.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "game/ui/dialogs/DialogAnimations.h"
#include "game/ui/dialogs/DialogManager.h"
#include "game/ui/dialogs/HideDialogScript.h"
#include "game/ui/dialogs/PopUpMessage.h"
#include "tests/dialogs/DialogFixture.h"

namespace pawvilla {
namespace {

class DialogFrameTest : public DialogTest {
protected:
    // The message is shown at once, after the scene's first frame, so its appearance has not
    // started when the node is returned.
    Node& showMessage(const std::string& scene = "Level") {
        open(scene);
        PopUpMessage* m = host().showMessage("hello", "Test", true);
        EXPECT_NE(m, nullptr);
        return m->node();
    }
    // Counts the recorded closings with this button type. The name is compared first, so events of
    // other kinds need no "button_type" parameter.
    int closedCount(const std::string& buttonType) {
        int n = 0;
        for (const auto& e : tp.analytics->events())
            if (e.name == "c_closed_pop_up" && e.params.at("button_type") == buttonType) ++n;
        return n;
    }
};

TEST_F(DialogFrameTest, ATapOutsideDoesNotCloseADialogDuringItsAppearance) {
    Node& dialog = showMessage();
    // Turns false once the node is gone, so the loop can check it without touching a destroyed
    // node.
    Ref<Node> alive(dialog);
    HideDialogScript& frameScript = *dialog.getComponent<HideDialogScript>();

    // Until the cat has arrived and the panel has faded in (0.15 s each), taps outside do nothing.
    double t = 0;
    // Fifteen frames of 0.02 s, each followed by a tap; the last tap comes at about 0.30 s and
    // must still be ignored.
    while (t < 0.29) {
        frame(0.02f);
        t += 0.02;
        engine->tapAt(kOutside);
        ASSERT_TRUE(alive && !alive->isDestroying()) << "closed after " << t << " s";
    }
    run(0.1, 0.02f);
    EXPECT_TRUE(frameScript.isDialogReady);
    engine->tapAt(kOutside);
    // The tap only marks the dialog. The node itself goes in a later frame, so the reference is
    // still good here.
    EXPECT_TRUE(alive->isDestroying());
    EXPECT_EQ(closedCount("Empty"), 1);
}

TEST_F(DialogFrameTest, TheAppearanceMovesTheCatThenFadesInThePanel) {
    Node& dialog = showMessage();
    auto& anim = *dialog.getComponent<DialogAnimations>();
    Node& cat = *anim.cat;
    // Read before the first frame of the animation, which moves the cat away to its starting
    // point.
    const Vec2 rest = cat.position();
    CanvasGroup& panel = *anim.message;

    frame(0.01f);  // the animation starts
    EXPECT_NEAR(cat.position().x, DialogAnimations::kCatStartX, 1.0f);
    EXPECT_EQ(cat.position().y, rest.y);
    EXPECT_FALSE(panel.interactable());
    EXPECT_EQ(panel.alpha(), 0.0f);

    // Three frames of 0.025 s make 0.075 s, half of the cat's 0.15 s. The 0.01 s frame before only
    // started the animation, so the cat is midway between its start and its rest.
    run(0.075, 0.025f);  // halfway for the cat
    EXPECT_NEAR(cat.position().x, (DialogAnimations::kCatStartX + rest.x) / 2, 1.0f);
    EXPECT_NEAR(anim.shadow->alpha(), 0.35f, 0.01f);
    EXPECT_EQ(panel.alpha(), 0.0f) << "the panel waits for the cat";

    // Now 0.175 s after the start: the cat's stage is over and the panel's has begun but not
    // ended, hence an alpha strictly between 0 and 1.
    run(0.1, 0.025f);
    EXPECT_EQ(cat.position(), rest);
    EXPECT_EQ(anim.shadow->alpha(), DialogAnimations::kShadowAlpha);
    EXPECT_GT(panel.alpha(), 0.0f);
    EXPECT_LT(panel.alpha(), 1.0f);
    EXPECT_FALSE(dialog.getComponent<HideDialogScript>()->isDialogReady);

    // 0.375 s in all, past the 0.30 s both stages need together.
    run(0.2, 0.025f);
    EXPECT_EQ(panel.alpha(), 1.0f);
    EXPECT_TRUE(panel.interactable());
    EXPECT_TRUE(dialog.getComponent<HideDialogScript>()->isDialogReady);
}

TEST_F(DialogFrameTest, TheAppearanceFollowsFrameTimeWhateverTheWallClockDoes) {
    Node& dialog = showMessage();
    frame(0.01f);
    // The clock is set back an hour while the dialog opens, then two long frames (hiccups):
    // each stage is over after one frame, and the dialog takes taps.
    tp.clock->advanceSeconds(-3600);
    // Calls the engine directly, because the fixture's frame() would advance the clock too. The
    // part of the second that the cat does not need is not passed on to the panel, so the dialog
    // is not ready until the next frame.
    engine->frame(1.0f);
    EXPECT_EQ(dialog.getComponent<DialogAnimations>()->cat->position(), Vec2(-250, 370));
    EXPECT_FALSE(dialog.getComponent<HideDialogScript>()->isDialogReady);
    engine->frame(1.0f);
    EXPECT_TRUE(dialog.getComponent<HideDialogScript>()->isDialogReady);
}

// Covers taps that must leave the dialog open: one on the panel itself, and one outside while only
// the close button may close it.
TEST_F(DialogFrameTest, TapsInsideThePanelOrOnAButtonOnlyDialogNeverCloseIt) {
    Node& dialog = showMessage();
    run(0.5);
    Node& panel = *dialog.getComponent<HideDialogScript>()->container;
    const Rect r = panel.worldRect();
    // 40 units in from the right and bottom edges.
    engine->tapAt({r.max().x - 40, r.min.y + 40});  // an empty corner of the panel
    EXPECT_FALSE(dialog.isDestroying());

    dialog.getComponent<HideDialogScript>()->destroyOnlyByCloseButton = true;
    engine->tapAt(kOutside);
    EXPECT_FALSE(dialog.isDestroying());
    tap("CloseButton");
    EXPECT_TRUE(dialog.isDestroying());
    EXPECT_EQ(closedCount("Close"), 1);
    // The ignored tap outside must not have been reported as a closing.
    EXPECT_EQ(closedCount("Empty"), 0);
}

TEST_F(DialogFrameTest, AFrameThatOnlyHidesComesBackWhenShownAgain) {
    Node& dialog = showMessage();
    // Set before the tap, because the frame script decides between hiding and destroying when it
    // closes.
    dialog.getComponent<HideDialogScript>()->destroyAfterClose = false;
    run(0.5);
    engine->tapAt(kOutside);
    frame();
    EXPECT_FALSE(dialog.activeSelf());
    EXPECT_FALSE(dialog.isDestroying());
}

TEST_F(DialogFrameTest, TheCloseButtonSitsOnTheMenuButtonOrIsRemoved) {
    struct Case {
        const char* scene;
        const char* place;  // null: no place, the button goes
    };
    const Case cases[] = {
        {"Level", "MenuButton"},  // hidden, and preferred to the scene's BackButton
        {"Shop", "BackButton"},
        {"Photo", "Screenshot"},
        {"Bare", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        // Opening the next scene also clears away the dialog of the previous pass.
        Node& dialog = showMessage(c.scene);
        Ref<Button> close = dialog.getComponent<HideDialogScript>()->closeButton;
        ASSERT_TRUE(close);
        // Kept apart from the button's reference so the test can see whether the node itself has
        // gone.
        Ref<Node> closeNode(close->node());
        frame();
        if (c.place) {
            // The second argument includes inactive nodes; without it the hidden MenuButton would
            // not be found.
            Node* place = engine->find(c.place, true);
            ASSERT_NE(place, nullptr);
            // Compares centres and not rectangles, since the button need not have the size of the
            // place it sits on.
            const Vec2 d = closeNode->worldRect().center() - place->worldRect().center();
            EXPECT_LT(d.length(), 0.5f);
        } else {
            // The removal needs a second frame before the reference turns false.
            frame();
            EXPECT_FALSE(closeNode);
            // Only a tap outside closes it now.
            run(0.5);
            engine->tapAt(kOutside);
            EXPECT_TRUE(dialog.isDestroying());
        }
    }
}

TEST_F(DialogFrameTest, TheCloseButtonFollowsTheMenuButtonWhenItMoves) {
    Node& dialog = showMessage();
    frame();
    Node& menu = *engine->find("MenuButton", true);
    // The menu button is hidden in this scene, so the close button has to follow an inactive node
    // as well. One frame must be enough to catch up.
    menu.setPosition(menu.position() + Vec2{-200, -50});
    frame();
    Node& close = dialog.getComponent<HideDialogScript>()->closeButton->node();
    EXPECT_LT((close.worldRect().center() - menu.worldRect().center()).length(), 0.5f);
}

}  // namespace
}  // namespace pawvilla
