/*
 * Requests are queued under the mutex and do nothing until the game calls pump(). That call moves
 * time on, answers the loads now due with a Clip, and hands the clips asked for to the screen.
 * Showing a Clip merely queues a play, so it starts in a later step of the game. Answers go
 * through onWorker(), which runs them on the worker thread while the caller waits.
 */
#include "platform/real/HouseClipAds.h"

#include <algorithm>
#include <chrono>

#include "base/Log.h"

namespace pawvilla {

// One loaded clip: shown once, through the service that made it.
class HouseClipAds::Clip : public LoadedAd {
public:
    Clip(AdClip clip, std::weak_ptr<HouseClipAds> service) : clip_(clip), service_(std::move(service)) {}

    bool canShow() const override {
        std::lock_guard lock(mutex_);
        return !shown_ && !service_.expired();
    }

    void show(AdShowCallbacks callbacks) override {
        // Holds the service for the length of the call; the clip itself keeps a weak reference and
        // does not keep it alive.
        std::shared_ptr<HouseClipAds> service = service_.lock();
        {
            std::lock_guard lock(mutex_);
            const bool again = shown_;
            shown_ = true;
            if (!again && service) {
                service->askToPlay(clip_, std::move(callbacks));
                return;
            }
        }
        // Reached on a second show or when the service is gone. The callbacks were not moved on
        // this path, and the lock is released, so the callback may ask this clip canShow().
        if (callbacks.failedToShow) callbacks.failedToShow();
    }

private:
    const AdClip clip_;
    const std::weak_ptr<HouseClipAds> service_;
    mutable std::mutex mutex_;
    bool shown_ = false;
};

HouseClipAds::HouseClipAds() : HouseClipAds(Options{}) {}

// worker_ is declared last and so starts last: its loop uses the mutex, queue and flags at once,
// and they must exist by then.
HouseClipAds::HouseClipAds(Options options)
    : options_(options), nextVariant_(options.firstVariant), worker_([this] { workerLoop(); }) {}

HouseClipAds::~HouseClipAds() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
}

void HouseClipAds::workerLoop() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        // An empty queue here means stopping. Jobs still queued at that point are run first, so
        // the destructor's join waits for them.
        if (jobs_.empty()) return;
        std::function<void()> job = std::move(jobs_.front());
        jobs_.pop_front();
        // The job runs unlocked because its callback may call load() or show a clip, and both take
        // this mutex.
        lock.unlock();
        job();
        lock.lock();
        ++finished_;
        done_.notify_all();
    }
}

void HouseClipAds::onWorker(std::function<void()> job) {
    std::unique_lock lock(mutex_);
    if (stopping_) return;
    // One worker takes jobs in order, so job 5 has run once finished_ reaches 5, even if the wait
    // for an earlier job was given up.
    const uint64_t id = ++queued_;
    jobs_.push_back(std::move(job));
    wake_.notify_one();
    // The answer comes in microseconds; the bound only keeps a stuck callback from freezing the game.
    if (!done_.wait_for(lock, std::chrono::seconds(2), [&] { return finished_ >= id; }))
        log::warning("house clips: an answer is taking long; the game goes on without waiting");
}

void HouseClipAds::load(AdKind kind, std::function<void(std::shared_ptr<LoadedAd>)> done) {
    std::lock_guard lock(mutex_);
    // Asked for at time 10 with a load time of 0.8, it is answered by the first pump that brings
    // the time to 10.8 or later.
    loads_.push_back({kind, std::move(done), time_ + options_.loadSeconds});
}

size_t HouseClipAds::pendingLoads() const {
    std::lock_guard lock(mutex_);
    return loads_.size();
}

void HouseClipAds::requestTrackingPermission(std::function<void(bool granted)> done) {
    // House clips track nobody, so there is nothing to allow.
    if (done) done(false);
}

void HouseClipAds::askToPlay(const AdClip& clip, AdShowCallbacks callbacks) {
    std::lock_guard lock(mutex_);
    plays_.push_back({clip, std::move(callbacks)});
}

void HouseClipAds::pump(AdScreen& screen, float frameSeconds) {
    std::vector<Load> due;
    std::vector<Play> plays;
    {
        std::lock_guard lock(mutex_);
        time_ += std::max(0.0f, frameSeconds);
        // Loads still waiting stay in front and the due ones go behind, both in the order asked.
        // They are taken out under the lock and answered without it, since onWorker() locks again.
        // What a callback asks for meanwhile waits for the next pump.
        auto split = std::stable_partition(loads_.begin(), loads_.end(),
                                           [this](const Load& l) { return l.dueAt > time_; });
        due.assign(std::make_move_iterator(split), std::make_move_iterator(loads_.end()));
        loads_.erase(split, loads_.end());
        plays.swap(plays_);
    }
    for (Load& l : due) {
        AdClip clip;
        clip.kind = l.kind;
        clip.closableAfterSeconds =
            l.kind == AdKind::RewardedVideo ? options_.rewardedCloseAfter : options_.interstitialCloseAfter;
        {
            std::lock_guard lock(mutex_);
            clip.variant = nextVariant_++;
        }
        // The service must be owned by a shared_ptr: otherwise this weak reference is empty and
        // the clip can never be shown.
        auto ad = std::make_shared<Clip>(clip, weak_from_this());
        auto done = std::move(l.done);
        // Captured by value, because the wait may give up after two seconds and leave the job
        // running beyond this loop step.
        onWorker([done, ad] {
            if (done) done(ad);
        });
    }
    for (Play& p : plays) {
        std::weak_ptr<HouseClipAds> self = weak_from_this();
        const bool rewarded = p.clip.kind == AdKind::RewardedVideo;
        auto callbacks = std::make_shared<AdShowCallbacks>(std::move(p.callbacks));
        screen.play(p.clip, [self, rewarded, callbacks](bool completed) {
            auto answer = [rewarded, callbacks, completed] {
                // The reward comes before the close. An interstitial pays nothing even when
                // watched to its end.
                if (completed && rewarded && callbacks->rewarded) callbacks->rewarded();
                if (callbacks->closed) callbacks->closed();
            };
            // The screen may finish a clip after the service is gone; the answer then runs on the
            // calling thread, so closed is still reported.
            if (auto service = self.lock()) {
                service->onWorker(answer);
            } else {
                answer();
            }
        });
    }
}

}  // namespace pawvilla
