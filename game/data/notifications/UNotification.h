#pragma once
// The records of the notification planner: a planned notification as the save keeps it (the
// "saved_notifications" document) and the parameters a tapped notification hands back.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/DateTime.h"

namespace pawvilla {

// Stored as its number; 5 is not used.
enum class NotificationType : int32_t {
    RefillBowls = 0,
    InteriorTutorial = 1,
    Visitor = 2,
    CoinsReminder = 3,
    PhotoTutorial = 4,
    SecondVisitor = 6,
    ShopPackActivated = 7,
};

// "RefillBowls", "Visitor", ...
std::string notificationTypeName(NotificationType type);
std::optional<NotificationType> notificationTypeFromNumber(int32_t number);
std::optional<NotificationType> notificationTypeFromName(std::string_view name);
const std::vector<NotificationType>& allNotificationTypes();

// What a tapped notification asks of the game. Stored as JSON inside `intentData`.
struct NotificationParameters {
    // A scene to open; "currentLevel" means the player's active level.
    std::string sceneName;
    // A goods list to show ("Shop", "Storage", ...), when the scene is one.
    std::string sceneType;
    // Seconds to wait after opening before pressing `objectToClick`.
    int32_t delayTimeSeconds = 0;
    // The name of a button to press.
    std::string objectToClick;
    // The kind's name; the planner fills it in.
    std::string notificationType;

    static constexpr char currentLevel[] = "currentLevel";

    // Parameters that open `scene` and do nothing more.
    static NotificationParameters opening(std::string scene) {
        NotificationParameters p;
        p.sceneName = std::move(scene);
        return p;
    }

    std::string toJson() const;
    // None when the text is not a JSON object of this shape.
    static std::optional<NotificationParameters> fromJson(std::string_view text);
};

struct UNotification {
    // The id the notification service gave it.
    int32_t id = 0;
    NotificationType type = NotificationType::RefillBowls;
    // Fire time as the decimal text of its binary form.
    std::string scheduledTimeString;
    // Repeat interval as "hh:mm:ss", or none.
    std::optional<std::string> intervalString;
    // Empty: the application's name.
    std::string title;
    // Localisation key of the message.
    std::string text;
    // JSON of NotificationParameters.
    std::string intentData;
    std::string smallIcon = "icon_0";
    std::string largeIcon;
    // Its fire time has passed.
    bool delivered = false;
    // Larger wins a conflict of times.
    int32_t priority = 0;
    // May be moved to another time.
    bool reschedulable = true;
    // Dropped by the gap between notifications.
    bool needToRemove = false;
    // Ignores its kind's time window.
    bool allowAtNight = false;
    // Outside its window, may be pulled back to just before the window ends.
    bool flexible = false;

    // The minimum date when the text is empty or unreadable.
    DateTime scheduledTime() const;
    void setScheduledTime(const DateTime& time);
    void setParameters(const NotificationParameters& parameters) { intentData = parameters.toJson(); }
    bool operator==(const UNotification&) const = default;
};

struct SavedNotificationsContainer {
    std::vector<UNotification> notifications;

    static constexpr char emptyDocument[] = "{\"notifications\": []}";

    std::string toJson() const;
    // Throws StoredDataError when the text is not a notification document or names a kind the
    // game does not know; blank text reads as empty.
    static SavedNotificationsContainer fromJson(std::string_view text);
};

}  // namespace pawvilla
