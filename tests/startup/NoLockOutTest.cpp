// Start-up must never lock a player out or take their progress: a room name the game cannot
// open, a clock set back before the first launch, and a clock step while a dialog opens. One
// case a row, each a fresh start of the game.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "game/data/GameState.h"
#include "game/data/Keys.h"
#include "game/data/PrefsCodec.h"
#include "game/ui/dialogs/DialogManager.h"
#include "game/ui/dialogs/HideDialogScript.h"
#include "game/ui/dialogs/PopUpMessage.h"
#include "platform/Platform.h"
#include "platform/remote/MemoryRemoteSettings.h"
#include "tests/startup/StartupFixture.h"
#include "tests/support/LogCapture.h"

namespace pawvilla {
namespace {

// Declared ahead because StartCase takes a NoLockOut& while NoLockOut itself derives from an
// interface templated on StartCase.
class NoLockOut;

// The name becomes part of the test's name, so it must be unique and made of letters, digits and
// underscores, as GoogleTest requires.
struct StartCase {
    const char* name;
    std::function<void(NoLockOut&)> run;
};

// The cases are free lambdas, not methods of the fixture, so the using lines republish the
// inherited members they need as public.
class NoLockOut : public StartupTest, public ::testing::WithParamInterface<StartCase> {
public:
    using StartupTest::acceptedPlayerAtLevel;
    using StartupTest::endProcess;
    using StartupTest::engine;
    using StartupTest::frame;
    using StartupTest::frames;
    using StartupTest::runUntilScene;
    using StartupTest::startGame;
    using StartupTest::tp;

    // Call it before startGame(), as the case with a served first level does, so that the loader
    // already finds the values.
    void serve(std::map<std::string, std::string> values) {
        auto remote = std::make_shared<MemoryRemoteSettings>();
        remote->activateValues(std::move(values));
        tp.remoteSettings = remote;
        tp.install();
        platform().audio = audio;
    }
    std::string stored(const char* key) const { return tp.store->getString(key, ""); }

    LogCapture logs;
};

TEST_P(NoLockOut, Case) {
    // An ASSERT that fails inside a case returns from its lambda and not from this body, so
    // anything added after this call would still run.
    GetParam().run(*this);
}

const StartCase kCases[] = {
    {"AServedFirstLevelThatNamesNoSceneStillLeadsANewPlayerIntoARoom",
     [](NoLockOut& t) {
         t.serve({{"FirstLevelID", "NoSuchScene"}});
         t.startGame();
         ASSERT_TRUE(t.runUntilScene("ConsentScene"));
         t.frames(30);
         ASSERT_EQ(t.engine->tapNode("AcceptButton"), Engine::TapResult::Delivered);
         ASSERT_TRUE(t.runUntilScene("TwoStoriedHouseScene"));
         // The room really opened is stored, not the served name; otherwise the next start would
         // meet the unusable name again.
         EXPECT_EQ(t.stored(Keys::activeLevel), "TwoStoriedHouseScene");
         EXPECT_TRUE(t.logs.contains("NoSuchScene"));
         // The room the player starts in is the one the player owns.
         EXPECT_TRUE(GameState::isLevelBought("TwoStoriedHouseScene"));
     }},
    {"AStoredActiveLevelThatNamesNoSceneOpensTheFirstRoomInstead",
     [](NoLockOut& t) {
         GameState::acceptTermsOfUse();
         t.tp.store->setString(Keys::activeLevel, "NoSuchScene");
         t.startGame();
         ASSERT_TRUE(t.runUntilScene("TwoStoriedHouseScene"));
         EXPECT_EQ(t.stored(Keys::activeLevel), "TwoStoriedHouseScene");
         EXPECT_TRUE(t.logs.contains("NoSuchScene"));
     }},
    {"SettingTheClockBackOneOrTwoDaysIsNoFirstLaunch",
     [](NoLockOut& t) {
         // With 1 the first launch lies 23 hours 55 minutes ahead of the clock, which is no whole
         // day; with 2 it lies 47 hours 55 minutes ahead, which is one whole day. Neither may be
         // taken for a first launch.
         for (int daysBack : {1, 2}) {
             SCOPED_TRACE(daysBack);
             // The first launch lies in the future of the clock.
             const DateTime firstLaunch = t.tp.clock->now().addDays(daysBack).addMinutes(-5);
             GameState::setFirstLaunchDate(firstLaunch);
             GameState::setLastLaunchVersion("1.5.20");
             // A long is kept in two halves under two keys. Both are removed, so a low half found
             // after the start would show that the first-launch step had run.
             t.tp.store->deleteKey(Keys::longLow(Keys::askForNotifications));
             t.tp.store->deleteKey(Keys::longHigh(Keys::askForNotifications));
             t.startGame();
             ASSERT_TRUE(t.runUntilScene("ConsentScene"));
             EXPECT_EQ(GameState::getFirstLaunchDate(), firstLaunch);
             EXPECT_EQ(t.stored(Keys::lastLaunchVersion), "1.5.20");
             EXPECT_FALSE(t.tp.store->hasKey(Keys::longLow(Keys::askForNotifications)));
             // The count of days stops at 0 instead of going negative while the clock is behind
             // the first launch.
             EXPECT_EQ(GameState::getDaysSinceFirstLaunch(t.tp.clock->now()), 0);
             // The next pass starts the game again, so this one has to be ended first.
             t.endProcess();
         }
     }},
    {"ABackwardClockStepWhileADialogOpensBlocksNoTap",
     [](NoLockOut& t) {
         t.acceptedPlayerAtLevel();
         DialogManager* dialogs = DialogManager::instance();
         ASSERT_NE(dialogs, nullptr);
         PopUpMessage* message = dialogs->showMessage("hello", "Test", true);
         ASSERT_NE(message, nullptr);
         t.frame();
         // The step comes one frame after the dialog was shown, while it is still opening. A
         // readiness measured as wall time passed since then would be a day short, and the 60
         // frames that follow would not make up for it.
         t.tp.clock->advance(TimeSpan::fromDays(-1));
         t.frames(60);
         // The script is looked for below the message and then above it, so the case does not
         // depend on where the dialog carries it.
         HideDialogScript* hide = message->node().getComponentInChildren<HideDialogScript>(true);
         if (!hide) hide = message->node().getComponentInParent<HideDialogScript>();
         ASSERT_NE(hide, nullptr);
         EXPECT_TRUE(hide->isDialogReady);
         ASSERT_EQ(t.engine->tapNode("OkButton"), Engine::TapResult::Delivered);
         t.frames(60);
         EXPECT_EQ(t.engine->findObjectOfType<PopUpMessage>(), nullptr) << "the dialog closed";
     }},
};

INSTANTIATE_TEST_SUITE_P(StartUp, NoLockOut, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<StartCase>& info) { return info.param.name; });

}  // namespace
}  // namespace pawvilla
