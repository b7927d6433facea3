// `pawvilla-cli simulate`: days of play simulated on the real game, for designers who change a
// setting and want to see what it does to a player's week without waiting a week. Writes a
// report folder (an HTML page with SVG charts, JSON and CSV) and the simulated save, which the
// desktop game opens with `pawvilla --save`.
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cctype>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "base/Log.h"
#include "game/sim/PlayerProfile.h"
#include "game/sim/Simulation.h"
#include "game/sim/SimulationSettings.h"
#include "game/sim/report/SimulationReport.h"
#include "hosts/cli/Commands.h"
#include "platform/store/SqliteKeyValueStore.h"

namespace pawvilla {
namespace {

namespace fs = std::filesystem;

struct SimulateOptions {
    int days = 0;
    std::string settings;
    std::string vs;
    std::string player = "engaged";
    std::string seed = "1";
    std::string out = "report";
    std::string save;
    std::string start;
    std::string assets;
    bool verbose = false;
};

// A seed is any whole number from 0 to 2^64 - 1, written in decimal; anything else is refused
// rather than wrapped or clamped into some other seed.
uint64_t parseSeed(const std::string& text) {
    uint64_t seed = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, seed);
    if (text.empty() || !std::isdigit(static_cast<unsigned char>(text[0])) || ec != std::errc() || ptr != end)
        throw CommandFailure("--seed " + text + ": a whole number from 0 to 18446744073709551615");
    return seed;
}

// What a given save says before anything runs: that it is a save, and when it was last played.
std::optional<DateTime> checkGivenSave(const std::string& path) {
    SaveOpenOptions readOnly;
    readOnly.readOnly = true;
    auto opened = SqliteKeyValueStore::open(path, readOnly);
    if (opened.status.code == SaveStatus::Missing)
        throw CommandFailure("--save " + path + ": no such save file");
    if (!opened.store)
        throw CommandFailure("--save " + path + ": not a save the game can read (" + opened.status.message +
                             "); nothing was simulated");
    return lastPlayed(*opened.store);
}

std::string localTimeText(const DateTime& t) {
    std::string iso = t.toIsoString().substr(0, 16);
    iso[10] = ' ';
    return iso;
}

// The report is made in a folder of its own beside the one asked for and moved into it only when
// complete: an interrupted or failed run leaves the former report as it was, and files of a
// former report that the new one does not hold (the saves and charts of an A/B run) go.
class ReportFolder {
public:
    explicit ReportFolder(const fs::path& target) {
        std::error_code ec;
        target_ = fs::absolute(target, ec).lexically_normal();
        if (!target_.has_filename()) target_ = target_.parent_path();
        const fs::path parent = target_.has_parent_path() ? target_.parent_path() : fs::path(".");
        fs::create_directories(parent, ec);
        if (ec)
            throw CommandFailure("--out " + target_.string() + ": cannot make the folder: " + ec.message());
        staging_ = parent / ("." + target_.filename().string() + ".partial-" + std::to_string(getpid()));
        fs::remove_all(staging_, ec);
        fs::create_directories(staging_, ec);
        if (ec)
            throw CommandFailure("--out " + target_.string() + ": cannot make the folder " +
                                 staging_.string() + ": " + ec.message());
    }
    ~ReportFolder() {
        std::error_code ec;
        if (!staging_.empty()) fs::remove_all(staging_, ec);
    }
    ReportFolder(const ReportFolder&) = delete;
    ReportFolder& operator=(const ReportFolder&) = delete;

    const fs::path& staging() const { return staging_; }

    // Moves the finished report into place; the page goes last, so that it never stands beside
    // files of another run.
    void publish() {
        std::error_code ec;
        fs::create_directories(target_, ec);
        if (ec)
            throw CommandFailure("--out " + target_.string() + ": cannot make the folder: " + ec.message());
        std::set<fs::path> fresh;
        for (const auto& e : fs::recursive_directory_iterator(staging_))
            fresh.insert(fs::relative(e.path(), staging_));
        fs::remove(target_ / "index.html", ec);
        for (const fs::path& old : formerReportFiles())
            if (!fresh.count(old)) fs::remove(target_ / old, ec);
        for (const fs::path& rel : fresh) {
            const fs::path from = staging_ / rel, to = target_ / rel;
            if (rel == "index.html") continue;
            if (fs::is_directory(from)) {
                fs::create_directories(to, ec);
                continue;
            }
            fs::rename(from, to, ec);
            if (ec)
                throw CommandFailure("cannot move " + from.string() + " to " + to.string() + ": " +
                                     ec.message());
        }
        fs::rename(staging_ / "index.html", target_ / "index.html", ec);
        if (ec)
            throw CommandFailure("cannot write " + (target_ / "index.html").string() + ": " + ec.message());
        fs::remove_all(staging_, ec);
        staging_.clear();
    }

private:
    // What a former report left that this tool wrote: nothing else in the folder is touched.
    std::vector<fs::path> formerReportFiles() const {
        std::vector<fs::path> files;
        std::error_code ec;
        for (const char* name : {"figures.json", "days.csv", "sessions.csv", "cats.csv", "key_figures.csv"})
            files.emplace_back(name);
        for (const auto& e : fs::directory_iterator(target_, ec)) {
            const std::string name = e.path().filename().string();
            if (name.rfind("save", 0) == 0 && name.find(".db") != std::string::npos) files.emplace_back(name);
        }
        for (const auto& e : fs::directory_iterator(target_ / "charts", ec))
            if (e.path().extension() == ".svg") files.push_back(fs::path("charts") / e.path().filename());
        return files;
    }

    fs::path target_;
    fs::path staging_;
};

SimulationSettings settingsFrom(const std::string& path) {
    if (path.empty()) return SimulationSettings{};
    SimulationSettingsResult r = readSimulationSettings(path);
    if (!r.settings) throw CommandFailure(r.error);
    return *r.settings;
}

// The save a run plays on: a copy of the one given, which stays as it was (it may even be the
// save a former run left in the same folder), or a new one.
std::string prepareSave(const SimulateOptions& o, const fs::path& target) {
    std::error_code ec;
    const fs::path start = target.string() + ".start";
    if (!o.save.empty()) {
        // The file and what the database still keeps beside it.
        for (const char* part : {"", "-wal"}) {
            const fs::path from = o.save + part;
            fs::remove(start.string() + part, ec);
            if (*part && !fs::exists(from, ec)) continue;
            fs::copy_file(from, start.string() + part, ec);
            if (ec)
                throw CommandFailure("cannot copy the save " + from.string() + " to " + start.string() +
                                     part + ": " + ec.message());
        }
    }
    for (const char* part : {"", "-journal", "-wal", "-shm"}) fs::remove(target.string() + part, ec);
    if (!o.save.empty()) {
        for (const char* part : {"", "-wal"}) {
            if (*part && !fs::exists(start.string() + part, ec)) continue;
            fs::rename(start.string() + part, target.string() + part, ec);
            if (ec) throw CommandFailure("cannot make the save " + target.string() + ": " + ec.message());
        }
    }
    return target.string();
}

void simulate(const SimulateOptions& o) {
    // Everything that can be wrong with the command line is found before anything runs.
    if (o.days < 1) throw CommandFailure("--days " + std::to_string(o.days) + ": simulate at least one day");
    const std::optional<PlayerKind> kind = playerKindNamed(o.player);
    if (!kind) throw CommandFailure("--player " + o.player + ": one of casual, engaged, idle");
    std::optional<DateTime> start;
    if (!o.start.empty()) {
        start = DateTime::parseIso(o.start, DateTimeKind::Local);
        if (!start)
            throw CommandFailure("--start " + o.start + ": not a local time such as 2026-01-05T09:00");
    }
    const uint64_t seed = parseSeed(o.seed);
    std::error_code ec;
    if (!o.save.empty() && !fs::is_regular_file(o.save, ec))
        throw CommandFailure("--save " + o.save + ": no such save file");
    if (!o.save.empty()) {
        const std::optional<DateTime> last = checkGivenSave(o.save);
        if (start && last && *start < *last)
            throw CommandFailure("--start " + o.start + ": the save was last played at " +
                                 localTimeText(*last) + "; start at that time or later");
    }
    std::vector<SimulationSettings> settings{settingsFrom(o.settings)};
    if (!o.vs.empty()) settings.push_back(settingsFrom(o.vs));
    const fs::path assets = findAssetsFolder(o.assets);

    ReportFolder folder(o.out);

    if (!o.verbose) log::setMinimumLevel(LogLevel::Error);
    const auto began = std::chrono::steady_clock::now();
    std::vector<SimulationRun> runs;
    const bool vs = settings.size() > 1;
    for (size_t i = 0; i < settings.size(); ++i) {
        SimulationConfig c;
        c.days = o.days;
        c.player = *kind;
        c.seed = seed;
        c.settings = settings[i];
        c.label = vs ? (i == 0 ? "A" : "B") : "A";
        c.assets = assets;
        c.firstLaunch = start;
        c.savePath =
            prepareSave(o, folder.staging() / (vs ? "save-" + c.label + ".db" : std::string("save.db")));
        // A line that counts the days, for a person watching the terminal.
        if (isatty(fileno(stderr))) {
            c.progress = [&, i, shown = 0](int day) mutable {
                if (day == shown) return;
                shown = day;
                std::fprintf(stderr, "\r%sday %d of %d", vs ? (i == 0 ? "A: " : "B: ") : "",
                             std::min(day, o.days), o.days);
                std::fflush(stderr);
            };
        }
        try {
            runs.push_back(runSimulation(c));
        } catch (const SimulationError& e) {
            if (c.progress) std::fprintf(stderr, "\n");
            throw CommandFailure(e.what());
        }
        if (c.progress) std::fprintf(stderr, "\n");
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();

    if (auto error = writeSimulationReport(folder.staging().string(), runs)) throw CommandFailure(*error);
    folder.publish();

    for (const SimulationRun& run : runs) {
        const double days = std::max<size_t>(1, run.dayFigures.size());
        const DayFigures last = run.dayFigures.empty() ? DayFigures{} : run.dayFigures.back();
        std::string name = fs::path(run.settingsSource).filename().string();
        if (vs) name = run.label + " (" + name + ")";
        std::printf(
            "%s: %.1f visits, %.0f silver and %.0f gold a day (the settings intend %d coins a day), "
            "%d cats met, %d items owned\n",
            name.c_str(), run.totalVisits() / days, run.totalSilverEarned() / days,
            run.totalGoldEarned() / days, run.intent.dailySilverCoins, last.catsMet, last.itemsOwned);
    }
    std::printf("report: %s\n", (fs::path(o.out) / "index.html").string().c_str());
    const double simulatedDays = double(o.days) * double(runs.size());
    std::printf("simulated days per second: %.1f (%.0f days in %.2f s)\n",
                seconds > 0 ? simulatedDays / seconds : 0.0, simulatedDays, seconds);
}

}  // namespace

void addSimulateCommand(CLI::App& app) {
    auto o = std::make_shared<SimulateOptions>();
    CLI::App* cmd = app.add_subcommand(
        "simulate",
        "Simulate days of play on the real game and write a report: an HTML page with charts (coins, visits, "
        "food, items, cats) beside what the settings intend, the same figures as JSON and CSV, and the "
        "simulated save (open it with `pawvilla --save`)");
    cmd->add_option("--days", o->days, "Days to simulate (at least 1)")->required();
    cmd->add_option("--settings", o->settings,
                    "Settings file: a JSON object of setting keys to values, as the remote settings serve it "
                    "(default: the built-in defaults)");
    cmd->add_option("--vs", o->vs,
                    "A second settings file, simulated with the same seed and shown beside the first");
    cmd->add_option(
           "--player", o->player,
           "The kind of player: engaged (plays as the settings expect), casual (half as often, buys less), "
           "idle (rarely, refills only empty bowls, never better food or rooms)")
        ->capture_default_str();
    cmd->add_option(
           "--seed", o->seed,
           "Seed of every random draw, 0 to 18446744073709551615; the same seed gives the same report")
        ->capture_default_str();
    cmd->add_option("--out", o->out, "Folder for the report and the simulated save")->capture_default_str();
    cmd->add_option("--save", o->save,
                    "Start from a copy of this save instead of a fresh one (the file itself is not changed)");
    cmd->add_option("--start", o->start,
                    "Local time of the first session, e.g. 2026-01-05T09:00 (default: that, or the morning "
                    "after the save was last played)");
    cmd->add_option("--assets", o->assets,
                    "The game's assets folder (default: PAWVILLA_ASSETS or the installed one)");
    cmd->add_flag("--verbose", o->verbose, "Show the game's own log");
    cmd->callback([o] {
        // Days are calendar days without summer-time shifts wherever the tool runs, so that the
        // same seed gives the same report on every machine.
        setenv("TZ", "UTC", 1);
        tzset();
        simulate(*o);
    });
}

}  // namespace pawvilla
