/*
 * Tests build a notification with `make`, hand it to the planner and read the outcome back on two
 * sides: `storedOf` looks in the saved list, `service` gives the fake that would show it. Game
 * state and cloud settings are reached through static calls, so what one test leaves there would
 * reach the next; both are cleared on the way in and on the way out. The clock starts at 07:00,
 * two hours before the default window opens.
 */
#pragma once
// A clean process for each planner test: fresh fakes on a fixed day, the built-in settings (a
// test serves others with `serve`) and a notification service that records what it was asked.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "game/data/CloudSettings.h"
#include "game/data/GameState.h"
#include "game/data/notifications/NotificationPlanner.h"
#include "platform/remote/MemoryRemoteSettings.h"
#include "tests/support/TestPlatform.h"

namespace pawvilla {

inline DateTime at(int y, int mo, int d, int h = 0, int mi = 0) {
    return DateTime::fromYmd(y, mo, d, h, mi, 0, DateTimeKind::Local);
}

class NotificationTest : public ::testing::Test {
protected:
    NotificationTest() {
        GameState::resetContext();
        CloudSettings::reset();
        remote = std::make_shared<MemoryRemoteSettings>();
        tp.remoteSettings = remote;
        tp.install();
        tp.clock->setNow(at(2026, 3, 10, 7, 0));
    }
    ~NotificationTest() override {
        GameState::resetContext();
        CloudSettings::reset();
    }

    void serve(std::map<std::string, std::string> values) { remote->activateValues(std::move(values)); }
    FakeLocalNotifications& service() { return *tp.notifications; }

    static UNotification make(NotificationType type, const DateTime& time, int priority = 1,
                              bool reschedulable = true, bool flexible = false) {
        UNotification n;
        n.type = type;
        n.text = "Notifications_1";
        n.priority = priority;
        n.reschedulable = reschedulable;
        n.flexible = flexible;
        n.setScheduledTime(time);
        n.setParameters(NotificationParameters::opening(NotificationParameters::currentLevel));
        return n;
    }

    // Gives a copy of the first saved match, empty when the kind is not stored; delivered entries
    // count too.
    static std::optional<UNotification> storedOf(NotificationType type) {
        for (const auto& n : NotificationPlanner::getSavedNotifications())
            if (n.type == type) return n;
        return std::nullopt;
    }

    TestPlatform tp;
    std::shared_ptr<MemoryRemoteSettings> remote;
};

}  // namespace pawvilla
