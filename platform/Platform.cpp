/*
 * Holds the one platform the program uses and hands it out by reference. A new Platform starts
 * with a service in each port, so a host may replace just some of them. installPlatform() checks
 * that no port was emptied before it replaces the current platform, and an empty one ends the
 * program with its name.
 */
#include "platform/Platform.h"

#include <cstdio>
#include <cstdlib>

#include "platform/null/NullServices.h"
#include "platform/real/SystemClock.h"
#include "platform/remote/NoRemoteSettings.h"
#include "platform/store/MemoryKeyValueStore.h"

namespace pawvilla {
namespace {
// Built on first use, so code running during static initialisation can already ask for it.
Platform& storage() {
    static Platform p;
    return p;
}
}  // namespace

void missingPlatformService(const char* name) {
    std::fprintf(stderr,
                 "pawvilla: the platform has no \"%s\" service: the host emptied that port. Leave it with "
                 "its null implementation or install a real one.\n",
                 name);
    // abort() need not flush open streams, so the message is pushed out first.
    std::fflush(stderr);
    std::abort();
}

Platform::Platform()
    : store("store", std::make_shared<MemoryKeyValueStore>()),
      clock("clock", std::make_shared<SystemClock>()),
      appInfo("appInfo", std::make_shared<NullAppInfo>()),
      analytics("analytics", std::make_shared<NullAnalytics>()),
      localization("localization", std::make_shared<NullLocalization>()),
      links("links", std::make_shared<NullLinkOpener>()),
      remoteSettings("remoteSettings", std::make_shared<NoRemoteSettings>()),
      audio("audio", std::make_shared<NullAudio>()),
      capture("capture", std::make_shared<NullCapture>()),
      share("share", std::make_shared<NullShare>()),
      notifications("notifications", std::make_shared<NullNotifications>()),
      ads("ads", std::make_shared<NullAdvertising>()),
      signIn("signIn", std::make_shared<NullSignIn>()),
      cloud("cloud", std::make_shared<NullCloudDatabase>()) {}

// With several ports empty, the first in the order listed here is named; null means all are
// filled. A port added to Platform must be added to this list too, or its absence goes unnoticed.
const char* Platform::missingPort() const {
    auto missing = [](const auto& port) -> const char* { return port ? nullptr : port.name(); };
    for (const char* name :
         {missing(store), missing(clock), missing(appInfo), missing(analytics), missing(localization),
          missing(links), missing(remoteSettings), missing(audio), missing(capture), missing(share),
          missing(notifications), missing(ads), missing(signIn), missing(cloud)})
        if (name) return name;
    return nullptr;
}

Platform& platform() {
    return storage();
}

void installPlatform(Platform p) {
    if (const char* missing = p.missingPort()) missingPlatformService(missing);
    storage() = std::move(p);
}

}  // namespace pawvilla
