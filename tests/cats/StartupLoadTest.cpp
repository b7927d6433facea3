// The loader scene reads the cat data through the loader the game registers with its scenes.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/Engine.h"
#include "game/cats/CatRoster.h"
#include "game/data/CloudSettings.h"
#include "game/data/GameContext.h"
#include "game/data/GameState.h"
#include "game/data/MainThreadQueue.h"
#include "game/data/StartupHooks.h"
#include "game/menus/GlobalPauseListener.h"
#include "game/scenes/GameScenes.h"
#include "tests/cats/CatsFixture.h"
#include "tests/support/FakeAudio.h"
#include "tests/support/LogCapture.h"

namespace pawvilla {
namespace {

// The game context outlives a single test, so a roster loaded by an earlier one would otherwise
// hide whether this start-up read the file.
void forgetProcessState() {
    gameContext().reset();
}

class CatsAtStartUp : public CatsTest {
protected:
    CatsAtStartUp() {
        forgetProcessState();
        platform().audio = std::make_shared<FakeAudio>(4, PAWVILLA_ASSETS_DIR);
    }
    ~CatsAtStartUp() override {
        // The engine goes first, while the context still exists. Left to the member's own
        // destruction, it would go only after this body had reset the context.
        game.reset();
        forgetProcessState();
    }

    void startGame(const std::filesystem::path& assetsRoot) {
        EngineConfig config;
        config.assetsRoot = assetsRoot;
        game = std::make_unique<Engine>(config);
        registerGameScenes(*game);
        game->loadScene("LevelLoaderScene");
        // The loader's work is spread over frames, so a few are run. The fake clock and the frame
        // step advance by the same sixtieth of a second.
        for (int i = 0; i < 5; ++i) {
            tp.clock->advanceSeconds(1.0 / 60.0);
            game->frame(1.0f / 60.0f);
        }
    }

    std::unique_ptr<Engine> game;
};

TEST_F(CatsAtStartUp, TheShippedRosterIsLoadedByTheLoaderScene) {
    startGame(PAWVILLA_ASSETS_DIR);
    EXPECT_TRUE(CatRoster::isLoaded());
    // A lower limit, so adding cats to the roster does not break the test.
    EXPECT_GE(GameState::getAllCats().size(), 60u);
}

TEST_F(CatsAtStartUp, ABrokenRosterIsReportedWithItsFile) {
    // The id is left open on the third line, which gives the ":3" below.
    writeTextFile(assets.file("cats.xml"), "<CatCollection>\n<cats>\n<cat><id>1</cat>");
    writeTextFile(assets.file("Images/Cats/cats.json"),
                  R"({"animations": [{"name": "A", "animations": ["B"]}]})");
    LogCapture logs;

    // The loader scene has to catch the error and log it; if it escaped from a frame, this call
    // would throw and fail the test.
    startGame(assets.path());

    EXPECT_TRUE(logs.contains("Loading cats failed: the cat data cannot be used:"));
    EXPECT_TRUE(logs.contains(assets.file("cats.xml") + ":3: malformed XML"));
    EXPECT_TRUE(GameState::getAllCats().empty());
}

}  // namespace
}  // namespace pawvilla
