/*
 * These tests cover what registerLevelScenes() leaves in the start-up hooks: the loader named
 * "levels", which checks the level files, and the request for the rating popup. They do without
 * the LevelTest fixture and build an engine on a temporary folder, so that they choose which level
 * files exist. LevelScenes and the hooks are shared by the whole process, so they are reset before
 * registering and at the end of a test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "game/data/GameState.h"
#include "game/data/Keys.h"
#include "game/data/StartupHooks.h"
#include "game/level/LevelScenes.h"
#include "game/level/PlacingScript.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestPlatform.h"
#include "tests/support/engine/EngineTestKit.h"

namespace pawvilla {
namespace {

TEST(LevelFiles, ABrokenLevelStopsWithTheFileAndTheEntryInsteadOfOpening) {
    TestPlatform tp;
    TempDir dir;
    // The id f1 is used twice: in the first group and again as the second place of StartRoom.
    // Groups are counted from 0, so the message has to name spaceGroups[1].
    writeTextFile(std::filesystem::path(dir.path()) / "Levels/Broken.json", R"({
      "scene": "Broken", "pictures": {"backdrop": "b", "room": "r"},
      "extensionZone": {"x": 0, "y": 0, "w": 10, "h": 10},
      "spaceGroups": [
        {"name": "ExtensionZone", "spaceForBowl": "f1", "spaces": [{"uniqueId": "f1", "spaceForFood": true, "x": 1, "y": 1, "w": 1, "h": 1}]},
        {"name": "StartRoom", "spaceForBowl": "f2", "spaces": [{"uniqueId": "f2", "spaceForFood": true, "x": 1, "y": 500, "w": 1, "h": 1},
                                                               {"uniqueId": "f1", "x": 5, "y": 500, "w": 1, "h": 1}]}]})");
    LevelScenes::reset();
    resetStartupHooks();
    TestEngine te(dir.path());
    registerLevelScenes(*te, nullptr);
    LogCapture logs;

    // The start-up look over the level files reports it.
    bool levelsChecked = false;
    for (const StartupLoader& loader : startupHooks().loaders)
        if (loader.name == "levels") {
            levelsChecked = true;
            EXPECT_THROW(loader.load(), std::runtime_error);
        }
    // Without the flag, a loader that was missing or renamed would skip the check above unnoticed.
    EXPECT_TRUE(levelsChecked);

    // The same fault met on opening must not throw: the scene loads, but shows the error text and
    // has no PlacingScript.
    te->loadScene("Broken");
    te.frames(2);
    EXPECT_EQ(te->currentSceneName(), "Broken");
    EXPECT_EQ(PlacingScript::instance(), nullptr);
    Node* error = te->find("LevelDataError");
    ASSERT_NE(error, nullptr);
    const std::string shownText = error->getComponentInChildren<Text>()->text();
    EXPECT_NE(shownText.find("Levels/Broken.json: spaceGroups[1] place \"f1\": id \"f1\" is already used"),
              std::string::npos)
        << shownText;
    EXPECT_TRUE(logs.contains("Levels/Broken.json: spaceGroups[1] place \"f1\""));
    LevelScenes::reset();
    resetStartupHooks();
}

TEST(LevelFiles, AtTheColdStartANewSaveHasItsTutorialAheadAndTheRatingRequestWaits) {
    TestPlatform tp;
    TempDir dir;
    resetStartupHooks();
    TestEngine te(dir.path());
    registerLevelScenes(*te, nullptr);
    // Runs the start-up check as often as needed, each time on the save as it is at that moment.
    auto levels = [] {
        for (const StartupLoader& loader : startupHooks().loaders)
            if (loader.name == "levels") loader.load();
    };
    levels();
    // The tutorial leads a new player: nothing at start-up marks it finished.
    EXPECT_FALSE(GameState::isTutorialFinished());

    // The start-up's request for the rating popup waits for the next level opening.
    ASSERT_TRUE(startupHooks().requestRatingPopup);
    startupHooks().requestRatingPopup();
    EXPECT_TRUE(PlacingScript::requests().showRating);
    // The request is static and would otherwise wait for a level opened by a later test.
    PlacingScript::resetRequests();

    // A save that says otherwise (every save from before the tutorial) is left as it is.
    tp.store->setInt(Keys::tutorialFinished, 1);
    levels();
    EXPECT_TRUE(GameState::isTutorialFinished());
    tp.store->deleteKey(Keys::tutorialFinished);
    // A first launch date without the tutorial key must not make the loader take the tutorial for
    // finished.
    GameState::setFirstLaunchDate(tp.clock->now());
    levels();
    EXPECT_FALSE(GameState::isTutorialFinished());
    resetStartupHooks();
}

}  // namespace
}  // namespace pawvilla
