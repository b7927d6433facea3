// Which goods the lists offer: availability conditions of unique goods, packs, holiday packs,
// goods never offered, and what storage holds.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "game/data/GameState.h"
#include "game/goods/Bowl.h"
#include "game/goods/ItemWithCells.h"
#include "game/goods/Level.h"
#include "tests/goods/GoodsFixture.h"

namespace pawvilla {
namespace {

using Ids = std::vector<std::string>;

// Works on any list of pointers to records with an id. Sorting a separate list of ids leaves the
// source untouched and keeps the expectations independent of catalogue order.
template <class List>
Ids sortedIds(const List& list) {
    Ids ids;
    for (const auto& g : list) ids.push_back(g->id);
    std::sort(ids.begin(), ids.end());
    return ids;
}

using AvailabilityTest = GoodsTest;

// Shop and storage are checked together in each case, because one condition can affect them
// differently: a free unique item appears in storage without ever being offered in the shop.
TEST_F(AvailabilityTest, ShopAndStorageListsFollowConditionsPacksAndOwnership) {
    // Offered to everybody from the start (sorted by id).
    const Ids plainShop = {"Basket", "FreeMat", "Lamp", "Sofa"};
    // The setup runs on an emptied store, so a case states only what differs from a fresh player.
    // Both id lists must be written in sorted order to match sortedIds.
    struct Case {
        const char* what;
        std::function<void()> setup;
        Ids shop;
        Ids storage;
    };
    // The cases come in pairs around a boundary. A stored float of 2.5 releases the lamp and
    // 2.5001 does not; a holiday pack whose end date is today is still offered, and one dated a
    // day earlier is not.
    const Case cases[] = {
        {"fresh player", [] {}, plainShop, {"FreeMat"}},
        {"bought items go to storage and stay in the shop list",
         [] {
             GameState::addBoughtItem("Basket");
             // Never offered in the shop, yet it must show in storage once owned, so that players
             // keep what they have.
             GameState::addBoughtItem("Retired");
         },
         plainShop,
         {"Basket", "FreeMat", "Retired"}},
        {"unique item whose stored int matches",
         [this] { tp.store->setInt("throne_unlocked", 1); },
         {"Basket", "FreeMat", "Lamp", "Sofa", "Throne"},
         {"FreeMat"}},
        {"unique item whose stored int differs is nowhere, even when owned",
         [this] {
             // The case before showed that 1 releases the throne. With 2 stored the condition
             // fails, and owning the item does not bring it back into storage.
             tp.store->setInt("throne_unlocked", 2);
             GameState::addBoughtItem("Throne");
         },
         plainShop,
         {"FreeMat"}},
        {"free unique item never in the shop, but owned and placeable",
         [this] { tp.store->setInt("pillow_gift", 1); },
         plainShop,
         {"FreeMat", "GiftPillow"}},
        {"float condition compares exactly",
         [this] { tp.store->setFloat("moon_phase", 2.5f); },
         {"Basket", "FreeMat", "Lamp", "MoonLamp", "Sofa"},
         {"FreeMat"}},
        {"float condition that is near is not equal",
         [this] { tp.store->setFloat("moon_phase", 2.5001f); },
         plainShop,
         {"FreeMat"}},
        {"string condition",
         [this] { tp.store->setString("royal_title", "queen"); },
         {"Basket", "CrownBed", "FreeMat", "Lamp", "Sofa"},
         {"FreeMat"}},
        {"content pack once activated",
         [] { GameState::activateShopPack("ShopPack2"); },
         {"Basket", "FreeMat", "Lamp", "PackChair", "Sofa"},
         {"FreeMat"}},
        {"another pack does not release it",
         [] { GameState::activateShopPack("ShopPack1"); },
         plainShop,
         {"FreeMat"}},
        {"holiday pack until the end of its last day",
         [this] { GameState::setHolidayPackEndTime("WinterHolidays", tp.clock->now().date()); },
         {"Basket", "FreeMat", "HolidayTree", "Lamp", "Sofa"},
         {"FreeMat"}},
        {"holiday pack that ended yesterday",
         [this] { GameState::setHolidayPackEndTime("WinterHolidays", tp.clock->now().date().addDays(-1)); },
         plainShop,
         {"FreeMat"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Conditions, purchases and activated packs all live in the store, so this has to come
        // before the setup or one case would leak into the next.
        tp.store->deleteAll();
        c.setup();
        EXPECT_EQ(sortedIds(GameState::getItemsListForShop()), c.shop);
        EXPECT_EQ(sortedIds(GameState::getItemsListForStorage()), c.storage);
    }
}

// The records here are built by hand, to reach combinations that the test catalogue does not
// contain.
TEST_F(AvailabilityTest, NoGoodsIsNeverAvailableAndOrdinaryGoodsAlwaysAre) {
    EXPECT_FALSE(GameState::isActive(nullptr));
    EXPECT_TRUE(GameState::isActive(GameState::getItemById("Basket").get()));
    // A condition key alone does not gate goods that are not unique.
    ItemWithCells plain;
    // The unique flag is left at its default, and the key names something never stored: if the key
    // counted by itself, this item would be inactive.
    plain.uniqueGoodsConditionKey = "never_stored";
    EXPECT_TRUE(GameState::isActive(&plain));
    // An unknown kind of condition never holds.
    ItemWithCells odd;
    odd.unique = true;
    odd.uniqueGoodsConditionKey = "never_stored";
    // A value outside the named kinds stands for a record that no comparison covers; it must come
    // out as inactive rather than fall through to available.
    odd.conditionType = static_cast<Goods::ConditionValueType>(7);
    EXPECT_FALSE(GameState::isActive(&odd));
    // A key never stored compares its default, -1.
    odd.conditionType = Goods::ConditionValueType::IntType;
    odd.uniqueGoodsConditionIntValue = -1;
    // The missing key reads as -1 and the record asks for -1, so the item is active with nothing
    // stored. A record meant to stay locked at first must ask for another number.
    EXPECT_TRUE(GameState::isActive(&odd));
}

TEST_F(AvailabilityTest, FoodListsFollowConditionsAndStock) {
    EXPECT_EQ(sortedIds(GameState::getBowlsForShop()), (Ids{"Bowl1", "Bowl4", "Bowl5"}));
    // Only the third bowl depends on this value; the other three are offered with or without it.
    tp.store->setInt("stew_season", 1);
    EXPECT_EQ(sortedIds(GameState::getBowlsForShop()), (Ids{"Bowl1", "Bowl3", "Bowl4", "Bowl5"}));

    EXPECT_EQ(sortedIds(GameState::getBoughtBowls()), (Ids{"Bowl1"})) << "the basic food is always in stock";
    // One purchase is enough to move the fourth bowl from merely offered to in stock; the first
    // needed none.
    GameState::buyBowl("Bowl4", 1);
    EXPECT_EQ(sortedIds(GameState::getBoughtBowls()), (Ids{"Bowl1", "Bowl4"}));
}

// The house is owned without any purchase. Buying goes by scene name, "GardenScene", whereas the
// resulting list shows the record's id, "Garden".
TEST_F(AvailabilityTest, BoughtLevelsStartWithTheFirstRoom) {
    EXPECT_EQ(sortedIds(GameState::getBoughtLevels()), (Ids{"House"}));
    GameState::buyLevel("GardenScene");
    EXPECT_EQ(sortedIds(GameState::getBoughtLevels()), (Ids{"Garden", "House"}));
}

}  // namespace
}  // namespace pawvilla
