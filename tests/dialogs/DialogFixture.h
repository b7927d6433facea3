#pragma once
// Dialog tests run the real templates from the game's assets on an engine whose wall clock is
// the platform's fake clock; every frame advances that clock by the frame time.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "tests/support/FakeAudio.h"
#include "tests/support/TestPlatform.h"

namespace pawvilla {

class DialogManager;
class Node;

class DialogTest : public ::testing::Test {
public:
    DialogTest();
    ~DialogTest() override;

    // Opens a registered scene and runs one frame.
    void open(const std::string& scene);
    // Frames of `dt` seconds until `seconds` have passed.
    void run(double seconds, float dt = 0.05f);
    void frame(float dt = 0.05f);

    DialogManager& host();
    // The active node of that name, or null.
    Node* find(const std::string& name);
    // Taps the node's centre now and expects the tap to reach it.
    void tap(const std::string& name);
    // A point on the shadow, well away from every dialog's panel.
    static constexpr Vec2 kOutside{60, 60};

    TestPlatform tp;
    std::shared_ptr<FakeAudio> audio = std::make_shared<FakeAudio>(4, PAWVILLA_ASSETS_DIR);
    std::unique_ptr<Engine> engine;
};

// Scenes every test can open:
//   "Level"   interface root, a hidden "MenuButton" at the top right, a "BackButton" at the top
//             left, and the dialog host
//   "Shop"    interface root, "BackButton" and the dialog host
//   "Photo"   interface root, "Screenshot" and the dialog host
//   "Bare"    interface root and the dialog host, none of the three buttons
//   "Loader"  the dialog host without an interface root

}  // namespace pawvilla
