// The message dialog: its button, its closing event and the cat that speaks.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "game/cats/Cat.h"
#include "game/ui/dialogs/DialogManager.h"
#include "game/ui/dialogs/HideDialogScript.h"
#include "game/ui/dialogs/PopUpMessage.h"
#include "tests/dialogs/DialogFixture.h"

namespace pawvilla {
namespace {

class PopUpMessageTest : public DialogTest {};

TEST_F(PopUpMessageTest, TheButtonClosesItAsTheFrameSays) {
    for (bool destroy : {true, false}) {
        SCOPED_TRACE(destroy ? "destroyed" : "hidden");
        open("Level");
        tp.analytics->clear();
        PopUpMessage* m = host().showMessage("hello", "HintFood", true);
        // The flag goes on the script before a frame has run, and the dialog has taken it over
        // into its own destroyAfterClose by the end of the half-second run. Looping over both
        // values rules out a match by default.
        m->node().getComponent<HideDialogScript>()->destroyAfterClose = destroy;
        int closed = 0;
        Subscription s = m->onDialogClosed.subscribe([&] { ++closed; });
        run(0.5);
        EXPECT_EQ(m->destroyAfterClose, destroy) << "taken from the frame";

        tap("OkButton");
        frame();
        const RecordedEvent* e = tp.analytics->last("c_closed_pop_up");
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->params.at("button_type"), "Yes");
        EXPECT_EQ(e->params.at("pop_up"), "HintFood");
        if (destroy) {
            EXPECT_EQ(closed, 1);
        } else {
            EXPECT_EQ(closed, 0);
            EXPECT_FALSE(m->node().activeSelf());
            // Hiding left the node alive and the event unraised, so the destruction is asked for
            // here by hand. It takes effect with the next frame, which is why the count is read
            // only after frame().
            m->node().destroy();
            frame();
            EXPECT_EQ(closed, 1) << "raised when it is destroyed, by any means";
        }
    }
}

TEST_F(PopUpMessageTest, SetCatShowsTheCatAndItsStoryEnd) {
    open("Level");
    PopUpMessage* m = host().showMessage("", "Gift", false);
    ASSERT_TRUE(m->catImage && m->imageContainer);
    auto picture = std::make_shared<Sprite>();
    picture->name = "Ginger";

    // A scale other than 1 is needed here, or a wrong reset by the first setCat would go unseen.
    m->imageContainer->setScale(0.8f);
    m->setCat({7, picture, std::string("Thank you!\nSee you soon.")}, "EndMinigame");
    EXPECT_EQ(m->catImage->sprite(), picture);
    EXPECT_EQ(m->messageText->text(), "Thank you!\nSee you soon.");
    EXPECT_EQ(m->action(), "EndMinigame");
    EXPECT_EQ(m->imageContainer->scale(), Vec2(0.8f, 0.8f)) << "only the guide cat resets the scale";

    const SpriteRef before = m->catImage->sprite();
    // An absent text is not treated like an absent picture: the nullptr leaves the old sprite in
    // place, while the nullopt clears the message left by cat 7.
    m->setCat({PopUpMessage::kGuideCatId, nullptr, std::nullopt}, "Hint");
    EXPECT_EQ(m->catImage->sprite(), before) << "no picture: the dialog keeps its own";
    EXPECT_EQ(m->imageContainer->scale(), Vec2(1, 1));
    EXPECT_EQ(m->messageText->text(), "");
}

TEST_F(PopUpMessageTest, ARosterCatSpeaksItsGiftStoryEnd) {
    open("Level");
    // The stored text holds a backslash followed by an n, two characters, as a table file would.
    // The expected text has a real line break, so the conversion happens on the way to the dialog.
    tp.localization->set("Gift_End_7", "Thank you!\\nSee you soon.");
    PopUpMessage* m = host().showMessage("", "Gift", false);
    Cat cat;
    cat.id = 7;
    cat.gift = "FishItem";
    cat.gift_story_end = "Gift_End_7";
    m->setCat(cat, "EndMinigame");
    EXPECT_EQ(m->messageText->text(), "Thank you!\nSee you soon.");

    // With neither gift nor gift_story_end set there is nothing to say, and the previous cat's
    // words must not stay behind.
    Cat giftless;
    giftless.id = PopUpMessage::kGuideCatId;
    m->setCat(giftless, "Hint");
    EXPECT_EQ(m->messageText->text(), "");
}

}  // namespace
}  // namespace pawvilla
