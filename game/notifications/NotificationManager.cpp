/*
 * Follows up a tapped notification and keeps the planned ones up to date. A pause marks a check as
 * needed, and checkIfNeeded() then looks once at what opened the game. A new notification with
 * readable data becomes pending_, which update() works through over several frames: change the
 * scene, wait for it, wait for the delay, press a button. The request is dropped after the press
 * has been tried.
 */
#include "game/notifications/NotificationManager.h"

#include "base/Log.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "game/audio/MainMusic.h"
#include "game/data/GameState.h"
#include "game/data/notifications/NotificationPlanner.h"
#include "game/level/GlobalItemListener.h"
#include "game/menus/GlobalPauseListener.h"
#include "platform/Platform.h"

namespace pawvilla {
namespace {

// A scene that never shows up (its load was replaced) must not hold the button press forever.
constexpr float maxOpeningSeconds = 10.0f;

// An unknown or empty name gives no value, and the caller then leaves the last scene type as it
// was.
std::optional<SceneType> parseSceneType(const std::string& name) {
    if (name == "Shop") return SceneType::Shop;
    if (name == "Storage") return SceneType::Storage;
    if (name == "Interior") return SceneType::Interior;
    if (name == "RefillDialog") return SceneType::RefillDialog;
    return std::nullopt;
}

}  // namespace

void NotificationManager::awake() {
    SingletonComponent::awake();
    // The base class has to run first, as it settles whether this is a duplicate. A duplicate does
    // not register the channel again.
    if (isDuplicate()) return;
    platform().notifications->registerChannel(
        {"channel_id", "Default Channel", "Generic notifications", true});
}

void NotificationManager::onPause() {
    checkNeeded_ = true;
}

void NotificationManager::onResume() {
    // A reload after a long absence opens the level again, which asks for the check itself.
    if (GlobalPauseListener::reloading()) return;
    checkIfNeeded();
}

void NotificationManager::checkIfNeeded() {
    if (!checkNeeded_) return;
    // Cleared before the work, so further calls do nothing until the flag is set again.
    checkNeeded_ = false;
    if (auto opened = platform().notifications->openedFrom(); opened && !opened->intentData.empty())
        if (opened->id != lastHandledId_) handleOpened(*opened);
    NotificationPlanner::checkNotifications();
}

void NotificationManager::handleOpened(const OpenedNotification& opened) {
    // Stored before the data is read, so unreadable data is reported once and not at each check.
    lastHandledId_ = opened.id;
    auto parameters = NotificationParameters::fromJson(opened.intentData);
    if (!parameters) {
        log::warning(
            "push: the notification " + std::to_string(opened.id) +
            " handed back data that is not its parameters; the game opens as usual: " + opened.intentData);
        return;
    }
    platform().analytics->logEvent("c_notification_clicked", {{"type", parameters->notificationType}});
    // A newer request replaces one still in progress, so the scene wait and the delay are reset
    // with it.
    pending_ = std::move(parameters);
    openingScene_.clear();
    waited_ = 0;
}

void NotificationManager::update(float dt) {
    // A platform that cannot deliver while the game is closed shows what comes due now.
    platform().notifications->update(platform().clock->now());
    if (!pending_) return;
    NotificationParameters& p = *pending_;
    if (!p.sceneName.empty()) {
        if (auto type = parseSceneType(p.sceneType)) GlobalItemListener::setLastSceneType(*type);
        // The name currentLevel is a placeholder for the level stored in the game state.
        const std::string scene =
            p.sceneName == NotificationParameters::currentLevel ? GameState::getLevel() : p.sceneName;
        if (engine().hasScene(scene)) {
            if (MainMusic* music = MainMusic::instance()) music->PlayMusic();
            // If the scene is already on screen, nothing is loaded and the delay starts straight
            // away.
            if (engine().currentSceneName() != scene) {
                GameState::showScene(scene, true, false);
                openingScene_ = scene;
                openingWaited_ = 0;
            }
        } else {
            log::warning("push: a tapped notification names the scene \"" + p.sceneName +
                         "\", which the game does not have; the game opens as usual");
        }
        // An empty scene name marks this step as done; otherwise the scene would be asked for
        // again on every frame.
        p.sceneName.clear();
        p.sceneType.clear();
        waited_ = 0;
        return;
    }
    // The delay counts from the moment the scene is shown.
    if (!openingScene_.empty()) {
        openingWaited_ += dt;
        // After 10 seconds the wait is given up and the request goes on with its delay in whatever
        // scene is showing.
        if (engine().currentSceneName() != openingScene_ && openingWaited_ < maxOpeningSeconds) return;
        openingScene_.clear();
        waited_ = 0;
        return;
    }
    waited_ += dt;
    // With a delay of 2 seconds and frames of 0.5, the fourth frame gets past this line. A delay
    // of 0 passes on the first.
    if (waited_ < float(p.delayTimeSeconds)) return;
    if (!p.objectToClick.empty()) {
        // Looked up this late because the button may belong to the scene that has just been
        // opened.
        Node* node = engine().find(p.objectToClick);
        Button* button = node ? node->getComponent<Button>() : nullptr;
        if (button && button->isInteractable())
            button->click();
        else
            log::info("push: the button " + p.objectToClick +
                      " a tapped notification names is not there to press");
    }
    // Reached whether or not the button was there, so the press is tried once.
    pending_.reset();
}

}  // namespace pawvilla
