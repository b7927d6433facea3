#pragma once
// Local notifications on a Linux desktop. Each planned notification becomes a timer of the
// user's service manager (systemd-run --user), so it fires even while the game is closed; the
// timer starts pawvilla-notify, which shows it through the desktop's notification service and
// opens the game ("pawvilla --notification <id> --notification-data <json>") when the player
// picks "Open". What a notification shows is kept in a small JSON file per id in the state
// folder; only the id and that file's path travel on the command lines.
//
// Where no user service manager runs (a container, CI) this says so once in the log, keeps the
// files, and shows the notifications that come due while the game runs.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Clock.h"
#include "platform/LocalNotifications.h"
#include "platform/real/CommandRunner.h"

namespace pawvilla {

struct DesktopNotificationsConfig {
    // Where the notification files live ("<state folder>/notifications").
    std::string folder;
    // The program that shows one notification.
    std::string notifyProgram;
    // How to start the game when a notification is opened (the program and its own options).
    std::vector<std::string> gameCommand;
    // A picture file (or an icon name) shown with every notification.
    std::string icon;
    // The notification the game was started from, if any.
    std::optional<OpenedNotification> opened;
    std::shared_ptr<CommandRunner> runner;
    std::shared_ptr<Clock> clock;
};

class DesktopNotifications : public LocalNotifications {
public:
    explicit DesktopNotifications(DesktopNotificationsConfig config);

    void requestPermission(std::function<void(bool granted)> done) override;
    void registerChannel(const NotificationChannel& channel) override;
    int32_t schedule(const LocalNotification& notification) override;
    void scheduleWithId(int32_t id, const LocalNotification& notification) override;
    void cancel(int32_t id) override;
    NotificationStatus status(int32_t id) const override;
    std::optional<OpenedNotification> openedFrom() const override { return config_.opened; }
    void update(const DateTime& now) override;

    // Whether the user's service manager plans the notifications (asked once, on first use).
    bool timersAvailable() const;
    static std::string unitName(int32_t id);
    std::string payloadPath(int32_t id) const;

private:
    struct Payload;
    std::optional<Payload> readPayload(int32_t id) const;
    bool writePayload(int32_t id, const Payload& payload) const;
    int32_t nextId();
    std::vector<int32_t> storedIds() const;
    std::vector<std::string> showCommand(int32_t id) const;
    void stopTimer(int32_t id);

    DesktopNotificationsConfig config_;
    mutable std::optional<bool> timers_;
    // Whether a timer of an id is set, as far as this run knows (set and stopped here, or asked
    // once): planning asks after every stored notification each time, and each question would
    // start systemctl.
    mutable std::map<int32_t, bool> timerSet_;
    DateTime startedAt_;
    DateTime lastScan_;
};

}  // namespace pawvilla
