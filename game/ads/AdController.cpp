/*
 * Loads and shows interstitials and rewarded videos, and turns the service's answers into game
 * events. The callbacks given to the service only write to the shared hand-over: the loaded ads
 * and request numbers under its mutex, the rest as flags. step(), called from update(), picks
 * these up, retries or reloads, and raises the events, so listeners run on the game's side and not
 * on the service's thread. Showing takes the ad out of the hand-over, and its close leads step()
 * to load the next one.
 */
#include "game/ads/AdController.h"

#include "base/Log.h"
#include "game/ads/AdsHooks.h"
#include "game/ads/HouseClipScreen.h"
#include "game/data/GameState.h"
#include "game/data/Keys.h"
#include "platform/Platform.h"

namespace pawvilla {
namespace {

// Each shown advertisement closes and rewards at most once, however often the service calls.
struct ShowOnce {
    std::atomic<bool> rewarded{false};
    std::atomic<bool> closed{false};
};

void switchHints(bool enabled) {
    if (auto& hook = adsHooks().switchHints) hook(enabled);
}

}  // namespace

bool AdController::videosOffered() {
    return GameState::videosOffered();
}

bool AdController::isVideoButtonPayout() {
    return platform().store->getInt(Keys::silverChanceReward, 0) == kVideoButtonMark;
}

void AdController::awake() {
    SingletonComponent::awake();
    // A duplicate leaves without a screen, and step() pumps the service only when there is one.
    if (isDuplicate()) return;
    screen_ = std::make_unique<HouseClipScreen>();
}

void AdController::update(float dt) {
    step(dt);
}

void AdController::load(AdKind kind) {
    const bool interstitial = kind == AdKind::Interstitial;
    Pending& pending = interstitial ? intPending_ : rwPending_;
    uint64_t id = 0;
    {
        std::lock_guard lock(shared_->mutex);
        // The number marks this load as the current one. If load 4 times out, the count goes to 5,
        // and an answer still carrying 4 is ignored. The lock ends before the service is called,
        // so an answer given inside that call can take it.
        id = ++(interstitial ? shared_->intRequest : shared_->rwRequest);
    }
    pending.waiting = true;
    pending.since = playTime_;
    // Runs on whatever thread the service answers on: only the hand-over is touched.
    platform().ads->load(kind, [h = shared_, interstitial, id](std::shared_ptr<LoadedAd> ad) {
        std::lock_guard lock(h->mutex);
        uint64_t& current = interstitial ? h->intRequest : h->rwRequest;
        if (current != id) return;  // a late or a second answer
        // Moving the number on makes a second answer to the same load stale too.
        ++current;
        if (interstitial) {
            if (ad) {
                h->interstitial = std::move(ad);
                h->intLoaded = true;
            } else {
                h->intLoadFailed = true;
            }
        } else {
            if (ad) {
                h->rewarded = std::move(ad);
                h->rwLoad = true;
            } else {
                h->rwLoadFailed = true;
            }
        }
    });
}

// Ads turned on (the service is there, the player allows them) or off since the last look: off
// drops whatever is loaded; on starts the service once and loads an interstitial.
void AdController::refreshOffered() {
    const bool offered = videosOffered();
    if (offered == offered_) return;
    // Must be set before the loads below: they call refreshOffered() again, and it has to find
    // nothing changed and return, or the two would call each other without end.
    offered_ = offered;
    if (!offered) {
        dropLoaded();
        return;
    }
    if (!initialized_) platform().ads->initialize();
    initialized_ = true;
    loadInterstitial();
    // Turned on again while a video button waits for a video.
    if (onRewardedVideoLoadedEvent.size() > 0) loadRewarded();
}

void AdController::loadInterstitial() {
    refreshOffered();
    if (!offered_ || intPending_.waiting) return;
    load(AdKind::Interstitial);
}

void AdController::loadRewarded() {
    refreshOffered();
    // A loaded video that can no longer be shown counts as not loaded, so it does not hold up a
    // new load.
    if (!offered_ || rwPending_.waiting || isRewardedVideoLoaded()) return;
    load(AdKind::RewardedVideo);
}

void AdController::dropLoaded() {
    std::lock_guard lock(shared_->mutex);
    shared_->interstitial.reset();
    shared_->rewarded.reset();
    // Answers still on their way belong to nobody now.
    ++shared_->intRequest;
    ++shared_->rwRequest;
    // Clearing the waiting marks as well lets a new load start as soon as ads are turned on again.
    intPending_ = {};
    rwPending_ = {};
}

bool AdController::isInterstitialLoaded() const {
    std::lock_guard lock(shared_->mutex);
    return offered_ && shared_->interstitial && shared_->interstitial->canShow();
}

bool AdController::isRewardedVideoLoaded() const {
    std::lock_guard lock(shared_->mutex);
    return offered_ && shared_->rewarded && shared_->rewarded->canShow();
}

void AdController::subscribeRewardedVideoEvents() {
    // Adds no listener itself; it only sees to it that a video is loaded or on its way. When one
    // is loaded already, the loaded event comes from step() if rwLoad is still up.
    loadRewarded();
}

void AdController::showInterstitial() {
    if (!isInterstitialLoaded()) return;
    std::shared_ptr<LoadedAd> ad;
    {
        std::lock_guard lock(shared_->mutex);
        // Moved out under the lock, so from here on no interstitial counts as loaded; show()
        // itself runs with the lock released.
        ad = std::move(shared_->interstitial);
    }
    GameState::recordInterstitialShown(platform().clock->now());
    platform().analytics->logEvent("c_watched_interstitial_ads");
    shared_->intShown = true;
    auto once = std::make_shared<ShowOnce>();
    auto closed = [h = shared_, once] {
        if (!once->closed.exchange(true)) h->intClosed = true;
    };
    AdShowCallbacks callbacks;
    callbacks.closed = closed;
    // A failed show takes the same path as a close, so the next load still follows. If the service
    // reports both, only the first one counts.
    callbacks.failedToShow = closed;
    ad->show(std::move(callbacks));
}

void AdController::showRewardedVideo() {
    if (!isRewardedVideoLoaded()) return;
    std::shared_ptr<LoadedAd> ad;
    {
        std::lock_guard lock(shared_->mutex);
        ad = std::move(shared_->rewarded);
    }
    GameState::recordRewardedVideoShown(platform().clock->now());
    switchHints(false);
    platform().analytics->logEvent("c_watched_rewarded_ads");
    // The previous video's close left this up. Lowered here, it makes a reward that arrives during
    // play wait for this video's own close.
    shared_->rwClosed = false;
    auto once = std::make_shared<ShowOnce>();
    auto closed = [h = shared_, once] {
        if (once->closed.exchange(true)) return;
        // Three flags because they are used up separately: rwFinish waits for a listener, rwClosed
        // stays up until the next show, and rwClosedNow is taken by the next step to restore the
        // hints and reload.
        h->rwFinish = true;
        h->rwClosed = true;
        h->rwClosedNow = true;
    };
    AdShowCallbacks callbacks;
    callbacks.closed = closed;
    callbacks.failedToShow = closed;
    callbacks.rewarded = [h = shared_, once] {
        if (!once->rewarded.exchange(true)) h->rwEarn = true;
    };
    ad->show(std::move(callbacks));
    // The next one loads while this one plays: what follows a watched video (the offer of one
    // more) needs a video ready the moment this one closes.
    loadRewarded();
}

void AdController::step(float dt) {
    // Load timeouts are measured on this sum of frame times and not on the clock, so time during
    // which step() is not called does not count against a load.
    playTime_ += double(dt);
    HandOver& h = *shared_;

    refreshOffered();

    // Loads the service never answered.
    auto timeOut = [&](Pending& pending, uint64_t& request, std::atomic<bool>& failed, const char* what) {
        if (!pending.waiting || playTime_ - pending.since < kLoadTimeoutSeconds) return;
        {
            std::lock_guard lock(h.mutex);
            // An answer that comes after the timeout is then stale, and the flag set below sends
            // the load through the same failure handling as a refusal, within this same step.
            ++request;
        }
        log::warning(std::string("advertising: no answer to the ") + what + " load, counted as failed");
        failed = true;
    };
    timeOut(intPending_, h.intRequest, h.intLoadFailed, "interstitial");
    timeOut(rwPending_, h.rwRequest, h.rwLoadFailed, "rewarded video");

    {
        std::lock_guard lock(h.mutex);
        if (intPending_.waiting && h.interstitial) intPending_.waiting = false;
        if (rwPending_.waiting && h.rewarded) {
            rwPending_.waiting = false;
            rewardedVideoLoadAttempts = 0;
        }
    }
    if (h.intLoadFailed.exchange(false)) {
        intPending_.waiting = false;
        if (interstitialLoadAttempts <= 0) {
            ++interstitialLoadAttempts;
            loadInterstitial();
        }
    }
    // One retry before giving up: the first failure raises the attempts from 0 to 1 and loads
    // again, the second raises the failed event. A video that arrives sets the count back to 0.
    // The waiting mark is cleared first, since loadRewarded() returns early while it is set.
    if (h.rwLoadFailed.exchange(false)) {
        rwPending_.waiting = false;
        if (rewardedVideoLoadAttempts <= 0) {
            ++rewardedVideoLoadAttempts;
            loadRewarded();
        } else {
            onRewardedVideoFailedToLoadEvent();
        }
    }
    if (h.intClosed.exchange(false)) loadInterstitial();
    if (h.rwClosedNow.exchange(false)) {
        switchHints(true);
        loadRewarded();
    }

    if (h.intLoaded.exchange(false)) onInterstitialLoadedEvent();
    if (h.intShown.exchange(false)) {
        onInterstitialShownEvent();
        GameState::setAdShown();
    }
    // The rewarded flags stay up until somebody listens, so a video that loaded before a button
    // subscribed is still announced. Each flag is lowered before its event, so one raised again
    // during the call is kept for a later step.
    if (h.rwLoad && onRewardedVideoLoadedEvent.size() > 0) {
        h.rwLoad = false;
        onRewardedVideoLoadedEvent();
    }
    if (h.rwFinish && onRewardedVideoFinished.size() > 0) {
        h.rwFinish = false;
        onRewardedVideoFinished();
        GameState::setAdShown();
    }
    // Paid only once the video has closed.
    if (h.rwEarn && h.rwClosed && onRewardedVideoEarnMoney.size() > 0) {
        h.rwEarn = false;
        onRewardedVideoEarnMoney();
        // The video button's mark (its video is its own to pay) lasts for that one payout.
        if (platform().store->getInt(Keys::silverChanceReward, 0) == kVideoButtonMark)
            GameState::saveRewardSilver(0);
    }

    if (screen_) platform().ads->pump(*screen_, dt);
}

}  // namespace pawvilla
