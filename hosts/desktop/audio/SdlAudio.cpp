#include "hosts/desktop/audio/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cassert>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <optional>

#include "base/Log.h"
#include "platform/SoundFile.h"

namespace pawvilla {
namespace {

// ALSA prints its own lines to the terminal when it finds no card; our one warning below says
// what matters. Its error handler is set through the library SDL loads itself, so the game
// needs no ALSA at build time and nothing changes where ALSA is absent.
extern "C" void silentAlsaError(const char*, int, const char*, int, const char*, ...) {}

void quietAlsa() {
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
    if (!alsa) return;
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler")))
        set(&silentAlsaError);
    // Kept loaded: the handler must stay valid for as long as SDL uses the library.
}

// The sum of every voice at full scale would clip: each sound is mixed at 1/(voices) of its
// level, so the sum can never pass full scale, and the mix is brought back up afterwards
// through a soft limiter that stays linear for one sound and bends a crowd of them under full
// scale instead of cutting their peaks off.
constexpr float kCeiling = 0.98f;

void softLimit(void* data, Uint8* stream, int len) {
    const float gain = *static_cast<const float*>(data);
    auto* samples = reinterpret_cast<Sint16*>(stream);
    const int n = len / int(sizeof(Sint16));
    for (int i = 0; i < n; ++i) {
        const float x = float(samples[i]) / 32768.0f;
        const float y = kCeiling * std::tanh(gain * x / kCeiling);
        samples[i] = Sint16(std::lround(y * 32767.0f));
    }
}

}  // namespace

class SdlAudio::Voice : public AudioVoice {
public:
    Voice(SdlAudio& owner, int channel) : owner_(owner), channel_(channel) {}

    void play(const AudioClip& clip, float volume, bool loop) override {
        std::lock_guard<std::recursive_mutex> lock(owner_.mutex_);
        waiting_.reset();
        if (owner_.open_ && owner_.decoding(clip.id)) {
            // Starts once its sound is decoded; until then it counts as playing.
            if (owner_.open_) Mix_HaltChannel(channel_);
            volume_ = std::clamp(volume, 0.0f, 1.0f);
            applyVolume();
            waiting_ = Waiting{clip.id, clip.path, loop, false};
            return;
        }
        Mix_Chunk* c = owner_.open_ ? owner_.chunk(clip.id) : nullptr;
        if (!c) {
            stop();
            return;
        }
        volume_ = std::clamp(volume, 0.0f, 1.0f);
        applyVolume();
        start(c, clip.path, loop);
    }

    void stop() override {
        std::lock_guard<std::recursive_mutex> lock(owner_.mutex_);
        waiting_.reset();
        if (owner_.open_) Mix_HaltChannel(channel_);
    }

    // The mixer counts a paused channel as playing.
    bool isPlaying() const override {
        std::lock_guard<std::recursive_mutex> lock(owner_.mutex_);
        return waiting_ || (owner_.open_ && Mix_Playing(channel_) != 0);
    }

    void pause() override {
        std::lock_guard<std::recursive_mutex> lock(owner_.mutex_);
        if (waiting_)
            waiting_->paused = true;
        else if (isPlaying())
            Mix_Pause(channel_);
    }
    void resume() override {
        std::lock_guard<std::recursive_mutex> lock(owner_.mutex_);
        if (waiting_)
            waiting_->paused = false;
        else if (isPaused())
            Mix_Resume(channel_);
    }
    bool isPaused() const override {
        std::lock_guard<std::recursive_mutex> lock(owner_.mutex_);
        if (waiting_) return waiting_->paused;
        return isPlaying() && Mix_Paused(channel_) != 0;
    }

    void setVolume(float volume) override {
        std::lock_guard<std::recursive_mutex> lock(owner_.mutex_);
        volume_ = std::clamp(volume, 0.0f, 1.0f);
        applyVolume();
    }

    void applyVolume() {
        if (!owner_.open_) return;
        const float v = effectiveVolume(volume_, owner_.master_, owner_.muted_);
        Mix_Volume(channel_, int(std::lround(v * MIX_MAX_VOLUME)));
    }

    // The sound this voice waits for is decoded (null: it could not be); called under the lock.
    void soundReady(int id, Mix_Chunk* c) {
        if (!waiting_ || waiting_->clip != id) return;
        const Waiting w = *waiting_;
        waiting_.reset();
        if (!c) return;
        start(c, w.path, w.loop);
        if (w.paused) Mix_Pause(channel_);
    }

private:
    void start(Mix_Chunk* c, const std::string& path, bool loop) {
        if (Mix_PlayChannel(channel_, c, loop ? -1 : 0) < 0 && !reportedFailure_) {
            reportedFailure_ = true;
            log::warning("audio: cannot play " + path + ": " + Mix_GetError());
        }
    }

    struct Waiting {
        int clip = -1;
        std::string path;
        bool loop = false;
        bool paused = false;
    };

    SdlAudio& owner_;
    int channel_;
    float volume_ = 1.0f;
    bool reportedFailure_ = false;
    std::optional<Waiting> waiting_;
};

SdlAudio::SdlAudio(std::string assetsRoot, std::size_t oneShotVoices) : root_(std::move(assetsRoot)) {
    // Voices exist whether or not a device opens, so callers never need to check.
    music_ = std::make_unique<Voice>(*this, 0);
    for (std::size_t i = 0; i < oneShotVoices; ++i)
        oneShots_.push_back(std::make_unique<Voice>(*this, int(i) + 1));

    quietAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log::warning(std::string("audio: no sound (") + SDL_GetError() + ")");
        return;
    }
    subsystemStarted_ = true;
    if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0)
        log::warning(std::string("audio: no Ogg Vorbis support (") + Mix_GetError() + ")");
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        log::warning(std::string("audio: no sound device (") + Mix_GetError() + ")");
        return;
    }
    open_ = true;

    Uint16 format = 0;
    Mix_QuerySpec(&frequency_, &format, &outputChannels_);
    bytesPerSample_ = SDL_AUDIO_BITSIZE(format) / 8;

    const int channels = int(oneShots_.size()) + 1;
    Mix_AllocateChannels(channels);
    // Headroom for every voice at once; the limiter's make-up gain gives one sound two thirds
    // of its own level back.
    chunkVolume_ = std::max(1, int(std::lround(float(MIX_MAX_VOLUME) / float(channels))));
    makeUpGain_ = float(channels) * 2.0f / 3.0f;
    if (format == AUDIO_S16SYS) Mix_SetPostMix(softLimit, &makeUpGain_);
    // Keep our channels out of reach of anything that asks the mixer for "any free channel".
    Mix_ReserveChannels(channels);
    applyVolumes();
}

SdlAudio::~SdlAudio() {
    // A sound still decoding is waited for: its thread needs the mixer open.
    for (std::thread& t : decoders_)
        if (t.joinable()) t.join();
    if (open_) {
        Mix_SetPostMix(nullptr, nullptr);
        Mix_HaltChannel(-1);
        for (Mix_Chunk* c : chunks_)
            if (c) Mix_FreeChunk(c);
        Mix_CloseAudio();
    }
    if (subsystemStarted_) {
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

namespace {

// An Ogg Vorbis file (the music) takes a while to decode; it decodes on a thread of its own.
bool decodesSlowly(const std::string& file) {
    std::string ext = std::filesystem::path(file).extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return ext == ".ogg";
}

// Decodes an Ogg Vorbis file into a chunk in the output's format, without the mixer: its own
// loader holds the mixer's lock while it decodes, which would stall the sound and the game.
Mix_Chunk* decodeOgg(const std::string& file, int frequency, Uint16 format, int channels, std::string& why) {
    OggVorbis_File vf;
    if (ov_fopen(file.c_str(), &vf) != 0) {
        why = "not an Ogg Vorbis file";
        return nullptr;
    }
    const vorbis_info* info = ov_info(&vf, -1);
    const int rate = info ? int(info->rate) : 0, fileChannels = info ? info->channels : 0;
    const ogg_int64_t frames = ov_pcm_total(&vf, -1);
    if (rate <= 0 || fileChannels <= 0 || frames <= 0) {
        ov_clear(&vf);
        why = "no sound in it";
        return nullptr;
    }
    // Decoded straight into the chunk's buffer: the music is the game's largest allocation.
    const size_t size = size_t(frames) * size_t(fileChannels) * 2;
    auto* pcm = static_cast<Uint8*>(SDL_malloc(size));
    size_t have = 0;
    int section = 0;
    while (pcm && have < size) {
        const long got = ov_read(&vf, reinterpret_cast<char*>(pcm + have),
                                 int(std::min<size_t>(size - have, 65536)), 0, 2, 1, &section);
        if (got == OV_HOLE) continue;  // a damaged page: the rest of the stream plays on
        if (got <= 0) break;
        have += size_t(got);
    }
    ov_clear(&vf);
    if (!pcm || have == 0) {
        SDL_free(pcm);
        why = "no sound in it";
        return nullptr;
    }
    Uint8* out = pcm;
    size_t length = have;
    if (rate != frequency || fileChannels != channels || format != AUDIO_S16LSB) {
        SDL_AudioStream* stream =
            SDL_NewAudioStream(AUDIO_S16LSB, Uint8(fileChannels), rate, format, Uint8(channels), frequency);
        const bool put =
            stream && SDL_AudioStreamPut(stream, pcm, int(have)) == 0 && SDL_AudioStreamFlush(stream) == 0;
        SDL_free(pcm);
        const int bytes = put ? SDL_AudioStreamAvailable(stream) : 0;
        out = bytes > 0 ? static_cast<Uint8*>(SDL_malloc(size_t(bytes))) : nullptr;
        length = out ? size_t(std::max(0, SDL_AudioStreamGet(stream, out, bytes))) : 0;
        if (stream) SDL_FreeAudioStream(stream);
    }
    Mix_Chunk* chunk = length > 0 ? Mix_QuickLoad_RAW(out, Uint32(length)) : nullptr;
    if (!chunk) {
        SDL_free(out);
        why = "cannot convert it to the output's format";
        return nullptr;
    }
    chunk->allocated = 1;  // the mixer frees the samples with the chunk
    return chunk;
}

}  // namespace

AudioClip SdlAudio::load(const std::string& path) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    if (auto it = clips_.find(path); it != clips_.end()) return it->second;

    AudioClip clip;
    clip.path = path;
    if (open_) {
        if (auto file = findSoundFile(root_, path)) {
            std::optional<SoundFileInfo> info;
            if (decodesSlowly(*file)) info = readSoundFileInfo(*file);
            if (info) {
                clip.id = int(chunks_.size());
                clip.duration = info->duration();
                chunks_.push_back(nullptr);
                decoding_.resize(chunks_.size(), false);
                decoding_[std::size_t(clip.id)] = true;
                const int id = clip.id;
                Uint16 format = 0;
                int frequency = 0, channels = 0;
                Mix_QuerySpec(&frequency, &format, &channels);
                decoders_.emplace_back([this, id, f = *file, frequency, format, channels] {
                    std::string why;
                    Mix_Chunk* c = decodeOgg(f, frequency, format, channels, why);
                    decoded(id, c, f, why);
                });
            } else if (Mix_Chunk* c = Mix_LoadWAV(file->c_str())) {
                Mix_VolumeChunk(c, chunkVolume_);
                clip.id = int(chunks_.size());
                chunks_.push_back(c);
                const int frameBytes = frequency_ * outputChannels_ * bytesPerSample_;
                clip.duration = frameBytes > 0 ? double(c->alen) / frameBytes : 0.0;
            } else {
                log::warning("audio: cannot load " + *file + ": " + Mix_GetError());
            }
        } else {
            log::warning("audio: no sound file for " + path);
        }
    }
    clips_[path] = clip;  // failures too, so they are reported once
    return clip;
}

// On the decoding thread: hands the sound over and starts the voices that wait for it.
void SdlAudio::decoded(int id, Mix_Chunk* c, const std::string& file, const std::string& why) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    if (c)
        Mix_VolumeChunk(c, chunkVolume_);
    else
        log::warning("audio: cannot load " + file + ": " + why);
    chunks_[std::size_t(id)] = c;
    decoding_[std::size_t(id)] = false;
    music_->soundReady(id, c);
    for (auto& v : oneShots_) v->soundReady(id, c);
}

bool SdlAudio::decoding(int id) const {
    return id >= 0 && std::size_t(id) < decoding_.size() && decoding_[std::size_t(id)];
}

Mix_Chunk* SdlAudio::chunk(int id) const {
    if (id < 0 || std::size_t(id) >= chunks_.size()) return nullptr;
    return chunks_[std::size_t(id)];
}

AudioVoice& SdlAudio::musicVoice() {
    return *music_;
}

std::size_t SdlAudio::oneShotVoiceCount() const {
    return oneShots_.size();
}

AudioVoice& SdlAudio::oneShotVoice(std::size_t index) {
    assert(index < oneShots_.size());
    return *oneShots_[index];
}

void SdlAudio::setMasterVolume(float volume) {
    master_ = std::clamp(volume, 0.0f, 1.0f);
    applyVolumes();
}

void SdlAudio::setMuted(bool muted) {
    muted_ = muted;
    applyVolumes();
}

void SdlAudio::applyVolumes() {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    music_->applyVolume();
    for (auto& v : oneShots_) v->applyVolume();
}

}  // namespace pawvilla
