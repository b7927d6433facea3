/*
 * Counts how often the permission question is shown and pressed, and turns a press into the
 * permission request. awake() subscribes to the button and start() notes the earlier showings;
 * press() relies on that number, so start() has to run before it.
 */
#include "game/notifications/RequestNotificationButton.h"

#include "base/Log.h"
#include "engine/Button.h"
#include "engine/Node.h"
#include "game/data/GameState.h"
#include "game/data/Keys.h"
#include "game/data/notifications/NotificationPlanner.h"
#include "game/ui/SceneButtons.h"
#include "platform/Platform.h"

namespace pawvilla {

void RequestNotificationButton::awake() {
    Button* b = node().getComponent<Button>();
    if (!b) {
        log::warning("RequestNotificationButton without a button on " + node().path());
        return;
    }
    click_ = b->onClick.subscribe([this] {
        playClick();
        press();
    });
}

void RequestNotificationButton::start() {
    // Read before the increase, so the very first showing sees 0 and the second sees 1; press()
    // plans the tutorial reminders only on 0.
    shownBefore_ = GameState::getCounter(Keys::Counters::askForNotifications);
    GameState::increaseCounter(Keys::Counters::askForNotifications);
}

void RequestNotificationButton::press() {
    GameState::increaseCounter(Keys::Counters::notificationsAllowed);
    NotificationPlanner::requestAuthorization(nullptr);
    if (shownBefore_ != 0) return;
    const DateTime now = platform().clock->now();
    NotificationPlanner::sendNotification(NotificationPlanner::getPhotoTutorialPush(now));
    NotificationPlanner::sendNotification(NotificationPlanner::getInteriorTutorialPush(now));
}

}  // namespace pawvilla
