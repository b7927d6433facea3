#pragma once
// Installs a fresh set of fakes into `platform()` for one test and leaves the null services
// behind, so no test sees another's services or saved values.
//
//   TestPlatform tp;
//   tp.clock->advanceMinutes(5);
//   tp.store->setInt("money", 10);
#include <memory>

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
    void reset();
};

}  // namespace pawvilla
