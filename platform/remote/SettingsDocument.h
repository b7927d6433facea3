#pragma once
// The settings document a remote source serves: one JSON object mapping setting keys to values,
// such as {"VisitThreshold": "45", "EnableOneBowlMode": true, "DelayDeviation": 0.25}.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pawvilla {

struct SettingsDocument {
    bool ok = false;
    // Every usable key with its value as text: strings as they are, numbers in their shortest
    // decimal form ("45", "0.25"), booleans as "true" or "false".
    std::map<std::string, std::string> values;
    // Why the whole document was refused (when not ok).
    std::string error;
    // Keys left out because their value was null, an array or an object.
    std::vector<std::string> skipped;
};

// Never throws: text that is not JSON, or JSON that is not an object, gives ok = false.
SettingsDocument readSettingsDocument(std::string_view text);

// The whole content of a settings file, or none when it is not a regular file that can be read.
std::optional<std::string> readSettingsFileText(const std::string& path);

}  // namespace pawvilla
