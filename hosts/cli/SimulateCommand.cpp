// `pawvilla-cli simulate`: days of play simulated on the real game, for designers who change a
// setting and want to see what it does to a player's week without waiting a week. Writes a
// report folder (an HTML page with SVG charts, JSON and CSV) and the simulated save, which the
// desktop game opens with `pawvilla --save`.
#include <signal.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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
#include "game/sim/SimulationStudy.h"
#include "game/sim/report/SimulationReport.h"
#include "game/sim/report/SvgChart.h"
#include "hosts/cli/Commands.h"
#include "hosts/cli/SimulateWorkers.h"
#include "platform/store/SqliteKeyValueStore.h"

namespace pawvilla {
namespace {

namespace fs = std::filesystem;

// Holds the command line as given, before any check: simulate() does the parsing and refusing. An
// empty string stands for an option that was not given, so the text options without a default need
// no flag beside them.
struct SimulateOptions {
    int days = 0;
    std::string settings;
    std::string vs;
    std::string player = "engaged";
    // Kept as text so that parseSeed(), not the option parser, decides what counts as a seed.
    std::string seed = "1";
    int seeds = 1;
    // The 0 means the machine's cores, but only while jobsGiven is false; a 0 typed by the user is
    // refused.
    int jobs = 0;
    bool jobsGiven = false;
    // The player text has a default, so it cannot show by itself whether --player was typed; the
    // clash with --players needs this flag.
    bool playerGiven = false;
    std::string sweep;
    std::string players;
    std::string out = "report";
    std::string save;
    std::string start;
    std::string assets;
    bool verbose = false;
    bool skipTutorial = false;
};

// A seed is any whole number from 0 to 2^64 - 1, written in decimal; anything else is refused
// rather than wrapped or clamped into some other seed.
uint64_t parseSeed(const std::string& text) {
    uint64_t seed = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is not a digit, so "12x" yields 12 with ptr on the
    // x and is refused because ptr is not the end. One more than the highest seed comes back as an
    // out-of-range error in ec. The digit test on the first character refuses signs and leading
    // spaces.
    const auto [ptr, ec] = std::from_chars(text.data(), end, seed);
    if (text.empty() || !std::isdigit(static_cast<unsigned char>(text[0])) || ec != std::errc() || ptr != end)
        throw CommandFailure("--seed " + text + ": a whole number from 0 to 18446744073709551615");
    return seed;
}

// What a given save says before anything runs: that it is a save, and when it was last played.
std::optional<DateTime> checkGivenSave(const std::string& path) {
    // Read-only because this is the user's own file; the seeds later play on copies of it.
    SaveOpenOptions readOnly;
    readOnly.readOnly = true;
    auto opened = SqliteKeyValueStore::open(path, readOnly);
    // A missing file gets a plain message of its own; the test on the store below covers every
    // other reason for not opening.
    if (opened.status.code == SaveStatus::Missing)
        throw CommandFailure("--save " + path + ": no such save file");
    if (!opened.store)
        throw CommandFailure("--save " + path + ": not a save the game can read (" + opened.status.message +
                             "); nothing was simulated");
    // May be empty, so the caller compares times only when there is one.
    return lastPlayed(*opened.store);
}

// Cuts the ISO text to minutes and swaps the T at index 10 for a space: 2026-01-05T09:00:00
// becomes 2026-01-05 09:00.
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
    // Prepares an empty staging folder named after the target and this process, such as
    // .report.partial-4242 beside report. It has to be a sibling because publish() moves files
    // with rename, which does not work across filesystems.
    explicit ReportFolder(const fs::path& target) {
        std::error_code ec;
        target_ = fs::absolute(target, ec).lexically_normal();
        // A trailing slash, as in "report/", leaves the path without a file name; dropping it
        // gives the staging prefix a name to use and makes the parent the folder above.
        if (!target_.has_filename()) target_ = target_.parent_path();
        const fs::path parent = target_.has_parent_path() ? target_.parent_path() : fs::path(".");
        fs::create_directories(parent, ec);
        if (ec)
            throw CommandFailure("--out " + target_.string() + ": cannot make the folder: " + ec.message());
        const std::string prefix = "." + target_.filename().string() + ".partial-";
        staging_ = parent / (prefix + std::to_string(getpid()));
        // What a run that was killed outright left behind (its process is gone).
        for (const auto& e : fs::directory_iterator(parent, ec)) {
            const std::string name = e.path().filename().string();
            // Only names made of this target's prefix and a process number are considered, so the
            // staging folders of other targets and unrelated files are passed over.
            if (name.rfind(prefix, 0) != 0) continue;
            const std::string pid = name.substr(prefix.size());
            if (pid.empty() || pid.find_first_not_of("0123456789") != std::string::npos) continue;
            // Signal 0 delivers nothing and only asks whether the process exists. ESRCH alone
            // means it is gone; a refusal for lack of permission means it lives, and its folder is
            // kept, so two runs with the same target do not delete each other's work.
            if (kill(pid_t(std::stol(pid)), 0) != 0 && errno == ESRCH) fs::remove_all(e.path(), ec);
        }
        // The loop above spares a folder bearing this process's own number, since this process is
        // alive. One left by an earlier process with the same number is emptied here.
        fs::remove_all(staging_, ec);
        fs::create_directories(staging_, ec);
        if (ec)
            throw CommandFailure("--out " + target_.string() + ": cannot make the folder " +
                                 staging_.string() + ": " + ec.message());
    }
    // Removes the unfinished report when an exception leaves simulate(). After publish() the path
    // is empty and there is nothing to do.
    ~ReportFolder() {
        std::error_code ec;
        if (!staging_.empty()) fs::remove_all(staging_, ec);
    }
    // A copy would delete the staging folder while the other object still uses it.
    ReportFolder(const ReportFolder&) = delete;
    ReportFolder& operator=(const ReportFolder&) = delete;

    // Absolute, so the paths built from it for the workers do not depend on a current folder.
    const fs::path& staging() const { return staging_; }

    // Moves the finished report into place; the page goes last, so that it never stands beside
    // files of another run.
    void publish() {
        std::error_code ec;
        fs::create_directories(target_, ec);
        if (ec)
            throw CommandFailure("--out " + target_.string() + ": cannot make the folder: " + ec.message());
        // Paths relative to the staging folder, so that they can be compared with the former files
        // and joined to the target. The set is sorted, which puts "charts" before "charts/x.svg":
        // the folder exists by the time its files are moved.
        std::set<fs::path> fresh;
        for (const auto& e : fs::recursive_directory_iterator(staging_))
            fresh.insert(fs::relative(e.path(), staging_));
        // The old page goes first. If a later move fails, the folder then holds no page rather
        // than an old one beside new figures.
        fs::remove(target_ / "index.html", ec);
        // Files with a counterpart in the new report are left for the rename below to replace;
        // only those without one are deleted here.
        for (const fs::path& old : formerReportFiles())
            if (!fresh.count(old)) fs::remove(target_ / old, ec);
        for (const fs::path& rel : fresh) {
            const fs::path from = staging_ / rel, to = target_ / rel;
            if (rel == "index.html") continue;
            // Folders are created in the target, not renamed, because the target may already have
            // a charts folder with files in it, and a rename onto a folder that is not empty
            // fails.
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
        // Tells the destructor that nothing is left to remove.
        staging_.clear();
    }

private:
    // What a former report left that this tool wrote: nothing else in the folder is touched.
    std::vector<fs::path> formerReportFiles() const {
        // Lists candidates by name without checking that they exist; publish() ignores the error
        // from removing one that does not. A target without a charts folder just adds no charts,
        // as the iterator's error is ignored too.
        std::vector<fs::path> files;
        std::error_code ec;
        for (const char* name : {"figures.json", "days.csv", "sessions.csv", "cats.csv", "key_figures.csv",
                                 "key_figure_bands.csv", "day_bands.csv"})
            files.emplace_back(name);
        for (const auto& e : fs::directory_iterator(target_, ec)) {
            const std::string name = e.path().filename().string();
            // Looking for ".db" anywhere in the name also takes SQLite's side files, such as
            // save.db-wal. One of those left from a former run must not stand beside a new
            // save.db, because SQLite would take it as belonging to it.
            if (name.rfind("save", 0) == 0 && name.find(".db") != std::string::npos) files.emplace_back(name);
        }
        for (const auto& e : fs::directory_iterator(target_ / "charts", ec))
            if (e.path().extension() == ".svg") files.push_back(fs::path("charts") / e.path().filename());
        return files;
    }

    // Absolute and without a trailing slash once the constructor is done.
    fs::path target_;
    // Empty once the report is published.
    fs::path staging_;
};

// No path means a default SimulationSettings, the game's built-in values; a file that cannot be
// used ends the command with the reader's own message.
SimulationSettings settingsFrom(const std::string& path) {
    if (path.empty()) return SimulationSettings{};
    SimulationSettingsResult r = readSimulationSettings(path);
    if (!r.settings) throw CommandFailure(r.error);
    return *r.settings;
}

// sysconf gives -1 when it cannot tell, and then one process at a time is used.
int defaultJobs() {
    const long cores = sysconf(_SC_NPROCESSORS_ONLN);
    return cores > 0 ? int(cores) : 1;
}

// Goes from checks to settings variants, to one job per variant and seed, to worker processes, and
// back to a study that the report writer and the printed summary both read. Each failure is thrown
// as CommandFailure; once the ReportFolder exists, its destructor clears away the partial report.
void simulate(const SimulateOptions& o) {
    // Everything that can be wrong with the command line is found before anything runs.
    if (o.days < 1) throw CommandFailure("--days " + std::to_string(o.days) + ": simulate at least one day");
    const std::optional<PlayerKind> kind = playerKindNamed(o.player);
    if (!kind) throw CommandFailure("--player " + o.player + ": one of casual, engaged, idle");
    if (o.seeds < 1) throw CommandFailure("--seeds " + std::to_string(o.seeds) + ": run at least one seed");
    // Tested only when --jobs was typed, since the untouched default is 0 as well.
    if (o.jobsGiven && o.jobs < 1)
        throw CommandFailure("--jobs " + std::to_string(o.jobs) + ": run at least one process at once");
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
        // Starting exactly when the save was last played is allowed; only an earlier time is
        // refused. Without --start or without a recorded time there is nothing to compare.
        if (start && last && *start < *last)
            throw CommandFailure("--start " + o.start + ": the save was last played at " +
                                 localTimeText(*last) + "; start at that time or later");
    }
    if (!o.vs.empty() && !o.sweep.empty())
        throw CommandFailure("--sweep and --vs: compare two settings files or sweep one setting, not both");
    if (o.playerGiven && !o.players.empty())
        throw CommandFailure("--player and --players: give one kind of player or a mix, not both");

    SimulationStudy study;
    study.days = o.days;
    study.firstSeed = seed;
    study.seeds = o.seeds;
    if (!o.players.empty()) {
        PlayerMixResult mix = parsePlayerMix(o.players);
        if (!mix.error.empty()) throw CommandFailure("--players " + o.players + ": " + mix.error);
        // The mix has to fit the number of seeds, so it goes into the study only after
        // assignSeeds() has accepted it for that number.
        if (auto e = assignSeeds(mix.mix, o.seeds))
            throw CommandFailure("--players " + o.players + ": " + *e);
        study.mix = mix.mix;
    }

    const SimulationSettings base = settingsFrom(o.settings);
    // These three lists run in parallel: index v gives the settings, label and sweep value of
    // variant v. Whatever adds to or clears one must do the same to the others, because the job
    // loop reads all three with one index.
    std::vector<SimulationSettings> settings{base};
    std::vector<std::string> labels{"A"};
    std::vector<std::string> sweepValues{""};
    if (!o.vs.empty()) {
        study.versus = true;
        settings.push_back(settingsFrom(o.vs));
        labels.push_back("B");
        sweepValues.push_back("");
    }
    if (!o.sweep.empty()) {
        const SweepResult sweep = parseSweep(o.sweep);
        if (!sweep.error.empty()) throw CommandFailure("--sweep " + o.sweep + ": " + sweep.error);
        // A sweep replaces the single variant A by one per value, so the base settings run only if
        // their own value is among those swept.
        settings.clear();
        labels.clear();
        sweepValues.clear();
        for (const std::string& value : sweep.values) {
            // Each variant starts from the base again, so it differs from the base in the swept
            // key alone.
            SimulationSettings s = base;
            s.values[sweep.key] = value;
            // The value is checked as the game's getters read it, with the rest of the settings.
            if (auto fault = checkSettingValues(s.values))
                throw CommandFailure("--sweep " + o.sweep + ": " + *fault);
            settings.push_back(s);
            labels.push_back(sweep.key + "=" + value);
            sweepValues.push_back(value);
        }
        study.sweepKey = sweep.key;
        // The base value is kept for the report together with whether the settings file set it or
        // it is the built-in default.
        study.sweepBaseValue = settingTextFor(base, sweep.key);
        study.sweepBaseIsDefault = !base.values.count(sweep.key);
    }
    // Looked up before the report folder is made, so that failing to find the assets leaves no
    // folder behind.
    const fs::path assets = findAssetsFolder(o.assets);

    ReportFolder folder(o.out);
    // Lies inside the staging folder, so the destructor clears it too when a run fails.
    const fs::path work = folder.staging() / ".work";

    // One job per variant and seed, in the order the report reads them.
    std::vector<SeedJob> jobs;
    for (size_t v = 0; v < settings.size(); ++v) {
        // With a single variant the save is plain save.db; with several, each carries its label so
        // that they do not overwrite one another.
        const bool many = settings.size() > 1;
        study.variants.push_back({labels[v], settings[v].source, settings[v].values, sweepValues[v], {}});
        for (int i = 0; i < o.seeds; ++i) {
            const uint64_t s = seedAt(seed, i);
            // The kind depends on the seed's index i and not on the variant, so seed i is played
            // by the same kind of player in each variant and differences come from the settings.
            const PlayerKind k = study.mix.empty() ? *kind : kindOfSeed(study.mix, i);
            // The first seed's save is the report's; the others play in memory, or on a copy of
            // the given save that goes afterwards.
            std::string savePath;
            // Three cases: the first seed of a variant saves into the report, a later seed that
            // starts from a given save gets a copy in the work folder, and otherwise the path
            // stays empty. The copies are numbered by job because the same seed occurs in each
            // variant.
            if (i == 0)
                savePath =
                    (folder.staging() / (many ? "save-" + reportFileName(labels[v]) + ".db" : "save.db"))
                        .string();
            else if (!o.save.empty())
                savePath = (work / ("save-" + std::to_string(jobs.size()) + ".db")).string();
            SeedJob job;
            job.name = "seed " + std::to_string(s);
            if (!sweepValues[v].empty())
                job.name += " (" + labels[v] + ")";
            else if (study.versus)
                job.name += " (" + labels[v] + ": " + fs::path(settings[v].source).filename().string() + ")";
            job.days = o.days;
            // This object is the whole contract with the worker: runOneSeed() reads these same
            // keys, so a renamed key has to change in both places. The seed travels as an unsigned
            // integer, which keeps values up to 2^64 - 1 exact.
            job.params = {{"days", o.days},
                          {"player", playerProfile(k).name},
                          {"seed", s},
                          {"label", labels[v]},
                          {"settingsSource", settings[v].source},
                          {"settings", settings[v].values},
                          {"assets", assets.string()},
                          {"firstLaunch", start ? nlohmann::json(o.start) : nlohmann::json(nullptr)},
                          {"startSave", o.save.empty() ? "" : fs::absolute(o.save).string()},
                          {"savePath", savePath},
                          {"verbose", o.verbose},
                          {"skipTutorial", o.skipTutorial}};
            jobs.push_back(std::move(job));
        }
    }

    WorkerTiming timing;
    std::vector<SimulationRun> runs = runSeedJobs(jobs, o.jobsGiven ? o.jobs : defaultJobs(), work, timing);
    // Has to happen before publish(), which moves whatever it finds in the staging folder.
    fs::remove_all(work, ec);
    // Runs come back in job order, so dividing by the seeds finds the variant: with 3 seeds, jobs
    // 0 to 2 belong to variant 0 and jobs 3 to 5 to variant 1.
    for (size_t j = 0; j < runs.size(); ++j)
        study.variants[j / size_t(o.seeds)].runs.push_back(std::move(runs[j]));

    if (auto error = writeSimulationReport(folder.staging().string(), study)) throw CommandFailure(*error);
    // Until this call the former report is untouched.
    folder.publish();

    for (const SimulationVariant& variant : study.variants) {
        const std::vector<BandedFigure> figures = bandedKeyFigures(runsOf(variant));
        // Finds a figure by its exact name and prints the median, followed by the band when there
        // are many seeds, in the form 12 [10-15]. A name that matches no figure shows as "?", so
        // renaming a key figure must be followed here.
        auto shown = [&](const char* name, int decimals) {
            for (const BandedFigure& f : figures) {
                if (f.figure.name != name) continue;
                std::string text = formatNumber(f.band.median, decimals);
                if (study.manySeeds())
                    text += " [" + formatNumber(f.band.low, decimals) + "-" +
                            formatNumber(f.band.high, decimals) + "]";
                return text;
            }
            return std::string("?");
        };
        std::string name = fs::path(variant.settingsSource).filename().string();
        if (!variant.sweepValue.empty())
            name = variant.label;
        else if (study.versus)
            name = variant.label + " (" + name + ")";
        std::printf(
            "%s: %s visits, %s silver and %s gold a day (the settings intend %d coins a day), %s cats met, "
            "%s items owned\n",
            name.c_str(), shown("Visits per day", 1).c_str(), shown("Silver earned per day", 0).c_str(),
            shown("Gold earned per day", 0).c_str(), variant.runs.front().intent.dailySilverCoins,
            shown("Distinct cats met", 0).c_str(), shown("Items owned at the end", 0).c_str());
    }
    if (study.manySeeds())
        std::printf("medians of %d seeds (%llu to %llu), with the 90%% band in brackets\n", o.seeds,
                    static_cast<unsigned long long>(seed),
                    static_cast<unsigned long long>(seedAt(seed, o.seeds - 1)));
    std::printf("report: %s\n", (fs::path(o.out) / "index.html").string().c_str());
    // Counts all variants: 7 days with 10 seeds and --vs make 20 jobs and 140 simulated days. If
    // they took 4 s by the clock and 10 s of processor time, the line shows 35.0 total and 14.0
    // per core. A time of zero prints 0.0 instead of dividing.
    const double simulatedDays = double(o.days) * double(jobs.size());
    const double seconds = timing.wallSeconds;
    std::printf(
        "simulated days per second: %.1f total, %.1f per core (%.0f days in %.2f s, %d processes at once, "
        "%.1f s of processor time)\n",
        seconds > 0 ? simulatedDays / seconds : 0.0,
        timing.cpuSeconds > 0 ? simulatedDays / timing.cpuSeconds : 0.0, simulatedDays, seconds,
        timing.processesAtOnce, timing.cpuSeconds);
}

}  // namespace

void addSimulateCommand(CLI::App& app) {
    // CLI11 keeps references to these fields and fills them when the command line is parsed, after
    // this function has returned. The callback's copy of the pointer keeps them alive until then.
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
    cmd->add_option(
        "--vs", o->vs,
        "A second settings file, simulated with the same seeds and shown beside the first; with many "
        "seeds a figure is marked as changed only when the two bands do not overlap");
    CLI::Option* player =
        cmd->add_option("--player", o->player,
                        "The kind of player: engaged (plays as the settings expect), casual (half as often, "
                        "buys less), "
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
    cmd->add_option("--seeds", o->seeds,
                    "Seeds to run (the seed given and those after it); the report shows the median of every "
                    "figure and its 90% band, 5th to 95th percentile across the seeds")
        ->capture_default_str();
    CLI::Option* jobs = cmd->add_option(
        "--jobs", o->jobs,
        "Seeds simulated at once, each in a process of its own (default: the machine's cores); the report is "
        "the same whatever the number");
    cmd->add_option(
        "--sweep", o->sweep,
        "Run the seeds at every value of one setting, KEY=FROM:TO:STEP or KEY=v1,v2,v3, and draw how "
        "each key figure responds (e.g. VisitThreshold=30:60:10)");
    cmd->add_option(
        "--players", o->players,
        "A mix of players sharing the seeds, e.g. casual=0.5,engaged=0.3,idle=0.2; reported per kind "
        "and in total");
    cmd->add_flag("--verbose", o->verbose, "Show the game's own log");
    cmd->add_flag(
        "--skip-tutorial", o->skipTutorial,
        "Start past the tutorial (otherwise the player plays it in the first session, as a new player does)");
    // Runs once parsing is done, which is when the option counts are known. The time zone must be
    // set before simulate(), because --start is parsed there as a local time.
    cmd->callback([o, jobs, player] {
        o->jobsGiven = jobs->count() > 0;
        o->playerGiven = player->count() > 0;
        // Days are calendar days without summer-time shifts wherever the tool runs, so that the
        // same seed gives the same report on every machine.
        setenv("TZ", "UTC", 1);
        tzset();
        simulate(*o);
    });
    // The workers are this program started again with that hidden subcommand, so simulate cannot
    // run its seeds unless it is registered too.
    addSimulateSeedCommand(app);
}

}  // namespace pawvilla
