/*
 * Turns notifications and their parameters into JSON text and back, and kinds into names and
 * numbers. One table, typeNames, drives every kind lookup. The readers differ in strictness:
 * parameters that cannot be read give no value and an unreadable time gives the minimum date,
 * while a stored list with one bad entry throws as a whole, which
 * NotificationPlanner::getSavedNotifications() answers by keeping the text aside. Times are held
 * as text, so saving a notification copies them unchanged.
 */
#include "game/data/notifications/UNotification.h"

#include "game/data/GameState.h"
#include "game/data/RecordJson.h"
#include "game/data/StoredDataError.h"

namespace pawvilla {
namespace {

using record_json::Json;

struct TypeName {
    NotificationType type;
    const char* name;
};

// A kind without a row here cannot be found by its number, so fromJson() would refuse a whole
// stored list containing it. The order of the rows is the order allNotificationTypes() returns.
constexpr TypeName typeNames[] = {
    {NotificationType::RefillBowls, "RefillBowls"},
    {NotificationType::InteriorTutorial, "InteriorTutorial"},
    {NotificationType::Visitor, "Visitor"},
    {NotificationType::CoinsReminder, "CoinsReminder"},
    {NotificationType::PhotoTutorial, "PhotoTutorial"},
    {NotificationType::SecondVisitor, "SecondVisitor"},
    {NotificationType::ShopPackActivated, "ShopPackActivated"},
};

void readBool(const Json& o, const char* key, bool& out) {
    record_json::read(o, key, out);
}

}  // namespace

// A kind missing from the table gives its number as text, for example "42", which
// notificationTypeFromName() does not turn back into a kind.
std::string notificationTypeName(NotificationType type) {
    for (const auto& t : typeNames)
        if (t.type == type) return t.name;
    return std::to_string(static_cast<int32_t>(type));
}

std::optional<NotificationType> notificationTypeFromNumber(int32_t number) {
    for (const auto& t : typeNames)
        if (static_cast<int32_t>(t.type) == number) return t.type;
    return std::nullopt;
}

std::optional<NotificationType> notificationTypeFromName(std::string_view name) {
    for (const auto& t : typeNames)
        if (name == t.name) return t.type;
    return std::nullopt;
}

const std::vector<NotificationType>& allNotificationTypes() {
    // Built from the table on the first call and kept for the whole run, so the returned reference
    // stays valid.
    static const std::vector<NotificationType> all = [] {
        std::vector<NotificationType> v;
        for (const auto& t : typeNames) v.push_back(t.type);
        return v;
    }();
    return all;
}

std::string NotificationParameters::toJson() const {
    Json j = Json::object();
    j["sceneName"] = sceneName;
    j["sceneType"] = sceneType;
    j["delayTimeSeconds"] = delayTimeSeconds;
    j["objectToClick"] = objectToClick;
    j["notificationType"] = notificationType;
    return j.dump();
}

std::optional<NotificationParameters> NotificationParameters::fromJson(std::string_view text) {
    try {
        const Json doc = record_json::parseObject(text, "notification parameters");
        NotificationParameters p;
        record_json::read(doc, "sceneName", p.sceneName);
        record_json::read(doc, "sceneType", p.sceneType);
        record_json::read(doc, "delayTimeSeconds", p.delayTimeSeconds);
        record_json::read(doc, "objectToClick", p.objectToClick);
        record_json::read(doc, "notificationType", p.notificationType);
        return p;
    } catch (const StoredDataError&) {
        // Callers decide what to use instead; the planner starts from default parameters.
        return std::nullopt;
    }
}

DateTime UNotification::scheduledTime() const {
    // An entry without a time gives the minimum date, which sorts first and which
    // checkNotifications() counts as already delivered.
    if (scheduledTimeString.empty()) return DateTime::minValue();
    try {
        return GameState::string2DateTime(scheduledTimeString);
    } catch (const StoredDataError&) {
        return DateTime::minValue();
    }
}

// Equal times must give equal text: sendNotification() compares the strings to see whether the gap
// rule moved an entry.
void UNotification::setScheduledTime(const DateTime& time) {
    scheduledTimeString = GameState::dateTime2String(time);
}

std::string SavedNotificationsContainer::toJson() const {
    Json list = Json::array();
    for (const UNotification& n : notifications) {
        Json j = Json::object();
        j["id"] = n.id;
        j["type"] = static_cast<int32_t>(n.type);
        j["scheduledTimeString"] = n.scheduledTimeString;
        // A missing interval is written as null, so that it reads back as missing rather than as
        // an empty string.
        j["intervalString"] = n.intervalString ? Json(*n.intervalString) : Json(nullptr);
        j["title"] = n.title;
        j["text"] = n.text;
        j["intentData"] = n.intentData;
        j["smallIcon"] = n.smallIcon;
        j["largeIcon"] = n.largeIcon;
        j["delivered"] = n.delivered;
        j["priority"] = n.priority;
        j["reschedulable"] = n.reschedulable;
        j["needToRemove"] = n.needToRemove;
        j["allowAtNight"] = n.allowAtNight;
        j["flexible"] = n.flexible;
        list.push_back(std::move(j));
    }
    Json doc = Json::object();
    doc["notifications"] = std::move(list);
    return doc.dump();
}

SavedNotificationsContainer SavedNotificationsContainer::fromJson(std::string_view text) {
    const Json doc = record_json::parseObject(text, "notification list");
    SavedNotificationsContainer c;
    const Json* list = record_json::arrayMember(doc, "notifications", "notification list");
    // Without a list to read, the result is empty, not an error.
    if (!list) return c;
    for (const Json& item : *list) {
        if (!item.is_object()) throw StoredDataError("stored notification list: an entry is not an object");
        UNotification n;
        int32_t type = 0;
        record_json::read(item, "id", n.id);
        record_json::read(item, "type", type);
        // Numbers are mapped through the table instead of cast, so that no value outside it
        // becomes a kind.
        const auto kind = notificationTypeFromNumber(type);
        if (!kind) throw StoredDataError("stored notification list: unknown kind " + std::to_string(type));
        n.type = *kind;
        record_json::read(item, "scheduledTimeString", n.scheduledTimeString);
        // Checked here because scheduledTime() would hide an unreadable text behind the minimum
        // date; an empty text is let through.
        if (!n.scheduledTimeString.empty())
            GameState::string2DateTime(n.scheduledTimeString);  // throws when unreadable
        if (auto it = item.find("intervalString"); it != item.end() && !it->is_null()) {
            std::string interval;
            record_json::read(item, "intervalString", interval);
            n.intervalString = interval;
        }
        record_json::read(item, "title", n.title);
        record_json::read(item, "text", n.text);
        record_json::read(item, "intentData", n.intentData);
        record_json::read(item, "smallIcon", n.smallIcon);
        record_json::read(item, "largeIcon", n.largeIcon);
        readBool(item, "delivered", n.delivered);
        record_json::read(item, "priority", n.priority);
        readBool(item, "reschedulable", n.reschedulable);
        readBool(item, "needToRemove", n.needToRemove);
        readBool(item, "allowAtNight", n.allowAtNight);
        readBool(item, "flexible", n.flexible);
        c.notifications.push_back(std::move(n));
    }
    return c;
}

}  // namespace pawvilla
