#pragma once
// The settings a simulation runs on: a designer's settings file, in the same JSON document form
// the remote settings source serves ({"VisitThreshold": 45, "FoodDelayEffect": "12.5"}), laid
// over the built-in defaults. A file is checked before anything runs: it must be JSON, name only
// keys the game knows, and hold values that the game itself would use (the check the game makes
// when it activates served values: type and range), so that a typo
// stops the tool with the key and the value instead of quietly simulating the defaults.
#include <map>
#include <optional>
#include <string>

namespace pawvilla {

struct SimulationSettings {
    // Where the values came from ("defaults" when no file was given).
    std::string source = "defaults";
    // The file's values as text, the way the remote service hands them to the game.
    std::map<std::string, std::string> values;
};

struct SimulationSettingsResult {
    std::optional<SimulationSettings> settings;
    // Why the file was refused (empty when it was accepted).
    std::string error;
};

// Reads and checks a settings file.
SimulationSettingsResult readSimulationSettings(const std::string& path);

// Checks values against the game's settings table and its check of served values: the first
// fault found, in key order, or none.
std::optional<std::string> checkSettingValues(const std::map<std::string, std::string>& values);

// The value a setting has in a simulation with `settings`: the file's text, else the default's.
std::string settingTextFor(const SimulationSettings& settings, const std::string& key);

}  // namespace pawvilla
