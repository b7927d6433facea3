/*
 * Plans local notifications around a stored list with one entry per kind. sendNotification() takes
 * the wanted time through getFireTime(), which applies the kind's least interval and daily window,
 * then through fixIntervals(), which moves or drops planned ones that lie too close, and finally
 * brings the platform and the store into line. The minimum date means "dropped" all along this
 * path. checkNotifications() marks what has fired, saves that, and sends the rest down the same
 * path. The helpers reread the stored list on each call.
 */
#include "game/data/notifications/NotificationPlanner.h"

#include <algorithm>
#include <cstdio>

#include "base/Log.h"
#include "game/data/CloudSettings.h"
#include "game/data/DocumentBackup.h"
#include "game/data/GameState.h"
#include "game/data/Keys.h"
#include "game/data/SceneNames.h"
#include "game/data/StoredDataError.h"
#include "platform/Platform.h"

namespace pawvilla {
namespace {

constexpr char channelId[] = "channel_id";
constexpr char applicationName[] = "Pawvilla";
// The game's rose accent on the notification.
constexpr uint32_t accentColour = (230u << 24) | (115u << 16) | (123u << 8) | 1u;
// The gap rule moves notifications later pass by pass; tuning that never settles (a shift no
// larger than the gap) must not hold the game.
constexpr int maxGapPasses = 64;

LocalNotifications& service() {
    return *platform().notifications;
}

DateTime now() {
    return platform().clock->now();
}

bool isRepeatable(NotificationType type) {
    return type == NotificationType::RefillBowls;
}

std::string timeText(const DateTime& t) {
    return t.toIsoString();
}

std::optional<TimeSpan> parseInterval(const std::optional<std::string>& text) {
    if (!text || text->empty()) return std::nullopt;
    int h = 0, m = 0, s = 0;
    char tail = 0;
    // The trailing %c catches leftovers: "1:30:00" fills three fields and gives an hour and a
    // half, while "1:30:00x" fills four and gives none. Minutes and seconds have no upper limit,
    // so "0:90:0" is also an hour and a half.
    if (std::sscanf(text->c_str(), "%d:%d:%d%c", &h, &m, &s, &tail) != 3 || h < 0 || m < 0 || s < 0)
        return std::nullopt;
    return TimeSpan{h * TimeSpan::TicksPerHour + m * TimeSpan::TicksPerMinute + s * TimeSpan::TicksPerSecond};
}

LocalNotification toPlatform(const UNotification& n) {
    LocalNotification p;
    p.channelId = channelId;
    p.title = n.title.empty() ? applicationName : n.title;
    p.text = platform().localization->text(n.text);
    p.fireTime = n.scheduledTime();
    p.repeatInterval = parseInterval(n.intervalString);
    p.smallIcon = "icon_0";
    p.largeIcon = n.largeIcon;
    p.dismissOnTap = true;
    p.intentData = n.intentData;
    p.accentColor = accentColour;
    return p;
}

// The kind's name goes into the parameters the notification hands back.
void nameKind(UNotification& n) {
    auto parameters = NotificationParameters::fromJson(n.intentData).value_or(NotificationParameters{});
    parameters.notificationType = notificationTypeName(n.type);
    n.setParameters(parameters);
}

void storeReplacing(const UNotification& n) {
    auto list = NotificationPlanner::getSavedNotifications();
    std::erase_if(list, [&](const UNotification& s) { return s.type == n.type; });
    list.push_back(n);
    NotificationPlanner::saveNotifications(list);
}

// Returns a copy, which stays valid when the stored list is rewritten; sendNotification() needs
// this to reuse the old id after cancelling it.
std::optional<UNotification> stored(NotificationType type) {
    for (const auto& s : NotificationPlanner::getSavedNotifications())
        if (s.type == type) return s;
    return std::nullopt;
}

// "HH:MM" (seconds allowed and ignored), as a time of day; none for anything else.
std::optional<TimeSpan> parseTimeOfDay(std::string_view t) {
    while (!t.empty() && t.front() == '"') t.remove_prefix(1);
    while (!t.empty() && t.back() == '"') t.remove_suffix(1);
    int h = 0, m = 0, sec = 0, used = 0;
    const std::string text(t);
    // The count in used is set after the minutes and again after any seconds: 5 for "09:30", 8 for
    // "09:30:15". For "09:30:" it stays 5 while the text has 6 characters, so the text is refused.
    // Signs and blanks are refused separately because %d would accept them.
    const int fields = std::sscanf(text.c_str(), "%2d:%2d%n:%2d%n", &h, &m, &used, &sec, &used);
    if (fields < 2 || used != int(text.size()) || text.find_first_of("+- ") != std::string::npos)
        return std::nullopt;
    if (h < 0 || h > 23 || m < 0 || m > 59 || sec < 0 || sec > 59) return std::nullopt;
    return TimeSpan{h * TimeSpan::TicksPerHour + m * TimeSpan::TicksPerMinute};
}

// Reads a window setting; text that is not a time of day falls back to the built-in default.
TimeSpan window(NotificationType type, const char* suffix) {
    const std::string key = CloudSettings::getKeyByNotificationType(static_cast<int32_t>(type)) + suffix;
    const std::string value = CloudSettings::getString(key);
    if (auto t = parseTimeOfDay(value)) return *t;
    auto& warned = GameState::context().reportedNotificationWindows;
    if (warned.insert(key + "=" + value).second)
        log::warning("push: the window setting " + key + " = \"" + value +
                     "\" is not a time of day (HH:MM); its built-in default is used");
    const SettingDefault* d = CloudSettings::findDefault(key);
    if (d)
        if (auto t = parseTimeOfDay(CloudSettings::settingText(d->value))) return *t;
    // Reached when the built-in default is missing or unreadable as well. The third letter tells
    // the suffixes apart: "Start" has an 'a' and gives 09:00, "Stop" has an 'o' and gives 21:00.
    return TimeSpan{(suffix[2] == 'a' ? 9 : 21) * TimeSpan::TicksPerHour};
}

}  // namespace

std::vector<UNotification> NotificationPlanner::getSavedNotifications() {
    KeyValueStore& store = *platform().store;
    if (!store.hasKey(Keys::savedNotifications)) return {};
    try {
        return SavedNotificationsContainer::fromJson(store.getString(Keys::savedNotifications, ""))
            .notifications;
    } catch (const StoredDataError& e) {
        // Never lose what was there silently, and never stop planning over it.
        const std::string backup = keepDocumentAside(Keys::savedNotifications);
        // The text must be set aside before this overwrites it. With an empty document in its
        // place, the next read succeeds instead of failing and making another backup.
        store.setString(Keys::savedNotifications, SavedNotificationsContainer::emptyDocument);
        log::error(std::string("push: the stored notifications could not be read (") + e.what() +
                   "); their text is kept under " + backup + " and planning starts afresh");
        return {};
    }
}

void NotificationPlanner::saveNotifications(const std::vector<UNotification>& list) {
    platform().store->setString(Keys::savedNotifications, SavedNotificationsContainer{list}.toJson());
}

TimeSpan NotificationPlanner::windowStart(NotificationType type) {
    return window(type, "Start");
}

TimeSpan NotificationPlanner::windowStop(NotificationType type) {
    return window(type, "Stop");
}

// Both ends belong to the window. From 22:00 to 08:00 the second test accepts 23:00 and 07:00 but
// not 12:00; equal ends accept the whole day.
bool NotificationPlanner::withinInterval(const DateTime& time, TimeSpan start, TimeSpan stop) {
    const TimeSpan t = time.timeOfDay();
    if (start < stop) return start <= t && t <= stop;
    return t >= start || t <= stop;
}

// Adjusts the wanted time in three steps: the least interval after a delivered notification, the
// window, and last the stored time of the kind. It changes no plan itself, so fixIntervals() can
// call it for each move.
DateTime NotificationPlanner::getFireTime(const UNotification& n, const DateTime& defaultTime) {
    DateTime t = defaultTime;
    const auto s = stored(n.type);

    // One kind is not repeated too often: after a delivered one, a notification that may move
    // waits out the least interval of its kind.
    if (s && s->delivered && n.reschedulable) {
        const DateTime earliest =
            s->scheduledTime().addHours(CloudSettings::getMinPushIntervalForOneTypeMessages());
        if (t < earliest) t = earliest;
    }

    const TimeSpan start = windowStart(n.type);
    const TimeSpan stop = windowStop(n.type);
    if (!withinInterval(t, start, stop) && !n.allowAtNight) {
        // Outside the window a notification that may not move is dropped, unless it is flexible
        // and the setting lets flexible ones shift.
        if (!n.reschedulable && !(n.flexible && CloudSettings::getFlexibleMinigameStart()))
            return DateTime::minValue();
        if (n.flexible) {
            // Measures how long after the window's stop the time lies. With a stop of 21:00, 23:00
            // gives 2 hours, and 02:00 counts as 26:00 and gives 5. From the allowed transfer on,
            // the notification is dropped; below it, 23:00 becomes 20:59 of the same date, just
            // inside the window.
            TimeSpan timeOfDay = t.timeOfDay();
            if (timeOfDay < stop) timeOfDay = timeOfDay + TimeSpan{TimeSpan::TicksPerDay};
            const double d = (timeOfDay - stop).totalHours();
            log::debug("push: timediff: " + std::to_string(d));
            if (!(d < CloudSettings::getFlexibleMinigameMaxTransfer())) return DateTime::minValue();
            t = t.date().add(stop).addMinutes(-1);
            log::debug("push: new flexible time: " + timeText(t));
        } else {
            const DateTime current = now();
            // Looks for the first window start that is neither past nor before the wanted time:
            // with a start of 09:00, a wish for Monday 23:00 moves to Tuesday 09:00.
            DateTime next = current.date().add(start);
            while (next < current || next < t) next = next.addDays(1);
            t = next;
        }
    }
    // A later stored time of the same kind wins, so sending a kind again can put it off but not
    // bring it forward.
    if (s && s->scheduledTime() > t) return s->scheduledTime();
    return t;
}

// Each pass sorts by time, erases the dropped and settles neighbours closer than the gap; a pass
// without conflict, or a list of at most one, ends the work. With a gap of 30 and a shift of 60
// minutes, priority 5 at 12:00 keeps its time and a movable priority 1 at 12:10 is tried at 13:00.
// At equal priority the earlier one stays.
std::vector<UNotification> NotificationPlanner::fixIntervals(std::vector<UNotification> list) {
    const double gapMinutes = CloudSettings::getMinNotificationIntervalMin();
    const double shiftMinutes = CloudSettings::getNextNotificationDelayMin();
    for (int pass = 0;; ++pass) {
        std::stable_sort(list.begin(), list.end(), [](const UNotification& a, const UNotification& b) {
            return a.scheduledTime() < b.scheduledTime();
        });
        std::erase_if(list, [](const UNotification& n) { return n.needToRemove; });
        if (list.size() <= 1) return list;

        // From this pass on losers are dropped rather than moved, so every conflict shortens the
        // list and the loop must end.
        const bool lastPass = pass >= maxGapPasses;
        if (lastPass)
            log::warning("push: the notifications did not settle apart; the less important ones are dropped");
        bool conflict = false;
        for (size_t i = 0; i + 1 < list.size(); ++i) {
            UNotification& earlier = list[i];
            UNotification& later = list[i + 1];
            // Dropped entries stay in the list until the next pass erases them, and must not push
            // a neighbour away meanwhile.
            if (earlier.needToRemove || later.needToRemove) continue;
            if ((later.scheduledTime() - earlier.scheduledTime()).totalMinutes() >= gapMinutes) continue;
            conflict = true;
            const bool laterLoses = later.priority <= earlier.priority;
            UNotification& loser = laterLoses ? later : earlier;
            const UNotification& winner = laterLoses ? earlier : later;
            DateTime moved = DateTime::minValue();
            if (loser.reschedulable && !lastPass)
                moved = getFireTime(loser, winner.scheduledTime().addMinutes(shiftMinutes));
            if (moved.isMin()) {
                loser.needToRemove = true;
                cancelNotification(loser.type);
            } else {
                loser.setScheduledTime(moved);
            }
        }
        if (!conflict) return list;
    }
}

std::optional<DateTime> NotificationPlanner::sendNotification(UNotification n) {
    LocalNotifications& notifications = service();
    const auto s = stored(n.type);
    std::vector<UNotification> planned;
    // Only what the platform still reports as scheduled takes part in the gap rule; delivered
    // entries stay stored but hold no time slot.
    for (const auto& p : getSavedNotifications())
        if (notifications.status(p.id) == NotificationStatus::Scheduled) planned.push_back(p);
    const bool replaces = s && std::any_of(planned.begin(), planned.end(),
                                           [&](const UNotification& p) { return p.type == n.type; });

    const DateTime fire = getFireTime(n, n.scheduledTime());
    if (fire.isMin()) return std::nullopt;
    n.setScheduledTime(fire);

    std::vector<UNotification> list;
    for (const auto& p : planned)
        if (p.type != n.type) list.push_back(p);
    list.push_back(n);
    list = fixIntervals(std::move(list));
    DateTime planTime = DateTime::minValue();
    for (const auto& r : list)
        if (r.type == n.type) planTime = r.scheduledTime();
    // Here fixIntervals() has dropped n and cancelled the stored one of its kind with it. The
    // earlier return, for a time refused by getFireTime(), leaves that one planned.
    if (planTime.isMin()) return std::nullopt;
    n.setScheduledTime(planTime);

    log::debug("push:----------");
    const DateTime current = now();
    for (const auto& other : list) {
        if (other.type == n.type) continue;
        // One the gap rule left where it was is already planned as it stands.
        const auto before = stored(other.type);
        if (before && before->scheduledTimeString == other.scheduledTimeString) continue;
        // The entry is planned again under its own id, so the old plan goes first. A new time that
        // is not in the future leaves it cancelled and forgotten.
        cancelNotification(other.type);
        if (other.scheduledTime() > current) {
            notifications.scheduleWithId(other.id, toPlatform(other));
            storeReplacing(other);
            log::debug("push: Update others: " + notificationTypeName(other.type) + " " +
                       timeText(other.scheduledTime()));
        }
    }

    // Must come before toPlatform(), which copies the parameters into what the platform hands
    // back.
    nameKind(n);
    n.delivered = false;
    n.needToRemove = false;
    if (replaces) {
        const int32_t oldId = s->id;
        cancelNotification(n.type);
        n.id = oldId;
        notifications.scheduleWithId(n.id, toPlatform(n));
        log::debug("push: Update current: " + notificationTypeName(n.type) + " " + timeText(planTime));
    } else {
        n.id = notifications.schedule(toPlatform(n));
        log::debug("push: Add new: " + notificationTypeName(n.type) + " " + timeText(planTime));
    }
    // Stored last, once the id is known, because cancelNotification() finds the platform's
    // notification through the stored id.
    storeReplacing(n);
    return planTime;
}

void NotificationPlanner::cancelNotification(NotificationType type) {
    auto list = getSavedNotifications();
    auto it = std::find_if(list.begin(), list.end(), [&](const UNotification& s) { return s.type == type; });
    if (it == list.end()) return;
    const int32_t id = it->id;
    std::erase_if(list, [&](const UNotification& s) { return s.type == type; });
    saveNotifications(list);
    service().cancel(id);
}

UNotification NotificationPlanner::getRefillBowlsPush(const DateTime& now) {
    UNotification n;
    n.type = NotificationType::RefillBowls;
    n.text = "Notifications_1";
    n.priority = 1;
    n.reschedulable = true;
    n.setScheduledTime(now.addMinutes(CloudSettings::getRefillBowlsPushMinutesDelay()));
    n.setParameters(NotificationParameters::opening(NotificationParameters::currentLevel));
    return n;
}

// Skips the window rule through allowAtNight, but may not be moved either: when it loses a gap
// conflict, fixIntervals() drops it.
UNotification NotificationPlanner::getSecondVisitorPush(const DateTime& time) {
    UNotification n;
    n.type = NotificationType::SecondVisitor;
    n.text = "Notifications_8";
    n.priority = 1;
    n.reschedulable = false;
    n.allowAtNight = true;
    n.setScheduledTime(time);
    return n;
}

UNotification NotificationPlanner::getPhotoTutorialPush(const DateTime& now) {
    UNotification n;
    n.type = NotificationType::PhotoTutorial;
    n.text = "Notifications_5";
    n.priority = 5;
    n.reschedulable = true;
    n.setScheduledTime(now.addHours(CloudSettings::getPhotoTutorialPushHoursDelay()));
    n.setParameters(NotificationParameters::opening(NotificationParameters::currentLevel));
    return n;
}

UNotification NotificationPlanner::getInteriorTutorialPush(const DateTime& now) {
    UNotification n;
    n.type = NotificationType::InteriorTutorial;
    n.text = "Notifications_3";
    n.priority = 3;
    n.reschedulable = true;
    n.setScheduledTime(now.addHours(CloudSettings::getInteriorTutorialPushHoursDelay()));
    n.setParameters(NotificationParameters::opening(SceneNames::interiorShop));
    return n;
}

void NotificationPlanner::checkNotifications() {
    LocalNotifications& notifications = service();
    const DateTime current = now();

    const std::vector<UNotification> repeatable{getRefillBowlsPush(current)};

    auto list = getSavedNotifications();
    std::optional<DateTime> lastBowls;
    // Runs backwards so that erasing entry i leaves the indices still to visit unchanged.
    for (size_t i = list.size(); i-- > 0;) {
        UNotification& s = list[i];
        // A time that has been reached counts as delivered; the flag stays in the store and makes
        // getFireTime() keep the least interval for that kind.
        if (s.scheduledTime() <= current) {
            s.delivered = true;
            if (s.type == NotificationType::RefillBowls) lastBowls = s.scheduledTime();
        }
        if (isRepeatable(s.type)) {
            notifications.cancel(s.id);
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    // Must come before the sends below, which read the stored list afresh.
    saveNotifications(list);

    if (lastBowls && GameState::getDate(Keys::lastBowlNotificationDate, DateTime::minValue()) != *lastBowls)
        GameState::setDate(Keys::lastBowlNotificationDate, *lastBowls);

    for (const auto& s : list)
        if (!s.delivered) sendNotification(s);
    for (const auto& r : repeatable) sendNotification(r);
}

void NotificationPlanner::requestAuthorization(std::function<void(bool)> callback) {
    // An empty callback is allowed; the answer is then only logged.
    service().requestPermission([callback = std::move(callback)](bool granted) {
        log::info(std::string("push: permission to notify ") + (granted ? "granted" : "refused"));
        if (callback) callback(granted);
    });
}

}  // namespace pawvilla
