#pragma once
// The process-wide set of platform services. Hosts compose theirs with one of the functions in
// platform/Composition.h and install it at start; tests install fakes and reset between tests.
// Game code reaches the platform only through here.
//
// Every service starts as its null implementation (platform/null), so a host installs only what
// it really has and a service is never missing. A port a host explicitly emptied stops the
// game, naming the port, at installation and at the first use.
//
// A new port is its interface beside these, its null in platform/null (set in Platform()), its
// real implementation, and one line in the composition of each kind of host that has one
// (makeDesktopPlatform; the headless hosts keep the null).
#include <memory>

#include "platform/Advertising.h"
#include "platform/Analytics.h"
#include "platform/AppInfo.h"
#include "platform/Audio.h"
#include "platform/Capture.h"
#include "platform/Clock.h"
#include "platform/CloudDatabase.h"
#include "platform/KeyValueStore.h"
#include "platform/LinkOpener.h"
#include "platform/LocalNotifications.h"
#include "platform/Localization.h"
#include "platform/Port.h"
#include "platform/RemoteSettings.h"
#include "platform/Share.h"
#include "platform/SignIn.h"

namespace pawvilla {

struct Platform {
    Platform();  // every port with its null implementation

    Port<KeyValueStore> store;  // the save; by default in memory only
    Port<Clock> clock;          // by default the machine's clock
    Port<AppInfo> appInfo;
    Port<Analytics> analytics;
    Port<Localization> localization;
    Port<LinkOpener> links;
    Port<RemoteSettings> remoteSettings;  // by default only the built-in values
    Port<Audio> audio;
    Port<Capture> capture;  // reading back the screen (photos)
    Port<Share> share;      // handing a photo to the system
    Port<LocalNotifications> notifications;
    Port<Advertising> ads;
    Port<SignIn> signIn;
    Port<CloudDatabase> cloud;

    // The name of the first port left empty, or null when every port holds a service.
    const char* missingPort() const;
};

// The installed platform.
Platform& platform();
// Installs `p`; a port left empty is a programming error of the host, reported with its name.
void installPlatform(Platform p);

}  // namespace pawvilla
