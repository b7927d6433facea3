#pragma once
// The desktop's sound output through SDL_mixer. Every voice owns one mixer channel, so a
// voice is playing exactly while its channel is. Without a sound device, or for a file that
// cannot be loaded, it says so once in the log and stays silent.
//
// A long compressed sound (the music) decodes on a thread of its own, so the game does not wait
// for it at start: its length comes from the file's header, and a voice asked to play it before
// it is ready counts as playing and starts once it is.
#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/Audio.h"

struct Mix_Chunk;

namespace pawvilla {

class SdlAudio : public Audio {
public:
    static constexpr std::size_t kDefaultOneShotVoices = 8;

    // Opens the default output device. Sound resource paths are looked up below `assetsRoot`.
    explicit SdlAudio(std::string assetsRoot, std::size_t oneShotVoices = kDefaultOneShotVoices);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // False when no device could be opened; everything then plays nothing.
    bool deviceOpen() const { return open_; }

    AudioClip load(const std::string& path) override;
    AudioVoice& musicVoice() override;
    std::size_t oneShotVoiceCount() const override;
    AudioVoice& oneShotVoice(std::size_t index) override;
    void setMasterVolume(float volume) override;
    float masterVolume() const override { return master_; }
    void setMuted(bool muted) override;
    bool muted() const override { return muted_; }

private:
    class Voice;
    void applyVolumes();
    Mix_Chunk* chunk(int id) const;
    bool decoding(int id) const;
    void decoded(int id, Mix_Chunk* chunk, const std::string& file, const std::string& why);

    std::string root_;
    bool subsystemStarted_ = false;
    bool open_ = false;
    int frequency_ = 0;
    int outputChannels_ = 0;
    int bytesPerSample_ = 0;
    std::unique_ptr<Voice> music_;
    std::vector<std::unique_ptr<Voice>> oneShots_;
    std::vector<Mix_Chunk*> chunks_;  // by clip id
    std::vector<bool> decoding_;      // by clip id: still on its decoding thread
    std::vector<std::thread> decoders_;
    // Guards the chunks, what is still decoding and the voices waiting for it; voices take it
    // for every call, the decoding threads when they hand their sound over.
    mutable std::recursive_mutex mutex_;
    std::map<std::string, AudioClip> clips_;  // by resource path, failures included
    float master_ = 1.0f;
    bool muted_ = false;
    int chunkVolume_ = 128;    // every sound's own level in the mix (headroom for all voices)
    float makeUpGain_ = 1.0f;  // read by the limiter on the sound thread; set before it runs
};

}  // namespace pawvilla
