// The goods catalogue the game ships: it loads without a single complaint, and its content keeps
// the promises the rest of the game relies on (ids it names, the tutorial's goods, the content
// packs, the foods with their special rules, exchanges both ways, cells cats can use, texts in
// every language).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/Engine.h"
#include "engine/Node.h"
#include "game/data/CloudSettings.h"
#include "game/data/GameContext.h"
#include "game/data/GameState.h"
#include "game/goods/Bowl.h"
#include "game/goods/Exchange.h"
#include "game/goods/GoodsCatalogue.h"
#include "game/goods/GoodsHooks.h"
#include "game/goods/ItemWithCells.h"
#include "game/items/CellForCat.h"
#include "game/scenes/GameScenes.h"
#include "tests/support/GameEngine.h"
#include "tests/support/TestPlatform.h"

namespace pawvilla {
namespace {

namespace fs = std::filesystem;

// A missing, empty or malformed file makes parse throw, which gtest reports as a failure, so a
// test never goes on with an empty table.
nlohmann::json readJson(const fs::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in);
}

class CatalogueContentTest : public ::testing::Test {
protected:
    CatalogueContentTest() {
        gameContext().reset();
        engine = makeGameEngine(tp);
        registerGameScenes(*engine);
    }
    ~CatalogueContentTest() override {
        gameContext().reset();
        engine.reset();
        gameContext().reset();
    }
    TestPlatform tp;
    std::unique_ptr<Engine> engine;
};

TEST_F(CatalogueContentTest, TheShippedCatalogueLoadsWithoutErrors) {
    const std::vector<std::string> errors = GoodsCatalogue::validate(*engine);
    std::string all;
    for (const auto& e : errors) all += "\n  " + e;
    EXPECT_TRUE(errors.empty()) << all;
    EXPECT_TRUE(engine->resources().reportedMissing().empty()) << "missing pictures";

    // The start-up load: every listed item arrives, none fails. More items than a frame's batch:
    // the loader keeps drawing in between, and the list is ready within a few frames.
    bool done = false;
    GameState::asyncLoadItems([&] { done = true; });
    EXPECT_FALSE(done);
    int frames = 0;
    for (; frames < 200 && !done; ++frames) engine->frame(1.0f / 60);
    EXPECT_TRUE(done);
    EXPECT_LE(frames, 4);
    EXPECT_FALSE(GoodsCatalogue::itemLoadFailed());
    EXPECT_GE(GameState::getAllItems().size(), 80u);
}

TEST_F(CatalogueContentTest, EveryGoodsTheGameNamesExists) {
    const char* items[] = {
        "EmptyItem",       "FishItem",          "CarpetItem",         "PaperBall",    "TangramItem",
        "S_CatHeadBed1",   "S_PresentBed1",     "S_CameraHouse1",     "L_HeartBed1",  "S_BaseballGlove1",
        "S_PaperBag1",     "S_WindowBackpack5", "S_RocketBed1",       "S_UFO2",       "S_BonsaiTree1",
        "L_BonsaiHouse1",  "S_AppleHouse1",     "S_GreenAppleHouse1", "S_Pumpkin1",   "S_FruitBox1",
        "S_VegetableBox1", "S_SunflowerBed1",   "S_GlassBowl1",       "S_Coconut1",   "S_Coconut2",
        "S_Pineapple1",    "S_Ramen1",          "S_CupNoodle1",       "L_HotDogBed",  "S_BananaBed1",
        "S_RoundCushion2", "S_SquarePillow4",   "S_CircleBallToy",    "S_MouseBox",   "S_LotusBed1",
        "L_Pyramids1",     "L_OrnateBed1",      "L_OrnateBed2",       "L_BarrelBed1",
    };
    for (const char* id : items) EXPECT_NE(GameState::getItemById(id), nullptr) << id;
    for (const char* id : {"Bowl1", "Bowl2", "Bowl3", "Bowl4", "Bowl5"})
        EXPECT_NE(GameState::getBowlById(id), nullptr) << id;
}

TEST_F(CatalogueContentTest, ThePlayerStartsWithTheTutorialsItemsAndPacksReleaseTheRest) {
    const auto& items = GameState::getAllItems();
    int tutorialSilver = 0;
    int tutorialItems = 0;
    std::map<std::string, int> packs;
    int gold = 0, conditioned = 0, uniqueOnSale = 0;
    for (const auto& i : items) {
        if (i->tutorialItem) {
            ++tutorialItems;
            tutorialSilver += i->getPriceMoney();
        }
        if (!i->shopPackId.empty()) ++packs[i->shopPackId];
        if (i->priceGold > 0) ++gold;
        if (i->unique && !i->uniqueGoodsConditionKey.empty()) ++conditioned;
        if (i->unique && i->priceMoney + i->priceGold > 0 && !i->disableForNewUsers) ++uniqueOnSale;
    }
    EXPECT_GE(tutorialItems, 1);
    EXPECT_GT(tutorialSilver, 0);
    EXPECT_EQ(GameState::getMoney(), tutorialSilver) << "a fresh player can buy exactly the tutorial's items";
    for (int n = 1; n <= 8; ++n) EXPECT_GE(packs["ShopPack" + std::to_string(n)], 1) << "ShopPack" << n;
    EXPECT_GE(gold, 3);
    EXPECT_GE(conditioned, 3);
    EXPECT_GE(uniqueOnSale, 1);

    // A fresh shop offers only the items of no pack (and none of the gifts); every pack adds.
    auto shop = GameState::getItemsListForShop();
    for (const auto& i : shop) {
        EXPECT_TRUE(i->shopPackId.empty()) << i->id;
        EXPECT_FALSE(i->unique && i->getPriceMoney() + i->getPriceGold() == 0) << i->id;
    }
    size_t before = shop.size();
    for (int n = 1; n <= 8; ++n) GameState::activateShopPack("ShopPack" + std::to_string(n));
    EXPECT_GT(GameState::getItemsListForShop().size(), before + 60);

    // The guests' seat and the gifts stay out of a fresh player's storage.
    for (const auto& i : GameState::getItemsListForStorage())
        ADD_FAILURE() << i->id << " is in a fresh storage";
    // A received gift arrives there.
    tp.store->setInt("gift_item_status_CarpetItem", 2);
    auto storage = GameState::getItemsListForStorage();
    ASSERT_EQ(storage.size(), 1u);
    EXPECT_EQ(storage[0]->id, "CarpetItem");
    // Items the game hands over by adding them to the owned goods show up once added.
    GameState::addBoughtItem("S_PresentBed1");
    EXPECT_EQ(GameState::getItemsListForStorage().size(), 2u);
    // ... but are never sold.
    for (const char* id : {"S_PresentBed1", "S_CatHeadBed1"}) {
        auto shopList = GameState::getItemsListForShop();
        EXPECT_TRUE(std::none_of(shopList.begin(), shopList.end(), [&](auto& i) { return i->id == id; }))
            << id;
    }
}

TEST_F(CatalogueContentTest, FoodsAndExchangesKeepTheirRules) {
    auto bowl1 = GameState::getBowlById("Bowl1");
    ASSERT_NE(bowl1, nullptr);
    EXPECT_EQ(bowl1->getPriceMoney() + bowl1->getPriceGold(), 0) << "the basic food is free";
    EXPECT_TRUE(bowl1->tutorialItem) << "the tutorial sets down a food";
    for (const auto& b : GameState::getBowls()) {
        EXPECT_EQ(b->states.size(), 5u) << b->id;
        EXPECT_GT(b->score, 0) << b->id;
        EXPECT_LE(b->score, 5) << b->id;
        if (b->id != "Bowl1") {
            EXPECT_GT(b->getAbsPrice(), 0) << b->id << " is never given away in the shop";
        }
        if (b->priceForPack >= 1) {
            EXPECT_GT(b->portionsPerPack, 1) << b->id;
        }
    }
    // Foods get better as they get dearer.
    auto bowls = GameState::getBowls();
    std::sort(bowls.begin(), bowls.end(),
              [](auto& a, auto& b) { return a->getAbsPrice() < b->getAbsPrice(); });
    for (size_t i = 1; i < bowls.size(); ++i)
        if (bowls[i]->id != "Bowl5") {
            EXPECT_GE(bowls[i]->score, bowls[i - 1]->score) << bowls[i]->id;
        }

    int toGold = 0, toSilver = 0;
    for (const auto& e : GameState::getAllExchanges()) {
        EXPECT_TRUE((e->priceMoney > 0) != (e->priceGold > 0)) << e->id;
        if (e->priceMoney > 0) {
            ++toGold;
            EXPECT_GT(e->goldToReceive, 0) << e->id;
            // Buying gold costs more than the exchange rate: no coin is made out of nothing.
            EXPECT_GT(e->priceMoney, e->goldToReceive * CloudSettings::getGoldExchangeRate()) << e->id;
        } else {
            ++toSilver;
            EXPECT_GT(e->moneyToReceive, 0) << e->id;
            EXPECT_LE(e->moneyToReceive, e->priceGold * CloudSettings::getGoldExchangeRate() * 2) << e->id;
        }
    }
    EXPECT_GE(toGold, 1);
    EXPECT_GE(toSilver, 1);
}

TEST_F(CatalogueContentTest, EveryCellOffersAnimationsCatsCanPlay) {
    // The animations of the cat catalogue.
    std::set<std::string> playable;
    const nlohmann::json catalogue = readJson(fs::path(PAWVILLA_ASSETS_DIR) / "Images/Cats/cats.json");
    for (const auto& entry : catalogue["animations"])
        for (const auto& a : entry["animations"]) playable.insert(a.get<std::string>());
    // The animations that count as ordinary are numbers 1 to 10 and 103 to 107, fifteen names in
    // all. Others, such as Animation_Smokey_1, do not make an item usable by ordinary cats.
    std::set<std::string> ordinary;
    for (int n = 1; n <= 10; ++n) ordinary.insert("Animation_" + std::to_string(n));
    for (int n = 103; n <= 107; ++n) ordinary.insert("Animation_" + std::to_string(n));

    std::set<std::string> cellIds;
    std::set<std::string> used;
    for (const auto& item : GameState::getAllItems()) {
        // Adds the item's id to every failure reported in this round of the loop, as most checks
        // below do not print it.
        SCOPED_TRACE(item->id);
        // The records are detached templates: their cells are the CellForCat children.
        auto cells = item->node().getComponentsInChildren<CellForCat>(true);
        ASSERT_FALSE(cells.empty());
        if (item->largeItem) {
            EXPECT_LE(item->states.size(), 2u);
        }
        bool ordinaryCat = false;
        for (CellForCat* cell : cells) {
            // The set covers the whole catalogue, so a cell id may not be repeated in another item
            // either.
            EXPECT_TRUE(cellIds.insert(cell->getCellId()).second) << cell->getCellId() << " twice";
            // Searching backwards from position 0 can only match at the very start, so a result of
            // 0 means the id begins with the item's id and "_cell", as in "FishItem_cell".
            EXPECT_EQ(cell->getCellId().rfind(item->id + "_cell", 0), 0u) << cell->getCellId();
            for (const auto& name : cell->enabledAnimations()) {
                EXPECT_TRUE(playable.count(name)) << name << " is no cat's animation";
                // This has to stop the test, because at() on the next line throws for a missing
                // name.
                ASSERT_TRUE(cell->animationsStatesDict.count(name)) << name;
                const int state = cell->animationsStatesDict.at(name);
                EXPECT_GE(state, 0);
                // The value is an index into the item's states: an item with two states allows
                // only 0 and 1.
                EXPECT_LT(state, int(item->states.size())) << name;
                used.insert(name);
                if (ordinary.count(name)) ordinaryCat = true;
            }
            // The loop above found each enabled name in the map; comparing the sizes catches
            // entries left behind for animations that are no longer enabled.
            EXPECT_EQ(cell->animationsStatesDict.size(), cell->enabledAnimations().size());
            EXPECT_GT(cell->catScale, 0.3f);
        }
        // Ordinary cats can use every item but the guests' seat.
        if (item->id != "EmptyItem") {
            EXPECT_TRUE(ordinaryCat);
        }
        // Animated states have frames; a programmed motion is one the game knows.
        for (const auto& s : item->states) {
            if (s.animated) {
                EXPECT_GT(s.getFrames(), 0);
            }
            if (!s.itemAnimationClass.empty()) {
                // This is the only motion accepted here, so goods that use a new one need this
                // check extended.
                EXPECT_EQ(s.itemAnimationClass, "BallAcrobatAnimation");
            }
        }
    }
    // Every ordinary animation has somewhere to be played, and the sulking guest his seat.
    for (const auto& name : ordinary) EXPECT_TRUE(used.count(name)) << name << " is offered nowhere";
    // The guest's animation is not in the ordinary set, so the loop above does not cover it.
    EXPECT_TRUE(used.count("Animation_Smokey_1"));
}

TEST_F(CatalogueContentTest, EveryGoodsHasItsTitleAndDescriptionInEveryLanguage) {
    std::map<std::string, nlohmann::json> tables;
    for (const char* lang : {"EN", "RU", "JP"}) {
        const fs::path file = fs::path(PAWVILLA_ASSETS_DIR) / "Localization" / (std::string(lang) + ".json");
        tables[lang] = readJson(file);
        // The tables are kept sorted, so that merges stay small.
        std::vector<std::string> keys;
        for (auto it = tables[lang].begin(); it != tables[lang].end(); ++it) keys.push_back(it.key());
        EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end())) << lang;
    }
    std::vector<std::string> keys;
    // For items and foods the id itself is the key of the title, while exchanges carry a separate
    // title key.
    for (const auto& i : GameState::getAllItems()) keys.insert(keys.end(), {i->id, i->description});
    for (const auto& b : GameState::getBowls()) keys.insert(keys.end(), {b->id, b->description});
    for (const auto& e : GameState::getAllExchanges()) keys.insert(keys.end(), {e->title, e->description});
    for (const char* k : {"Goods", "Bowls", "Exchange", "Interior", "All", "Shop", "Inventory", "General_2",
                          "General_14", "General_22", "General_23", "General_24", "General_25"})
        keys.push_back(k);
    for (const auto& [lang, table] : tables)
        for (const auto& key : keys) {
            // An empty key means some goods lack a title or description key, and no table could
            // answer for it.
            ASSERT_FALSE(key.empty());
            // The test for the key must come first: the table is const here, and indexing a const
            // json object with a missing key is undefined.
            EXPECT_TRUE(table.contains(key) && !table[key].get<std::string>().empty()) << lang << ": " << key;
        }
}

}  // namespace
}  // namespace pawvilla
