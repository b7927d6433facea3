#pragma once
// A clean process for each settings test: fresh fakes, no snapshot, no sync run yet, an empty
// main-thread queue, and an in-memory settings service the test can serve values from.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "game/data/CloudSettings.h"
#include "game/data/GameContext.h"
#include "game/data/MainThreadQueue.h"
#include "platform/remote/MemoryRemoteSettings.h"
#include "tests/support/TestPlatform.h"

namespace pawvilla {

class SettingsTest : public ::testing::Test {
protected:
    SettingsTest() {
        gameContext().reset();
        remote = std::make_shared<MemoryRemoteSettings>();
        tp.remoteSettings = remote;
        tp.install();
    }
    ~SettingsTest() override { gameContext().reset(); }

    // The served values become active, as after a successful fetch and activation.
    void activate(std::map<std::string, std::string> values) { remote->activateValues(std::move(values)); }

    TestPlatform tp;
    std::shared_ptr<MemoryRemoteSettings> remote;
};

}  // namespace pawvilla
