// What `pawvilla-cli simulate` costs: 30 days of an engaged player on the real game, which a
// designer should have back in under 10 seconds on one core. The counter is the figure the
// command prints at the end, simulated days per second.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <time.h>

#include "base/Log.h"
#include "game/sim/Simulation.h"

namespace pawvilla {
namespace {

void SimulateThirtyEngagedDays(benchmark::State& state) {
    // As the command runs it: calendar days without summer-time shifts, and only errors logged.
    setenv("TZ", "UTC", 1);
    tzset();
    log::setMinimumLevel(LogLevel::Error);
    constexpr int kDays = 30;
    int visits = 0;
    for (auto _ : state) {
        SimulationConfig c;
        c.days = kDays;
        c.player = PlayerKind::Engaged;
        c.seed = 1;
        c.assets = PAWVILLA_ASSETS_DIR;
        const SimulationRun run = runSimulation(c);
        visits = run.totalVisits();
        benchmark::DoNotOptimize(visits);
    }
    state.counters["simulated_days_per_second"] =
        benchmark::Counter(double(kDays) * double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["visits"] = visits;
}
BENCHMARK(SimulateThirtyEngagedDays)->Unit(benchmark::kSecond)->Iterations(3)->UseRealTime();

}  // namespace
}  // namespace pawvilla
