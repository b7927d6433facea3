// Switching the interface off and back on gives every object the visibility it had.
#include <gtest/gtest.h>

#include "engine/Node.h"
#include "engine/Scene.h"
#include "game/ui/UISwitcher.h"
#include "tests/dialogs/DialogFixture.h"

namespace pawvilla {
namespace {

class UISwitcherTest : public DialogTest {
protected:
    void SetUp() override {
        // The builder fills the fixture's pointers when the scene is built, so they stay null
        // until open("Room") below has run.
        engine->registerScene("Room", [this](Scene& s) {
            Node& root = s.root();
            shop = &root.createChild("ShopButton");
            shop->setTag("UI");
            hiddenBadge = &root.createChild("Badge");
            hiddenBadge->setTag("UI");
            // This one starts hidden, so a switcher that simply activated everything on the way
            // back would be caught.
            hiddenBadge->setActive(false);
            wheel = &root.createChild("WheelButton");
            wheel->setTag("ExtendedUI");
            room = &root.createChild("Room");
            switcher = &root.createChild("UISwitcher").addComponent<UISwitcher>();
        });
        open("Room");
    }
    Node* shop = nullptr;
    Node* hiddenBadge = nullptr;
    Node* wheel = nullptr;
    Node* room = nullptr;
    UISwitcher* switcher = nullptr;
};

TEST_F(UISwitcherTest, OffAndOnRestoresEachObjectsOwnVisibility) {
    // The two disable fields are plain requests: setting one changes nothing until the switcher's
    // next frame compares it with the current state.
    switcher->disableUI = true;
    EXPECT_FALSE(switcher->isUIDisabled()) << "applied on the next frame";
    frame();
    EXPECT_TRUE(switcher->isUIDisabled());
    EXPECT_FALSE(shop->activeSelf());
    EXPECT_FALSE(hiddenBadge->activeSelf());
    EXPECT_TRUE(wheel->activeSelf()) << "the extended interface has its own switch";
    EXPECT_TRUE(room->activeSelf());

    switcher->disableExtendedUI = true;
    frame();
    EXPECT_FALSE(wheel->activeSelf());

    switcher->disableUI = false;
    switcher->disableExtendedUI = false;
    frame();
    EXPECT_TRUE(shop->activeSelf());
    EXPECT_FALSE(hiddenBadge->activeSelf()) << "it was hidden before";
    EXPECT_TRUE(wheel->activeSelf());
}

TEST_F(UISwitcherTest, ChangesRecordedWhileOffAreWhatComesBack) {
    switcher->disableUI = true;
    frame();
    // A feature decides meanwhile that the badge should show, and adds a new button.
    switcher->changeSavedState(*hiddenBadge, true);
    // This node is created after the switcher gathered its lists, so changeSavedState has to add
    // it, and its tag decides which list it joins.
    Node& gift = engine->currentScene()->root().createChild("GiftButton");
    gift.setTag("ExtendedUI");
    gift.setActive(false);
    switcher->changeSavedState(gift, true);
    Node& doomed = *shop;
    // The saved list still has an entry for this button when it goes away. Switching back on must
    // cope with an object that no longer exists.
    doomed.destroy();
    frame();

    switcher->disableUI = false;
    frame();
    EXPECT_TRUE(hiddenBadge->activeSelf());
    EXPECT_FALSE(gift.activeSelf()) << "it joined the extended list, which was never switched off";
    // Switching off saves what is visible at that moment. The gift is inactive now, so false
    // replaces the true recorded earlier, and switching on again leaves it hidden.
    switcher->disableExtendedUI = true;
    frame();
    switcher->disableExtendedUI = false;
    frame();
    EXPECT_FALSE(gift.activeSelf()) << "switching off recorded its visibility then";
    // The two entries are the wheel button, collected with the scene, and the gift added later.
    ASSERT_EQ(switcher->extendedUiObjects.size(), 2u);
}

TEST_F(UISwitcherTest, NothingIsRecordedBeforeTheSceneIsCollected) {
    Node& extra = engine->currentScene()->root().createChild("Extra");
    // This switcher sits on no node and never gets a frame, so it has collected nothing. The
    // change is dropped rather than stored: no saved state, no list entry.
    UISwitcher early;
    early.changeSavedState(extra, false);
    EXPECT_EQ(early.savedState(extra), nullptr);
    EXPECT_TRUE(early.uiObjects.empty());
}

TEST_F(UISwitcherTest, ASecondSwitcherInTheSceneRemovesItself) {
    Node& second = engine->currentScene()->root().createChild("UISwitcher2");
    second.addComponent<UISwitcher>();
    // The duplicate is already marked for destruction when addComponent returns, with no frame in
    // between, and instance() still gives the first switcher.
    EXPECT_TRUE(second.isDestroying());
    EXPECT_EQ(UISwitcher::instance(), switcher);
}

}  // namespace
}  // namespace pawvilla
