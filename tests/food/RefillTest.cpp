// Refilling a bowl from the stock of portions, changing a place's food, and what visits eat.
#include <string>
#include <vector>

#include "game/data/CloudSettings.h"
#include "game/data/GameState.h"
#include "game/data/PlacedItemContainer.h"
#include "game/food/FoodShare.h"
#include "game/goods/GoodsHooks.h"
#include "tests/food/FoodFixture.h"

namespace pawvilla {
namespace {

// Collects in `restarted` the place of every startGeneration call, so a test can tell whether a
// refill set visits going again and for which bowl.
class RefillTest : public FoodTest {
protected:
    RefillTest() {
        resetGoodsHooks();
        goodsHooks().startGeneration = [this](const std::string& place) { restarted.push_back(place); };
    }
    // The hook holds a pointer to this fixture. Putting the hooks back here, before `restarted` is
    // destroyed, keeps a later call from writing into a dead object.
    ~RefillTest() override { resetGoodsHooks(); }
    std::vector<std::string> restarted;
};

TEST_F(RefillTest, EachKindOfFoodUsesItsStockByItsOwnRule) {
    struct Case {
        const char* food;
        int stored;       // portions in the save before
        int refills;      // refills tried in a row
        int succeeded;    // how many of them fill the bowl
        int storedAfter;  // portions in the save after
    };
    const Case cases[] = {
        {"Bowl1", 0, 4, 4, 0},  // the basic food: always one portion, never used up
        {"Bowl5", 1, 3, 3, 1},  // the gift food: once owned, never runs out
        {"Bowl5", 0, 1, 0, 0},  // ... but it has to be owned first
        {"Bowl3", 1, 2, 1, 0},  // an ordinary food: one portion per refill
        {"Bowl3", 3, 2, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.food) + " with " + std::to_string(c.stored));
        tp.reset();
        restarted.clear();
        GameState::setAvailableFoodPortions(c.food, c.stored);
        int filled = 0;
        for (int i = 0; i < c.refills; ++i) {
            // Every try starts from 20. A filled bowl then reads 100 and a refused one still 20,
            // and since 20 is not empty no restart is expected.
            GameState::setAvailableFood("g0_food", 20);
            if (GameState::refreshFood(c.food, "g0_food")) {
                ++filled;
                EXPECT_FLOAT_EQ(GameState::getAvailableFood("g0_food"), 100);
            } else {
                EXPECT_FLOAT_EQ(GameState::getAvailableFood("g0_food"), 20)
                    << "a refused refill changes nothing";
            }
        }
        // For Bowl3 with 1 portion, the first refill takes it and the second is refused, so one
        // fill is counted and 0 portions stay in the save.
        EXPECT_EQ(filled, c.succeeded);
        EXPECT_EQ(tp.store->getInt("AvailableRefreshes_" + std::string(c.food), 0), c.storedAfter);
        EXPECT_TRUE(restarted.empty()) << "the bowl was never empty";
    }
    // The basic food's portion does not come from the save, where its own case stored 0.
    EXPECT_EQ(GameState::getAvailableFoodPortions("Bowl1"), 1);
}

TEST_F(RefillTest, RefillingAnEmptyBowlStartsTheCatsComingAgainAndFillsToTheBowlSize) {
    GameState::setAvailableFood("g0_food", 0);
    ASSERT_TRUE(GameState::refreshFood("Bowl1", "g0_food"));
    EXPECT_EQ(restarted, (std::vector<std::string>{"g0_food"}));
    EXPECT_EQ(GameState::getRefillDateTimes(tp.clock->now()).size(), 1u);

    // In this mode the full bowl is 150 instead of 100. The bowl still held 50, so the refill adds
    // no second entry to `restarted`.
    settings({{"EnableOneBowlMode", "true"}});
    GameState::setAvailableFood("g0_food", 50);
    ASSERT_TRUE(GameState::refreshFood("Bowl1", "g0_food"));
    EXPECT_FLOAT_EQ(GameState::getAvailableFood("g0_food"), 150);
    EXPECT_EQ(restarted.size(), 1u);
}

TEST_F(RefillTest, AnotherFoodAtAPlaceEmptiesTheBowlBeforeItIsFilled) {
    GameState::placeBowl("Bowl1", "g0_food");
    GameState::setAvailableFood("g0_food", 40);
    // Replacing the food throws away the 40 left of the old one. The bowl is placed but not
    // bought, so there is no portion to fill it with until buyBowl adds one.
    GameState::placeBowl("Bowl3", "g0_food");
    EXPECT_FLOAT_EQ(GameState::getAvailableFood("g0_food"), 0);
    EXPECT_FALSE(GameState::refreshFood("Bowl3", "g0_food")) << "no portion of the new food yet";
    GameState::buyBowl("Bowl3", 1);
    EXPECT_TRUE(GameState::refreshFood("Bowl3", "g0_food"));
    EXPECT_FLOAT_EQ(GameState::getAvailableFood("g0_food"), 100);
    EXPECT_EQ(GameState::getAvailableFoodPortions("Bowl3"), 0);
    // The new food takes over the place's entry instead of adding a second one.
    const auto placed = GameState::getAllPlacedBowls().locations;
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_EQ(placed[0].item_id, "Bowl3");
}

TEST_F(RefillTest, AnAverageVisitEatsAFifteenthOfAFullBowlAndTheLastCrumbsFeedOneMore) {
    const DateTime at = tp.clock->now();
    const float mean = CloudSettings::getCatVisitDuration(at);
    EXPECT_NEAR(visitFoodShare(mean, at), 100.0f / 15, 1e-3);
    EXPECT_NEAR(visitFoodShare(mean * 2, at), 200.0f / 15, 1e-3)
        << "a visit twice as long eats twice as much";

    GameState::setAvailableFood("g0_food", 100);
    // Fourteen shares of about 6.67 take 93.33 and leave one share. The checks allow a small
    // tolerance because repeated float subtraction drifts.
    for (int i = 0; i < 14; ++i) ASSERT_TRUE(GameState::spendFood(visitFoodShare(mean, at), "g0_food"));
    EXPECT_NEAR(GameState::getAvailableFood("g0_food"), 100.0f / 15, 1e-3) << "one visit's share left";
    ASSERT_TRUE(GameState::spendFood(visitFoodShare(mean, at), "g0_food"));
    EXPECT_NEAR(GameState::getAvailableFood("g0_food"), 0, 1e-3);

    // This visit wants about 20 but finds 0.5. It still succeeds and the amount stops at 0 instead
    // of going negative; the next visit, starting from 0, is refused.
    GameState::setAvailableFood("g0_food", 0.5f);
    EXPECT_TRUE(GameState::spendFood(visitFoodShare(mean * 3, at), "g0_food"));
    EXPECT_FLOAT_EQ(GameState::getAvailableFood("g0_food"), 0);
    EXPECT_FALSE(GameState::spendFood(visitFoodShare(mean, at), "g0_food"));
}

}  // namespace
}  // namespace pawvilla
