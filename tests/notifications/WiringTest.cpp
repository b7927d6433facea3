// The features built before the planner reach it through their hooks; the permission button
// counts its showings and plans the tutorial reminders once.
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Node.h"
#include "game/data/Keys.h"
#include "game/goods/GoodsHooks.h"
#include "game/level/LevelHooks.h"
#include "game/notifications/NotificationsRegistration.h"
#include "game/notifications/RequestNotificationButton.h"
#include "game/shop/InteriorShop.h"
#include "game/visits/VisitHooks.h"
#include "tests/notifications/NotificationFixture.h"
#include "tests/support/GameEngine.h"

namespace pawvilla {
namespace {

// The hooks are shared by the whole process. They are cleared before the engine and the
// registration are set up, since clearing them afterwards would remove what was put in. The clock
// then moves from the base fixture's 07:00 to 10:00, inside the window.
class WiringTest : public NotificationTest {
protected:
    WiringTest() {
        resetGoodsHooks();
        resetVisitHooks();
        resetLevelHooks();
        engine = makeGameEngine(tp);
        registerNotifications(engine->componentRegistry());
        tp.clock->setNow(at(2026, 3, 10, 10, 0));
    }
    // The engine goes before the hooks are cleared. The room shop's callback is emptied by hand
    // next to the three resets, as it is static too and would otherwise carry over into the next
    // test.
    ~WiringTest() override {
        engine.reset();
        resetGoodsHooks();
        resetVisitHooks();
        resetLevelHooks();
        InteriorShop::cancelRoomTutorialNotification() = nullptr;
    }
    std::unique_ptr<Engine> engine;
};

TEST_F(WiringTest, PlacementPlansTheVisitorAndTheFeaturesCancelTheirKinds) {
    // 22:00 is an hour past the 21:00 close, within the default pull-back, so the visitor ends up
    // at 20:59.
    goodsHooks().planVisitorNotification(at(2026, 3, 10, 22, 0));
    const auto visitor = storedOf(NotificationType::Visitor);
    ASSERT_TRUE(visitor);
    EXPECT_EQ(visitor->scheduledTime(), at(2026, 3, 10, 20, 59)) << "flexible: pulled back into the evening";
    EXPECT_EQ(visitor->priority, 10);
    EXPECT_EQ(visitor->text, "Notifications_2");
    EXPECT_FALSE(visitor->reschedulable);

    struct Case {
        NotificationType type;
        std::function<void()> cancel;
    } cases[] = {
        {NotificationType::Visitor, [] { goodsHooks().cancelNotification(GoodsNotification::Visitor); }},
        {NotificationType::CoinsReminder,
         [] { goodsHooks().cancelNotification(GoodsNotification::CoinsReminder); }},
        {NotificationType::SecondVisitor, [] { visitHooks().cancelSecondVisitorNotification(); }},
        {NotificationType::InteriorTutorial, [] { InteriorShop::cancelRoomTutorialNotification()(); }},
    };
    for (const auto& c : cases) {
        UNotification n = make(c.type, at(2026, 3, 11, 12, 0));
        n.allowAtNight = true;
        // The list is written directly, past the window and gap rules, and holds just this kind.
        // Each case thus starts with its notification stored, whatever the case before left
        // behind.
        NotificationPlanner::saveNotifications({n});
        c.cancel();
        EXPECT_FALSE(storedOf(c.type)) << notificationTypeName(c.type);
    }
}

TEST_F(WiringTest, TheLevelAsksForTheCheckOnlyWhenOneIsDue) {
    levelHooks().checkNotifications();  // no manager: the level's opening plans at once
    EXPECT_TRUE(storedOf(NotificationType::RefillBowls));
}

// A press on the first showing asks for permission and plans the photo reminder one day ahead and
// the interior one two days ahead, both at the current 10:00.
TEST_F(WiringTest, TheFirstShowingOfThePermissionButtonPlansTheTutorialReminders) {
    engine->registerScene("Screen", [](Scene& s) {
        Node& n = s.root().createChild("AllowButton");
        n.addComponent<Button>();
        n.addComponent<RequestNotificationButton>();
    });
    engine->loadScene("Screen");
    engine->frame(0.1f);
    engine->frame(0.1f);
    // A showing counts once, not once per frame: two frames leave the counter at 1.
    EXPECT_EQ(GameState::getCounter(Keys::Counters::askForNotifications), 1);
    engine->find("AllowButton")->getComponent<Button>()->click();
    EXPECT_EQ(GameState::getCounter(Keys::Counters::notificationsAllowed), 1);
    EXPECT_EQ(service().authorizationRequests, 1);
    EXPECT_EQ(storedOf(NotificationType::PhotoTutorial)->scheduledTime(), at(2026, 3, 11, 10, 0));
    EXPECT_EQ(storedOf(NotificationType::InteriorTutorial)->scheduledTime(), at(2026, 3, 12, 10, 0));

    // Shown again later: a press asks again but plans nothing new.
    NotificationPlanner::saveNotifications({});
    // The saved list is now empty, so a reminder planned by the second showing would be seen in
    // it.
    engine->loadScene("Screen");
    engine->frame(0.1f);
    engine->frame(0.1f);
    engine->find("AllowButton")->getComponent<Button>()->click();
    EXPECT_EQ(service().authorizationRequests, 2);
    EXPECT_TRUE(NotificationPlanner::getSavedNotifications().empty());
}

}  // namespace
}  // namespace pawvilla
