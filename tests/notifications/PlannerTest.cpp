/*
 * Checks the planner from its single rules up to whole sessions. The first tests ask whether a
 * time lies in a window, where a wanted time ends up and how two notifications too close together
 * are pulled apart. The later ones plan, cancel and return to the game by moving the clock, and
 * compare the saved list with the fake service. The last ones cover the stored text and the window
 * settings, damaged input included. Unless a test serves other settings, the window is 09:00 to
 * 21:00 and the loser of the gap rule moves to 60 minutes after the winner.
 */
#include "game/data/Keys.h"
#include "tests/notifications/NotificationFixture.h"
#include "tests/support/LogCapture.h"

namespace pawvilla {
namespace {

TimeSpan hm(int h, int m = 0) {
    return TimeSpan{h * TimeSpan::TicksPerHour + m * TimeSpan::TicksPerMinute};
}

// Both ends belong to the window: 21:00 is inside 09:00 to 21:00, 21:01 is not. A start later than
// the stop means a window over midnight, so 22:00 to 06:00 holds both 23:00 and 03:00.
TEST_F(NotificationTest, WindowsWithAndWithoutMidnight) {
    struct Case {
        int h, m;
        TimeSpan start, stop;
        bool inside;
    } cases[] = {
        {9, 0, hm(9), hm(21), true},   {21, 0, hm(9), hm(21), true},  {8, 59, hm(9), hm(21), false},
        {21, 1, hm(9), hm(21), false}, {23, 0, hm(22), hm(6), true},  {3, 0, hm(22), hm(6), true},
        {6, 0, hm(22), hm(6), true},   {12, 0, hm(22), hm(6), false}, {21, 59, hm(22), hm(6), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NotificationPlanner::withinInterval(at(2026, 3, 10, c.h, c.m), c.start, c.stop), c.inside)
            << c.h << ":" << c.m;
}

// Outside the window a reschedulable notification goes forward to the next opening, and a flexible
// one is pulled back to 20:59, a minute before closing, if it is not too late: 22:30 is 1.5 hours
// past 21:00 and passes, 23:30 is 2.5 hours past and is dropped. One that is neither is dropped,
// unless it is allowed at night.
TEST_F(NotificationTest, FireTimesMoveIntoTheWindowOrAreDropped) {
    struct Case {
        const char* what;
        DateTime wanted;
        bool reschedulable, flexible, allowAtNight;
        DateTime expected;  // min: dropped
    } cases[] = {
        {"late, reschedulable", at(2026, 3, 10, 23, 30), true, false, false, at(2026, 3, 11, 9, 0)},
        {"early, reschedulable", at(2026, 3, 10, 8, 0), true, false, false, at(2026, 3, 10, 9, 0)},
        {"inside", at(2026, 3, 10, 15, 0), false, false, false, at(2026, 3, 10, 15, 0)},
        {"flexible, within the pull-back", at(2026, 3, 10, 22, 30), false, true, false,
         at(2026, 3, 10, 20, 59)},
        {"flexible, beyond it", at(2026, 3, 10, 23, 30), false, true, false, DateTime::minValue()},
        {"flexible, early morning", at(2026, 3, 11, 3, 0), false, true, false, DateTime::minValue()},
        {"fixed", at(2026, 3, 10, 23, 30), false, false, false, DateTime::minValue()},
        {"allowed at night", at(2026, 3, 11, 2, 0), false, false, true, at(2026, 3, 11, 2, 0)},
    };
    for (const auto& c : cases) {
        UNotification n = make(NotificationType::RefillBowls, c.wanted, 1, c.reschedulable, c.flexible);
        n.allowAtNight = c.allowAtNight;
        EXPECT_EQ(NotificationPlanner::getFireTime(n, c.wanted).toIsoString(), c.expected.toIsoString())
            << c.what;
    }
}

// 23:30 is 2.5 hours past the close, more than the default limit accepts; a limit of 3 brings it
// back to 20:59. With `FlexibleMinigameStart` off the same limit no longer helps and the
// notification is dropped.
TEST_F(NotificationTest, FlexiblePullBackFollowsItsSettings) {
    UNotification n = make(NotificationType::Visitor, at(2026, 3, 10, 23, 30), 2, false, true);
    serve({{"FlexibleMinigameMaxTransfer", "3"}});
    EXPECT_EQ(NotificationPlanner::getFireTime(n, n.scheduledTime()), at(2026, 3, 10, 20, 59));
    serve({{"FlexibleMinigameMaxTransfer", "3"}, {"FlexibleMinigameStart", "false"}});
    EXPECT_TRUE(NotificationPlanner::getFireTime(n, n.scheduledTime()).isMin());
}

// This kind shares the refill window, yet 02:00 comes back unchanged.
TEST_F(NotificationTest, TheSecondVisitorIsExemptFromTheNight) {
    const UNotification n = NotificationPlanner::getSecondVisitorPush(at(2026, 3, 11, 2, 0));
    EXPECT_EQ(n.type, NotificationType::SecondVisitor);
    EXPECT_EQ(n.text, "Notifications_8");
    EXPECT_EQ(*NotificationPlanner::sendNotification(n), at(2026, 3, 11, 2, 0));
}

// The lower priority loses, and at equal priority the later one does. The loser moves to the
// winner's time plus 60 minutes, even if that changes their order: with priorities 1 and 5 the
// 12:00 one goes to 12:10 + 60 minutes = 13:10. A loser that may not move is dropped.
TEST_F(NotificationTest, GapRuleKeepsTheMoreImportantOne) {
    struct Case {
        const char* what;
        int firstPriority, secondPriority;
        bool loserReschedulable;
        // Times of the first and the second notification after the rule; min: dropped.
        DateTime first, second;
    } cases[] = {
        {"equal priorities: the later one moves", 1, 1, true, at(2026, 3, 10, 12, 0), at(2026, 3, 10, 13, 0)},
        {"the earlier one is less important", 1, 5, true, at(2026, 3, 10, 13, 10), at(2026, 3, 10, 12, 10)},
        {"a loser that may not move", 5, 1, false, at(2026, 3, 10, 12, 0), DateTime::minValue()},
    };
    for (const auto& c : cases) {
        UNotification a = make(NotificationType::PhotoTutorial, at(2026, 3, 10, 12, 0), c.firstPriority);
        UNotification b = make(NotificationType::InteriorTutorial, at(2026, 3, 10, 12, 10), c.secondPriority);
        (c.firstPriority < c.secondPriority ? a : b).reschedulable = c.loserReschedulable;
        const auto result = NotificationPlanner::fixIntervals({a, b});
        // A kind missing from the result reads as the minimum date, the table's mark for dropped.
        auto timeOf = [&](NotificationType t) {
            for (const auto& n : result)
                if (n.type == t) return n.scheduledTime();
            return DateTime::minValue();
        };
        EXPECT_EQ(timeOf(NotificationType::PhotoTutorial).toIsoString(), c.first.toIsoString()) << c.what;
        EXPECT_EQ(timeOf(NotificationType::InteriorTutorial).toIsoString(), c.second.toIsoString()) << c.what;
    }
}

TEST_F(NotificationTest, AMovedLoserStillLandsInItsWindow) {
    // 20:30 + 60 minutes is after the window: the loser goes to the next morning.
    UNotification a = make(NotificationType::PhotoTutorial, at(2026, 3, 10, 20, 30), 5);
    UNotification b = make(NotificationType::InteriorTutorial, at(2026, 3, 10, 20, 40), 3);
    const auto result = NotificationPlanner::fixIntervals({a, b});
    ASSERT_EQ(result.size(), 2u);
    EXPECT_EQ(result[1].type, NotificationType::InteriorTutorial);
    EXPECT_EQ(result[1].scheduledTime(), at(2026, 3, 11, 9, 0));
}

// With a delay of 0 the loser would move from 12:05 to 12:00, onto the winner and still inside the
// gap. Moving it again would change nothing, so the rule has to drop it to come to an end.
TEST_F(NotificationTest, GapRuleSettlesEvenWhenTheShiftIsSmallerThanTheGap) {
    serve({{"NextNotificationDelay", "0"}});
    const auto result =
        NotificationPlanner::fixIntervals({make(NotificationType::PhotoTutorial, at(2026, 3, 10, 12, 0)),
                                           make(NotificationType::InteriorTutorial, at(2026, 3, 10, 12, 5))});
    ASSERT_EQ(result.size(), 1u);
    EXPECT_EQ(result[0].type, NotificationType::PhotoTutorial);
}

// Planning a kind again replaces the stored one under the same id. The service files notifications
// by that id, so the 16:00 one takes the place of the 12:00 one and the player does not get both.
TEST_F(NotificationTest, OneStoredNotificationPerKind) {
    LogCapture log;
    log::setDebugEnabled(true);
    const auto first =
        NotificationPlanner::sendNotification(make(NotificationType::PhotoTutorial, at(2026, 3, 10, 12, 0)));
    ASSERT_TRUE(first);
    const int32_t id = storedOf(NotificationType::PhotoTutorial)->id;
    EXPECT_TRUE(log.contains("push: Add new: PhotoTutorial"));

    const auto second =
        NotificationPlanner::sendNotification(make(NotificationType::PhotoTutorial, at(2026, 3, 10, 16, 0)));
    EXPECT_EQ(*second, at(2026, 3, 10, 16, 0));
    EXPECT_TRUE(log.contains("push: Update current: PhotoTutorial"));
    const auto saved = NotificationPlanner::getSavedNotifications();
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].id, id);  // replaced under its old id
    ASSERT_EQ(service().scheduled.size(), 1u);
    const LocalNotification& shown = service().scheduled.at(id);
    EXPECT_EQ(shown.fireTime, at(2026, 3, 10, 16, 0));
    EXPECT_EQ(shown.smallIcon, "icon_0");
    EXPECT_EQ(shown.title, "Pawvilla");
    EXPECT_EQ(shown.channelId, "channel_id");
    // `make` passes no kind to the parameters, so this name was filled in from `type` on the way.
    EXPECT_EQ(NotificationParameters::fromJson(shown.intentData)->notificationType, "PhotoTutorial");
    log::setDebugEnabled(false);
}

// With a visitor stored for 18:00, a request for 12:00 returns 18:00; the higher priority of the
// new one, 10 against 2, does not change that.
TEST_F(NotificationTest, ALaterStoredVisitorKeepsItsTime) {
    NotificationPlanner::sendNotification(
        make(NotificationType::Visitor, at(2026, 3, 10, 18, 0), 2, false, true));
    const auto planned = NotificationPlanner::sendNotification(
        make(NotificationType::Visitor, at(2026, 3, 10, 12, 0), 10, false, true));
    EXPECT_EQ(*planned, at(2026, 3, 10, 18, 0));
}

// The gap rule also covers what is already stored. The visitor keeps 12:05 and the reminder goes
// to 12:05 + 60 minutes = 13:05. Two entries at the service mean the moved one was replaced, not
// added a third time.
TEST_F(NotificationTest, ANewNotificationMovesAPlannedOneOfAnotherKind) {
    LogCapture log;
    log::setDebugEnabled(true);
    NotificationPlanner::sendNotification(make(NotificationType::PhotoTutorial, at(2026, 3, 10, 12, 0), 5));
    // A more important one for the same minutes: the planned one moves and is planned again.
    NotificationPlanner::sendNotification(
        make(NotificationType::Visitor, at(2026, 3, 10, 12, 5), 10, false, true));
    EXPECT_EQ(storedOf(NotificationType::PhotoTutorial)->scheduledTime(), at(2026, 3, 10, 13, 5));
    EXPECT_EQ(storedOf(NotificationType::Visitor)->scheduledTime(), at(2026, 3, 10, 12, 5));
    EXPECT_TRUE(log.contains("push: Update others: PhotoTutorial"));
    EXPECT_EQ(service().scheduled.size(), 2u);
    log::setDebugEnabled(false);
}

// Cancelling a kind that is not stored must not reach the service; cancelling a stored one removes
// it from the saved list and the service and leaves other kinds alone.
TEST_F(NotificationTest, CancellingForgetsTheKindOnly) {
    NotificationPlanner::sendNotification(make(NotificationType::PhotoTutorial, at(2026, 3, 10, 12, 0)));
    NotificationPlanner::sendNotification(make(NotificationType::InteriorTutorial, at(2026, 3, 10, 15, 0)));
    NotificationPlanner::cancelNotification(NotificationType::CoinsReminder);  // none stored: nothing
    EXPECT_TRUE(service().cancelled.empty());
    NotificationPlanner::cancelNotification(NotificationType::PhotoTutorial);
    EXPECT_FALSE(storedOf(NotificationType::PhotoTutorial));
    EXPECT_TRUE(storedOf(NotificationType::InteriorTutorial));
    EXPECT_EQ(service().scheduled.size(), 1u);
}

TEST_F(NotificationTest, EveryReturnPlansTheRefillReminderAfresh) {
    tp.clock->setNow(at(2026, 3, 10, 10, 0));
    NotificationPlanner::checkNotifications();
    // 1.2 x 300 minutes after 10:00 is 16:00, inside the window.
    EXPECT_EQ(storedOf(NotificationType::RefillBowls)->scheduledTime(), at(2026, 3, 10, 16, 0));

    // Back at 12:00: the planned reminder does not hold its later time, the new one is now + 6 h.
    tp.clock->setNow(at(2026, 3, 10, 12, 0));
    NotificationPlanner::checkNotifications();
    EXPECT_EQ(storedOf(NotificationType::RefillBowls)->scheduledTime(), at(2026, 3, 10, 18, 0));
    // One entry on each side: the 16:00 plan was replaced, not joined by a second.
    EXPECT_EQ(NotificationPlanner::getSavedNotifications().size(), 1u);
    EXPECT_EQ(service().scheduled.size(), 1u);

    // Back after it fired: its time is remembered, and the next one goes into the next window.
    tp.clock->setNow(at(2026, 3, 10, 19, 0));
    NotificationPlanner::checkNotifications();
    EXPECT_EQ(GameState::getDate(Keys::lastBowlNotificationDate, DateTime::minValue()),
              at(2026, 3, 10, 18, 0));
    // 19:00 + 6 hours is 01:00, outside the window, so the reminder waits for the 09:00 opening.
    EXPECT_EQ(storedOf(NotificationType::RefillBowls)->scheduledTime(), at(2026, 3, 11, 9, 0));
}

// At the 12:00 return the 11:00 reminder has passed: it is marked delivered but stays in the list,
// where the least interval between two of a kind can be measured from it. The one for the next day
// is still ahead and goes to the service again.
TEST_F(NotificationTest, AReturnPlansStoredOnesAgainAndMarksDeliveredOnes) {
    tp.clock->setNow(at(2026, 3, 10, 10, 0));
    NotificationPlanner::sendNotification(make(NotificationType::PhotoTutorial, at(2026, 3, 10, 11, 0), 5));
    NotificationPlanner::sendNotification(
        make(NotificationType::InteriorTutorial, at(2026, 3, 11, 12, 0), 3));
    // The service lost everything (a reboot): the return plans the stored ones again.
    service().scheduled.clear();
    tp.clock->setNow(at(2026, 3, 10, 12, 0));
    NotificationPlanner::checkNotifications();
    EXPECT_TRUE(storedOf(NotificationType::PhotoTutorial)->delivered);
    EXPECT_FALSE(storedOf(NotificationType::InteriorTutorial)->delivered);
    int interior = 0;
    for (const auto& [id, n] : service().scheduled)
        if (n.fireTime == at(2026, 3, 11, 12, 0)) ++interior;
    EXPECT_EQ(interior, 1);
    EXPECT_EQ(service().scheduled.size(), 2u);  // the interior one and the refill reminder
}

// The wait counts from the delivered time, not from now: 11:00 on the 10th plus 24 hours is 11:00
// on the 11th, so the request for 14:00 on the 10th is put off until then.
TEST_F(NotificationTest, OneKindWaitsOutItsLeastIntervalAfterADeliveredOne) {
    tp.clock->setNow(at(2026, 3, 10, 10, 0));
    NotificationPlanner::sendNotification(make(NotificationType::PhotoTutorial, at(2026, 3, 10, 11, 0), 5));
    tp.clock->setNow(at(2026, 3, 10, 12, 0));
    NotificationPlanner::checkNotifications();  // the photo reminder is now delivered
    serve({{"MinPushIntervalForOneTypeMessage", "24"}});
    const auto next = NotificationPlanner::sendNotification(
        make(NotificationType::PhotoTutorial, at(2026, 3, 10, 14, 0), 5));
    EXPECT_EQ(*next, at(2026, 3, 11, 11, 0));
    // A notification that may not move keeps its time.
    NotificationPlanner::sendNotification(
        make(NotificationType::Visitor, at(2026, 3, 10, 12, 30), 2, false, true));
    tp.clock->setNow(at(2026, 3, 10, 13, 0));
    // Marks the 12:30 visitor delivered, so 15:00 comes only 2.5 hours after it, well short of the
    // 24.
    NotificationPlanner::checkNotifications();
    const auto visitor = NotificationPlanner::sendNotification(
        make(NotificationType::Visitor, at(2026, 3, 10, 15, 0), 2, false, true));
    EXPECT_EQ(*visitor, at(2026, 3, 10, 15, 0));
}

// The texts fail at different depths: no JSON at all, an entry with only an id and a type, and an
// entry whose time is not a date. Each reads as an empty list and is copied to a backup key, so
// the old text survives when the next planning writes a new list.
TEST_F(NotificationTest, AnUnreadableListIsKeptAsideAndPlanningGoesOn) {
    for (const char* bad : {"not json", R"({"notifications": [{"id": 1, "type": 5}]})",
                            R"({"notifications": [{"id": 1, "type": 0, "scheduledTimeString": "soon"}]})"}) {
        tp.store->setString(Keys::savedNotifications, bad);
        LogCapture log;
        EXPECT_TRUE(NotificationPlanner::getSavedNotifications().empty()) << bad;
        EXPECT_TRUE(log.contains("could not be read")) << bad;
        bool kept = false;
        // The key is matched by its beginning only. The loop does not clear the store between
        // rounds, so the value is compared too, to find the copy of this very text.
        for (const auto& [key, value] : tp.store->all())
            if (key.rfind(std::string(Keys::savedNotifications) + "_backup_", 0) == 0 &&
                tp.store->getString(key) == bad)
                kept = true;
        EXPECT_TRUE(kept) << bad;
        EXPECT_TRUE(NotificationPlanner::sendNotification(
            make(NotificationType::PhotoTutorial, at(2026, 3, 10, 12, 0))));
        EXPECT_EQ(NotificationPlanner::getSavedNotifications().size(), 1u);
    }
}

// Hours and minutes must both be there and in range: 25:00 and 09:75 are out of range, `9` and
// `abc` lack the form. The start falls back to 09:00 on its own; the stop is still read, even with
// quotes around its value.
TEST_F(NotificationTest, AWindowSettingThatIsNotATimeOfDayUsesItsDefault) {
    for (const char* bad : {"25:00", "9", "abc", "09:75"}) {
        GameState::resetContext();
        serve({{"PhotoTutorialPushStart", bad}, {"PhotoTutorialPushStop", "\"18:30\""}});
        LogCapture log;
        EXPECT_EQ(NotificationPlanner::windowStart(NotificationType::PhotoTutorial), hm(9)) << bad;
        // A second read gives the default again but adds no second message, hence the count of 1
        // below.
        EXPECT_EQ(NotificationPlanner::windowStart(NotificationType::PhotoTutorial), hm(9)) << bad;
        EXPECT_EQ(NotificationPlanner::windowStop(NotificationType::PhotoTutorial), hm(18, 30)) << bad;
        EXPECT_EQ(log.count("PhotoTutorialPushStart"), 1) << bad;
        EXPECT_EQ(log.count(bad), 1) << bad;
    }
}

// Moving `RefillBowlPushStart` therefore moves SecondVisitor and ShopPackActivated as well, while
// Visitor follows `SpecialGuestPushStart`.
TEST_F(NotificationTest, KindsWithoutAWindowOfTheirOwnShareTheRefillOne) {
    serve({{"RefillBowlPushStart", "10:00"}, {"SpecialGuestPushStart", "11:00"}});
    EXPECT_EQ(NotificationPlanner::windowStart(NotificationType::SecondVisitor), hm(10));
    EXPECT_EQ(NotificationPlanner::windowStart(NotificationType::ShopPackActivated), hm(10));
    EXPECT_EQ(NotificationPlanner::windowStart(NotificationType::Visitor), hm(11));
}

// Sets fields that `make` leaves alone, so that losing one on the way would show. Writing the
// result once more must give the same text.
TEST_F(NotificationTest, StoredListRoundTrips) {
    UNotification n = make(NotificationType::Visitor, at(2026, 3, 10, 12, 0), 10, false, true);
    n.id = 42;
    n.intervalString = "24:00:00";
    n.allowAtNight = true;
    n.delivered = true;
    const std::string text = SavedNotificationsContainer{{n}}.toJson();
    const auto back = SavedNotificationsContainer::fromJson(text);
    ASSERT_EQ(back.notifications.size(), 1u);
    EXPECT_EQ(back.notifications[0], n);
    EXPECT_EQ(SavedNotificationsContainer{back.notifications}.toJson(), text);
}

}  // namespace
}  // namespace pawvilla
