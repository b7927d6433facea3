#include "game/menus/GlobalPauseListener.h"

#include "base/Log.h"
#include "engine/Engine.h"
#include "game/audio/MainMusic.h"
#include "game/data/BackKeyHooks.h"
#include "game/data/CloudSettings.h"
#include "game/data/GameContext.h"
#include "game/data/GameState.h"
#include "game/data/SceneNames.h"
#include "game/data/StartupHooks.h"
#include "game/menus/LevelLoader.h"
#include "game/menus/MigrationHelper.h"
#include "platform/Platform.h"

namespace pawvilla {

namespace {

struct PauseListenerMemory {
    Ref<GlobalPauseListener> instance;
    bool wasInLevelLoader = false;
    bool reloading = false;
};

PauseListenerMemory& memory() {
    return gameContext().get<PauseListenerMemory>();
}

}  // namespace

GlobalPauseListener* GlobalPauseListener::instance() {
    return memory().instance.get();
}

bool GlobalPauseListener::wasInLevelLoader() {
    return memory().wasInLevelLoader;
}

void GlobalPauseListener::setWasInLevelLoader(bool value) {
    memory().wasInLevelLoader = value;
}

bool GlobalPauseListener::reloading() {
    return memory().reloading;
}

void GlobalPauseListener::setReloading(bool value) {
    memory().reloading = value;
}

void GlobalPauseListener::resetProcessFlags() {
    memory().wasInLevelLoader = false;
    memory().reloading = false;
}

void GlobalPauseListener::awake() {
    if (memory().instance && memory().instance.get() != this) {
        destroy();
        return;
    }
    memory().instance = this;
}

void GlobalPauseListener::start() {
    // Diagnostic lines are for development runs; players never see them.
    log::setDebugEnabled(false);
}

void GlobalPauseListener::onDestroy() {
    if (isActive()) memory().instance.reset();
}

void GlobalPauseListener::update(float) {
    if (!isActive()) return;
    if (Engine* e = Engine::instance(); e && e->backKeyDown()) handleBackKey();
}

void GlobalPauseListener::handleBackKey() {
    // The topmost drop-down, dialog or panel goes first; the screen only once nothing is open.
    BackKeyHooks& hooks = backKeyHooks();
    if (hooks.closeTopmost && hooks.closeTopmost()) return;
    const std::string shown = engine().currentSceneName();
    // Nothing lies behind the loader or the consent screen: going "back" from them would skip
    // the loading or walk into a level before the terms were accepted. The key does nothing
    // there; putting the window away is the window manager's job, not Escape's.
    if (shown == SceneNames::loader || shown == SceneNames::consent) return;
    if (shown == GameState::getLevel()) {
        if (hooks.atLevel) hooks.atLevel();
        return;
    }
    GameState::returnToPreviousScene();
}

void GlobalPauseListener::onPause() {
    if (!isActive()) return;
    platform().analytics->logEvent("c_finished_session");
    // Held, not stopped: coming back goes on with the same bar of the tune.
    if (MainMusic* music = MainMusic::instance()) music->PauseMusic();
    GameState::resetSession();
}

void GlobalPauseListener::onQuit() {
    if (!isActive()) return;
    platform().analytics->logEvent("c_closed_game");
    GameState::resetSession();
}

void GlobalPauseListener::onResume() {
    if (!isActive()) return;
    if (MainMusic* music = MainMusic::instance()) music->PlayMusic();
    platform().analytics->logEvent("c_started_session");
    MigrationHelper::checkShopPacks();

    const DateTime lastEnd = GameState::getLastEndSessionTime();
    const DateTime now = platform().clock->now();
    GameState::saveUserVisit(now);
    // No session has ended yet: nothing to measure the absence against.
    if (lastEnd.isMin()) return;

    const double minutesAway = (now - lastEnd).totalMinutes();
    if (minutesAway > CloudSettings::getBackToSceneTimeThreshold() && GameState::isTutorialFinished() &&
        !memory().wasInLevelLoader) {
        // A long absence: restart through the loader, which catches up on everything that
        // happened meanwhile.
        if (LevelLoader::ratingPopupDue(now))
            if (auto& request = startupHooks().requestRatingPopup) request();
        GameState::dropHistoryAndShowLevel();
        memory().reloading = true;
    }
    memory().wasInLevelLoader = false;
}

}  // namespace pawvilla
