#pragma once
// Runs other programs of the system by their argument list, never through a shell, so no text
// the game passes along can change what runs. Tests put a fake in its place.
#include <string>
#include <vector>

namespace pawvilla {

struct CommandResult {
    // The program's exit code; -1 when it could not be started or did not end normally.
    int exitCode = -1;
    std::string output;  // what it wrote on its standard output
};

class CommandRunner {
public:
    virtual ~CommandRunner() = default;
    // Runs the program to its end.
    virtual CommandResult run(const std::vector<std::string>& argv) = 0;
    // Starts the program on its own and does not wait for it. False when it could not start.
    virtual bool start(const std::vector<std::string>& argv) = 0;
};

// Starts programs with posix_spawnp; their standard error goes where the game's goes.
class ProcessRunner : public CommandRunner {
public:
    ~ProcessRunner() override;
    CommandResult run(const std::vector<std::string>& argv) override;
    bool start(const std::vector<std::string>& argv) override;

private:
    // Programs started and not yet seen to end.
    void reapFinished();
    std::vector<int> started_;
};

}  // namespace pawvilla
