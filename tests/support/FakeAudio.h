#pragma once
// Audio for tests: behaves like the headless backend (a voice plays for its clip's real length)
// and records every play. Time is either advanced by hand or read from a clock, such as the
// fake clock installed in the platform.
#include <memory>
#include <string>
#include <vector>

#include "platform/HeadlessAudio.h"

namespace pawvilla {

class FakeAudio : public HeadlessAudio {
public:
    static constexpr int kMusic = kMusicVoice;  // the voice number of the music voice in records

    struct Play {
        int voice;         // kMusic or the one-shot voice's index
        std::string path;  // the clip's resource path
        float volume;      // as asked, before the master volume
        bool loop;
        double at;  // seconds on the fake's time line
    };

    // Clips can be added by hand; other paths are looked up below `assetsRoot` (empty: none).
    explicit FakeAudio(std::size_t oneShotVoices = 4, std::string assetsRoot = "");

    // Time, by hand (the default) ...
    void advance(double seconds);
    // ... or on a clock's uptime, from now on.
    void followClock(std::shared_ptr<const Clock> clock);
    // ... or on whatever clock the platform holds at the moment of asking.
    void followPlatformClock();
    double time() const { return now(); }

    using HeadlessAudio::addClip;

    const std::vector<Play>& plays() const { return plays_; }
    std::vector<Play> playsOn(int voice) const;
    int stopsOn(int voice) const;
    // How many one-shot voices are playing now.
    std::size_t busyOneShotVoices();
    void clearRecord();

protected:
    void onPlay(int voice, const AudioClip& clip, float volume, bool loop) override;
    void onStop(int voice) override;

private:
    enum class TimeMode { Manual, Clock, PlatformClock };
    double currentTime() const;

    TimeMode mode_ = TimeMode::Manual;
    double manualSeconds_ = 0.0;
    std::shared_ptr<const Clock> clock_;
    std::vector<Play> plays_;
    std::vector<int> stops_;
};

}  // namespace pawvilla
