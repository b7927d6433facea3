// Prices charged for goods: the remote coefficient, its refresh after a pause, free goods, and
// the rooms' prices with the room sale.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "game/data/GameState.h"
#include "game/data/Keys.h"
#include "game/goods/Bowl.h"
#include "game/goods/Exchange.h"
#include "game/goods/ItemWithCells.h"
#include "game/goods/Level.h"
#include "tests/goods/GoodsFixture.h"

namespace pawvilla {
namespace {

using PricesTest = GoodsTest;

TEST_F(PricesTest, CoefficientIsTruncatedAndAFetchedOneAppliesOnlyAfterThePause) {
    serve({{"GoodsPriceCoefficient", "1.5"}});
    auto basket = GameState::getItemById("Basket");  // 25 silver
    auto lamp = GameState::getItemById("Lamp");      // 3 gold
    ASSERT_TRUE(basket && lamp);
    // A coefficient of -1 means that none has been taken yet. The first request for a price takes
    // the current one and keeps it.
    EXPECT_EQ(basket->priceMoneyCoeff(), -1);
    // 25 * 1.5 = 37.5, cut to 37.
    EXPECT_EQ(basket->getPriceMoney(), 37);
    // 3 * 1.5 = 4.5, cut to 4.
    EXPECT_EQ(lamp->getPriceGold(), 4);
    // A shown copy in a scene is a goods of its own and keeps its own cache.
    Scene& scene = engine->openScene();
    Goods* copy = basket->createCopy(scene.root());
    ASSERT_NE(copy, nullptr);
    // The copy has to be priced before the next fetch, or it would have no kept coefficient and
    // would show the new price at once.
    EXPECT_EQ(copy->getPriceMoney(), 37);

    serve({{"GoodsPriceCoefficient", "2"}});
    EXPECT_EQ(basket->getPriceMoney(), 37) << "a coefficient fetched mid-session waits for the next pause";
    EXPECT_EQ(copy->getPriceMoney(), 37);

    (*engine)->pause();
    // The pause puts the kept coefficients back to -1 for records and scene copies alike, so the
    // next request takes the fetched 2: 25 becomes 50 and 3 becomes 6.
    EXPECT_EQ(basket->priceMoneyCoeff(), -1);
    EXPECT_EQ(basket->priceGoldCoeff(), -1);
    EXPECT_EQ(copy->priceMoneyCoeff(), -1);
    EXPECT_EQ(basket->getPriceMoney(), 50);
    EXPECT_EQ(copy->getPriceMoney(), 50);
    EXPECT_EQ(lamp->getPriceGold(), 6);
    // Absolute price: silver plus gold at the exchange rate (40).
    EXPECT_EQ(lamp->getAbsPrice(), 6 * 40);
}

TEST_F(PricesTest, PausesOfTheNextEngineReachGoodsMadeUnderAnEarlierOne) {
    ItemWithCells stool;  // built by code, outliving the engine it was priced under
    stool.priceMoney = 25;
    // No coefficient has been served, so the authored price is charged, and that coefficient is
    // now kept.
    EXPECT_EQ(stool.getPriceMoney(), 25);
    engine.reset();
    // Built directly rather than through useAssets, so that nothing but the engine changes. The
    // stool lives on, and asking its price again here happens under the new engine.
    TestEngine next(fixtures());
    EXPECT_EQ(stool.getPriceMoney(), 25);
    serve({{"GoodsPriceCoefficient", "2"}});
    // The served 2 is active already, but the stool still holds its earlier coefficient.
    EXPECT_EQ(stool.getPriceMoney(), 25);
    // The pause comes from the second engine. If the stool listened to the first one alone, its
    // price would stay at 25.
    next->pause();
    EXPECT_EQ(stool.getPriceMoney(), 50);
}

TEST_F(PricesTest, OnlyItemsWithoutPriceCountAsBoughtByThemselves) {
    Exchange freeExchange;  // authored exchanges always have a price; the rule holds regardless
    // Holds plain pointers, which stay valid because the catalogue keeps its records for the whole
    // test.
    struct Case {
        const char* what;
        const Goods* goods;
        bool bought;
    } cases[] = {
        {"free item", GameState::getItemById("FreeMat").get(), true},
        {"item with a price", GameState::getItemById("Basket").get(), false},
        {"free food", GameState::getBowlById("Bowl1").get(), false},
        {"exchange without price", &freeExchange, false},
    };
    for (const auto& c : cases) {
        ASSERT_NE(c.goods, nullptr) << c.what;
        EXPECT_EQ(c.goods->isGoodsBought(), c.bought) << c.what;
    }
    // An item with a price becomes owned through the stored record instead.
    GameState::addBoughtItem("Basket");
    EXPECT_TRUE(GameState::getItemById("Basket")->isGoodsBought());
}

TEST_F(PricesTest, RoomsCostSettingsNotCataloguePrices) {
    auto house = GameState::getLevelByLevelId("TwoStoriedHouseScene");  // the starting room
    auto garden = GameState::getLevelByLevelId("GardenScene");
    ASSERT_TRUE(house && garden);
    // Rooms are priced in gold, so the silver part is 0 and the absolute price is the gold at the
    // exchange rate: 140 * 40 = 5600.
    EXPECT_EQ(house->getPriceMoney(), 0);
    EXPECT_EQ(house->getPriceGold(), 140);
    EXPECT_EQ(house->getAbsPrice(), 140 * 40);
    EXPECT_EQ(house->getExtensionPrice(), 45);
    EXPECT_EQ(garden->getExtensionPrice(), 60);
    EXPECT_EQ(garden->getFullPrice(), 190);
}

TEST_F(PricesTest, RoomSaleDiscountsTheFullPriceUntilItEndsOrTwoRoomsAreExpanded) {
    // The discount is a divisor, not a percentage: 190 / 1.25 = 152. The duration is in hours.
    serve({{"InteriorDiscount", "1.25"}, {"InteriorDiscountDuration", "8"}});
    auto garden = GameState::getLevelByLevelId("GardenScene");
    ASSERT_TRUE(garden);
    EXPECT_FALSE(Level::isSaleActive()) << "a sale that never started";
    EXPECT_EQ(garden->getFullPrice(), 190);

    // The sale has no flag of its own: it runs from this stored time for the served duration.
    GameState::setEventTime(Keys::Events::interiorsSale, tp.clock->now());
    EXPECT_TRUE(Level::isSaleActive());
    EXPECT_EQ(garden->getFullPrice(), 152);

    GameState::expandLevel("TwoStoriedHouseScene");
    EXPECT_EQ(garden->getFullPrice(), 152) << "one expanded room keeps the sale";
    // The second expanded room ends the sale at once, although no time has passed since it began.
    GameState::expandLevel("GardenScene");
    EXPECT_FALSE(Level::isSaleActive());
    EXPECT_EQ(garden->getFullPrice(), 190);

    // Takes both expansions back, so that time alone decides below: the sale is on at 7.9 hours
    // and over at 8.1.
    GameState::setExpandedLevels({});
    tp.clock->advanceHours(7.9);
    EXPECT_TRUE(Level::isSaleActive());
    tp.clock->advanceHours(0.2);
    EXPECT_FALSE(Level::isSaleActive());
}

TEST_F(PricesTest, ADiscountOfZeroChargesThePlainPrice) {
    // The price is divided by the discount, so zero has to be caught before the division.
    serve({{"InteriorDiscount", "0"}});
    GameState::setEventTime(Keys::Events::interiorsSale, tp.clock->now());
    EXPECT_EQ(GameState::getLevelByLevelId("GardenScene")->getFullPrice(), 190);
}

}  // namespace
}  // namespace pawvilla
