// The SDL_mixer backend on SDL's silent "dummy" output: real mixer channels and decoding,
// no sound card needed.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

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
    // SDL reads this variable when audio is opened, so it must be set before SdlAudio is made. The
    // 1 replaces a value already set.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SdlAudio audio(PAWVILLA_ASSETS_DIR, 3);
    ASSERT_TRUE(audio.deviceOpen());
    EXPECT_EQ(audio.oneShotVoiceCount(), 3u);

    const AudioClip click = audio.load("Sounds/click");
    const AudioClip music = audio.load("Sounds/music");
    ASSERT_TRUE(click.valid());
    ASSERT_TRUE(music.valid());
    EXPECT_NEAR(click.duration, 0.05, 0.002);
    EXPECT_NEAR(music.duration, 40.0, 0.01);  // the Ogg Vorbis track decodes whole

    audio.musicVoice().play(music, 0.5f, true);
    audio.oneShotVoice(1).play(click, 0.6f, false);
    EXPECT_TRUE(audio.oneShotVoice(1).isPlaying());
    EXPECT_FALSE(audio.oneShotVoice(0).isPlaying());
    // A volume of -1 only asks for the current one. 0.6 x 128 is 76.8, so 77 also shows rounding
    // up rather than cutting off.
    EXPECT_EQ(Mix_Volume(2, -1), 77);  // 0.6 of the mixer's 128 on the voice's own channel

    EXPECT_TRUE(endsWithin(audio.oneShotVoice(1), 2000));
    EXPECT_TRUE(audio.musicVoice().isPlaying());

    audio.setMasterVolume(0.5f);
    // The clip's own volume and the master volume multiply: 0.5 x 0.5 x 128 = 32.
    EXPECT_EQ(Mix_Volume(0, -1), 32);
    audio.setMuted(true);
    EXPECT_EQ(Mix_Volume(0, -1), 0);
    EXPECT_TRUE(audio.musicVoice().isPlaying());
    audio.musicVoice().stop();
    EXPECT_FALSE(audio.musicVoice().isPlaying());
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

}  // namespace
}  // namespace pawvilla
