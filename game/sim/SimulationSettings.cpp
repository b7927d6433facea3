/*
 * Reads a settings file into a map of keys to text and refuses it at the first fault, with a
 * message that names the key. The text is parsed into a document, then the values go through two
 * passes: unknown keys are caught against the defaults table, and the rest are read with the
 * game's own getters. For that second pass the values are served through the globally installed
 * platform, which is swapped for the length of the check, so other code reading settings meanwhile
 * would see them too.
 */
#include "game/sim/SimulationSettings.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "game/data/CloudSettings.h"
#include "platform/Platform.h"
#include "platform/remote/MemoryRemoteSettings.h"
#include "platform/remote/SettingsDocument.h"

namespace pawvilla {
namespace {

// How the game reads a key. Most getters read the type of the key's default; these few read
// another one (an integer default read as a float) or parse the text further (time windows).
enum class Reading { Int, Float, Bool, Text, TimeOfDay };

// The phrases complete the sentence "which the game cannot read as ...", so they need their
// article and no full stop.
const char* describe(Reading r) {
    switch (r) {
        case Reading::Int:
            return "a whole number (32 bits)";
        case Reading::Float:
            return "a number";
        case Reading::Bool:
            return "true or false";
        case Reading::TimeOfDay:
            return "a time of day such as \"09:00\"";
        case Reading::Text:
            break;
    }
    return "text";
}

// Notification windows are read as hours:minutes by the window getters, by kind.
std::optional<int32_t> windowKind(std::string_view key) {
    // The whole key must match: "RefillBowlPushStart" and "RefillBowlPushStop" both give 0, while
    // "RefillBowlPush" alone gives nothing.
    struct Prefix {
        std::string_view text;
        int32_t kind;
    };
    static constexpr Prefix prefixes[] = {
        {"RefillBowlPush", 0},   {"InteriorTutorialPush", 1}, {"SpecialGuestPush", 2},
        {"CollectCoinsPush", 3}, {"PhotoTutorialPush", 4},
    };
    for (const Prefix& p : prefixes) {
        if (key == std::string(p.text) + "Start" || key == std::string(p.text) + "Stop") return p.kind;
    }
    return std::nullopt;
}

Reading readingOf(const SettingDefault& d) {
    // Integer defaults the game reads as floats.
    static constexpr std::string_view floatReads[] = {"SociabilityEffect", "MinimumDelayBetweenHints",
                                                      "ShopPackDelay"};
    // The tests by key come before the switch on type, because the default's type would otherwise
    // win: "ShopPackDelay" would be tried with getInt although the game reads it as a float.
    if (std::find(std::begin(floatReads), std::end(floatReads), d.key) != std::end(floatReads))
        return Reading::Float;
    if (windowKind(d.key)) return Reading::TimeOfDay;
    switch (d.type()) {
        case SettingType::Int:
            return Reading::Int;
        case SettingType::Float:
        case SettingType::Double:
            return Reading::Float;
        case SettingType::Bool:
            return Reading::Bool;
        case SettingType::Text:
            break;
    }
    return Reading::Text;
}

// Reads the key the way the game does; throws SettingParseError when it cannot.
void readAsTheGameDoes(const SettingDefault& d, Reading r) {
    switch (r) {
        case Reading::Int:
            (void)CloudSettings::getInt(d.key);
            break;
        case Reading::Float:
            (void)CloudSettings::getFloat(d.key);
            break;
        case Reading::Bool:
            (void)CloudSettings::getBool(d.key);
            break;
        case Reading::TimeOfDay: {
            // Dereferenced without a test because readingOf returns TimeOfDay only for keys that
            // windowKind recognises. A new way to reach TimeOfDay must keep that true.
            const int32_t kind = *windowKind(d.key);
            const bool start = d.key.size() >= 5 && d.key.compare(d.key.size() - 5, 5, "Start") == 0;
            (void)(start ? CloudSettings::getPushStart(kind) : CloudSettings::getPushStop(kind));
            break;
        }
        // Any text is acceptable here, so no getter is called and such a key cannot fail the
        // check.
        case Reading::Text:
            break;
    }
}

// Levenshtein distance, ignoring case, kept in a single row instead of a full table.
// "VisitTreshold" against "VisitThreshold" gives 1, for the one missing letter.
size_t editDistance(std::string_view a, std::string_view b) {
    std::vector<size_t> row(b.size() + 1);
    for (size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (size_t i = 1; i <= a.size(); ++i) {
        size_t diagonal = row[0];
        row[0] = i;
        for (size_t j = 1; j <= b.size(); ++j) {
            // The cell above is saved before it is overwritten, since it is the diagonal neighbour
            // of the next column.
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
    // Starts one above the largest distance accepted. A key of 14 letters allows 3 edits (14 / 4 =
    // 3) and one of 20 allows 5. On a tie the earlier table entry stays, and with no near key the
    // result is empty.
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

// Serves `values` over the defaults while it lives, then puts the previous platform back.
class ServedValues {
public:
    // The current platform is copied into saved_ before anything is installed. The new one starts
    // from that copy, so its other services stay as they were and just the remote settings differ.
    explicit ServedValues(const std::map<std::string, std::string>& values) : saved_(platform()) {
        auto remote = std::make_shared<MemoryRemoteSettings>();
        std::map<std::string, std::string> defaults;
        for (const SettingDefault& d : CloudSettings::defaultsTable())
            defaults.emplace(d.key, CloudSettings::settingText(d.value));
        remote->setDefaults(defaults);
        remote->activateValues(values);
        Platform p = saved_;
        p.remoteSettings = remote;
        installPlatform(std::move(p));
    }
    ~ServedValues() { installPlatform(saved_); }
    // A copy would put the old platform back a second time, possibly while the other object still
    // serves its values.
    ServedValues(const ServedValues&) = delete;
    ServedValues& operator=(const ServedValues&) = delete;

private:
    Platform saved_;
};

}  // namespace

std::optional<std::string> checkSettingValues(const std::map<std::string, std::string>& values) {
    for (const auto& [key, value] : values) {
        // This pass finishes before any value is read, so the loop below can dereference
        // findDefault without a null test.
        if (!CloudSettings::findDefault(key)) {
            std::string message = "unknown setting " + quoted(key) + " (value " + quoted(value) + ")";
            if (const std::string near = closestKey(key); !near.empty())
                message += "; did you mean " + quoted(near) + "?";
            return message;
        }
    }

    // A snapshot would answer some getters from the values it was taken with.
    CloudSettings::cleanCachedSettings();
    // Must outlive the reads below, including the getString in the last message. Its destructor
    // restores the platform on each return and also when an exception passes through.
    ServedValues served(values);
    for (const auto& [key, value] : values) {
        const SettingDefault& d = *CloudSettings::findDefault(key);
        const Reading reading = readingOf(d);
        try {
            readAsTheGameDoes(d, reading);
        } catch (const SettingParseError&) {
            return "setting " + quoted(key) + " has the value " + quoted(value) +
                   ", which the game cannot read as " + describe(reading);
        }
    }

    // Sessions are spread by these gaps; without a positive gap a day would never end.
    std::vector<const char*> gaps{"DurationBetweenSessions"};
    // The night gap counts only when night sessions are on, so a zero there is accepted while they
    // are off. A gap the file leaves out is checked with its default.
    if (CloudSettings::getBool("NightSessionTimeEnabled")) gaps.push_back("NightDurationBetweenSessions");
    for (const char* key : gaps) {
        if (CloudSettings::getInt(key) <= 0)
            return std::string("setting ") + quoted(key) + " has the value " +
                   quoted(CloudSettings::getString(key)) +
                   "; the gap between sessions must be at least one minute";
    }
    return std::nullopt;
}

// On refusal settings stays empty and error begins with the path; on success it is the other way
// round.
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
    // Reported before the values are checked, because skipped keys are listed apart from
    // doc.values and would otherwise go unnoticed.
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

// A key found neither in the file nor in the defaults gives an empty text, not an error.
std::string settingTextFor(const SimulationSettings& settings, const std::string& key) {
    if (auto it = settings.values.find(key); it != settings.values.end()) return it->second;
    if (const SettingDefault* d = CloudSettings::findDefault(key))
        return CloudSettings::settingText(d->value);
    return "";
}

}  // namespace pawvilla
