/*
 * Checks the level files that ship with the game: first their data through validateAll(), then
 * each room by opening it and searching the log for complaints.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "game/data/GameState.h"
#include "game/data/Keys.h"
#include "game/data/StartupHooks.h"
#include "game/level/LevelScenes.h"
#include "game/level/PlacingScript.h"
#include "game/level/SpaceToPlaceItem.h"
#include "tests/level/LevelFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"
#include "tests/support/engine/EngineTestKit.h"

namespace pawvilla {
namespace {

class LevelContent : public LevelTest {};

TEST_F(LevelContent, EveryShippedRoomFitsTheCatalogueAndItsPictures) {
    // Compared with an empty list rather than by size, so a failure prints the messages
    // themselves.
    EXPECT_EQ(LevelScenes::validateAll(*engine), std::vector<std::string>{});
}

TEST_F(LevelContent, EveryRoomOpensWithAllItsPlacesAndNoIdTwice) {
    LogCapture logs;
    for (const char* room :
         {"TwoStoriedHouseScene", "OnsenScene", "BeachScene", "GreenRoofScene", "LoftScene"}) {
        SCOPED_TRACE(room);
        ASSERT_TRUE(engine->hasScene(room));
        openLevel(room);
        EXPECT_EQ(engine->currentSceneName(), room);
        ASSERT_NE(PlacingScript::instance(), nullptr);
        // A lower bound, so places can be added to a room without touching the test.
        EXPECT_GE(PlacingScript::instance()->getActiveSpaces().size(), 10u);
        EXPECT_EQ(engine->find("LevelDataError"), nullptr);
    }
    EXPECT_FALSE(logs.contains("already used"));
    EXPECT_FALSE(logs.contains("no motion"));
    EXPECT_FALSE(engine->hasScene("NoSuchScene"));
    // The path leads to an existing room, yet a scene is known by its plain name alone.
    EXPECT_FALSE(engine->hasScene("../Levels/TwoStoriedHouseScene"));
}

}  // namespace
}  // namespace pawvilla
