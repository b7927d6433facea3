/*
 * Checks which places take which goods, what gives way when something is placed, and how an item
 * is taken away again. Placing steps go through the real flow: the level is loaded anew with the
 * goods waiting, a ring is tapped and a few frames run. Results are read both from the stored
 * document and from the copy shown at the place, so one changing without the other is noticed.
 * Places named TSH_g1 are offered only once the level is expanded, those named TSH_g0 from the
 * start.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "game/data/GameState.h"
#include "game/goods/Bowl.h"
#include "game/goods/GoodsHooks.h"
#include "game/goods/ItemWithCells.h"
#include "game/level/PlacingScript.h"
#include "game/level/SpaceToPlaceItem.h"
#include "tests/level/LevelFixture.h"

namespace pawvilla {
namespace {

using Ids = std::vector<std::string>;

class Placement : public LevelTest {
protected:
    // Owns `id` and puts it at `place` through the placing mode, as the player does.
    void placeThroughRing(const std::string& id, const std::string& at) {
        GameState::addBoughtItem(id);
        // Loading the level again for each placement means that earlier items come back from the
        // store, not from the previous scene.
        openLevel(kHouse, item(id));
        // A failed ASSERT here leaves only this helper; the calling test goes on and reports its
        // own mismatches as well.
        ASSERT_EQ(tapPlace(at), Engine::TapResult::Delivered) << id << " at " << at;
        frames(2);
    }
    // Filled by the removeCatsFromItem hook, in the order in which items lose their place.
    Ids removedCats;
};

TEST_F(Placement, EachKindOfGoodsIsOfferedOnlyItsKindOfPlaces) {
    struct Case {
        const char* goods;
        bool expanded;
        Ids accepting;
    };
    // Expected places are in the exact order the level returns them, with the extension's first.
    // Expanding takes the small item from four places to seven: TSH_g1_s1, TSH_g1_s2 and
    // TSH_g1_shelf, then the same four as before.
    const Case cases[] = {
        {"S_Basket1", false, {"TSH_g0_s1", "TSH_g0_s2", "TSH_g0_s3", "TSH_g0_s4"}},
        {"L_CatTree1", false, {"TSH_g0_l1"}},
        {"Bowl2", false, {"TSH_g0_food"}},
        {"S_Basket1",
         true,
         {"TSH_g1_s1", "TSH_g1_s2", "TSH_g1_shelf", "TSH_g0_s1", "TSH_g0_s2", "TSH_g0_s3", "TSH_g0_s4"}},
        {"L_CatTree1", true, {"TSH_g1_l1", "TSH_g0_l1"}},
        {"Bowl2", true, {"TSH_g1_food", "TSH_g0_food"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.goods) + (c.expanded ? " expanded" : ""));
        GameState::setExpandedLevels(c.expanded ? Ids{kHouse} : Ids{});
        std::shared_ptr<Goods> goods = item(c.goods);
        // Bowls are not found by the item lookup, so "Bowl2" gets its goods from this second one.
        if (!goods) goods = GameState::getBowlById(c.goods);
        ASSERT_TRUE(goods);
        openLevel(kHouse, goods);
        EXPECT_EQ(acceptingPlaces(), c.accepting);
        // Only accepting places show their rings; the guests' seats have none.
        for (const char* id : {"TSH_g0_s1", "TSH_g0_l1", "TSH_g0_food", "TSH_g1_s1"}) {
            Node* ring = engine->find(std::string("Ring_") + id, true);
            ASSERT_NE(ring, nullptr);
            // The search above includes inactive nodes, so a hidden ring is still found and its
            // own active flag can be compared with the list.
            EXPECT_EQ(ring->activeSelf(),
                      std::find(c.accepting.begin(), c.accepting.end(), id) != c.accepting.end())
                << id;
        }
        EXPECT_EQ(engine->find("Ring_TSH_g0_guest", true), nullptr);
        // Placing mode: the cancel bar replaces the level's buttons.
        EXPECT_NE(engine->find("CancelButton"), nullptr);
        EXPECT_EQ(engine->find("ShopButton"), nullptr);
    }

    // Cancel leaves placing mode and places nothing.
    ASSERT_EQ(engine->tapNode("CancelButton"), Engine::TapResult::Delivered);
    frame();
    EXPECT_TRUE(acceptingPlaces().empty());
    EXPECT_EQ(engine->find("CancelButton"), nullptr);
    EXPECT_NE(engine->find("ShopButton"), nullptr);
    EXPECT_EQ(placedItems(), "");
    EXPECT_EQ(PlacingScript::instance()->getItem(), nullptr);
}

TEST_F(Placement, ATappedRingPlacesTheItemThereAndAnItemStandsInOnePlaceOnly) {
    placeThroughRing("S_Basket1", "TSH_g0_s1");
    EXPECT_EQ(placedItems(), "S_Basket1@TSH_g0_s1");
    ASSERT_NE(shownItem("TSH_g0_s1"), nullptr);
    EXPECT_EQ(shownItem("TSH_g0_s1")->id, "S_Basket1");
    EXPECT_EQ(shownItem("TSH_g0_s1")->getSpaceId(), "TSH_g0_s1");
    EXPECT_TRUE(acceptingPlaces().empty());
    EXPECT_GT(PlacingScript::requests().lastPlaceTime, DateTime::minValue());

    // Moving it: it leaves its old place.
    placeThroughRing("S_Basket1", "TSH_g0_s4");
    EXPECT_EQ(placedItems(), "S_Basket1@TSH_g0_s4");
    EXPECT_EQ(shown("TSH_g0_s1"), nullptr);

    // Another item at its place replaces it.
    placeThroughRing("S_RoundCushion2", "TSH_g0_s4");
    EXPECT_EQ(placedItems(), "S_RoundCushion2@TSH_g0_s4");
    EXPECT_EQ(shownItem("TSH_g0_s4")->id, "S_RoundCushion2");
    // Being replaced only takes the basket off its place; the player still owns it and can set it
    // up again.
    EXPECT_TRUE(GameState::isItemBought("S_Basket1"));
}

TEST_F(Placement, PairedPlacesGiveWayOnlyWhereALargeItemIsInvolved) {
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, const char*>> steps;  // (item, place) in order
        const char* stored;
        Ids catsRemoved;
    };
    // TSH_g0_l1 shares its room with TSH_g0_s2 and TSH_g0_s3. In the first case the tree clears
    // both small items, so just one entry is stored and two removals are reported. In the last
    // case the small neighbours do not touch each other and nothing is reported.
    const Case cases[] = {
        {"a large item over two small ones",
         {{"S_Basket1", "TSH_g0_s2"}, {"S_RoundCushion2", "TSH_g0_s3"}, {"L_CatTree1", "TSH_g0_l1"}},
         "L_CatTree1@TSH_g0_l1",
         {"S_Basket1", "S_RoundCushion2"}},
        {"a small item where a large one stands",
         {{"L_CatTree1", "TSH_g0_l1"}, {"S_Basket1", "TSH_g0_s2"}},
         "S_Basket1@TSH_g0_s2",
         {"L_CatTree1"}},
        {"two small items side by side",
         {{"S_Basket1", "TSH_g0_s2"}, {"S_RoundCushion2", "TSH_g0_s3"}},
         "S_Basket1@TSH_g0_s2 S_RoundCushion2@TSH_g0_s3",
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts with an empty level. Left-over items would be moved or pushed out by
        // the first step and would add removals that the case does not expect.
        tp.store->deleteKey("placed_items_TwoStoriedHouseScene");
        removedCats.clear();
        goodsHooks().removeCatsFromItem = [this](const std::string& id) { removedCats.push_back(id); };
        // The order of steps matters: the same basket and tree end with the tree or the basket
        // standing, depending on which came last.
        for (auto [id, at] : c.steps) placeThroughRing(id, at);
        EXPECT_EQ(placedItems(), c.stored);
        EXPECT_EQ(removedCats, c.catsRemoved);
    }
}

TEST_F(Placement, FreePlacesCountThePairsTheyBelongTo) {
    GameState::addBoughtItem("L_CatTree1");
    GameState::placeItem("L_CatTree1", "TSH_g0_l1", {});
    openLevel();
    PlacingScript* placing = PlacingScript::instance();
    ASSERT_NE(placing, nullptr);
    // s1 and s4 only: the large item blocks its pair, the extension is not bought, food and
    // guests' seats never count.
    EXPECT_EQ(placing->getFreeSpacesCount(), 2);
    EXPECT_FALSE(place("TSH_g0_s2")->isSpaceFree());
    EXPECT_TRUE(place("TSH_g0_s1")->isSpaceFree());

    GameState::removeItem("L_CatTree1");
    GameState::placeItem("S_Basket1", "TSH_g0_s2", {});
    GameState::setExpandedLevels({kHouse});
    openLevel();
    // Opening the level built a new scene, so the placing script must be fetched again; the
    // earlier pointer belongs to the old one.
    placing = PlacingScript::instance();
    // A small item in the pair blocks the large place but not its small neighbour.
    EXPECT_FALSE(place("TSH_g0_l1")->isSpaceFree());
    EXPECT_TRUE(place("TSH_g0_s3")->isSpaceFree());
    // On the ground s1, s3 and s4 are free, as s2 holds the basket and l1 is blocked by it. The
    // extension adds its four: s1, s2, shelf and l1.
    EXPECT_EQ(placing->getFreeSpacesCount(), 3 + 4);
}

TEST_F(Placement, ALongPressOffersToTakeTheItemAway) {
    placeThroughRing("S_Basket1", "TSH_g0_s1");
    ItemWithCells* shownBasket = shownItem("TSH_g0_s1");
    ASSERT_NE(shownBasket, nullptr);
    // The press is aimed at the item's picture rather than its ring, because outside placing mode
    // the place accepts nothing. The point is kept for the second press, as answering no leaves
    // the item where it was.
    const Vec2 at = shownBasket->background->node().worldRect().center();

    // Answered no: it stays.
    engine->pointerDown(at);
    // Forty frames hold the pointer down for about 0.67 seconds of game time, which is enough to
    // count as a long press.
    frames(40);
    engine->pointerUp(at);
    EXPECT_EQ(answer(false), Engine::TapResult::Delivered);
    EXPECT_EQ(placedItems(), "S_Basket1@TSH_g0_s1");

    engine->pointerDown(at);
    frames(40);
    engine->pointerUp(at);
    EXPECT_EQ(answer(true), Engine::TapResult::Delivered);
    frames(2);
    EXPECT_EQ(placedItems(), "");
    EXPECT_EQ(shown("TSH_g0_s1"), nullptr);
    EXPECT_TRUE(GameState::isItemBought("S_Basket1"));
}

TEST_F(Placement, EveryFoodPlaceShowsABowlAndGuestsSeatsKeepTheirOwnItem) {
    openLevel();
    // The food place with nothing recorded gets the basic food, recorded; the extension's too.
    EXPECT_EQ(placedBowls(), "Bowl1@TSH_g1_food Bowl1@TSH_g0_food");
    ASSERT_NE(dynamic_cast<Bowl*>(shown("TSH_g0_food")), nullptr);
    EXPECT_EQ(shown("TSH_g0_food")->id, "Bowl1");
    for (const char* seat : {"TSH_g0_guest", "TSH_g0_attic"}) {
        ItemWithCells* guestItem = shownItem(seat);
        ASSERT_NE(guestItem, nullptr) << seat;
        EXPECT_EQ(guestItem->id, "EmptyItem");
        EXPECT_EQ(guestItem->staticSpaceId, seat);
        // A seat's item has a single cell whose id is built from the seat, for example
        // "TSH_g0_guest_cell0", so the cells of two seats never share an id.
        EXPECT_EQ(guestItem->getAllCellsIds(), Ids{std::string(seat) + "_cell0"});
    }
}

}  // namespace
}  // namespace pawvilla
