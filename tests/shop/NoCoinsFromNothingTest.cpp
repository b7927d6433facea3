// Goods that must neither take coins from the player nor make them from nothing: the gift food is
// never for sale, the pack offer says what it costs and holds, no price coefficient turns the
// exchanges into a money loop, and what the player would lose is asked about first. One case a
// row, each on a fresh shop.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/Button.h"
#include "engine/PageSnapper.h"
#include "engine/ScrollView.h"
#include "game/cats/Cat.h"
#include "game/data/CatVisit.h"
#include "game/data/GameState.h"
#include "game/data/PlacedItemContainer.h"
#include "game/goods/Bowl.h"
#include "game/goods/Exchange.h"
#include "game/goods/Level.h"
#include "game/level/FoodDialog.h"
#include "game/level/GlobalItemListener.h"
#include "game/shop/LevelPreview.h"
#include "game/shop/ObjectRenderer.h"
#include "game/ui/dialogs/ConfirmationDialog.h"
#include "tests/shop/ShopFixture.h"

namespace pawvilla {
namespace {

namespace fs = std::filesystem;

// Declared ahead because GoodsCase and the fixture need each other: a case runs on a fixture
// reference, and the fixture is parameterised on the case.
class NoCoinsFromNothing;

struct GoodsCase {
    const char* name;
    std::function<void(NoCoinsFromNothing&)> run;
};

// The cases are free lambdas, not members, so the using lines make the shop helpers they call
// public. gtest builds a new fixture object for each case.
class NoCoinsFromNothing : public ShopTest, public ::testing::WithParamInterface<GoodsCase> {
public:
    using ShopTest::answer;
    using ShopTest::dialogMessage;
    using ShopTest::engine;
    using ShopTest::find;
    using ShopTest::frames;
    using ShopTest::level;
    using ShopTest::serve;
    using ShopTest::show;
    using ShopTest::start;
    using ShopTest::tap;
    using ShopTest::tp;

    // The foods of the shipped catalogue that matter here, with their real prices.
    void foods() {
        bowl("Bowl1", R"("goodsPriorityNumber": 1)");
        bowl("Bowl3", R"("priceMoney": 60, "portionsPerPack": 3, "priceForPack": 4)");
        bowl("Bowl4", R"("priceMoney": 100, "portionsPerPack": 5, "priceForPack": 10)");
        bowl("Bowl5", R"("priceGold": 60, "unique": true, "score": 4)");
    }
    // The shipped exchanges, as they are.
    void shippedExchanges() {
        // Reading the asset folder means a change to the shipped numbers is tested too. The
        // folder's order is unspecified, so a case must not rely on which exchange comes first.
        for (const auto& entry :
             fs::directory_iterator(fs::path(PAWVILLA_ASSETS_DIR) / "Templates/Exchange")) {
            auto doc = nlohmann::json::parse(std::ifstream(entry.path()));
            const auto& record = doc.at("components").at(0);
            std::string fields;
            // Copies just the fields a record has, joined by commas: a price of 100 silver for 5
            // gold gives "priceMoney": 100, "goldToReceive": 5. An absent field is left out, not
            // written as zero.
            for (const char* field : {"priceMoney", "priceGold", "moneyToReceive", "goldToReceive"})
                if (record.contains(field))
                    fields += std::string(fields.empty() ? "" : ", ") + "\"" + field +
                              "\": " + std::to_string(record.at(field).get<int>());
            exchange(record.at("id").get<std::string>(), fields);
        }
    }
    // Both types are set on the class before the scene opens, so the list is filled for them. A
    // scene without a list gives an empty result, so a check that something is missing needs
    // another that something is there.
    std::vector<std::string> listed(SceneType scene) {
        ObjectRenderer::setSceneType(scene);
        ObjectRenderer::setItemType(GoodsType::food);
        show("ShopScene");
        std::vector<std::string> ids;
        ObjectRenderer* list = engine->findObjectOfType<ObjectRenderer>();
        if (list)
            for (const auto& g : list->getItemsToRender()) ids.push_back(g->id);
        return ids;
    }
    // The bowl and its food are in place before the dialog opens on them. The 20 frames let it
    // settle before a case turns pages or taps.
    FoodDialog* refillDialog(const std::string& kind, float food) {
        GameState::placeBowl(kind, "TSH_g0_food");
        GameState::setAvailableFood("TSH_g0_food", food);
        FoodDialog* d = FoodDialog::show(GameState::getBowlById(kind), "TSH_g0_food");
        frames(20);
        return d;
    }
    static int pageOf(const FoodDialog& d, const std::string& id) {
        for (size_t i = 0; i < d.foods.size(); ++i)
            if (d.foods[i]->id == id) return int(i);
        return -1;
    }
    void turnTo(FoodDialog& d, const std::string& id) {
        // An ASSERT in a helper ends just the helper: page -1 is never requested, but the calling
        // case records the failure and carries on.
        ASSERT_GE(pageOf(d, id), 0) << id;
        d.pager->goToPage(pageOf(d, id), false);
        frames(2);
    }
    static bool visible(const Ref<Button>& b) { return b && b->node().activeInHierarchy(); }
    bool asking() {
        ConfirmationDialog* d = engine->findObjectOfType<ConfirmationDialog>();
        return d && d->isWaitingForAnswer();
    }
};

TEST_P(NoCoinsFromNothing, Case) {
    GetParam().run(*this);
}

const GoodsCase kCases[] = {
    {"TheGiftFoodIsNeverSoldAndOnceOwnedNeverRunsOut",
     [](NoCoinsFromNothing& t) {
         t.foods();
         t.start();
         GameState::addGold(500);
         const auto shop = t.listed(SceneType::Shop);
         EXPECT_EQ(std::count(shop.begin(), shop.end(), "Bowl5"), 0);
         // Bowl4 in the list proves that the list was filled; an empty one would pass the check
         // above by itself.
         EXPECT_EQ(std::count(shop.begin(), shop.end(), "Bowl4"), 1);
         // Nothing sells it, not even a tap that reaches the list's handler.
         GlobalItemListener::shared().setSceneType(SceneType::Shop);
         GlobalItemListener::shared().onItemClicked(GameState::getBowlById("Bowl5"));
         t.frames(2);
         EXPECT_FALSE(t.asking());
         EXPECT_EQ(GameState::getGold(), 500);

         // The refill dialog has no page for it until a cat brings it.
         FoodDialog* d = t.refillDialog("Bowl1", 0);
         ASSERT_NE(d, nullptr);
         EXPECT_LT(t.pageOf(*d, "Bowl5"), 0);
         d->close();
         t.frames(30);
         // One owned portion takes the place of the cat's gift and is what gives Bowl5 its page.
         GameState::buyBowl("Bowl5", 1);
         // The bowl holds no food, so changing it from Bowl1 to Bowl5 loses nothing and the refill
         // goes through without a question.
         d = t.refillDialog("Bowl1", 0);
         ASSERT_NE(d, nullptr);
         t.turnTo(*d, "Bowl5");
         EXPECT_TRUE(NoCoinsFromNothing::visible(d->refillButton));
         EXPECT_FALSE(NoCoinsFromNothing::visible(d->buyButton));
         t.tap("RefillButton");
         t.frames(2);
         EXPECT_FLOAT_EQ(GameState::getAvailableFood("TSH_g0_food"), 100);
         // The portion is still there after filling the bowl to 100, where Bowl3 in the switching
         // case below goes from 1 to 0.
         EXPECT_EQ(GameState::getAvailableFoodPortions("Bowl5"), 1);
         EXPECT_EQ(GameState::getGold(), 500);
     }},
    {"ThePackOfferSaysHowManyPortionsForHowMuch",
     [](NoCoinsFromNothing& t) {
         t.foods();
         t.start();
         t.tp.localization->set("EN", "General_2", "Buy");
         t.tp.localization->set("EN", "General_25", "?");
         t.tp.localization->set("EN", "General_15", "A pack of {0} for {1} gold?");
         GameState::addGold(50);
         GameState::addMoney(500);
         ObjectRenderer::setSceneType(SceneType::Shop);
         ObjectRenderer::setItemType(GoodsType::food);
         t.show("ShopScene");
         t.tap("ShopItemBowl4");
         // The first yes leads on to the pack offer. The second accepts it: 50 - 10 leaves 40
         // gold, and 5 portions arrive.
         ASSERT_TRUE(t.answer(true));
         EXPECT_EQ(t.dialogMessage(), "A pack of 5 for 10 gold?");
         ASSERT_TRUE(t.answer(true));
         EXPECT_EQ(GameState::getGold(), 40);
         EXPECT_EQ(GameState::getAvailableFoodPortions("Bowl4"), 5);
         // Every language's offer has both numbers in it.
         for (const char* language : {"EN", "RU", "JP"}) {
             auto table = nlohmann::json::parse(std::ifstream(fs::path(PAWVILLA_ASSETS_DIR) / "Localization" /
                                                              (std::string(language) + ".json")));
             const std::string offer = table.at("General_15").get<std::string>();
             // {0} takes the portions and {1} the gold, as in the message above; a translation
             // that dropped one would have the player agree to a number not shown.
             EXPECT_NE(offer.find("{0}"), std::string::npos) << language;
             EXPECT_NE(offer.find("{1}"), std::string::npos) << language;
         }
     }},
    {"NoPriceCoefficientMakesAnExchangeRoundTripGain",
     [](NoCoinsFromNothing& t) {
         t.shippedExchanges();
         t.start();
         const auto exchanges = GameState::getAllExchanges();
         ASSERT_GE(exchanges.size(), 2u);
         for (const char* coefficient :
              {"-1", "0", "0.01", "0.5", "0.9", "0.97", "0.98", "0.99", "1", "1.02", "1.5", "3", "1000"}) {
             SCOPED_TRACE(std::string("GoodsPriceCoefficient ") + coefficient);
             t.serve({{"GoodsPriceCoefficient", coefficient}});
             // Each exchange keeps its computed price, so without this the new coefficient would
             // go unnoticed and an earlier price would be tested again.
             for (const auto& e : exchanges) e->resetPriceCaches();
             // Buy gold with one exchange as many times as the other needs to sell it all back,
             // through the shop's own purchase: the silver never grows.
             for (const auto& buy : exchanges) {
                 if (buy->goldToReceive <= 0) continue;
                 for (const auto& sell : exchanges) {
                     if (sell->moneyToReceive <= 0) continue;
                     const int startSilver = 1'000'000;
                     // Every pair starts from an exact purse, no gold and a million silver,
                     // whatever the pair before it left.
                     GameState::spendMoney(GameState::getMoney());
                     GameState::spendGold(GameState::getGold());
                     GameState::addMoney(startSilver);
                     const int sellPrice = sell->getPriceGold();
                     // A price of 0 would mean no gold is bought below, and silver would then be
                     // handed out for nothing.
                     ASSERT_GT(sellPrice, 0);
                     // The counts are crossed so that gold comes out even without division. If one
                     // purchase gives 5 gold and selling costs 2, two purchases bring 10 and five
                     // sales use 10.
                     for (int i = 0; i < sellPrice; ++i) GlobalItemListener::buyItem(*buy);
                     for (int i = 0; i < buy->goldToReceive; ++i) GlobalItemListener::buyItem(*sell);
                     // No gold may be left over, or part of the value would be hidden from the
                     // silver comparison. Silver may shrink, hence at most and not equal.
                     EXPECT_EQ(GameState::getGold(), 0) << buy->id << " then " << sell->id;
                     EXPECT_LE(GameState::getMoney(), startSilver) << buy->id << " then " << sell->id;
                 }
             }
         }
     }},
    {"SwitchingABowlToAnotherFoodAsksBeforeTheFoodLeftIsLost",
     [](NoCoinsFromNothing& t) {
         t.foods();
         t.start();
         t.tp.localization->set("EN", "FoodDialog_SwitchWarning", "Throw the food away?");
         GameState::buyBowl("Bowl3", 1);
         t.show("ShopScene");
         FoodDialog* d = t.refillDialog("Bowl1", 40);
         ASSERT_NE(d, nullptr);
         t.turnTo(*d, "Bowl3");
         t.tap("RefillButton");
         t.frames(2);
         EXPECT_EQ(t.dialogMessage(), "Throw the food away?");
         ASSERT_TRUE(t.answer(false));
         // A no must leave all three as they were: the bowl's kind, its 40 of food and the portion
         // not yet used.
         EXPECT_EQ(GameState::getAllPlacedBowls().locations.at(0).item_id, "Bowl1");
         EXPECT_FLOAT_EQ(GameState::getAvailableFood("TSH_g0_food"), 40);
         EXPECT_EQ(GameState::getAvailableFoodPortions("Bowl3"), 1);
         t.tap("RefillButton");
         t.frames(2);
         ASSERT_TRUE(t.answer(true));
         EXPECT_EQ(GameState::getAllPlacedBowls().locations.at(0).item_id, "Bowl3");
         // The 40 left over is gone, not added: the bowl reads 100 and has cost the single
         // portion.
         EXPECT_FLOAT_EQ(GameState::getAvailableFood("TSH_g0_food"), 100);
         EXPECT_EQ(GameState::getAvailableFoodPortions("Bowl3"), 0);
     }},
    {"MovingToAnotherRoomSaysWhatStaysBehindAndNoChangesNothing",
     [](NoCoinsFromNothing& t) {
         t.foods();
         t.level("TwoStoriedHouseScene");
         t.level("OnsenScene");
         t.start();
         t.tp.localization->set("EN", "General_14", "Move in?");
         t.tp.localization->set("EN", "Rooms_MoveCatsLeave", "Cats leave.");
         t.tp.localization->set("EN", "Rooms_MoveFoodMoves", "Food moves.");
         // Neither a bowl nor a visit exists yet, so the text is the bare question. Each of the
         // two then adds its own line below.
         EXPECT_EQ(LevelPreview::moveInText(), "Move in?");
         GameState::placeBowl("Bowl1", "TSH_g0_food");
         GameState::setAvailableFood("TSH_g0_food", 50);
         Cat cat;
         cat.id = 1;
         const DateTime now = t.tp.clock->now();
         ASSERT_TRUE(
             GameState::saveCatVisit(cat, "c", now.addMinutes(30), now, "Animation_1", 0, "", true, ""));
         EXPECT_EQ(LevelPreview::moveInText(), "Move in?\nCats leave.\nFood moves.");

         GameState::buyLevel("OnsenScene");
         t.show("ShopScene");
         // The preview is put together by hand under the shop's root. It is given its level before
         // the call that raises the question.
         Node& holder = t.engine->currentScene()->root().createChild("Preview");
         LevelPreview& preview = holder.addComponent<LevelPreview>();
         preview.setLevel(GameState::getLevelByLevelId("OnsenScene"));
         preview.setUpLevel(true);
         t.frames(2);
         EXPECT_EQ(t.dialogMessage(), LevelPreview::moveInText());
         ASSERT_TRUE(t.answer(false));
         EXPECT_EQ(GameState::getLevel(), "TwoStoriedHouseScene");
         EXPECT_FLOAT_EQ(GameState::getAvailableFood("TSH_g0_food"), 50);
         EXPECT_EQ(GameState::getAllCatVisits(now).size(), 1u);
     }},
};

// The case name replaces gtest's running number, so it must be unique and made of letters, digits
// or underscores. A failure then reads Goods/NoCoinsFromNothing.Case/ followed by the rule that
// broke.
INSTANTIATE_TEST_SUITE_P(Goods, NoCoinsFromNothing, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<GoodsCase>& info) { return info.param.name; });

}  // namespace
}  // namespace pawvilla
