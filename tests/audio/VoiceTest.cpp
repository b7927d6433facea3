/*
 * Tests the fake and headless audio outputs themselves: how long a voice counts as busy, how clips
 * are loaded by path, and how volume, master volume and mute combine. Voices produce no sound
 * here; whether one is playing follows from the clip's length and the time passed since it was
 * started. That time comes from advance(), the platform's test clock or a clock handed in. Other
 * audio tests lean on this behaviour and on the length limits checked here.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/HeadlessAudio.h"
#include "tests/support/FakeAudio.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestPlatform.h"

namespace pawvilla {
namespace {

// The end is exclusive: at exactly 0.5 seconds the voice is already idle. Steps of 0.25 add up
// without rounding error, so the boundary can be tested exactly.
TEST(FakeAudio, AVoiceIsBusyForExactlyItsClipsLength) {
    FakeAudio audio(2);
    const AudioClip clip = audio.addClip("Sounds/beep", 0.5);
    AudioVoice& voice = audio.oneShotVoice(1);

    EXPECT_FALSE(voice.isPlaying());
    voice.play(clip, 0.6f, false);
    EXPECT_TRUE(voice.isPlaying());
    EXPECT_FALSE(audio.oneShotVoice(0).isPlaying());
    audio.advance(0.25);
    EXPECT_TRUE(voice.isPlaying());
    audio.advance(0.25);
    EXPECT_FALSE(voice.isPlaying());

    // Playing again starts the clip over, from the new moment.
    voice.play(clip, 1.0f, false);
    audio.advance(0.25);
    EXPECT_TRUE(voice.isPlaying());

    ASSERT_EQ(audio.playsOn(1).size(), 2u);
    EXPECT_EQ(audio.playsOn(1)[0].path, "Sounds/beep");
    EXPECT_FLOAT_EQ(audio.playsOn(1)[0].volume, 0.6f);
    // The second play is stamped with the time of its start, after two steps of 0.25.
    EXPECT_DOUBLE_EQ(audio.playsOn(1)[1].at, 0.5);
}

TEST(FakeAudio, LoopsRunUntilStoppedAndBadClipsPlayNothing) {
    FakeAudio audio(1);
    const AudioClip clip = audio.addClip("Sounds/loop", 1.0);
    audio.musicVoice().play(clip, 0.5f, true);
    // A hundred times the clip's length, so only the loop flag can keep the voice busy.
    audio.advance(100);
    EXPECT_TRUE(audio.musicVoice().isPlaying());
    audio.musicVoice().stop();
    EXPECT_FALSE(audio.musicVoice().isPlaying());
    EXPECT_EQ(audio.stopsOn(FakeAudio::kMusic), 1);

    audio.oneShotVoice(0).play(clip, 1.0f, false);
    audio.oneShotVoice(0).play(AudioClip{}, 1.0f, false);  // replaces it with silence
    EXPECT_FALSE(audio.oneShotVoice(0).isPlaying());
    // The invalid clip ended the running sound but was not recorded as a play, so only the first
    // call counts.
    EXPECT_EQ(audio.playsOn(0).size(), 1u);
}

// The sound has to run for 2 seconds of steady time: 1.5 and then 0.5. The hour added to the wall
// clock in between must not end it early.
TEST(FakeAudio, MeasuresPlayingTimeOnThePlatformClock) {
    TestPlatform tp;
    FakeAudio audio(1);
    audio.followPlatformClock();
    const AudioClip clip = audio.addClip("Sounds/beep", 2.0);
    audio.oneShotVoice(0).play(clip, 1.0f, false);

    tp.clock->advanceSeconds(1.5);
    EXPECT_TRUE(audio.oneShotVoice(0).isPlaying());
    // Moving the wall clock is not time passing for a sound.
    tp.clock->jumpWallSeconds(3600);
    EXPECT_TRUE(audio.oneShotVoice(0).isPlaying());
    tp.clock->advanceSeconds(0.5);
    EXPECT_FALSE(audio.oneShotVoice(0).isPlaying());
}

TEST(HeadlessAudio, PlaysOurSoundsForTheirRealLength) {
    auto clock = std::make_shared<FakeClock>();
    HeadlessAudio audio(PAWVILLA_ASSETS_DIR, clock, 3);
    EXPECT_EQ(audio.oneShotVoiceCount(), 3u);

    // Resource paths name sounds without their file's extension.
    const AudioClip click = audio.load("Sounds/click");
    const AudioClip music = audio.load("Sounds/music");
    ASSERT_TRUE(click.valid());
    ASSERT_TRUE(music.valid());
    // Different sounds get different ids, while loading the same path again gives the same one.
    EXPECT_NE(click.id, music.id);
    EXPECT_EQ(audio.load("Sounds/click").id, click.id);
    EXPECT_EQ(audio.load("Sounds/click.wav").duration, click.duration);

    audio.oneShotVoice(2).play(click, 0.6f, false);
    // The cast drops fractions of a millisecond, so this stops 5 to 6 ms before the end. For a
    // clip of 80.5 ms it advances 75 ms, and the 10 ms below reach 85, past the end.
    clock->advance(TimeSpan::fromMilliseconds(int64_t(click.duration * 1000) - 5));
    EXPECT_TRUE(audio.oneShotVoice(2).isPlaying());
    clock->advance(TimeSpan::fromMilliseconds(10));
    EXPECT_FALSE(audio.oneShotVoice(2).isPlaying());
}

TEST(HeadlessAudio, AMissingSoundIsReportedOnceAndStaysSilent) {
    // Has to exist before the first load, or the report would not be captured.
    LogCapture log;
    FakeAudio audio(1, PAWVILLA_ASSETS_DIR);
    const AudioClip missing = audio.load("Sounds/no_such_sound");
    // Loaded a second time only to show that the log still holds a single report.
    audio.load("Sounds/no_such_sound");
    EXPECT_FALSE(missing.valid());
    EXPECT_EQ(log.count("Sounds/no_such_sound"), 1);

    audio.oneShotVoice(0).play(missing, 1.0f, false);
    EXPECT_FALSE(audio.oneShotVoice(0).isPlaying());
    EXPECT_TRUE(audio.plays().empty());

    // Sound paths come from data and never reach outside the assets folder.
    for (const std::string& path :
         {std::string("../assets/Sounds/click"), std::string(PAWVILLA_ASSETS_DIR) + "/Sounds/click"}) {
        SCOPED_TRACE(path);
        // The absolute path leads to a click that loads under its relative name, so it is the form
        // of the path that is refused, not a file that is absent.
        EXPECT_FALSE(audio.load(path).valid());
    }
}

TEST(HeadlessAudio, EveryGameSoundIsShippedAndShort) {
    FakeAudio audio(1, PAWVILLA_ASSETS_DIR);
    // These are the one-shot sounds MainMusic plays. The upper limit below also supports its
    // tests, which step 2 seconds between sounds and expect the voices to be idle.
    for (const char* name : {"click", "click2", "purchase", "coins", "unlock", "cat_arrival", "cat_leaving",
                             "wheel_tick", "minigame_win"}) {
        SCOPED_TRACE(name);
        const AudioClip clip = audio.load(std::string("Sounds/") + name);
        ASSERT_TRUE(clip.valid());
        // Short enough not to hold a voice of the pool for long.
        EXPECT_GT(clip.duration, 0.02);
        EXPECT_LT(clip.duration, 1.5);
    }
    const AudioClip music = audio.load("Sounds/music");
    ASSERT_TRUE(music.valid());
    // The music loops on its own voice, so it is held to a range of its own; a 40-second track
    // passes.
    EXPECT_GE(music.duration, 30.0);
    EXPECT_LE(music.duration, 60.0);
}

// The heard volume is voice times master, kept within 0 to 1, and 0 when muted: 0.6 * 0.5 gives
// 0.3, 1.0 * 3.0 is held at 1, and a negative voice volume gives 0.
TEST(Audio, HeardVolumeScalesByMasterAndMute) {
    struct Case {
        float voice, master;
        bool muted;
        float heard;
    } cases[] = {
        {0.6f, 1.0f, false, 0.6f}, {0.6f, 0.5f, false, 0.3f},  {1.0f, 0.5f, true, 0.0f},
        {2.0f, 1.0f, false, 1.0f}, {-1.0f, 1.0f, false, 0.0f}, {1.0f, 3.0f, false, 1.0f},
    };
    for (const auto& c : cases) EXPECT_FLOAT_EQ(effectiveVolume(c.voice, c.master, c.muted), c.heard);

    FakeAudio audio(1);
    audio.setMasterVolume(1.7f);
    // The master volume is limited when it is set, so 1.7 reads back as 1.
    EXPECT_FLOAT_EQ(audio.masterVolume(), 1.0f);
    const AudioClip clip = audio.addClip("Sounds/beep", 1.0);
    audio.setMuted(true);
    audio.oneShotVoice(0).play(clip, 1.0f, false);
    // Muted voices still run, so the pool is as busy as it would be with sound on.
    EXPECT_TRUE(audio.oneShotVoice(0).isPlaying());
}

}  // namespace
}  // namespace pawvilla
