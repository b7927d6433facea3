/*
 * Redirects log lines into a list guarded by a mutex, so tests can read it while other threads
 * log.
 */
#include "tests/support/LogCapture.h"

#include <mutex>

namespace pawvilla {

struct LogCapture::State {
    mutable std::mutex mutex;
    std::vector<LoggedLine> lines;
};

LogCapture::LogCapture() : state_(std::make_shared<State>()) {
    // The sink holds its own reference to the state, so the list lives as long as the sink does.
    log::setSink([state = state_](LogLevel level, const std::string& text) {
        std::lock_guard lock(state->mutex);
        state->lines.push_back({level, text});
    });
}

LogCapture::~LogCapture() {
    // Captures do not nest: ending one removes whatever sink is installed at that moment.
    log::setSink({});
}

std::vector<LoggedLine> LogCapture::lines() const {
    std::lock_guard lock(state_->mutex);
    return state_->lines;
}

int LogCapture::count(const std::string& part) const {
    std::lock_guard lock(state_->mutex);
    int n = 0;
    for (const auto& l : state_->lines) n += l.text.find(part) != std::string::npos;
    return n;
}

void LogCapture::clear() {
    std::lock_guard lock(state_->mutex);
    state_->lines.clear();
}

}  // namespace pawvilla
