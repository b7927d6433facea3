#pragma once
// A clean game for goods tests: fresh fakes, an engine on the small test catalogue in
// tests/goods/fixtures (or another assets folder), remote settings the test can serve, and every
// hook of the placement records recorded in `calls`.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/goods/BowlCarrier.h"
#include "platform/remote/MemoryRemoteSettings.h"
#include "tests/support/TestPlatform.h"
#include "tests/support/engine/EngineTestKit.h"

namespace pawvilla {

class GoodsTest : public ::testing::Test {
protected:
    GoodsTest();
    ~GoodsTest() override;

    static std::filesystem::path fixtures();
    // A new engine on another assets folder (the catalogue is forgotten).
    void useAssets(const std::filesystem::path& root);
    // These settings become active at once, as after a fetch.
    void serve(std::map<std::string, std::string> values);
    // Hooks that write what they were asked into `calls` ("startGeneration p1", "clearVisits").
    void recordHooks();
    // The calls that start with `prefix`.
    std::vector<std::string> callsOf(const std::string& prefix) const;

    std::string stored(const std::string& key) const { return tp.store->getString(key, "<missing>"); }

    TestPlatform tp;
    std::shared_ptr<MemoryRemoteSettings> remote;
    std::unique_ptr<TestEngine> engine;
    std::vector<std::string> calls;
    std::vector<BowlCarrier> handedBowls;
};

}  // namespace pawvilla
