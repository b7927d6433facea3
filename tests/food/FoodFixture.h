#pragma once
// Fresh fakes and an engine on a small resource folder with two food kinds' fill pictures, for
// the food tests.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "platform/remote/MemoryRemoteSettings.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestPlatform.h"
#include "tests/support/engine/EngineTestKit.h"

namespace pawvilla {

class Bowl;

class FoodTest : public ::testing::Test {
protected:
    FoodTest();
    ~FoodTest() override;

    // A shown bowl of kind `id` with `pictures` fill pictures ("<id>_0" empty ... full).
    Bowl& showBowl(const std::string& id, int pictures = 5);
    // The name of the picture a bowl shows now.
    static std::string picture(const Bowl& bowl);
    // Serves these remote settings from now on.
    void settings(std::map<std::string, std::string> values);
    Node& root();

    TestPlatform tp;
    TempDir assets;
    std::unique_ptr<Engine> engine;
};

}  // namespace pawvilla
