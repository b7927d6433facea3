#pragma once
// The player's sound settings: effects and music each on or off, each with its own volume.
// They live in the save, so they hold across restarts, and the sound player applies them when
// it wakes and whenever the settings panel changes them.
namespace pawvilla {

struct SoundSettings {
    bool soundOn = true;
    bool musicOn = true;
    float soundVolume = 1.0f;  // 0..1
    float musicVolume = 1.0f;  // 0..1

    // What the save holds; the defaults above for anything missing.
    static SoundSettings load();
    // Writes every value and hands them to the sound player at once.
    void save() const;

    bool operator==(const SoundSettings&) const = default;
};

}  // namespace pawvilla
