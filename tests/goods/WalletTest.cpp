// The wallet and the record of owned goods: balances and their events, the starting balance,
// rewards, exchanges, bought items, rooms, food portions and holiday packs.
#include <gtest/gtest.h>

#include "game/data/GameState.h"
#include "game/data/Keys.h"
#include "game/data/PrefsCodec.h"
#include "game/goods/Bowl.h"
#include "game/goods/Exchange.h"
#include "game/goods/HolidayPack.h"
#include "game/goods/ItemWithCells.h"
#include "game/goods/Level.h"
#include "tests/goods/GoodsFixture.h"

namespace pawvilla {
namespace {

// Builds clock times of the Local kind; the pack end times checked further down are Unspecified.
DateTime local(int y, int mo, int d, int h = 0) {
    return DateTime::fromYmd(y, mo, d, h, 0, 0, DateTimeKind::Local);
}

class WalletTest : public GoodsTest {
protected:
    // All three listeners write into one list, so a test can check the order between currencies as
    // well as the values. The number passed with money and gold is the new balance, not the
    // change.
    WalletTest() {
        money = GameState::moneyEvent().subscribe(
            [this](int v) { events.push_back("money " + std::to_string(v)); });
        gold = GameState::goldEvent().subscribe(
            [this](int v) { events.push_back("gold " + std::to_string(v)); });
        bought = GameState::boughtEvent().subscribe(
            [this](const std::string& id) { events.push_back("bought " + id); });
    }
    std::vector<std::string> events;
    // Declared after `events`, so they are destroyed before the list that their listeners write
    // to.
    Subscription money, gold, bought;
};

TEST_F(WalletTest, AFreshPlayerStartsWithThePriceOfTheTutorialItems) {
    serve({{"GoodsPriceCoefficient", "1.5"}});
    // Basket 25 and Sofa 40 are the tutorial's: 37 + 60 at this coefficient.
    EXPECT_EQ(GameState::getMoney(), 97);
    EXPECT_FALSE(tp.store->hasKey(Keys::money)) << "reading the starting balance stores nothing";
    // The first debit works on the computed 97 and stores what is left, 60. That stored value ends
    // the computed starting balance.
    EXPECT_TRUE(GameState::spendMoney(37));
    EXPECT_EQ(tp.store->getInt(Keys::money), 60);
    EXPECT_EQ(events, (std::vector<std::string>{"money 60"}));
    // From now on the stored balance counts, whatever the coefficient does.
    serve({{"GoodsPriceCoefficient", "3"}});
    (*engine)->pause();
    // Computed afresh at coefficient 3, the balance would be 75 + 120 = 195.
    EXPECT_EQ(GameState::getMoney(), 60);
}

TEST_F(WalletTest, ADebitLargerThanTheBalanceChangesNothing) {
    GameState::addGold(4);
    // Drops the event of the credit, so an event from the refused debit would stand out.
    events.clear();
    EXPECT_FALSE(GameState::spendGold(5));
    EXPECT_EQ(GameState::getGold(), 4);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(GameState::spendGold(4));
    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(tp.store->getInt(Keys::gold, -1), 0);
    EXPECT_EQ(events, (std::vector<std::string>{"gold 0"}));

    GameState::addMoney(10);
    events.clear();
    // One more than the balance is the smallest debit that must be refused.
    EXPECT_FALSE(GameState::spendMoney(GameState::getMoney() + 1));
    EXPECT_TRUE(events.empty());
}

TEST_F(WalletTest, ListenersSeeTheNewBalanceAlreadyStored) {
    int seen = -1;
    // Ignores the value it is given and asks GameState instead. If the event came before the store
    // was written, it would see the old balance.
    Subscription s = GameState::moneyEvent().subscribe([&](int) { seen = GameState::getMoney(); });
    GameState::addMoney(15);
    EXPECT_EQ(seen, GameState::getMoney());
}

TEST_F(WalletTest, EnoughMoneyMeansBothBalancesCoverBothPrices) {
    auto lamp = GameState::getItemById("Lamp");  // 3 gold
    GameState::addGold(2);
    EXPECT_FALSE(lamp->haveEnoughMoney());
    // Makes exactly the 3 gold the lamp costs: a balance equal to the price is enough.
    GameState::addGold(1);
    EXPECT_TRUE(lamp->haveEnoughMoney());
    auto basket = GameState::getItemById("Basket");  // 25 silver
    // Leaves 24 silver, one short of the basket's price.
    ASSERT_TRUE(GameState::spendMoney(GameState::getMoney() - 24));
    EXPECT_FALSE(basket->haveEnoughMoney());
    GameState::addMoney(1);
    EXPECT_TRUE(basket->haveEnoughMoney());
}

TEST_F(WalletTest, RewardsCreditGoldThenSilverAndReportTheirSource) {
    // A reward of nothing still raises both events, gold first, and is still reported under its
    // source.
    GameState::addPurrgems(0, 0, "MoneyJar");
    const int start = GameState::getMoney();
    EXPECT_EQ(events, (std::vector<std::string>{"gold 0", "money " + std::to_string(start)}));
    const RecordedEvent* got = tp.analytics->last("c_got_money");
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(got->params.at("point"), "MoneyJar");
    EXPECT_EQ(got->params.at("level"), "TwoStoriedHouseScene");

    GameState::addPurrgems(30, 2, std::nullopt);
    EXPECT_EQ(GameState::getMoney(), start + 30);
    EXPECT_EQ(GameState::getGold(), 2);
    EXPECT_EQ(tp.analytics->count("c_got_money"), 1) << "a credit without a source is not reported";
}

TEST_F(WalletTest, AnExchangeCreditsTheOtherCurrency) {
    GameState::addMoney(200);
    GameState::addGold(3);
    // The exchanges are picked by their position in the catalogue, so the fixture's order matters
    // here.
    auto forGold = GameState::getAllExchanges()[0];    // 1 gold -> 40 silver
    auto forSilver = GameState::getAllExchanges()[1];  // 100 silver -> 2 gold
    const int money = GameState::getMoney();

    // The buyer charges the price, then buy() credits what the exchange gives.
    ASSERT_TRUE(GameState::spendGold(forGold->getPriceGold()));
    forGold->buy();
    // One gold was spent from 3, which leaves 2, and 40 silver came in.
    EXPECT_EQ(GameState::getMoney(), money + 40);
    EXPECT_EQ(GameState::getGold(), 2);

    ASSERT_TRUE(GameState::spendMoney(forSilver->getPriceMoney()));
    forSilver->buy();
    EXPECT_EQ(GameState::getMoney(), money + 40 - 100);
    // The 2 gold left plus the 2 from the second exchange.
    EXPECT_EQ(GameState::getGold(), 4);
    // An exchange is not recorded as owned, so it can be used again.
    EXPECT_FALSE(forGold->isGoodsBought());
}

TEST_F(WalletTest, BoughtItemsAreKeptOnceAndEveryPurchaseIsAnnounced) {
    recordHooks();
    // buy() on an item records it just as addBoughtItem does, so the next line repeats the
    // purchase: it is stored once but announced twice.
    GameState::getItemById("Basket")->buy();
    GameState::addBoughtItem("Basket");
    GameState::addBoughtItem("Lamp");
    EXPECT_EQ(PrefsCodec::GetStringArray(Keys::boughtItems), (std::vector<std::string>{"Basket", "Lamp"}));
    EXPECT_EQ(events, (std::vector<std::string>{"bought Basket", "bought Basket", "bought Lamp"}));
    EXPECT_EQ(callsOf("cloud").size(), 3u) << "the cloud copy follows every purchase, repeated ones too";
    const RecordedEvent* report = tp.analytics->last("c_bought_object");
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->params.at("type"), "Object");
    EXPECT_EQ(report->params.at("id"), "Lamp");
    // Report values are text, numbers included.
    EXPECT_EQ(report->params.at("price_gold"), "3");

    // Ids no longer in the catalogue are not owned goods.
    PrefsCodec::SetStringArray(Keys::boughtItems, {"Retired", "Gone", "Basket"});
    EXPECT_FALSE(GameState::isItemBought("Gone"));
    EXPECT_TRUE(GameState::isItemBought("Basket"));
    std::vector<std::string> owned;
    for (const auto& item : GameState::getBoughtItems()) owned.push_back(item->id);
    // The expected list is built by walking the catalogue, because getBoughtItems follows the
    // catalogue's order and not the order of purchase.
    std::vector<std::string> inCatalogueOrder;
    for (const auto& item : GameState::getAllItems())
        if (item->id == "Retired" || item->id == "Basket") inCatalogueOrder.push_back(item->id);
    EXPECT_EQ(owned, inCatalogueOrder);
}

TEST_F(WalletTest, FoodPortionsAddUp) {
    auto tuna = GameState::getBowlById("Bowl4");
    tuna->buy();
    GameState::buyBowl("Bowl4", tuna->portionsPerPack);
    // Two packs were bought, one through the record and one by id, and they add to the same count:
    // 3 + 3.
    EXPECT_EQ(GameState::getAvailableFoodPortions("Bowl4"), 6);
    EXPECT_EQ(events, (std::vector<std::string>{"bought Bowl4", "bought Bowl4"}));
    EXPECT_EQ(tp.analytics->last("c_bought_object")->params.at("type"), "Bowl");
    EXPECT_FALSE(tuna->isGoodsBought()) << "food can always be bought again";
}

TEST_F(WalletTest, RoomsAreBoughtOnceAndTheirMilestonesStored) {
    recordHooks();
    // The starting room counts as owned without any record in the store.
    EXPECT_TRUE(GameState::isLevelBought("TwoStoriedHouseScene"));
    EXPECT_TRUE(GameState::getLevelByLevelId("TwoStoriedHouseScene")->isGoodsBought());
    GameState::buyLevel("TwoStoriedHouseScene");
    EXPECT_TRUE(events.empty()) << "the starting room is owned from the start";
    // Buying an owned room stops before it writes, so the list of bought rooms does not exist yet.
    EXPECT_FALSE(tp.store->hasKey(Keys::boughtLevels));

    // Moves the clock on, so the milestone times below cannot be mistaken for the time the test
    // began.
    tp.clock->advanceHours(1);
    GameState::getLevelByLevelId("GardenScene")->buy();
    // The starting room leads the list although it was never bought.
    EXPECT_EQ(GameState::getBoughtLevelIds(),
              (std::vector<std::string>{"TwoStoriedHouseScene", "GardenScene"}));
    EXPECT_EQ(events, (std::vector<std::string>{"bought Garden"})) << "announced with the room's goods id";
    // One purchase sets both milestones: the garden is the second room owned and also the latest
    // one bought.
    EXPECT_EQ(GameState::getEventTime(Keys::Events::secondLevelBought, {}), tp.clock->now());
    EXPECT_EQ(GameState::getEventTime(Keys::Events::lastLevelPurchase, {}), tp.clock->now());
    EXPECT_EQ(callsOf("cloud").size(), 1u);
    GameState::buyLevel("GardenScene");
    // Buying the garden again is refused quietly: the one event is still that of the first
    // purchase.
    EXPECT_EQ(events.size(), 1u);

    // Expanding.
    GameState::expandLevel("GardenScene");
    // Kept to show that later expansions leave the time of the first one alone.
    const DateTime firstExtension = tp.clock->now();
    tp.clock->advanceHours(1);
    // A repeated expansion is ignored: it adds no entry, raises no event and asks for no rating.
    GameState::expandLevel("GardenScene");
    GameState::expandLevel("TwoStoriedHouseScene");
    EXPECT_EQ(GameState::getExpandedLevels(),
              (std::vector<std::string>{"GardenScene", "TwoStoriedHouseScene"}));
    // Expanding is announced through the same event as buying, so the garden appears twice: bought
    // once and expanded once.
    EXPECT_EQ(events, (std::vector<std::string>{"bought Garden", "bought Garden", "bought House"}));
    EXPECT_EQ(GameState::getEventTime(Keys::Events::firstLevelExtension, {}), firstExtension);
    // Three calls to expandLevel, of which two changed something.
    EXPECT_EQ(callsOf("rating Interior").size(), 2u);
    EXPECT_TRUE(GameState::isLevelExpanded("GardenScene"));
}

TEST_F(WalletTest, AHolidayPackEndsOnItsDayOfThisYear) {
    // An afternoon inside the pack's days, which gives the year that the pack's own dates lack.
    tp.clock->setNow(local(2026, 12, 20, 15));
    HolidayPack pack;
    pack.holidayId = "WinterHolidays";
    // Month and day only; the year is filled in from the clock.
    pack.start = Date(12, 15);
    pack.end = Date(12, 31);
    GameState::activateHolidayShopPack(pack);
    const DateTime end = GameState::getHolidayPackEndTime("WinterHolidays");
    // The end is midnight at the start of 31 December, without the clock's time of day.
    EXPECT_EQ(end, DateTime::fromYmd(2026, 12, 31));
    EXPECT_EQ(end.kind(), DateTimeKind::Unspecified);
    // A pack that was not activated gets the smallest date, which reads as long over.
    EXPECT_EQ(GameState::getHolidayPackEndTime("NeverActivated"), DateTime::minValue());
}

TEST_F(WalletTest, AHolidayEndingNextYearFollowsAStartThisYear) {
    tp.clock->setNow(local(2026, 12, 28, 9));
    HolidayPack pack;
    pack.start = Date(12, 24);
    pack.end = Date(1, 7);
    // Asks for the following year, but this takes effect only once the start has come. On 28
    // December the start of the 24th is past, so the end becomes 7 January 2027.
    pack.end.nextYear = true;
    // Fills in the years of both dates. Before this the pack holds just months and days.
    pack.update();
    EXPECT_EQ(pack.start.date, DateTime::fromYmd(2026, 12, 24));
    EXPECT_EQ(pack.end.date, DateTime::fromYmd(2027, 1, 7));
    // Compared by month and day alone, the January end would come before the December start.
    EXPECT_TRUE(pack.start < pack.end);
    // A start still to come keeps the end in this year.
    EXPECT_EQ(pack.end.getYear(DateTime::fromYmd(2026, 12, 30)), 2026);
}

}  // namespace
}  // namespace pawvilla
