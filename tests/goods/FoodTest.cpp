// Food in the bowls, the portions in stock and their special kinds, and the refill times.
#include <gtest/gtest.h>

#include "game/data/GameState.h"
#include "game/data/Keys.h"
#include "tests/goods/GoodsFixture.h"

namespace pawvilla {
namespace {

// Adds a record of food events to the recorded hook calls. Setting food in a test's preparation is
// recorded too, so tests clear both lists just before the step they examine.
class FoodTest : public GoodsTest {
protected:
    FoodTest() {
        recordHooks();
        food = GameState::foodEvent().subscribe([this](const std::string& space, float value) {
            // The cast drops the fraction, so 13.5 would be recorded as "food1=13"; exact amounts
            // have to be read from GameState.
            foodChanges.push_back(space + "=" + std::to_string(static_cast<int>(value)));
        });
    }
    std::vector<std::string> foodChanges;
    // Declared after foodChanges and so destroyed before it, which keeps the list alive for as
    // long as the subscription that writes to it.
    Subscription food;
};

// The first kind never runs out, even with nothing stored. The fifth is endless only once it has
// stock. The fourth is used up: from 3 portions, two refills leave 1; from 1, the second refill is
// refused.
TEST_F(FoodTest, RefillsUseOnePortionExceptForTheEndlessKinds) {
    struct Case {
        const char* kind;
        int stocked;       // portions stored before (-1: nothing stored)
        bool refilled[2];  // two refills in a row
        int left;          // portions read afterwards
    } cases[] = {
        {"Bowl1", -1, {true, true}, 1}, {"Bowl5", 1, {true, true}, 1}, {"Bowl5", -1, {false, false}, 0},
        {"Bowl4", 1, {true, false}, 0}, {"Bowl4", 3, {true, true}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " with " + std::to_string(c.stocked));
        tp.store->deleteAll();
        // For -1 the key stays absent, which is not the same as a stock of 0.
        if (c.stocked >= 0) GameState::setAvailableFoodPortions(c.kind, c.stocked);
        for (bool expected : c.refilled) {
            // Emptied before each try, so a refused refill shows as 0 and cannot be mistaken for
            // food left by the refill before.
            GameState::setAvailableFood("food1", 0);
            EXPECT_EQ(GameState::refreshFood(c.kind, "food1"), expected);
            EXPECT_EQ(GameState::getAvailableFood("food1"), expected ? 100.0f : 0.0f);
        }
        EXPECT_EQ(GameState::getAvailableFoodPortions(c.kind), c.left);
    }
    // The basic food's stock is never written, whatever the refills.
    EXPECT_FALSE(tp.store->hasKey(Keys::availableRefreshes("Bowl1")));
}

TEST_F(FoodTest, ARefillFillsTheBowlRestartsCatsOnlyWhenItWasEmptyAndIsRemembered) {
    GameState::setAvailableFoodPortions("Bowl4", 5);
    std::vector<std::string> bought;
    Subscription s = GameState::boughtEvent().subscribe([&](const std::string& id) { bought.push_back(id); });

    GameState::setAvailableFood("food1", 30);
    // Drops the calls caused by setting the food to 30, so only those of the refill remain.
    calls.clear();
    ASSERT_TRUE(GameState::refreshFood("Bowl4", "food1"));
    EXPECT_TRUE(callsOf("startGeneration").empty()) << "cats were still coming to a bowl with food";
    EXPECT_EQ(callsOf("rating"), (std::vector<std::string>{"rating Food"}));

    GameState::setAvailableFood("food1", 0);
    calls.clear();
    ASSERT_TRUE(GameState::refreshFood("Bowl4", "food1"));
    EXPECT_EQ(callsOf("startGeneration"), (std::vector<std::string>{"startGeneration food1"}));
    // Two entries for two refills: the event is raised each time, whether or not the bowl was
    // empty.
    EXPECT_EQ(bought, (std::vector<std::string>{"Bowl4", "Bowl4"}));
    EXPECT_EQ(tp.analytics->last("c_refilled_bowl")->params.at("cell_id"), "food1");
    EXPECT_EQ(GameState::getRefillDateTimes(tp.clock->now()).size(), 2u);

    // One-bowl mode makes bowls bigger.
    serve({{"EnableOneBowlMode", "true"}});
    ASSERT_TRUE(GameState::refreshFood("Bowl4", "food1"));
    // The bowl goes to 150 instead of the usual 100 as soon as the served setting is on.
    EXPECT_EQ(GameState::getAvailableFood("food1"), 150.0f);
}

TEST_F(FoodTest, SpendingEmptiesABowlButNeverBelowZero) {
    GameState::placeBowl("Bowl1", "food1");
    GameState::setAvailableFood("food1", 4);
    foodChanges.clear();
    calls.clear();
    // Asks for 10 with only 4 left: the call still succeeds and takes what there is. Only a bowl
    // that is already empty returns false, and then no event is raised.
    EXPECT_TRUE(GameState::spendFood(10, "food1"));
    EXPECT_EQ(GameState::getAvailableFood("food1"), 0);
    EXPECT_EQ(foodChanges, (std::vector<std::string>{"food1=0"}));
    // The level's only placed bowl has run empty, so the coins reminder is cancelled, and this
    // comes before the rating update.
    EXPECT_EQ(calls, (std::vector<std::string>{"cancel CoinsReminder", "rating Food"}));
    EXPECT_FALSE(GameState::spendFood(1, "food1"));
    EXPECT_EQ(foodChanges.size(), 1u);

    // While another bowl of the level still holds food, the coins reminder stays.
    GameState::placeBowl("Bowl4", "food2");
    GameState::setAvailableFood("food2", 50);
    GameState::setAvailableFood("food1", 20);
    calls.clear();
    EXPECT_TRUE(GameState::spendFood(6.5f, "food1"));
    EXPECT_FLOAT_EQ(GameState::getAvailableFood("food1"), 13.5f);
    EXPECT_EQ(calls, (std::vector<std::string>{"rating Food"}));
    // The sum over both bowls: 20 - 6.5 = 13.5 in the first and 50 in the second.
    EXPECT_FLOAT_EQ(GameState::getAllAvailableFood(), 63.5f);
}

TEST_F(FoodTest, NegativeFoodIsStoredAsZeroAndAnnounced) {
    GameState::setAvailableFood("food1", -3);
    // The default of -1 tells a stored zero from a key that was never written.
    EXPECT_EQ(tp.store->getFloat(Keys::availableFood("food1"), -1), 0.0f);
    EXPECT_EQ(foodChanges, (std::vector<std::string>{"food1=0"}));
}

TEST_F(FoodTest, OnlyTheRefillsOfTheLastThirtyDaysAreKept) {
    const DateTime now = tp.clock->now();
    // One date outside the window, one just inside it at 29.9 days, and one recent, in order of
    // time.
    GameState::setRefillDateTimes({now.addDays(-31), now.addDays(-29.9), now.addDays(-1)});
    EXPECT_EQ(GameState::getRefillDateTimes(now),
              (std::vector<DateTime>{now.addDays(-29.9), now.addDays(-1)}));
    EXPECT_EQ(GameState::getDateArray(Keys::refillDatetimes).size(), 3u)
        << "reading drops nothing from the save";
    // Adding is what shortens the saved list: the date of 31 days ago goes and the new one joins
    // at the end, so the save does not grow without limit.
    GameState::addRefillDateTime(now);
    EXPECT_EQ(GameState::getDateArray(Keys::refillDatetimes),
              (std::vector<DateTime>{now.addDays(-29.9), now.addDays(-1), now}));
}

}  // namespace
}  // namespace pawvilla
