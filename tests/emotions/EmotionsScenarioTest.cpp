// The whole game, headless, on the real assets: a furnished house with visiting cats over an
// hour shows clouds; the wished item is bought and set up, every visiting cat shows love, and
// the rating rises with its popup shown once.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>

#include "engine/Engine.h"
#include "engine/Scene.h"
#include "game/cats/Cat.h"
#include "game/catview/CatImage.h"
#include "game/data/GameContext.h"
#include "game/data/GameState.h"
#include "game/data/Keys.h"
#include "game/emotions/CatEmotionsController.h"
#include "game/emotions/EmotionCloud.h"
#include "game/goods/GoodsRegistration.h"
#include "game/goods/ItemWithCells.h"
#include "game/level/PlacingScript.h"
#include "game/level/SpaceToPlaceItem.h"
#include "game/rating/RatingCalculator.h"
#include "game/scenes/GameScenes.h"
#include "platform/remote/MemoryRemoteSettings.h"
#include "tests/support/PastTheTutorial.h"
#include "tests/support/TestPlatform.h"

namespace pawvilla {
namespace {

constexpr char kHouse[] = "TwoStoriedHouseScene";

class EmotionsScenario : public ::testing::Test {
protected:
    EmotionsScenario() {
        gameContext().reset();
        remote = std::make_shared<MemoryRemoteSettings>();
        tp.remoteSettings = remote;
        tp.install();
        startPastTheTutorial();
        remote->activateValues({{"HotelStarsEnabled", "true"},
                                {"FirstEmotionDelay", "0"},
                                {"NextEmotionDelay", "4"},
                                {"NextEmotionRandom", "2"},
                                {"MaxDailyEmotionsObjects", "1"},
                                {"ObjectEmotionCap", "3"}});
        // A house with a few things and food set out, terms accepted; today's rating popup is
        // already behind the player, so only a change can show it.
        tp.store->setInt(Keys::termsOfUseAccepted, 1);
        tp.store->setInt(Keys::gold, 1000);
        tp.store->setString(Keys::placedItems(kHouse),
                            R"({"locations":[{"item_id":"S_Basket1","space_id":"TSH_g0_s1"},)"
                            R"({"item_id":"S_CardboardBox1","space_id":"TSH_g0_s2"}]})");
        tp.store->setString(Keys::placedBowls(kHouse),
                            R"({"locations":[{"item_id":"Bowl2","space_id":"TSH_g0_food"}]})");
        tp.store->setFloat(Keys::availableFood("TSH_g0_food"), 60);
        // The shop offers gold items (a pack of them is on): the cats' wishes come from those.
        GameState::activateShopPack("ShopPack8");
        GameState::increaseCounter(Keys::DailyCounters::pawvillaRatingPopupShow,
                                   tp.clock->now() - TimeSpan::fromHours(5));
        boot();
    }
    // Starts the game on the stored save, as a launch does.
    void boot() {
        EngineConfig config;
        config.assetsRoot = PAWVILLA_ASSETS_DIR;
        config.clock = tp.clock;
        engine = std::make_unique<Engine>(config);
        registerGameScenes(*engine);
        registerGoodsStartup();
        engine->loadScene("LevelLoaderScene");
    }
    // Closes the game: the engine and every process-wide state go, the save stays.
    void closeGame() {
        engine.reset();
        gameContext().reset();
    }
    // Plays on until some visiting cat wishes for an item; returns {cat, item}.
    std::pair<int32_t, std::string> playUntilAWish(int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            frames(1, 0.5f);
            if (CatEmotionsController* emotions = CatEmotionsController::current())
                for (const auto& e : emotions->savedEmotions)
                    if (GameState::getItemById(e.catEmotion)) return {e.catId, e.catEmotion};
        }
        return {0, {}};
    }
    ~EmotionsScenario() override {
        engine.reset();
        gameContext().reset();
    }
    void frames(int n, float dt = 1.0f / 30.0f) {
        for (int i = 0; i < n; ++i) {
            tp.clock->advanceSeconds(dt);
            engine->frame(dt);
        }
    }
    bool runUntilHouse() {
        for (int i = 0; i < 600; ++i) {
            if (engine->currentSceneName() == kHouse && engine->pendingSceneName().empty()) return true;
            frames(1);
        }
        return false;
    }
    int ratingPopups() const {
        int n = 0;
        for (const auto& e : tp.analytics->events())
            if (e.name == "c_opened_pop_up" && e.params.count("pop_up") &&
                e.params.at("pop_up") == "PawvillaStars")
                ++n;
        return n;
    }

    TestPlatform tp;
    std::shared_ptr<MemoryRemoteSettings> remote;
    std::unique_ptr<Engine> engine;
};

TEST_F(EmotionsScenario, AWishComesTrueAndTheHouseEarnsAStar) {
    ASSERT_TRUE(runUntilHouse());
    frames(2);
    ASSERT_NE(CatEmotionsController::current(), nullptr);

    // An hour of play, half a second a frame: cats come and think aloud.
    std::set<std::string> seen;
    std::string wished;
    for (int i = 0; i < 7200 && wished.empty(); ++i) {
        frames(1, 0.5f);
        CatEmotionsController* emotions = CatEmotionsController::current();
        ASSERT_NE(emotions, nullptr);
        for (EmotionCloud* cloud : emotions->clouds())
            if (cloud->inUse()) {
                seen.insert(cloud->currentEmotion());
                EXPECT_LT(cloud->catId(), 1000);
            }
        for (const auto& e : emotions->savedEmotions)
            if (GameState::getItemById(e.catEmotion)) wished = e.catEmotion;
    }
    ASSERT_FALSE(seen.empty()) << "no cloud in an hour";
    ASSERT_FALSE(wished.empty()) << "no cat wished for an item in an hour";
    auto item = GameState::getItemById(wished);
    ASSERT_TRUE(item);

    const float before = RatingCalculator::getTotalRating(true);
    RatingCalculator::setLastShownRating(before);
    const int popupsBefore = ratingPopups();

    // Bought, then set up from the shop in a free place that takes it.
    ASSERT_TRUE(GameState::spendGold(item->getPriceGold()));
    GameState::addBoughtItem(item->id);
    GameState::setItemToPlace(item);
    engine->loadScene(kHouse);
    ASSERT_TRUE(runUntilHouse());
    frames(3);
    PlacingScript* placing = PlacingScript::instance();
    ASSERT_NE(placing, nullptr);
    ASSERT_EQ(placing->getItem(), item);
    SpaceToPlaceItem* free = nullptr;
    for (SpaceToPlaceItem* s : placing->getActiveSpaces())
        if (s->isAccepting() && (!free || s->isSpaceFree())) free = s;
    ASSERT_NE(free, nullptr) << "no place takes " << wished;
    std::set<int32_t> visiting;
    for (CatImage* view : CatEmotionsController::current()->visitingViews())
        visiting.insert(view->getCat()->id);
    placing->onSpaceClicked(*free);
    frames(2);

    // Every ordinary cat visiting shows love at once.
    CatEmotionsController* emotions = CatEmotionsController::current();
    std::set<int32_t> loving;
    for (EmotionCloud* cloud : emotions->clouds())
        if (cloud->inUse() && cloud->currentEmotion() == "Love") loving.insert(cloud->catId());
    // (A cat on an item the new one replaced leaves afterwards; it had its cloud first.)
    EXPECT_FALSE(visiting.empty());
    EXPECT_EQ(loving, visiting);
    EXPECT_TRUE(GameState::isItemPlaced(wished));

    // The rating rose; a move of half a star shows the popup once.
    const float after = RatingCalculator::getTotalRating(false);
    EXPECT_GE(after - before, 0.5f) << before << " -> " << after;
    frames(60);
    EXPECT_EQ(ratingPopups() - popupsBefore, 1) << before << " -> " << after;
    // Nothing new happened since: it does not come back.
    frames(60);
    EXPECT_EQ(ratingPopups() - popupsBefore, 1);
}

TEST_F(EmotionsScenario, AWishOutlivesClosingTheGameAndComesBackOnTheSameCat) {
    ASSERT_TRUE(runUntilHouse());
    // Which cat wishes first depends on the clock's milliseconds; a few hours of visits see one.
    const auto [cat, wish] = playUntilAWish(4 * 7200);
    ASSERT_FALSE(wish.empty()) << "no cat wished for an item in four hours";

    closeGame();
    boot();
    ASSERT_TRUE(runUntilHouse());
    frames(2);
    CatEmotionsController* emotions = CatEmotionsController::current();
    ASSERT_NE(emotions, nullptr);
    auto kept = std::find_if(emotions->savedEmotions.begin(), emotions->savedEmotions.end(),
                             [&](const SavedCatEmotion& e) { return e.catId == cat; });
    ASSERT_NE(kept, emotions->savedEmotions.end()) << "cat " << cat << "'s wish was lost on restart";
    EXPECT_EQ(kept->catEmotion, wish);

    // The same cat thinks of the same thing the next time it gets a cloud.
    bool shownAgain = false;
    for (int i = 0; i < 7200 && !shownAgain; ++i) {
        frames(1, 0.5f);
        for (EmotionCloud* cloud : CatEmotionsController::current()->clouds())
            if (cloud->inUse() && cloud->catId() == cat) {
                EXPECT_EQ(cloud->currentEmotion(), wish);
                shownAgain = true;
            }
    }
    EXPECT_TRUE(shownAgain) << "cat " << cat << " never got a cloud after the restart";
}

}  // namespace
}  // namespace pawvilla
