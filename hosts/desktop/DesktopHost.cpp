#include "hosts/desktop/DesktopHost.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <system_error>

#include "base/Log.h"
#include "engine/Engine.h"
#include "game/data/GameContext.h"
#include "game/data/StartupHooks.h"
#include "game/scenes/HostSteps.h"
#include "game/scenes/RunScript.h"
#include "game/ui/SaveNotice.h"
#include "game/ui/dialogs/DialogScript.h"
#include "hosts/desktop/DesktopInput.h"
#include "hosts/desktop/DisplayScale.h"
#include "hosts/desktop/FramePacer.h"
#include "hosts/desktop/NotificationSetup.h"
#include "hosts/desktop/SceneSetup.h"
#include "hosts/desktop/WindowPlacement.h"
#include "hosts/desktop/audio/SdlAudio.h"
#include "platform/Platform.h"
#include "platform/real/DataFolder.h"
#include "platform/real/DesktopAppInfo.h"
#include "platform/real/DesktopPlatform.h"
#include "platform/real/SystemClock.h"
#include "platform/real/XdgLinkOpener.h"
#include "platform/store/MemoryKeyValueStore.h"
#include "platform/store/SaveCommitter.h"
#include "render/Fonts.h"
#include "render/FrameCapture.h"
#include "render/Offscreen.h"
#include "render/PictureDiskCache.h"
#include "render/PictureLoader.h"
#include "render/SceneRenderer.h"
#include "render/SdlImageInfoSource.h"
#include "replay/Session.h"

namespace pawvilla {

namespace {

// The game is laid out on a portrait phone screen of this many logical units.
// The logical screen the art and the level data are laid out on; the window shows it scaled to fit.
constexpr Vec2 kLogicalScreen{1080, 1920};
// The default size of an offscreen picture: the phone-sized window.
constexpr Vec2 kDefaultPicture{540, 960};
// Longest frame time handed to the engine: after a stall the game catches up on the wall
// clock, not with one giant step of every animation.
constexpr double kMaxFrameSeconds = 0.25;

double secondsNow() {
    return double(SDL_GetPerformanceCounter()) / double(SDL_GetPerformanceFrequency());
}

// Lines other programs read (tests, scripts): scene changes, script steps, screenshots.
void say(const std::string& line) {
    // The flush matters when stdout is a pipe: without it a waiting program would see the line
    // only once the buffer filled or the run ended.
    std::fputs((line + "\n").c_str(), stdout);
    std::fflush(stdout);
}

// App info that can also put the window away and pace the frames.
class HostAppInfo : public DesktopAppInfo {
public:
    using DesktopAppInfo::DesktopAppInfo;
    std::function<void()> toBackground;
    std::function<void(int)> frameRate;
    void moveToBackground() override {
        if (toBackground) toBackground();
    }
    void setTargetFrameRate(int fps) override {
        if (frameRate) frameRate(fps);
    }
    // A replay reports the installation the session was recorded on.
    std::optional<replay::SessionHeader> recorded;
    std::string version() const override {
        return recorded ? recorded->gameVersion : DesktopAppInfo::version();
    }
    int64_t sessionCount() const override {
        return recorded ? recorded->sessionCount : DesktopAppInfo::sessionCount();
    }
    std::string systemLanguage() const override {
        return recorded ? recorded->language : DesktopAppInfo::systemLanguage();
    }
    std::string platformName() const override {
        return recorded ? recorded->platformName : DesktopAppInfo::platformName();
    }
};

// Nothing when the file cannot be opened; an empty file gives an empty string, so the caller can
// tell the two apart.
std::optional<std::string> readTextFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// A display whose bounds cannot be read is left out, so the list may be empty and openTarget has a
// stand-by area for that case.
std::vector<ScreenArea> screens() {
    std::vector<ScreenArea> out;
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect r;
        if (SDL_GetDisplayUsableBounds(i, &r) == 0) out.push_back({r.x, r.y, r.w, r.h});
    }
    return out;
}

void setWindowIcon(SDL_Window* window, const std::filesystem::path& assets) {
    SDL_Surface* icon = loadPictureSurface(assets / "desktop" / "pawvilla.svg", 128);
    if (!icon) return;
    SDL_SetWindowIcon(window, icon);
    // SDL has taken its own copy of the icon's pixels, so the surface is ours to free.
    SDL_FreeSurface(icon);
}

// A desktop session says where its display is; without one SDL would only print the failures
// of each of its drivers in turn. A driver named in SDL_VIDEODRIVER is always tried.
bool displayInEnvironment() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
        const char* v = std::getenv(name);
        // A variable that is set but empty counts as not set.
        if (v && *v) return true;
    }
    return false;
}

// SDL falls back to its memory-only video drivers when no display can be reached; a window there
// is seen by nobody. They count only when asked for by name (SDL_VIDEODRIVER).
bool realDisplay() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver) return false;
    const std::string d = driver;
    if (d != "offscreen" && d != "dummy") return true;
    // With SDL_VIDEODRIVER=dummy the dummy driver is accepted; with the variable unset the same
    // driver means SDL found nothing better, and the answer is no.
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    return asked && d == asked;
}

const char* tapResultName(Engine::TapResult r) {
    switch (r) {
        case Engine::TapResult::Delivered:
            return "delivered";
        case Engine::TapResult::Blocked:
            return "blocked";
        case Engine::TapResult::Missed:
            return "missed";
        case Engine::TapResult::NotFound:
            return "not found";
    }
    return "?";
}

// Everything one run of the game owns, torn down in the reverse order it was built.
class DesktopRun {
public:
    DesktopRun(const DesktopOptions& o, const DesktopEnvironment& env) : options_(o), env_(env) {}
    // Covers the early returns of run. After a normal end shutDown has already been called and
    // this second call does nothing.
    ~DesktopRun() { shutDown(); }

    int run();

private:
    bool openTarget();
    bool installServices();
    void commitAndTell(bool now);
    bool loadScript();
    void relayout();
    void paintAndPresent(const DrawList& list);
    enum class StepOutcome { Continue, Quit, Failed };
    StepOutcome runStep(const ScriptStep& step);
    void waitForEvents(double seconds, DesktopInput::Outcome& pending);
    bool saveScreenshot();
    void rememberPlacement();
    void shutDown();
    bool reportStartFailure();
    // Automation drives the run: nobody would close a message box.
    bool automated() const {
        return !options_.script.empty() || !options_.screenshot.empty() || options_.runFor > 0 ||
               !options_.replay.empty();
    }

    const DesktopOptions& options_;
    DesktopEnvironment env_;
    // The game's state for this run; it goes after the engine and everything showing it.
    GameContext context_;
    GameContextScope contextScope_{context_};
    bool windowed_ = true;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdlRenderer_ = nullptr;
    std::unique_ptr<OffscreenTarget> offscreen_;
    std::unique_ptr<Fonts> fonts_;
    std::unique_ptr<SceneRenderer> renderer_;
    std::shared_ptr<FrameCapture> capture_;
    std::shared_ptr<KeyValueStore> store_;
    std::unique_ptr<SaveCommitter> committer_;
    bool progressKept_ = true;
    std::shared_ptr<HostAppInfo> appInfo_;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<DesktopInput> input_;
    std::vector<Subscription> subscriptions_;
    std::unique_ptr<ScriptCursor> script_;
    Subscription dialogReport_;  // the script's dialogs, reported while the run lasts
    FramePacer pacer_;
    std::optional<WindowPlacement> placement_;  // while there is a window
    std::string placementFile_;
    bool shutDown_ = false;
    // --record: the session is written as it goes; --replay: a recorded one is shown.
    std::shared_ptr<replay::SessionRecorder> recorder_;
    std::shared_ptr<replay::SessionReplayer> replayer_;
    std::string replaySave_;  // the replay's throwaway save file (its lock)
    bool replayFrame(int& exitCode);
    // Where this session is recorded: --record, else with --keep-recordings the state folder's
    // last-session.rec; empty: not recorded.
    std::string recordingPath();
    std::string keptRecording_;
};

std::string DesktopRun::recordingPath() {
    if (!options_.record.empty()) return options_.record;
    if (!options_.keepRecordings || !options_.replay.empty()) return {};
    if (keptRecording_.empty()) {
        keptRecording_ = env_.stateFolder + "/last-session.rec";
        // The session before stays beside it, for a fault noticed only on the next start.
        std::error_code ec;
        if (std::filesystem::exists(keptRecording_, ec))
            std::filesystem::rename(keptRecording_, env_.stateFolder + "/last-session.1.rec", ec);
    }
    return keptRecording_;
}

bool DesktopRun::openTarget() {
    windowed_ = !options_.offscreen;
    if (!windowed_) {
        if (SDL_Init(SDL_INIT_EVENTS) != 0) {
            std::fprintf(stderr, "pawvilla: SDL cannot start: %s\n", SDL_GetError());
            return false;
        }
        int w = options_.width > 0 ? options_.width : int(kDefaultPicture.x);
        int h = options_.height > 0 ? options_.height : int(kDefaultPicture.y);
        offscreen_ = std::make_unique<OffscreenTarget>(w, h);
        if (!offscreen_->ok()) return false;
        sdlRenderer_ = offscreen_->renderer();
        return true;
    }

    // An idle casual game should not keep the screen awake; a click on the unfocused window
    // both focuses it and counts as a tap.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_APP_NAME, "Pawvilla");
    // Text fields take input methods' compositions (Japanese) of any length, with their window.
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    if (!displayInEnvironment()) {
        std::fprintf(stderr,
                     "pawvilla: no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set); "
                     "without one, play with `pawvilla-cli run`.\n");
        return false;
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0 || SDL_GetNumVideoDisplays() < 1 || !realDisplay()) {
        std::fprintf(
            stderr,
            "pawvilla: no display to open a window on (%s); without one, play with `pawvilla-cli run`.\n",
            realDisplay() ? SDL_GetError() : "no X11 or Wayland session");
        return false;
    }
    placementFile_ = env_.stateFolder + "/window.json";
    // On X11 window sizes are in the screen's pixels: a HiDPI desktop's window is made larger
    // by its scale, and the picture is drawn at that full size.
    const float scale = currentDesktopScale();
    const auto all = screens();
    WindowPlacement start = defaultPlacement(all.empty() ? ScreenArea{0, 0, 1280, 1024} : all.front(), scale);
    if (auto stored = loadPlacement(placementFile_)) start = sanitizePlacement(*stored, all, scale);
    placement_.emplace(start);
    if (scale != 1.0f) {
        std::ostringstream said;
        said << "the desktop's scale is " << scale << ": the window and its picture are that much larger";
        log::info(said.str());
    }

    // A maximised window is made at its normal place and size, which it goes back to when it
    // is un-maximised.
    Uint32 flags =
        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (start.maximized ? SDL_WINDOW_MAXIMIZED : 0);
    // Made for OpenGL from the start: SDL's accelerated renderer would otherwise replace the
    // window with a new one, which the window manager places and shows a second time.
    if (!options_.software)
        window_ = SDL_CreateWindow("Pawvilla", start.x, start.y, start.width, start.height,
                                   flags | SDL_WINDOW_OPENGL);
    if (!window_) window_ = SDL_CreateWindow("Pawvilla", start.x, start.y, start.width, start.height, flags);
    if (!window_) {
        std::fprintf(
            stderr,
            "pawvilla: no display to open a window on (%s); without one, play with `pawvilla-cli run`.\n",
            SDL_GetError());
        return false;
    }
    const WindowSize least = minimumWindowSize(scale);
    SDL_SetWindowMinimumSize(window_, least.width, least.height);
    setWindowIcon(window_, env_.assets);

    Uint32 rflags =
        options_.software ? SDL_RENDERER_SOFTWARE : (SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    sdlRenderer_ = SDL_CreateRenderer(window_, -1, rflags);
    if (!sdlRenderer_ && !options_.software) {
        log::warning(std::string("no accelerated renderer (") + SDL_GetError() + "); drawing in software");
        sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!sdlRenderer_) {
        std::fprintf(stderr, "pawvilla: cannot draw in the window: %s\n", SDL_GetError());
        return false;
    }
    return true;
}

bool DesktopRun::installServices() {
    // A replay counts no start of the player's installation: its own folder takes the count.
    appInfo_ = std::make_shared<HostAppInfo>(options_.replay.empty() ? env_.dataFolder
                                                                     : env_.stateFolder + "/replay");
    appInfo_->frameRate = [this](int fps) { pacer_.setFramesPerSecond(fps); };
    appInfo_->toBackground = [this] {
        if (window_) {
            SDL_MinimizeWindow(window_);
        } else if (engine_) {
            // No window to hide: the game is simply in the background until a script resumes it.
            engine_->pause();
        }
    };
    DesktopPlatformOptions options;
    options.dataFolder = env_.dataFolder;
    options.stateFolder = env_.stateFolder;
    options.savePath = options_.savePath;
    options.settings = options_.settings;
    // This machine's service unless told otherwise; automated runs reach none unless asked.
    options.cloud = options_.cloud == "off"   ? ""
                    : !options_.cloud.empty() ? options_.cloud
                    : automated()             ? ""
                                              : "http://127.0.0.1:8787";
    options.appInfo = appInfo_;
    if (!options_.replay.empty()) {
        replayer_ = std::make_shared<replay::SessionReplayer>();
        if (auto why = replayer_->open(options_.replay, PAWVILLA_VERSION_STRING)) {
            std::fprintf(stderr, "pawvilla: %s\n", why->c_str());
            return false;
        }
        // Local times as the session saw them.
        if (!replayer_->header().timeZone.empty()) {
            setenv("TZ", replayer_->header().timeZone.c_str(), 1);
            tzset();
        }
        appInfo_->recorded = replayer_->header();
        // The player's own save is left alone: the replay plays in memory.
        replaySave_ = env_.stateFolder + "/replay-save.db";
        options.savePath = replaySave_;
        options.settings.clear();
        options.cloud.clear();  // nor does it reach the cloud service
    }
    options.ads = !options_.noAds;
    DesktopPlatform desktop = makeDesktopPlatform(options);
    if (desktop.saveInUse) {
        // Two games on one save would overwrite each other's progress.
        std::fprintf(stderr, "pawvilla: %s\n", desktop.saveStatus.message.c_str());
        if (windowed_ && !automated())
            SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Pawvilla", desktop.saveStatus.message.c_str(),
                                     window_);
        return false;
    }
    store_ = desktop.store;
    committer_ = std::make_unique<SaveCommitter>(store_);
    progressKept_ = desktop.progressKept;
    if (!desktop.saveStatus.message.empty() && desktop.progressKept) {
        // The store has logged it; the player is told in a window too, unless automation drives
        // the run (nobody would close the box). Progress that will not be kept is said by the
        // save notice instead, which blocks nothing.
        if (windowed_ && !automated())
            SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, "Pawvilla", desktop.saveStatus.message.c_str(),
                                     window_);
    }

    // What needs the window and the sound device.
    Platform& p = desktop.platform;
    if (replayer_) {
        auto memory = std::make_shared<MemoryKeyValueStore>(replayer_->header().save);
        store_ = memory;
        committer_ = std::make_unique<SaveCommitter>(store_);
        p.store = memory;
        p.clock = replayer_->clock();
        p.remoteSettings = replayer_->settings();
    } else if (!recordingPath().empty()) {
        replay::SessionHeader header = replay::SessionHeader::describing(*appInfo_, options_.scene);
        header.screenWidth = kLogicalScreen.x;
        header.screenHeight = kLogicalScreen.y;
        std::string why;
        recorder_ = replay::SessionRecorder::start(recordingPath(), header, why);
        if (!recorder_) {
            // Said once; the game is played all the same.
            std::fprintf(stderr, "pawvilla: not recording: %s\n", why.c_str());
        } else {
            p.clock = recorder_->wrapClock(p.clock.shared(), true);
            p.remoteSettings = recorder_->wrapSettings(p.remoteSettings.shared());
        }
    }
    p.audio = std::make_shared<SdlAudio>(env_.assets.string());
    // --mute silences the output of this run only; the player's settings are left as they are.
    if (options_.mute) p.audio->setMuted(true);
    // The browser may open the game's own pages from the assets, and web links.
    {
        std::error_code ec;
        const auto pages = std::filesystem::absolute(env_.assets / "Pages", ec).lexically_normal();
        p.links = std::make_shared<XdgLinkOpener>("xdg-open", pages.string());
    }
    capture_ = std::make_shared<FrameCapture>(sdlRenderer_, [this] {
        DrawList list = renderer_->build(engine_->roots());
        renderer_->paint(list);
        return renderer_->letterbox();
    });
    p.capture = capture_;
    p.notifications = makeDesktopNotifications(options_, env_, p.clock);
    installPlatform(std::move(p));
    return true;
}

// Commits the save (at once, or as the retry pace allows) and shows or hides the save notice.
void DesktopRun::commitAndTell(bool now) {
    if (now) {
        committer_->commitNow();
    } else {
        committer_->endOfFrame(secondsNow());
    }
    if (engine_)
        SaveNotice::of(*engine_).show(progressKept_ ? committer_->problem() : CommitProblem::NotWritable);
}

// No script counts as success and leaves script_ null, which the main loop tests before using it.
// An unreadable or malformed script stops the run before the engine is created.
bool DesktopRun::loadScript() {
    if (options_.script.empty()) return true;
    auto text = readTextFile(options_.script);
    if (!text) {
        std::fprintf(stderr, "pawvilla: cannot read the script %s\n", options_.script.c_str());
        return false;
    }
    RunScript parsed = parseRunScript(*text);
    if (parsed.error) {
        std::fprintf(stderr, "pawvilla: %s: %s\n", options_.script.c_str(), parsed.error->c_str());
        return false;
    }
    script_ = std::make_unique<ScriptCursor>(std::move(parsed.steps));
    dialogReport_ = reportDialogs(say);
    return true;
}

// Drawing works in pixels and the mouse in window units, and on a high-DPI screen they differ: a
// 540x960 window may have 1080x1920 pixels. The input gets the window size and the letterbox to
// convert between them. Offscreen, the pixel size serves for both. renderer_ and input_ must exist
// before the first call.
void DesktopRun::relayout() {
    const Letterbox& box = renderer_->updateLetterbox(kLogicalScreen);
    int w = box.pixelWidth, h = box.pixelHeight;
    if (window_) SDL_GetWindowSize(window_, &w, &h);
    input_->setGeometry(w, h, box);
}

void DesktopRun::paintAndPresent(const DrawList& list) {
    // Only what changed since the last frame is drawn again, where the renderer can keep the
    // picture; the window is then given the whole kept picture.
    renderer_->paintChanges(list);
    if (windowed_) SDL_RenderPresent(sdlRenderer_);
}

DesktopRun::StepOutcome DesktopRun::runStep(const ScriptStep& step) {
    const std::string where = options_.script + ": line " + std::to_string(step.line) + ": ";
    switch (step.action) {
        case ScriptAction::Tap:
        case ScriptAction::Hold:
        case ScriptAction::Drag: {
            // A step that cannot do what it says fails the run, so automation notices.
            const char* verb = scriptActionName(step.action);
            if (engine_->isPaused() && !replayer_) {
                std::fprintf(stderr, "pawvilla: %s%s %s: the game is in the background\n", where.c_str(),
                             verb, step.node.c_str());
                return StepOutcome::Failed;
            }
            const Engine::TapResult result = performTouchStep(*engine_, step);
            say(std::string(verb) + " " + step.node + ": " + tapResultName(result));
            if (result != Engine::TapResult::Delivered) {
                std::fprintf(stderr, "pawvilla: %s%s %s: %s in scene %s\n", where.c_str(), verb,
                             step.node.c_str(), tapResultName(result), engine_->currentSceneName().c_str());
                return StepOutcome::Failed;
            }
            return StepOutcome::Continue;
        }
        case ScriptAction::Type:
            // The text goes in as the input method would commit it; it is not echoed (a password).
            if (engine_->isPaused() || performTypeStep(*engine_, step) != Engine::TapResult::Delivered) {
                std::fprintf(stderr, "pawvilla: %stype %s: no active text field of that name in scene %s\n",
                             where.c_str(), step.node.c_str(), engine_->currentSceneName().c_str());
                return StepOutcome::Failed;
            }
            say("type " + step.node);
            return StepOutcome::Continue;
        case ScriptAction::Pause:
            engine_->pause();
            say("pause");
            return StepOutcome::Continue;
        case ScriptAction::Resume:
            engine_->resume();
            say("resume");
            return StepOutcome::Continue;
        case ScriptAction::Back:
            engine_->backKey();
            say("back");
            return StepOutcome::Continue;
        case ScriptAction::Quit:
            say("quit");
            return StepOutcome::Quit;
        case ScriptAction::Advance:
            // The desktop runs on the machine's real clock, which a script cannot move.
            log::warning(where + "'advance' needs the stepped clock of pawvilla-cli; skipped");
            return StepOutcome::Continue;
        case ScriptAction::Clock:
            // As a player moving the computer's clock: the game's wall time moves, its uptime not.
            if (auto* clock = dynamic_cast<SystemClock*>(&replay::unwrapClock(platform().clock.get())))
                clock->jumpWall(step.span);
            say("clock");
            return StepOutcome::Continue;
        case ScriptAction::Reboot:
            if (auto* clock = dynamic_cast<SystemClock*>(&replay::unwrapClock(platform().clock.get())))
                clock->reboot();
            say("reboot");
            return StepOutcome::Continue;
        case ScriptAction::Dialog: {
            std::string why;
            if (!performDialogStep(step.dialog, &why)) {
                std::fprintf(stderr, "pawvilla: %s%s\n", where.c_str(), why.c_str());
                return StepOutcome::Failed;
            }
            return StepOutcome::Continue;
        }
    }
    return StepOutcome::Continue;
}

// Waits until the next frame is due. What arrives meanwhile is gathered in pending, which the next
// pass of the main loop starts from, so no input is lost by being read here.
void DesktopRun::waitForEvents(double seconds, DesktopInput::Outcome& pending) {
    if (!windowed_) {
        // Rounded up, so that a wait of 0.4 ms becomes 1 ms instead of 0, which would keep the
        // loop spinning.
        int ms = int(std::ceil(seconds * 1000.0));
        if (ms > 0) SDL_Delay(Uint32(ms));
        return;
    }
    // Sleeps in the event wait until the frame is due. Events that change nothing (the mouse
    // passing over the window) are taken in and the sleep goes on.
    const double until = secondsNow() + seconds;
    // An urgent outcome ends the sleep early, and one that is urgent on entry skips it. The time
    // left is worked out anew after an event, so a stream of mouse moves does not lengthen the
    // wait.
    while (!pending.urgent()) {
        int ms = int(std::ceil((until - secondsNow()) * 1000.0));
        if (ms <= 0) break;
        SDL_Event e;
        if (SDL_WaitEventTimeout(&e, ms)) input_->handle(e, pending);
    }
}

bool DesktopRun::saveScreenshot() {
    std::filesystem::path file = options_.screenshot;
    std::error_code ec;
    // A folder that cannot be made is not reported here; writing the file then fails and gives the
    // message.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    RgbaImage shot = capture_->captureScreen();
    if (shot.empty() || !writePng(shot, file)) {
        std::fprintf(stderr, "pawvilla: the screenshot could not be saved to %s\n", file.string().c_str());
        return false;
    }
    say("screenshot " + file.string() + " " + std::to_string(shot.width) + "x" + std::to_string(shot.height));
    return true;
}

// The loader found that the game cannot run on these assets: the reason goes to stderr (and to
// the player in a box), and the run ends instead of waiting on the loader for ever.
bool DesktopRun::reportStartFailure() {
    if (!startupHooks().startStopped) return false;
    const std::string& failure = startupHooks().startFailure;
    const std::string folder = env_.assets.string();
    const std::string text = "The game cannot start:\n" + failure + "\n\nThe game's files are in " + folder +
                             "; `pawvilla-cli check --assets " + folder + "` lists every problem.";
    std::fprintf(stderr, "pawvilla: %s\n", text.c_str());
    if (windowed_ && !automated())
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Pawvilla", text.c_str(), window_);
    return true;
}

void DesktopRun::rememberPlacement() {
    if (!window_ || !placement_) return;
    const Uint32 flags = SDL_GetWindowFlags(window_);
    WindowPlacement& p = *placement_;
    // A maximised window keeps the normal place and size it goes back to.
    p.maximized = (flags & SDL_WINDOW_MAXIMIZED) != 0;
    if (p.maximized || (flags & SDL_WINDOW_MINIMIZED) || (flags & SDL_WINDOW_FULLSCREEN)) return;
    SDL_GetWindowPosition(window_, &p.x, &p.y);
    SDL_GetWindowSize(window_, &p.width, &p.height);
    // SDL tells where the picture is; a new window is placed by its frame's corner.
    int top = 0, left = 0, bottom = 0, right = 0;
    if (SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right) == 0) {
        p.x -= left;
        p.y -= top;
    }
}

int DesktopRun::run() {
    if (env_.stateFolder.empty()) env_.stateFolder = env_.dataFolder;
    if (auto problem = ensureFolder(env_.stateFolder)) log::warning(*problem);
    moveStateOutOfDataFolder(env_.dataFolder, env_.stateFolder);
    // Without a GPU, Mesa's software rasteriser starts a thread per core and wakes every one of
    // them for each draw; a cat's pose change then costs more in waking them than in drawing.
    // Two are plenty for this game's pictures (a player's own setting is kept).
    setenv("LP_NUM_THREADS", "2", 0);
    if (!openTarget()) return 2;
    if (!installServices()) return 1;
    if (!loadScript()) return 2;
    if (options_.skipTutorial) skipTutorial();

    EngineConfig config;
    config.assetsRoot = env_.assets;
    config.screenSize = kLogicalScreen;
    config.clock = platform().clock;
    config.imageInfo = std::make_shared<SdlImageInfoSource>();
    engine_ = std::make_unique<Engine>(config);
    if (recorder_) recorder_->attach(*engine_, store_);
    if (replayer_) replayer_->attach(*engine_, store_);
    input_ = std::make_unique<DesktopInput>(*engine_);
    fonts_ = std::make_unique<Fonts>();
    renderer_ = std::make_unique<SceneRenderer>(sdlRenderer_, *fonts_);
    // The room's large pictures take tens of milliseconds each to draw from their SVG: drawn
    // once, they are read back in the next sessions.
    if (!env_.cacheFolder.empty())
        renderer_->pictures().setDiskCache(
            std::make_shared<PictureDiskCache>(std::filesystem::path(env_.cacheFolder) / "pictures"));
    relayout();

    // The save is made durable at the end of every frame and whenever the game may be left.
    // A failing commit keeps the changes in memory, is retried every few seconds and at pause
    // and quit, and shows the save notice until a commit succeeds.
    subscriptions_.push_back(engine_->atEndOfFrame([this] { commitAndTell(false); }));
    subscriptions_.push_back(engine_->paused.subscribe([this] { commitAndTell(true); }));
    commitAndTell(true);
    subscriptions_.push_back(engine_->sceneChanged.subscribe(
        [](const std::string&, const std::string& now) { say("scene " + now); }));

    const std::string first = setUpGameScenes(*engine_);
    Subscription startScene;
    if (!options_.scene.empty()) {
        if (!engine_->hasScene(options_.scene)) {
            std::fprintf(stderr, "pawvilla: --scene %s: no scene of that name (%s)\n", options_.scene.c_str(),
                         sceneNamesHint(*engine_).c_str());
            return 2;
        }
        startScene = openSceneAfterStartup(*engine_, options_.scene);
    }
    if (!engine_->loadScene(first)) {
        std::fprintf(stderr, "pawvilla: the first scene %s is not known\n", first.c_str());
        return 2;
    }

    const double start = secondsNow();
    double last = start;
    uint64_t shownSignature = 0;
    bool shown = false;
    DrawList list;
    DesktopInput::Outcome pending;
    int exitCode = 0;
    // How hard the run worked, for the log: a still room should wake and paint rarely.
    int64_t frames = 0, paints = 0;

    while (true) {
        DesktopInput::Outcome ev = pending;
        pending = {};
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            if (e.type == SDL_RENDER_TARGETS_RESET || e.type == SDL_RENDER_DEVICE_RESET) {
                // The kept picture was lost with the device's memory: the next frame is drawn whole.
                renderer_->forgetKeptPicture();
                ev.redraw = true;
            }
            if (replayer_) {
                // A replay is watched, not played: only closing the window counts.
                if (e.type == SDL_QUIT) ev.quit = true;
                if (e.type == SDL_WINDOWEVENT) ev.redraw = ev.resized = true;
            } else if (windowed_)
                input_->handle(e, ev);
            else if (e.type == SDL_QUIT)
                ev.quit = true;
        }
        if (windowed_) input_->syncTextInput();
        if (ev.quit) break;
        if (ev.resized) relayout();
        if (ev.resized || ev.moved) rememberPlacement();

        const double t0 = secondsNow();
        StepOutcome stepped = StepOutcome::Continue;
        while (script_ && stepped == StepOutcome::Continue) {
            const ScriptStep* step = script_->nextDue(t0 - start);
            if (!step) break;
            stepped = runStep(*step);
        }
        if (stepped != StepOutcome::Continue) {
            exitCode = stepped == StepOutcome::Failed ? 1 : 0;
            break;
        }

        if (engine_->isPaused()) {
            // In the background nothing runs; the window only shows the last frame again.
            if (ev.redraw && shown) paintAndPresent(list);
            last = t0;
            pacer_.frameDone(t0, false, false);
            waitForEvents(script_ && !script_->finished() ? 0.05 : 0.5, pending);
            continue;
        }

        ++frames;
        const double step = std::clamp(t0 - last, 0.0, kMaxFrameSeconds);
        const float dt = recorder_ ? replay::recordableStep(step) : float(step);
        last = t0;
        renderer_->setLanguage(platform().localization->language());
        if (replayer_) {
            if (!replayFrame(exitCode)) break;
        } else {
            engine_->frame(dt);
        }
        if (engine_->quitRequested()) break;
        if (reportStartFailure()) {
            exitCode = 1;
            break;
        }

        list = renderer_->build(engine_->roots());
        const uint64_t signature = list.signature();
        const bool changed = !shown || signature != shownSignature || ev.redraw || ev.resized;
        if (changed) {
            paintAndPresent(list);
            ++paints;
            shownSignature = signature;
            shown = true;
        }
        renderer_->endFrame();

        if (!options_.screenshot.empty() && engine_->unscaledTime() >= options_.after) {
            exitCode = saveScreenshot() ? 0 : 1;
            break;
        }
        if (options_.runFor > 0 && engine_->unscaledTime() >= options_.runFor) break;

        FramePacer::Frame done;
        done.pictureChanged = changed;
        done.playerActive = ev.input || input_->pressed() || engine_->isPointerDown();
        done.wokeOnTime = engine_->lastFrameWokeOnTime() && !ev.redraw && !ev.resized;
        done.nextTimedWake = engine_->secondsUntilTimedWake();
        pacer_.frameDone(t0, done);
        double wait = pacer_.waitSeconds(secondsNow());
        if (script_ && !script_->finished()) wait = std::min(wait, 1.0 / pacer_.framesPerSecond());
        if (replayer_)
            wait = std::max(0.0, double(replayer_->lastStep()) / options_.speed - (secondsNow() - t0));
        waitForEvents(wait, pending);
    }
    const double ran = secondsNow() - start;
    if (ran > 0) {
        const auto& counts = renderer_->repaintCounts();
        const int64_t perPart = counts.partial > 0 ? counts.pixels / counts.partial : 0;
        log::info("frames: " + std::to_string(frames) + " run and " + std::to_string(paints) +
                  " painted in " + std::to_string(int(ran)) + " s (" + std::to_string(counts.whole) +
                  " drawn whole, " + std::to_string(counts.partial) + " in parts of " +
                  std::to_string(perPart) + " pixels a frame)");
    }
    shutDown();
    return exitCode;
}

// Plays the next recorded frame; false when the replay is over (the outcome said).
bool DesktopRun::replayFrame(int& exitCode) {
    using Step = replay::SessionReplayer::Step;
    const Step step = replayer_->next();
    if (step == Step::Frame) return true;
    const std::string played = "replayed " + std::to_string(replayer_->frames()) + " frames";
    if (step == Step::Ended) {
        say(played + ": the save matches the recording");
    } else {
        std::fprintf(stderr, "pawvilla: %s; %s\n", played.c_str(), replayer_->divergence().c_str());
        exitCode = step == Step::Diverged ? 2 : step == Step::Truncated ? 3 : 1;
    }
    return false;
}

void DesktopRun::shutDown() {
    if (shutDown_) return;
    shutDown_ = true;
    if (engine_) {
        // The game may have asked to quit itself; its quit hooks then ran already. A replay's
        // quit is in its recording.
        if (!engine_->quitRequested() && !replayer_) engine_->quit();
        if (committer_ && !committer_->commitNow() && progressKept_)
            log::error("the last changes to the save could not be written");
    }
    if (recorder_) {
        recorder_->finish();
        if (!recorder_->problem().empty())
            log::warning("the recording " + recordingPath() + " is incomplete: " + recorder_->problem());
    }
    if (placement_) {
        rememberPlacement();
        if (!savePlacement(placementFile_, *placement_))
            log::warning("window placement not saved: " + placementFile_);
    }
    subscriptions_.clear();
    engine_.reset();
    input_.reset();
    renderer_.reset();
    fonts_.reset();
    capture_.reset();
    context_.reset();
    installPlatform({});  // the sound device closes here
    if (!replaySave_.empty()) {
        std::error_code ec;
        std::filesystem::remove(replaySave_, ec);
    }
    store_.reset();
    appInfo_.reset();
    if (window_) {
        if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
        SDL_DestroyWindow(window_);
    }
    sdlRenderer_ = nullptr;
    window_ = nullptr;
    offscreen_.reset();
    SDL_Quit();
}

}  // namespace

int runDesktopGame(const DesktopOptions& options, const DesktopEnvironment& env) {
    DesktopRun run(options, env);
    return run.run();
}

}  // namespace pawvilla
