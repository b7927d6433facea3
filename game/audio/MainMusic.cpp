/*
 * Plays the track on one voice of the platform and short sounds on a pool of others. The
 * constructor and loadFields only set paths; awake then reads the stored settings, takes the
 * voices and loads the clips. Until it has done so with audio present, the play methods find no
 * voice and return. The settings gate and scale each playback, and applySettings also adjusts the
 * voice of a track already running.
 */
#include "game/audio/MainMusic.h"

#include "base/Log.h"
#include "engine/Templates.h"
#include "platform/Platform.h"

namespace pawvilla {
namespace {

AudioClip soundAt(const char* path) {
    AudioClip clip;
    clip.path = path;
    return clip;
}

}  // namespace

MainMusic::MainMusic()
    : music(soundAt("Sounds/music")),
      buttonClicked(soundAt("Sounds/click")),
      buttonClicked2(soundAt("Sounds/click2")),
      buyObject(soundAt("Sounds/purchase")),
      takePurrgems(soundAt("Sounds/coins")),
      unlockLockedBox(soundAt("Sounds/unlock")),
      catArrival(soundAt("Sounds/cat_arrival")),
      catLeft(soundAt("Sounds/cat_leaving")),
      actorRevealed(soundAt("Sounds/actor_revealed")),
      wheelOfFortuneTick(soundAt("Sounds/wheel_tick")),
      minigameWin(soundAt("Sounds/minigame_win")) {}

void MainMusic::loadFields(FieldReader& fields) {
    // A missing key keeps the path set by the constructor. A key that is present replaces the
    // whole clip with one that has only a path, which awake then loads.
    auto sound = [&fields](const char* key, AudioClip& clip) {
        if (fields.has(key)) clip = soundAt(fields.string(key).c_str());
    };
    sound("music", music);
    sound("buttonClicked", buttonClicked);
    sound("buttonClicked2", buttonClicked2);
    sound("buyObject", buyObject);
    sound("takePurrgems", takePurrgems);
    sound("unlockLockedBox", unlockLockedBox);
    sound("catArrival", catArrival);
    sound("catLeft", catLeft);
    sound("actorRevealed", actorRevealed);
    sound("wheelOfFortuneTick", wheelOfFortuneTick);
    sound("minigameWin", minigameWin);
    musicVolume = fields.number("musicVolume", musicVolume);
}

void MainMusic::awake() {
    SingletonComponent::awake();
    // A duplicate leaves before it takes the voices, so its musicVoice stays null and its
    // onDestroy cannot stop the track that the first player is running.
    if (isDuplicate()) return;

    settings_ = SoundSettings::load();
    audio_ = platform().audio;
    if (!audio_) {
        log::warning("MainMusic: no audio output, the game stays silent");
        return;
    }
    musicVoice = &audio_->musicVoice();
    oneShotPlayers.clear();
    for (std::size_t i = 0; i < audio_->oneShotVoiceCount(); ++i)
        oneShotPlayers.push_back(&audio_->oneShotVoice(i));

    // Load everything now, so a missing file shows up when the game starts, not mid-play.
    for (AudioClip* clip :
         {&music, &buttonClicked, &buttonClicked2, &buyObject, &takePurrgems, &unlockLockedBox, &catArrival,
          &catLeft, &actorRevealed, &wheelOfFortuneTick, &minigameWin})
        *clip = loaded(*clip);
}

void MainMusic::onDestroy() {
    // The voices belong to the platform: the music would play on without its player.
    if (musicVoice) musicVoice->stop();
    musicVoice = nullptr;
    oneShotPlayers.clear();
    SingletonComponent::onDestroy();
}

void MainMusic::PlayMusic() {
    if (!musicVoice || !settings_.musicOn) return;
    // Tested before isPlaying so that a paused track reaches resume and not play. The volume is
    // set again from the current settings first.
    if (musicVoice->isPaused()) {
        musicVoice->setVolume(musicVolume * settings_.musicVolume);
        musicVoice->resume();
        return;
    }
    if (musicVoice->isPlaying()) return;
    // The two volumes multiply: with musicVolume at 0.5 and the player's setting at 0.6 the voice
    // gets 0.3.
    musicVoice->play(loaded(music), musicVolume * settings_.musicVolume, true);
}

void MainMusic::StopMusic() {
    if (musicVoice) musicVoice->stop();
}

void MainMusic::PauseMusic() {
    if (musicVoice) musicVoice->pause();
}

void MainMusic::applySettings(const SoundSettings& settings) {
    // The old switch is read before settings_ is overwritten, because only a change from off to on
    // starts the music; a new volume alone does not start a stopped track. settings_ must hold the
    // new values before PlayMusic, which checks musicOn there.
    const bool musicWasOn = settings_.musicOn;
    settings_ = settings;
    if (!musicVoice) return;
    musicVoice->setVolume(musicVolume * settings_.musicVolume);
    if (!settings_.musicOn) {
        musicVoice->pause();
    } else if (!musicWasOn) {
        PlayMusic();
    }
}

void MainMusic::playSound(const AudioClip& sound, float volume) {
    if (!settings_.soundOn) return;
    const AudioClip clip = loaded(sound);
    if (!clip.valid()) return;
    for (AudioVoice* voice : oneShotPlayers) {
        if (!voice->isPlaying()) {
            voice->play(clip, volume * settings_.soundVolume, false);
            return;
        }
    }
    // Every voice is busy: the sound is lost.
}

AudioClip MainMusic::loaded(const AudioClip& clip) {
    // Also covers a clip that awake could not load: playSound does not store the result, so such a
    // clip is asked for again on each play.
    if (clip.valid() || clip.path.empty() || !audio_) return clip;
    return audio_->load(clip.path);
}

}  // namespace pawvilla
