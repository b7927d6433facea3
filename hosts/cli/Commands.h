#pragma once
// pawvilla-cli is a set of subcommand families; each adds its own subcommands from its own file,
// and main.cpp calls every add function declared here.
#include <CLI/CLI.hpp>
#include <filesystem>
#include <string>

namespace pawvilla {

// `prefs dump|import|get|set|erase-all` (PrefsCommands.cpp)
void addPrefsCommands(CLI::App& app);
// `settings serve` (SettingsCommands.cpp)
void addSettingsCommands(CLI::App& app);
// `run` (RunCommand.cpp)
void addRunCommand(CLI::App& app);
// `simulate` (SimulateCommand.cpp)
void addSimulateCommand(CLI::App& app);
// `notifications list|plan` (NotificationsCommands.cpp)
void addNotificationsCommands(CLI::App& app);
// `replay` (ReplayCommand.cpp)
void addReplayCommand(CLI::App& app);
// `check` (CheckCommand.cpp)
void addCheckCommand(CLI::App& app);
// `cloud signin|get|put` (CloudCommands.cpp)
void addCloudCommands(CLI::App& app);

// The game's assets: `given`, else PAWVILLA_ASSETS, else the installed ones, else the source
// tree's. Throws CommandFailure naming the folders it looked in. (RunCommand.cpp)
std::filesystem::path findAssetsFolder(const std::string& given);

// Thrown by a command that ran but could not do its job: main prints the message on stderr and
// exits with the code. (Mistakes in the command line itself are the other CLI::ParseErrors.)
class CommandFailure : public CLI::RuntimeError {
public:
    explicit CommandFailure(const std::string& message, int exitCode = 1)
        : CLI::RuntimeError(message, exitCode) {}
};

}  // namespace pawvilla
