#pragma once
// Gift tests run the real gifts screen from the game's assets on an engine whose wall clock is
// the platform's fake clock, next to two small screens of their own:
//   "Level"  the gift button ("GiftsButton") and both balances ("Money", "Gold")
//   "Shop"   both balances only
// Every scene carries the sound player, which plays into a fake audio.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "game/data/Gift.h"
#include "platform/remote/MemoryRemoteSettings.h"
#include "tests/support/FakeAudio.h"
#include "tests/support/TestPlatform.h"

namespace pawvilla {

class GiftButton;
class GiftsRenderer;
class MoneyIndicator;
class Node;
class Text;

class GiftsTest : public ::testing::Test {
public:
    GiftsTest();
    ~GiftsTest() override;

    // Opens a scene and runs the frames until its objects have started.
    void open(const std::string& scene);
    // A scene asked for switches at the end of one frame; its objects start in the next.
    void arrive();
    void frame(float dt = 0.05f);
    // Frames of `dt` seconds until `seconds` have passed.
    void run(double seconds, float dt = 0.05f);

    // The active node of that name, or null.
    Node* find(const std::string& name);
    Engine::TapResult tap(const std::string& name);
    // The text shown by the node at `path` (below the scene root), or "<none>".
    std::string textAt(const std::string& path);

    GiftButton* giftButton();
    GiftsRenderer* renderer();
    // The indicator of the current scene for that currency.
    MoneyIndicator* indicator(bool gold);
    // Texts of the floating differences alive under an indicator.
    std::vector<std::string> floating(bool gold);

    void setBalances(int silver, int gold);
    std::vector<std::string> soundsPlayed() const;

    TestPlatform tp;
    std::shared_ptr<MemoryRemoteSettings> remote = std::make_shared<MemoryRemoteSettings>();
    std::shared_ptr<FakeAudio> audio = std::make_shared<FakeAudio>(4, PAWVILLA_ASSETS_DIR);
    std::unique_ptr<Engine> engine;
};

}  // namespace pawvilla
