/*
 * Starts a child program with posix_spawn, sends its output to two files and tracks it by polling.
 * The exit status can be collected from the system just once, so running() stores it when it first
 * sees the end, and the other methods rely on that stored value. Signals, waiting and the
 * destructor all go through running().
 */
#include "tests/support/BackgroundProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <ctime>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

extern char** environ;

namespace pawvilla {
namespace {

// A file that cannot be opened gives an empty string.
std::string contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Exit code 3 gives 3, and death by SIGKILL (9) gives 137.
int decode(int status) {
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return -1;
}

}  // namespace

BackgroundProcess::BackgroundProcess(const std::vector<std::string>& argv, const std::string& outputPrefix,
                                     const std::vector<std::pair<std::string, std::string>>& env)
    : outFile_(outputPrefix + ".out"), errFile_(outputPrefix + ".err") {
    std::map<std::string, std::string> vars;
    for (char** e = environ; *e; ++e) {
        std::string entry = *e;
        // Splits at the first equals sign, so A=b=c becomes the name A with the value b=c.
        auto eq = entry.find('=');
        if (eq != std::string::npos) vars[entry.substr(0, eq)] = entry.substr(eq + 1);
    }
    for (const auto& [k, v] : env) vars[k] = v;
    std::vector<std::string> envText;
    for (const auto& [k, v] : vars) envText.push_back(k + "=" + v);
    // These hold bare pointers into envText and argCopy, which must be complete by now and stay
    // unchanged until the spawn; a null pointer ends each list.
    std::vector<char*> envp, args;
    for (auto& e : envText) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::vector<std::string> argCopy = argv;
    for (auto& a : argCopy) args.push_back(a.data());
    args.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, outFile_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, errFile_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    // argv needs at least one entry, and its first must be a path, as posix_spawn does not search
    // PATH. Errors come back as the return value, not through errno.
    const int rc = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) throw std::runtime_error("cannot start " + argv[0] + ": " + std::strerror(rc));
    pid_ = pid;
}

BackgroundProcess::~BackgroundProcess() {
    if (running()) {
        ::kill(pid_t(pid_), SIGKILL);
        // Collects the killed child, so that it does not linger as a zombie.
        waitFor(std::chrono::seconds(5));
    }
}

void BackgroundProcess::signal(int sig) {
    // Once the child has been collected its pid may be given to another process, hence the check
    // first.
    if (running()) ::kill(pid_t(pid_), sig);
}

bool BackgroundProcess::running() {
    if (status_ || pid_ <= 0) return false;
    int status = 0;
    const pid_t r = waitpid(pid_t(pid_), &status, WNOHANG);
    if (r == pid_t(pid_)) {
        status_ = decode(status);
        return false;
    }
    // Zero means the child still runs; an error from waitpid counts as not running and leaves
    // status_ empty.
    return r == 0;
}

// Empty when the limit passes first; the child then runs on, and the call can be repeated.
std::optional<int> BackgroundProcess::waitFor(std::chrono::milliseconds limit) {
    eventually([this] { return !running(); }, limit);
    return status_;
}

std::string BackgroundProcess::out() const {
    return contents(outFile_);
}

std::string BackgroundProcess::err() const {
    return contents(errFile_);
}

}  // namespace pawvilla
