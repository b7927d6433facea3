#pragma once
// Our own advertising service: "house clips", short full-screen cards of the game's rooms and
// cats that the game plays in its own window (an interstitial may be closed after 5 s, a
// rewarded video after 15 s, and pays only when watched that long).
//
// It behaves as a network service does: a load takes a moment and is answered on the service's
// own worker thread, and so are the close and the reward of a shown clip. Its time is the
// game's frame time, handed in by pump(); when an answer falls due the main thread waits for the
// worker to give it, so a run on a stepped clock sees the same answers on the same frames.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/Advertising.h"

namespace pawvilla {

class HouseClipAds : public Advertising, public std::enable_shared_from_this<HouseClipAds> {
public:
    struct Options {
        float loadSeconds = 0.8f;  // how long a load takes
        float interstitialCloseAfter = 5;
        float rewardedCloseAfter = 15;
        uint32_t firstVariant = 0;
    };

    HouseClipAds();
    explicit HouseClipAds(Options options);
    ~HouseClipAds() override;
    HouseClipAds(const HouseClipAds&) = delete;
    HouseClipAds& operator=(const HouseClipAds&) = delete;

    void initialize() override {}
    void load(AdKind kind, std::function<void(std::shared_ptr<LoadedAd>)> done) override;
    bool needsTrackingPermission() const override { return false; }
    void requestTrackingPermission(std::function<void(bool granted)> done) override;
    void pump(AdScreen& screen, float frameSeconds) override;

    // Loads asked for and not yet answered (for tests).
    size_t pendingLoads() const;

private:
    class Clip;
    struct Load {
        AdKind kind;
        std::function<void(std::shared_ptr<LoadedAd>)> done;
        float dueAt;
    };
    struct Play {
        AdClip clip;
        AdShowCallbacks callbacks;
    };

    // Runs `job` on the worker and returns once it has run.
    void onWorker(std::function<void()> job);
    void workerLoop();
    void askToPlay(const AdClip& clip, AdShowCallbacks callbacks);

    Options options_;
    mutable std::mutex mutex_;
    std::condition_variable wake_, done_;
    std::deque<std::function<void()>> jobs_;  // guarded
    uint64_t queued_ = 0, finished_ = 0;      // guarded
    bool stopping_ = false;                   // guarded
    std::vector<Load> loads_;                 // guarded
    std::vector<Play> plays_;                 // guarded
    float time_ = 0;                          // main thread
    uint32_t nextVariant_ = 0;                // guarded
    std::thread worker_;
};

}  // namespace pawvilla
