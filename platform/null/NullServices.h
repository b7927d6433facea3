#pragma once
// What a port holds when no host put anything there: services that do nothing and say no, so
// the game runs on (silently, offline, unsigned-in) instead of stopping. The save and the clock
// have no "nothing" form; their defaults are a save in memory and the machine's clock.
#include <memory>

#include "platform/Advertising.h"
#include "platform/Analytics.h"
#include "platform/AppInfo.h"
#include "platform/Audio.h"
#include "platform/Capture.h"
#include "platform/CloudDatabase.h"
#include "platform/LinkOpener.h"
#include "platform/LocalNotifications.h"
#include "platform/Localization.h"
#include "platform/Share.h"
#include "platform/SignIn.h"

namespace pawvilla {

class NullAnalytics : public Analytics {
public:
    void logEvent(const std::string&, const AnalyticsParams&) override {}
    void setCollectionEnabled(bool) override {}
};

class NullAppInfo : public AppInfo {
public:
    std::string version() const override;
    int64_t sessionCount() const override { return 0; }
    std::string systemLanguage() const override { return "en"; }
    std::string platformName() const override { return "Linux"; }
};

// Every text is its key.
class NullLocalization : public Localization {
public:
    bool load(const std::string&) override { return false; }
    void setLanguage(const std::string& language) override { language_ = language; }
    std::string language() const override { return language_; }
    std::optional<std::string> find(const std::string&) const override { return std::nullopt; }
    std::string text(const std::string& key) const override { return key; }

private:
    std::string language_ = "EN";
};

class NullLinkOpener : public LinkOpener {
public:
    bool open(const std::string&) override { return false; }
};

// Silence: clips never load and voices never play.
class NullAudio : public Audio {
public:
    NullAudio();
    ~NullAudio() override;
    AudioClip load(const std::string& path) override;
    AudioVoice& musicVoice() override;
    std::size_t oneShotVoiceCount() const override { return 0; }
    AudioVoice& oneShotVoice(std::size_t) override;
    void setMasterVolume(float volume) override;
    float masterVolume() const override { return volume_; }
    void setMuted(bool muted) override { muted_ = muted; }
    bool muted() const override { return muted_; }

private:
    class Voice;
    std::unique_ptr<Voice> voice_;
    float volume_ = 1.0f;
    bool muted_ = false;
};

class NullCapture : public Capture {
public:
    RgbaImage capture(const CaptureRect&) override { return {}; }
    bool savePng(const RgbaImage&, const std::filesystem::path&) override { return false; }
};

class NullShare : public Share {
public:
    bool shareFile(const std::filesystem::path&, const std::string&, const std::string&,
                   const std::string&) override {
        return false;
    }
};

// Permission refused; notifications get ids but are never delivered.
class NullNotifications : public LocalNotifications {
public:
    void requestPermission(std::function<void(bool)> done) override;
    void registerChannel(const NotificationChannel&) override {}
    int32_t schedule(const LocalNotification&) override { return ++lastId_; }
    void scheduleWithId(int32_t, const LocalNotification&) override {}
    void cancel(int32_t) override {}
    NotificationStatus status(int32_t) const override { return NotificationStatus::Unknown; }
    std::optional<OpenedNotification> openedFrom() const override { return std::nullopt; }

private:
    int32_t lastId_ = 0;
};

// No advertisement ever loads.
class NullAdvertising : public Advertising {
public:
    void initialize() override {}
    bool providesAds() const override { return false; }
    void load(AdKind, std::function<void(std::shared_ptr<LoadedAd>)> done) override;
    bool needsTrackingPermission() const override { return false; }
    void requestTrackingPermission(std::function<void(bool)> done) override;
};

// Every sign-in fails: there is no account to sign in with.
class NullSignIn : public SignIn {
public:
    void signInAnonymously(std::function<void(SignInResult)> done) override;
    void signInWithAccount(const AccountCredentials&, std::function<void(SignInResult)> done) override;
    std::optional<std::string> currentUserId() const override { return std::nullopt; }
};

// Offline: reads fail (so nothing is merged on the strength of them) and writes are refused.
class NullCloudDatabase : public CloudDatabase {
public:
    void read(const CloudPath&, std::function<void(CloudReadResult)> done) override;
    void write(const CloudPath&, const std::string&, std::int64_t,
               std::function<void(CloudWriteOutcome)> done) override;
};

}  // namespace pawvilla
