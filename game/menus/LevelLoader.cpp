#include "game/menus/LevelLoader.h"

#include <cctype>
#include <exception>
#include <filesystem>

#include "base/Log.h"
#include "engine/Engine.h"
#include "engine/ProgressBar.h"
#include "engine/Routine.h"
#include "engine/Text.h"
#include "game/data/CloudSettings.h"
#include "game/data/GameState.h"
#include "game/data/Keys.h"
#include "game/data/SceneNames.h"
#include "game/data/StartupHooks.h"
#include "game/menus/GlobalPauseListener.h"
#include "game/menus/MigrationHelper.h"
#include "platform/Platform.h"

namespace pawvilla {
namespace {

constexpr int kFrameRate = 60;
constexpr int kRatingEarliestHour = 5;
const char kLocalizationFolder[] = "Localization";

Routine completeNextFrame(std::function<void()> done) {
    co_await nextFrame();
    done();
}

}  // namespace

std::string LevelLoader::languageFor(const std::string& systemLanguage) {
    // The first two characters decide, in either case: "ja-JP" becomes "ja" and gives "JP", while
    // an empty string falls through to "EN".
    std::string code = systemLanguage.substr(0, 2);
    for (char& ch : code) ch = char(std::tolower(static_cast<unsigned char>(ch)));
    if (code == "ru") return "RU";
    if (code == "ja") return "JP";
    return "EN";
}

bool LevelLoader::ratingPopupDue(const DateTime& now) {
    return GameState::getCounter(Keys::DailyCounters::pawvillaRatingPopupShow, now) == 0 &&
           now.hour() >= kRatingEarliestHour;
}

void LevelLoader::awake() {
    Platform& p = platform();
    // Only a cold start: a reload after an absence has had its resume already, and marking it
    // would swallow the next absence's reload.
    if (!GlobalPauseListener::reloading()) GlobalPauseListener::setWasInLevelLoader(true);

    // The tables live under the resources; hosts without resources still get the keys back.
    std::filesystem::path folder = kLocalizationFolder;
    if (Engine* e = Engine::instance(); e && !e->resources().root().empty())
        folder = e->resources().root() / kLocalizationFolder;
    p.localization->load(folder.string());
    p.localization->setLanguage(languageFor(p.appInfo->systemLanguage()));

    p.appInfo->setTargetFrameRate(kFrameRate);

    runLoaders();

    const DateTime now = p.clock->now();
    const bool firstLaunch = GameState::isFirstLaunch();
    CloudSettings::sync(firstLaunch);
    if (firstLaunch) {
        GameState::setFirstLaunchDate(now);
        GameState::setLastLaunchVersion(p.appInfo->version());
    } else {
        // Only its presence decides; a stored date that cannot be read is reported here, where
        // a player's log will show it, and the start goes on.
        try {
            GameState::getFirstLaunchDate();
        } catch (const std::exception& e) {
            log::error(std::string("The stored first launch cannot be read: ") + e.what());
        }
    }

    p.analytics->logEvent("c_started_game");
    if (auto& refresh = startupHooks().refreshSignIn) refresh();
    p.analytics->setCollectionEnabled(true);
    setProgress(0.3f);
}

void LevelLoader::runLoaders() {
    // Each catalogue stands on its own: one that fails is reported and the others still load.
    for (const StartupLoader& loader : startupHooks().loaders) {
        if (!loader.load) continue;
        try {
            loader.load();
        } catch (const std::exception& e) {
            log::error("Loading " + loader.name + " failed: " + e.what());
            if (loader.required) failStart(std::string("The game data could not be loaded: ") + e.what());
        }
    }
}

void LevelLoader::showStartFailure() {
    shownFailure_ = startupHooks().startFailure;
    // The loader's tip line turns into the reason, so a player sees why nothing happens.
    if (Node* tip = engine().find("Tip"))
        if (Text* text = tip->getComponent<Text>()) text->setText(startupHooks().startFailure);
    setProgress(0.0f);
}

void LevelLoader::start() {
    // After a failure the item catalogue is still loaded, only to find and list its problems too.
    if (!startupHooks().startFailure.empty()) {
        showStartFailure();
        loadItemsThen();
        return;
    }
    const DateTime now = platform().clock->now();
    if (ratingPopupDue(now)) {
        if (auto& request = startupHooks().requestRatingPopup) request();
        MigrationHelper::checkShopPacks();
    }
    setProgress(0.6f);
    loadItemsThen();
}

void LevelLoader::loadItemsThen() {
    Ref<LevelLoader> self(this);
    auto done = [self] {
        if (LevelLoader* loader = self.get(); loader && !loader->done_) loader->itemsLoaded();
    };
    if (auto& loadItems = startupHooks().loadItems) {
        loadItems(done);
    } else {
        startRoutine(completeNextFrame(done), "LevelLoader.items");
    }
}

void LevelLoader::update(float) {
    // The item catalogue fails frames after the start; the loader then says why instead of
    // waiting for ever.
    if (!done_ && startupHooks().startFailure != shownFailure_) showStartFailure();
}

void LevelLoader::itemsLoaded() {
    GameState::checkActiveLevel();
    // A level that cannot be shown stops the start here, with its problems, rather than opening
    // a scene the player cannot use.
    if (auto& check = startupHooks().checkLevel) {
        // The level the player will see, now or once the terms are accepted (read, not stored).
        const std::string stored = platform().store->getString(Keys::activeLevel, "");
        const std::string level = stored.empty() ? CloudSettings::getFirstLevel() : stored;
        const std::vector<std::string> problems = check(level);
        if (!problems.empty()) {
            std::string why = "The room " + level + " cannot be shown:";
            for (const std::string& p : problems) why += "\n  " + p;
            failStart(why);
        }
    }
    if (!startupHooks().startFailure.empty()) {
        showStartFailure();
        startupHooks().startStopped = true;
        return;
    }
    done_ = true;
    GlobalPauseListener::setReloading(false);
    setProgress(1.0f);
    const std::string next = GameState::isTermsOfUseAccepted() ? GameState::getLevel() : SceneNames::consent;
    engine().loadSceneAsync(next);
}

void LevelLoader::setProgress(float value) {
    if (ProgressBar* bar = progress.get()) bar->setValue(value);
}

}  // namespace pawvilla
