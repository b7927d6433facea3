// No settings value makes a price negative, and nothing is paid for spending a negative amount.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "game/data/CloudSettings.h"
#include "game/data/GameState.h"
#include "game/goods/Bowl.h"
#include "game/goods/ItemWithCells.h"
#include "tests/goods/GoodsFixture.h"
#include "tests/support/LogCapture.h"

namespace pawvilla {
namespace {

using NoNegativePrice = GoodsTest;

// Served straight to the getters, without the check made at activation, as a service that does
// not check would serve them: even then the coefficient charged stays within 0.1 and 10.
TEST_F(NoNegativePrice, EveryPriceLiesBetweenATenthAndTenTimesItsCatalogueOneForAnyCoefficient) {
    // Values below, at the ends of, inside and above the range. For example -3 and 0.001 are
    // charged as 0.1, 0.37 and 7.3 pass unchanged, and 11 and 3e38 are charged as 10.
    const char* coefficients[] = {"-1e30", "-3",  "-0.0", "0",  "0.001", "0.1",  "0.37", "1",
                                  "1.5",   "7.3", "10",   "11", "1e30",  "3e38", "(2)"};
    std::vector<const Goods*> goods;
    for (const auto& item : GameState::getAllItems()) goods.push_back(item.get());
    for (const auto& bowl : GameState::getBowls()) goods.push_back(bowl.get());
    // Keeps the loops below from passing on an empty catalogue.
    ASSERT_GT(goods.size(), 3u);
    for (const char* text : coefficients) {
        SCOPED_TRACE(text);
        serve({{"GoodsPriceCoefficient", text}});
        // Drops prices worked out with the previous coefficient, which the getters could otherwise
        // return again.
        Goods::resetAllPriceCaches();
        const double served = CloudSettings::parseFloat(text);
        const double charged = std::clamp(served, 0.1, 10.0);
        EXPECT_FLOAT_EQ(CloudSettings::getGoodsPriceCoefficient(), float(charged));
        for (const Goods* g : goods) {
            SCOPED_TRACE(g->id);
            // The product is taken in float and cut toward zero, and the expectation must do the
            // same to agree: a price of 25 at 0.1 gives 2.5, charged as 2.
            EXPECT_EQ(g->getPriceMoney(), std::max(0, int(float(charged) * float(g->priceMoney))));
            EXPECT_EQ(g->getPriceGold(), std::max(0, int(float(charged) * float(g->priceGold))));
            EXPECT_GE(g->getAbsPrice(), 0);
        }
        EXPECT_GE(GameState::getMoney(), 0) << "a new player's starting balance";
    }
}

TEST_F(NoNegativePrice, AnItemAuthoredWithANegativePriceCostsNothing) {
    ItemWithCells odd;
    // Clamping the coefficient is not enough here: even at 0.1, -25 becomes -2.5 and is cut to -2.
    // The zero has to come from a floor on the price itself.
    odd.priceMoney = -25;
    odd.priceGold = -3;
    EXPECT_EQ(odd.getPriceMoney(), 0);
    EXPECT_EQ(odd.getPriceGold(), 0);
    EXPECT_EQ(odd.getAbsPrice(), 0);
}

TEST_F(NoNegativePrice, SpendingANegativeAmountIsRefusedAndSaid) {
    // Adds just the difference, so the balance is 100 whatever a new player starts with.
    GameState::addMoney(100 - GameState::getMoney());
    GameState::addGold(5);
    LogCapture log;
    EXPECT_FALSE(GameState::spendMoney(-80));
    EXPECT_FALSE(GameState::spendGold(-1));
    // Subtracting -80 would have raised the balance to 180, so the unchanged 100 shows that the
    // refusal came before any change.
    EXPECT_EQ(GameState::getMoney(), 100);
    EXPECT_EQ(GameState::getGold(), 5);
    EXPECT_TRUE(log.contains("spendMoney(-80) refused"));
    EXPECT_TRUE(log.contains("spendGold(-1) refused"));
    EXPECT_TRUE(GameState::spendMoney(0)) << "nothing at all may still be spent";
    EXPECT_EQ(GameState::getMoney(), 100);
}

}  // namespace
}  // namespace pawvilla
