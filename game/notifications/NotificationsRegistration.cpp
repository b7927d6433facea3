/*
 * Registers the two notification components and fills the hooks through which goods, visits,
 * levels, the interior shop and the cloud settings reach the planner. The lambdas capture nothing
 * and look up what they need when called, so this can run before a manager exists. The hooks lead
 * to the planner only after registerNotifications has run.
 */
#include "game/notifications/NotificationsRegistration.h"

#include "engine/Templates.h"
#include "game/data/CloudSettings.h"
#include "game/data/notifications/NotificationPlanner.h"
#include "game/goods/GoodsHooks.h"
#include "game/level/LevelHooks.h"
#include "game/notifications/NotificationManager.h"
#include "game/notifications/RequestNotificationButton.h"
#include "game/shop/InteriorShop.h"
#include "game/visits/VisitHooks.h"

namespace pawvilla {

void registerNotifications(ComponentRegistry& registry) {
    registry.add<NotificationManager>("NotificationManager");
    registry.add<RequestNotificationButton>("RequestNotificationButton");

    // Visitor cancels the visitor notification; whatever other kind comes in cancels the coins
    // reminder, so a new GoodsNotification value needs a case of its own here.
    goodsHooks().cancelNotification = [](GoodsNotification kind) {
        NotificationPlanner::cancelNotification(
            kind == GoodsNotification::Visitor ? NotificationType::Visitor : NotificationType::CoinsReminder);
    };
    // Something placed offers the cats more than the basic animations: tell the player when
    // the next visitor with a gift is due.
    goodsHooks().planVisitorNotification = [](const DateTime& at) {
        UNotification n;
        n.type = NotificationType::Visitor;
        n.text = "Notifications_2";
        n.priority = 10;
        n.reschedulable = false;
        n.flexible = true;
        n.setScheduledTime(at);
        n.setParameters(NotificationParameters::opening(NotificationParameters::currentLevel));
        NotificationPlanner::sendNotification(n);
    };
    visitHooks().cancelSecondVisitorNotification = [] {
        NotificationPlanner::cancelNotification(NotificationType::SecondVisitor);
    };
    // With a manager the check runs only when one is due, and its flag is cleared. Without one
    // there is no flag to ask, so the planner checks at once.
    levelHooks().checkNotifications = [] {
        if (NotificationManager* manager = NotificationManager::instance())
            manager->checkIfNeeded();
        else
            NotificationPlanner::checkNotifications();
    };
    InteriorShop::cancelRoomTutorialNotification() = [] {
        NotificationPlanner::cancelNotification(NotificationType::InteriorTutorial);
    };
    CloudSettings::setNotificationPermissionRequest(
        [] { NotificationPlanner::requestAuthorization(nullptr); });
}

}  // namespace pawvilla
