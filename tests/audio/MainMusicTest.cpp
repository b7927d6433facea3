/*
 * Plays the game's sounds through a recording audio device and checks which voice each one took,
 * at what volume, and what was dropped. Scenes create the player, tests call it through its single
 * shared instance, and the record of plays is then read back. Music has a voice of its own beside
 * three for short sounds. Those voices become idle as the platform clock advances, so tests move
 * the clock rather than run frames to let a sound end. The audio device has to be in place before
 * the first scene creates a player.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/Engine.h"
#include "game/audio/AudioComponents.h"
#include "game/audio/MainMusic.h"
#include "game/audio/PlaySoundOnStart.h"
#include "platform/null/NullServices.h"
#include "tests/support/FakeAudio.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestPlatform.h"

namespace pawvilla {
namespace {

class MainMusicTest : public ::testing::Test {
protected:
    MainMusicTest() {
        // Ties the end of each sound to the test clock, so advancing tp.clock is what frees a
        // voice.
        audio->followPlatformClock();
        platform().audio = audio;
        registerAudioComponents(engine->componentRegistry());
        // Both scenes bring a player of their own, so going from one to the other creates a second
        // while the first is alive.
        engine->registerScene("Level",
                              [](Scene& s) { s.root().createChild("MainMusic").addComponent<MainMusic>(); });
        engine->registerScene("Shop",
                              [](Scene& s) { s.root().createChild("MainMusic").addComponent<MainMusic>(); });
    }

    // Runs two frames after the load so that the scene's components have started before the test
    // looks at them. It returns void because ASSERT_TRUE can't be used in a function that returns
    // a value.
    void open(const std::string& scene) {
        ASSERT_TRUE(engine->loadScene(scene));
        engine->frame(0.016f);
        engine->frame(0.016f);
    }

    // Opens a scene only when there is no player yet, so calling it after a scene change doesn't
    // load another one.
    MainMusic& player() {
        if (!MainMusic::instance()) open("Level");
        return *MainMusic::instance();
    }

    // Taken from the shipped sound itself, so the timings below follow the asset when it is
    // replaced.
    double length(const std::string& path) { return audio->load(path).duration; }

    TestPlatform tp;
    // Three voices for short sounds. The tests that fill all of them or name voices 0 to 2 depend
    // on this number.
    std::shared_ptr<FakeAudio> audio = std::make_shared<FakeAudio>(3, PAWVILLA_ASSETS_DIR);
    std::unique_ptr<Engine> engine = std::make_unique<Engine>(engineConfig());

    static EngineConfig engineConfig() {
        EngineConfig config;
        config.assetsRoot = PAWVILLA_ASSETS_DIR;
        return config;
    }
};

TEST_F(MainMusicTest, WithEveryVoiceBusyAClickIsDroppedAndNothingElseChanges) {
    MainMusic& music = player();
    music.PlayMusic();
    // Three short sounds take all three voices. The music already playing uses none of them.
    music.playBuyObject();
    music.playTakePurrgems();
    music.playCatArrival();
    ASSERT_EQ(audio->busyOneShotVoices(), 3u);
    // A copy, so plays recorded later can't alter the size it is compared with.
    const auto before = audio->plays();

    // With no idle voice the click is not played at all, and it doesn't cut off a sound already
    // running.
    music.playClickButton(0.6f);

    EXPECT_EQ(audio->plays().size(), before.size());
    EXPECT_EQ(audio->busyOneShotVoices(), 3u);
    EXPECT_TRUE(audio->musicVoice().isPlaying());
    EXPECT_EQ(audio->stopsOn(FakeAudio::kMusic), 0);
    // Lost for good: when a voice frees up, nothing is waiting for it.
    tp.clock->advanceSeconds(length("Sounds/cat_arrival"));
    // The clock moved by the length of the arrival sound only. The other two started at the same
    // moment, so they must be no longer than it for this count to reach 0.
    EXPECT_EQ(audio->busyOneShotVoices(), 0u);
    EXPECT_EQ(audio->plays().size(), before.size());
}

TEST_F(MainMusicTest, PlayMusicWhilePlayingDoesNotRestartIt) {
    MainMusic& music = player();
    music.PlayMusic();
    tp.clock->advanceSeconds(12);
    music.PlayMusic();

    // Two calls but one recorded start: the second found the music playing and left it alone.
    auto plays = audio->playsOn(FakeAudio::kMusic);
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].path, "Sounds/music");
    EXPECT_TRUE(plays[0].loop);
    EXPECT_FLOAT_EQ(plays[0].volume, music.musicVolume);
    // It loops well past the track's own length.
    tp.clock->advanceSeconds(3 * length("Sounds/music"));
    EXPECT_TRUE(audio->musicVoice().isPlaying());

    music.StopMusic();
    EXPECT_FALSE(audio->musicVoice().isPlaying());
    // Once stopped, the same call does start the track again, so what counts is whether it is
    // playing now and not whether it ever was.
    music.PlayMusic();
    EXPECT_EQ(audio->playsOn(FakeAudio::kMusic).size(), 2u);
}

TEST_F(MainMusicTest, TakesTheFirstIdleVoiceWhichFreesItselfWhenItsSoundEnds) {
    MainMusic& music = player();
    const double click = length("Sounds/click");
    const double unlock = length("Sounds/unlock");
    // The test relies on voices 0, 1 and 2 ending in that order. If a changed sound breaks this,
    // it fails here and not in the confusing list at the end.
    ASSERT_LT(click, unlock);
    ASSERT_LT(unlock, length("Sounds/minigame_win"));

    music.playClickButton(0.6f);  // voice 0
    music.playUnlockLockedBox();  // voice 1
    music.playMinigameWin(0.5f);  // voice 2
    // Looks 5 ms before the end of the click, then 5 ms after it, to catch a voice freed too early
    // or too late.
    tp.clock->advanceSeconds(click - 0.005);
    EXPECT_TRUE(audio->oneShotVoice(0).isPlaying());
    tp.clock->advanceSeconds(0.01);
    EXPECT_FALSE(audio->oneShotVoice(0).isPlaying());

    music.playClickButton2(0.6f);  // the only idle voice: 0
    // The time is now click + unlock + 5 ms. Voice 1 is done, voice 0 is too if the second click
    // is no longer than the unlock sound, and the win must be longer than that whole span to keep
    // voice 2 busy.
    tp.clock->advanceSeconds(unlock);
    // Voices 0 and 1 are idle now; the first of them is taken, then the next.
    music.playCatLeft();
    music.playCatArrival();
    music.playTakePurrgems();  // voice 2 is still busy with the win: dropped

    // Pairs each play with its voice in starting order. The coins sound was dropped, so it has no
    // entry in the expected list.
    std::vector<std::pair<int, std::string>> got;
    for (const auto& p : audio->plays()) got.emplace_back(p.voice, p.path);
    const std::vector<std::pair<int, std::string>> want = {
        {0, "Sounds/click"},  {1, "Sounds/unlock"},      {2, "Sounds/minigame_win"},
        {0, "Sounds/click2"}, {0, "Sounds/cat_leaving"}, {1, "Sounds/cat_arrival"},
    };
    EXPECT_EQ(got, want);
}

TEST_F(MainMusicTest, EachNamedSoundPlaysAtItsVolume) {
    MainMusic& music = player();
    // Methods that take a volume must pass it on unchanged; those without one play at 1.0.
    struct Case {
        const char* what;
        std::function<void()> play;
        const char* path;
        float volume;
    } cases[] = {
        {"click", [&] { music.playClickButton(0.6f); }, "Sounds/click", 0.6f},
        {"second click", [&] { music.playClickButton2(0.4f); }, "Sounds/click2", 0.4f},
        {"wheel tick", [&] { music.playWheelOfFortuneTick(0.8f); }, "Sounds/wheel_tick", 0.8f},
        {"minigame win", [&] { music.playMinigameWin(0.5f); }, "Sounds/minigame_win", 0.5f},
        {"purchase", [&] { music.playBuyObject(); }, "Sounds/purchase", 1.0f},
        {"coins", [&] { music.playTakePurrgems(); }, "Sounds/coins", 1.0f},
        {"unlock", [&] { music.playUnlockLockedBox(); }, "Sounds/unlock", 1.0f},
        {"cat arrival", [&] { music.playCatArrival(); }, "Sounds/cat_arrival", 1.0f},
        {"cat left", [&] { music.playCatLeft(); }, "Sounds/cat_leaving", 1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Empties the record, so entry 0 below belongs to this case and a second sound from one
        // call would show in the size.
        audio->clearRecord();
        c.play();
        ASSERT_EQ(audio->plays().size(), 1u);
        EXPECT_EQ(audio->plays()[0].path, c.path);
        EXPECT_FLOAT_EQ(audio->plays()[0].volume, c.volume);
        EXPECT_FALSE(audio->plays()[0].loop);
        tp.clock->advanceSeconds(2);  // every voice idle again
    }
}

TEST_F(MainMusicTest, ASecondPlayerRemovesItselfAndTheFirstStaysAcrossScenes) {
    open("Level");
    MainMusic* first = MainMusic::instance();
    ASSERT_NE(first, nullptr);
    // Tells after the scene change whether the first player still exists, which a raw pointer
    // can't.
    Ref<MainMusic> firstRef(first);
    first->PlayMusic();

    open("Shop");  // brings a player of its own

    EXPECT_TRUE(firstRef);
    EXPECT_EQ(MainMusic::instance(), first);
    EXPECT_EQ(engine->findObjectsOfType<MainMusic>().size(), 1u);
    // Hanging under the persistent root instead of a scene is what lets the player outlive the
    // scene that made it.
    EXPECT_TRUE(first->node().isDescendantOf(engine->persistentRoot()));
    // The music went on through the change, untouched.
    EXPECT_TRUE(audio->musicVoice().isPlaying());
    EXPECT_EQ(audio->playsOn(FakeAudio::kMusic).size(), 1u);
    EXPECT_EQ(audio->stopsOn(FakeAudio::kMusic), 0);

    // Another load of Level brings yet another player, which must give way too. The single click
    // on voice 0 shows that only one player answered and that it still has its voices.
    open("Level");
    EXPECT_EQ(MainMusic::instance(), first);
    first->playClickButton(0.6f);
    EXPECT_EQ(audio->playsOn(0).size(), 1u);
}

TEST_F(MainMusicTest, PlaySoundOnStartPlaysOnceAtFullVolume) {
    engine->registerScene("Gifts", [](Scene& s) {
        s.root().createChild("MainMusic").addComponent<MainMusic>();
        // The path is set before any frame runs, so it is there when the component starts.
        s.root().createChild("Coins").addComponent<PlaySoundOnStart>().sound.path = "Sounds/coins";
    });
    open("Gifts");
    // A third frame on top of the two in open: a component that played on each frame would leave
    // more than one entry.
    engine->frame(0.016f);

    ASSERT_EQ(audio->plays().size(), 1u);
    EXPECT_EQ(audio->plays()[0].path, "Sounds/coins");
    EXPECT_FLOAT_EQ(audio->plays()[0].volume, 1.0f);
}

TEST_F(MainMusicTest, SoundsComeFromTemplateData) {
    const auto doc = nlohmann::json::parse(R"({
        "name": "Root",
        "children": [
            {"name": "MainMusic", "components": [{"type": "MainMusic",
                "buttonClicked": "Sounds/click2", "music": "Sounds/minigame_win", "musicVolume": 0.3}]},
            {"name": "Hello", "components": [{"type": "PlaySoundOnStart", "sound": "Sounds/cat_arrival"}]}
        ]
    })");
    auto built = engine->templates().fromJson(doc, "test template");
    ASSERT_TRUE(built.node) << (built.errors.empty() ? "" : built.errors[0]);
    // The node is moved out of built, so this scene can be opened only once.
    engine->registerScene("Data", [&built](Scene& s) { s.root().addChild(std::move(built.node)); });
    open("Data");

    // Only the second child has played. Naming a music track in the data does not start it; that
    // takes PlayMusic.
    ASSERT_EQ(audio->plays().size(), 1u);
    EXPECT_EQ(audio->plays()[0].path, "Sounds/cat_arrival");
    // Lets the arrival sound end, so the click below finds voice 0 idle again.
    tp.clock->advanceSeconds(2);

    MainMusic& music = *MainMusic::instance();
    music.playClickButton(0.6f);
    music.PlayMusic();
    EXPECT_EQ(audio->playsOn(0).back().path, "Sounds/click2");
    EXPECT_EQ(audio->playsOn(FakeAudio::kMusic).back().path, "Sounds/minigame_win");
    EXPECT_FLOAT_EQ(audio->playsOn(FakeAudio::kMusic).back().volume, 0.3f);
    // Fields not given keep our own sounds.
    music.playBuyObject();
    EXPECT_EQ(audio->plays().back().path, "Sounds/purchase");
}

TEST_F(MainMusicTest, WithoutAudioEverythingStaysSilent) {
    // A host without sound leaves the platform's silent audio in place.
    platform().audio = std::make_shared<NullAudio>();
    // The player is created here, after the swap, so it meets the silent audio from the start and
    // ends up with no voices for short sounds.
    MainMusic& music = player();
    music.PlayMusic();
    music.playClickButton(0.6f);
    music.StopMusic();
    EXPECT_TRUE(music.oneShotPlayers.empty());
    // The fixture still holds the fake device, and its empty record shows that no call reached it.
    EXPECT_TRUE(audio->plays().empty());
}

}  // namespace
}  // namespace pawvilla
