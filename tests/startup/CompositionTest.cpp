#include <gtest/gtest.h>

#include <memory>

#include "game/data/GameContext.h"
#include "game/data/GameState.h"
#include "game/scenes/GameScenes.h"
#include "game/sim/GameSession.h"
#include "platform/HeadlessPlatform.h"
#include "platform/Platform.h"
#include "platform/real/DesktopPlatform.h"
#include "tests/support/EnvGuard.h"
#include "tests/support/TempDir.h"

namespace pawvilla {
namespace {

class Composition : public ::testing::Test {
protected:
    Composition() { gameContext().reset(); }
    ~Composition() override {
        gameContext().reset();
        installPlatform({});
    }
};

// What a new headless host gets from the composition alone: the game starts, shows the terms,
// and once they are accepted reaches the player's room, with nothing installed by hand.
TEST_F(Composition, AHeadlessGameStartsWithNoPortInstalledByHand) {
    HeadlessPlatformOptions options;
    options.start = DateTime::fromYmd(2026, 12, 22, 10, 0, 0);
    options.assetsRoot = PAWVILLA_ASSETS_DIR;
    HeadlessPlatform composed = makeHeadlessPlatform(options);
    auto clock = composed.clock;
    EXPECT_EQ(composed.platform.missingPort(), nullptr);
    EXPECT_TRUE(composed.platform.clock == clock);
    installPlatform(std::move(composed.platform));

    GameSession session(PAWVILLA_ASSETS_DIR, clock);
    ASSERT_NO_THROW(session.open());
    EXPECT_EQ(session.settledScene(), GameState::getLevel());
    EXPECT_TRUE(GameState::isTermsOfUseAccepted());
    EXPECT_GT(clock->frames(), 0);
    session.close();
}

TEST_F(Composition, TheDesktopOneCountsTheStartOnTheHostsOwnAppInfo) {
    TempDir dir;
    EnvGuard xdg("XDG_DATA_HOME", dir.file("xdg").c_str());
    DesktopPlatformOptions options;
    options.dataFolder = dir.file("data");
    options.appInfo = std::make_shared<DesktopAppInfo>(options.dataFolder, "1.6.0");
    options.settings = dir.file("no-such-settings.json");
    DesktopPlatform desktop = makeDesktopPlatform(options);
    EXPECT_EQ(desktop.platform.missingPort(), nullptr);
    EXPECT_TRUE(desktop.platform.appInfo == options.appInfo);
    EXPECT_EQ(options.appInfo->sessionCount(), 1);
    EXPECT_TRUE(desktop.platform.store == desktop.store);
    // The settings source named is the one asked; a file that is not there fails its fetch.
    FetchStatus status = FetchStatus::Pending;
    desktop.platform.remoteSettings->fetch([&](FetchStatus s) { status = s; });
    EXPECT_EQ(status, FetchStatus::Failure);
}

}  // namespace
}  // namespace pawvilla
