// `pawvilla-cli run`: the whole game on a save, with no window and no sound device. Time comes
// from a stepped clock (1/60 s per frame, from a chosen start), taps and trips to the background
// come from a script, and every scene change is printed as `scene <name>`, so designers and tests
// can replay a session on a save and look at the result with `prefs dump`.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "base/Log.h"
#include "engine/Engine.h"
#include "game/data/GameContext.h"
#include "game/data/GameState.h"
#include "game/data/SceneNames.h"
#include "game/data/StartupHooks.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/HostSteps.h"
#include "game/scenes/RunScript.h"
#include "game/ui/dialogs/DialogScript.h"
#include "hosts/cli/Commands.h"
#include "platform/HeadlessPlatform.h"
#include "platform/Platform.h"
#include "platform/SteppedClock.h"
#include "platform/real/DataFolder.h"
#include "platform/real/DesktopAppInfo.h"
#include "platform/real/FileAnalytics.h"
#include "platform/real/HouseClipAds.h"
#include "platform/real/SystemClock.h"
#include "platform/remote/RemoteSettingsSource.h"
#include "platform/store/SaveCommitter.h"
#include "platform/store/SqliteKeyValueStore.h"
#include "replay/Session.h"

namespace pawvilla {
namespace {

namespace fs = std::filesystem;

constexpr double kDefaultRunSeconds = 10;
// After the last scripted step the run goes on a little, so the step's effect is seen.
constexpr double kAfterLastStepSeconds = 1;

struct RunOptions {
    std::string save;
    std::string start;
    std::string duration;
    std::string script;
    std::string screenshotDir;
    std::string settings;
    std::string assets;
    std::string language;
    std::string scene;
    std::string record;
    bool reboot = false;
    bool skipTutorial = false;
    bool noAds = false;
};

// The installation as a headless run sees it: the real version and start count (kept beside the
// save, like the game keeps it beside its own), the language asked for, and a background request
// that the run loop carries out after the frame.
class HeadlessAppInfo : public AppInfo {
public:
    HeadlessAppInfo(const std::string& folder, std::string language)
        : real_(folder), language_(std::move(language)) {
        real_.recordStart();
    }
    std::string version() const override { return real_.version(); }
    int64_t sessionCount() const override { return real_.sessionCount(); }
    std::string systemLanguage() const override {
        return language_.empty() ? real_.systemLanguage() : language_;
    }
    std::string platformName() const override { return real_.platformName(); }
    std::string dataFolder() const override { return real_.dataFolder(); }
    void moveToBackground() override { backgroundRequested = true; }

    // Raised by the game in the middle of a frame; the run loop clears it when it acts on it.
    bool backgroundRequested = false;

private:
    DesktopAppInfo real_;
    std::string language_;
};

// A headless run opens no browser: it reports the link instead.
class PrintingLinkOpener : public LinkOpener {
public:
    bool open(const std::string& url) override {
        std::cout << "link " << url << std::endl;
        // Reports success so that the game goes on as if the link had been opened.
        return true;
    }
};

// SIGINT and SIGTERM end a run between two frames, with the save committed.
volatile std::sig_atomic_t gStopSignal = 0;

extern "C" void stopRun(int signal) {
    gStopSignal = signal;
}

std::string readScriptFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // `errno` is read straight after the failed open, before another call can overwrite it.
    if (!in) throw CommandFailure("cannot read the script " + path + ": " + std::strerror(errno));
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

// Shared with `simulate` (declared in Commands.h).
fs::path findAssetsFolder(const std::string& given) {
    std::vector<fs::path> candidates;
    if (!given.empty()) {
        // The sources exclude one another: a folder given by hand or by the environment is the
        // sole candidate. A mistyped path therefore fails instead of quietly running with other
        // assets. An environment variable set to an empty text counts as not set.
        candidates.emplace_back(given);
    } else if (const char* env = std::getenv("PAWVILLA_ASSETS"); env && *env) {
        candidates.emplace_back(env);
    } else {
        std::error_code ec;
        // The link exists on Linux; elsewhere `ec` is set and this candidate is left out. A
        // program at /usr/local/bin/pawvilla-cli gives /usr/local/share/pawvilla/assets.
        fs::path program = fs::read_symlink("/proc/self/exe", ec);
        if (!ec) candidates.push_back(program.parent_path().parent_path() / "share" / "pawvilla" / "assets");
#ifdef PAWVILLA_SOURCE_ASSETS
        // Added after the installed folder, which therefore wins when both exist.
        candidates.emplace_back(PAWVILLA_SOURCE_ASSETS);
#endif
    }
    for (const auto& c : candidates) {
        std::error_code ec;
        // The overload with an error code returns false for a path it cannot examine, where the
        // other one would throw and end the search early.
        if (fs::is_directory(c, ec)) return c;
    }
    std::string tried;
    for (const auto& c : candidates) tried += "\n  " + c.string();
    throw CommandFailure("cannot find the game's assets; looked in:" + tried +
                         "\n(set PAWVILLA_ASSETS or pass --assets)");
}

namespace {

// An empty text takes the real present from the system clock; from then on the run's time comes
// from the stepped clock. Text that does not parse ends the run before the save is opened.
DateTime startTime(const std::string& text) {
    if (text.empty()) return SystemClock().now();
    auto t = DateTime::parseIso(text, DateTimeKind::Local);
    if (!t) throw CommandFailure("--start " + text + ": not a local time such as 2026-12-22T10:00:00");
    return *t;
}

class HeadlessRun {
public:
    explicit HeadlessRun(const RunOptions& o) : options_(o) {}

    void run() {
        // Everything that can be wrong with the command line is found before the save is touched.
        RunScript script;
        if (!options_.script.empty()) {
            script = parseRunScript(readScriptFile(options_.script));
            if (script.error) throw CommandFailure(options_.script + ": " + *script.error);
        }
        const double seconds = runSeconds(script);
        const DateTime start = startTime(options_.start);
        const fs::path assets = findAssetsFolder(options_.assets);
        if (!options_.screenshotDir.empty())
            std::cerr
                << "pawvilla-cli: --screenshot-dir: this pawvilla-cli has no renderer, so no screenshots are "
                   "written; `pawvilla` draws the same scenes\n";

        openSave();
        installServices(start, assets);
        if (options_.skipTutorial) skipTutorial();

        EngineConfig config;
        config.assetsRoot = assets;
        config.screenSize = {1080, 1920};  // the logical screen the art and level data are laid out on
        config.clock = platform().clock.shared();
        Engine engine(config);
        if (recorder_) recorder_->attach(engine, store_);
        registerGameScenes(engine);
        Subscription printScenes = engine.sceneChanged.subscribe(
            [](const std::string&, const std::string& now) { std::cout << "scene " << now << std::endl; });
        // The save is made durable at the end of every frame.
        Subscription commit = engine.atEndOfFrame([this] { commitSave(); });
        Subscription dialogs = reportDialogs([](const std::string& line) { std::cout << line << std::endl; });

        Subscription startScene;
        if (!options_.scene.empty()) {
            if (!engine.hasScene(options_.scene))
                throw CommandFailure("--scene " + options_.scene + ": no scene of that name (" +
                                     sceneNamesHint(engine) + ")");
            startScene = openSceneAfterStartup(engine, options_.scene);
        }
        engine.loadScene(SceneNames::loader);
        ScriptCursor steps(std::move(script.steps));
        gStopSignal = 0;
        struct sigaction stop = {};
        stop.sa_handler = stopRun;
        sigemptyset(&stop.sa_mask);
        struct sigaction oldInt = {}, oldTerm = {};
        sigaction(SIGINT, &stop, &oldInt);
        sigaction(SIGTERM, &stop, &oldTerm);
        struct Restore {
            struct sigaction interrupt, terminate;
            ~Restore() {
                sigaction(SIGINT, &interrupt, nullptr);
                sigaction(SIGTERM, &terminate, nullptr);
            }
        } restore{oldInt, oldTerm};
        bool quit = false;
        while (!quit) {
            if (gStopSignal) {
                engine.quit();
                break;
            }
            const double elapsed = double(clock_->frames()) / clock_->framesPerSecond();
            while (const ScriptStep* step = steps.nextDue(elapsed)) {
                quit = perform(engine, *step);
                if (quit) break;
            }
            if (quit || elapsed >= seconds) break;

            // While the game is in the background no frames run, but time goes on.
            clock_->stepFrame();
            if (!engine.isPaused()) engine.frame(float(clock_->frameSeconds()));
            if (startupHooks().startStopped) throw CommandFailure(startupHooks().startFailure);
            if (appInfo_->backgroundRequested) {
                appInfo_->backgroundRequested = false;
                std::cout << "background" << std::endl;
                engine.pause();
                commitSave();
            }
        }
        const bool written = committer_->commitNow();
        if (recorder_) {
            recorder_->finish();
            if (!recorder_->problem().empty())
                std::cerr << "pawvilla-cli: the recording " << options_.record
                          << " is incomplete: " << recorder_->problem() << "\n";
        }
        printScenes.reset();
        commit.reset();
        if (!written)
            throw CommandFailure("the last changes could not be written to the save " + store_->path() +
                                 ": " + describeCommitProblem(committer_->problem()) + "; they are lost");
        if (gStopSignal) {
            const int signal = gStopSignal;
            std::cerr << "pawvilla-cli: stopped by " << (signal == SIGINT ? "SIGINT" : "SIGTERM")
                      << "; the save is written\n";
            throw CommandFailure("", 128 + signal);
        }
    }

    ~HeadlessRun() {
        context_.reset();
        pawvilla::installPlatform({});
    }

private:
    // An explicit `--for` wins even when it is shorter than the script, and later steps are then
    // not reached. Otherwise the run lasts at least 10 seconds: a last step at second 4 gives 10,
    // one at second 30 gives 31. The last step listed is taken as the latest, so the steps must be
    // in order of time.
    double runSeconds(const RunScript& script) const {
        if (!options_.duration.empty()) {
            auto span = parseDuration(options_.duration);
            if (!span)
                throw CommandFailure("--for " + options_.duration +
                                     ": not a duration such as 90s, 15m, 10h or 2d");
            return span->totalSeconds();
        }
        double seconds = kDefaultRunSeconds;
        if (!script.steps.empty())
            seconds = std::max(seconds, script.steps.back().at + kAfterLastStepSeconds);
        return seconds;
    }

    void openSave() {
        std::string path = options_.save;
        if (path.empty()) {
            if (auto error = ensureFolder(dataFolderPath())) throw CommandFailure(*error);
            path = defaultSavePath();
        }
        auto opened = SqliteKeyValueStore::open(path);
        if (!opened.store) throw CommandFailure(opened.status.message);
        if (!opened.status.message.empty()) std::cerr << "pawvilla-cli: " << opened.status.message << "\n";
        store_ = std::move(opened.store);
        committer_ = std::make_unique<SaveCommitter>(store_);
        folder_ = fs::absolute(fs::path(path)).parent_path().string();
    }

    void installServices(const DateTime& start, const fs::path& assets) {
        HeadlessPlatformOptions headless;
        headless.start = start;
        headless.store = store_;
        headless.assetsRoot = assets.string();
        HeadlessPlatform composed = makeHeadlessPlatform(headless);
        clock_ = composed.clock;
        // The device restarted since the save was last used: its uptime starts from zero.
        if (options_.reboot) clock_->reboot();
        appInfo_ = std::make_shared<HeadlessAppInfo>(folder_, options_.language);
        Platform& p = composed.platform;
        p.appInfo = appInfo_;
        p.analytics = std::make_shared<FileAnalytics>(folder_, clock_);
        p.links = std::make_shared<PrintingLinkOpener>();
        p.remoteSettings = createRemoteSettings(options_.settings);
        if (!options_.record.empty()) {
            std::string why;
            recorder_ = replay::SessionRecorder::start(
                options_.record, replay::SessionHeader::describing(*appInfo_, options_.scene), why);
            if (!recorder_) {
                // A recording is a help, not the point of the run: say so once and play on.
                std::cerr << "pawvilla-cli: not recording: " << why << "\n";
            } else {
                p.clock = recorder_->wrapClock(clock_);
                p.remoteSettings = recorder_->wrapSettings(p.remoteSettings.shared());
            }
        }
        if (!options_.noAds) p.ads = std::make_shared<HouseClipAds>();
        pawvilla::installPlatform(std::move(p));
        if (!options_.reboot) continueUptime();
    }

    // The run's uptime goes on from the save's last session end as if the computer had stayed on
    // from then to the run's start (the time the player chose), and a save with no session end
    // takes this computer's uptime as if its clock read the run's start. With an uptime of its
    // own, the next session's clock guard (here or in `pawvilla`) compared two machines' uptimes
    // and moved every stored time by the difference between them.
    void continueUptime() {
        auto millisBetween = [](const DateTime& from, const DateTime& to) {
            return (to - from).ticks / TimeSpan::TicksPerMillisecond;
        };
        const DateTime lastEnd = GameState::getLastEndSessionTime();
        const int64_t lastUptime = GameState::getLastUptimeMilliseconds();
        if (!lastEnd.isMin() && lastUptime > 0) {
            clock_->setUptime(lastUptime + millisBetween(lastEnd, clock_->now()));
            return;
        }
        const SystemClock machine;
        clock_->setUptime(machine.uptimeMillis() + millisBetween(machine.now(), clock_->now()));
    }

    // After a failure the save is tried again every few seconds; the run goes on in memory.
    void commitSave() {
        if (!committer_) return;
        committer_->endOfFrame(clock_ ? double(clock_->frames()) / clock_->framesPerSecond() : 0.0);
        if (committer_->problem() != CommitProblem::None && !commitReported_) {
            commitReported_ = true;
            std::cerr << "pawvilla-cli: cannot write the save " << store_->path() << " ("
                      << describeCommitProblem(committer_->problem()) << "); trying again\n";
        } else if (committer_->problem() == CommitProblem::None) {
            commitReported_ = false;
        }
    }

    // Carries out one step; true when the game quit.
    bool perform(Engine& engine, const ScriptStep& step) {
        const std::string where = "line " + std::to_string(step.line) + ": ";
        auto mustBeShown = [&] {
            if (engine.isPaused())
                throw CommandFailure(where + scriptActionName(step.action) +
                                     ": the game is in the background (resume it first)");
        };
        switch (step.action) {
            case ScriptAction::Tap:
            case ScriptAction::Hold:
            case ScriptAction::Drag: {
                mustBeShown();
                const char* verb = scriptActionName(step.action);
                const auto result = performTouchStep(engine, step);
                switch (result) {
                    case Engine::TapResult::Delivered:
                        break;
                    case Engine::TapResult::NotFound:
                        throw CommandFailure(where + verb + " " + step.node +
                                             (step.toNode.empty() ? "" : " to " + step.toNode) +
                                             ": no active node of that name in scene " +
                                             engine.currentSceneName());
                    case Engine::TapResult::Blocked:
                        throw CommandFailure(where + verb + " " + step.node +
                                             ": something in front of it took the touch");
                    case Engine::TapResult::Missed:
                        throw CommandFailure(where + verb + " " + step.node + ": it does not take touches");
                }
                break;
            }
            case ScriptAction::Type:
                mustBeShown();
                if (performTypeStep(engine, step) != Engine::TapResult::Delivered)
                    throw CommandFailure(where + "type " + step.node +
                                         ": no active text field of that name in scene " +
                                         engine.currentSceneName());
                break;
            case ScriptAction::Back:
                mustBeShown();
                engine.backKey();
                break;
            case ScriptAction::Pause:
                engine.pause();
                break;
            case ScriptAction::Resume:
                engine.resume();
                break;
            case ScriptAction::Advance:
                clock_->advance(step.span);
                break;
            case ScriptAction::Clock:
                clock_->jumpWall(step.span);
                break;
            case ScriptAction::Reboot:
                clock_->reboot();
                break;
            case ScriptAction::Quit:
                engine.quit();
                commitSave();
                return true;
            case ScriptAction::Dialog: {
                // Queued while the game is away, it shows once the game is back, as on the desktop.
                std::string why;
                if (!performDialogStep(step.dialog, &why)) throw CommandFailure(where + why);
                break;
            }
        }
        commitSave();
        return false;
    }

    RunOptions options_;
    // The run's game state, kept apart from anything else in the process.
    GameContext context_;
    GameContextScope contextScope_{context_};
    std::shared_ptr<SqliteKeyValueStore> store_;
    std::unique_ptr<SaveCommitter> committer_;
    std::string folder_;
    std::shared_ptr<SteppedClock> clock_;
    std::shared_ptr<HeadlessAppInfo> appInfo_;
    std::shared_ptr<replay::SessionRecorder> recorder_;
    bool commitReported_ = false;
};

}  // namespace

void addRunCommand(CLI::App& app) {
    auto options = std::make_shared<RunOptions>();
    CLI::App* run = app.add_subcommand(
        "run",
        "Run the game headless on a save, with a stepped clock and an optional script. Prints 'scene <name>' "
        "for every scene shown, 'link <url>' for every link the game opens and 'background' when the game "
        "sends itself to the background");
    run->add_option("--save", options->save,
                    "The save file (default: the game's own, " + defaultSavePath() + ")");
    run->add_option("--start", options->start,
                    "Local time the run starts at, e.g. 2026-12-22T10:00:00 (default: now)");
    run->add_option("--for", options->duration,
                    "How long the game runs, e.g. 90s, 15m, 10h, 2d (default: 10s, or until just after the "
                    "script's last step); the run then stops without quitting the game");
    run->add_option("--script", options->script, scriptStepsHelp());
    run->add_flag("--reboot", options->reboot,
                  "The device has restarted since the save was last used: the uptime starts from zero "
                  "(the clock guard then cannot compare and moves nothing)");
    run->add_flag("--no-ads", options->noAds,
                  "No advertisements: the game's own house clips stay off and no video is offered");
    run->add_option("--screenshot-dir", options->screenshotDir, "Folder for screenshots (needs a renderer)");
    run->add_option("--settings", options->settings,
                    "Remote settings: an http(s) URL or a JSON file (default: none)");
    run->add_option("--assets", options->assets,
                    "The game's assets folder (default: PAWVILLA_ASSETS or the installed one)");
    run->add_option("--scene", options->scene,
                    "Open this scene once start-up is done, as if the player went there from the level "
                    "(e.g. FishPuzzleScene, TangramScene)");
    run->add_flag("--skip-tutorial", options->skipTutorial,
                  "Start past the tutorial: the save is marked as one whose tutorial is finished");
    run->add_option("--record", options->record,
                    "Write everything the run's outcome depends on to this file, for `pawvilla-cli replay`");
    run->add_option("--language", options->language,
                    "The device language the game sees: en, ru, ja (default: from the locale)");
    run->callback([options] { HeadlessRun(*options).run(); });
}

}  // namespace pawvilla
