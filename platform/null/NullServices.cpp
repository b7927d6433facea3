/*
 * Answers for absent services at once: each method that takes a completion calls it before
 * returning, on the caller's own thread, with a refusal or a failure. Callers must therefore hold
 * no lock that their completion also takes. Audio hands out one shared voice that ignores
 * everything, so callers get a valid reference and need no null test.
 */
#include "platform/null/NullServices.h"

#include <algorithm>

#include "platform/real/DesktopAppInfo.h"  // the build's version

namespace pawvilla {

std::string NullAppInfo::version() const {
    return PAWVILLA_DEFAULT_APP_VERSION;
}

class NullAudio::Voice : public AudioVoice {
public:
    void play(const AudioClip&, float, bool) override {}
    void stop() override {}
    bool isPlaying() const override { return false; }
    void pause() override {}
    void resume() override {}
    bool isPaused() const override { return false; }
    void setVolume(float) override {}
};

// Defined here, like the destructor, because the header only declares Voice and unique_ptr needs
// the whole type to delete it.
NullAudio::NullAudio() : voice_(std::make_unique<Voice>()) {}
NullAudio::~NullAudio() = default;

AudioClip NullAudio::load(const std::string& path) {
    AudioClip clip;
    clip.path = path;
    return clip;
}

AudioVoice& NullAudio::musicVoice() {
    return *voice_;
}

// The index is ignored, so even with a voice count of 0 any number gets the shared voice.
AudioVoice& NullAudio::oneShotVoice(std::size_t) {
    return *voice_;
}

void NullAudio::setMasterVolume(float volume) {
    // The volume is kept although nothing sounds, so masterVolume reads back what was set, within
    // 0 to 1: 1.5 becomes 1.
    volume_ = std::clamp(volume, 0.0f, 1.0f);
}

void NullNotifications::requestPermission(std::function<void(bool)> done) {
    if (done) done(false);
}

void NullAdvertising::load(AdKind, std::function<void(std::shared_ptr<LoadedAd>)> done) {
    if (done) done(nullptr);
}

void NullAdvertising::requestTrackingPermission(std::function<void(bool)> done) {
    if (done) done(false);
}

void NullSignIn::signInAnonymously(std::function<void(SignInResult)> done) {
    if (done) done({SignInResult::Outcome::Failed, "", "no sign-in service"});
}

void NullSignIn::signInWithAccount(const AccountCredentials&, std::function<void(SignInResult)> done) {
    if (done) done({SignInResult::Outcome::Failed, "", "no sign-in service"});
}

void NullCloudDatabase::read(const CloudPath&, std::function<void(CloudReadResult)> done) {
    if (done) done({CloudReadResult::Outcome::Failed, std::nullopt, "no cloud database"});
}

void NullCloudDatabase::write(const CloudPath&, const std::string&, std::int64_t,
                              std::function<void(CloudWriteOutcome)> done) {
    if (done) done(CloudWriteOutcome::Failed);
}

}  // namespace pawvilla
