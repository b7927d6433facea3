#pragma once
// The seeds of a simulation run in processes of their own: the game keeps state for the whole
// process, so two runs in one process at once would share it. Each seed is this program again
// (`pawvilla-cli simulate-seed JOB RESULT`, not listed in the help), given its job as a JSON
// file; it reports the day it has reached on its standard output and writes its figures to the
// result file when done, which the parent reads back in the order of the jobs, so that the
// report is the same whatever the number of processes at once.
#include <CLI/CLI.hpp>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/sim/SimulationFigures.h"

namespace pawvilla {

struct SeedJob {
    // How a failure names the job: "seed 5 (VisitThreshold=40)".
    std::string name;
    int days = 0;
    // days, player, seed, label, settingsSource, settings, assets, firstLaunch (local ISO time or
    // null), startSave (a save to start from or ""), savePath (where the save is played, "": in
    // memory only), verbose, skipTutorial.
    nlohmann::json params;
};

struct WorkerTiming {
    double wallSeconds = 0;
    // User and system time of every process that ran a seed.
    double cpuSeconds = 0;
    int processesAtOnce = 0;
};

// Runs every job, `parallel` at once, and returns their runs in job order. On a terminal, a
// progress line on standard error says how far it is. A job that fails or crashes stops the
// others and throws CommandFailure naming it; so does an interruption (Ctrl-C).
std::vector<SimulationRun> runSeedJobs(const std::vector<SeedJob>& jobs, int parallel,
                                       const std::filesystem::path& workFolder, WorkerTiming& timing);

// `simulate-seed JOB RESULT`, the process one job runs in.
void addSimulateSeedCommand(CLI::App& app);

}  // namespace pawvilla
