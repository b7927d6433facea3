// How often the desktop host wakes up and paints with 0, 1, 5 and 8 cats seated in a furnished
// room: its frame pacer and its picture comparison driven on the stepped clock, ten seconds of
// play per run, nothing drawn for real. A seated cat changes its pose a few times a second; the
// host should wake and paint about that often, not at the full frame rate, and each paint should
// draw again only the cats' boxes of the kept picture: "repainted %" is the share of the picture
// a paint draws (the first one whole), planned as the renderer plans it (texts counted by their
// boxes).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "bench/FurnishedRoom.h"
#include "game/catview/CatImage.h"
#include "hosts/desktop/FramePacer.h"
#include "render/DrawList.h"
#include "render/Repaint.h"

namespace pawvilla {
namespace {

using bench::FurnishedRoom;

constexpr double kPlaySeconds = 10;

void BM_HostPacingSeatedCats(benchmark::State& state) {
    const int cats = int(state.range(0));
    auto room = std::make_unique<FurnishedRoom>(cats);
    const size_t views = room->seatedViews();
    if (views < size_t(cats)) {
        state.SkipWithError(
            (std::to_string(views) + " cats are seated, not " + std::to_string(cats)).c_str());
        return;
    }
    const Letterbox box = Letterbox::fit({1080, 1920}, 540, 960);
    const PixelBox screen{box.contentX(), box.contentY(), box.contentX() + box.contentWidth(),
                          box.contentY() + box.contentHeight()};
    int frames = 0, paints = 0;
    double repainted = 0;  // pixels
    for (auto _ : state) {
        FramePacer pacer(60);
        uint64_t shown = 0;
        std::vector<ShownItem> kept;
        double t = 0, last = 0;
        frames = paints = 0;
        repainted = 0;
        while (t < kPlaySeconds) {
            room->engine->frame(float(t - last));
            last = t;
            ++frames;
            const DrawList list = buildDrawList(room->engine->roots(), box);
            const uint64_t signature = list.signature();
            const bool changed = frames == 1 || signature != shown;
            shown = signature;
            if (changed) {
                ++paints;
                std::vector<ShownItem> now;
                for (const DrawItem& d : list.items) now.push_back(shownItemOf(d, d.local, screen));
                const RepaintPlan plan = planRepaint(kept, now, screen);
                if (frames == 1 || plan.whole) {
                    repainted += double(screen.area());
                } else {
                    for (const PixelBox& a : plan.areas) repainted += double(a.area());
                }
                kept = std::move(now);
            }
            FramePacer::Frame f;
            f.pictureChanged = changed;
            f.wokeOnTime = room->engine->lastFrameWokeOnTime();
            f.nextTimedWake = room->engine->secondsUntilTimedWake();
            pacer.frameDone(t, f);
            // The host sleeps at least a millisecond (its event wait counts in those).
            const double wait = std::max(pacer.waitSeconds(t), 0.001);
            t += wait;
            room->clock->advance(TimeSpan::fromSeconds(wait));
        }
    }
    state.counters["wakeups/s"] = frames / kPlaySeconds;
    state.counters["paints/s"] = paints / kPlaySeconds;
    state.counters["repainted %"] = paints > 0 ? 100 * repainted / paints / double(screen.area()) : 0;
    state.counters["cats"] = double(views);
}
BENCHMARK(BM_HostPacingSeatedCats)
    ->Arg(0)
    ->Arg(1)
    ->Arg(5)
    ->Arg(8)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pawvilla
