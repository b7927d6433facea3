#pragma once
// A game on the small goods catalogue of tests/goods/fixtures (items Basket, Sofa, Lamp, ...;
// rooms TwoStoriedHouseScene and GardenScene) with the sign-in controller running in a scene
// and a scriptable cloud.
#include <gtest/gtest.h>

#include <memory>

#include "game/auth/AuthController.h"
#include "tests/auth/FakeCloud.h"
#include "tests/support/TestPlatform.h"
#include "tests/support/engine/EngineTestKit.h"

namespace pawvilla {

class AuthTest : public ::testing::Test {
protected:
    AuthTest();
    ~AuthTest() override;

    // A few frames: completions handed to the main thread run, and a due merge with them.
    void frames(int n = 3) { engine->frames(n); }
    std::vector<std::string> stored(const char* key) const;
    // Stores what the player owns as if bought earlier (no cloud access).
    void own(const std::vector<std::string>& items, const std::vector<std::string>& levels = {});
    void signedInAs(const std::string& userId);
    // The cloud's copy of the player's save, parsed.
    std::string cloudJson(const std::string& userId) const;

    TestPlatform tp;
    std::unique_ptr<TestEngine> engine;
    std::shared_ptr<FakeCloud> cloud = std::make_shared<FakeCloud>();
    AuthController* auth = nullptr;
};

}  // namespace pawvilla
