#include "game/menus/MigrationHelper.h"

#include <string>

#include "base/Version.h"
#include "game/data/CloudSettings.h"
#include "game/data/GameState.h"
#include "game/data/Keys.h"
#include "game/data/PrefsCodec.h"
#include "platform/Platform.h"

namespace pawvilla {

void MigrationHelper::checkShopPacks() {
    if (!GameState::isTutorialFinished()) return;

    const auto last = GameState::getLastLaunchVersion();
    auto olderThan = [&](const Version& v) { return !last || *last < v; };

    // Versions before 1.3.5 had the first three packs' items in the shop from the start.
    if (olderThan(Version(1, 3, 5)))
        for (size_t i = 0; i < 3; ++i) GameState::activateShopPack(std::string(shopPacks[i]));

    // 1.5.14 changed how the notification permission is asked for; old players skip the ask.
    if (olderThan(Version(1, 5, 14))) PrefsCodec::SetLong(Keys::askForNotifications, 2);

    // With packs switched off remotely, everything is in the shop at once.
    if (!CloudSettings::getShopPackEnabled())
        for (auto pack : shopPacks) GameState::activateShopPack(std::string(pack));

    GameState::setLastLaunchVersion(platform().appInfo->version());
}

}  // namespace pawvilla
