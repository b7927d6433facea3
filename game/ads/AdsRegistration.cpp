/*
 * Wires the advertising into the game: it registers the component types under the names templates
 * use, answers the level's question about a ready interstitial, and adds a builder that puts both
 * offers into a room.
 */
#include "game/ads/AdsRegistration.h"

#include "engine/Node.h"
#include "engine/Templates.h"
#include "game/ads/AdController.h"
#include "game/ads/InterstitialManager.h"
#include "game/ads/RewardedVideoButton.h"
#include "game/level/LevelHooks.h"
#include "game/ui/ScreenKit.h"
#include "game/wheel/WheelOfFortune.h"

namespace pawvilla {

void registerAdsComponents(ComponentRegistry& registry) {
    registerWheelComponents(registry);
    registry.add<AdController>("AdController");
    registry.add<RewardedVideoButton>("RewardedVideoButton");
    registry.add<InterstitialManager>("InterstitialManager");
    registry.add<InterstitialDialog>("InterstitialDialog");
}

void registerAds(ComponentRegistry& registry) {
    registerAdsComponents(registry);

    levelHooks().isInterstitialReady = [] {
        // With no controller the answer is false, so the level never waits on a missing one.
        AdController* ads = AdController::instance();
        return ads && ads->isInterstitialLoaded();
    };
    // On the right, under the settings cog and the cats' gallery; the offer below it.
    levelHooks().buildIntoLevel.push_back([](Node& root) {
        Node* ui = root.findDescendant("LevelInterface");
        // A level without this interface node, or one that already holds the video button, gets
        // neither offer.
        if (!ui || ui->findDescendant("RewardedVideoButton")) return;
        buildRewardedVideoButton(*ui, kit::slot::rewardedVideo, 0.12f);
        buildInterstitialManager(*ui, kit::slot::interstitial, 0.12f);
    });
}

}  // namespace pawvilla
