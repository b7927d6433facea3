#pragma once
// Runs a program to its end with the given standard input and collects what it printed.
#include <string>
#include <utility>
#include <vector>

namespace pawvilla {

struct ProcessResult {
    int exitCode = -1;  // when it exited
    int signal = 0;     // when a signal ended it (a crash)
    std::string out;
    std::string err;
};

// `env` entries are added to the current environment, replacing variables of the same name.
ProcessResult runProcess(const std::vector<std::string>& argv, const std::string& input = "",
                         const std::vector<std::pair<std::string, std::string>>& env = {});

}  // namespace pawvilla
