#pragma once
// Advertisements: interstitials and rewarded videos loaded ahead and shown when the game asks,
// and the system's prompt for the advertising identifier. Loading and showing report back
// through callbacks that may arrive on the service's own threads; the game only sets flags in
// them and acts on its main thread.
#include <functional>
#include <memory>

namespace pawvilla {

enum class AdKind { Interstitial, RewardedVideo };

struct AdShowCallbacks {
    std::function<void()> closed;
    std::function<void()> failedToShow;
    std::function<void()> rewarded;  // rewarded videos only, possibly before `closed`
};

// One loaded advertisement; it can be shown once.
class LoadedAd {
public:
    virtual ~LoadedAd() = default;
    virtual bool canShow() const = 0;
    virtual void show(AdShowCallbacks callbacks) = 0;
};

class Advertising {
public:
    virtual ~Advertising() = default;
    virtual void initialize() = 0;
    // `done` receives the loaded advertisement, or null when none could be loaded.
    virtual void load(AdKind kind, std::function<void(std::shared_ptr<LoadedAd>)> done) = 0;
    // Whether the system still wants the player asked before the identifier may be used.
    virtual bool needsTrackingPermission() const = 0;
    virtual void requestTrackingPermission(std::function<void(bool granted)> done) = 0;
};

}  // namespace pawvilla
