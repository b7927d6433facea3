// `pawvilla-cli replay`: plays a recorded session again, headless, and checks that it ends with
// the same save. The recording stands in for the clock, the settings service and the player's
// hands; everything else is the game as it is built now.
#include <CLI/CLI.hpp>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "game/data/GameContext.h"
#include "game/data/SceneNames.h"
#include "game/data/StartupHooks.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/HostSteps.h"
#include "game/scenes/RunScript.h"
#include "hosts/cli/Commands.h"
#include "platform/HeadlessAudio.h"
#include "platform/HeadlessPlatform.h"
#include "platform/Platform.h"
#include "platform/store/MemoryKeyValueStore.h"
#include "platform/store/StoreDocument.h"
#include "replay/Session.h"

namespace pawvilla {
namespace {

// Plays a recorded session through the real engine and turns the outcome into a message and an
// exit status. The recording's header supplies the starting save, time zone, screen size and app
// information, and the replayer supplies the clock and remote settings. Once the platform is
// installed and the engine built, the replayer is attached and stepped frame by frame until it
// reports an end or `--until` is reached. The save lives in memory throughout, so only `--dump`
// writes a file.
struct ReplayOptions {
    std::string file;
    std::string until;
    std::string dump;
    std::string assets;
};

// What the recorded installation said about itself.
class RecordedAppInfo : public AppInfo {
public:
    explicit RecordedAppInfo(const replay::SessionHeader& h) : h_(h) {}
    std::string version() const override { return h_.gameVersion; }
    int64_t sessionCount() const override { return h_.sessionCount; }
    std::string systemLanguage() const override { return h_.language; }
    std::string platformName() const override { return h_.platformName; }

private:
    // A copy, so this object does not depend on how long the replayer and its header live.
    replay::SessionHeader h_;
};

// Prints the link instead of opening it and reports success, so the game carries on as if the link
// had opened.
class QuietLinks : public LinkOpener {
public:
    bool open(const std::string& url) override {
        std::cout << "link " << url << std::endl;
        return true;
    }
};

// A negative field means "no such limit". parseUntil() sets at most one of the two, and neither
// for empty text, which plays to the end.
struct Until {
    int64_t frame = -1;
    double seconds = -1;
};

Until parseUntil(const std::string& text) {
    Until u;
    if (text.empty()) return u;
    int64_t frame = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), frame);
    // The number must use up the whole text to count as a frame: "90" is frame 90, while "90s"
    // stops at the s and is read as a duration below.
    if (ec == std::errc() && end == text.data() + text.size()) {
        if (frame < 0) throw CommandFailure("--until " + text + ": a frame number must be 0 or more");
        u.frame = frame;
        return u;
    }
    auto span = parseDuration(text);
    if (!span)
        throw CommandFailure("--until " + text + ": not a frame number or a duration such as 90s or 15m");
    u.seconds = span->totalSeconds();
    return u;
}

void writeDump(const std::string& path, const KeyValueStore& store) {
    const StoreDump dump = storeToJson(store.all());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << dump.text;
    // Closed before the check because buffered bytes may fail only when flushed. A file that could
    // not be opened is caught by the same check, since the stream is then already in a failed
    // state.
    out.close();
    if (!out) throw CommandFailure("cannot write " + path + ": " + std::strerror(errno));
}

void replaySession(const ReplayOptions& o) {
    // Read first, so a mistyped limit is reported before the recording is opened.
    const Until until = parseUntil(o.until);
    auto replayer = std::make_shared<replay::SessionReplayer>();
    if (auto why = replayer->open(o.file, PAWVILLA_VERSION_STRING)) throw CommandFailure(*why);
    const replay::SessionHeader& header = replayer->header();
    // Local times are read in the zone the session was played in.
    if (!header.timeZone.empty()) {
        // This changes the zone for the whole process and is not put back; tzset() makes the C
        // library take up the new value.
        setenv("TZ", header.timeZone.c_str(), 1);
        tzset();
    }
    const std::filesystem::path assets = findAssetsFolder(o.assets);

    GameContext context;
    GameContextScope scope(context);
    // Starts from the save stored in the recording.
    auto store = std::make_shared<MemoryKeyValueStore>(header.save);
    HeadlessPlatformOptions headless;
    headless.store = store;
    HeadlessPlatform composed = makeHeadlessPlatform(headless);
    Platform& p = composed.platform;
    // These replacements must be made before installPlatform(), which takes the platform by move
    // and leaves `p` unusable.
    p.clock = replayer->clock();
    p.remoteSettings = replayer->settings();
    p.appInfo = std::make_shared<RecordedAppInfo>(header);
    p.links = std::make_shared<QuietLinks>();
    p.audio = std::make_shared<HeadlessAudio>(assets.string(), composed.clock);
    installPlatform(std::move(p));
    // Its place among the locals matters. Locals are destroyed in reverse order, so on every way
    // out, exceptions included, the engine goes first, then the platform is emptied, and only then
    // does the game context end.
    struct Uninstall {
        ~Uninstall() { installPlatform({}); }
    } uninstall;

    EngineConfig config;
    config.assetsRoot = assets;
    config.screenSize = {header.screenWidth, header.screenHeight};
    config.clock = replayer->clock();
    Engine engine(config);
    registerGameScenes(engine);
    Subscription printScenes = engine.sceneChanged.subscribe(
        [](const std::string&, const std::string& now) { std::cout << "scene " << now << std::endl; });
    // The recorded game committed at the end of every frame; so does this one (in memory).
    Subscription commit = engine.atEndOfFrame([store] { store->commit(); });
    // Declared outside the `if` so that the subscription lasts through the whole replay; it stays
    // empty when the header names no scene.
    Subscription startScene;
    if (!header.scene.empty()) startScene = openSceneAfterStartup(engine, header.scene);
    // Attached before the loader scene is requested, so the replayer is in place from the first
    // frame.
    replayer->attach(engine, store);
    engine.loadScene(SceneNames::loader);

    replay::SessionReplayer::Step step = replay::SessionReplayer::Step::Frame;
    bool stoppedEarly = false;
    while (true) {
        // Tested before each step, so `--until 0` stops without playing a frame. A time limit
        // takes effect at the first frame boundary where the elapsed time has reached it, not in
        // the middle of a frame.
        if ((until.frame >= 0 && replayer->frames() >= until.frame) ||
            (until.seconds >= 0 && replayer->elapsed() >= until.seconds)) {
            stoppedEarly = true;
            break;
        }
        step = replayer->next();
        if (step != replay::SessionReplayer::Step::Frame) break;
        // Composed without the stepped clock, the sounds keep time by the frames played.
        composed.clock->stepFrame();
    }
    store->commit();
    // Written before the verdict below, which may throw, so the save of a diverged or truncated
    // replay can still be looked at.
    if (!o.dump.empty()) writeDump(o.dump, *store);

    // The cast drops the fraction: 90.9 seconds of play is shown as 90.
    const std::string played = "replayed " + std::to_string(replayer->frames()) + " frames (" +
                               std::to_string(int64_t(replayer->elapsed())) + " s of play)";
    // A replay stopped on purpose returns normally but makes no claim that the save matches.
    if (stoppedEarly) {
        std::cout << played << "; stopped at --until " << o.until << std::endl;
        return;
    }
    using Step = replay::SessionReplayer::Step;
    // The number passed to CommandFailure is the exit status promised in the help text: 2 for
    // diverged, 3 for cut short. `Frame` cannot arrive here, because the loop ends with it only
    // when `stoppedEarly` is set, and that case has returned above.
    switch (step) {
        case Step::Ended:
            std::cout << played << ": the save matches the recording" << std::endl;
            return;
        case Step::Truncated:
            throw CommandFailure(played + "; " + replayer->divergence(), 3);
        case Step::Diverged:
            throw CommandFailure(played + "; diverged: " + replayer->divergence(), 2);
        case Step::Damaged:
        case Step::Frame:
            throw CommandFailure(played + "; " + replayer->divergence());
    }
}

}  // namespace

void addReplayCommand(CLI::App& app) {
    // Held by the callback, since the options registered below write straight into its fields.
    auto o = std::make_shared<ReplayOptions>();
    CLI::App* cmd =
        app.add_subcommand("replay",
                           "Play a recorded session (from `pawvilla --record` or `pawvilla-cli run "
                           "--record`) again, headless, and "
                           "check that it ends with the same save; exits with 2 when the replay takes "
                           "another turn (it names the "
                           "first stored key that differs) and with 3 when the recording was cut short");
    cmd->add_option("file", o->file, "The recording")->required();
    // Kept as text because it takes two forms, which parseUntil() tells apart, and because the
    // closing message repeats it as typed.
    cmd->add_option(
        "--until", o->until,
        "Stop after this frame (a number) or this much play (90s, 15m, 2h) instead of at the end");
    cmd->add_option("--dump", o->dump,
                    "Write the replayed save as JSON (the form `prefs dump` prints) to this file");
    cmd->add_option("--assets", o->assets,
                    "The game's assets folder (default: PAWVILLA_ASSETS or the installed one)");
    cmd->callback([o] { replaySession(*o); });
}

}  // namespace pawvilla
