// The tutorial's step engine on the real assets, headless: where each kind of step belongs and
// how it gets there, resuming at the stored step, taps handed to the highlighted control only,
// a control that is missing, and the end with its wallet, clocks and notification.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "game/cats/Cat.h"
#include "game/catview/CatProfile.h"
#include "game/data/GameContext.h"
#include "game/data/GameState.h"
#include "game/data/Keys.h"
#include "game/data/notifications/NotificationPlanner.h"
#include "game/goods/Goods.h"
#include "game/goods/GoodsRegistration.h"
#include "game/goods/ItemWithCells.h"
#include "game/level/PlacingScript.h"
#include "game/scenes/GameScenes.h"
#include "game/shop/ObjectRenderer.h"
#include "game/tutorial/StepConditions.h"
#include "game/tutorial/Tutorial.h"
#include "game/tutorial/TutorialSteps.h"
#include "platform/remote/MemoryRemoteSettings.h"
#include "tests/support/TestPlatform.h"

namespace pawvilla {
namespace {

constexpr char kLevel[] = "TwoStoriedHouseScene";

class TutorialTest : public ::testing::Test {
protected:
    // `tp` is built before this body runs, so the fakes already exist here. The starting state is
    // written after `install`, because the tests read and write it through the platform that
    // `install` put in place.
    TutorialTest() {
        gameContext().reset();
        remote = std::make_shared<MemoryRemoteSettings>();
        // Assigning the member changes nothing in `platform()` by itself; `install` copies the
        // pointers over. The test keeps `remote` as well, so it can activate values later.
        tp.remoteSettings = remote;
        tp.install();
        // A player who agreed to the terms and has not finished the tutorial.
        GameState::acceptTermsOfUse();
        GameState::setTutorialFinished(false);
    }
    // The engine goes first, so its scenes are torn down while the game context and the fakes
    // still exist. `tp` follows when the members are destroyed and empties the platform.
    ~TutorialTest() override {
        engine.reset();
        gameContext().reset();
    }

    // `loadScene` leaves the game at its loader scene, so callers run frames until the level, or
    // the scene a stored step leads to, is shown. Tests set the stored tutorial state before this
    // call.
    void startGame() {
        EngineConfig config;
        config.assetsRoot = PAWVILLA_ASSETS_DIR;
        // The engine shares the clock the game reads, so one advance in `frames` moves both.
        config.clock = tp.clock;
        engine = std::make_unique<Engine>(config);
        registerGameScenes(*engine);
        registerGoodsStartup();
        engine->loadScene("LevelLoaderScene");
    }

    // The clock moves before each frame and by the same step the frame is given, so clock time and
    // frame time stay together: 60 frames are about one second.
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            tp.clock->advanceSeconds(1.0 / 60.0);
            engine->frame(1.0f / 60.0f);
        }
    }
    // Checks before it runs a frame, so no time passes if the scene is already there. The pending
    // name has to be empty too: otherwise a reload of the scene on display would count as arrived
    // at once. The default limit is 240 frames, about four seconds.
    bool runUntil(const std::string& scene, int limit = 240) {
        for (int i = 0; i < limit; ++i) {
            if (engine->currentSceneName() == scene && engine->pendingSceneName().empty()) return true;
            frames(1);
        }
        return false;
    }
    // Frames until the overlay of the scene shown waits for the player.
    Tutorial* shownStep(int limit = 240) {
        // The overlay is looked up anew on each round, since a scene change replaces it. For the
        // same reason callers fetch the pointer again after running frames, and they check for
        // null, which is the result when the limit runs out.
        for (int i = 0; i < limit; ++i) {
            Tutorial* t = Tutorial::current();
            if (t && t->isShowingStep() && engine->pendingSceneName().empty()) return t;
            frames(1);
        }
        return nullptr;
    }
    // Indexes the list with `currentStep`, so call it only with an overlay returned by
    // `shownStep`. The tests compare the result with message keys, not translated text. A step
    // without a "Message" node or its `Text` gives an empty string.
    std::string messageOf(Tutorial& t) {
        Node* step = t.steps[size_t(t.currentStep)]->node().findDescendant("Message");
        Text* text = step ? step->getComponent<Text>() : nullptr;
        return text ? text->text() : "";
    }

    // Declared first and so destroyed last: the remote settings and the engine go before the
    // fakes.
    TestPlatform tp;
    std::shared_ptr<MemoryRemoteSettings> remote;
    std::unique_ptr<Engine> engine;
};

// --- where each kind belongs, and how it gets there ---

TEST_F(TutorialTest, EveryKindKnowsItsPlace) {
    GameState::setTutorialFinished(true);  // no overlay moves the player around here
    startGame();
    ASSERT_TRUE(runUntil(kLevel));
    const std::string cushion = "S_RoundCushion2";

    struct Place {
        const char* name;
        std::function<void()> open;
    };
    // The order matters twice: it matches the columns of the table below, and each place starts
    // from what the one before it left in the store and the statics.
    const std::vector<Place> places = {
        {"empty level", [&] { GameState::showScene(kLevel, false, false); }},
        {"furnished level",
         [&] {
             // Written straight to the store in the saved format, so the level finds the cushion
             // in place when it loads.
             tp.store->setString(Keys::placedItems(kLevel),
                                 R"({"locations":[{"item_id":"S_RoundCushion2","space_id":"TSH_g0_s1"}]})");
             GameState::showScene(kLevel, false, false);
         }},
        {"placing",
         [&] {
             // Takes away the cushion the furnished level stored. The item to place is then all
             // that sets this place apart from the empty level. The table expects
             // `LevelAndBowlCondition` to hold here as well, although the item is a cushion and
             // not a bowl.
             tp.store->setString(Keys::placedItems(kLevel), R"({"locations":[]})");
             GameState::setItemToPlace(std::shared_ptr<Goods>(GameState::getItemById(cushion)));
             GameState::showScene(kLevel, false, false);
         }},
        {"shop",
         [&] {
             // Shop and storage are one scene, told apart by this static type, so it has to be set
             // before the scene opens.
             ObjectRenderer::setSceneType(SceneType::Shop);
             GameState::showScene("ShopScene", false, false);
         }},
        {"storage",
         [&] {
             ObjectRenderer::setSceneType(SceneType::Storage);
             GameState::showScene("ShopScene", false, false);
         }},
        {"profile",
         [&] {
             // The profile page takes its cat from this static, so it is filled before the page
             // opens.
             CatProfile::cat() = GameState::getCatById(1);
             GameState::showScene("CatDetailsScene", false, false);
         }},
    };
    // One row per kind: is it the right place in each of the places above?
    const std::vector<std::pair<std::string, std::vector<bool>>> table = {
        {"LevelCondition", {true, true, true, false, false, false}},
        {"LevelConditionWithWaiting", {true, true, true, false, false, false}},
        {"TutorialFinishedCondition", {true, true, true, false, false, false}},
        {"RefillDialogCondition", {true, true, true, false, false, false}},
        {"CatAppearanceCondition", {false, true, false, false, false, false}},
        {"LevelAndItemCondition", {false, false, true, false, false, false}},
        {"LevelAndBowlCondition", {false, false, true, false, false, false}},
        {"ShopCondition", {false, false, false, true, false, false}},
        {"StorageCondition", {false, false, false, false, true, false}},
        {"CatDetailsCondition", {false, false, false, false, false, true}},
    };
    // `p` picks both the place and the column, for 10 kinds in 6 places. A new place needs a value
    // in every row, because `expected[p]` is not range-checked.
    for (size_t p = 0; p < places.size(); ++p) {
        places[p].open();
        // The first frames carry out the scene change, the assertion makes sure nothing is still
        // on its way, and the next ones let the new scene settle before it is judged.
        frames(3);
        ASSERT_TRUE(engine->pendingSceneName().empty());
        frames(3);
        for (const auto& [kind, expected] : table) {
            // The probe stays outside the scene and dies at the end of the round, so a step can be
            // asked about a place without an overlay and without leaving anything behind for the
            // next kind.
            Node probe("probe");
            TutorialStep* step = addTutorialStep(probe, kind);
            ASSERT_NE(step, nullptr) << kind;
            EXPECT_EQ(step->isItRightPlaceToShowStep(), expected[p]) << kind << " in the " << places[p].name;
        }
    }
}

TEST_F(TutorialTest, EveryKindFindsItsWayFromTheLevel) {
    GameState::setTutorialFinished(true);
    startGame();
    ASSERT_TRUE(runUntil(kLevel));
    // `arrived` is a function because it has to look at the scene after the trip, not when the
    // table is built.
    struct Way {
        const char* kind;
        const char* scene;
        std::function<std::string()> arrived;  // what the scene shows, described
        const char* expected;
    };
    // Reads the type from the list object in the open scene rather than the static setting, so it
    // shows what was really built. The words make a mismatch readable.
    auto listType = [] {
        ObjectRenderer* list = Engine::instance()->findObjectOfType<ObjectRenderer>();
        return std::string(!list ? "no list" : list->sceneType == SceneType::Shop ? "shop" : "storage");
    };
    auto toPlace = [] {
        PlacingScript* placing = PlacingScript::instance();
        return placing && placing->itemToPlace ? placing->itemToPlace->id : std::string("nothing");
    };
    const std::vector<Way> ways = {
        {"ShopCondition", "ShopScene", listType, "shop"},
        {"StorageCondition", "ShopScene", listType, "storage"},
        {"CatDetailsCondition", "CatDetailsScene",
         [] { return CatProfile::cat() ? std::to_string(CatProfile::cat()->id) : "no cat"; }, "1"},
        {"LevelAndItemCondition", kLevel, toPlace, "S_RoundCushion2"},
        {"LevelAndBowlCondition", kLevel, toPlace, "Bowl1"},
    };
    // Each way starts from a freshly loaded level. The probe belongs to the test and not to the
    // scene, so `step` is still valid after the scene it was made in is gone.
    for (const Way& way : ways) {
        GameState::showScene(kLevel, false, false);
        ASSERT_TRUE(runUntil(kLevel));
        frames(3);
        Node probe("probe");
        TutorialStep* step = addTutorialStep(probe, way.kind);
        step->goToRightPlace();
        // For the two kinds that stay on the level the name already matches, so the wait rests on
        // the pending scene, and `arrived` below tells whether the item came along.
        ASSERT_TRUE(runUntil(way.scene)) << way.kind;
        frames(3);
        EXPECT_EQ(way.arrived(), way.expected) << way.kind;
        EXPECT_TRUE(step->isItRightPlaceToShowStep()) << way.kind;
    }
}

// --- resuming ---

TEST_F(TutorialTest, ARestartShowsTheStoredStepInTheSceneItBelongsTo) {
    // Step 5 is a message in the shop: the level's overlay opens the shop, whose overlay shows it.
    GameState::setLastTutorialStep(5);
    startGame();
    ASSERT_TRUE(runUntil("ShopScene"));
    Tutorial* t = shownStep();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->currentStep, 5);
    EXPECT_EQ(messageOf(*t), "Tutorial_StorageIntro");
    // The shop's overlay holds the whole list, so the index is the step number. The inactive
    // neighbour shows that moving on to a step does not leave the previous one visible.
    EXPECT_TRUE(t->steps[5]->node().activeSelf());
    EXPECT_FALSE(t->steps[4]->node().activeSelf());
}

TEST_F(TutorialTest, AStoredStepOutsideTheListNeverBlocksThePlayer) {
    // The value 18 used below is the length of the shipped list, whose last index is 17. Adding or
    // removing a step moves that case.
    struct Case {
        int stored;
        bool finished;  // the tutorial ends at once
        int shown;      // else the step shown
    };
    // Below or beyond the list: the first step that fits the scene shown. Just past the last step
    // (done long ago; the flag was cleared meanwhile): finished, without running the end again.
    for (const Case c : {Case{-3, false, 0}, Case{999, false, 0}, Case{18, true, 0}}) {
        SCOPED_TRACE(c.stored);
        gameContext().reset();
        // `reset` makes an empty store and drops the remote settings, so those have to be handed
        // over and installed again, and the terms and the tutorial flag set again, before the next
        // game starts.
        tp.reset();
        tp.remoteSettings = remote;
        tp.install();
        GameState::acceptTermsOfUse();
        GameState::setTutorialFinished(false);
        GameState::setLastTutorialStep(c.stored);
        // Three days back, so that running the end again, which sets the first launch to the
        // present, would show.
        const DateTime firstLaunch = tp.clock->now().addDays(-3);
        GameState::setFirstLaunchDate(firstLaunch);
        startGame();
        ASSERT_TRUE(runUntil(kLevel));
        if (c.finished) {
            frames(10);
            EXPECT_TRUE(GameState::isTutorialFinished());
            EXPECT_EQ(GameState::getFirstLaunchDate(), firstLaunch);
            EXPECT_EQ(Tutorial::current(), nullptr);
            continue;
        }
        Tutorial* t = shownStep();
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->currentStep, c.shown);
        // The corrected step is stored as well: -3 and 999 both become 0, so the next start no
        // longer meets the bad value.
        EXPECT_EQ(GameState::getLastTutorialStep(), c.shown);
    }
}

// --- taps ---

TEST_F(TutorialTest, OnlyATapOnTheHighlightReachesTheControl) {
    GameState::setLastTutorialStep(2);  // the shop button
    startGame();
    ASSERT_TRUE(runUntil(kLevel));
    Tutorial* t = shownStep();
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(t->currentStep, 2);
    Node* highlight = engine->find("TargetRT");
    ASSERT_NE(highlight, nullptr);
    Node* shop = engine->find("ShopButton");
    // The highlight is a node of the overlay laid over the real button; equal centres show that it
    // was placed on the right control.
    EXPECT_EQ(highlight->worldRect().center(), shop->worldRect().center());
    EXPECT_TRUE(engine->find("Arrow")->activeSelf());

    // The storage button beside it, and an empty spot of the room: swallowed.
    EXPECT_EQ(engine->tapNode("StorageButton"), Engine::TapResult::Blocked);
    engine->pointerDown({540, 1200});
    engine->pointerUp({540, 1200});
    // Half a second, enough for a tap that slipped through to begin a scene change.
    frames(30);
    EXPECT_EQ(engine->currentSceneName(), kLevel);
    EXPECT_EQ(GameState::getLastTutorialStep(), 2);

    // The tap goes to the highlight, not to the button itself; the overlay passes it on, which
    // opens the shop and stores the next step.
    ASSERT_EQ(engine->tapNode("TargetRT"), Engine::TapResult::Delivered);
    ASSERT_TRUE(runUntil("ShopScene"));
    EXPECT_EQ(GameState::getLastTutorialStep(), 3);
    // Counted over the whole test, so the two swallowed taps must not have reported a finished
    // step.
    EXPECT_EQ(tp.analytics->count("c_finished_tutorial_step"), 1);
}

TEST_F(TutorialTest, AControlThatIsMissingFallsBackOnceThenIsSkipped) {
    startGame();
    ASSERT_TRUE(runUntil(kLevel));
    ASSERT_NE(shownStep(), nullptr);
    // A list of our own in the profile page: a message, a control the page does not have, a message.
    CatProfile::cat() = GameState::getCatById(1);
    // Registering the name again puts this scene in place of the real page. It holds only the
    // overlay, so "NoSuchButton" cannot be found.
    engine->registerScene("CatDetailsScene", [](Scene& s) {
        TutorialStepList list;
        for (const auto& [message, target] : std::vector<std::pair<std::string, std::string>>{
                 {"First", ""}, {"", "NoSuchButton"}, {"Last", ""}}) {
            TutorialStepData step;
            step.kind = "CatDetailsCondition";
            step.message = message;
            step.target = target;
            list.steps.push_back(step);
        }
        Tutorial::addToScene(s, list);
    });
    // The stored step now refers to the list above: 0 is "First", 1 the missing control, 2 "Last".
    GameState::setLastTutorialStep(0);
    GameState::showScene("CatDetailsScene", true, false);
    ASSERT_TRUE(runUntil("CatDetailsScene"));
    Tutorial* t = shownStep();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(messageOf(*t), "First");

    // Next stores step 1, whose control is missing, so the overlay shows step 0 again while 1
    // stays stored.
    ASSERT_EQ(engine->tapNode("TutorialNextButton"), Engine::TapResult::Delivered);
    frames(60);
    t = shownStep();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->currentStep, 0) << "back to the step that should have brought the control";
    EXPECT_EQ(GameState::getLastTutorialStep(), 1) << "the fallback is not stored";

    // The second Next tries step 1 again. The fallback has been used by now, so the step is
    // skipped and "Last" comes up.
    ASSERT_EQ(engine->tapNode("TutorialNextButton"), Engine::TapResult::Delivered);
    frames(60);
    t = shownStep();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->currentStep, 2);
    EXPECT_EQ(messageOf(*t), "Last");
}

// --- the end ---

TEST_F(TutorialTest, TheLastStepSetsTheWalletAndTheEndRestartsTheClocks) {
    remote->activateValues({{"SecondVisitorNotification", "true"}});
    // Amounts unlike the expected 300 and 10, and higher, so the checks show that the wallet is
    // set and not added to.
    tp.store->setInt(Keys::money, 1000);
    tp.store->setInt(Keys::gold, 50);
    startGame();
    ASSERT_TRUE(runUntil(kLevel));
    ASSERT_NE(shownStep(), nullptr);
    // The length comes from the running overlay, so the test follows changes to the list. The
    // level is then loaded again, because an overlay picks up the stored step when its scene
    // opens.
    const int last = int(Tutorial::current()->steps.size()) - 1;
    GameState::setLastTutorialStep(last);
    GameState::showScene(kLevel, false, false);
    ASSERT_TRUE(runUntil(kLevel));
    Tutorial* t = shownStep();
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(t->currentStep, last);
    // The wallet has changed as soon as the last step is shown, before the tap; the finished flag
    // waits for the tap.
    EXPECT_EQ(GameState::getMoney(), 300);
    EXPECT_EQ(GameState::getGold(), 10);
    EXPECT_FALSE(GameState::isTutorialFinished());

    // Taken before the tap, so it is the lower bound for the times the end writes. The ten frames
    // after the tap last about 0.17 seconds, well inside the one second allowed below.
    const DateTime end = tp.clock->now();
    ASSERT_EQ(engine->tapNode("TutorialNextButton"), Engine::TapResult::Delivered);
    frames(10);
    EXPECT_TRUE(GameState::isTutorialFinished());
    EXPECT_EQ(Tutorial::current(), nullptr);
    EXPECT_GE(GameState::getFirstLaunchDate(), end);
    EXPECT_LE(GameState::getFirstLaunchDate(), end.addSeconds(1));
    EXPECT_EQ(tp.store->getString(Keys::lastLaunchVersion, ""), tp.appInfo->version());

    // The first visit is planned for both zones, at least ten seconds on; the second visitor's
    // notice is planned for then.
    const DateTime next = GameState::getNextGenerationTime(0);
    EXPECT_EQ(GameState::getNextGenerationTime(1), next);
    // 0.17 minutes are 10.2 seconds.
    EXPECT_GE(next, end.addMinutes(0.17));
    EXPECT_LE(next, end.addMinutes(60));
    // Without this flag an empty list would pass, since the time check runs only for notices of
    // that type.
    bool planned = false;
    for (const UNotification& n : NotificationPlanner::getSavedNotifications())
        if (n.type == NotificationType::SecondVisitor) {
            planned = true;
            EXPECT_EQ(n.scheduledTime(), next);
        }
    EXPECT_TRUE(planned);
}

// The counterpart of the test above: `remote` stays empty, so the setting is absent. The loop at
// the end also passes when nothing at all is planned.
TEST_F(TutorialTest, WithoutTheSettingTheEndPlansNoSecondVisitorNotice) {
    startGame();
    ASSERT_TRUE(runUntil(kLevel));
    ASSERT_NE(shownStep(), nullptr);
    GameState::setLastTutorialStep(int(Tutorial::current()->steps.size()) - 1);
    GameState::showScene(kLevel, false, false);
    ASSERT_TRUE(runUntil(kLevel));
    ASSERT_NE(shownStep(), nullptr);
    ASSERT_EQ(engine->tapNode("TutorialNextButton"), Engine::TapResult::Delivered);
    frames(10);
    EXPECT_TRUE(GameState::isTutorialFinished());
    for (const UNotification& n : NotificationPlanner::getSavedNotifications())
        EXPECT_NE(n.type, NotificationType::SecondVisitor);
}

TEST_F(TutorialTest, AFinishedTutorialBuildsNoOverlay) {
    GameState::setTutorialFinished(true);
    GameState::setLastTutorialStep(3);
    startGame();
    ASSERT_TRUE(runUntil(kLevel));
    frames(10);
    EXPECT_EQ(engine->find("Tutorial"), nullptr);
    // Step 3 is stored when the shop opens, so an overlay that ignored the finished flag could
    // have led the player away from the level.
    EXPECT_EQ(engine->currentSceneName(), kLevel);
}

// The shipped list reads without a problem and every message exists in every language.
TEST(TutorialSteps, TheShippedListIsWhole) {
    const std::string path = std::string(PAWVILLA_ASSETS_DIR) + "/" + Tutorial::kStepsFile + ".json";
    std::ifstream in(path);
    ASSERT_TRUE(in) << path;
    std::stringstream text;
    text << in.rdbuf();
    const TutorialStepList list = readTutorialSteps(text.str(), path);
    // Compared with an empty list rather than tested with `empty()`, so a failure prints the
    // messages.
    EXPECT_EQ(list.errors, std::vector<std::string>{});
    ASSERT_FALSE(list.steps.empty());
    EXPECT_EQ(list.steps.back().kind, "TutorialFinishedCondition");
    for (const char* language : {"EN", "RU", "JP"}) {
        std::ifstream table(std::string(PAWVILLA_ASSETS_DIR) + "/Localization/" + language + ".json");
        const nlohmann::json texts = nlohmann::json::parse(table);
        for (const auto& step : list.steps) {
            // A step with a target has no message to translate.
            if (step.message.empty()) continue;
            EXPECT_TRUE(texts.contains(step.message)) << language << " " << step.message;
        }
        EXPECT_TRUE(texts.contains("Tutorial_Next")) << language;
    }
}

TEST(TutorialSteps, ABrokenListIsReportedWithItsFileAndStep) {
    // Steps are numbered from 0, so the first one is valid and the other three each have one
    // mistake. The reader goes on after an error and reports all three in list order; step 2 is
    // reported for its misspelt key although its kind and message are fine.
    const TutorialStepList list = readTutorialSteps(
        R"({"steps": [{"kind": "LevelCondition", "message": "A"}, {"kind": "Nope", "target": "B"},
                      {"kind": "LevelCondition", "message": "C", "arow": "top"}, {"kind": "LevelCondition"}]})",
        "Steps.json");
    EXPECT_EQ(list.errors, (std::vector<std::string>{
                               "Steps.json: step 1: unknown kind \"Nope\"",
                               "Steps.json: step 2: unknown key \"arow\"",
                               "Steps.json: step 3: a step has either a \"message\" or a \"target\"",
                           }));
}

}  // namespace
}  // namespace pawvilla
