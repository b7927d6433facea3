#pragma once
// The advertising and the wheel on the game's own templates: a small room with an interface, the
// sound player, the dialog host and the advertising controller, on the fake clock; the
// advertising service is a scriptable fake unless a test installs another.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "platform/remote/MemoryRemoteSettings.h"
#include "tests/support/FakeAdvertising.h"
#include "tests/support/FakeAudio.h"
#include "tests/support/TestPlatform.h"

namespace pawvilla {

class AdController;
class Node;
class WheelOfFortune;

class AdsTest : public ::testing::Test {
public:
    AdsTest();
    ~AdsTest() override;

    void settings(std::map<std::string, std::string> values);
    // Opens "Room" (its interface holds the video button and the interstitial offer) and runs a frame.
    void openRoom();
    void frame(float dt = 1.0f / 60);
    void run(double seconds, float dt = 1.0f / 60);
    Node* find(const std::string& name, bool includeInactive = false);
    bool shown(const std::string& name);
    void tap(const std::string& name);
    AdController& controller();
    WheelOfFortune* wheel();
    int plays(const std::string& soundPath) const;

    TestPlatform tp;
    std::shared_ptr<MemoryRemoteSettings> remote = std::make_shared<MemoryRemoteSettings>();
    std::shared_ptr<FakeAudio> audio = std::make_shared<FakeAudio>(8, PAWVILLA_ASSETS_DIR);
    std::shared_ptr<FakeAdvertising> ads = std::make_shared<FakeAdvertising>();
    std::unique_ptr<Engine> engine;
};

}  // namespace pawvilla
