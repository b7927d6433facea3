#pragma once
// A program started in the background, for tests that need two programs at once or send one a
// signal: its output goes to files, and the test waits for it with a time limit.
#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace pawvilla {

class BackgroundProcess {
public:
    // `env` entries are added to the current environment, replacing variables of the same name.
    BackgroundProcess(const std::vector<std::string>& argv, const std::string& outputPrefix,
                      const std::vector<std::pair<std::string, std::string>>& env = {});
    // Kills it (SIGKILL) when it still runs.
    ~BackgroundProcess();
    BackgroundProcess(const BackgroundProcess&) = delete;
    BackgroundProcess& operator=(const BackgroundProcess&) = delete;

    long pid() const { return pid_; }
    void signal(int sig);
    // The exit status once it ended within `limit`: an exit code, or 128 + the signal that ended it.
    std::optional<int> waitFor(std::chrono::milliseconds limit);
    bool running();
    std::string out() const;
    std::string err() const;

private:
    long pid_ = -1;
    std::optional<int> status_;
    std::string outFile_, errFile_;
};

// Polls `condition` until it holds or `limit` passes.
template <typename Condition>
bool eventually(Condition condition, std::chrono::milliseconds limit) {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < until) {
        if (condition()) return true;
        struct timespec pause = {0, 20'000'000};
        nanosleep(&pause, nullptr);
    }
    return condition();
}

}  // namespace pawvilla
