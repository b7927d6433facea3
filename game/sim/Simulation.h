#pragma once
// Days of play, simulated on the real game: a simulated player opens the game headless for each
// session the scheduler plans, plays it the way its kind of player does (collects gifts, refills
// bowls, buys and sets up items, better food and rooms) through the game's own scenes, and
// closes it again; the next opening replays the absence through the game's own catch-up. The
// clock is a stepped clock moved by hand: nothing waits in real time.
//
// What happened is read off the save as the game writes it (visits, gifts, food) and off the
// game's state at the end of each session, and comes back as plain figures for the report.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

#include "base/DateTime.h"
#include "game/sim/PlayerProfile.h"
#include "game/sim/SimulationFigures.h"
#include "game/sim/SimulationSettings.h"

namespace pawvilla {

struct SimulationConfig {
    int days = 30;
    PlayerKind player = PlayerKind::Engaged;
    uint64_t seed = 1;
    SimulationSettings settings;
    std::string label = "A";
    // The game's assets folder.
    std::filesystem::path assets;
    // The save file the simulation plays on (made when missing); empty: a save in memory only.
    std::string savePath;
    // The first session (not before the save was last played); none: the default first launch,
    // or 09:00 the morning after the save's last session.
    std::optional<DateTime> firstLaunch;
    // Start past the tutorial (as `--skip-tutorial` does); otherwise the player plays it first.
    bool skipTutorial = false;
    // Called after each simulated session with the day it belonged to.
    std::function<void(int day)> progress;
};

// Monday 2026-01-05 09:00, local time: a fixed first launch, so that runs compare.
DateTime defaultFirstLaunch();

class KeyValueStore;
// When the save's last session ended; none for a save never played.
std::optional<DateTime> lastPlayed(const KeyValueStore& save);

// The simulation could not run (the save is no save or was played later than the first session,
// the game did not start, a save could not be written).
class SimulationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Runs the whole simulation; throws SimulationError when the game cannot be played.
SimulationRun runSimulation(const SimulationConfig& config);

}  // namespace pawvilla
