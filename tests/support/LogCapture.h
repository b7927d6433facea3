#pragma once
// Collects log lines while it lives, then puts the default (stderr) sink back.
#include <memory>
#include <string>
#include <vector>

#include "base/Log.h"

namespace pawvilla {

struct LoggedLine {
    LogLevel level;
    std::string text;
};

class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LoggedLine> lines() const;
    // Lines whose text contains `part`.
    int count(const std::string& part) const;
    bool contains(const std::string& part) const { return count(part) > 0; }
    void clear();

private:
    struct State;
    std::shared_ptr<State> state_;  // shared with the installed sink
};

}  // namespace pawvilla
