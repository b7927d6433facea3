#pragma once
// A headless game for start-up tests: the fakes of the platform, a fake clock that moves with
// the frames, the real engine with the game's scenes, and a record of the scenes shown.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/Event.h"
#include "engine/Engine.h"
#include "tests/support/FakeAudio.h"
#include "tests/support/TestPlatform.h"

namespace pawvilla {

class StartupTest : public ::testing::Test {
protected:
    StartupTest();
    ~StartupTest() override;

    // Makes the engine, registers the scenes and opens the loader (the cold start of a process).
    void startGame();
    // Ends the process: the engine goes, the in-memory state of the game is forgotten, the save
    // stays.
    void endProcess();

    // One frame of 1/60 s, with the clock moving alongside.
    void frame();
    void frames(int n);
    // Frames until `scene` is shown (at most `limit`); false when it never came.
    bool runUntilScene(const std::string& scene, int limit = 30);

    // The game goes to the background, stays away for `away`, and comes back.
    void pauseFor(TimeSpan away);

    std::string currentScene() const;
    std::string acceptedPlayerAtLevel();  // starts the game as a returning player at the level

    TestPlatform tp;
    std::shared_ptr<FakeAudio> audio;
    std::unique_ptr<Engine> engine;
    std::vector<std::string> scenesShown;

private:
    Subscription sceneWatch_;
};

}  // namespace pawvilla
