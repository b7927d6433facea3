/*
 * Drives the game from a cold start through the loader, the consent, the level and its screens,
 * and checks which scenes appear and what is stored. Tests prepare the stored state and the
 * startup hooks first, then start the game and run frames until the expected scene is there. An
 * absence is a pause, a move of the clock and a resume; a long one sends the game through the
 * loader again. Stored state outlives endProcess(), so tables whose rows need a new player also
 * call tp.reset() and then put the fixture's audio back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Text.h"
#include "game/data/CloudSettings.h"
#include "game/data/GameState.h"
#include "game/data/Keys.h"
#include "game/data/PrefsCodec.h"
#include "game/data/StartupHooks.h"
#include "game/menus/GlobalPauseListener.h"
#include "game/menus/LevelLoader.h"
#include "platform/Platform.h"
#include "tests/startup/StartupFixture.h"
#include "tests/support/LogCapture.h"

namespace pawvilla {
namespace {

using Scenes = std::vector<std::string>;

// The consent has to come before any level is chosen, so at the end no active level may be stored
// yet.
TEST_F(StartupTest, FirstLaunchRecordsItselfAndShowsTheConsentBeforeAnyLevel) {
    const DateTime launch = tp.clock->now();
    startGame();
    ASSERT_TRUE(runUntilScene("ConsentScene"));
    const DateTime loaded = tp.clock->now();

    EXPECT_EQ(scenesShown, (Scenes{"LevelLoaderScene", "ConsentScene"}));
    // Frames move the clock while the loader runs, so the recorded date is held between the two
    // readings instead of compared with one.
    EXPECT_GE(GameState::getFirstLaunchDate(), launch);
    EXPECT_LE(GameState::getFirstLaunchDate(), loaded);
    EXPECT_EQ(tp.store->getString(Keys::lastLaunchVersion), "1.6.0");
    EXPECT_EQ(tp.appInfo->targetFrameRate, 60);
    EXPECT_EQ(tp.analytics->count("c_started_game"), 1);
    EXPECT_EQ(tp.analytics->count("c_opened_scene"), 1);
    EXPECT_TRUE(tp.analytics->collectionEnabled());
    // The first-launch step of the settings sync ran on the main thread.
    EXPECT_EQ(PrefsCodec::GetLong(Keys::askForNotifications), 2);
    EXPECT_FALSE(GameState::isTermsOfUseAccepted());
    EXPECT_FALSE(tp.store->hasKey(Keys::activeLevel));
}

// The first-launch date already in the store marks this player as known. The version stays at
// 1.5.0 although 1.6.0 is running, because the tutorial is unfinished and the migration leaves
// such a player alone.
TEST_F(StartupTest, LaterLaunchesKeepTheFirstLaunchRecords) {
    const DateTime firstLaunch = tp.clock->now().addDays(-3);
    GameState::setFirstLaunchDate(firstLaunch);
    GameState::setLastLaunchVersion("1.5.0");
    startGame();
    ASSERT_TRUE(runUntilScene("ConsentScene"));

    EXPECT_EQ(GameState::getFirstLaunchDate(), firstLaunch);
    EXPECT_EQ(tp.store->getString(Keys::lastLaunchVersion), "1.5.0");
    EXPECT_FALSE(tp.store->hasKey(Keys::longLow(Keys::askForNotifications)));
}

// The match ignores case, "ja" maps to the table called JP, and an unknown or empty language falls
// back to EN.
TEST_F(StartupTest, LoaderPicksTheTableOfTheDeviceLanguage) {
    const std::pair<const char*, const char*> cases[] = {{"ru", "RU"}, {"ja", "JP"}, {"en", "EN"},
                                                         {"de", "EN"}, {"RU", "RU"}, {"", "EN"}};
    for (auto [system, table] : cases) {
        SCOPED_TRACE(system);
        tp.appInfo->language = system;
        // The text carries the table's name, so the label on screen shows which table was really
        // used and not just which one was asked for.
        tp.localization->set(table, "Loader_Loading", std::string("loading in ") + table);
        startGame();
        frames(2);
        EXPECT_EQ(tp.localization->language(), table);
        EXPECT_NE(tp.localization->loadedFolder.find("Localization"), std::string::npos);
        Node* loading = engine->find("Loading");
        ASSERT_NE(loading, nullptr);
        EXPECT_EQ(loading->getComponent<Text>()->text(), std::string("loading in ") + table);
        // The language is picked by the loader, so every row needs a start of its own.
        endProcess();
    }
}

TEST_F(StartupTest, AcceptingTheTermsOpensTheFirstLevelAndStoresIt) {
    startGame();
    ASSERT_TRUE(runUntilScene("ConsentScene"));

    ASSERT_EQ(engine->tapNode("TermsButton"), Engine::TapResult::Delivered);
    ASSERT_EQ(engine->tapNode("PrivacyButton"), Engine::TapResult::Delivered);
    // The game's own pages, from the assets, in the language shown.
    ASSERT_EQ(tp.links->opened.size(), 2u);
    for (const auto& [link, page] : {std::pair{tp.links->opened[0], "/Pages/terms_EN.html"},
                                     std::pair{tp.links->opened[1], "/Pages/privacy_EN.html"}}) {
        EXPECT_EQ(link.rfind("file:///", 0), 0u) << link;
        EXPECT_NE(link.find(page), std::string::npos) << link;
    }
    // Opening a page must not count as an answer: the consent stays until its accept button is
    // tapped.
    EXPECT_EQ(currentScene(), "ConsentScene");

    ASSERT_EQ(engine->tapNode("AcceptButton"), Engine::TapResult::Delivered);
    ASSERT_TRUE(runUntilScene("TwoStoriedHouseScene"));

    EXPECT_TRUE(GameState::isTermsOfUseAccepted());
    EXPECT_EQ(tp.store->getString(Keys::activeLevel), "TwoStoriedHouseScene");
    EXPECT_EQ(tp.analytics->count("c_accepted_consent"), 1);
    EXPECT_TRUE(GameState::scenesHistory().empty());
    bool clicked = false;
    // The recorded plays are searched rather than taken by index, since other sounds may be among
    // them.
    for (const auto& play : audio->plays())
        if (play.path == "Sounds/click" && play.volume == 0.6f) clicked = true;
    EXPECT_TRUE(clicked);
}

// With the terms accepted beforehand the loader goes straight to the level, and the consent must
// not show even for a moment.
TEST_F(StartupTest, AcceptedPlayerStartsInTheLevelNamedByTheSettings) {
    GameState::acceptTermsOfUse();
    startGame();
    ASSERT_TRUE(runUntilScene("TwoStoriedHouseScene"));

    EXPECT_EQ(scenesShown, (Scenes{"LevelLoaderScene", "TwoStoriedHouseScene"}));
    EXPECT_EQ(tp.store->getString(Keys::activeLevel), CloudSettings::getFirstLevel());
}

TEST_F(StartupTest, TheItemCatalogueIsAwaitedBeforeTheNextScene) {
    std::function<void()> finishLoading;
    // The hook keeps the callback instead of calling it, which holds the catalogue's loading open
    // until the test decides to end it.
    startupHooks().loadItems = [&](std::function<void()> done) { finishLoading = std::move(done); };
    std::vector<std::string> loaded;
    startupHooks().loaders.push_back({"bowls", [&] { loaded.push_back("bowls"); }});
    // This loader throws between two good ones. The error has to reach the log, and "cats" behind
    // it must still be loaded.
    startupHooks().loaders.push_back({"broken", [] { throw std::runtime_error("bad roster file"); }});
    startupHooks().loaders.push_back({"cats", [&] { loaded.push_back("cats"); }});
    LogCapture logs;

    startGame();
    frames(20);
    EXPECT_EQ(currentScene(), "LevelLoaderScene");
    EXPECT_EQ(loaded, (Scenes{"bowls", "cats"}));
    EXPECT_TRUE(logs.contains("bad roster file"));
    // Calling an empty std::function would throw, so the test stops here if the loader did not ask
    // for the catalogue.
    ASSERT_TRUE(finishLoading);

    finishLoading();
    EXPECT_TRUE(runUntilScene("ConsentScene"));
}

// One row: the screens opened from the level, and where a single press of the back key must lead.
struct BackCase {
    const char* name;
    std::vector<std::string> path;  // screens opened from the level, each remembering the last
    bool directWithoutHistory;      // the screen was opened without remembering anything
    const char* expectedScene;
    int backgroundCalls;
};

// One press undoes one step: from the level to the album to a cat's details, the key leads to the
// album and not to the level. A screen opened without history has nothing to go back to and falls
// back to the level.
TEST_F(StartupTest, BackKeyNeverPutsTheGameAwayAndWalksBackFromScreens) {
    const BackCase cases[] = {
        {"on the level", {}, false, "TwoStoriedHouseScene", 0},
        {"on a screen", {"ShopScene"}, false, "TwoStoriedHouseScene", 0},
        {"two screens deep", {"AlbumScene", "CatDetailsScene"}, false, "AlbumScene", 0},
        {"screen without history", {"GiftsScene"}, true, "TwoStoriedHouseScene", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        acceptedPlayerAtLevel();
        for (const auto& screen : c.path) {
            // The second argument says whether the current scene is remembered, so the row's flag
            // goes in negated.
            GameState::showScene(screen, !c.directWithoutHistory, false);
            ASSERT_TRUE(runUntilScene(screen));
        }
        engine->backKey();
        frames(3);
        EXPECT_EQ(currentScene(), c.expectedScene);
        EXPECT_EQ(tp.appInfo->moveToBackgroundCalls, c.backgroundCalls);
        // At the level the key opens the settings panel instead; elsewhere it goes back.
        EXPECT_EQ(engine->find("SettingsMenu") != nullptr, c.path.empty());
        // Going back asks the scene returned to for its earlier state; a press at the level
        // changes no scene and has nothing to restore.
        if (!c.path.empty()) {
            EXPECT_TRUE(GameState::needToRestoreState());
        }
        endProcess();
        // The reset gives the next row a new player, and the audio has to be put back after it,
        // not before.
        tp.reset();
        platform().audio = audio;
    }
}

// While the catalogue is held open the key must not get past the loader, and on the consent it
// must not lead to a level without an acceptance. In both places the game also stays in the
// foreground.
TEST_F(StartupTest, BackKeyNeverSkipsTheLoaderOrTheConsent) {
    std::function<void()> finishLoading;
    startupHooks().loadItems = [&](std::function<void()> done) { finishLoading = std::move(done); };
    startGame();
    frames(2);
    engine->backKey();
    frames(3);
    EXPECT_EQ(currentScene(), "LevelLoaderScene");
    EXPECT_EQ(tp.appInfo->moveToBackgroundCalls, 0);

    finishLoading();
    ASSERT_TRUE(runUntilScene("ConsentScene"));
    engine->backKey();
    frames(3);
    EXPECT_EQ(currentScene(), "ConsentScene");
    EXPECT_EQ(tp.appInfo->moveToBackgroundCalls, 0);
    EXPECT_FALSE(tp.store->hasKey(Keys::activeLevel));
}

TEST_F(StartupTest, ScreenBackButtonsAndToolbarFollowTheHistory) {
    acceptedPlayerAtLevel();
    // A cat the house has met, so its card in the gallery opens its profile.
    GameState::setVisitsForCat(1, 1);
    ASSERT_EQ(engine->tapNode("GalleryButton"), Engine::TapResult::Delivered);
    ASSERT_TRUE(runUntilScene("CatsGalleryScene"));
    ASSERT_EQ(engine->tapNode("CatCard_1"), Engine::TapResult::Delivered);
    ASSERT_TRUE(runUntilScene("CatDetailsScene"));
    // The history holds the level and the gallery; the screen now shown is not part of it. Each
    // back button takes one entry off, so two taps empty it.
    EXPECT_EQ(GameState::scenesHistory().size(), 2u);

    ASSERT_EQ(engine->tapNode("BackButton"), Engine::TapResult::Delivered);
    ASSERT_TRUE(runUntilScene("CatsGalleryScene"));
    ASSERT_EQ(engine->tapNode("BackButton"), Engine::TapResult::Delivered);
    ASSERT_TRUE(runUntilScene("TwoStoriedHouseScene"));
    EXPECT_TRUE(GameState::scenesHistory().empty());
}

// The last field has a default, so rows without a second absence can leave it out.
struct AbsenceCase {
    double minutes;
    bool tutorialFinished;
    bool reloads;
    bool againAfterTheReload = false;  // a second such absence right after the first reload
};

// The limit lies just above ten minutes: 10.0 keeps the screen, and 10 + 1/60, one second more,
// reloads. With an unfinished tutorial even 120 minutes must not reload, as that would take the
// player out of it.
TEST_F(StartupTest, LongAbsenceWithAFinishedTutorialReloadsThroughTheLoader) {
    const AbsenceCase cases[] = {
        {10.0, true, false}, {10.0 + 1.0 / 60.0, true, true}, {120.0, true, true}, {120.0, false, false},
        {5.0, true, false},  {120.0, true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.minutes << " min, tutorial " << c.tutorialFinished);
        GameState::setTutorialFinished(c.tutorialFinished);
        acceptedPlayerAtLevel();
        // The first return after a cold start uses up the loader's mark and does not reload.
        // Without this short pause the row's own absence would be that return, and the rows that
        // expect a reload would fail.
        pauseFor(TimeSpan::fromSeconds(30));  // the first return after the cold start
        ASSERT_FALSE(GlobalPauseListener::wasInLevelLoader());
        // The shop is opened with history so the two outcomes differ: a reload ends in the level
        // with an empty history, while a short absence leaves the shop and its one entry.
        GameState::showScene("ShopScene", true, false);
        ASSERT_TRUE(runUntilScene("ShopScene"));
        scenesShown.clear();

        pauseFor(TimeSpan::fromMinutes(c.minutes));
        // Read before the ten frames below, because the flag is down again once the reload is
        // through.
        EXPECT_EQ(GlobalPauseListener::reloading(), c.reloads);
        frames(10);
        if (c.reloads) {
            EXPECT_EQ(scenesShown, (Scenes{"LevelLoaderScene", "TwoStoriedHouseScene"}));
            EXPECT_TRUE(GameState::scenesHistory().empty());
            EXPECT_FALSE(GlobalPauseListener::reloading());
            if (c.againAfterTheReload) {
                // The reload is no cold start: the next long absence reloads as well.
                scenesShown.clear();
                pauseFor(TimeSpan::fromMinutes(c.minutes));
                EXPECT_TRUE(GlobalPauseListener::reloading());
                frames(10);
                EXPECT_EQ(scenesShown, (Scenes{"LevelLoaderScene", "TwoStoriedHouseScene"}));
            }
        } else {
            EXPECT_TRUE(scenesShown.empty());
            EXPECT_EQ(currentScene(), "ShopScene");
            EXPECT_EQ(GameState::scenesHistory().size(), 1u);
        }
        endProcess();
        tp.reset();
        platform().audio = audio;
    }
}

TEST_F(StartupTest, ReloadingStaysSetUntilTheCatalogueIsBack) {
    std::function<void()> finishLoading;
    GameState::setTutorialFinished(true);
    acceptedPlayerAtLevel();
    pauseFor(TimeSpan::fromSeconds(5));
    // Set after the cold start is over, so that the reload alone is held open.
    startupHooks().loadItems = [&](std::function<void()> done) { finishLoading = std::move(done); };

    pauseFor(TimeSpan::fromHours(3));
    ASSERT_TRUE(runUntilScene("LevelLoaderScene"));
    frames(5);
    EXPECT_TRUE(GlobalPauseListener::reloading());
    // Only a cold start marks the loader: this return has been handled already.
    EXPECT_FALSE(GlobalPauseListener::wasInLevelLoader());
    ASSERT_TRUE(finishLoading);
    finishLoading();
    // The flag drops inside the callback itself: no frame has run since, and the level has not
    // opened yet.
    EXPECT_FALSE(GlobalPauseListener::reloading());
    EXPECT_TRUE(runUntilScene("TwoStoriedHouseScene"));
}

// A session that ended two days earlier must not make a fresh start look like a return. The first
// hour away is far above the ten-minute limit and still only clears the mark; the second one
// reloads.
TEST_F(StartupTest, ReturnRightAfterAColdStartNeverReloads) {
    GameState::setTutorialFinished(true);
    // A session ended long ago, in an earlier process.
    GameState::saveEndSessionTime();
    tp.clock->advanceDays(2);
    acceptedPlayerAtLevel();
    EXPECT_TRUE(GlobalPauseListener::wasInLevelLoader());
    scenesShown.clear();

    pauseFor(TimeSpan::fromHours(1));
    frames(5);
    EXPECT_TRUE(scenesShown.empty());
    EXPECT_FALSE(GlobalPauseListener::reloading());
    EXPECT_FALSE(GlobalPauseListener::wasInLevelLoader());

    // The next long absence does reload.
    pauseFor(TimeSpan::fromHours(1));
    frames(5);
    EXPECT_EQ(scenesShown, (Scenes{"LevelLoaderScene", "TwoStoriedHouseScene"}));
}

// The pause writes the end of the session, so the key can be removed only between pause and
// resume. Without an end time there is no absence to measure: the mark stays, but the visit is
// still recorded.
TEST_F(StartupTest, ReturnBeforeAnySessionEndedKeepsTheColdStartMark) {
    acceptedPlayerAtLevel();
    engine->pause();
    tp.store->deleteKey(Keys::endSessionTime);
    engine->resume();
    EXPECT_TRUE(GlobalPauseListener::wasInLevelLoader());
    EXPECT_EQ(GameState::getUserVisits().size(), 1u);
}

// The stored counter of the day holds the number of the next session: 1 while playing becomes 2 at
// the first pause and 3 at the second. The total goes from 4 to 5, 6 and 7, one for each of the
// two pauses and the quit.
TEST_F(StartupTest, SessionsAreCountedPerDayAndInTotal) {
    // Eight in the evening is chosen for the sums below: one hour later is still the same day, and
    // ten more lead to seven the next morning.
    tp.clock->setNow(DateTime::fromYmd(2026, 12, 22, 20, 0, 0, DateTimeKind::Local));
    tp.appInfo->sessions = 4;
    acceptedPlayerAtLevel();
    EXPECT_EQ(GameState::getTodaySessionNumber(), 1);
    EXPECT_EQ(GameState::getSessionNumber(), 4);

    engine->pause();
    EXPECT_EQ(tp.store->getInt(Keys::todaySessionsCounter), 2);
    EXPECT_EQ(GameState::getSessionNumber(), 5);
    EXPECT_EQ(GameState::getLastEndSessionTime(), tp.clock->now());
    EXPECT_EQ(GameState::getLastUptimeMilliseconds(), tp.clock->uptimeMillis());
    EXPECT_EQ(tp.analytics->count("c_finished_session"), 1);

    tp.clock->advanceHours(1);
    engine->resume();
    EXPECT_EQ(tp.analytics->count("c_started_session"), 1);
    EXPECT_EQ(GameState::getUserVisits(), (std::vector<DateTime>{tp.clock->now()}));
    engine->pause();
    EXPECT_EQ(tp.store->getInt(Keys::todaySessionsCounter), 3);

    // Overnight: the first session of the next day is number 1 again.
    tp.clock->advanceHours(10);
    engine->resume();
    EXPECT_EQ(GameState::getTodaySessionNumber(), 1);
    engine->quit();
    EXPECT_EQ(tp.analytics->count("c_closed_game"), 1);
    // The quit ends session 1 of the new day, so 2 is stored; had the count gone on from the day
    // before, it would be 4.
    EXPECT_EQ(tp.store->getInt(Keys::todaySessionsCounter), 2);
    EXPECT_EQ(GameState::getEventTime(Keys::Events::lastSessionDate, DateTime::minValue()),
              tp.clock->now().date());
    EXPECT_EQ(GameState::getSessionNumber(), 7);
    // The two visits are the two returns, at 21:00 and at 07:00; the cold start adds none.
    EXPECT_EQ(GameState::getUserVisits().size(), 2u);
}

// One play and no stop show that the same voice was paused and resumed; a tune started anew would
// count as a second play.
TEST_F(StartupTest, MusicPlaysInTheLevelAndComesBackOnReturn) {
    acceptedPlayerAtLevel();
    frames(2);
    ASSERT_EQ(audio->playsOn(FakeAudio::kMusic).size(), 1u);
    frames(30);
    const double before = audio->playingPosition(FakeAudio::kMusic);
    ASSERT_GT(before, 0.0);
    // Away and back: the tune goes on from the same note, not from its start.
    pauseFor(TimeSpan::fromSeconds(20));
    EXPECT_EQ(audio->stopsOn(FakeAudio::kMusic), 0);
    EXPECT_EQ(audio->playsOn(FakeAudio::kMusic).size(), 1u);
    EXPECT_FALSE(audio->musicVoice().isPaused());
    // The twenty seconds away must not count as played time. The tolerance of 0.05 s leaves room
    // for three frames at 60 a second.
    EXPECT_NEAR(audio->playingPosition(FakeAudio::kMusic), before, 0.05);
}

struct MorningCase {
    int hour;
    int minute;
    bool ratingShownToday;
    bool migrates;
};

// The morning begins at 5:00 sharp: 4:59 does not migrate. At 14:00 it depends on the day's rating
// counter, and once that has been raised neither the migration nor the rating request may happen.
TEST_F(StartupTest, ColdStartMigratesOnlyFromFiveInTheMorningWhenTheRatingIsDue) {
    const MorningCase cases[] = {
        {4, 59, false, false},
        {5, 0, false, true},
        {14, 0, false, true},
        {14, 0, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hour << ":" << c.minute << (c.ratingShownToday ? " shown" : ""));
        tp.clock->setNow(DateTime::fromYmd(2026, 12, 22, c.hour, c.minute, 0, DateTimeKind::Local));
        GameState::setTutorialFinished(true);
        // A first launch 100 days back makes this a known player, and version 1.3.4 is old enough
        // for the first three packs, so an activated pack shows that the migration ran.
        GameState::setFirstLaunchDate(tp.clock->now().addDays(-100));
        GameState::setLastLaunchVersion("1.3.4");
        if (c.ratingShownToday)
            GameState::increaseCounter(Keys::DailyCounters::pawvillaRatingPopupShow, tp.clock->now());
        int ratingRequests = 0;
        // The hook has to be in place before the start, as the request is expected while the
        // player is brought to the level.
        startupHooks().requestRatingPopup = [&] { ++ratingRequests; };

        acceptedPlayerAtLevel();
        EXPECT_EQ(GameState::isPackActivated("ShopPack1"), c.migrates);
        EXPECT_EQ(tp.store->getString(Keys::lastLaunchVersion), c.migrates ? "1.6.0" : "1.3.4");
        EXPECT_EQ(ratingRequests, c.migrates ? 1 : 0);
        endProcess();
        tp.reset();
        platform().audio = audio;
    }
}

// The cold start at 3:00 comes too early to migrate. One minute later it is still before five, so
// the migration seen after the pause comes from the return, which does not look at the hour.
TEST_F(StartupTest, EveryReturnRunsTheMigration) {
    tp.clock->setNow(DateTime::fromYmd(2026, 12, 22, 3, 0, 0, DateTimeKind::Local));
    GameState::setTutorialFinished(true);
    GameState::setFirstLaunchDate(tp.clock->now().addDays(-100));
    GameState::setLastLaunchVersion("1.3.4");
    acceptedPlayerAtLevel();
    ASSERT_FALSE(GameState::isPackActivated("ShopPack1"));

    pauseFor(TimeSpan::fromMinutes(1));
    EXPECT_TRUE(GameState::isPackActivated("ShopPack3"));
    EXPECT_EQ(tp.store->getString(Keys::lastLaunchVersion), "1.6.0");
}

TEST_F(StartupTest, OnlyTheFirstPauseListenerOfASceneActs) {
    acceptedPlayerAtLevel();
    Node& extra = engine->currentScene()->root().createChild("SecondListener");
    auto& second = extra.addComponent<GlobalPauseListener>();
    // The listener added later must not take the place of the one the scene already has.
    EXPECT_NE(GlobalPauseListener::instance(), &second);
    frames(1);

    engine->pause();
    // If both listeners acted, a single pause would report two finished sessions and move the
    // day's counter from 1 to 3.
    EXPECT_EQ(tp.analytics->count("c_finished_session"), 1);
    EXPECT_EQ(tp.store->getInt(Keys::todaySessionsCounter), 2);
    EXPECT_FALSE(log::debugEnabled());
}

TEST_F(StartupTest, CorruptStoredDatesEndOnlyTheStepThatReadThem) {
    LogCapture logs;
    tp.store->setString(Keys::firstLaunch, "not a date");
    startGame();
    // The broken date is reported and the loader moves on; a stored value, even a broken one,
    // means this is no first launch.
    ASSERT_TRUE(runUntilScene("ConsentScene"));
    EXPECT_TRUE(logs.contains("not a date"));

    engine->tapNode("AcceptButton");
    ASSERT_TRUE(runUntilScene("TwoStoriedHouseScene"));
    engine->pause();
    // The pause has just written a proper end time, so the broken one goes in after it and before
    // the resume that reads it.
    tp.store->setString(Keys::endSessionTime, "12:30 yesterday");
    engine->resume();
    EXPECT_TRUE(logs.contains("12:30 yesterday"));
    frames(5);
    EXPECT_EQ(currentScene(), "TwoStoriedHouseScene");
    // The game goes on: the next session still ends normally.
    engine->pause();
    // Two pauses, two finished sessions: the failed return in between must not keep the next
    // session from being closed.
    EXPECT_EQ(tp.analytics->count("c_finished_session"), 2);
}

}  // namespace
}  // namespace pawvilla
