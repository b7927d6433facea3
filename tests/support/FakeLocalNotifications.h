#pragma once
// A notification service that records what the game asked of it. Tests decide what it reports
// as still scheduled and which notification the game was opened from.
#include <map>
#include <optional>
#include <vector>

#include "platform/LocalNotifications.h"

namespace pawvilla {

class FakeLocalNotifications : public LocalNotifications {
public:
    std::vector<NotificationChannel> channels;
    // What is planned now, by id.
    std::map<int32_t, LocalNotification> scheduled;
    std::vector<int32_t> cancelled;
    int scheduleCalls = 0;
    std::optional<OpenedNotification> opened;
    bool grant = true;
    int authorizationRequests = 0;
    int32_t nextId = 100;

    void registerChannel(const NotificationChannel& c) override { channels.push_back(c); }
    int32_t schedule(const LocalNotification& n) override {
        ++scheduleCalls;
        scheduled[nextId] = n;
        return nextId++;
    }
    void scheduleWithId(int32_t id, const LocalNotification& n) override {
        ++scheduleCalls;
        scheduled[id] = n;
    }
    void cancel(int32_t id) override {
        cancelled.push_back(id);
        scheduled.erase(id);
    }
    NotificationStatus status(int32_t id) const override {
        return scheduled.count(id) ? NotificationStatus::Scheduled : NotificationStatus::Unknown;
    }
    std::optional<OpenedNotification> openedFrom() const override { return opened; }
    void requestPermission(std::function<void(bool)> done) override {
        ++authorizationRequests;
        if (done) done(grant);
    }
};

}  // namespace pawvilla
