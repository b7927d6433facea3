// Gossip: which lines fit (cats never met, items not set up, rooms), when gossip may come (the
// first delay, the daily cap, the spacing), the speaker drawn among visiting ordinary cats and
// the line heard least often.
#include <gtest/gtest.h>

#include "engine/Node.h"
#include "game/data/GameState.h"
#include "game/data/Keys.h"
#include "game/hints/HintsController.h"
#include "game/hints/gossip/HintGossipCommon.h"
#include "game/hints/gossip/IGossip.h"
#include "game/level/PlacingScript.h"
#include "tests/hints/HintsFixture.h"

namespace pawvilla {
namespace {

class Gossip : public HintsTest {
public:
    template <class G = IGossip>
    G& line(const std::string& code) {
        G& g = holder_.createChild(code).addComponent<G>();
        g.gossipCode = code;
        return g;
    }
    Node holder_{"Lines"};
};

TEST_F(Gossip, LinesFitByTheirCatsItemsAndRooms) {
    IGossip& twoCats = line("Gossip_09");
    twoCats.catIds = {1018, 1019};
    EXPECT_TRUE(twoCats.isItPossibleToShow());
    GameState::setVisitsForCat(1018, 1);
    EXPECT_TRUE(twoCats.isItPossibleToShow());  // one of them still never came
    GameState::setVisitsForCat(1019, 2);
    EXPECT_FALSE(twoCats.isItPossibleToShow());

    // Two items, one needed: fits until either is set up anywhere; never for items not on sale.
    IGossip& items = line("Gossip_13");
    items.itemsRequired = {"L_Hammock1", "S_Tent1"};
    EXPECT_FALSE(items.isItPossibleToShow());  // their pack is not open yet
    GameState::activateShopPack("ShopPack2");
    EXPECT_TRUE(items.isItPossibleToShow());
    GameState::placeItem("S_Tent1", "TSH_g0_s3", {});
    EXPECT_FALSE(items.isItPossibleToShow());
    IGossip& notSold = line("Gossip_14");
    notSold.itemsRequired = {"L_HeartBed1"};  // Mana's gift, never in the shop
    EXPECT_FALSE(notSold.isItPossibleToShow());

    // A room the player does not have fits once rooms are known (one expanded); not in that room.
    IGossip& room = line("Gossip_19");
    room.levelRequired = "OnsenScene";
    room.isLevelShouldBeNotUsed = true;
    EXPECT_FALSE(room.isItPossibleToShow());
    GameState::expandLevel("TwoStoriedHouseScene");
    EXPECT_TRUE(room.isItPossibleToShow());
    IGossip& owned = line("Gossip_23");
    owned.levelRequired = "OnsenScene";
    owned.isLevelShouldBeBought = true;
    owned.isLevelShouldBeNotUsed = true;
    EXPECT_FALSE(owned.isItPossibleToShow());
    GameState::buyLevel("OnsenScene");
    EXPECT_TRUE(owned.isItPossibleToShow());
    tp.store->setString(Keys::activeLevel, "OnsenScene");
    EXPECT_FALSE(owned.isItPossibleToShow());
    tp.store->setString(Keys::activeLevel, kHouse);

    IGossip& stan = line<StanGossip>("Gossip_33");
    EXPECT_TRUE(stan.isItPossibleToShow());
    GameState::increaseCounter(Keys::Counters::actorCaught);
    EXPECT_FALSE(stan.isItPossibleToShow());

    IGossip& smokey = line<SmokeyGossip>("Gossip_34");
    GameState::setEventTime(Keys::Events::secondLevelBought, now());
    EXPECT_FALSE(smokey.isItPossibleToShow());
    tp.clock->advanceDays(2);
    EXPECT_TRUE(smokey.isItPossibleToShow());
}

TEST_F(Gossip, FirstDelayDailyCapAndSpacing) {
    openHouse();
    HintGossipCommon* gossip = engine->findObjectOfType<HintGossipCommon>(true);
    ASSERT_NE(gossip, nullptr);
    ASSERT_GE(gossip->gossips.size(), 30u);
    const auto nextAt = [&] { return gossip->getCurrentNextFireDT(hints::minutesSinceFirstLaunch(now())); };
    // An hour after the first launch.
    EXPECT_EQ(nextAt(), firstLaunch.addHours(1));
    tp.clock->advanceHours(2);
    EXPECT_EQ(nextAt(), now());
    // Spacing: an hour after the last line.
    serve({{"GossipDailyCap", "3"}});
    gossip->recordShown(now());
    EXPECT_EQ(nextAt(), now().addHours(1));
    // The day's cap reached: the next midnight.
    for (int i = 0; i < 3; ++i) GameState::increaseCounter(Keys::DailyCounters::gossipShown, now());
    EXPECT_EQ(nextAt(), now().date().addDays(1));
    serve({{"CatGossip", "false"}});
    EXPECT_EQ(nextAt(), DateTime::maxValue());
}

TEST_F(Gossip, AVisitingOrdinaryCatTellsTheLineHeardLeast) {
    openHouse();
    HintGossipCommon* gossip = engine->findObjectOfType<HintGossipCommon>(true);
    ASSERT_NE(gossip, nullptr);
    std::vector<IGossip*> fitting = gossip->fittingLines();
    ASSERT_GE(fitting.size(), 2u);
    ASSERT_TRUE(seatCat(5, "TSH_g0_s1"));
    for (IGossip* line : fitting) line->impressions = 3;
    fitting[1]->impressions = 1;
    ASSERT_TRUE(gossip->currentCondition(120));
    EXPECT_EQ(gossip->catId, 5);
    EXPECT_EQ(gossip->selectedHint.get(), fitting[1]);
    // Just after a placement the gossip waits.
    PlacingScript::requests().lastPlaceTime = now();
    EXPECT_FALSE(gossip->currentCondition(120));
    PlacingScript::requests().lastPlaceTime = DateTime::minValue();

    // After the dialog: the line and the day are counted.
    const std::string code = fitting[1]->gossipCode;
    gossip->postProcessDialog();
    EXPECT_EQ(GameState::getCounter(code), 1);
    EXPECT_EQ(GameState::getCounter(Keys::DailyCounters::gossipShown, now()), 1);
    EXPECT_FALSE(gossip->selectedHint);
}

TEST_F(Gossip, NobodyVisitingNobodyGossips) {
    // An empty house: no cat can come.
    tp.store->setString(Keys::placedItems(kHouse), R"({"locations":[]})");
    openHouse();
    play(5);
    HintGossipCommon* gossip = engine->findObjectOfType<HintGossipCommon>(true);
    ASSERT_NE(gossip, nullptr);
    EXPECT_FALSE(gossip->fittingLines().empty());
    EXPECT_FALSE(gossip->currentCondition(120));
}

}  // namespace
}  // namespace pawvilla
