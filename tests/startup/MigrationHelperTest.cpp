/*
 * Checks the step that brings a player's stored state up to the running version. Each test first
 * writes the tutorial flag, the version of the last run and sometimes a remote switch, then calls
 * checkShopPacks() and reads packs, event times and counters back through GameState, PrefsCodec
 * and the store. The order matters: the step replaces the stored version with the running one, so
 * a second call sees a player who is already up to date.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "game/data/CloudSettings.h"
#include "game/data/GameContext.h"
#include "game/data/GameState.h"
#include "game/data/Keys.h"
#include "game/data/PrefsCodec.h"
#include "game/menus/MigrationHelper.h"
#include "platform/remote/MemoryRemoteSettings.h"
#include "tests/support/TestPlatform.h"

namespace pawvilla {
namespace {

class MigrationHelperTest : public ::testing::Test {
protected:
    void SetUp() override {
        gameContext().reset();
        tp.appInfo->versionText = "1.6.0";
    }
    void TearDown() override { gameContext().reset(); }

    // An empty optional leaves the key absent, which is a different case from a stored empty
    // string; the version table covers both.
    void storedVersion(const std::optional<std::string>& v) {
        if (v) tp.store->setString(Keys::lastLaunchVersion, *v);
    }
    // Counts within MigrationHelper::shopPacks, so a pack activated outside that list would not
    // show up here.
    int activatedPacks() const {
        int n = 0;
        for (auto pack : MigrationHelper::shopPacks)
            if (GameState::isPackActivated(std::string(pack))) ++n;
        return n;
    }
    // The settings object has to be in tp before install() is called. The stored player state is
    // written earlier and must still be there afterwards.
    void packsSwitchedOff() {
        auto settings = std::make_shared<MemoryRemoteSettings>();
        settings->activateValues({{"ShopPackEnabled", "false"}});
        tp.remoteSettings = settings;
        tp.install();
    }

    TestPlatform tp;
};

struct VersionCase {
    std::optional<std::string> stored;
    bool firstThreePacks;
    bool notificationCounter;
};

// The rows sit on both sides of two limits: 1.3.4 still gets the first three packs and 1.3.5 does
// not, 1.5.13 still gets the notification counter and 1.5.14 does not. An absent, empty or
// unreadable version counts as older than both.
TEST_F(MigrationHelperTest, StepsDependOnTheVersionOfTheLastRun) {
    const VersionCase cases[] = {
        {std::nullopt, true, true}, {"", true, true},        {"1.3.4", true, true},
        {"1.3", true, true},        {"1.3.5", false, true},  {"1.5.13", false, true},
        {"1.5.14", false, false},   {"1.6.0", false, false}, {"not a version", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored.value_or("(none)"));
        // Without the reset, packs activated by one row would be counted in the next. The tutorial
        // flag has to follow it, as the step does nothing without that flag.
        tp.reset();
        GameState::setTutorialFinished(true);
        storedVersion(c.stored);

        MigrationHelper::checkShopPacks();

        EXPECT_EQ(activatedPacks(), c.firstThreePacks ? 3 : 0);
        if (c.firstThreePacks) {
            for (int i = 0; i < 3; ++i)
                EXPECT_TRUE(GameState::isPackActivated(std::string(MigrationHelper::shopPacks[i])));
            EXPECT_EQ(GameState::getEventTime("ShopPack1", DateTime::minValue()), tp.clock->now());
        }
        // The default of -1 tells a counter that was not written from one that was set to 2.
        EXPECT_EQ(PrefsCodec::GetLong(Keys::askForNotifications, -1), c.notificationCounter ? 2 : -1);
        EXPECT_EQ(tp.store->getString(Keys::lastLaunchVersion), "1.6.0");
    }
}

TEST_F(MigrationHelperTest, OldPlayerGetsThePacksOnceThenNothingRepeats) {
    GameState::setTutorialFinished(true);
    storedVersion("1.3.4");
    MigrationHelper::checkShopPacks();
    ASSERT_EQ(activatedPacks(), 3);
    const DateTime firstRun = tp.clock->now();

    // The second run finds the current version stored: the packs' times and the counter stay.
    tp.clock->advanceHours(2);
    // Any value other than 2 would do: a repeated migration would put the counter back to 2 and be
    // noticed.
    PrefsCodec::SetLong(Keys::askForNotifications, 5);
    MigrationHelper::checkShopPacks();

    EXPECT_EQ(activatedPacks(), 3);
    EXPECT_EQ(GameState::getEventTime("ShopPack1", DateTime::minValue()), firstRun);
    EXPECT_EQ(PrefsCodec::GetLong(Keys::askForNotifications), 5);
}

// The stored version has to stay at 1.3.4 as well; if it moved on to 1.6.0 here, the packs due to
// an old player would be lost once the tutorial ends.
TEST_F(MigrationHelperTest, NothingHappensDuringTheTutorial) {
    storedVersion("1.3.4");
    packsSwitchedOff();
    MigrationHelper::checkShopPacks();

    EXPECT_EQ(activatedPacks(), 0);
    EXPECT_FALSE(tp.store->hasKey(Keys::longLow(Keys::askForNotifications)));
    EXPECT_EQ(tp.store->getString(Keys::lastLaunchVersion), "1.3.4");
}

// The stored version is already the running one, so the version steps add nothing and all eight
// packs come from the remote switch.
TEST_F(MigrationHelperTest, PacksSwitchedOffRemotelyUnlockAllEight) {
    GameState::setTutorialFinished(true);
    storedVersion("1.6.0");
    packsSwitchedOff();
    MigrationHelper::checkShopPacks();
    EXPECT_EQ(activatedPacks(), 8);
}

TEST_F(MigrationHelperTest, PacksStayLockedWhileTheyUnlockOneByOne) {
    GameState::setTutorialFinished(true);
    storedVersion("1.6.0");
    MigrationHelper::checkShopPacks();
    EXPECT_EQ(activatedPacks(), 0);
}

}  // namespace
}  // namespace pawvilla
