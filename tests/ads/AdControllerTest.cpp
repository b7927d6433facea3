// The advertising controller and the rewarded-video button against a scriptable service whose
// answers come on threads of their own.
#include "engine/Button.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "game/ads/AdController.h"
#include "game/ads/AdsHooks.h"
#include "game/ads/RewardedVideoButton.h"
#include "game/data/GameState.h"
#include "game/data/Keys.h"
#include "game/settings/SettingsMenu.h"
#include "game/settings/SettingsSections.h"
#include "game/ui/dialogs/DialogManager.h"
#include "game/wheel/WheelOfFortune.h"
#include "platform/null/NullServices.h"
#include "tests/ads/AdsFixture.h"

namespace pawvilla {
namespace {

constexpr AdKind kVideo = AdKind::RewardedVideo;
constexpr AdKind kInterstitial = AdKind::Interstitial;

class RewardedVideos : public AdsTest {
public:
    // The room open and a rewarded video loaded and on offer.
    void roomWithVideo(bool wheel) {
        settings({{"RewardedWheel", wheel ? "true" : "false"}});
        openRoom();
        // This frame gives the room time to ask for a video, so that there is a request to answer.
        // The answer comes on another thread, and the second frame lets the game take it up before
        // the button is checked.
        frame();
        ads->answerLoads(kVideo, true);
        frame();
        ASSERT_TRUE(shown("VideoButton"));
    }
};

// The service reports the reward and the closing separately. The reward alone leaves the gold as
// it is; the payment follows in the frame after the closing is reported.
TEST_F(RewardedVideos, ARewardEarnedWhileTheVideoIsOpenIsPaidWhenItCloses) {
    roomWithVideo(false);
    const int gold = GameState::getGold();
    std::vector<bool> hints;
    adsHooks().switchHints = [&](bool on) { hints.push_back(on); };
    tap("VideoButton");
    frame();
    ASSERT_EQ(ads->shownCount(), 1u);
    EXPECT_EQ(hints, std::vector<bool>{false});
    // The counters and the analytics event already stand at one here, before any reward is
    // reported: they count videos opened, not videos paid.
    EXPECT_EQ(GameState::getTotalRewardedVideos(), 1);
    EXPECT_EQ(GameState::getTodayRewardedVideos(tp.clock->now()), 1);
    EXPECT_EQ(tp.analytics->count("c_watched_rewarded_ads"), 1);
    // The fallback passed is 0, so a result of -1 can only come from a value stored under the key.
    EXPECT_EQ(tp.store->getInt(Keys::silverChanceReward, 0), -1);

    FakeAdvertising::onThread(ads->lastShown().rewarded);
    run(1.0);
    EXPECT_EQ(GameState::getGold(), gold) << "not while the video is on screen";

    FakeAdvertising::onThread(ads->lastShown().closed);
    frame();
    EXPECT_EQ(GameState::getGold(), gold + 2);  // "RewardedAmount"
    EXPECT_EQ(hints, (std::vector<bool>{false, true}));
    EXPECT_TRUE(GameState::wasAdShown());
    // The next video is asked for at once.
    EXPECT_EQ(ads->waitingLoads(kVideo), 1u);
}

TEST_F(RewardedVideos, CallbacksThatComeTwicePayOnce) {
    roomWithVideo(false);
    const int gold = GameState::getGold();
    int finished = 0, earned = 0;
    Subscription f = controller().onRewardedVideoFinished.subscribe([&] { ++finished; });
    Subscription e = controller().onRewardedVideoEarnMoney.subscribe([&] { ++earned; });
    tap("VideoButton");
    frame();
    // A copy of this video's callbacks, so the same ones can be called again after the video has
    // been closed and paid.
    AdShowCallbacks cb = ads->lastShown();
    FakeAdvertising::onThread(cb.rewarded);
    FakeAdvertising::onThread(cb.closed);
    frame();
    // The second round comes after a frame has dealt with the first, so it checks late repeats,
    // including a failure reported for a video that was already shown and paid.
    FakeAdvertising::onThread(cb.rewarded);
    FakeAdvertising::onThread(cb.closed);
    FakeAdvertising::onThread(cb.failedToShow);
    run(0.5);
    EXPECT_EQ(GameState::getGold(), gold + 2);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(earned, 1);
    // A load answered twice keeps one video and raises one event.
    int loaded = 0;
    Subscription l = controller().onRewardedVideoLoadedEvent.subscribe([&] { ++loaded; });
    // The request answered here is the one made when the video above closed. Both answers belong
    // to it, and together they may raise the event once.
    ads->answerLoads(kVideo, true, /*twice=*/true);
    run(0.5);
    EXPECT_EQ(loaded, 1);
}

TEST_F(RewardedVideos, WithTheWheelOnTheVideoPaysASpinAndTheSpinPaysGold) {
    roomWithVideo(true);
    const int gold = GameState::getGold();
    tap("VideoButton");
    frame();
    FakeAdvertising::onThread(ads->lastShown().rewarded);
    FakeAdvertising::onThread(ads->lastShown().closed);
    run(1.0);
    WheelOfFortune* w = wheel();
    ASSERT_NE(w, nullptr);
    // The video has closed by now and the gold is unchanged: with the wheel on, its reward is the
    // spin.
    EXPECT_EQ(GameState::getGold(), gold);
    tap("SpinButton");
    while (!w->isStopped()) frame(0.1f);
    frame();
    const int reward = w->reward;
    tap("AcceptButton");
    run(1.0);
    EXPECT_EQ(GameState::getGold(), gold + reward);
}

TEST_F(RewardedVideos, AVideoThatFailsToLoadTwiceReachesTheButtonWhichThenSaysSo) {
    openRoom();
    frame();
    int failures = 0;
    Subscription s = controller().onRewardedVideoFailedToLoadEvent.subscribe([&] { ++failures; });
    EXPECT_TRUE(shown("VideoHintButton"));
    EXPECT_TRUE(shown("VideoSpinner"));
    ads->answerLoads(kVideo, false);
    frame();
    EXPECT_EQ(failures, 0) << "one retry first";
    // Index 1 counts the requests for rewarded videos: the first one and the retry. The failure
    // event waits until the retry has failed too.
    EXPECT_EQ(ads->loadCount[1], 2);
    EXPECT_TRUE(shown("VideoSpinner"));
    ads->answerLoads(kVideo, false);
    frame();
    EXPECT_EQ(failures, 1);
    EXPECT_FALSE(shown("VideoSpinner"));
    EXPECT_FALSE(shown("VideoButton"));
    auto* hint = find("VideoHintButton")->getComponent<Button>();
    EXPECT_TRUE(hint->interactable());
    tap("VideoHintButton");
    run(1.0);
    EXPECT_TRUE(shown("PopUpMessage"));
    // Asked again, it spins once more; a success then turns it into the video button.
    EXPECT_TRUE(shown("VideoSpinner"));
    ads->answerLoads(kVideo, true);
    frame();
    EXPECT_TRUE(shown("VideoButton"));
    EXPECT_EQ(controller().rewardedVideoLoadAttempts, 0);
}

TEST_F(RewardedVideos, ALoadNeverAnsweredCountsAsFailedSoTheSpinnerNeverSticks) {
    openRoom();
    frame();
    int failures = 0;
    Subscription s = controller().onRewardedVideoFailedToLoadEvent.subscribe([&] { ++failures; });
    // Each run goes one second past the limit. The first lets the original request expire and the
    // retry go out; the second lets the retry expire, which raises the failure event once.
    // Half-second frames keep the number of frames small.
    run(AdController::kLoadTimeoutSeconds + 1, 0.5f);
    EXPECT_EQ(ads->loadCount[1], 2) << "the time-out, then the retry";
    run(AdController::kLoadTimeoutSeconds + 1, 0.5f);
    EXPECT_EQ(failures, 1);
    EXPECT_FALSE(shown("VideoSpinner"));
    // The answer that finally comes belongs to a request given up on.
    ads->answerLoads(kVideo, true);
    frame();
    EXPECT_FALSE(controller().isRewardedVideoLoaded());
}

// The video is started through the controller, without a tap on the button. Both callbacks arrive
// as they do for a paid video, but the button pays only for a video started by its own tap.
TEST_F(RewardedVideos, AVideoFromAHintIsNotPaidByTheButton) {
    roomWithVideo(false);
    const int gold = GameState::getGold();
    controller().showRewardedVideo();  // as a hint does
    frame();
    FakeAdvertising::onThread(ads->lastShown().rewarded);
    FakeAdvertising::onThread(ads->lastShown().closed);
    run(0.5);
    EXPECT_EQ(GameState::getGold(), gold);
}

TEST_F(RewardedVideos, NoServiceOrAdsTurnedOffHideEveryVideoOffer) {
    struct Case {
        bool nullService;
        bool turnedOff;
    } cases[] = {{true, false}, {false, true}};
    for (const Case& c : cases) {
        if (c.nullService) platform().ads = std::make_shared<NullAdvertising>();
        GameState::setAdsTurnedOff(c.turnedOff);
        openRoom();
        run(0.5);
        EXPECT_FALSE(AdController::videosOffered());
        EXPECT_FALSE(shown("VideoButton"));
        EXPECT_FALSE(shown("VideoHintButton"));
        // The fake counts both kinds from its creation, so the sum must stay 0 through both cases.
        // In the turned-off case the fake is the installed service, so there the count shows that
        // nothing was requested.
        EXPECT_EQ(ads->loadCount[0] + ads->loadCount[1], 0);
        DialogManager::instance()->showNotEnoughMoneyDialog(true);
        run(0.5);
        Node* text = find("MessageText");
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->getComponent<Text>()->text(), "General_16_NoVideo");
        // Both are put back so that the next case differs from the normal set-up in one thing
        // only.
        platform().ads = ads;
        GameState::setAdsTurnedOff(false);
    }
    // Turned on again: the offers come back.
    openRoom();
    frame();
    ads->answerLoads(kVideo, true);
    frame();
    EXPECT_TRUE(shown("VideoButton"));
    // Turned off while a video is ready: it goes at once and is not kept.
    GameState::setAdsTurnedOff(true);
    frame();
    EXPECT_FALSE(shown("VideoButton"));
    GameState::setAdsTurnedOff(false);
    frame();
    // Had the video only been hidden, it would count as loaded again now that ads are back on;
    // instead a new one has to be fetched.
    EXPECT_FALSE(controller().isRewardedVideoLoaded());
}

TEST_F(RewardedVideos, RewardedAmountZeroRemovesTheButton) {
    settings({{"RewardedAmount", "0"}});
    openRoom();
    run(0.2);
    // Inactive nodes are searched too, so null means that the button is absent from the scene and
    // not just hidden.
    EXPECT_EQ(find("RewardedVideoButton", true), nullptr);
}

}  // namespace
}  // namespace pawvilla

namespace pawvilla {
namespace {

TEST_F(RewardedVideos, TheSettingsRowTurnsEveryVideoOfferOffAndOnAgainAndIsKept) {
    addSettingsSection({"Ads", 30, buildAdsSection});
    roomWithVideo(false);
    ASSERT_NE(SettingsMenu::open(), nullptr);
    run(0.5);
    ASSERT_TRUE(shown("AdsToggle"));
    tap("AdsToggle");
    frame();
    EXPECT_TRUE(GameState::areAdsTurnedOff());
    EXPECT_FALSE(shown("VideoButton"));
    EXPECT_FALSE(shown("VideoHintButton"));
    EXPECT_FALSE(controller().isRewardedVideoLoaded());
    tap("AdsToggle");
    frame();
    EXPECT_FALSE(GameState::areAdsTurnedOff());
    // Turning ads off dropped the loaded video, so turning them on has to send a new request; this
    // answers it and brings the button back.
    ads->answerLoads(AdKind::RewardedVideo, true);
    frame();
    EXPECT_TRUE(shown("VideoButton"));
}

TEST_F(RewardedVideos, TheSettingsRowIsNotThereWithoutAnAdvertisingService) {
    platform().ads = std::make_shared<NullAdvertising>();
    // The section is registered here as well, so a missing row is due to the service and not to a
    // section nobody added.
    addSettingsSection({"Ads", 30, buildAdsSection});
    openRoom();
    ASSERT_NE(SettingsMenu::open(), nullptr);
    run(0.5);
    EXPECT_EQ(find("AdsToggle", true), nullptr);
}

}  // namespace
}  // namespace pawvilla
