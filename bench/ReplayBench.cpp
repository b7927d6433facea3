// What recording costs and how fast a recording plays back.
//
// BM_RecorderPerFrame: the recorder's own work for one frame of play (the frame record, the
// clock readings a frame makes, the input now and then, and its share of the checkpoints over a
// save of a played-in size), to set beside the live frame's logic (bench_LiveFrameBench).
// BM_ReplayThirtyMinutes: a headless half hour of the real game (a new player's first purchase,
// then the room left to itself) is recorded once, then replayed; the counter says how many times
// faster than real time the replay runs.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "game/data/GameContext.h"
#include "game/data/GameState.h"
#include "game/data/SceneNames.h"
#include "game/scenes/GameScenes.h"
#include "platform/HeadlessPlatform.h"
#include "platform/Platform.h"
#include "platform/SteppedClock.h"
#include "platform/store/MemoryKeyValueStore.h"
#include "replay/Session.h"

namespace pawvilla {
namespace {

namespace fs = std::filesystem;

// The process id in the name keeps two runs at the same time from writing to one file. Nothing is
// created here; each benchmark removes its own file when it is done.
fs::path benchFile(const char* name) {
    return fs::temp_directory_path() /
           (std::string("pawvilla-bench-") + std::to_string(getpid()) + "-" + name);
}

void BM_RecorderPerFrame(benchmark::State& state) {
    const fs::path file = benchFile("frames.rec");
    // 300 keys of 40 characters each, about 12 kB of values: key_0 holds forty a's, key_27 forty
    // b's.
    auto store = std::make_shared<MemoryKeyValueStore>();
    for (int i = 0; i < 300; ++i)
        store->setString("key_" + std::to_string(i), std::string(40, char('a' + i % 26)));
    auto clock = std::make_shared<SteppedClock>(DateTime::fromYmd(2026, 12, 22, 10, 0));
    std::string why;
    auto recorder = replay::SessionRecorder::start(file.string(), {}, why);
    if (!recorder) {
        state.SkipWithError(why.c_str());
        return;
    }
    // The loop steps `clock` but reads `recorded`, so that the readings pass through the recorder.
    auto recorded = recorder->wrapClock(clock);
    // This engine never runs a frame. The loop itself makes the calls that Engine::frame() would
    // make on its observer, which leaves the engine's own work out of the measured time.
    Engine engine(EngineConfig{});
    recorder->attach(engine, store);
    int64_t frame = 0;
    for (auto _ : state) {
        clock->stepFrame();
        recorder->frameStarting(1.0f / 60);
        for (int read = 0; read < 4; ++read) benchmark::DoNotOptimize(recorded->now());
        benchmark::DoNotOptimize(recorded->uptimeMillis());
        // A tap and a changed save value every 90 frames, which is once in 1.5 seconds of play at
        // 60 frames a second.
        if (++frame % 90 == 0) {
            recorder->pointer(InputPhase::Queued, {PointerEventType::Down, {500, 700}, {}}, false);
            recorder->pointer(InputPhase::Queued, {PointerEventType::Up, {500, 700}, {}}, false);
            store->setInt("key_7", int32_t(frame));
        }
    }
    // The file is measured only after the recording is finished. The max() below keeps the
    // division defined when no frame ran.
    recorder->finish();
    state.counters["file_bytes_per_frame"] =
        double(fs::file_size(file)) / double(std::max<int64_t>(frame, 1));
    fs::remove(file);
}
BENCHMARK(BM_RecorderPerFrame);

struct Session {
    std::shared_ptr<SteppedClock> clock;
    std::shared_ptr<MemoryKeyValueStore> store = std::make_shared<MemoryKeyValueStore>();
};

constexpr int kFrames = 30 * 60 * 60;  // half an hour at 60 frames a second

// Plays the game on a stepped clock with the recorder attached and leaves the recording in `file`.
// It installs a platform of its own and takes it away again at the end.
void recordHalfHour(const fs::path& file) {
    GameContext context;
    GameContextScope scope(context);
    HeadlessPlatformOptions headless;
    headless.start = DateTime::fromYmd(2026, 12, 22, 10, 0);
    headless.assetsRoot = PAWVILLA_ASSETS_DIR;
    auto store = std::make_shared<MemoryKeyValueStore>();
    headless.store = store;
    HeadlessPlatform composed = makeHeadlessPlatform(headless);
    replay::SessionHeader header;
    header.gameVersion = PAWVILLA_VERSION_STRING;
    std::string why;
    auto recorder = replay::SessionRecorder::start(file.string(), header, why);
    // The wrapper must be in place before the platform is installed, because the engine below
    // takes its clock from there. composed.clock stays the inner clock that the loop steps.
    composed.platform.clock = recorder->wrapClock(composed.clock);
    installPlatform(std::move(composed.platform));
    GameState::setTutorialFinished(true);  // a player past the tutorial
    {
        // The inner block destroys the engine, which closes its scene, while the platform is still
        // installed.
        EngineConfig config;
        config.assetsRoot = PAWVILLA_ASSETS_DIR;
        config.clock = platform().clock.shared();
        Engine engine(config);
        registerGameScenes(engine);
        recorder->attach(engine, store);
        engine.loadScene(SceneNames::loader);
        const char* taps[] = {"AcceptButton", "ShopButton", "ShopItemS_RoundCushion2",
                              "YesButton",    "YesButton",  "Ring_TSH_g0_s1"};
        // The taps fall on frames 120, 240 and so on to 720, the first twelve seconds; f / 120 <=
        // 6 keeps the index within the six names. The other frames get no input.
        for (int f = 1; f <= kFrames; ++f) {
            if (f % 120 == 0 && f / 120 <= 6) engine.tapNode(taps[f / 120 - 1]);
            composed.clock->stepFrame();
            engine.frame(1.0f / 60);
            store->commit();
        }
        // Quitting comes first, so the recorder is still open when the engine reports the quit to
        // it.
        engine.quit();
        recorder->finish();
    }
    installPlatform({});
}

// The recording is made before the timed loop, so only the replay counts.
void BM_ReplayThirtyMinutes(benchmark::State& state) {
    const fs::path file = benchFile("half-hour.rec");
    recordHalfHour(file);
    double seconds = 0;
    int64_t frames = 0;
    bool matched = true;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        GameContext context;
        GameContextScope scope(context);
        replay::SessionReplayer replayer;
        if (auto why = replayer.open(file.string(), PAWVILLA_VERSION_STRING)) {
            state.SkipWithError(why->c_str());
            break;
        }
        // The replay starts from the save kept in the recording's header, not from an empty store.
        auto store = std::make_shared<MemoryKeyValueStore>(replayer.header().save);
        HeadlessPlatformOptions headless;
        headless.store = store;
        headless.assetsRoot = PAWVILLA_ASSETS_DIR;
        HeadlessPlatform composed = makeHeadlessPlatform(headless);
        // Clock and remote settings come from the recording, so the date and settings of the day
        // of the run play no part.
        composed.platform.clock = replayer.clock();
        composed.platform.remoteSettings = replayer.settings();
        installPlatform(std::move(composed.platform));
        {
            EngineConfig config;
            config.assetsRoot = PAWVILLA_ASSETS_DIR;
            config.clock = replayer.clock();
            Engine engine(config);
            registerGameScenes(engine);
            replayer.attach(engine, store);
            engine.loadScene(SceneNames::loader);
            // The loop commits the store after each frame, as the recording did. The first step
            // other than Frame stops it, and only Ended counts as a match.
            replay::SessionReplayer::Step step;
            while ((step = replayer.next()) == replay::SessionReplayer::Step::Frame) store->commit();
            matched = matched && step == replay::SessionReplayer::Step::Ended;
            frames = replayer.frames();
        }
        installPlatform({});
        // The stopwatch includes setting up the game and taking it down, not just the frames.
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    state.counters["frames"] = double(frames);
    state.counters["recording_kB"] = double(fs::file_size(file)) / 1000.0;
    // 108,000 frames are 1,800 seconds of play, so a replay that takes 6 seconds gives 300.
    state.counters["times_real_time"] = (double(kFrames) / 60.0) * double(state.iterations()) / seconds;
    if (!matched) state.SkipWithError("the replay did not match its recording");
    fs::remove(file);
}
BENCHMARK(BM_ReplayThirtyMinutes)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pawvilla
