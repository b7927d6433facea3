#pragma once
// The one sound player of the game: the background music and every short sound. Features
// never play sounds themselves; they ask this player for a named sound, so that all of them
// share one small pool of voices. It survives scene changes; a second one, brought by a later
// scene, removes itself and the first stays the instance.
#include <memory>
#include <string>
#include <vector>

#include "engine/Singleton.h"
#include "game/audio/SoundSettings.h"
#include "platform/Audio.h"

namespace pawvilla {

class MainMusic : public SingletonComponent<MainMusic, SingletonScope::Process> {
public:
    MainMusic();

    // The background track and the loudness of the music voice.
    AudioClip music;
    float musicVolume = 0.5f;

    AudioClip buttonClicked;
    AudioClip buttonClicked2;
    AudioClip buyObject;
    AudioClip takePurrgems;
    AudioClip unlockLockedBox;
    AudioClip catArrival;
    AudioClip catLeft;
    AudioClip actorRevealed;
    AudioClip wheelOfFortuneTick;
    AudioClip minigameWin;

    // The voice of the background music and the pool for short sounds, taken from the
    // platform's audio when the player wakes. Empty without audio: then nothing plays.
    AudioVoice* musicVoice = nullptr;
    std::vector<AudioVoice*> oneShotPlayers;

    // Sound fields hold resource paths ("Sounds/click"); "musicVolume" is a number.
    void loadFields(FieldReader& fields) override;
    void awake() override;
    void onDestroy() override;

    // Starts the music unless it is already playing; paused music goes on where it stopped.
    // Nothing while the player has the music off.
    void PlayMusic();
    void StopMusic();
    // Holds the music where it is (the game went to the background).
    void PauseMusic();

    // The player's settings, as the sound player uses them now.
    const SoundSettings& settings() const { return settings_; }
    // Effects off drops every short sound; music off pauses the track. Volumes scale what
    // features ask for.
    void applySettings(const SoundSettings& settings);

    // Plays `sound` once at `volume` on the first voice of the pool that is idle. With every
    // voice busy the sound is dropped: there is no queue.
    void playSound(const AudioClip& sound, float volume);

    void playClickButton(float volume) { playSound(buttonClicked, volume); }
    void playClickButton2(float volume) { playSound(buttonClicked2, volume); }
    void playWheelOfFortuneTick(float volume) { playSound(wheelOfFortuneTick, volume); }
    void playMinigameWin(float volume) { playSound(minigameWin, volume); }
    void playBuyObject() { playSound(buyObject, 1.0f); }
    void playTakePurrgems() { playSound(takePurrgems, 1.0f); }
    void playUnlockLockedBox() { playSound(unlockLockedBox, 1.0f); }
    void playCatArrival() { playSound(catArrival, 1.0f); }
    void playCatLeft() { playSound(catLeft, 1.0f); }
    void playActorRevealed() { playSound(actorRevealed, 1.0f); }

private:
    AudioClip loaded(const AudioClip& clip);

    std::shared_ptr<Audio> audio_;
    SoundSettings settings_;
};

}  // namespace pawvilla
