/*
 * Turns a designer's settings file into checked settings, or into one message saying why it was
 * refused. The text is read, parsed as a document, refused if a key holds no plain value, and then
 * checked for known names and usable values. The first fault ends the work, so the result carries
 * either settings or an error. Lookups afterwards prefer the file's text over the built-in
 * default.
 */
#include "game/sim/SimulationSettings.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <vector>

#include "game/data/CloudSettings.h"
#include "platform/remote/SettingsDocument.h"

namespace pawvilla {
namespace {

// Counts the fewest single-character insertions, deletions and replacements that turn a into b,
// ignoring case: "Visit" and "visits" are 1 apart. After round i, row[j] is the distance between
// the first i characters of a and the first j of b.
size_t editDistance(std::string_view a, std::string_view b) {
    std::vector<size_t> row(b.size() + 1);
    for (size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (size_t i = 1; i <= a.size(); ++i) {
        // One row is overwritten in place, so the previous round's value at j - 1 has to be kept
        // here before it is lost.
        size_t diagonal = row[0];
        row[0] = i;
        for (size_t j = 1; j <= b.size(); ++j) {
            const size_t up = row[j];
            const char x = char(std::tolower(static_cast<unsigned char>(a[i - 1])));
            const char y = char(std::tolower(static_cast<unsigned char>(b[j - 1])));
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (x == y ? 0 : 1)});
            diagonal = up;
        }
    }
    return row[b.size()];
}

// The known key a mistyped one most likely meant, when one is close enough.
std::string closestKey(const std::string& key) {
    std::string best;
    // The + 1 goes with the strict comparison below: a 20-character key accepts up to 5 edits, a
    // short one up to 3. Among equally close keys the first in the table wins.
    size_t bestDistance = std::max<size_t>(3, key.size() / 4) + 1;
    for (const SettingDefault& d : CloudSettings::defaultsTable()) {
        const size_t distance = editDistance(key, d.key);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = d.key;
        }
    }
    return best;
}

std::string quoted(const std::string& text) {
    return "\"" + text + "\"";
}

}  // namespace

// Names are checked in a full pass before any value, so an unknown key is reported even when an
// earlier key has an unusable value.
std::optional<std::string> checkSettingValues(const std::map<std::string, std::string>& values) {
    for (const auto& [key, value] : values) {
        if (!CloudSettings::findDefault(key)) {
            std::string message = "unknown setting " + quoted(key) + " (value " + quoted(value) + ")";
            if (const std::string near = closestKey(key); !near.empty())
                message += "; did you mean " + quoted(near) + "?";
            return message;
        }
    }

    // The game's own judgement: what it would not use, it would replace by the default, which a
    // designer comparing tunings should hear about rather than silently simulate.
    for (const auto& [key, value] : values) {
        if (auto why = CloudSettings::checkServedValue(key, value))
            return "setting " + quoted(key) + " has the value " + quoted(value) +
                   ", which the game does not use: " + *why;
    }
    return std::nullopt;
}

SimulationSettingsResult readSimulationSettings(const std::string& path) {
    SimulationSettingsResult result;
    const auto text = readSettingsFileText(path);
    if (!text) {
        result.error = path + ": cannot read the file";
        return result;
    }
    const SettingsDocument doc = readSettingsDocument(*text);
    if (!doc.ok) {
        result.error = path + ": the settings file is " + doc.error +
                       " (expected one JSON object of setting keys to values)";
        return result;
    }
    if (!doc.skipped.empty()) {
        // An object, array or null is no value the game could be served.
        result.error = path + ": setting " + quoted(doc.skipped.front()) +
                       " has no plain value (a number, text or true/false)";
        return result;
    }
    if (auto fault = checkSettingValues(doc.values)) {
        result.error = path + ": " + *fault;
        return result;
    }
    result.settings = SimulationSettings{path, doc.values};
    return result;
}

// A key found in neither the file nor the defaults table gives an empty text.
std::string settingTextFor(const SimulationSettings& settings, const std::string& key) {
    if (auto it = settings.values.find(key); it != settings.values.end()) return it->second;
    if (const SettingDefault* d = CloudSettings::findDefault(key))
        return CloudSettings::settingText(d->value);
    return "";
}

}  // namespace pawvilla
