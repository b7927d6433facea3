#pragma once
// What the hints ask of features that sit beside them or are still to come: the photo mode and
// its one-step tutorial, the folder the photos are kept in, rewarded videos and the wheel of
// fortune, the platform's tracking permission. Each is set when its feature is registered; an
// empty hook reads as "no" (a hint that needs it then never fits).
#include <functional>
#include <string>

#include "base/Event.h"

namespace pawvilla {

struct HintsHooks {
    // The player is in photo mode (the viewfinder is up).
    std::function<bool()> photoModeActive;
    // Starts the one-step overlay that points at the camera button.
    std::function<void()> startPhotoTutorial;
    // Where the photos are kept; empty: there are none.
    std::function<std::string()> photosFolder;

    // --- rewarded videos (the advertising controller) ---
    // Videos may be offered at all (a service is installed and the player has not turned ads off).
    std::function<bool()> videosOffered;
    // Calls `paid` each time a rewarded video has paid out and closed, while the subscription lives.
    std::function<Subscription(std::function<void()> paid)> onRewardedVideoPaid;
    std::function<bool()> isRewardedVideoLoaded;
    // Asks the service for one video.
    std::function<void()> loadRewardedVideo;
    // Asks for the spare video that offers inside the reward cycle keep ready.
    std::function<void()> loadReserveVideo;
    // Shows a rewarded video; the payout comes back through HintsController::showWheel.
    std::function<void()> showRewardedVideo;
    // At least one advertisement has been shown to this player.
    std::function<bool()> wasAdShown;
    // Shows the wheel of fortune dialog at once; `closed` runs when it has gone.
    std::function<void(std::function<void()> closed)> showWheelOfFortune;

    // --- the platform's tracking permission ---
    std::function<bool()> needsTrackingPermission;
    std::function<void()> requestTrackingPermission;
};

HintsHooks& hintsHooks();

}  // namespace pawvilla
