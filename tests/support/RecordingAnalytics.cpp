/*
 * Appends events to one list and answers each question by scanning it.
 */
#include "tests/support/RecordingAnalytics.h"

namespace pawvilla {

void RecordingAnalytics::logEvent(const std::string& name, const AnalyticsParams& params) {
    // Turning collection off drops new events but keeps those already recorded.
    if (enabled_) events_.push_back({name, params});
}

int RecordingAnalytics::count(const std::string& name) const {
    int n = 0;
    for (const auto& e : events_) n += e.name == name;
    return n;
}

// The pointer leads into events_, so use it before the next logEvent or clear, which can
// invalidate it.
const RecordedEvent* RecordingAnalytics::last(const std::string& name) const {
    for (auto it = events_.rbegin(); it != events_.rend(); ++it)
        if (it->name == name) return &*it;
    return nullptr;
}

std::vector<std::string> RecordingAnalytics::names() const {
    std::vector<std::string> out;
    for (const auto& e : events_) out.push_back(e.name);
    return out;
}

}  // namespace pawvilla
