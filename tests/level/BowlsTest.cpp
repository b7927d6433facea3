/*
 * These tests play through food bowls in an opened level, with the LevelTest fixture as the game
 * around them. Each one first prepares the save, the served settings or the static PlacingScript
 * requests, because openLevel() acts on them while the scene is built. It then taps nodes through
 * the engine and compares three views of the outcome: the stored document from placedBowls(), the
 * food amounts in GameState and the copy shown at the place. Taps and dialogs take effect over
 * frames, so frame() or frames() stands between an action and its check.
 */
#include <gtest/gtest.h>

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/PageSnapper.h"
#include "engine/ProgressBar.h"
#include "engine/Scene.h"
#include "engine/ScrollView.h"
#include "engine/Text.h"
#include "game/data/GameState.h"
#include "game/goods/Bowl.h"
#include "game/goods/ItemWithCells.h"
#include "game/level/FoodDialog.h"
#include "game/level/PlacingScript.h"
#include "tests/level/LevelFixture.h"

namespace pawvilla {
namespace {

class Bowls : public LevelTest {
protected:
    // A bowl as it travels from one room to the next: the catalogue entry plus the food still in
    // it.
    BowlCarrier carry(const std::string& id, float food) { return {GameState::getBowlById(id), food}; }

    // Taps the middle of the bowl and allows half a second (30 frames of 1/60 s) for a dialog.
    // Null means either that no bowl is shown or that the tap opened no FoodDialog.
    FoodDialog* tapBowl(const std::string& placeId) {
        Goods* bowl = shown(placeId);
        if (!bowl) return nullptr;
        engine->tapAt(bowl->node().worldRect().center());
        frames(30);
        return engine->findObjectOfType<FoodDialog>();
    }

    // Goes by the whole parent chain, so a button inside a hidden panel counts as hidden, and so
    // does a missing one.
    static bool visible(const Ref<Button>& b) { return b && b->node().activeInHierarchy(); }
};

TEST_F(Bowls, CarriedBowlsFillTheNewRoomsFoodPlacesTheFullestAndDearestFirst) {
    // Fewer places than bowls: of the two fullest, the more valuable (Bowl6, 8 gold) comes.
    PlacingScript::requests().oldLevelBowls = {carry("Bowl2", 40), carry("Bowl3", 70), carry("Bowl6", 70)};
    openLevel();
    // Bowl3 and Bowl6 both hold 70, so price decides between them. The closed extension takes no
    // carried bowl and has Bowl1.
    EXPECT_EQ(placedBowls(), "Bowl6@TSH_g0_food Bowl1@TSH_g1_food");
    EXPECT_FLOAT_EQ(GameState::getAvailableFood("TSH_g0_food"), 70);
    EXPECT_EQ(shown("TSH_g0_food")->id, "Bowl6");
    EXPECT_TRUE(PlacingScript::requests().oldLevelBowls.empty());

    // Two equally full and equally dear: the first of them.
    tp.store->deleteAll();
    // The first opening left its bowls in the store, hence the wipe before this second round.
    PlacingScript::requests().oldLevelBowls = {carry("Bowl2", 70), carry("Bowl2", 70), carry("Bowl3", 10)};
    openLevel();
    EXPECT_EQ(placedBowls(), "Bowl2@TSH_g0_food Bowl1@TSH_g1_food");

    // Enough places once the extension is bought: the start room's place comes first.
    tp.store->deleteAll();
    GameState::setExpandedLevels({kHouse});
    PlacingScript::requests().oldLevelBowls = {carry("Bowl3", 30), carry("Bowl2", 80)};
    openLevel();
    // With a place for each bowl the carried order stands: Bowl3 with 30 gets the start room
    // although Bowl2 holds 80.
    EXPECT_EQ(placedBowls(), "Bowl3@TSH_g0_food Bowl2@TSH_g1_food");
    EXPECT_FLOAT_EQ(GameState::getAvailableFood("TSH_g0_food"), 30);
    EXPECT_FLOAT_EQ(GameState::getAvailableFood("TSH_g1_food"), 80);
}

TEST_F(Bowls, OneBowlModeRemovesTheExtensionsFoodPlace) {
    serve({{"EnableOneBowlMode", "true"}});
    // With the extension bought, the missing place can be put down to the mode and not to a closed
    // extension.
    GameState::setExpandedLevels({kHouse});
    openLevel(kHouse, GameState::getBowlById("Bowl2"));
    EXPECT_EQ(place("TSH_g1_food"), nullptr);
    EXPECT_EQ(acceptingPlaces(), std::vector<std::string>{"TSH_g0_food"});
    EXPECT_EQ(placedBowls(), "Bowl1@TSH_g0_food");
}

TEST_F(Bowls, TappingABowlOpensItsRefillDialogWhichRefillsAndChangesTheFood) {
    tp.store->setInt("money", 500);
    openLevel();
    // Looks the bowl up anew on each call, since a refill with another food puts a different copy
    // at the place.
    auto fillPicture = [this] {
        auto* bowl = dynamic_cast<Bowl*>(shown("TSH_g0_food"));
        return bowl && bowl->image && bowl->image->sprite() ? bowl->image->sprite()->name : "";
    };
    EXPECT_EQ(fillPicture(), "Bowl1_0");
    FoodDialog* dialog = tapBowl("TSH_g0_food");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->spaceId(), "TSH_g0_food");
    ASSERT_FALSE(dialog->foods.empty());
    // Cheapest first: the free basic food is the active page.
    EXPECT_EQ(dialog->foods[size_t(dialog->activeElement)]->id, "Bowl1");
    EXPECT_EQ(dialog->currentPage(), dialog->activeElement);
    EXPECT_TRUE(visible(dialog->refillButton));
    EXPECT_FALSE(visible(dialog->buyButton));

    ASSERT_EQ(engine->tapNode("RefillButton"), Engine::TapResult::Delivered);
    frame();
    EXPECT_FLOAT_EQ(GameState::getAvailableFood("TSH_g0_food"), 100);
    // The free food still counts one portion after the refill, whereas Bowl2 below drops from 1 to
    // 0 when it is used.
    EXPECT_EQ(GameState::getAvailableFoodPortions("Bowl1"), 1);
    EXPECT_EQ(dialog->amountText->text(), "100 / 100");
    EXPECT_EQ(fillPicture(), "Bowl1_4");
    // Full: refilling is off and the hint says why.
    EXPECT_FALSE(dialog->refillButton->interactable());
    EXPECT_TRUE(visible(dialog->refillHintButton));

    // Another food without portions: buy one, then refill with it.
    int bowl2 = -1;
    // Pages are ordered by price, so the page is found by its id and not by a fixed number.
    for (size_t i = 0; i < dialog->foods.size(); ++i)
        if (dialog->foods[i]->id == "Bowl2") bowl2 = int(i);
    ASSERT_GE(bowl2, 0);
    dialog->pager->goToPage(bowl2, false);
    frame();
    EXPECT_FALSE(visible(dialog->refillButton));
    ASSERT_TRUE(visible(dialog->buyButton));
    ASSERT_EQ(engine->tapNode("BuyFoodButton"), Engine::TapResult::Delivered);
    frame();
    EXPECT_EQ(GameState::getAvailableFoodPortions("Bowl2"), 1);
    EXPECT_EQ(GameState::getMoney(), 500 - GameState::getBowlById("Bowl2")->getPriceMoney());
    ASSERT_TRUE(visible(dialog->refillButton));
    ASSERT_EQ(engine->tapNode("RefillButton"), Engine::TapResult::Delivered);
    frames(2);
    // The basic food left in the bowl would be thrown away: the player is asked first.
    EXPECT_EQ(placedBowls(), "Bowl1@TSH_g1_food Bowl1@TSH_g0_food");
    frames(30);  // past the dialog's opening
    ASSERT_EQ(engine->tapNode("YesButton"), Engine::TapResult::Delivered);
    frames(2);
    EXPECT_EQ(placedBowls(), "Bowl1@TSH_g1_food Bowl2@TSH_g0_food");
    EXPECT_FLOAT_EQ(GameState::getAvailableFood("TSH_g0_food"), 100);
    EXPECT_EQ(GameState::getAvailableFoodPortions("Bowl2"), 0);
    EXPECT_EQ(shown("TSH_g0_food")->id, "Bowl2");
}

TEST_F(Bowls, AFoodRewardOpensTheRefillDialogOnItsPageAsTheLevelOpens) {
    // The gift food a minigame hands over: owned first, then its page is opened.
    GameState::buyBowl("Bowl5", 1);
    PlacingScript::requests().bowlId = "Bowl5";
    openLevel();
    frames(30);
    FoodDialog* dialog = engine->findObjectOfType<FoodDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->spaceId(), "TSH_g0_food");
    EXPECT_EQ(dialog->foods[size_t(dialog->currentPage())]->id, "Bowl5");
    EXPECT_NE(engine->find("Highlight"), nullptr);
    // Both ids are reached through static functions and outlive the scene, so they must be used up
    // or the next opening would show the dialog again.
    EXPECT_TRUE(PlacingScript::requests().bowlId.empty());
    EXPECT_TRUE(FoodDialog::preselectedBowlId().empty());
}

TEST_F(Bowls, TheClosedExtensionKeepsItsBowlOutOfReachAndLeadsToTheRoomShop) {
    // An empty scene is enough, as the test looks at nothing but its name.
    engine->registerScene("InteriorShopScene", [](Scene&) {});
    openLevel();
    // Null alone could also mean that there was no bowl; the change of scene below proves that one
    // was tapped.
    EXPECT_EQ(tapBowl("TSH_g1_food"), nullptr);
    frames(2);
    EXPECT_EQ(engine->currentSceneName(), "InteriorShopScene");

    // Once the extension is bought its bowl is the player's to fill.
    GameState::setExpandedLevels({kHouse});
    openLevel();
    FoodDialog* dialog = tapBowl("TSH_g1_food");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->spaceId(), "TSH_g1_food");
}

TEST_F(Bowls, NoRefillDialogWhileSomethingIsBeingPlaced) {
    GameState::addBoughtItem("S_Basket1");
    // openLevel() hands the basket to GameState before it loads the scene, so the level starts out
    // in placing mode.
    openLevel(kHouse, item("S_Basket1"));
    EXPECT_EQ(tapBowl("TSH_g0_food"), nullptr);
}

}  // namespace
}  // namespace pawvilla
