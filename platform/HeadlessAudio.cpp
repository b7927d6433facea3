/*
 * Imitates playback by arithmetic: a voice notes when its clip started and compares that with the
 * owner's time source when asked, so a clip ends simply because time has passed. load() and
 * addClip() hand out clips with an id and a length, and a voice keeps its own copy of the one it
 * plays. The onPlay and onStop hooks tell a subclass about starts and stops. Master volume is only
 * stored and leaves the voices' own volumes alone.
 */
#include "platform/HeadlessAudio.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "base/Log.h"
#include "platform/SoundFile.h"

namespace pawvilla {

class HeadlessAudio::Voice : public AudioVoice {
public:
    Voice(HeadlessAudio& owner, int number) : owner_(owner), number_(number) {}

    void play(const AudioClip& clip, float volume, bool loop) override {
        if (!clip.valid()) {
            // An invalid clip acts as a stop, so a clip still playing is cut off and onStop
            // follows; replacing one valid clip with another calls onPlay alone.
            stop();
            return;
        }
        clip_ = clip;
        loop_ = loop;
        startedAt_ = owner_.now();
        active_ = true;
        paused_ = false;
        volume_ = std::clamp(volume, 0.0f, 1.0f);
        owner_.onPlay(number_, clip, std::clamp(volume, 0.0f, 1.0f), loop);
    }

    void stop() override {
        // Asked before the flags are cleared: a clip that already ran out gives no onStop, nor
        // does a second stop().
        const bool wasActive = isPlaying();
        active_ = false;
        paused_ = false;
        if (wasActive) owner_.onStop(number_);
    }

    bool isPlaying() const override {
        if (!active_) return false;
        if (loop_ || paused_) return true;
        // A 2 second clip started at 10 is playing at 11.9 and idle at 12, though active_ stays
        // true.
        return owner_.now() - startedAt_ < clip_.duration;
    }

    void pause() override {
        if (!isPlaying() || paused_) return;
        paused_ = true;
        pausedAt_ = owner_.now();
    }

    // Started at 10, paused at 12 and resumed at 20, startedAt_ becomes 18, so the clip goes on
    // from second 2.
    void resume() override {
        if (!paused_) return;
        paused_ = false;
        // The time spent paused does not count as played.
        startedAt_ += owner_.now() - pausedAt_;
    }

    bool isPaused() const override { return active_ && paused_; }

    void setVolume(float volume) override { volume_ = std::clamp(volume, 0.0f, 1.0f); }
    float volume() const { return volume_; }

    double position() const {
        if (!active_) return 0.0;
        const double played = (paused_ ? pausedAt_ : owner_.now()) - startedAt_;
        // A 3 second loop that has played 7.5 seconds is at 1.5; the length check keeps fmod from
        // a zero divisor, which would give NaN.
        if (loop_ && clip_.duration > 0) return std::fmod(played, clip_.duration);
        return std::min(played, clip_.duration);
    }

private:
    HeadlessAudio& owner_;
    int number_;
    AudioClip clip_;
    bool loop_ = false;
    bool active_ = false;
    bool paused_ = false;
    double startedAt_ = 0.0;
    double pausedAt_ = 0.0;
    float volume_ = 1.0f;
};

HeadlessAudio::HeadlessAudio(std::string assetsRoot, std::shared_ptr<const Clock> clock,
                             std::size_t oneShotVoices)
    : HeadlessAudio(
          std::move(assetsRoot), [clock] { return clock ? double(clock->uptimeMillis()) / 1000.0 : 0.0; },
          oneShotVoices) {}

HeadlessAudio::HeadlessAudio(std::string assetsRoot, TimeSource now, std::size_t oneShotVoices)
    : root_(std::move(assetsRoot)), now_(std::move(now)) {
    // Calling an empty std::function throws, so time stands at 0 instead.
    if (!now_) now_ = [] { return 0.0; };
    music_ = std::make_unique<Voice>(*this, kMusicVoice);
    for (std::size_t i = 0; i < oneShotVoices; ++i)
        oneShots_.push_back(std::make_unique<Voice>(*this, int(i)));
}

// Defined here, where Voice is complete, because unique_ptr needs the full type to delete it.
HeadlessAudio::~HeadlessAudio() = default;

AudioClip HeadlessAudio::load(const std::string& path) {
    if (auto it = clips_.find(path); it != clips_.end()) return it->second;

    AudioClip clip;
    clip.path = path;
    auto file = findSoundFile(root_, path);
    auto info = file ? readSoundFileInfo(*file) : std::nullopt;
    if (info) {
        clip.id = nextId_++;
        clip.duration = info->duration();
    } else {
        log::warning(file ? "audio: cannot read sound " + *file : "audio: no sound file for " + path);
    }
    clips_[path] = clip;  // failures too, so they are reported once
    return clip;
}

AudioClip HeadlessAudio::addClip(const std::string& path, double seconds) {
    AudioClip clip;
    clip.id = nextId_++;
    clip.path = path;
    clip.duration = std::max(0.0, seconds);
    // Overwrites any cached entry, a failed one too, so a later load() of this path returns this
    // clip without looking for a file.
    clips_[path] = clip;
    return clip;
}

AudioVoice& HeadlessAudio::musicVoice() {
    return *music_;
}

std::size_t HeadlessAudio::oneShotVoiceCount() const {
    return oneShots_.size();
}

AudioVoice& HeadlessAudio::oneShotVoice(std::size_t index) {
    assert(index < oneShots_.size());
    return *oneShots_[index];
}

double HeadlessAudio::playingPosition(int voice) const {
    const Voice* v = voice == kMusicVoice ? music_.get()
                     : voice >= 0 && std::size_t(voice) < oneShots_.size()
                         ? oneShots_[std::size_t(voice)].get()
                         : nullptr;
    return v ? v->position() : 0.0;
}

float HeadlessAudio::voiceVolume(int voice) const {
    const Voice* v = voice == kMusicVoice ? music_.get()
                     : voice >= 0 && std::size_t(voice) < oneShots_.size()
                         ? oneShots_[std::size_t(voice)].get()
                         : nullptr;
    return v ? v->volume() : 0.0f;
}

void HeadlessAudio::setMasterVolume(float volume) {
    master_ = std::clamp(volume, 0.0f, 1.0f);
}

}  // namespace pawvilla
