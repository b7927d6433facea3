/*
 * Checks when the game goes back to the shop or storage after an item has been set up, and when it
 * stays in the room. Each case sets the remote settings, the save and the list the player came
 * from, then places an item and watches the scene name over the following frames. The settings
 * decide whether a return is allowed at all; after that, money, waiting items, a running tutorial
 * or a cat's reaction can still keep the player in the room.
 */
#include <gtest/gtest.h>

#include "engine/Scene.h"
#include "game/data/GameState.h"
#include "game/goods/ItemWithCells.h"
#include "game/level/GlobalItemListener.h"
#include "game/level/LevelHooks.h"
#include "game/level/PlacingScript.h"
#include "tests/level/LevelFixture.h"

namespace pawvilla {
namespace {

class ReturnRule : public LevelTest {
protected:
    ReturnRule() {
        // An empty scene is enough, since the tests only look at the name of the scene the game
        // ends up in.
        engine->registerScene("ShopScene", [](Scene&) {});
    }

    // The player came from a list (`from`), owns `owned`, and places the first of them at
    // TSH_g0_s1; true when the game went back to the list afterwards.
    bool returnsAfterPlacing(SceneType from, std::vector<std::string> owned) {
        for (const auto& id : owned) GameState::addBoughtItem(id);
        // This is what tells shop from storage. The history below holds "ShopScene" in both cases,
        // so one name serves for either list.
        GlobalItemListener::setLastSceneType(from);
        GameState::scenesHistory().push("ShopScene");
        openLevel(kHouse, item(owned.front()));
        EXPECT_EQ(tapPlace("TSH_g0_s1"), Engine::TapResult::Delivered);
        // The tap already ran one frame, so this check comes 19 frames after it, at about 0.32
        // seconds. The six frames below bring it to 25, about 0.42 seconds, by which time the
        // return must have happened.
        frames(18);  // 0.3 s: not yet
        EXPECT_EQ(engine->currentSceneName(), kHouse);
        frames(6);
        return engine->currentSceneName() == "ShopScene";
    }
};

TEST_F(ReturnRule, TheListIsShownAgainOnlyWhenThereIsMoreToDoThere) {
    struct Case {
        const char* what;
        std::map<std::string, std::string> settings;
        SceneType from;
        std::vector<std::string> owned;
        int money;
        bool tutorialFinished;
        bool returns;
    };
    const std::map<std::string, std::string> allOn = {{"ShopReturnAfterItemSetUp", "true"},
                                                      {"InventoryReturnAfterItemSetUp", "true"},
                                                      {"ReturnAfterItemSetUp", "true"}};
    // With the shop's own rule off, the general rule returns without asking for money: the case
    // below has 0 and still goes back, while the same 0 under the shop rule stays.
    const std::map<std::string, std::string> shopRuleOff = {{"ShopReturnAfterItemSetUp", "false"},
                                                            {"ReturnAfterItemSetUp", "true"}};
    const std::map<std::string, std::string> allOff = {{"ShopReturnAfterItemSetUp", "false"},
                                                       {"InventoryReturnAfterItemSetUp", "false"},
                                                       {"ReturnAfterItemSetUp", "false"}};
    // The storage cases turn the shop's question round. One waiting cushion is reason enough with
    // no money, and 1000 coins are no reason when nothing waits.
    const Case cases[] = {
        {"shop: a free place and something affordable",
         allOn,
         SceneType::Shop,
         {"S_Basket1"},
         1000,
         true,
         true},
        {"shop: nothing else affordable", allOn, SceneType::Shop, {"S_Basket1"}, 0, true, false},
        {"shop rule off, general rule on", shopRuleOff, SceneType::Shop, {"S_Basket1"}, 0, true, true},
        {"every rule off", allOff, SceneType::Shop, {"S_Basket1"}, 1000, true, false},
        {"storage: another item waits",
         allOn,
         SceneType::Storage,
         {"S_Basket1", "S_RoundCushion2"},
         0,
         true,
         true},
        {"storage: nothing else waits", allOn, SceneType::Storage, {"S_Basket1"}, 1000, true, false},
        {"the tutorial is running", allOn, SceneType::Shop, {"S_Basket1"}, 1000, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Wiping the store comes first, as it also drops bought and placed items from the case
        // before; settings made earlier in the loop body would be lost with them.
        tp.store->deleteAll();
        serve(c.settings);
        GameState::setTutorialFinished(c.tutorialFinished);
        tp.store->setInt("money", c.money);
        EXPECT_EQ(returnsAfterPlacing(c.from, c.owned), c.returns);
        EXPECT_EQ(placedItems(), c.owned.front() + "@TSH_g0_s1");
        while (!GameState::scenesHistory().empty()) GameState::scenesHistory().pop();
    }
}

TEST_F(ReturnRule, ACatThatShowsItsLoveForTheItemKeepsThePlayerInTheRoom) {
    // These are the settings that did return in the table above, so the hook's answer is the one
    // thing that can hold the player here.
    serve({{"ShopReturnAfterItemSetUp", "false"}, {"ReturnAfterItemSetUp", "true"}});
    GameState::setTutorialFinished(true);
    std::vector<std::string> loved;
    levelHooks().showTotalLove = [&](const std::string& id) {
        loved.push_back(id);
        return true;
    };
    EXPECT_FALSE(returnsAfterPlacing(SceneType::Shop, {"S_Basket1"}));
    // The hook is asked once, and with the id of the item just placed.
    EXPECT_EQ(loved, std::vector<std::string>{"S_Basket1"});
}

}  // namespace
}  // namespace pawvilla
