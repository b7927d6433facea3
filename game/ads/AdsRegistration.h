#pragma once
// Registers the advertising: its components, the level's question whether an interstitial is
// ready, and, in every room, the video button and the interstitial offer.
namespace pawvilla {

class ComponentRegistry;

void registerAds(ComponentRegistry& registry);
// Only the components the wheel's and the offer's templates name.
void registerAdsComponents(ComponentRegistry& registry);

}  // namespace pawvilla
