#pragma once
// The process-wide set of platform services. Hosts install real ones at start; tests install
// fakes and reset between tests. Game code reaches the platform only through here.
#include <memory>

#include "platform/Analytics.h"
#include "platform/AppInfo.h"
#include "platform/Audio.h"
#include "platform/Capture.h"
#include "platform/Clock.h"
#include "platform/KeyValueStore.h"
#include "platform/LinkOpener.h"
#include "platform/Localization.h"
#include "platform/RemoteSettings.h"

namespace pawvilla {

struct Platform {
    std::shared_ptr<KeyValueStore> store;
    std::shared_ptr<Clock> clock;
    std::shared_ptr<AppInfo> appInfo;
    std::shared_ptr<Analytics> analytics;
    std::shared_ptr<Localization> localization;
    std::shared_ptr<LinkOpener> links;
    std::shared_ptr<RemoteSettings> remoteSettings;
    std::shared_ptr<Audio> audio;
    std::shared_ptr<Capture> capture;  // reading back the screen (photos)
};

// The installed platform. Accessing a service that was not installed is a programming error
// caught at once (an assertion), not a silent no-op.
Platform& platform();
void installPlatform(Platform p);

}  // namespace pawvilla
