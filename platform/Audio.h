#pragma once
// Sound output: clips loaded by resource path, and a fixed set of voices that play them.
// One voice is meant for the background music (it loops), the others for short sounds.
// Whether a voice is playing is always the backend's own answer (on the desktop, the mixer
// channel behind it), so a caller that picks an idle voice sees what the listener hears.
#include <cstddef>
#include <string>

namespace pawvilla {

// A loaded sound. Cheap to copy; stays usable for as long as the Audio that loaded it.
struct AudioClip {
    int id = -1;            // the backend's handle; -1 when nothing could be loaded
    std::string path;       // the resource path it was asked for
    double duration = 0.0;  // seconds of sound in the file

    bool valid() const { return id >= 0; }
};

class AudioVoice {
public:
    virtual ~AudioVoice() = default;
    // Starts `clip` from its beginning, replacing whatever this voice was playing. `volume` is
    // 0..1 (clamped) before the master volume; `loop` repeats it until stop(). An invalid clip
    // plays nothing and leaves the voice idle.
    virtual void play(const AudioClip& clip, float volume, bool loop) = 0;
    virtual void stop() = 0;
    // True while a clip is on the voice, paused ones included.
    virtual bool isPlaying() const = 0;
    // Holds the clip where it is; resume() goes on from there. Both do nothing on an idle voice.
    virtual void pause() = 0;
    virtual void resume() = 0;
    virtual bool isPaused() const = 0;
    // Changes the loudness of what the voice plays now and next (0..1, clamped).
    virtual void setVolume(float volume) = 0;
};

class Audio {
public:
    virtual ~Audio() = default;

    // Loads (once, then from the cache) the sound at a resource path such as "Sounds/click";
    // the extension may be left out. A missing or unreadable file is reported once and gives
    // an invalid clip.
    virtual AudioClip load(const std::string& path) = 0;

    virtual AudioVoice& musicVoice() = 0;
    virtual std::size_t oneShotVoiceCount() const = 0;
    virtual AudioVoice& oneShotVoice(std::size_t index) = 0;  // index < oneShotVoiceCount()

    // Scales every voice, including those already playing. Muting keeps voices running
    // silently, so what is "playing" does not depend on the mute switch.
    virtual void setMasterVolume(float volume) = 0;  // 0..1, clamped
    virtual float masterVolume() const = 0;
    virtual void setMuted(bool muted) = 0;
    virtual bool muted() const = 0;
};

// The loudness a voice is heard at: its own volume scaled by the master volume, 0 when muted.
float effectiveVolume(float voiceVolume, float masterVolume, bool muted);

}  // namespace pawvilla
