// One live frame of a furnished room with 0, 1, 5 or 8 cats seated, and of an empty room: their frame
// routines, the items' states, the waiting zone routines, the dialog host's pump and the rest of the level's
// components, over the real assets. The save is in memory; the host's drawing is not included.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/FurnishedRoom.h"
#include "game/catview/CatImage.h"

namespace pawvilla {
namespace {

using bench::FurnishedRoom;

// One room at a time: the game's catalogues and visit records are process-wide, as in the game.
// The last one is left to the end of the process, whose static state it would outlive.
FurnishedRoom& room(int cats, bool furnished) {
    static FurnishedRoom* current = nullptr;
    static int currentCats = -1;
    static bool currentFurnished = false;
    if (!current || currentCats != cats || currentFurnished != furnished) {
        delete current;
        current = nullptr;
        current = new FurnishedRoom(cats, furnished);
        currentCats = cats;
        currentFurnished = furnished;
    }
    return *current;
}

void liveFrames(benchmark::State& state, int cats, bool furnished) {
    FurnishedRoom& r = room(cats, furnished);
    const size_t views = r.seatedViews();
    if (views < size_t(cats)) {
        state.SkipWithError(
            (std::to_string(views) + " cats are seated, not " + std::to_string(cats)).c_str());
        return;
    }
    for (auto _ : state) r.step();
    state.counters["cats"] = double(views);
}

void BM_LiveFrameSeatedCats(benchmark::State& state) {
    liveFrames(state, int(state.range(0)), true);
}
BENCHMARK(BM_LiveFrameSeatedCats)->Arg(0)->Arg(1)->Arg(5)->Arg(8)->Unit(benchmark::kMicrosecond);

// A new player's room: nothing set up, nobody visiting.
void BM_LiveFrameEmptyLevel(benchmark::State& state) {
    liveFrames(state, 0, false);
}
BENCHMARK(BM_LiveFrameEmptyLevel)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pawvilla
