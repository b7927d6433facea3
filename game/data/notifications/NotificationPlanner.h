#pragma once
// The local notification planner: calls the player back ("the bowls are empty", "a visitor has
// brought a gift", ...) at sensible hours. It keeps at most one planned notification of each
// kind, moves each into its kind's daily time window, keeps a least gap between any two (the
// more important keeps its time, the other moves or is dropped), and remembers every planned
// notification in the save so that it knows after a restart what is planned and what was
// delivered. The platform's notification service does the delivery.
//
// How a feature plans and cancels its notification:
//
//   UNotification n;
//   n.type = NotificationType::Visitor;
//   n.text = "Notifications_2";                   // localisation key
//   n.priority = 2;
//   n.reschedulable = false;
//   n.flexible = true;
//   n.setScheduledTime(giftTime);
//   n.setParameters(NotificationParameters::opening(NotificationParameters::currentLevel));
//   if (auto planned = NotificationPlanner::sendNotification(n)) giftTime = *planned;
//
//   NotificationPlanner::cancelNotification(NotificationType::PhotoTutorial);
#include <functional>
#include <optional>
#include <vector>

#include "base/DateTime.h"
#include "game/data/notifications/UNotification.h"

namespace pawvilla {

class NotificationPlanner {
public:
    NotificationPlanner() = delete;

    // Plans `n` (replacing the stored notification of its kind) and returns the time it will
    // fire, or none when its window or the gap to a more important one dropped it.
    static std::optional<DateTime> sendNotification(UNotification n);
    // Forgets the stored notification of this kind and cancels it; nothing when none is stored.
    static void cancelNotification(NotificationType type);
    // Plans everything again after the game came back: the refill reminder afresh, the others
    // as stored. (The NotificationManager follows a tapped notification first.)
    static void checkNotifications();

    // The time `n` may fire when it is wanted at `defaultTime`; the minimum date when dropped.
    static DateTime getFireTime(const UNotification& n, const DateTime& defaultTime);
    // Whether the time of day of `time` lies in the window; a window whose start is not before
    // its stop runs across midnight.
    static bool withinInterval(const DateTime& time, TimeSpan start, TimeSpan stop);
    // Resolves the notifications that fire too close to each other.
    static std::vector<UNotification> fixIntervals(std::vector<UNotification> list);

    // The reminder that the second visitor has come, at `time`.
    static UNotification getSecondVisitorPush(const DateTime& time);
    // The reminders the first answer to the permission request plans.
    static UNotification getPhotoTutorialPush(const DateTime& now);
    static UNotification getInteriorTutorialPush(const DateTime& now);
    // The empty-bowls reminder planned at every return.
    static UNotification getRefillBowlsPush(const DateTime& now);

    // Asks the player for permission to notify; `callback` receives the answer.
    static void requestAuthorization(std::function<void(bool)> callback);

    // The stored notifications, in stored order. A document the game cannot read is kept aside
    // under a backup key and read as empty.
    static std::vector<UNotification> getSavedNotifications();
    static void saveNotifications(const std::vector<UNotification>& list);

    // A kind's window as used for planning: a window setting that is not "HH:MM" falls back to
    // its built-in default (and says so once in the log).
    static TimeSpan windowStart(NotificationType type);
    static TimeSpan windowStop(NotificationType type);
};

}  // namespace pawvilla
