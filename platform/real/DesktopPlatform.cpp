/*
 * Makes the folders first, then opens the save, then builds the services that write into those
 * folders or share helpers. A folder that cannot be made is logged and startup goes on. The save
 * decides how far it gets: when it is in use the result carries just the save's fields, so a
 * caller tests saveInUse before using store or platform. One clock then serves the platform, the
 * analytics and the names of shared photos, and one link opener serves both links and sharing.
 */
#include "platform/real/DesktopPlatform.h"

#include <cstdio>

#include "base/Log.h"
#include "platform/cloud/ServiceCloud.h"
#include "platform/real/DataFolder.h"
#include "platform/real/DesktopShare.h"
#include "platform/real/FileAnalytics.h"
#include "platform/real/HouseClipAds.h"
#include "platform/real/JsonLocalization.h"
#include "platform/real/SystemClock.h"
#include "platform/real/XdgLinkOpener.h"
#include "platform/remote/RemoteSettingsSource.h"
#include "platform/store/SaveStore.h"

namespace pawvilla {

DesktopPlatform makeDesktopPlatform(const DesktopPlatformOptions& options) {
    DesktopPlatform out;
    const std::string folder = options.dataFolder.empty() ? dataFolderPath() : options.dataFolder;
    const std::string savePath = options.savePath.empty() ? folder + "/save.db" : options.savePath;
    if (auto problem = ensureFolder(folder)) log::warning(*problem);
    // A given data folder takes the state with it: with dataFolder "/tmp/a" and no stateFolder,
    // state is "/tmp/a" as well, and the move below gets the same path twice. An explicit
    // stateFolder wins over both.
    const std::string state = !options.stateFolder.empty() ? options.stateFolder
                              : options.dataFolder.empty() ? stateFolderPath()
                                                           : folder;
    if (auto problem = ensureFolder(state)) log::warning(*problem);
    moveStateOutOfDataFolder(folder, state);

    OpenedSave save = openSaveOrMemory(savePath);
    out.saveStatus = save.status;
    out.saveOnDisk = save.onDisk;
    out.progressKept = save.progressKept;
    out.saveInUse = save.inUse;
    if (save.inUse) return out;
    // A save on disk that opened normally and keeps progress passes both tests and leaves the
    // notice empty.
    if (!save.onDisk) {
        out.notice = save.status.message + " Your progress will not be kept this time.";
    } else if (!save.progressKept || save.status.code == SaveStatus::Recovered) {
        out.notice = save.status.message;
    }

    auto clock = std::make_shared<SystemClock>();
    auto appInfo =
        options.appInfo ? options.appInfo : std::make_shared<DesktopAppInfo>(folder, options.version);
    // This has to stay below the return for a save in use, or a refused second game would count as
    // a start.
    appInfo->recordStart();

    out.store = save.store;
    out.platform.store = save.store;
    out.platform.clock = clock;
    out.platform.appInfo = appInfo;
    out.platform.analytics = std::make_shared<FileAnalytics>(state, clock);
    out.platform.localization = std::make_shared<JsonLocalization>();
    auto links = std::make_shared<XdgLinkOpener>();
    out.platform.links = links;
    // The lambda holds its own reference to the clock, so the clock lives as long as the share
    // does. Zero-padded fields, largest unit first, make the names sort by time.
    out.platform.share = std::make_shared<DesktopShare>(links, std::make_shared<ProcessRunner>(), [clock] {
        const DateTime t = clock->now();
        char buf[32];
        std::snprintf(buf, sizeof buf, "%04d-%02d-%02d-%02d-%02d-%02d", t.year(), t.month(), t.day(),
                      t.hour(), t.minute(), t.second());
        return std::string(buf);
    });
    out.platform.remoteSettings = createRemoteSettings(options.settings);
    if (!options.cloud.empty()) {
        if (auto why = CloudHttp::checkUrl(options.cloud)) {
            log::warning("--cloud: " + *why + "; playing without sign-in");
        } else {
            // The sessions belong to this save: another save signs in on its own.
            auto cloud = std::make_shared<ServiceCloud>(
                ServiceCloud::Options{options.cloud, savePath + ".cloud-session", ""});
            // One object fills both roles, so cloud saves use the session that signing in made.
            out.platform.signIn = cloud;
            out.platform.cloud = cloud;
        }
    }
    if (options.ads) out.platform.ads = std::make_shared<HouseClipAds>();
    return out;
}

}  // namespace pawvilla
