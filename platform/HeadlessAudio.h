#pragma once
// Audio without a sound device, for the command-line host: clips are read from their files'
// headers only, and a voice counts as playing for exactly the clip's length on a clock, as a
// real mixer would. Nothing is heard.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Audio.h"
#include "platform/Clock.h"

namespace pawvilla {

class HeadlessAudio : public Audio {
public:
    static constexpr std::size_t kDefaultOneShotVoices = 8;

    // Seconds on a monotonic time line.
    using TimeSource = std::function<double()>;

    // Measures playing time on the clock's uptime.
    HeadlessAudio(std::string assetsRoot, std::shared_ptr<const Clock> clock,
                  std::size_t oneShotVoices = kDefaultOneShotVoices);
    HeadlessAudio(std::string assetsRoot, TimeSource now, std::size_t oneShotVoices = kDefaultOneShotVoices);
    ~HeadlessAudio() override;

    AudioClip load(const std::string& path) override;
    AudioVoice& musicVoice() override;
    std::size_t oneShotVoiceCount() const override;
    AudioVoice& oneShotVoice(std::size_t index) override;
    void setMasterVolume(float volume) override;
    float masterVolume() const override { return master_; }
    void setMuted(bool muted) override { muted_ = muted; }
    bool muted() const override { return muted_; }

    const std::string& assetsRoot() const { return root_; }

    // Seconds into its clip a voice is (kMusicVoice or a one-shot index); 0 when idle.
    double playingPosition(int voice) const;
    // The loudness a voice plays at now, before the master volume.
    float voiceVolume(int voice) const;

protected:
    // Voice numbers as seen by the hooks below: the music voice, then one-shot voices from 0.
    static constexpr int kMusicVoice = -1;

    // Makes a clip of the given length known under `path` without any file behind it.
    AudioClip addClip(const std::string& path, double seconds);

    // Called after a voice started a valid clip and after a voice was stopped.
    virtual void onPlay(int /*voice*/, const AudioClip& /*clip*/, float /*volume*/, bool /*loop*/) {}
    virtual void onStop(int /*voice*/) {}

    double now() const { return now_(); }

private:
    class Voice;

    std::string root_;
    TimeSource now_;
    std::unique_ptr<Voice> music_;
    std::vector<std::unique_ptr<Voice>> oneShots_;
    std::map<std::string, AudioClip> clips_;  // by resource path, failures included
    int nextId_ = 0;
    float master_ = 1.0f;
    bool muted_ = false;
};

}  // namespace pawvilla
