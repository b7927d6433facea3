/*
 * Reads and writes the four sound values in the key-value store, clamping volumes both ways.
 * Saving also passes the settings to the running sound player; without one, they take effect when
 * a player wakes and loads them.
 */
#include "game/audio/SoundSettings.h"

#include <algorithm>
#include <cmath>

#include "game/audio/MainMusic.h"
#include "game/data/Keys.h"
#include "platform/Platform.h"

namespace pawvilla {
namespace {

// The finite test comes first because clamp lets NaN through. A stored 1.7 becomes 1, -0.2 becomes
// 0, and NaN becomes 1.
float volumeOrDefault(float stored) {
    return std::isfinite(stored) ? std::clamp(stored, 0.0f, 1.0f) : 1.0f;
}

}  // namespace

SoundSettings SoundSettings::load() {
    const KeyValueStore& store = *platform().store;
    SoundSettings s;
    s.soundOn = store.getInt(Keys::soundEnabled, 1) != 0;
    s.musicOn = store.getInt(Keys::musicEnabled, 1) != 0;
    s.soundVolume = volumeOrDefault(store.getFloat(Keys::soundVolume, 1.0f));
    s.musicVolume = volumeOrDefault(store.getFloat(Keys::musicVolume, 1.0f));
    return s;
}

void SoundSettings::save() const {
    KeyValueStore& store = *platform().store;
    store.setInt(Keys::soundEnabled, soundOn ? 1 : 0);
    store.setInt(Keys::musicEnabled, musicOn ? 1 : 0);
    store.setFloat(Keys::soundVolume, std::clamp(soundVolume, 0.0f, 1.0f));
    store.setFloat(Keys::musicVolume, std::clamp(musicVolume, 0.0f, 1.0f));
    if (MainMusic* music = MainMusic::instance()) music->applySettings(*this);
}

}  // namespace pawvilla
