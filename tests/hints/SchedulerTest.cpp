// The hint scheduler in the house: the idle watch and what resets it, the spacing of real hints,
// priorities, one dialog at a time, once-only and repeatable records, the first-launch limit,
// the hint cat seated for its line, the busy moments, and bad entries in the hint list.
#include <gtest/gtest.h>

#include "engine/Node.h"
#include "engine/Scene.h"
#include "game/cats/Cat.h"
#include "game/catview/CatImage.h"
#include "game/data/GameState.h"
#include "game/data/Keys.h"
#include "game/hints/HintsController.h"
#include "game/hints/HintsHooks.h"
#include "game/minigames/GiftItemGenerator.h"
#include "game/ui/dialogs/DialogManager.h"
#include "game/ui/dialogs/PopUpMessage.h"
#include "tests/hints/HintsFixture.h"
#include "tests/support/LogCapture.h"

namespace pawvilla {
namespace {

class Scheduler : public HintsTest {};

// Seconds from now until a hint dialog is on screen (-1: none within `limit`).
double secondsUntilMessage(HintsTest& t, double limit) {
    const DateTime start = t.now();
    if (!t.playUntil([&] { return t.messageOnScreen() != nullptr; }, limit, 0.1f)) return -1;
    return (t.now() - start).totalSeconds();
}

TEST_F(Scheduler, ShortAndRealHintsWaitForTheirIdleTimeAndATouchStartsItAgain) {
    openHouse();
    useHints({testHint("Short", 1, false)});
    // Two idle seconds (checked once a second, plus the frame that brings the cat).
    const double first = secondsUntilMessage(*this, 10);
    EXPECT_GE(first, 2.0);
    EXPECT_LT(first, 4.0);
    closeMessage();

    useHints({testHint("Real", 1, true)});
    play(6);
    touch();  // the player taps at six seconds: ten more idle seconds are needed
    const double real = secondsUntilMessage(*this, 30);
    EXPECT_GE(real, 10.0);
    EXPECT_LT(real, 12.5);
    EXPECT_EQ(openedHints(), (std::vector<std::string>{"Short", "Real"}));
}

TEST_F(Scheduler, TheLowerPriorityNumberFirstThenTheOtherAfterTheSpacing) {
    openHouse();
    useHints({testHint("Three", 3, true), testHint("One", 1, true)});
    ASSERT_GT(secondsUntilMessage(*this, 20), 0);
    EXPECT_EQ(openedHints(), std::vector<std::string>{"One"});
    closeMessage();
    const DateTime closed = now();
    ASSERT_GT(secondsUntilMessage(*this, 60), 0);
    // A real hint keeps thirty seconds from the previous one.
    EXPECT_GE((now() - closed).totalSeconds(), 29.0);
    EXPECT_EQ(openedHints(), (std::vector<std::string>{"One", "Three"}));
}

TEST_F(Scheduler, NothingWhileAnotherDialogIsOpenOrWaiting) {
    openHouse();
    useHints({testHint("Short", 1, false)});
    DialogManager::instance()->showMessage("Hello", "Test", false);
    play(60);
    EXPECT_TRUE(openedHints().empty());
    EXPECT_EQ(messageText(), "Hello");
    closeMessage();
    ASSERT_GT(secondsUntilMessage(*this, 10), 0);
    EXPECT_EQ(openedHints(), std::vector<std::string>{"Short"});
    // Only one dialog at a time, and the hint's own is the one up.
    EXPECT_EQ(engine->findObjectsOfType<PopUpMessage>().size(), 1u);
}

TEST_F(Scheduler, BusyMomentsHoldHintsBack) {
    struct Case {
        const char* what;
        std::function<Subscription(HintsTest&)> busy;
    } cases[] = {
        {"a finger on the screen",
         [](HintsTest& t) {
             t.engine->pointerDown({30, 960});
             return Subscription{};
         }},
        {"placing",
         [](HintsTest&) {
             return DialogManager::setBusyProbe(DialogManager::BusyReason::PlacingItem, [] { return true; });
         }},
        {"the tutorial",
         [](HintsTest&) {
             GameState::setTutorialFinished(false);
             return Subscription{};
         }},
        {"photo mode",
         [](HintsTest&) {
             hintsHooks().photoModeActive = [] { return true; };
             return Subscription{};
         }},
        {"the gift routine",
         [](HintsTest& t) {
             GiftItemGenerator* gifts = GiftItemGenerator::instance();
             if (gifts)
                 gifts->giftGeneration = t.engine->startRoutine([]() -> Routine {
                     for (;;) co_await nextFrame();
                 }());
             return Subscription{};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameState::forgetHint("Short");
        openHouse();
        useHints({testHint("Short", 1, false)});
        Subscription hold = c.busy(*this);
        play(30, 0.1f);
        EXPECT_EQ(messageOnScreen(), nullptr);
        EXPECT_TRUE(openedHints().empty());
        // Freed again: the hint comes after its idle time.
        hold = Subscription{};
        engine->pointerUp({30, 960});
        GameState::setTutorialFinished(true);
        hintsHooks().photoModeActive = nullptr;
        if (GiftItemGenerator* gifts = GiftItemGenerator::instance()) gifts->giftGeneration.stop();
        EXPECT_GT(secondsUntilMessage(*this, 10), 1.9);
        closeMessage();
        tp.analytics->clear();
    }
}

TEST_F(Scheduler, AOneTimeHintIsRecordedAndNeverComesBackARepeatableOneComesBackAfterSixteenHours) {
    openHouse();
    useHints(
        {testHint("Once", 1, false), testHint("Again", 2, false, [](TestHint& h) { h.repeatable = true; })});
    ASSERT_GT(secondsUntilMessage(*this, 10), 0);
    closeMessage();
    ASSERT_GT(secondsUntilMessage(*this, 10), 0);
    closeMessage();
    EXPECT_EQ(openedHints(), (std::vector<std::string>{"Once", "Again"}));
    EXPECT_TRUE(GameState::isHintShown("Once"));
    const DateTime shown = GameState::getRepeatableHintLastDate("Again");
    EXPECT_LE((now() - shown).totalSeconds(), 5);
    EXPECT_EQ(hint("Again")->postProcessed, 1);

    play(120, 0.5f);
    EXPECT_EQ(openedHints().size(), 2u);
    // Planned for sixteen hours after the showing.
    const DateTime due = controller()->hintsFireTime.at("Again");
    EXPECT_NEAR((due - shown).totalHours(), 16, 0.01);

    tp.clock->advanceHours(16);
    controller()->onResume();
    ASSERT_GT(secondsUntilMessage(*this, 10), 0);
    EXPECT_EQ(openedHints(), (std::vector<std::string>{"Once", "Again", "Again"}));
}

TEST_F(Scheduler, RepeatTimesOfRepeatableHints) {
    // Shown at 10:00: due again at 02:00 the next day, or at midnight when once a day.
    openHouse();
    useHints({testHint("Sixteen", 1, false, [](TestHint& h) { h.repeatable = true; }),
              testHint("Daily", 1, false,
                       [](TestHint& h) {
                           h.repeatable = true;
                           h.dailyRepeatNoDelay = true;
                       }),
              testHint("Own", 1, false, [](TestHint& h) {
                  h.repeatable = true;
                  h.hasCustomDelays = true;
              })});
    tp.clock->setNow(DateTime::fromYmd(2026, 3, 12, 10, 0, 0, DateTimeKind::Local));
    for (const char* tag : {"Sixteen", "Daily", "Own"}) hint(tag)->recordShown(now());
    const double m = hints::minutesSinceFirstLaunch(now());
    EXPECT_EQ(hint("Sixteen")->getNextFireDT(m),
              DateTime::fromYmd(2026, 3, 13, 2, 0, 0, DateTimeKind::Local));
    EXPECT_EQ(hint("Daily")->getNextFireDT(m), DateTime::fromYmd(2026, 3, 13, 0, 0, 0, DateTimeKind::Local));
    EXPECT_EQ(hint("Own")->getNextFireDT(m), DateTime::minValue());
    // A stored time that is no date: as if never shown.
    tp.store->setString(Keys::repeatableHintShown("Sixteen"), "yesterday");
    EXPECT_EQ(hint("Sixteen")->getNextFireDT(m), DateTime::minValue());
}

TEST_F(Scheduler, NotBeforeItsMinutesAfterTheFirstLaunch) {
    openHouse();
    useHints({testHint("Later", 1, false, [](TestHint& h) { h.timeSinceFirstLaunchMin = 60; })});
    // The first launch was at 09:00 and the clock stands a few seconds after it.
    play(30, 0.5f);
    EXPECT_TRUE(openedHints().empty());
    const DateTime due = controller()->hintsFireTime.at("Later");
    EXPECT_NEAR((due - firstLaunch).totalMinutes(), 60, 0.1);
    tp.clock->advanceMinutes(60);
    ASSERT_GT(secondsUntilMessage(*this, 10), 0);
}

TEST_F(Scheduler, TheGuideCatIsSeatedForItsLineAndLeavesAfterwards) {
    openHouse();
    useHints({testHint("Short", 1, false)});
    EXPECT_EQ(controller()->isCatPresented(1000), nullptr);
    ASSERT_GT(secondsUntilMessage(*this, 10), 0);
    CatImage* guide = controller()->isCatPresented(1000);
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(GameState::getVisitsForCat(1000), 1);
    // Only a guest of the moment: no visit record.
    auto visiting = GameState::visitingCatIds(now());
    EXPECT_EQ(std::count(visiting.begin(), visiting.end(), 1000), 0);
    closeMessage();
    play(3);
    EXPECT_EQ(controller()->isCatPresented(1000), nullptr);
}

TEST_F(Scheduler, AHintPointsAtItsButtonUntilThePlayerTouchesTheScreen) {
    openHouse();
    useHints({testHint("Rooms", 1, false, [](TestHint& h) { h.pointAt = "RoomsButton"; })});
    ASSERT_GT(secondsUntilMessage(*this, 10), 0);
    EXPECT_EQ(engine->find("RoomsButton/HintPointer"), nullptr);
    closeMessage();
    EXPECT_NE(engine->find("RoomsButton/HintPointer"), nullptr);
    play(2);
    EXPECT_NE(engine->find("RoomsButton/HintPointer"), nullptr);
    touch();
    play(0.2);
    EXPECT_EQ(engine->find("RoomsButton/HintPointer"), nullptr);
}

TEST_F(Scheduler, OffWhileAVideoRunsAndFiveSecondsAfter) {
    openHouse();
    useHints({testHint("Short", 1, false)});
    controller()->setHintsEnabled(false);
    play(30);
    EXPECT_TRUE(openedHints().empty());
    controller()->setHintsEnabled(true);
    const double after = secondsUntilMessage(*this, 20);
    EXPECT_GE(after, 7.0);  // five seconds, then the two idle ones
}

TEST_F(Scheduler, EntriesNamingUnknownThingsAreSkippedWithTheirFile) {
    LogCapture log;
    openHouse();
    useHints({testHint("NoCat", 1, false, [](TestHint& h) { h.catId = 4242; }),
              testHint("NoText", 1, false, [](TestHint& h) { h.message = "Hint_NoSuchText"; }),
              testHint("Fine", 5, false)});
    ASSERT_GT(secondsUntilMessage(*this, 10), 0);
    EXPECT_EQ(openedHints(), std::vector<std::string>{"Fine"});
    EXPECT_TRUE(log.contains("no cat 4242"));
    EXPECT_TRUE(log.contains("no text \"Hint_NoSuchText\""));
}

}  // namespace
}  // namespace pawvilla
