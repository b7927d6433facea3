// The gift routine of a level: the due gift cat is brought in, its dialog offers the minigame,
// and a gift left unopened waits behind the level's gift button.
#include <gtest/gtest.h>

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "game/cats/Cat.h"
#include "game/data/CatVisit.h"
#include "game/data/GameState.h"
#include "game/goods/ItemWithCells.h"
#include "game/minigames/GiftItemDialog.h"
#include "game/minigames/GiftItemGenerator.h"
#include "game/ui/dialogs/DialogManager.h"
#include "game/ui/dialogs/DialogText.h"
#include "tests/minigames/MinigameFixture.h"

namespace pawvilla {
namespace {

// Sets the clock, the due time and the gift status, opens the room and lets the routine run, then
// looks at the dialog, the gift button and the cat's cell.
class GiftRoutine : public MinigameTest {
protected:
    // Due an hour ago.
    void giftDue() {
        tp.clock->setNow(firstLaunch.addHours(7));
        GameState::setNextGiftItemTime(firstLaunch.addHours(6));
    }
    // Null while no gift dialog is open, which the tests use to show that nothing has happened.
    GiftItemDialog* dialog() const { return engine->findObjectOfType<GiftItemDialog>(); }
    // Asks for the present moment of the test clock; empty when the cat is not visiting.
    std::optional<std::string> cellOf(int catId) const { return GameState::getCellIdForCat(catId, now()); }
};

TEST_F(GiftRoutine, TheDueGiftCatVisitsAndOffersItsMinigame) {
    furnishStartRoom();
    giftDue();
    openScene(kHouse);
    // True as soon as the room opens, before the dialog appears, and false again once it is up.
    EXPECT_TRUE(GiftItemGenerator::instance()->goingToGiftItem());
    play(3);

    ASSERT_TRUE(dialog());
    EXPECT_EQ(dialog()->cat->id, kCaptain);
    EXPECT_TRUE(cellOf(kCaptain)) << "the captain sits in the room";
    // The gift counts as brought when the offer appears, not when it is accepted, so closing the
    // dialog does not lose it.
    EXPECT_EQ(GameState::getGiftStatus(kFishGift), GameState::GiftStatus::Brought);
    EXPECT_TRUE(shown("GiftItemButton"));
    EXPECT_FALSE(GiftItemGenerator::instance()->goingToGiftItem());
    EXPECT_EQ(dialog()->description->text(), *cat(kCaptain)->getGiftStoryStart());

    ASSERT_EQ(engine->tapNode("GiftAcceptButton"), Engine::TapResult::Delivered);
    frame();
    frame();
    EXPECT_EQ(scene(), "FishPuzzleScene");
    ASSERT_FALSE(GameState::scenesHistory().empty());
    // The house lies on top of the history, which is what lets the player return to it from the
    // minigame.
    EXPECT_EQ(GameState::scenesHistory().top(), kHouse);
}

TEST_F(GiftRoutine, NotYetDueNothingHappensAndABroughtGiftWaitsBehindTheButton) {
    furnishStartRoom();
    // No due time is stored here. The first gift falls due six hours after the first launch, so
    // hour 5 is too early.
    tp.clock->setNow(firstLaunch.addHours(5));
    openScene(kHouse);
    play(3);
    EXPECT_FALSE(dialog());
    EXPECT_FALSE(shown("GiftItemButton"));
    EXPECT_FALSE(cellOf(kCaptain));

    // Brought earlier and closed: the button brings the dialog back, whatever the time.
    GameState::setGiftStatus(kFishGift, GameState::GiftStatus::Brought);
    openScene(kHouse);
    play(2);
    // A gift already brought does not open its dialog by itself; the button has to be tapped.
    EXPECT_FALSE(dialog());
    ASSERT_TRUE(shown("GiftItemButton"));
    ASSERT_EQ(engine->tapNode("GiftItemButton"), Engine::TapResult::Delivered);
    play(2);
    ASSERT_TRUE(dialog());
    EXPECT_EQ(dialog()->cat->id, kCaptain);
}

TEST_F(GiftRoutine, TheSmallerGiftOrderValueComesFirstWhateverTheRosterOrder) {
    furnishStartRoom();
    giftDue();
    // The fish is first in the roster; now the carpet is due before it.
    serve({{"FishItemGiftDelay", "10"}});
    openScene(kHouse);
    play(3);
    ASSERT_TRUE(dialog());
    EXPECT_EQ(dialog()->cat->gift, "CarpetItem");
    // The fish keeps its untouched status: one gift is brought at a time, and the carpet went
    // first.
    EXPECT_EQ(GameState::getGiftStatus(kFishGift), GameState::GiftStatus::Unknown);
}

TEST_F(GiftRoutine, TheGiftCatTakesAFreeItemBeforeAnOccupiedOne) {
    furnishStartRoom();
    giftDue();
    // The basket is taken by an ordinary cat for hours.
    ItemWithCells* basket = nullptr;
    openScene(kHouse);
    basket = itemAt("TSH_g0_s1");
    ASSERT_TRUE(basket);
    // Copied as text, because reopening the room below replaces the item objects.
    const std::string basketCell = basket->getAllCellsIds().front();
    ASSERT_TRUE(GameState::saveCatVisit(*cat(1), basketCell, now().addHours(3), now(), "Animation_1", 0, "",
                                        false, ""));
    // Repeated so that a choice which merely happens to miss the basket once is not enough to
    // pass.
    for (int run = 0; run < 5; ++run) {
        SCOPED_TRACE(run);
        // Undoes the previous run: the fish is unbrought again and the cushion is emptied, so the
        // captain has to choose a place anew while cat 1 keeps the basket.
        GameState::setGiftStatus(kFishGift, GameState::GiftStatus::Unknown);
        GameState::removeCatsFromCells(itemAt("TSH_g0_s2")->getAllCellsIds());
        openScene(kHouse);
        play(3);
        ASSERT_TRUE(cellOf(kCaptain));
        EXPECT_NE(*cellOf(kCaptain), basketCell);
        EXPECT_TRUE(cellOf(1)) << "the cat in the basket stays";
    }
}

TEST_F(GiftRoutine, AGiftCatAlreadyVisitingIsNotMoved) {
    furnishStartRoom();
    giftDue();
    openScene(kHouse);
    const std::string cushion = itemAt("TSH_g0_s2")->getAllCellsIds().front();
    // The visit lasts another hour, so it is still running when the room is reopened and the
    // routine finds the captain already seated.
    ASSERT_TRUE(GameState::saveCatVisit(*cat(kCaptain), cushion, now().addHours(1), now(), "Animation_1", 0,
                                        "", false, ""));
    openScene(kHouse);
    play(3);
    ASSERT_TRUE(dialog());
    EXPECT_EQ(cellOf(kCaptain), cushion);
}

TEST_F(GiftRoutine, TheGiftWaitsWhileADialogIsOpen) {
    furnishStartRoom();
    giftDue();
    openScene(kHouse);
    // Opened before the routine has shown its offer. Four seconds is longer than the three in
    // which the offer appears elsewhere, and the gift must still be pending afterwards, not
    // dropped.
    DialogManager::instance()->showMessage("Hello", "Test", true);
    play(4);
    EXPECT_FALSE(dialog());
    EXPECT_TRUE(GiftItemGenerator::instance()->goingToGiftItem());
}

// A gift without a minigame is handed over by the dialog; one whose minigame is not a scene of
// the game stays brought.
TEST_F(GiftRoutine, TheDialogHandsOverAGiftWithoutMinigameAndKeepsOneThatCannotOpen) {
    furnishStartRoom();
    openScene(kHouse);
    // A known value to compare with at the end of each case, where accepting must leave it
    // unchanged.
    GameState::setNextGiftItemTime(firstLaunch.addHours(6));
    struct Case {
        const char* minigame;
        GameState::GiftStatus after;
        bool dialogStays;
    };
    for (const Case& c : {Case{"", GameState::GiftStatus::Received, false},
                          Case{"NoSuchScene", GameState::GiftStatus::Brought, true}}) {
        SCOPED_TRACE(c.minigame);
        // A copy, so that changing the gift and minigame does not alter the roster's captain.
        auto giftCat = std::make_shared<Cat>(*cat(kCaptain));
        // The names differ by case, "TestGift_" and "TestGift_NoSuchScene", so the Received status
        // of the first does not carry over to the second.
        giftCat->gift = std::string("TestGift_") + c.minigame;
        giftCat->gift_minigame = c.minigame;
        // Called directly, so neither the due time nor the roster decides whether the dialog
        // opens.
        GiftItemGenerator::instance()->showGiftDialog(giftCat);
        play(1.5);
        ASSERT_TRUE(dialog());
        EXPECT_EQ(GameState::getGiftStatus(giftCat->gift), GameState::GiftStatus::Brought);
        ASSERT_EQ(engine->tapNode("GiftAcceptButton"), Engine::TapResult::Delivered);
        play(1.5);
        EXPECT_EQ(GameState::getGiftStatus(giftCat->gift), c.after);
        EXPECT_EQ(scene(), kHouse);
        EXPECT_EQ(dialog() != nullptr, c.dialogStays);
        EXPECT_EQ(GameState::getNextGiftItemTime(), firstLaunch.addHours(6)) << "no new time is planned";
        if (c.dialogStays) {
            // The dialog that stays replaces its story with the message that the minigame cannot
            // open.
            EXPECT_EQ(dialog()->description->text(), localizedText(GiftItemDialog::kCannotOpenKey));
            // This dialog does not close by itself, so it is removed by hand; the frame after it
            // lets the removal take effect.
            engine->find("GiftItemDialog")->destroy();
            frame();
        }
    }
}

}  // namespace
}  // namespace pawvilla
