#pragma once
// The sections of the settings panel, each built in its own file of this folder and listed in
// SettingsRegistration.cpp.
namespace pawvilla {

class SettingsMenu;

// Sound effects and music: on/off and a volume each (SoundSection.cpp).
void buildSoundSection(SettingsMenu& menu);
// Signing in to keep the owned goods in the cloud (SignInSection.cpp).
void buildSignInSection(SettingsMenu& menu);
// Videos and advertisements on or off (AdsSection.cpp).
void buildAdsSection(SettingsMenu& menu);

}  // namespace pawvilla
