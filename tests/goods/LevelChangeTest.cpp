// Moving to another room: the food goes along, the old bowls are emptied, visits end, and the
// change is recorded.
#include <gtest/gtest.h>

#include "game/data/GameState.h"
#include "game/data/Keys.h"
#include "game/data/PlaceGroup.h"
#include "game/data/PlacedItemContainer.h"
#include "game/goods/Bowl.h"
#include "game/goods/Level.h"
#include "tests/goods/GoodsFixture.h"

namespace pawvilla {
namespace {

// The tests rely on a fresh game being in this level: they place things without choosing a level
// first, and setLevel(House) is expected to change nothing.
const std::string House = "TwoStoriedHouseScene";
const std::string Garden = "GardenScene";

class LevelChangeTest : public GoodsTest {
protected:
    LevelChangeTest() { recordHooks(); }
    std::vector<PlaceGroup> groups;
};

TEST_F(LevelChangeTest, FoodFollowsThePlayerAndTheOldRoomKeepsItsThingsWithEmptyBowls) {
    GameState::placeItem("Basket", "h1", groups);
    GameState::placeBowl("Bowl4", "hfood1");
    GameState::placeBowl("Bowl1", "hfood2");
    GameState::placeBowl("Bowl3", "hfood3");
    GameState::setAvailableFood("hfood1", 100);
    GameState::setAvailableFood("hfood2", 0);
    GameState::setAvailableFood("hfood3", 30);
    // Placing things calls hooks and records events of its own. Both logs are cleared so that the
    // counts below belong to the move alone.
    calls.clear();
    tp.analytics->clear();

    GameState::setLevel(Garden);

    EXPECT_EQ(GameState::getLevel(), Garden);
    // Three bowls stood in the room, but hfood2 held 0 and is left out. The other two arrive in
    // the order they were placed, 100 before 30.
    ASSERT_EQ(handedBowls.size(), 2u);
    EXPECT_EQ(handedBowls[0].bowl, GameState::getBowlById("Bowl4"));
    EXPECT_EQ(handedBowls[0].value, 100);
    EXPECT_EQ(handedBowls[1].bowl, GameState::getBowlById("Bowl3"));
    EXPECT_EQ(handedBowls[1].value, 30);
    // hfood1 and hfood3 held 100 and 30, so the zeros show that the food was moved out and not
    // merely copied into the handed list.
    for (const char* place : {"hfood1", "hfood2", "hfood3"})
        EXPECT_EQ(GameState::getAvailableFood(place), 0) << place;
    EXPECT_EQ(callsOf("clearVisits").size(), 1u);
    EXPECT_EQ(callsOf("resetScroller").size(), 1u);
    EXPECT_EQ(callsOf("resetShownRating"), (std::vector<std::string>{"resetShownRating " + Garden}));
    // The new room is empty: nothing to remind of.
    EXPECT_EQ(callsOf("cancel CoinsReminder").size(), 1u);
    EXPECT_GE(callsOf("cancel Visitor").size(), 1u);
    EXPECT_EQ(tp.analytics->count("c_removed_object"), 4) << "three bowls and one item left behind";
    EXPECT_EQ(tp.analytics->last("c_set_up_level")->params.at("type"), "Base");
    EXPECT_EQ(tp.analytics->last("c_set_up_level")->params.at("id"), Garden);
    // Exact equality works because the test clock stands still until a test advances it.
    EXPECT_EQ(GameState::getLevelActivationTime(Garden), tp.clock->now());
    EXPECT_EQ(GameState::getChangeLevelsTimes(), (std::vector<DateTime>{tp.clock->now()}));

    // Coming back finds the old room's items and bowl kinds where they were.
    tp.analytics->clear();
    // Marking the house as expanded is what turns the recorded type from "Base" into "Extended"
    // below.
    GameState::setExpandedLevels({House});
    GameState::setLevel(House);
    EXPECT_EQ(GameState::getAllPlacedItems().locations, (std::vector<Location>{{"Basket", "h1"}}));
    EXPECT_EQ(GameState::getAllPlacedBowls().locations.size(), 3u);
    // Returning records the set-up of what stood there, one basket and three bowls: 1 + 3 = 4, the
    // same number as was recorded as removed on leaving.
    EXPECT_EQ(tp.analytics->count("c_set_up_object"), 4);
    EXPECT_EQ(tp.analytics->last("c_set_up_level")->params.at("type"), "Extended");
}

TEST_F(LevelChangeTest, EmptyBowlsCarryNothingAndTheSameRoomChangesNothing) {
    GameState::placeBowl("Bowl4", "hfood1");
    GameState::setLevel(House);
    // The log was not cleared after placeBowl, so this also expects that placing a bowl calls none
    // of the recorded hooks.
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(tp.store->hasKey(Keys::levelChangeTimes));

    GameState::setLevel(Garden);
    EXPECT_TRUE(callsOf("handOver").empty()) << "no food in the old room, nothing to carry";
}

TEST_F(LevelChangeTest, MovingIntoARoomFromTheRoomShop) {
    auto garden = GameState::getLevelByLevelId(Garden);
    ASSERT_TRUE(garden);
    EXPECT_FALSE(garden->isPlaced());
    (*engine)->registerScene(Garden, [](Scene&) {});
    // For a room not yet active, the action both makes it the active level and asks for its scene.
    // The scene is only pending at this point, as no frame has run.
    garden->inventoryAction();
    EXPECT_EQ(GameState::getLevel(), Garden);
    EXPECT_TRUE(garden->isPlaced());
    EXPECT_EQ((*engine)->pendingSceneName(), Garden);
}

TEST_F(LevelChangeTest, ChangeTimesAreSortedAndOnlyThirtyDaysKept) {
    const DateTime now = tp.clock->now();
    // Given out of order on purpose. The setter sorts but drops nothing: the entry 40 days old is
    // still there when read back.
    GameState::setChangeLevelsTimes({now.addDays(-2), now.addDays(-40), now.addDays(-10)});
    EXPECT_EQ(GameState::getChangeLevelsTimes(),
              (std::vector<DateTime>{now.addDays(-40), now.addDays(-10), now.addDays(-2)}));
    // Adding is the step that prunes: -40 days is past the limit of 30 and goes, -10 and -2 days
    // stay, and the new time comes last. The check reads the stored array itself, so the pruning
    // must have been written.
    GameState::addChangeLevelTime(now.addHours(-1));
    EXPECT_EQ(GameState::getDateArray(Keys::levelChangeTimes),
              (std::vector<DateTime>{now.addDays(-10), now.addDays(-2), now.addHours(-1)}));
}

TEST_F(LevelChangeTest, ALevelNeverActivatedReadsNow) {
    // With no time stored, the current time is the answer, not an empty or minimal date.
    EXPECT_EQ(GameState::getLevelActivationTime(Garden), tp.clock->now());
    GameState::setLevelActivationTime(Garden, tp.clock->now().addDays(-3));
    tp.clock->advanceHours(1);
    // The clock has moved on by an hour, so the stored moment is now three days and one hour ago.
    // Reading it must not shift it.
    EXPECT_EQ(GameState::getLevelActivationTime(Garden), tp.clock->now().addDays(-3).addHours(-1));
}

}  // namespace
}  // namespace pawvilla
