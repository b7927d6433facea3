#pragma once
// Brings the player where a tapped notification points: opens the scene it names (the active
// level for "currentLevel"), shows the goods list it names, and presses the button it names
// after its delay. It also tells the planner when to look over its notifications: once when
// the game starts and after every return from the background. One for the whole process.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/Singleton.h"
#include "game/data/notifications/UNotification.h"
#include "platform/LocalNotifications.h"

namespace pawvilla {

class NotificationManager : public SingletonComponent<NotificationManager, SingletonScope::Process> {
public:
    void awake() override;
    void update(float dt) override;
    void onPause() override;
    void onResume() override;

    // Runs the planner's check when one is due (the start of the game, a return), and clears it.
    void checkIfNeeded();
    bool checkNeeded() const { return checkNeeded_; }

    // The id of the last tapped notification already handled (0: none yet).
    int32_t lastHandledId() const { return lastHandledId_; }
    // Takes over a tapped notification: its parameters are followed over the next frames.
    void handleOpened(const OpenedNotification& opened);
    // The parameters still being followed.
    const std::optional<NotificationParameters>& pending() const { return pending_; }

private:
    std::optional<NotificationParameters> pending_;
    // The scene asked for, until it is shown.
    std::string openingScene_;
    float waited_ = 0;
    float openingWaited_ = 0;
    bool checkNeeded_ = true;
    int32_t lastHandledId_ = 0;
};

}  // namespace pawvilla
