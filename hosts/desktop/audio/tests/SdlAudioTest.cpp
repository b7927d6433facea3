// The SDL_mixer backend on SDL's silent "dummy" output: real mixer channels and decoding,
// no sound card needed.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/Log.h"
#include "hosts/desktop/audio/SdlAudio.h"

namespace pawvilla {
namespace {

// Gathers every log line written while it lives. The sink holds this object's address, so the
// destructor replaces it before the vector goes. Tests make it ahead of their SdlAudio, so lines
// logged while the device opens are counted too.
class LogLines {
public:
    LogLines() {
        log::setSink([this](LogLevel, const std::string& line) { lines.push_back(line); });
    }
    ~LogLines() { log::setSink({}); }
    // Counts matching lines, not matches: each comparison adds 0 or 1, so a line holding the text
    // twice still counts once.
    int count(const std::string& part) const {
        int n = 0;
        for (const auto& l : lines) n += l.find(part) != std::string::npos;
        return n;
    }
    std::vector<std::string> lines;
};

// Waits (a bounded time) for a voice to fall silent by itself.
bool endsWithin(AudioVoice& voice, Uint32 millis) {
    // The tick counts are unsigned, so the elapsed time stays right even if the counter wraps
    // round to zero.
    const Uint32 start = SDL_GetTicks();
    while (voice.isPlaying()) {
        if (SDL_GetTicks() - start > millis) return false;
        SDL_Delay(2);
    }
    return true;
}

TEST(SdlAudio, PlaysOurSoundsOnMixerChannels) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SdlAudio audio(PAWVILLA_ASSETS_DIR, 3);
    ASSERT_TRUE(audio.deviceOpen());
    EXPECT_EQ(audio.oneShotVoiceCount(), 3u);

    const AudioClip click = audio.load("Sounds/click");
    const AudioClip music = audio.load("Sounds/music");
    ASSERT_TRUE(click.valid());
    ASSERT_TRUE(music.valid());
    EXPECT_NEAR(click.duration, 0.05, 0.002);
    EXPECT_NEAR(music.duration, 40.0, 0.01);  // the Ogg Vorbis track's length, from its last page

    audio.musicVoice().play(music, 0.5f, true);
    audio.oneShotVoice(1).play(click, 0.6f, false);
    EXPECT_TRUE(audio.oneShotVoice(1).isPlaying());
    EXPECT_FALSE(audio.oneShotVoice(0).isPlaying());
    EXPECT_EQ(Mix_Volume(2, -1), 77);  // 0.6 of the mixer's 128 on the voice's own channel

    EXPECT_TRUE(endsWithin(audio.oneShotVoice(1), 2000));
    EXPECT_TRUE(audio.musicVoice().isPlaying());

    audio.setMasterVolume(0.5f);
    EXPECT_EQ(Mix_Volume(0, -1), 32);
    audio.setMuted(true);
    EXPECT_EQ(Mix_Volume(0, -1), 0);
    EXPECT_TRUE(audio.musicVoice().isPlaying());
    audio.musicVoice().stop();
    EXPECT_FALSE(audio.musicVoice().isPlaying());
}

// The music decodes on its own thread: the start does not wait for it, and a voice asked to play
// it at once starts on its mixer channel when it is ready, paused if it was paused meanwhile.
TEST(SdlAudio, MusicAskedForBeforeItIsDecodedStartsOnceItIs) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    for (bool pausedMeanwhile : {false, true}) {
        SCOPED_TRACE(pausedMeanwhile);
        SdlAudio audio(PAWVILLA_ASSETS_DIR, 2);
        ASSERT_TRUE(audio.deviceOpen());
        const AudioClip music = audio.load("Sounds/music");
        ASSERT_TRUE(music.valid());
        AudioVoice& voice = audio.musicVoice();
        voice.play(music, 0.5f, true);
        EXPECT_TRUE(voice.isPlaying());
        if (pausedMeanwhile) voice.pause();
        EXPECT_EQ(voice.isPaused(), pausedMeanwhile);
        const Uint32 start = SDL_GetTicks();
        while (Mix_Playing(0) == 0 && SDL_GetTicks() - start < 10000) SDL_Delay(2);
        EXPECT_EQ(Mix_Playing(0), 1) << "the music reached its mixer channel";
        EXPECT_EQ(Mix_Paused(0), pausedMeanwhile ? 1 : 0);
        EXPECT_TRUE(voice.isPlaying());
        voice.resume();
        EXPECT_FALSE(voice.isPaused());
        voice.stop();
        EXPECT_FALSE(voice.isPlaying());
    }
    // Stopped before it is ready, it stays silent.
    SdlAudio audio(PAWVILLA_ASSETS_DIR, 2);
    const AudioClip music = audio.load("Sounds/music");
    audio.musicVoice().play(music, 0.5f, true);
    audio.musicVoice().stop();
    SDL_Delay(300);
    EXPECT_FALSE(audio.musicVoice().isPlaying());
    EXPECT_EQ(Mix_Playing(0), 0);
}

TEST(SdlAudio, AMissingFileIsReportedOnceAndPlaysNothing) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    LogLines log;
    SdlAudio audio(PAWVILLA_ASSETS_DIR, 2);
    ASSERT_TRUE(audio.deviceOpen());
    const AudioClip missing = audio.load("Sounds/no_such_sound");
    // The second request for the same name must add no log line.
    audio.load("Sounds/no_such_sound");
    EXPECT_FALSE(missing.valid());
    EXPECT_EQ(log.count("Sounds/no_such_sound"), 1);

    // A real sound goes first, so the check below shows that an invalid clip also silences what
    // the voice was playing.
    audio.oneShotVoice(0).play(audio.load("Sounds/coins"), 1.0f, false);
    audio.oneShotVoice(0).play(missing, 1.0f, false);
    EXPECT_FALSE(audio.oneShotVoice(0).isPlaying());
}

TEST(SdlAudio, WithoutADeviceEverythingIsSilentAndNothingBreaks) {
    setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    LogLines log;
    SdlAudio audio(PAWVILLA_ASSETS_DIR, 2);
    EXPECT_FALSE(audio.deviceOpen());
    EXPECT_EQ(log.lines.size(), 1u);

    const AudioClip click = audio.load("Sounds/click");
    EXPECT_FALSE(click.valid());
    audio.musicVoice().play(click, 1.0f, true);
    audio.oneShotVoice(1).play(click, 1.0f, false);
    audio.setMasterVolume(0.2f);
    EXPECT_FALSE(audio.musicVoice().isPlaying());
    EXPECT_FALSE(audio.oneShotVoice(1).isPlaying());
    EXPECT_EQ(log.lines.size(), 1u);  // said once, at start
}

// Plays `count` clicks in the same moment at the buttons' volume on SDL's "disk" output, which
// writes what the mixer produced to a file, and returns the samples written.
std::vector<Sint16> clicksOnDisk(const std::string& file, std::size_t count) {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "0", 1);
    {
        SdlAudio audio(PAWVILLA_ASSETS_DIR, 8);
        EXPECT_TRUE(audio.deviceOpen());
        const AudioClip click = audio.load("Sounds/click");
        EXPECT_TRUE(click.valid());
        for (std::size_t i = 0; i < count; ++i) audio.oneShotVoice(i).play(click, 0.6f, false);
        for (std::size_t i = 0; i < count; ++i) EXPECT_TRUE(endsWithin(audio.oneShotVoice(i), 3000));
        SDL_Delay(100);
    }
    unsetenv("SDL_DISKAUDIOFILE");
    unsetenv("SDL_DISKAUDIODELAY");
    std::vector<Sint16> samples;
    if (FILE* f = std::fopen(file.c_str(), "rb")) {
        Sint16 buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, sizeof(Sint16), 4096, f)) > 0;)
            samples.insert(samples.end(), buffer, buffer + n);
        std::fclose(f);
    }
    std::remove(file.c_str());
    return samples;
}

TEST(SdlAudio, EightSoundsAtOnceStayBelowFullScale) {
    const std::string file = testing::TempDir() + "pawvilla-mix.raw";
    for (std::size_t count : {1u, 4u, 8u}) {
        SCOPED_TRACE(count);
        const std::vector<Sint16> samples = clicksOnDisk(file, count);
        ASSERT_FALSE(samples.empty());
        int clipped = 0;
        int peak = 0;
        for (Sint16 s : samples) {
            peak = std::max(peak, std::abs(int(s)));
            if (s >= 32767 || s <= -32767) ++clipped;
        }
        EXPECT_EQ(clipped, 0);
        EXPECT_LT(peak, 32767);
        // Still heard: one click keeps a clear share of its own level (0.6 of a peak near half scale).
        EXPECT_GT(peak, count == 1 ? 5000 : 12000);
    }
}

}  // namespace
}  // namespace pawvilla
