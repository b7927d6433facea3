#include "engine/Node.h"
#include "game/audio/MainMusic.h"
#include "game/audio/SoundSettings.h"
#include "game/settings/SettingsMenu.h"
#include "game/settings/SettingsSections.h"
#include "game/settings/SettingsWidgets.h"

namespace pawvilla {
namespace {

SoundSettings currentSettings() {
    if (MainMusic* music = MainMusic::instance()) return music->settings();
    return SoundSettings::load();
}

// One row: the switch, its caption and the volume. `on` and `volume` pick the fields.
void soundRow(SettingsMenu& menu, const std::string& name, const std::string& captionKey,
              const std::string& art, bool SoundSettings::*on, float SoundSettings::*volume) {
    Node& row = menu.addRow(name + "Row");
    const SoundSettings now = currentSettings();

    ToggleSwitch& toggle = settingsKit::toggle(row, name + "Toggle", art + "_on", art + "_off");
    toggle.show(now.*on);
    toggle.changed = [on](bool value) {
        SoundSettings s = currentSettings();
        s.*on = value;
        s.save();
    };
    settingsKit::caption(row, name + "Caption", captionKey);

    VolumeSlider& slider = settingsKit::slider(row, name + "Volume");
    slider.show(now.*volume);
    // Heard at once while the knob moves; written to the save when it is let go.
    slider.changed = [volume](float value) {
        SoundSettings s = currentSettings();
        s.*volume = value;
        if (MainMusic* music = MainMusic::instance()) music->applySettings(s);
    };
    slider.released = [volume](float value) {
        SoundSettings s = currentSettings();
        s.*volume = value;
        s.save();
        // A click at the new loudness, so the player hears where the effects are now.
        if (MainMusic* music = MainMusic::instance()) music->playClickButton(0.6f);
    };
}

}  // namespace

void buildSoundSection(SettingsMenu& menu) {
    soundRow(menu, "Sound", "Settings_Sound", "Images/Service/btn_sound", &SoundSettings::soundOn,
             &SoundSettings::soundVolume);
    soundRow(menu, "Music", "Settings_Music", "Images/Service/btn_music", &SoundSettings::musicOn,
             &SoundSettings::musicVolume);
}

}  // namespace pawvilla
