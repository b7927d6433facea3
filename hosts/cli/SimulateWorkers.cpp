/*
 * Runs seed jobs in child processes and returns their results in job order. On the parent side a
 * Pool starts workers up to a limit, follows their progress, collects those that end and reads
 * their figures. On the child side the hidden simulate-seed command reads one job file, plays the
 * simulation and writes one result file. The two sides share only files in the work folder, a pipe
 * for progress lines and the exit status. The first failure or an interrupt ends the whole run,
 * and the other workers are stopped and waited for before the exception leaves.
 */
#include "hosts/cli/SimulateWorkers.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <optional>
#include <sstream>

#include "base/DateTime.h"
#include "base/Log.h"
#include "game/sim/Simulation.h"
#include "game/sim/SimulationStudy.h"
#include "hosts/cli/Commands.h"

// Handed to the workers unchanged, so they inherit the settings made by this process.
extern char** environ;

namespace pawvilla {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// The type a signal handler may write. The handler does nothing else; the pool's loop polls the
// flag and does the stopping outside the handler.
volatile std::sig_atomic_t interrupted = 0;

void onInterrupt(int) {
    interrupted = 1;
}

// Ctrl-C or a termination while seeds run: the workers are stopped and the partial report goes.
class InterruptScope {
public:
    InterruptScope() {
        // The flags stay zero, so without SA_RESTART a signal also cuts poll() short and the loop
        // sees the flag without waiting out its timeout.
        struct sigaction a {};
        a.sa_handler = onInterrupt;
        sigemptyset(&a.sa_mask);
        sigaction(SIGINT, &a, &savedInt_);
        sigaction(SIGTERM, &a, &savedTerm_);
        interrupted = 0;
    }
    ~InterruptScope() {
        // Puts back whatever handlers were there, so an interrupt after the seeds acts as it did
        // before.
        sigaction(SIGINT, &savedInt_, nullptr);
        sigaction(SIGTERM, &savedTerm_, nullptr);
    }
    InterruptScope(const InterruptScope&) = delete;
    InterruptScope& operator=(const InterruptScope&) = delete;

private:
    struct sigaction savedInt_ {};
    struct sigaction savedTerm_ {};
};

// A file that cannot be opened reads as empty text. For a worker's messages that means nothing to
// add; for a job file it is refused by the JSON parser.
std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The program that runs a seed: this one, unless a test puts another in its place.
std::string workerProgram() {
    // An empty variable counts as unset. The value is used as a path, with no search through PATH.
    if (const char* other = std::getenv("PAWVILLA_SIMULATE_WORKER"); other && *other) return other;
    std::error_code ec;
    // Names the running binary itself, whatever the current folder and however the command was
    // typed.
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (ec) throw CommandFailure("cannot find this program to run the seeds in: " + ec.message());
    return self.string();
}

// Rounds to whole seconds before choosing the form, so 59.6 gives "1 min 0 s" and not "60 s". From
// an hour on the seconds are dropped: 3725 gives "1 h 2 min".
std::string duration(double seconds) {
    const long s = long(seconds + 0.5);
    if (s < 60) return std::to_string(s) + " s";
    if (s < 3600) return std::to_string(s / 60) + " min " + std::to_string(s % 60) + " s";
    return std::to_string(s / 3600) + " h " + std::to_string(s / 60 % 60) + " min";
}

std::string lastLines(const std::string& text) {
    std::string t = text;
    while (!t.empty() && (t.back() == '\n' || t.back() == '\r')) t.pop_back();
    // The message a failing seed gave is its last line or few.
    size_t from = t.size();
    // Steps back over up to three line breaks. For lines a, b, c and d it stops at the break
    // before b, which is then cut off, leaving b, c and d. A shorter text is returned whole.
    for (int lines = 0; lines < 3 && from > 0; ++lines) {
        const size_t nl = t.rfind('\n', from - 1);
        if (nl == std::string::npos) {
            from = 0;
            break;
        }
        from = nl;
    }
    std::string tail = t.substr(from);
    if (!tail.empty() && tail[0] == '\n') tail.erase(0, 1);
    return tail;
}

// A worker that was started and not yet collected.
struct Running {
    pid_t pid = -1;
    // The read end of the worker's stdout, or -1 once it has reached its end and been closed.
    int out = -1;
    // Index into jobs_ and results_, and the number in the work file names.
    size_t job = 0;
    // Holds text after the last line break, since a read may end in the middle of a line.
    std::string buffer;
    int day = 0;
};

// Owns the worker processes and their pipes: each entry in running_ is a child that still has to
// be waited for.
class Pool {
public:
    // Keeps references to the jobs and the timing, which must outlive the pool. The limit is held
    // between 1 and the number of jobs, so 8 asked for with 3 jobs gives 3. Finding the worker
    // program may throw, and does so before anything has started.
    Pool(const std::vector<SeedJob>& jobs, int parallel, const fs::path& work, WorkerTiming& timing)
        : jobs_(jobs),
          parallel_(std::max(1, std::min<int>(parallel, int(jobs.size())))),
          work_(work),
          timing_(timing),
          program_(workerProgram()),
          results_(jobs.size()),
          showProgress_(isatty(fileno(stderr)) != 0) {
        for (const SeedJob& j : jobs) totalDays_ += j.days;
    }

    // Covers exceptions that do not pass through fail(), such as a job file that cannot be written
    // while other workers run.
    ~Pool() { stopAll(); }
    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;

    std::vector<SimulationRun> run() {
        InterruptScope signals;
        timing_.processesAtOnce = parallel_;
        began_ = Clock::now();
        size_t next = 0;
        // Continues until all jobs have been started and all workers collected; either condition
        // alone would leave seeds out.
        while (next < jobs_.size() || !running_.empty()) {
            if (interrupted) fail("interrupted: no report was written");
            while (next < jobs_.size() && int(running_.size()) < parallel_) spawn(next++);
            waitForOutput();
            reap();
            progress(false);
        }
        progress(true);
        timing_.wallSeconds = std::chrono::duration<double>(Clock::now() - began_).count();
        std::vector<SimulationRun> runs;
        // Each slot is filled by now, because finished() either stores a result or throws.
        for (auto& r : results_) runs.push_back(std::move(*r));
        return runs;
    }

private:
    // Named by job index and not by seed, as the same seed may occur once per variant.
    fs::path jobFile(size_t i) const { return work_ / ("job-" + std::to_string(i) + ".json"); }
    fs::path resultFile(size_t i) const { return work_ / ("result-" + std::to_string(i) + ".json"); }
    fs::path errFile(size_t i) const { return work_ / ("job-" + std::to_string(i) + ".err"); }

    void spawn(size_t i) {
        {
            std::ofstream out(jobFile(i), std::ios::binary | std::ios::trunc);
            out << jobs_[i].params.dump();
            if (!out) throw CommandFailure("cannot write " + jobFile(i).string());
        }
        int pipeFds[2];
        // Close-on-exec keeps these descriptors out of workers started later. A worker holding
        // another's write end would keep that pipe from reaching its end.
        if (pipe2(pipeFds, O_CLOEXEC) != 0)
            fail(jobs_[i].name + ": cannot start it: " + std::strerror(errno));
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 1);
        const std::string err = errFile(i).string();
        // Errors go to a file of the seed's own, from which finished() quotes the last lines on
        // failure or prints everything for a verbose run.
        posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const std::string job = jobFile(i).string(), result = resultFile(i).string();
        std::vector<std::string> args{program_, "simulate-seed", job, result};
        std::vector<char*> argv;
        // These pointers lead into the strings of args, which must not change until posix_spawn
        // has returned.
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        pid_t pid = -1;
        const int rc = posix_spawn(&pid, program_.c_str(), &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        // The parent's copy of the write end has to go, or read() would never report the end of
        // the worker's output.
        close(pipeFds[1]);
        // posix_spawn returns the error number itself, so the message uses rc and not errno.
        if (rc != 0) {
            close(pipeFds[0]);
            fail(jobs_[i].name + ": cannot start " + program_ + ": " + std::strerror(rc));
        }
        // Lets drain() read until the pipe is empty without blocking the loop on one quiet worker.
        fcntl(pipeFds[0], F_SETFL, fcntl(pipeFds[0], F_GETFL) | O_NONBLOCK);
        // Recorded only after a successful start. An entry with pid -1 would be dangerous in
        // stopAll(), as kill(-1) signals every process the user may signal.
        running_.push_back(Running{pid, pipeFds[0], i, "", 0});
    }

    void waitForOutput() {
        std::vector<pollfd> fds;
        for (const Running& r : running_)
            if (r.out >= 0) fds.push_back({r.out, POLLIN, 0});
        // Workers may have closed their output without having ended; a short sleep keeps the loop
        // from spinning until they do.
        if (fds.empty()) {
            usleep(20000);
            return;
        }
        // Wakes for output or a closed pipe; the 200 ms limit keeps the interrupt check and the
        // progress line going when workers are silent.
        poll(fds.data(), fds.size(), 200);
        for (Running& r : running_) drain(r);
    }

    // The worker's lines: "day N" as it moves on.
    void drain(Running& r) {
        if (r.out < 0) return;
        char buf[4096];
        for (;;) {
            const ssize_t n = read(r.out, buf, sizeof buf);
            if (n > 0) {
                r.buffer.append(buf, size_t(n));
                continue;
            }
            if (n == 0) {
                close(r.out);
                r.out = -1;
            }
            // Reached at the end of the output and also when nothing more is there for now; in the
            // second case the pipe stays open for the next round.
            break;
        }
        size_t nl;
        // Takes only whole lines: "day 3" with its line break followed by "da" sets the day to 3
        // and leaves "da" waiting for the rest. Lines that do not start with "day " are dropped.
        while ((nl = r.buffer.find('\n')) != std::string::npos) {
            const std::string line = r.buffer.substr(0, nl);
            r.buffer.erase(0, nl + 1);
            if (line.rfind("day ", 0) == 0) r.day = std::atoi(line.c_str() + 4);
        }
    }

    void reap() {
        // The index moves on only past workers that still run, because erasing an entry shifts the
        // next one into its place.
        for (size_t k = 0; k < running_.size();) {
            Running& r = running_[k];
            int status = 0;
            rusage usage{};
            // WNOHANG makes this return 0 for a worker that still runs. wait4 is used because it
            // also gives the processor time of this one child.
            const pid_t done = wait4(r.pid, &status, WNOHANG, &usage);
            if (done != r.pid) {
                ++k;
                continue;
            }
            timing_.cpuSeconds += double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                                  double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
            drain(r);
            if (r.out >= 0) close(r.out);
            // Copied first, since the erase below makes r invalid.
            const size_t job = r.job;
            // Must come before finished(). That may call fail() and so stopAll(), which would
            // otherwise signal and wait for a process number that has been collected and may
            // belong to another process by then.
            running_.erase(running_.begin() + long(k));
            finished(job, status);
        }
    }

    void finished(size_t job, int status) {
        // Ctrl-C in a terminal reaches the workers too, so one ended by it would otherwise be
        // reported as a crash.
        if (interrupted) fail("interrupted: no report was written");
        const std::string& name = jobs_[job].name;
        if (WIFSIGNALED(status)) {
            const int sig = WTERMSIG(status);
            fail(name + " crashed (signal " + std::to_string(sig) + ", " + strsignal(sig) +
                 "); no report was written" + detail(job));
        }
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            fail(name + " failed (exit code " + std::to_string(WEXITSTATUS(status)) +
                 "); no report was written" + detail(job));
        }
        std::error_code ec;
        // An exit code of 0 is not taken as proof of a result.
        if (!fs::exists(resultFile(job), ec))
            fail(name + " ended without its figures; no report was written" + detail(job));
        try {
            results_[job] = runFromJson(readText(resultFile(job)));
        } catch (const std::runtime_error& e) {
            fail(name + " gave figures that cannot be read (" + e.what() + "); no report was written");
        }
        // Printed in one piece after the seed has ended, so the logs of seeds running side by side
        // do not mix.
        if (jobs_[job].params.value("verbose", false)) std::fputs(readText(errFile(job)).c_str(), stderr);
        fs::remove(resultFile(job), ec);
        fs::remove(jobFile(job), ec);
        fs::remove(errFile(job), ec);
        doneDays_ += jobs_[job].days;
        ++done_;
    }

    std::string detail(size_t job) const {
        const std::string said = lastLines(readText(errFile(job)));
        return said.empty() ? "" : ":\n" + said;
    }

    void progress(bool last) {
        if (!showProgress_) return;
        const auto now = Clock::now();
        // At most about four updates a second, except for the last call, which clears the line.
        if (!last && now - shown_ < std::chrono::milliseconds(250)) return;
        shown_ = now;
        if (last) {
            std::fprintf(stderr, "\r\033[K");
            std::fflush(stderr);
            return;
        }
        long days = doneDays_;
        // "day N" counts as N - 1 days done, since day N is still being played. A worker that has
        // reported nothing has day 0, and the max keeps it from counting as minus one.
        for (const Running& r : running_) days += std::max(0, r.day - 1);
        const double elapsed = std::chrono::duration<double>(now - began_).count();
        std::string left = "estimating the time left";
        // Assumes the remaining days go at the average pace so far: 30 of 120 days in 10 s gives
        // 10 * 90 / 30, about 30 s left. The test on days also prevents a division by zero.
        if (days > 0 && elapsed > 1)
            left = "about " + duration(elapsed * double(totalDays_ - days) / double(days)) + " left";
        std::fprintf(stderr, "\r\033[Kseeds done: %zu of %zu, day %ld of %ld simulated, %s", done_,
                     jobs_.size(), days, totalDays_, left.c_str());
        std::fflush(stderr);
    }

    // Workers are stopped before the throw, so none is still writing in the work folder when the
    // caller removes it. The exit code is 130, the shell's usual one for Ctrl-C, after an
    // interrupt and 1 otherwise.
    [[noreturn]] void fail(const std::string& message) {
        stopAll();
        if (showProgress_) std::fprintf(stderr, "\r\033[K");
        throw CommandFailure(message, interrupted ? 130 : 1);
    }

    // Ends only the processes this pool started.
    void stopAll() {
        // All are signalled before any is waited for, so they shut down side by side. The wait has
        // no time limit and leaves no zombie behind.
        for (Running& r : running_) kill(r.pid, SIGTERM);
        for (Running& r : running_) {
            int status = 0;
            waitpid(r.pid, &status, 0);
            if (r.out >= 0) close(r.out);
        }
        // Makes a second call harmless, as when the destructor runs after fail().
        running_.clear();
    }

    const std::vector<SeedJob>& jobs_;
    int parallel_;
    fs::path work_;
    WorkerTiming& timing_;
    std::string program_;
    // Indexed by job and filled in whatever order the seeds end, which makes the returned order
    // independent of the number of processes.
    std::vector<std::optional<SimulationRun>> results_;
    std::vector<Running> running_;
    bool showProgress_;
    long totalDays_ = 0;
    long doneDays_ = 0;
    size_t done_ = 0;
    Clock::time_point began_;
    Clock::time_point shown_;
};

// The save a seed plays on, when it starts from a given one: a copy, so that the given file
// stays as it was.
void copyStartSave(const std::string& from, const std::string& to) {
    std::error_code ec;
    // Clears the destination with its side files first: copy_file refuses to overwrite, and SQLite
    // could apply an old journal or log to the new copy.
    for (const char* part : {"", "-journal", "-wal", "-shm"}) fs::remove(to + part, ec);
    // The write-ahead log is copied when there is one, because it can hold committed changes that
    // are not yet in the main file. The main file is always copied, so its absence is an error.
    for (const char* part : {"", "-wal"}) {
        if (*part && !fs::exists(from + part, ec)) continue;
        fs::copy_file(from + part, to + part, ec);
        if (ec)
            throw CommandFailure("cannot copy the save " + from + part + " to " + to + part + ": " +
                                 ec.message());
    }
}

void runOneSeed(const std::string& jobPath, const std::string& resultPath) {
    nlohmann::json params;
    try {
        params = nlohmann::json::parse(readText(jobPath));
    } catch (const nlohmann::json::exception& e) {
        throw CommandFailure(jobPath + ": not a simulation job: " + e.what());
    }
    // Set before the simulation starts, so that without --verbose the error file holds little but
    // the message a failure would quote.
    if (!params.value("verbose", false)) log::setMinimumLevel(LogLevel::Error);
    SimulationConfig c;
    try {
        // Keys read with at() must be present and those read with value() may be missing; a
        // missing key or a wrong type ends in the handler below as a bad job file.
        c.days = params.at("days").get<int>();
        const std::optional<PlayerKind> kind = playerKindNamed(params.at("player").get<std::string>());
        if (!kind) throw CommandFailure(jobPath + ": no such kind of player");
        c.player = *kind;
        c.seed = params.at("seed").get<uint64_t>();
        c.label = params.at("label").get<std::string>();
        c.settings.source = params.at("settingsSource").get<std::string>();
        c.settings.values = params.at("settings").get<std::map<std::string, std::string>>();
        c.assets = params.at("assets").get<std::string>();
        if (!params.at("firstLaunch").is_null()) {
            c.firstLaunch =
                DateTime::parseIso(params.at("firstLaunch").get<std::string>(), DateTimeKind::Local);
            if (!c.firstLaunch) throw CommandFailure(jobPath + ": the first launch is no local time");
        }
        c.savePath = params.at("savePath").get<std::string>();
        c.skipTutorial = params.value("skipTutorial", false);
        const std::string start = params.at("startSave").get<std::string>();
        // The copy must be in place before runSimulation() gets the save path.
        if (!start.empty()) copyStartSave(start, c.savePath);
    } catch (const nlohmann::json::exception& e) {
        throw CommandFailure(jobPath + ": not a simulation job: " + e.what());
    }
    int shown = 0;
    c.progress = [&shown](int day) {
        // Prints a day once however often it is reported. The flush is needed because stdout is a
        // pipe here and would otherwise hold the lines back until its buffer filled.
        if (day == shown) return;
        shown = day;
        std::printf("day %d\n", day);
        std::fflush(stdout);
    };
    SimulationRun run;
    try {
        run = runSimulation(c);
    } catch (const SimulationError& e) {
        throw CommandFailure(e.what());
    }
    // Written aside and renamed: a result file is always a whole one.
    const std::string partial = resultPath + ".partial";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out << runToJson(run);
        // Closed before the check, so that an error from writing out the last buffer is noticed as
        // well.
        out.close();
        if (!out) throw CommandFailure("cannot write " + partial);
    }
    std::error_code ec;
    fs::rename(partial, resultPath, ec);
    if (ec) throw CommandFailure("cannot write " + resultPath + ": " + ec.message());
}

}  // namespace

std::vector<SimulationRun> runSeedJobs(const std::vector<SeedJob>& jobs, int parallel,
                                       const fs::path& workFolder, WorkerTiming& timing) {
    // Without jobs no folder is made and the timing stays as the caller set it.
    if (jobs.empty()) return {};
    std::error_code ec;
    fs::create_directories(workFolder, ec);
    if (ec) throw CommandFailure("cannot make the folder " + workFolder.string() + ": " + ec.message());
    Pool pool(jobs, parallel, workFolder, timing);
    return pool.run();
}

void addSimulateSeedCommand(CLI::App& app) {
    auto job = std::make_shared<std::string>();
    auto result = std::make_shared<std::string>();
    CLI::App* cmd = app.add_subcommand("simulate-seed", "One seed of `simulate`, run by it");
    // Not for people: `simulate` starts it.
    cmd->group("");
    cmd->add_option("job", *job, "The job file")->required();
    cmd->add_option("result", *result, "Where the figures go")->required();
    cmd->callback([job, result] {
        // Repeated here so that a seed started by hand reads its local times just as one started
        // by simulate does.
        setenv("TZ", "UTC", 1);
        tzset();
        runOneSeed(*job, *result);
    });
}

}  // namespace pawvilla
