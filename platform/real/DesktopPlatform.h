#pragma once
// The platform of the desktop game, put together in one place: the save in the data folder (or
// in memory when it cannot be used), the system clock, app info with this start counted,
// analytics to a local file in the state folder, JSON localisation, xdg-open links and the remote
// settings source. What needs the window (sound, reading back the screen) the desktop host adds
// itself.
#include <memory>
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
    std::string settings;  // remote settings: a web address or a JSON file; empty: built-in values
    std::string cloud;     // the cloud service's address; empty: no sign-in, no cloud saves
    // The host's own app info (one that can also hide the window, say); null: a plain one for the
    // data folder. Either way this start is counted.
    std::shared_ptr<DesktopAppInfo> appInfo;
    // Our own house clips as the advertising service; false: none at all.
    bool ads = true;
};

struct DesktopPlatform {
    Platform platform;
    std::shared_ptr<KeyValueStore> store;  // the one in platform.store
    SaveOpenStatus saveStatus;
    bool saveOnDisk = false;
    bool progressKept = false;  // false: whatever is played now is lost at the end
    // Another game holds the save: nothing else was put together and no start was counted; the
    // host must not play.
    bool saveInUse = false;
    // What the player should be told at start (an unreadable save kept aside, progress that will
    // not be kept); empty when all is well.
    std::string notice;
};

// Counts an application start (unless the save is in use): call once per process.
DesktopPlatform makeDesktopPlatform(const DesktopPlatformOptions& options = {});

}  // namespace pawvilla
