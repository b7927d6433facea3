// A real room opening with a visit still going: the generator seats it, and the cat view shows
// the cat for at least half a minute before it leaves in front of the player.
#include <gtest/gtest.h>

#include <memory>

#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "game/cats/Cat.h"
#include "game/cats/CatRoster.h"
#include "game/catview/CatEffect.h"
#include "game/catview/CatImage.h"
#include "game/catview/CatOnCell.h"
#include "game/data/CatVisit.h"
#include "game/data/CloudSettings.h"
#include "game/data/GameContext.h"
#include "game/data/GameState.h"
#include "game/data/Keys.h"
#include "game/data/PlacedItemContainer.h"
#include "game/goods/GoodsCatalogue.h"
#include "game/goods/GoodsHooks.h"
#include "game/level/CatGenerator.h"
#include "game/level/LevelHooks.h"
#include "game/level/LevelScenes.h"
#include "game/level/PlacingScript.h"
#include "game/scenes/GameScenes.h"
#include "platform/remote/MemoryRemoteSettings.h"
#include "tests/support/FakeAudio.h"
#include "tests/support/GameEngine.h"
#include "tests/support/TestPlatform.h"

namespace pawvilla {
namespace {

// Runs the engine on faked platform parts, with a save that already holds a furnished room, and
// checks how a stored cat visit is shown. The fixture writes the save first, each test then adds a
// visit and loads the scene, and time passes only through play(), which moves the clock and the
// engine together. Results are read from the scene's nodes and from the sounds the fake audio
// recorded.
constexpr char kLevel[] = "TwoStoriedHouseScene";
constexpr char kCell[] = "S_Basket1_cell0";

// The game context outlives a single test, so it is reset both before the fixture sets up and
// after it is torn down; otherwise one test's state would reach the next.
void forgetProcessState() {
    gameContext().reset();
}

class RestoredVisitTest : public ::testing::Test {
protected:
    // Everything the room needs is stored here, because the tests load the scene in their own
    // bodies and it must find the basket, the food and the finished tutorial by then. The basket
    // placed here is also the item whose cell the visits name.
    RestoredVisitTest() {
        forgetProcessState();
        tp.remoteSettings = std::make_shared<MemoryRemoteSettings>();
        tp.install();
        platform().audio = audio;
        audio->followPlatformClock();

        engine = makeGameEngine(tp);
        registerGameScenes(*engine);
        registerVisitGeneration();
        CatOnCell::install();

        GameState::setTutorialFinished(true);
        GameState::acceptTermsOfUse();
        tp.store->setString(Keys::activeLevel, kLevel);
        PlacedItemContainer placed;
        placed.locations.push_back({"S_Basket1", "TSH_g0_s1"});
        tp.store->setString(Keys::placedItems(kLevel), placed.toJson());
        GameState::addBoughtItem("S_Basket1");
        GameState::setAvailableFood("TSH_g0_food", 100);
        // Nothing new comes while the test watches.
        for (int zone : {0, 1})
            GameState::setNextGenerationTime(zone, tp.clock->now() + TimeSpan::fromDays(1));
    }
    ~RestoredVisitTest() override {
        // The engine goes first, while the game context its scenes were using is still as they
        // left it.
        engine.reset();
        forgetProcessState();
    }

    // The clock moves before each frame, so the frame already sees the new time. With the default
    // step, play(0.3) gives three frames. The small tolerance stops a rounded sum that lands just
    // short of the target from adding one more frame.
    void play(double seconds, float dt = 0.1f) {
        for (double t = 0; t < seconds - 1e-9; t += dt) {
            tp.clock->advanceSeconds(dt);
            engine->frame(dt);
        }
    }
    size_t views() { return engine->findObjectsOfType<CatImage>().size(); }
    // Counts matching plays since the fixture was built, so a test can tell one departure from
    // two.
    size_t leavingSounds() const {
        size_t n = 0;
        for (const auto& p : audio->plays()) n += p.path == "Sounds/cat_leaving";
        return n;
    }

    TestPlatform tp;
    std::shared_ptr<FakeAudio> audio = std::make_shared<FakeAudio>(4, PAWVILLA_ASSETS_DIR);
    std::unique_ptr<Engine> engine;
};

TEST_F(RestoredVisitTest, AVisitWithTenSecondsLeftIsShownForThirtySecondsAndLeavesWithAPuff) {
    std::shared_ptr<Cat> cat = GameState::getCatById(1);
    ASSERT_TRUE(cat);
    const DateTime now = tp.clock->now();
    // The visit has ten seconds left, far less than the half minute on show, so a cat removed at
    // its stored end would be caught below.
    ASSERT_TRUE(GameState::saveCatVisit(*cat, kCell, now + TimeSpan::fromSeconds(10),
                                        now - TimeSpan::fromMinutes(20), "Animation_1", 0, "", true, ""));
    ASSERT_TRUE(engine->loadScene(kLevel));
    play(0.3);
    // Stops the test when no cat is shown, since the view found next is used without a null check.
    ASSERT_EQ(views(), 1u) << "the visit's cat sits on its cell when the room opens";
    CatImage* view = engine->findObjectOfType<CatImage>();
    EXPECT_EQ(view->getCat()->id, 1);
    EXPECT_EQ(view->getAnimationName(), "Animation_1");
    EXPECT_EQ(engine->findObjectsOfType<CatEffect>().size(), 0u) << "a restored cat arrives quietly";

    // 0.3 + 29 = 29.3 seconds have now been played, 19.3 past the stored end; the next 1.5 bring
    // it to 30.8, just over the half minute.
    play(29);
    EXPECT_EQ(views(), 1u) << "still there well after its visit's end";
    EXPECT_EQ(leavingSounds(), 0u);
    play(1.5);
    EXPECT_EQ(views(), 0u);
    EXPECT_EQ(leavingSounds(), 1u);
}

TEST_F(RestoredVisitTest, TappingASeatedCatOpensItsPageWithItsPortraitAndName) {
    std::shared_ptr<Cat> cat = GameState::getCatById(1);
    ASSERT_TRUE(cat);
    const DateTime now = tp.clock->now();
    // Twenty minutes remain, so the cat cannot leave during the few frames this test plays.
    ASSERT_TRUE(GameState::saveCatVisit(*cat, kCell, now + TimeSpan::fromMinutes(20), now, "Animation_1", 0,
                                        "", true, ""));
    ASSERT_TRUE(engine->loadScene(kLevel));
    play(0.3);
    CatImage* view = engine->findObjectOfType<CatImage>();
    ASSERT_NE(view, nullptr);
    engine->tapAt(view->getImageRect().center());
    play(0.3);
    ASSERT_EQ(engine->currentSceneName(), "CatDetailsScene");
    Node* photo = engine->find("Photo");
    ASSERT_NE(photo, nullptr);
    // Searched from the photo node, so that the portrait is checked and not some other cat view.
    CatImage* portrait = photo->getComponentInChildren<CatImage>();
    ASSERT_NE(portrait, nullptr);
    ASSERT_TRUE(portrait->staticPart->sprite());
    EXPECT_EQ(portrait->staticPart->sprite()->name, "default");
    Node* name = engine->find("CatName");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->getComponent<Text>()->text(), cat->getName());
    // Back to the room it was opened from.
    ASSERT_EQ(engine->tapNode("BackButton"), Engine::TapResult::Delivered);
    // A delivered tap does not yet mean a changed scene; the frames played here give the switch
    // time to happen.
    play(0.3);
    EXPECT_EQ(engine->currentSceneName(), kLevel);
}

}  // namespace
}  // namespace pawvilla
