// A tapped notification brings the player to the scene it names and presses its button.
#include <memory>
#include <vector>

#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Node.h"
#include "game/data/Keys.h"
#include "game/level/GlobalItemListener.h"
#include "game/notifications/NotificationManager.h"
#include "tests/notifications/NotificationFixture.h"
#include "tests/support/GameEngine.h"
#include "tests/support/LogCapture.h"

namespace pawvilla {
namespace {

constexpr char House[] = "TwoStoriedHouseScene";
constexpr char RoomShop[] = "InteriorShopScene";

// Starts the player in the house, with a manager in each scene; only the room shop has the button,
// whose presses are counted in `clicks`.
class TappedNotificationTest : public NotificationTest {
protected:
    TappedNotificationTest() {
        engine = makeGameEngine(tp);
        auto withManager = [this](bool button) {
            return [this, button](Scene& s) {
                s.root().createChild("NotificationManager").addComponent<NotificationManager>();
                if (!button) return;
                Button& b = s.root().createChild("BuyButton").addComponent<Button>();
                subs.push_back(b.onClick.subscribe([this] { ++clicks; }));
            };
        };
        engine->registerScene(House, withManager(false));
        engine->registerScene(RoomShop, withManager(true));
        tp.store->setString(Keys::activeLevel, House);
        engine->loadScene(House);
        frames(2);
    }
    // The engine goes first, while `subs`, `clicks` and the fakes in the base class are still
    // alive; its button handler writes to `clicks`.
    ~TappedNotificationTest() override { engine.reset(); }

    // The clock and the engine advance by the same step, 0.1 seconds a frame by default, so the
    // frame counts below translate into seconds.
    void frames(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i) {
            tp.clock->advanceSeconds(dt);
            engine->frame(dt);
        }
    }
    void openFrom(int32_t id, const std::string& data) {
        // The player comes back to the game through the notification.
        service().opened = OpenedNotification{id, data};
        engine->pause();
        engine->resume();
    }

    std::unique_ptr<Engine> engine;
    int clicks = 0;
    std::vector<Subscription> subs;
};

TEST_F(TappedNotificationTest, OpensItsSceneAndPressesItsButtonAfterTheDelay) {
    NotificationParameters p;
    p.sceneName = RoomShop;
    p.sceneType = "Storage";
    p.delayTimeSeconds = 2;
    p.objectToClick = "BuyButton";
    p.notificationType = "InteriorTutorial";
    openFrom(7, p.toJson());
    frames(3);
    EXPECT_EQ(engine->currentSceneName(), RoomShop);
    EXPECT_EQ(GlobalItemListener::lastSceneType(), SceneType::Storage);
    EXPECT_EQ(tp.analytics->last("c_notification_clicked")->params.at("type"), "InteriorTutorial");
    // 18 frames since the return make 1.8 seconds, short of the delay of 2; the ten after the
    // check bring it to 2.8.
    frames(15);
    EXPECT_EQ(clicks, 0) << "pressed before its delay";
    frames(10);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(NotificationManager::instance()->pending());

    // The same notification is not followed twice, but the next return still plans.
    engine->pause();
    engine->resume();
    // 3 seconds, longer than the delay, so a second press would have shown by now.
    frames(30);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(tp.analytics->count("c_notification_clicked"), 1);
    EXPECT_FALSE(NotificationManager::instance()->checkNeeded());
}

// The constructor stored the house as the active level, so the notification leads there although
// the room shop is the scene on screen.
TEST_F(TappedNotificationTest, CurrentLevelMeansTheActiveLevel) {
    engine->loadScene(RoomShop);
    frames(2);
    openFrom(8, NotificationParameters::opening(NotificationParameters::currentLevel).toJson());
    frames(3);
    EXPECT_EQ(engine->currentSceneName(), House);
}

// Broken JSON, an unknown scene and a name of the wrong type each end in one log message and no
// change of scene.
TEST_F(TappedNotificationTest, DataThatCannotBeFollowedLeavesTheGameAsItIs) {
    for (const std::string& data :
         std::vector<std::string>{"{not json", R"({"sceneName": "NoSuchScene"})", R"({"sceneName": 12})"}) {
        LogCapture log;
        // The lengths 9, 28 and 17 make the ids 18, 37 and 26, so no two inputs share an id.
        openFrom(9 + int(data.size()), data);
        frames(30);
        EXPECT_EQ(engine->currentSceneName(), House) << data;
        EXPECT_EQ(log.count("the game opens as usual"), 1) << data;
    }
}

}  // namespace
}  // namespace pawvilla
