/*
 * Starts programs in two ways. run collects the output through a pipe and waits for the end; start
 * detaches the program and only remembers its pid in started_, which reapFinished clears at the
 * next start and in the destructor. Both give the program an empty standard input.
 */
#include "platform/real/CommandRunner.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

extern char** environ;

namespace pawvilla {
namespace {

// The pointers borrow the strings' memory, so argv must outlive the result and stay unchanged. The
// closing null marks the end of the list.
std::vector<char*> argvOf(const std::vector<std::string>& argv) {
    std::vector<char*> out;
    for (const auto& a : argv) out.push_back(const_cast<char*>(a.c_str()));
    out.push_back(nullptr);
    return out;
}

int waitFor(pid_t pid) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) return -1;
    // A program killed by a signal has no exit code and gives -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

CommandResult ProcessRunner::run(const std::vector<std::string>& argv) {
    CommandResult result;
    if (argv.empty()) return result;
    int pipeFds[2];
    // Close-on-exec keeps both pipe ends out of the program; the copy made on its standard output
    // does not carry the flag.
    if (pipe2(pipeFds, O_CLOEXEC) != 0) return result;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    auto args = argvOf(argv);
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While this process held the write end open, the read loop would never see the end of the
    // output.
    close(pipeFds[1]);
    if (rc != 0) {
        close(pipeFds[0]);
        return result;
    }
    char buffer[4096];
    for (;;) {
        const ssize_t n = read(pipeFds[0], buffer, sizeof buffer);
        if (n > 0) {
            result.output.append(buffer, size_t(n));
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else {
            break;
        }
    }
    close(pipeFds[0]);
    // Waited for only after the output is drained: a program that filled the pipe would block and
    // never end.
    result.exitCode = waitFor(pid);
    return result;
}

bool ProcessRunner::start(const std::vector<std::string>& argv) {
    reapFinished();
    if (argv.empty()) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // Its own session: it lives on when the game closes.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
    auto args = argvOf(argv);
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, args[0], &actions, &attributes, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    if (rc != 0) return false;
    started_.push_back(pid);
    return true;
}

void ProcessRunner::reapFinished() {
    std::erase_if(started_, [](pid_t pid) {
        int status = 0;
        // 0 means still running, so the pid stays. A pid or an error means there is nothing left
        // to wait for.
        return waitpid(pid, &status, WNOHANG) != 0;
    });
}

ProcessRunner::~ProcessRunner() {
    reapFinished();
}

}  // namespace pawvilla
