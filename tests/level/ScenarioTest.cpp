/*
 * Plays the whole game headless by stepping the engine frame by frame, tapping nodes by name, and
 * checking the result on screen, in GameState and in the raw store. The fixture boots from the
 * loader scene, and a test then waits for a scene before it touches that scene's nodes. The game
 * context is shared by the whole process, so it is reset around each test. The fixture moves time
 * through frames(), which keeps the test clock and the engine's delta in step.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "game/data/CloudSettings.h"
#include "game/data/GameContext.h"
#include "game/data/GameState.h"
#include "game/data/Keys.h"
#include "game/data/MainThreadQueue.h"
#include "game/data/PrefsCodec.h"
#include "game/data/StartupHooks.h"
#include "game/goods/GoodsCatalogue.h"
#include "game/goods/GoodsHooks.h"
#include "game/goods/GoodsRegistration.h"
#include "game/level/GlobalItemListener.h"
#include "game/level/LevelHooks.h"
#include "game/level/LevelScenes.h"
#include "game/level/PlacingScript.h"
#include "game/menus/GlobalPauseListener.h"
#include "game/scenes/GameScenes.h"
#include "tests/support/PastTheTutorial.h"
#include "tests/support/TestPlatform.h"

namespace pawvilla {
namespace {

// Tests in one process share this context, so money or settings left by one would otherwise reach
// the next.
void forgetProcessState() {
    gameContext().reset();
}

// The whole game, headless, on the real assets: from the first launch to the first item set up.
class NewPlayer : public ::testing::Test {
protected:
    // The order matters: the old context goes first, the tutorial state is in place before the
    // engine exists, and scenes are registered before one is loaded by name.
    NewPlayer() {
        forgetProcessState();
        startPastTheTutorial();
        EngineConfig config;
        config.assetsRoot = PAWVILLA_ASSETS_DIR;
        config.clock = tp.clock;
        engine = std::make_unique<Engine>(config);
        registerGameScenes(*engine);
        registerGoodsStartup();
        engine->loadScene("LevelLoaderScene");
    }
    // The engine goes before the context, so nodes being destroyed can still reach the game state.
    ~NewPlayer() override {
        engine.reset();
        forgetProcessState();
    }

    // The clock advances before the engine steps, so code running in a frame sees that frame's
    // time; 60 frames make one second.
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            tp.clock->advanceSeconds(1.0 / 60.0);
            engine->frame(1.0f / 60.0f);
        }
    }
    // A scene counts as reached once no other load is pending. The check comes before each step,
    // so a scene already open costs no frames.
    bool runUntil(const std::string& scene, int limit = 120) {
        for (int i = 0; i < limit; ++i) {
            if (engine->currentSceneName() == scene && engine->pendingSceneName().empty()) return true;
            frames(1);
        }
        return false;
    }
    // Taps a node once it is there and takes taps (dialogs fade in first).
    Engine::TapResult tapWhenReady(const std::string& name) {
        // Stays NotFound if the node does not appear within 60 frames; otherwise the result is
        // that of a single tap, made half a second after the node was found.
        Engine::TapResult r = Engine::TapResult::NotFound;
        for (int i = 0; i < 60; ++i) {
            frames(1);
            if (!engine->find(name)) continue;
            frames(30);
            r = engine->tapNode(name);
            break;
        }
        frames(1);
        return r;
    }
    std::string text(const std::string& node) {
        Node* n = engine->find(node);
        Text* t = n ? n->getComponentInChildren<Text>() : nullptr;
        return t ? t->text() : "<none>";
    }
    // A missing key reads as an empty object, so a comparison fails instead of the parser
    // throwing.
    nlohmann::json document(const std::string& key) {
        return nlohmann::json::parse(tp.store->getString(key, "{}"));
    }

    // Declared before the engine, so it is built first and destroyed last.
    TestPlatform tp;
    std::unique_ptr<Engine> engine;
};

TEST_F(NewPlayer, BuysTheTutorialItemInTheShopAndSetsItUpInTheHouse) {
    ASSERT_TRUE(runUntil("ConsentScene"));
    ASSERT_EQ(engine->tapNode("AcceptButton"), Engine::TapResult::Delivered);
    ASSERT_TRUE(runUntil("TwoStoriedHouseScene"));
    frames(2);

    // A new player starts with exactly the silver of the tutorial's items.
    EXPECT_EQ(text("MoneyBalance"), "100");
    EXPECT_TRUE(GameState::isTutorialFinished());

    ASSERT_EQ(engine->tapNode("ShopButton"), Engine::TapResult::Delivered);
    ASSERT_TRUE(runUntil("ShopScene"));
    ASSERT_EQ(tapWhenReady("ShopItemS_RoundCushion2"), Engine::TapResult::Delivered);
    ASSERT_EQ(tapWhenReady("YesButton"), Engine::TapResult::Delivered);  // buy it
    // The balance fell from 100 to 40, so the cushion cost 60.
    EXPECT_EQ(GameState::getMoney(), 40);
    // Both dialogs name their button YesButton; the waits put this tap more than 30 frames after
    // the first.
    ASSERT_EQ(tapWhenReady("YesButton"), Engine::TapResult::Delivered);  // set it up now
    ASSERT_TRUE(runUntil("TwoStoriedHouseScene"));
    frames(2);
    ASSERT_NE(engine->find("CancelButton"), nullptr);
    ASSERT_EQ(engine->tapNode("Ring_TSH_g0_s1"), Engine::TapResult::Delivered);
    frames(2);
    EXPECT_EQ(engine->find("CancelButton"), nullptr);

    const std::string level = "TwoStoriedHouseScene";
    EXPECT_EQ(
        document(Keys::placedItems(level)),
        nlohmann::json::parse(R"({"locations":[{"item_id":"S_RoundCushion2","space_id":"TSH_g0_s1"}]})"));
    // The parsed comparison above ignores spacing and key order; this one pins the exact saved
    // text.
    EXPECT_EQ(tp.store->getString(Keys::placedItems(level)),
              R"({"locations":[{"item_id":"S_RoundCushion2","space_id":"TSH_g0_s1"}]})");
    EXPECT_EQ(document(Keys::placedBowls(level)), nlohmann::json::parse(R"({"locations":[
        {"item_id":"Bowl1","space_id":"TSH_g1_food"},{"item_id":"Bowl1","space_id":"TSH_g0_food"}]})"));
    EXPECT_EQ(PrefsCodec::GetStringArray(Keys::boughtItems), std::vector<std::string>{"S_RoundCushion2"});
    // Read from the store itself, to show that the spent balance was saved and not just held in
    // memory.
    EXPECT_EQ(tp.store->getInt(Keys::money), 40);

    // More to buy and room for it: the shop comes back by itself.
    ASSERT_TRUE(runUntil("ShopScene", 40));
    frames(120);
    EXPECT_EQ(text("Money"), "40");
    EXPECT_EQ(text("Gold"), "0");  // silver was spent: the gold pill does not follow it
}

TEST_F(NewPlayer, TheRoomShopButtonWearsTheSaleBadgeWhileTheSaleRuns) {
    ASSERT_TRUE(runUntil("ConsentScene"));
    ASSERT_EQ(engine->tapNode("AcceptButton"), Engine::TapResult::Delivered);
    ASSERT_TRUE(runUntil("TwoStoriedHouseScene"));
    frames(2);
    EXPECT_EQ(engine->find("RoomsButton/LevelsSaleButton"), nullptr) << "no sale yet";

    GameState::setEventTime("interiors_sale", tp.clock->now());
    // The room is shown again under the same name, so runUntil relies on its pending check to tell
    // a reload from the room already open.
    GameState::showScene("TwoStoriedHouseScene", false, false);
    ASSERT_TRUE(runUntil("TwoStoriedHouseScene"));
    frames(2);
    EXPECT_NE(engine->find("RoomsButton/LevelsSaleButton"), nullptr);
}

}  // namespace
}  // namespace pawvilla
