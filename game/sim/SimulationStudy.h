#pragma once
// Many simulations read together: the same days played with many seeds, at several values of one
// setting (a sweep) or with two settings files (A/B), by one kind of player or a mix of kinds.
// One seed shows one player's luck; the spread across seeds tells a designer whether a change
// of a setting moves a figure or only the noise. Nothing here runs the game: the runs come from
// wherever they were simulated, and the same runs always give the same figures.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/sim/PlayerProfile.h"
#include "game/sim/SimulationFigures.h"

namespace pawvilla {

// The median of values across seeds and the 90% band around it (5th to 95th percentile).
struct Band {
    double median = 0;
    double low = 0;
    double high = 0;
    // The average: for a mix of players, what the population as a whole does per player.
    double mean = 0;
    // Whether two bands share any value.
    bool overlaps(const Band& other) const { return low <= other.high && other.low <= high; }
};

// The p-th percentile (0 to 1) with linear interpolation between the closest ranks: the value at
// rank p × (n - 1) of the sorted values. None of nothing.
double percentile(std::vector<double> values, double p);
Band bandOf(const std::vector<double>& values);

// One population of players under one set of settings, one run per seed in seed order.
struct SimulationVariant {
    std::string label;  // "A", "B", "VisitThreshold=40"
    std::string settingsSource;
    std::map<std::string, std::string> settingsValues;
    // The swept setting's value for this variant, empty without a sweep.
    std::string sweepValue;
    std::vector<SimulationRun> runs;
};

// A kind of player and how many of the seeds play it.
struct PlayerShare {
    PlayerKind kind = PlayerKind::Engaged;
    double share = 1;
    int seeds = 0;
};

struct SimulationStudy {
    int days = 0;
    uint64_t firstSeed = 0;
    int seeds = 1;
    // Two settings files side by side.
    bool versus = false;
    // The swept setting and the value the settings give it without the sweep.
    std::string sweepKey;
    std::string sweepBaseValue;
    bool sweepBaseIsDefault = true;
    // Set for a mix of players; empty when one kind plays every seed.
    std::vector<PlayerShare> mix;
    std::vector<SimulationVariant> variants;

    bool manySeeds() const { return seeds > 1; }
};

// Every run its own variant, one seed each: how one or two runs were always shown.
SimulationStudy studyOf(const std::vector<SimulationRun>& runs);

// The seed of the i-th run: the first seed, then the ones after it (wrapping past 2^64 - 1).
uint64_t seedAt(uint64_t firstSeed, int index);

// --players "casual=0.5,engaged=0.3,idle=0.2": shares of kinds, which need not add up to 1 (they
// are taken relative to their sum). The error names what is wrong.
struct PlayerMixResult {
    std::vector<PlayerShare> mix;
    std::string error;
};
PlayerMixResult parsePlayerMix(const std::string& text);
// Seeds per kind by largest remainder, in the order given; the error when a kind would get none.
std::optional<std::string> assignSeeds(std::vector<PlayerShare>& mix, int seeds);
// The kind that plays the seed at `index`: the first kind's seeds come first.
PlayerKind kindOfSeed(const std::vector<PlayerShare>& mix, int index);

// --sweep "KEY=FROM:TO:STEP" or "KEY=v1,v2,v3": the key and its values, in order, as text.
struct SweepResult {
    std::string key;
    std::vector<std::string> values;
    std::string error;
};
SweepResult parseSweep(const std::string& text);
// More values than this would take hours to run and cannot be drawn apart.
constexpr int kMaxSweepValues = 50;

// The key figures of a group of runs, banded across them: one entry per figure, in table order.
struct BandedFigure {
    KeyFigure figure;  // its value is the median
    Band band;
};
std::vector<BandedFigure> bandedKeyFigures(const std::vector<const SimulationRun*>& runs);
std::vector<const SimulationRun*> runsOf(const SimulationVariant& variant);
// Only the runs of one kind of player.
std::vector<const SimulationRun*> runsOf(const SimulationVariant& variant, const std::string& player);

// A daily figure banded across runs, day by day.
std::vector<Band> bandedDays(const std::vector<const SimulationRun*>& runs,
                             const std::function<double(const DayFigures&)>& field);

// A run as JSON and back, with every figure exact: how a run simulated in another process
// comes back.
std::string runToJson(const SimulationRun& run);
// Throws std::runtime_error for text that is no run.
SimulationRun runFromJson(const std::string& text);

}  // namespace pawvilla
