#include "tests/support/TestPlatform.h"

#include "platform/HeadlessPlatform.h"

namespace pawvilla {

TestPlatform::TestPlatform() {
    reset();
}

TestPlatform::~TestPlatform() {
    // The game forgets its state while the fakes it may still talk to are in place.
    context.reset();
    installPlatform({});
}

void TestPlatform::install() {
    HeadlessPlatformOptions headless;
    headless.store = store;
    Platform p = makeHeadlessPlatform(headless).platform;
    p.clock = clock;
    p.appInfo = appInfo;
    p.analytics = analytics;
    p.localization = localization;
    p.links = links;
    p.notifications = notifications;
    if (remoteSettings) p.remoteSettings = remoteSettings;  // else the built-in values only
    installPlatform(std::move(p));
}

void TestPlatform::reset() {
    store = std::make_shared<MemoryKeyValueStore>();
    clock = std::make_shared<FakeClock>();
    appInfo = std::make_shared<FakeAppInfo>();
    analytics = std::make_shared<RecordingAnalytics>();
    localization = std::make_shared<FakeLocalization>();
    links = std::make_shared<FakeLinkOpener>();
    notifications = std::make_shared<FakeLocalNotifications>();
    remoteSettings.reset();
    install();
}

}  // namespace pawvilla
