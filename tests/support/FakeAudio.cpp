/*
 * Supplies the headless backend with time from one of three sources and keeps a record of plays
 * and stops. The source is chosen again on each call of currentTime, so a change of mode applies
 * from the next query.
 */
#include "tests/support/FakeAudio.h"

#include <algorithm>

#include "platform/Platform.h"

namespace pawvilla {

// The callback reads members that are built after the base class, so the base must not call it
// from its own constructor.
FakeAudio::FakeAudio(std::size_t oneShotVoices, std::string assetsRoot)
    : HeadlessAudio(
          std::move(assetsRoot), [this] { return currentTime(); }, oneShotVoices) {}

void FakeAudio::advance(double seconds) {
    // This adds up in any mode, but currentTime reads it only in Manual mode.
    manualSeconds_ += seconds;
}

void FakeAudio::followClock(std::shared_ptr<const Clock> clock) {
    clock_ = std::move(clock);
    mode_ = TimeMode::Clock;
}

void FakeAudio::followPlatformClock() {
    clock_.reset();
    mode_ = TimeMode::PlatformClock;
}

double FakeAudio::currentTime() const {
    switch (mode_) {
        case TimeMode::Manual:
            return manualSeconds_;
        case TimeMode::Clock:
            return clock_ ? double(clock_->uptimeMillis()) / 1000.0 : 0.0;
        case TimeMode::PlatformClock: {
            // Fetched on every call, so a replaced platform clock is picked up at once. An uptime
            // of 3,600,000 ms reads as 3600.0 s.
            const auto& clock = platform().clock;
            return clock ? double(clock->uptimeMillis()) / 1000.0 : 0.0;
        }
    }
    return 0.0;
}

std::vector<FakeAudio::Play> FakeAudio::playsOn(int voice) const {
    std::vector<Play> out;
    std::copy_if(plays_.begin(), plays_.end(), std::back_inserter(out),
                 [voice](const Play& p) { return p.voice == voice; });
    return out;
}

int FakeAudio::stopsOn(int voice) const {
    return int(std::count(stops_.begin(), stops_.end(), voice));
}

std::size_t FakeAudio::busyOneShotVoices() {
    std::size_t busy = 0;
    for (std::size_t i = 0; i < oneShotVoiceCount(); ++i)
        if (oneShotVoice(i).isPlaying()) ++busy;
    return busy;
}

// Only the history goes; voices that are playing are not touched.
void FakeAudio::clearRecord() {
    plays_.clear();
    stops_.clear();
}

void FakeAudio::onPlay(int voice, const AudioClip& clip, float volume, bool loop) {
    plays_.push_back({voice, clip.path, volume, loop, now()});
}

void FakeAudio::onStop(int voice) {
    stops_.push_back(voice);
}

}  // namespace pawvilla
