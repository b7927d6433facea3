#pragma once
// Installs a fresh set of fakes into `platform()` and a fresh game context for one test, and
// leaves the null services behind, so no test sees another's services, saved values or game
// state, even when all of them run in one process.
//
//   TestPlatform tp;
//   tp.clock->advanceMinutes(5);
//   tp.store->setInt("money", 10);
#include <memory>

#include "game/data/GameContext.h"
#include "platform/Platform.h"
#include "platform/store/MemoryKeyValueStore.h"
#include "tests/support/FakeAppInfo.h"
#include "tests/support/FakeClock.h"
#include "tests/support/FakeLinkOpener.h"
#include "tests/support/FakeLocalNotifications.h"
#include "tests/support/FakeLocalization.h"
#include "tests/support/RecordingAnalytics.h"

namespace pawvilla {

class TestPlatform {
public:
    TestPlatform();
    ~TestPlatform();
    TestPlatform(const TestPlatform&) = delete;
    TestPlatform& operator=(const TestPlatform&) = delete;

    std::shared_ptr<MemoryKeyValueStore> store;
    std::shared_ptr<FakeClock> clock;
    std::shared_ptr<FakeAppInfo> appInfo;
    std::shared_ptr<RecordingAnalytics> analytics;
    std::shared_ptr<FakeLocalization> localization;
    std::shared_ptr<FakeLinkOpener> links;
    std::shared_ptr<FakeLocalNotifications> notifications;
    // Left empty (the built-in values only): tests that need remote settings install their own
    // before calling `install`.
    std::shared_ptr<RemoteSettings> remoteSettings;

    // Puts the members above into `platform()` again, after a test replaced one of them.
    void install();
    // Fresh fakes for everything (a new install of the game, as far as the platform can tell).
    // The game context is left alone: `gameContext().reset()` is a new process.
    void reset();

    GameContext context;

private:
    GameContextScope contextScope_{context};
};

}  // namespace pawvilla
