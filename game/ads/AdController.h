#pragma once
// The one wrapper of the advertising service for the whole game: it loads an interstitial and a
// rewarded video ahead (one retry each after a failed load), shows them when asked, keeps the
// counters, and turns the service's answers into events on the main thread.
//
// The service answers on its own threads. Its callbacks only set the hand-over flags below;
// every game action (events, counters, the next load) happens in the controller's frame step.
// A reward is raised only once its video has closed, and each shown video rewards at most once
// whatever the service calls back.
//
//   Subscription s = AdController::instance()->onRewardedVideoEarnMoney.subscribe([] { ... });
//   if (AdController::videosOffered()) ... show the "watch a video" offer ...
#include <atomic>
#include <memory>
#include <mutex>

#include "base/Event.h"
#include "engine/Singleton.h"
#include "platform/Advertising.h"

namespace pawvilla {

class AdController : public SingletonComponent<AdController, SingletonScope::Process> {
public:
    // A load the service never answers counts as failed after this much playing time.
    static constexpr double kLoadTimeoutSeconds = 30;
    // The silver reward the video button stores for its own video: other listeners to the
    // payout (the hints' reward cycle) leave a video with this mark alone.
    static constexpr int kVideoButtonMark = -1;
    // Whether the video now paying out is the video button's own.
    static bool isVideoButtonPayout();

    // What the service's threads hand over. Shared with the callbacks, so that a late answer
    // after the controller is gone lands here and nowhere else.
    struct HandOver {
        std::mutex mutex;
        std::shared_ptr<LoadedAd> interstitial;  // guarded by `mutex`
        std::shared_ptr<LoadedAd> rewarded;      // guarded by `mutex`
        std::atomic<bool> intLoaded{false}, intShown{false}, rwLoad{false}, rwFinish{false}, rwEarn{false},
            rwClosed{true};
        // Answers only the main thread acts on: failed loads, a closed interstitial, a closed video.
        std::atomic<bool> intLoadFailed{false}, rwLoadFailed{false}, intClosed{false}, rwClosedNow{false};
        // Guarded by `mutex`: the load request an answer must belong to (older ones are ignored).
        uint64_t intRequest = 0, rwRequest = 0;
    };

    int interstitialLoadAttempts = 0;
    int rewardedVideoLoadAttempts = 0;

    Event<> onInterstitialLoadedEvent;
    Event<> onInterstitialShownEvent;
    Event<> onRewardedVideoLoadedEvent;
    Event<> onRewardedVideoFinished;
    Event<> onRewardedVideoEarnMoney;
    Event<> onRewardedVideoFailedToLoadEvent;

    // Whether advertisements may appear at all: a service that can deliver them is installed and
    // the player has not turned them off. Offers of a video hide while this is false.
    static bool videosOffered();

    void showInterstitial();
    bool isInterstitialLoaded() const;
    void showRewardedVideo();
    bool isRewardedVideoLoaded() const;
    // Loads a rewarded video unless one is ready or on its way.
    void subscribeRewardedVideoEvents();
    // Does nothing: the controller loads rewarded videos itself.
    void loadRewardedVideo() {}

    // For tests: the hand-over state as the service's threads see it.
    const std::shared_ptr<HandOver>& handOver() const { return shared_; }

    void awake() override;
    void update(float dt) override;

private:
    struct Pending {
        bool waiting = false;
        double since = 0;  // playing time when the load was asked for
    };

    void refreshOffered();
    void loadInterstitial();
    void loadRewarded();
    void load(AdKind kind);
    void afterFailedLoad(AdKind kind);
    void dropLoaded();
    void step(float dt);

    std::shared_ptr<HandOver> shared_ = std::make_shared<HandOver>();
    Pending intPending_, rwPending_;
    double playTime_ = 0;
    bool offered_ = false;
    bool initialized_ = false;
    std::unique_ptr<AdScreen> screen_;
};

}  // namespace pawvilla
