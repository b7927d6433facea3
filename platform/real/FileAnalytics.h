#pragma once
// Analytics kept on this machine: one JSON object per line in analytics.jsonl in the data folder,
// {"time": "...", "event": name, "params": {...}}. Nothing is sent anywhere.
#include <cstdio>
#include <memory>
#include <mutex>
#include <string>

#include "platform/Analytics.h"
#include "platform/Clock.h"

namespace pawvilla {

class FileAnalytics : public Analytics {
public:
    FileAnalytics(const std::string& dataFolder, std::shared_ptr<Clock> clock);
    ~FileAnalytics() override;
    FileAnalytics(const FileAnalytics&) = delete;
    FileAnalytics& operator=(const FileAnalytics&) = delete;

    void logEvent(const std::string& name, const AnalyticsParams& params = {}) override;
    void setCollectionEnabled(bool enabled) override;
    bool collectionEnabled() const;

    const std::string& path() const { return path_; }

private:
    std::string path_;
    std::shared_ptr<Clock> clock_;
    mutable std::mutex mutex_;
    std::FILE* file_ = nullptr;
    bool enabled_ = true;
    bool failed_ = false;  // reported once
};

}  // namespace pawvilla
