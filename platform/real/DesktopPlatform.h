#pragma once
// The platform services of the desktop and headless hosts, put together in one place: the save in
// the data folder (or in memory when it cannot be used), the system clock, app info with this
// start counted, analytics to a local file in the state folder, JSON localisation and xdg-open links. Remote
// settings and sound are left for the host to add.
#include <string>

#include "platform/Platform.h"
#include "platform/real/DesktopAppInfo.h"
#include "platform/store/SqliteKeyValueStore.h"

namespace pawvilla {

struct DesktopPlatformOptions {
    std::string dataFolder;   // empty: dataFolderPath()
    std::string stateFolder;  // empty: stateFolderPath(), or the data folder when that is given
    std::string savePath;     // empty: "<data folder>/save.db"
    std::string version = PAWVILLA_DEFAULT_APP_VERSION;
};

struct DesktopPlatform {
    Platform platform;
    SaveOpenStatus saveStatus;
    bool saveOnDisk = false;
    // What the player should be told at start (an unreadable save kept aside, progress that will
    // not be kept); empty when all is well.
    std::string notice;
};

// Counts an application start: call once per process.
DesktopPlatform makeDesktopPlatform(const DesktopPlatformOptions& options = {});

}  // namespace pawvilla
