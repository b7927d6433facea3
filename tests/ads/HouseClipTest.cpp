// Our own advertising service: answers on its worker thread after its load time, plays its clips
// in the game's window, and rewards only a clip watched until it could be closed.
#include <thread>

#include "engine/Button.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "game/ads/AdController.h"
#include "game/ads/HouseClipScreen.h"
#include "game/data/BackKeyHooks.h"
#include "game/data/GameState.h"
#include "game/menus/GlobalPauseListener.h"
#include "game/ui/BackKeyChain.h"
#include "game/ui/dialogs/DialogManager.h"
#include "game/ui/dialogs/PopUpMessage.h"
#include "platform/real/HouseClipAds.h"
#include "tests/ads/AdsFixture.h"

namespace pawvilla {
namespace {

// Plays nothing: keeps what it was asked to play.
struct RecordingScreen : AdScreen {
    std::vector<AdClip> clips;
    std::vector<std::function<void(bool)>> finish;
    void play(const AdClip& clip, std::function<void(bool)> finished) override {
        clips.push_back(clip);
        finish.push_back(std::move(finished));
    }
};

TEST(HouseClipAds, AnswersOnItsWorkerAfterTheLoadTimeAndRewardsOnlyAWatchedClip) {
    auto service = std::make_shared<HouseClipAds>();
    RecordingScreen screen;
    const auto main = std::this_thread::get_id();
    std::thread::id answeredOn;
    std::shared_ptr<LoadedAd> loaded;
    service->load(AdKind::RewardedVideo, [&](std::shared_ptr<LoadedAd> ad) {
        answeredOn = std::this_thread::get_id();
        loaded = ad;
    });
    service->pump(screen, 0.5f);
    EXPECT_EQ(loaded, nullptr) << "a load takes its time";
    service->pump(screen, 0.5f);
    ASSERT_NE(loaded, nullptr);
    EXPECT_NE(answeredOn, main);
    EXPECT_TRUE(loaded->canShow());

    for (bool watched : {true, false}) {
        int rewarded = 0, closed = 0;
        std::thread::id closedOn;
        AdShowCallbacks cb;
        cb.rewarded = [&] { ++rewarded; };
        cb.closed = [&] {
            ++closed;
            closedOn = std::this_thread::get_id();
        };
        if (!watched) {
            service->load(AdKind::RewardedVideo, [&](std::shared_ptr<LoadedAd> ad) { loaded = ad; });
            service->pump(screen, 1.0f);
        }
        loaded->show(cb);
        EXPECT_FALSE(loaded->canShow()) << "once only";
        EXPECT_TRUE(screen.clips.empty() || screen.clips.size() == (watched ? 0u : 1u));
        service->pump(screen, 0.016f);
        ASSERT_FALSE(screen.clips.empty());
        EXPECT_EQ(screen.clips.back().kind, AdKind::RewardedVideo);
        EXPECT_FLOAT_EQ(screen.clips.back().closableAfterSeconds, 15.0f);
        screen.finish.back()(watched);
        EXPECT_EQ(rewarded, watched ? 1 : 0);
        EXPECT_EQ(closed, 1);
        EXPECT_NE(closedOn, main);
    }
    // Shown a second time: it fails at once.
    bool failed = false;
    AdShowCallbacks again;
    again.failedToShow = [&] { failed = true; };
    loaded->show(again);
    EXPECT_TRUE(failed);
}

class HouseClipInGame : public AdsTest {};

TEST_F(HouseClipInGame, AVideoClipClosesOnlyAfterFifteenSecondsThenPays) {
    platform().ads = std::make_shared<HouseClipAds>();
    settings({{"RewardedWheel", "false"}});
    openRoom();
    run(1.5);
    ASSERT_TRUE(shown("VideoButton"));
    const int gold = GameState::getGold();
    tap("VideoButton");
    run(0.5);
    ASSERT_TRUE(shown("HouseClip"));
    EXPECT_FALSE(shown("AdCloseButton"));
    EXPECT_TRUE(shown("Countdown"));
    // Taps on the card do not reach the room below.
    EXPECT_EQ(engine->tapNode("VideoHintButton"), Engine::TapResult::Blocked);
    run(14.0);
    EXPECT_FALSE(shown("AdCloseButton"));
    EXPECT_EQ(GameState::getGold(), gold);
    run(1.0);
    ASSERT_TRUE(shown("AdCloseButton"));
    tap("AdCloseButton");
    run(0.5);
    EXPECT_FALSE(shown("HouseClip"));
    EXPECT_EQ(GameState::getGold(), gold + 2);
}

TEST_F(HouseClipInGame, AnInterstitialClipMayBeClosedAfterFiveSeconds) {
    platform().ads = std::make_shared<HouseClipAds>();
    openRoom();
    run(1.5);
    ASSERT_TRUE(controller().isInterstitialLoaded());
    controller().showInterstitial();
    run(4.8);
    EXPECT_FALSE(shown("AdCloseButton"));
    run(0.3);
    ASSERT_TRUE(shown("AdCloseButton"));
    tap("AdCloseButton");
    run(1.5);
    EXPECT_FALSE(shown("HouseClip"));
    EXPECT_TRUE(controller().isInterstitialLoaded()) << "the next one came";
}

// Escape is the close control's twin: while the control is hidden it is swallowed (the room is not
// left, nothing under the card reacts, nothing is paid), and once the control shows it closes
// the clip, which then pays as the control would. Queued dialogs wait for the card to go.
TEST_F(HouseClipInGame, EscapeClosesAClipOnlyOnceItMayBeClosedAndPaysAsItsCloseControlDoes) {
    platform().ads = std::make_shared<HouseClipAds>();
    settings({{"RewardedWheel", "false"}});
    registerBackKeyChain();
    int leftTheRoom = 0;
    backKeyHooks().atLevel = [&] { ++leftTheRoom; };
    GameState::setLevel("Room");
    openRoom();
    engine->currentScene()->root().createChild("GlobalPauseListener").addComponent<GlobalPauseListener>();
    auto escape = [&] {
        engine->backKey();
        frame();
        frame();
    };
    run(1.5);
    const int gold = GameState::getGold();
    tap("VideoButton");
    run(0.5);
    ASSERT_TRUE(shown("HouseClip"));
    DialogManager::instance()->showMessage("Gifts are waiting", "Test", false);

    // Escape about 1, 8 and 14 seconds into the clip.
    for (double wait : {0.5, 7.0, 6.0}) {
        run(wait);
        escape();
        EXPECT_TRUE(shown("HouseClip")) << "Escape after another " << wait << " s";
    }
    EXPECT_EQ(leftTheRoom, 0);
    EXPECT_EQ(engine->currentSceneName(), "Room");
    EXPECT_EQ(engine->findObjectOfType<PopUpMessage>(), nullptr) << "no dialog comes up over the card";
    EXPECT_EQ(GameState::getGold(), gold);

    run(1.0);
    ASSERT_TRUE(shown("AdCloseButton"));
    escape();
    run(0.5);
    EXPECT_FALSE(shown("HouseClip"));
    EXPECT_EQ(GameState::getGold(), gold + 2);
    EXPECT_EQ(leftTheRoom, 0) << "the key went to the clip";
    run(1.5);
    EXPECT_NE(engine->findObjectOfType<PopUpMessage>(), nullptr)
        << "the queued dialog, once the card is gone";

    // An interstitial: Escape closes it after its five seconds, and the next one loads.
    if (PopUpMessage* m = engine->findObjectOfType<PopUpMessage>()) m->close();
    run(1.5);
    ASSERT_TRUE(controller().isInterstitialLoaded());
    controller().showInterstitial();
    run(3.0);
    escape();
    EXPECT_TRUE(shown("HouseClip"));
    run(2.5);
    escape();
    run(1.5);
    EXPECT_FALSE(shown("HouseClip"));
    EXPECT_TRUE(controller().isInterstitialLoaded());
    EXPECT_EQ(leftTheRoom, 0);
}

}  // namespace
}  // namespace pawvilla
