/*
 * Checks what a click on an item in a list leads to: a purchase, an offer of a food pack, a level
 * opened for placing, or an item put away. The tests hand goods straight to onItemClicked(),
 * answer the dialogs that come up and read the outcome from GameState and PlacingScript. Dialogs
 * need frames to appear, so question() comes before questionType(), which advances none.
 */
#include <gtest/gtest.h>

#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "game/data/GameState.h"
#include "game/goods/Bowl.h"
#include "game/goods/ItemWithCells.h"
#include "game/level/GlobalItemListener.h"
#include "game/level/PlacingScript.h"
#include "game/ui/dialogs/ConfirmationDialog.h"
#include "game/ui/dialogs/PopUpMessage.h"
#include "tests/level/LevelFixture.h"

namespace pawvilla {
namespace {

// The list's click handler in a room with the dialog host, as the shop and storage lists use it.
class ListClicks : public LevelTest {
protected:
    // The texts are distinct, so a test can tell from the text alone which dialog is open. They
    // are set before the level opens.
    ListClicks() {
        tp.localization->set("EN", "General_2", "Buy");
        tp.localization->set("EN", "General_25", "?");
        tp.localization->set("EN", "General_3", "Set it up now?");
        tp.localization->set("EN", "General_15", "Take the pack?");
        tp.localization->set("EN", "General_7", "Put it away?");
        tp.localization->setLanguage("EN");
        openLevel();
        // The node in the current scene owns the listener, so this pointer is good only until
        // another scene opens. That is why the steps that lead to placing come last in their
        // tests.
        listener = &engine->currentScene()->root().createChild("List").addComponent<GlobalItemListener>();
    }

    // The question of the dialog on screen, or "" when none is open.
    std::string question() {
        frames(30);
        ConfirmationDialog* d = engine->findObjectOfType<ConfirmationDialog>();
        return d && d->message ? d->message->text() : "";
    }
    // Looks at the dialog as it is now, without letting frames pass; call question() first.
    std::string questionType() {
        ConfirmationDialog* d = engine->findObjectOfType<ConfirmationDialog>();
        return d ? d->type : "";
    }
    bool messageShown() {
        frames(30);
        return engine->findObjectOfType<PopUpMessage>() != nullptr;
    }

    GlobalItemListener* listener = nullptr;
};

TEST_F(ListClicks, BuyingInTheShopChargesThenOffersToSetTheItemUp) {
    tp.store->setInt("money", 100);
    auto basket = item("S_Basket1");  // 90 silver
    listener->setSceneType(SceneType::Shop);
    listener->onItemClicked(basket);
    EXPECT_EQ(question(), "Buy " + basket->getTitle() + "?");
    EXPECT_EQ(questionType(), "BuyingConfirmation");
    ASSERT_EQ(answer(true), Engine::TapResult::Delivered);
    EXPECT_EQ(GameState::getMoney(), 10);
    EXPECT_TRUE(GameState::isItemBought("S_Basket1"));
    EXPECT_EQ(tp.analytics->count("c_pressed_button"), 1);

    // The second dialog follows from the yes to the first, without another click on the list.
    EXPECT_EQ(question(), "Set it up now?");
    EXPECT_EQ(questionType(), "SetUpConfirmation");
    ASSERT_EQ(answer(true), Engine::TapResult::Delivered);
    frames(3);
    // The active level opens with the basket waiting for a place.
    ASSERT_NE(PlacingScript::instance(), nullptr);
    ASSERT_NE(PlacingScript::instance()->getItem(), nullptr);
    EXPECT_EQ(PlacingScript::instance()->getItem()->id, "S_Basket1");
}

TEST_F(ListClicks, AShortBalanceChargesNothingAndSaysSo) {
    // One silver short of the basket's 90. No scene type is set in this test, so the listener
    // works with its initial one.
    tp.store->setInt("money", 89);
    listener->onItemClicked(item("S_Basket1"));
    EXPECT_TRUE(messageShown());
    EXPECT_EQ(engine->findObjectOfType<ConfirmationDialog>(), nullptr);
    EXPECT_EQ(GameState::getMoney(), 89);
    EXPECT_FALSE(GameState::isItemBought("S_Basket1"));
}

TEST_F(ListClicks, AutomaticBuyingAndPlacingAskNothing) {
    tp.store->setInt("money", 100);
    listener->autoBuying = true;
    listener->autoPlacing = true;
    listener->onItemClicked(item("S_Basket1"));
    // question() waits 30 frames, so an empty answer means that neither the buying nor the set-up
    // dialog came up in that time.
    EXPECT_EQ(question(), "");
    EXPECT_TRUE(GameState::isItemBought("S_Basket1"));
    frames(3);
    ASSERT_NE(PlacingScript::instance(), nullptr);
    ASSERT_NE(PlacingScript::instance()->getItem(), nullptr);
}

TEST_F(ListClicks, FoodIsOfferedAsAPackOnlyToPlayersWithMoreGoldThanThePackCosts) {
    auto bowl3 = GameState::getBowlById("Bowl3");  // 60 silver, or 3 portions for 4 gold
    // The gold amounts in the table are chosen around this price. A changed catalogue stops the
    // test here instead of causing puzzling mismatches below.
    ASSERT_EQ(bowl3->priceForPack, 4);
    struct Case {
        int gold;
        bool takePack;
        bool packOffered;
        int portions;
        int goldLeft;
        int moneyLeft;
    };
    // The comparison is strict: 4 gold would pay for the pack, yet it is not offered. Taking it
    // leaves 5 - 4 = 1 gold and all 100 silver; a single portion leaves 100 - 60 = 40 silver.
    const Case cases[] = {
        {5, true, true, 3, 1, 100},  // the pack, for gold
        {5, false, true, 1, 5, 40},  // the pack declined: one portion for silver
        {4, true, false, 1, 4, 40},  // exactly the pack's price: no offer
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.gold << " gold, take " << c.takePack);
        // Every case spends something, so balances and portions are set back before the next
        // click.
        tp.store->setInt("money", 100);
        tp.store->setInt("gold", c.gold);
        GameState::setAvailableFoodPortions("Bowl3", 0);
        listener->onItemClicked(bowl3);
        // The ordinary buying question comes first in each case, and the pack is offered only
        // after a yes to it.
        ASSERT_EQ(answer(true), Engine::TapResult::Delivered);
        if (c.packOffered) {
            EXPECT_EQ(question(), "Take the pack?");
            ASSERT_EQ(answer(c.takePack), Engine::TapResult::Delivered);
        } else {
            EXPECT_EQ(question(), "");
        }
        EXPECT_EQ(GameState::getAvailableFoodPortions("Bowl3"), c.portions);
        EXPECT_EQ(GameState::getGold(), c.goldLeft);
        EXPECT_EQ(GameState::getMoney(), c.moneyLeft);
        // Gives the answered dialogs time to go before the next case clicks again.
        frames(30);
    }
}

TEST_F(ListClicks, InTheStorageOwnedItemsAreSetUpAndPlacedOnesPutAway) {
    listener->setSceneType(SceneType::Storage);
    GameState::addBoughtItem("S_Basket1");
    GameState::addBoughtItem("S_RoundCushion2");
    // The level is already open at this point, so the cushion is placed in the saved state only.
    // The question below shows that the listener goes by that state.
    GameState::placeItem("S_RoundCushion2", "TSH_g0_s1", {});

    listener->onItemClicked(item("S_RoundCushion2"));
    EXPECT_EQ(question(), "Put it away?");
    EXPECT_EQ(questionType(), "RemoveConfirmation");
    ASSERT_EQ(answer(true), Engine::TapResult::Delivered);
    EXPECT_EQ(placedItems(), "");

    // Not owned: nothing to do in the storage.
    listener->onItemClicked(item("L_Sofa1"));
    EXPECT_EQ(question(), "");

    listener->onItemClicked(item("S_Basket1"));
    EXPECT_EQ(question(), "Set it up now?");
    ASSERT_EQ(answer(true), Engine::TapResult::Delivered);
    frames(3);
    ASSERT_NE(PlacingScript::instance()->getItem(), nullptr);
    EXPECT_EQ(PlacingScript::instance()->getItem()->id, "S_Basket1");
    // The type is static and so can still be read after the level has replaced the list's scene.
    EXPECT_EQ(GlobalItemListener::lastSceneType(), SceneType::Storage);
}

}  // namespace
}  // namespace pawvilla
