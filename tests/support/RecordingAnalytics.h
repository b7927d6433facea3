#pragma once
// Keeps every event reported while collection is on, in order.
#include <string>
#include <vector>

#include "platform/Analytics.h"

namespace pawvilla {

struct RecordedEvent {
    std::string name;
    AnalyticsParams params;
};

class RecordingAnalytics : public Analytics {
public:
    void logEvent(const std::string& name, const AnalyticsParams& params = {}) override;
    void setCollectionEnabled(bool enabled) override { enabled_ = enabled; }
    bool collectionEnabled() const { return enabled_; }
    void setUserId(const std::string& userId) override { userId_ = userId; }
    const std::string& userId() const { return userId_; }

    const std::vector<RecordedEvent>& events() const { return events_; }
    int count(const std::string& name) const;
    // The latest event of that name, or null.
    const RecordedEvent* last(const std::string& name) const;
    std::vector<std::string> names() const;
    void clear() { events_.clear(); }

private:
    std::vector<RecordedEvent> events_;
    bool enabled_ = true;
    std::string userId_;
};

}  // namespace pawvilla
