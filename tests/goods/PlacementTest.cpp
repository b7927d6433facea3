// Placement records of the active level: items at places, bowls and their food kinds, removal,
// and documents that cannot be read.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "game/data/GameState.h"
#include "game/data/Keys.h"
#include "game/data/PlaceGroup.h"
#include "game/data/PlacedItemContainer.h"
#include "game/goods/Bowl.h"
#include "game/goods/GoodsHooks.h"
#include "game/goods/ItemWithCells.h"
#include "tests/goods/GoodsFixture.h"
#include "tests/support/LogCapture.h"

namespace pawvilla {
namespace {

const std::string House = "TwoStoriedHouseScene";

// Items and bowls have separate documents for each level, with the level's id in the key. The
// tests use these keys to read the exact stored text or to plant a text of their own.
std::string itemsDoc() {
    return "placed_items_" + House;
}
std::string bowlsDoc() {
    return "placed_bowls_" + House;
}

class PlacementTest : public GoodsTest {
protected:
    PlacementTest() {
        recordHooks();
        // Two groups of neighbouring places, with bowl places listed among the item places.
        // Whether a group is empty decides if cats start coming, so most tests choose places by
        // group: p1 and p2 share one, p3 is in the other.
        groups = {PlaceGroup{{"p1", "p2", "food1"}}, PlaceGroup{{"p3", "food2"}}};
        // Goods::place takes no groups and gets them from this hook. The lambda returns a copy of
        // the member as it is at the time of the call.
        goodsHooks().levelSpaceGroups = [this] { return groups; };
    }
    std::vector<PlaceGroup> groups;
};

TEST_F(PlacementTest, AnItemStandsInOnePlaceAndAPlaceHoldsOneItem) {
    GameState::placeItem("Basket", "p1", groups);
    GameState::placeItem("Basket", "p2", groups);
    // The record at p1 is gone: placing an item that already stands somewhere moves it, and one
    // location remains.
    EXPECT_EQ(stored(itemsDoc()), R"({"locations":[{"item_id":"Basket","space_id":"p2"}]})");
    EXPECT_TRUE(callsOf("removeCats").empty()) << "moving an item is not replacing one";

    GameState::addBoughtItem("Basket");
    // The sofa takes p2 from the basket. Only this kind of displacement sends the cats away from
    // an item, which is why the log names the basket just once.
    GameState::placeItem("Sofa", "p2", groups);
    EXPECT_EQ(GameState::getAllPlacedItems().locations, (std::vector<Location>{{"Sofa", "p2"}}));
    EXPECT_EQ(callsOf("removeCats"), (std::vector<std::string>{"removeCats Basket"}));
    EXPECT_FALSE(GameState::isItemPlaced("Basket"));
    EXPECT_TRUE(GameState::isItemBought("Basket")) << "a replaced item stays owned";
    EXPECT_EQ(GameState::getSpaceIdForItem("Sofa"), "p2");
    EXPECT_EQ(GameState::getSpaceIdForItem("Basket"), std::nullopt);
    EXPECT_EQ(GameState::getItemForSpace("p2")->id, "Sofa");
    // An empty item place reads as null, so callers have to check. Bowl places differ: they fill
    // themselves with a default when read.
    EXPECT_EQ(GameState::getItemForSpace("p1"), nullptr);
    // Three placements with two rating parts for each, objects before capacity, make six entries.
    // Moving or displacing the basket adds no extra recomputation.
    EXPECT_EQ(callsOf("rating"),
              (std::vector<std::string>{"rating Objects", "rating Capacity", "rating Objects",
                                        "rating Capacity", "rating Objects", "rating Capacity"}));
    const RecordedEvent* setUp = tp.analytics->last("c_set_up_object");
    ASSERT_NE(setUp, nullptr);
    EXPECT_EQ(setUp->params.at("type"), "Object");
    EXPECT_EQ(setUp->params.at("cell_id"), "p2");
    // One removal for the basket leaving p1 and one for it giving way to the sofa at p2.
    EXPECT_EQ(tp.analytics->count("c_removed_object"), 2);
}

TEST_F(PlacementTest, CatsStartComingOnlyToAGroupWhereNothingStoodYet) {
    // The basket finds the first group empty and starts generation at p1. The sofa at p2 joins the
    // same group and starts nothing. The lamp at p3 opens the second group and starts generation
    // there.
    GameState::placeItem("Basket", "p1", groups);
    GameState::placeItem("Sofa", "p2", groups);
    GameState::placeItem("Lamp", "p3", groups);
    GameState::placeItem("FreeMat", "p1", groups);  // replaces the basket: the group was not empty
    EXPECT_EQ(callsOf("startGeneration"),
              (std::vector<std::string>{"startGeneration p1", "startGeneration p3"}));
    // A stored id the catalogue no longer knows shows nothing, so its group counts as empty.
    tp.store->setString(itemsDoc(), R"({"locations":[{"item_id":"Gone","space_id":"p3"}]})");
    calls.clear();
    GameState::placeItem("Lamp", "p3", groups);
    EXPECT_EQ(callsOf("startGeneration"), (std::vector<std::string>{"startGeneration p3"}));
}

TEST_F(PlacementTest, PlacingThroughTheGoodsUsesTheOpenLevelsGroups) {
    GameState::getItemById("Basket")->place("p3");
    EXPECT_TRUE(GameState::getItemById("Basket")->isPlaced());
    EXPECT_EQ(callsOf("startGeneration"), (std::vector<std::string>{"startGeneration p3"}));
    GameState::getBowlById("Bowl4")->place("food1");
    // The bowl goes into the bowl document, not among the items, although it was placed through
    // the same method of the goods.
    EXPECT_EQ(GameState::getAllPlacedBowls().locations, (std::vector<Location>{{"Bowl4", "food1"}}));
    EXPECT_FALSE(GameState::getBowlById("Bowl4")->isPlaced()) << "bowls never report themselves placed";
}

TEST_F(PlacementTest, RemovingItems) {
    GameState::placeItem("Basket", "p1", groups);
    GameState::placeItem("Sofa", "p2", groups);
    std::vector<std::string> bought;
    Subscription s = GameState::boughtEvent().subscribe([&](const std::string& id) { bought.push_back(id); });
    calls.clear();

    GameState::removeItem("Basket");
    EXPECT_EQ(GameState::getAllPlacedItems().locations, (std::vector<Location>{{"Sofa", "p2"}}));
    // Removal announces the item through the bought event, so subscribers to that event must
    // expect ids of things taken out of a room too.
    EXPECT_EQ(bought, (std::vector<std::string>{"Basket"}));
    EXPECT_EQ(callsOf("removeCats"), (std::vector<std::string>{"removeCats Basket"}));
    // The sofa still stands in the room, so the coins reminder is kept until the last item goes.
    EXPECT_TRUE(callsOf("cancel CoinsReminder").empty());

    calls.clear();
    GameState::removeItem("Sofa");
    EXPECT_TRUE(GameState::getAllPlacedItems().locations.empty());
    // The room is now empty, so both notifications are cancelled, the visitor one first.
    EXPECT_EQ(callsOf("cancel"), (std::vector<std::string>{"cancel Visitor", "cancel CoinsReminder"}));
    EXPECT_EQ(callsOf("rating"), (std::vector<std::string>{"rating Objects", "rating Capacity"}));

    // Taking an item off a place (a pair of places made room for a large item) does only that.
    GameState::placeItem("Lamp", "p3", groups);
    bought.clear();
    calls.clear();
    GameState::removeItemFromSpace("p3");
    // Nothing stands at p9, and asking to clear it is a quiet no-op. Unlike removeItem, this call
    // raises no bought event, sends no cats away and recomputes no rating.
    GameState::removeItemFromSpace("p9");
    EXPECT_TRUE(GameState::getAllPlacedItems().locations.empty());
    EXPECT_TRUE(bought.empty());
    EXPECT_TRUE(calls.empty());
}

TEST_F(PlacementTest, BowlPlacesAlwaysShowAFoodAndAnotherKindStartsEmpty) {
    // This getter writes: with no record for the place, it stores the default Bowl1 there and
    // returns it. The check of the stored text below depends on this read coming first.
    EXPECT_EQ(GameState::getBowlForSpace("food1")->id, "Bowl1");
    EXPECT_EQ(stored(bowlsDoc()), R"({"locations":[{"item_id":"Bowl1","space_id":"food1"}]})");
    // Some food is needed here, so that the 0 read after the change of kind shows that the bowl
    // was emptied.
    GameState::setAvailableFood("food1", 40);

    GameState::placeBowl("Bowl3", "food1");
    EXPECT_EQ(GameState::getBowlForSpace("food1")->id, "Bowl3");
    EXPECT_EQ(GameState::getAvailableFood("food1"), 0);
    // One food kind may stand in many places.
    GameState::placeBowl("Bowl3", "food2");
    EXPECT_EQ(GameState::getAllPlacedBowls().locations,
              (std::vector<Location>{{"Bowl3", "food1"}, {"Bowl3", "food2"}}));
    EXPECT_EQ(tp.analytics->last("c_set_up_object")->params.at("type"), "Bowl");
    // A kind that left the catalogue shows nothing (and is not replaced).
    tp.store->setString(bowlsDoc(), R"({"locations":[{"item_id":"Bowl9","space_id":"food1"}]})");
    // The default is used only where a place has no record at all. A record with an unknown id
    // gives null, so callers must be ready for that even at a bowl place.
    EXPECT_EQ(GameState::getBowlForSpace("food1"), nullptr);
    EXPECT_EQ(GameState::getAllPlacedBowls().locations.size(), 1u);
}

TEST_F(PlacementTest, PlacementsBelongToTheirLevel) {
    GameState::placeItem("Basket", "p1", groups);
    GameState::placeBowl("Bowl4", "food1");
    // Writing the key directly switches the level without setLevel, which would empty the bowls
    // and call hooks. Only the choice of document is tested here.
    tp.store->setString(Keys::activeLevel, "GardenScene");
    EXPECT_TRUE(GameState::getAllPlacedItems().locations.empty());
    EXPECT_TRUE(GameState::getAllPlacedBowls().locations.empty());
    // The place g1 is in none of the groups, and the item is recorded there all the same.
    GameState::placeItem("Sofa", "g1", groups);
    EXPECT_EQ(stored("placed_items_GardenScene"), R"({"locations":[{"item_id":"Sofa","space_id":"g1"}]})");
    tp.store->setString(Keys::activeLevel, House);
    EXPECT_EQ(GameState::getAllPlacedItems().locations, (std::vector<Location>{{"Basket", "p1"}}));
}

TEST_F(PlacementTest, DocumentsInAnyWhitespaceOrWithMissingMembersAreRead) {
    // What still counts as readable: an empty text, an object without "locations", any order of
    // members, and extra members, which are ignored. A missing "space_id" reads as an empty
    // string, and the record is kept.
    struct Case {
        const char* text;
        std::vector<Location> expected;
    } cases[] = {
        {"", {}},
        {"{\"locations\": []}", {}},
        {"{}", {}},
        {" {\n \"locations\" : [ { \"space_id\" : \"p1\" , \"item_id\" : \"Sofa\" } ] }\n", {{"Sofa", "p1"}}},
        {"{\"locations\":[{\"item_id\":\"Sofa\"}]}", {{"Sofa", ""}}},
        {"{\"locations\":[{\"item_id\":\"Sofa\",\"space_id\":\"p1\",\"extra\":1}]}", {{"Sofa", "p1"}}},
    };
    LogCapture log;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        tp.store->setString(itemsDoc(), c.text);
        EXPECT_EQ(GameState::getAllPlacedItems().locations, c.expected);
        EXPECT_EQ(stored(itemsDoc()), c.text) << "a readable document is left as it is";
    }
    // One look after the loop is enough, because the store is not cleared between cases and a
    // backup made by any of them would still be there.
    for (const auto& [key, value] : tp.store->all())
        EXPECT_EQ(key.find("_backup_"), std::string::npos) << key;
    EXPECT_FALSE(log.contains("could not be read"));
}

TEST_F(PlacementTest, AnUnreadableDocumentIsKeptAsideAndReadsAsEmpty) {
    // Three ways to fail as a whole: text cut off before its closing brackets, valid JSON with an
    // array at the root, and a "locations" that is not an array.
    const char* broken[] = {"{\"locations\": [{\"item_id\": \"Sofa\", \"space_id\": \"p1\"}", "[1, 2]",
                            "{\"locations\": 5}"};
    for (const char* text : broken) {
        SCOPED_TRACE(text);
        // Removes the backup from the previous round, so the search below can only find the one
        // made in this round.
        tp.store->deleteAll();
        tp.store->setString(bowlsDoc(), text);
        LogCapture log;
        // Reading is what triggers the repair: the bad text moves to a backup key and an empty
        // document takes its place, so the next read succeeds.
        EXPECT_TRUE(GameState::getAllPlacedBowls().locations.empty());
        std::string backup;
        for (const auto& [key, value] : tp.store->all())
            if (key.rfind(bowlsDoc() + "_backup_", 0) == 0) backup = key;
        ASSERT_FALSE(backup.empty());
        EXPECT_EQ(tp.store->getString(backup), text) << "the player's data is kept";
        EXPECT_TRUE(log.contains(backup));
        // The text has a space after the colon, unlike the form written when a list changes. The
        // comparison is exact, so the two forms are not interchangeable in these tests.
        EXPECT_EQ(stored(bowlsDoc()), "{\"locations\": []}");
        // The level carries on.
        EXPECT_EQ(GameState::getBowlForSpace("food1")->id, "Bowl1");
    }
    // A second bad document in the same second gets a backup of its own.
    tp.store->setString(bowlsDoc(), "again");
    GameState::getAllPlacedBowls();
    int backups = 0;
    for (const auto& [key, value] : tp.store->all())
        if (key.rfind(bowlsDoc() + "_backup_", 0) == 0) ++backups;
    // One backup remains from the last round of the loop and one comes from this read. The clock
    // has not moved in between, so a key made from the time alone would have overwritten the
    // first.
    EXPECT_EQ(backups, 2);
}

TEST_F(PlacementTest, ARecordThatCannotBeReadIsLeftOutAndTheRestOfTheRoomStays) {
    // Here the document itself is sound and a single entry is bad: a number as "item_id" in the
    // first text, a bare string instead of an object in the second. Only that entry is skipped,
    // and no empty document replaces the text.
    for (const char* text : {"{\"locations\": [{\"item_id\": 3, \"space_id\": \"p1\"}, "
                             "{\"item_id\": \"Sofa\", \"space_id\": \"p2\"}]}",
                             "{\"locations\": [\"Sofa\", {\"item_id\": \"Sofa\", \"space_id\": \"p2\"}]}"}) {
        SCOPED_TRACE(text);
        tp.store->deleteAll();
        tp.store->setString(itemsDoc(), text);
        LogCapture log;
        EXPECT_EQ(GameState::getAllPlacedItems().locations, (std::vector<Location>{{"Sofa", "p2"}}));
        EXPECT_TRUE(log.contains(itemsDoc()));
        EXPECT_EQ(stored(itemsDoc()), text) << "nothing is written until the list changes";
        // The player takes the sofa away: the old text is kept aside first.
        GameState::removeItem("Sofa");
        EXPECT_EQ(stored(itemsDoc()), "{\"locations\":[]}");
        bool kept = false;
        for (const auto& [key, value] : tp.store->all())
            if (key.rfind(itemsDoc() + "_backup_", 0) == 0) kept = std::get<std::string>(value) == text;
        EXPECT_TRUE(kept);
    }
}

TEST_F(PlacementTest, TheVisitorNotificationFollowsItemsThatOfferMoreThanIdling) {
    // Cells answer through their hook: the basket offers something besides idling, the sofa not.
    goodsHooks().cellsWithAnimationSupport = [](const ItemWithCells& item,
                                                const std::vector<std::string>& names, bool blackList) {
        // With blackList true, the two names are the animations that do not count. A cell in the
        // answer therefore means that the item offers something beyond them.
        EXPECT_EQ(names, (std::vector<std::string>{"Animation_8", "Animation_10"}));
        EXPECT_TRUE(blackList);
        return item.id == "Basket" ? std::vector<std::string>{"cell1"} : std::vector<std::string>{};
    };
    const DateTime gift = tp.clock->now().addHours(5);
    GameState::setDate(Keys::nextGiftItemTime, gift);

    GameState::placeItem("Sofa", "p1", groups);
    GameState::checkDefaultAnimationItems();
    // One cancel comes from placing the sofa, which runs the same check, and one from the explicit
    // call.
    EXPECT_EQ(callsOf("cancel Visitor").size(), 2u);
    EXPECT_TRUE(callsOf("plan").empty());

    GameState::placeItem("Basket", "p2", groups);
    // Placing the basket runs the check too, so the log is cleared to see the explicit call alone.
    calls.clear();
    GameState::checkDefaultAnimationItems();
    // The sofa still stands at p1: one item that offers more is enough, and the notification is
    // planned for the gift's own time.
    EXPECT_EQ(calls, (std::vector<std::string>{"plan Visitor " + gift.toIsoString()}));

    // A gift time already passed plans nothing.
    GameState::setDate(Keys::nextGiftItemTime, tp.clock->now().addMinutes(-1));
    calls.clear();
    GameState::checkDefaultAnimationItems();
    // The whole log is empty, so a passed gift time does not cancel the notification either.
    EXPECT_TRUE(calls.empty());
}

TEST_F(PlacementTest, UsingAnItemFromAListHandsItToTheActiveLevel) {
    // The shop has to be the open scene, because the action records the scene being left in the
    // history.
    engine->openScene({}, "ShopScene");
    (*engine)->registerScene(House, [](Scene&) {});
    // The copy lives in the scene tree and goes with its scene. What is to be placed must outlast
    // the change of scene, hence the check below for the catalogue's record.
    Goods* copy = GameState::getItemById("Basket")->createCopy((*engine)->currentScene()->root());
    ASSERT_NE(copy, nullptr);
    copy->inventoryAction();
    EXPECT_EQ(GameState::getItemToPlace(), GameState::getItemById("Basket"))
        << "the record, not the scene copy";
    EXPECT_EQ((*engine)->pendingSceneName(), House);
    // Stops the test here if the history is empty, as top() needs an element.
    ASSERT_FALSE(GameState::scenesHistory().empty());
    EXPECT_EQ(GameState::scenesHistory().top(), "ShopScene");

    GameState::getBowlById("Bowl4")->inventoryAction();
    // There is one slot for the item to place, shared by items and bowls: the bowl takes over from
    // the basket.
    EXPECT_EQ(GameState::getItemToPlace(), GameState::getBowlById("Bowl4"));
}

}  // namespace
}  // namespace pawvilla
