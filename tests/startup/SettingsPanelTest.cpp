// The settings panel as a player meets it: Escape at the room or the cog opens it, its switches
// and sliders change what is heard at once, and what is set there holds across a restart.
#include <gtest/gtest.h>

#include "engine/Node.h"
#include "game/audio/MainMusic.h"
#include "game/audio/SoundSettings.h"
#include "game/data/GameState.h"
#include "game/data/Keys.h"
#include "game/settings/SettingsMenu.h"
#include "game/settings/SettingsWidgets.h"
#include "tests/startup/StartupFixture.h"

namespace pawvilla {
namespace {

class SettingsPanelTest : public StartupTest {
protected:
    void atLevel() {
        GameState::setTutorialFinished(true);
        acceptedPlayerAtLevel();
        frames(2);
    }
    void back() {
        engine->backKey();
        frames(2);
    }
    bool panelOpen() const { return engine->find("SettingsMenu") != nullptr; }
    void tap(const std::string& name) {
        ASSERT_EQ(engine->tapNode(name), Engine::TapResult::Delivered) << name;
        frames(2);
    }
    // A tap on a slider's bar at a fraction of its width.
    void tapSlider(const std::string& name, float fraction) {
        Node* bar = engine->find(name);
        ASSERT_NE(bar, nullptr) << name;
        const Rect r = bar->worldRect();
        engine->tapAt({r.min.x + r.width() * fraction, r.center().y});
        frames(2);
    }
};

TEST_F(SettingsPanelTest, EscapeOrTheCogOpensItAndEscapeClosesItAgain) {
    atLevel();
    ASSERT_NE(engine->find("SettingsButton"), nullptr);
    back();
    EXPECT_TRUE(panelOpen());
    EXPECT_EQ(currentScene(), "TwoStoriedHouseScene");
    frames(30);  // the panel is up and ready
    back();
    EXPECT_FALSE(panelOpen());
    EXPECT_EQ(currentScene(), "TwoStoriedHouseScene");

    tap("SettingsButton");
    EXPECT_TRUE(panelOpen());
    for (const char* row : {"SoundToggle", "SoundVolume", "MusicToggle", "MusicVolume"})
        EXPECT_NE(engine->find(row), nullptr) << row;
    tap("SettingsMenu/Panel/CloseButton");
    EXPECT_FALSE(panelOpen());
    EXPECT_EQ(tp.appInfo->moveToBackgroundCalls, 0);
}

TEST_F(SettingsPanelTest, SoundAndMusicTurnedOffStayOffAfterARestart) {
    atLevel();
    ASSERT_TRUE(audio->musicVoice().isPlaying());
    tap("SettingsButton");
    frames(30);

    tap("MusicToggle");
    EXPECT_TRUE(audio->musicVoice().isPaused());
    tapSlider("SoundVolume", 0.5f);
    tap("SoundToggle");
    EXPECT_EQ(tp.store->getInt(Keys::soundEnabled, 1), 0);
    EXPECT_EQ(tp.store->getInt(Keys::musicEnabled, 1), 0);
    EXPECT_NEAR(tp.store->getFloat(Keys::soundVolume, 1), 0.5f, 0.05f);

    // Off means silent: a click asks for no voice.
    audio->clearRecord();
    MainMusic::instance()->playClickButton(0.6f);
    EXPECT_TRUE(audio->plays().empty());

    endProcess();
    tp.clock->advanceMinutes(1);
    atLevel();
    // The room opens without its music, and the panel shows what was set.
    EXPECT_TRUE(audio->playsOn(FakeAudio::kMusic).empty());
    const SoundSettings s = MainMusic::instance()->settings();
    EXPECT_FALSE(s.soundOn);
    EXPECT_FALSE(s.musicOn);
    EXPECT_NEAR(s.soundVolume, 0.5f, 0.05f);
    tap("SettingsButton");
    frames(30);
    Node* toggle = engine->find("MusicToggle");
    ASSERT_NE(toggle, nullptr);
    EXPECT_FALSE(toggle->getComponent<ToggleSwitch>()->isOn());

    // Music on again: it starts, at the volume of the slider.
    tapSlider("MusicVolume", 0.25f);
    tap("MusicToggle");
    EXPECT_TRUE(audio->musicVoice().isPlaying());
    EXPECT_NEAR(audio->voiceVolume(FakeAudio::kMusic), MainMusic::instance()->musicVolume * 0.25f, 0.03f);
}

TEST_F(SettingsPanelTest, TheEffectsVolumeScalesEverySound) {
    atLevel();
    SoundSettings s = SoundSettings::load();
    s.soundVolume = 0.5f;
    s.save();
    audio->clearRecord();
    MainMusic::instance()->playClickButton(0.6f);
    ASSERT_EQ(audio->plays().size(), 1u);
    EXPECT_FLOAT_EQ(audio->plays()[0].volume, 0.3f);
}

TEST_F(SettingsPanelTest, EscapeClosesTheTopDialogBeforeItLeavesTheScreen) {
    atLevel();
    GameState::showScene("ShopScene", true, false);
    ASSERT_TRUE(runUntilScene("ShopScene"));
    frames(5);
    ASSERT_EQ(engine->tapNode("ShopItemS_RoundCushion2"), Engine::TapResult::Delivered);
    frames(30);
    ASSERT_NE(engine->find("YesButton"), nullptr);

    back();
    frames(3);
    EXPECT_EQ(currentScene(), "ShopScene");
    EXPECT_EQ(engine->find("YesButton"), nullptr);
    back();
    frames(3);
    EXPECT_EQ(currentScene(), "TwoStoriedHouseScene");
}

}  // namespace
}  // namespace pawvilla
