/*
 * Drives the game one fixed step at a time, moving the fake clock and the engine together so that
 * timing in tests is exact. A test starts the engine, runs frames until a scene is reached, and
 * may end the process and start again. The game context is reset between such runs, while tp lives
 * as long as the test and carries the store and clock across.
 */
#include "tests/startup/StartupFixture.h"

#include "base/Log.h"
#include "game/data/CloudSettings.h"
#include "game/data/GameContext.h"
#include "game/data/GameState.h"
#include "game/data/Keys.h"
#include "game/data/MainThreadQueue.h"
#include "game/data/StartupHooks.h"
#include "game/menus/GlobalPauseListener.h"
#include "game/scenes/GameScenes.h"
#include "platform/Platform.h"
#include "tests/support/PastTheTutorial.h"

namespace pawvilla {
namespace {

void forgetProcessState() {
    gameContext().reset();
}

}  // namespace

StartupTest::StartupTest() {
    forgetProcessState();
    audio = std::make_shared<FakeAudio>(4, PAWVILLA_ASSETS_DIR);
    audio->followPlatformClock();
    platform().audio = audio;
}

// The subscription goes before the engine whose event it listens to. Debug logging is switched
// back on for whichever test runs next in this program.
StartupTest::~StartupTest() {
    sceneWatch_.reset();
    engine.reset();
    forgetProcessState();
    log::setDebugEnabled(true);
}

void StartupTest::startGame() {
    EngineConfig config;
    config.assetsRoot = PAWVILLA_ASSETS_DIR;
    config.screenSize = {540, 960};
    engine = std::make_unique<Engine>(config);
    registerGameScenes(*engine);
    // Subscribed before loadScene, so scene changes are recorded from the loader on.
    sceneWatch_ = engine->sceneChanged.subscribe(
        [this](const std::string&, const std::string& now) { scenesShown.push_back(now); });
    engine->loadScene("LevelLoaderScene");
}

void StartupTest::endProcess() {
    sceneWatch_.reset();
    engine.reset();
    forgetProcessState();
    platform().audio = audio;
    scenesShown.clear();
}

// The clock moves first, so code run by this frame already reads the new time; 60 calls make one
// second.
void StartupTest::frame() {
    tp.clock->advanceSeconds(1.0 / 60.0);
    engine->frame(1.0f / 60.0f);
}

void StartupTest::frames(int n) {
    for (int i = 0; i < n; ++i) frame();
}

// Looks before each step, so no frame runs if the scene is already up with no other pending. The
// default limit of 30 frames is half a second.
bool StartupTest::runUntilScene(const std::string& scene, int limit) {
    for (int i = 0; i < limit; ++i) {
        if (engine->currentSceneName() == scene && engine->pendingSceneName().empty()) return true;
        frame();
    }
    return engine->currentSceneName() == scene;
}

// No frame runs during the absence: the clock jumps in one step between pause and resume.
void StartupTest::pauseFor(TimeSpan away) {
    engine->pause();
    tp.clock->advance(away);
    engine->resume();
}

std::string StartupTest::currentScene() const {
    return engine ? engine->currentSceneName() : "";
}

std::string StartupTest::acceptedPlayerAtLevel() {
    GameState::acceptTermsOfUse();
    // A returning player has been through the tutorial, unless the test says otherwise.
    if (!tp.store->hasKey(Keys::tutorialFinished)) startPastTheTutorial();
    startGame();
    const std::string level = GameState::getLevel();
    EXPECT_TRUE(runUntilScene(level));
    return level;
}

}  // namespace pawvilla
