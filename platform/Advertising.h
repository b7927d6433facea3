#pragma once
// Advertisements: interstitials and rewarded videos loaded ahead and shown when the game asks,
// and the system's prompt for the advertising identifier. Loading and showing report back
// through callbacks that may arrive on the service's own threads; the game only sets flags in
// them and acts on its main thread.
#include <cstdint>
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

// One advertisement a service plays inside the game's own window rather than over it.
struct AdClip {
    AdKind kind = AdKind::Interstitial;
    uint32_t variant = 0;            // which of the service's clips (the screen picks its pictures)
    float closableAfterSeconds = 5;  // the close control appears after this much playing time
};

// The game's side of such a service: puts a clip on screen. Main thread only; `finished` is
// called once, on the main thread, when the player closes the clip (`completed`: it played to
// the moment it could be closed).
class AdScreen {
public:
    virtual ~AdScreen() = default;
    virtual void play(const AdClip& clip, std::function<void(bool completed)> finished) = 0;
};

class Advertising {
public:
    virtual ~Advertising() = default;
    virtual void initialize() = 0;
    // Whether the service can ever deliver an advertisement; the null service cannot, and the
    // game then hides every offer of a video.
    virtual bool providesAds() const { return true; }
    // Called on the main thread every frame with the frame's time: a service that plays in the
    // game's window starts the clips it was asked to show on `screen`.
    virtual void pump(AdScreen& /*screen*/, float /*frameSeconds*/) {}
    // `done` receives the loaded advertisement, or null when none could be loaded.
    virtual void load(AdKind kind, std::function<void(std::shared_ptr<LoadedAd>)> done) = 0;
    // Whether the system still wants the player asked before the identifier may be used.
    virtual bool needsTrackingPermission() const = 0;
    virtual void requestTrackingPermission(std::function<void(bool granted)> done) = 0;
};

}  // namespace pawvilla
