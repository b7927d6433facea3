#pragma once
// An advertising service for tests: every load waits until the test answers it (on the calling
// thread or on a thread of its own, as a network service would), and a shown advertisement
// keeps its callbacks so the test can close and reward it, as often and as late as it likes.
//
//   auto ads = std::make_shared<FakeAdvertising>();
//   platform().ads = ads;
//   ... ads->answerLoads(true); ... ads->lastShown().rewarded(); ads->lastShown().closed();
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/Advertising.h"

namespace pawvilla {

class FakeAdvertising : public Advertising {
public:
    struct LoadRequest {
        AdKind kind;
        std::function<void(std::shared_ptr<LoadedAd>)> done;
    };

    bool provides = true;

    void initialize() override { ++initializeCount; }
    bool providesAds() const override { return provides; }
    void load(AdKind kind, std::function<void(std::shared_ptr<LoadedAd>)> done) override {
        std::lock_guard lock(mutex_);
        loads_.push_back({kind, std::move(done)});
        ++loadCount[kind == AdKind::Interstitial ? 0 : 1];
    }
    bool needsTrackingPermission() const override { return false; }
    void requestTrackingPermission(std::function<void(bool)> done) override {
        if (done) done(false);
    }

    // Answers every waiting load of `kind` (success: a fresh advertisement), each on a thread of
    // its own that has finished when this returns.
    void answerLoads(AdKind kind, bool success, bool twice = false) {
        std::vector<LoadRequest> mine;
        {
            std::lock_guard lock(mutex_);
            for (auto it = loads_.begin(); it != loads_.end();) {
                if (it->kind == kind) {
                    mine.push_back(std::move(*it));
                    it = loads_.erase(it);
                } else {
                    ++it;
                }
            }
        }
        for (auto& l : mine) {
            auto ad = success ? std::make_shared<Ad>(*this) : nullptr;
            std::thread([&l, ad, twice] {
                l.done(ad);
                if (twice) l.done(ad);
            }).join();
        }
    }
    size_t waitingLoads(AdKind kind) const {
        std::lock_guard lock(mutex_);
        size_t n = 0;
        for (const auto& l : loads_) n += l.kind == kind ? 1 : 0;
        return n;
    }

    // The callbacks of the last advertisement shown; call them on another thread with `onThread`.
    AdShowCallbacks& lastShown() { return shown_.back(); }
    size_t shownCount() const { return shown_.size(); }
    static void onThread(const std::function<void()>& f) {
        if (f) std::thread(f).join();
    }

    int initializeCount = 0;
    int loadCount[2] = {0, 0};  // interstitials, rewarded videos

private:
    class Ad : public LoadedAd {
    public:
        explicit Ad(FakeAdvertising& owner) : owner_(owner) {}
        bool canShow() const override { return !shown_; }
        void show(AdShowCallbacks callbacks) override {
            shown_ = true;
            owner_.shown_.push_back(std::move(callbacks));
        }

    private:
        FakeAdvertising& owner_;
        bool shown_ = false;
    };

    mutable std::mutex mutex_;
    std::vector<LoadRequest> loads_;
    std::vector<AdShowCallbacks> shown_;
};

}  // namespace pawvilla
