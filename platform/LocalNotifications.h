#pragma once
// The system's local notifications: a channel to post on, notifications scheduled for a time
// (optionally repeating), cancelled or replaced by id, and the notification the player tapped
// to open the game. Planning which notification goes when is the game's business, not this one's.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "base/DateTime.h"

namespace pawvilla {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    bool highImportance = false;
};

struct LocalNotification {
    std::string channelId;
    std::string title;
    std::string text;  // already localised
    DateTime fireTime;
    std::optional<TimeSpan> repeatInterval;
    std::string smallIcon;
    std::string largeIcon;
    bool dismissOnTap = true;
    std::string intentData;    // handed back when the player opens the game from it
    uint32_t accentColor = 0;  // 0xRRGGBBAA
};

enum class NotificationStatus { Unknown, Scheduled, Delivered };

// The notification the game was opened from.
struct OpenedNotification {
    int32_t id = 0;
    std::string intentData;
};

class LocalNotifications {
public:
    virtual ~LocalNotifications() = default;
    // Asks the player for permission to notify. `done` may be called on another thread.
    virtual void requestPermission(std::function<void(bool granted)> done) = 0;
    virtual void registerChannel(const NotificationChannel& channel) = 0;
    // Schedules a new notification and returns its id.
    virtual int32_t schedule(const LocalNotification& notification) = 0;
    // Schedules under a known id, replacing whatever had it.
    virtual void scheduleWithId(int32_t id, const LocalNotification& notification) = 0;
    virtual void cancel(int32_t id) = 0;
    virtual NotificationStatus status(int32_t id) const = 0;
    virtual std::optional<OpenedNotification> openedFrom() const = 0;
    // Called by the host every frame: a platform that cannot deliver while the game is closed
    // shows the notifications that came due here.
    virtual void update(const DateTime& /*now*/) {}
};

}  // namespace pawvilla
