#pragma once
// Analytics kept on this machine: one JSON object per line in analytics.jsonl in the state folder,
// {"time": "...", "event": name, "params": {...}}. Nothing is sent anywhere. The log never grows
// past its cap: the line that would pass it first moves the file to analytics.1.jsonl (replacing
// the one kept before), so at most the cap twice over stays on disk.
#include <cstdint>
#include <cstdio>
#include <memory>
#include <mutex>
#include <string>

#include "platform/Analytics.h"
#include "platform/Clock.h"

namespace pawvilla {

class FileAnalytics : public Analytics {
public:
    static constexpr std::uintmax_t kDefaultMaxBytes = 1024 * 1024;

    FileAnalytics(const std::string& folder, std::shared_ptr<Clock> clock,
                  std::uintmax_t maxBytes = kDefaultMaxBytes);
    ~FileAnalytics() override;
    FileAnalytics(const FileAnalytics&) = delete;
    FileAnalytics& operator=(const FileAnalytics&) = delete;

    void logEvent(const std::string& name, const AnalyticsParams& params = {}) override;
    void setUserId(const std::string& userId) override;
    void setCollectionEnabled(bool enabled) override;
    bool collectionEnabled() const;

    const std::string& path() const { return path_; }
    // Where the lines before the last rotation are kept.
    std::string previousPath() const;

private:
    bool open(const char* mode);

    std::string path_;
    std::shared_ptr<Clock> clock_;
    mutable std::mutex mutex_;
    std::uintmax_t maxBytes_;
    std::FILE* file_ = nullptr;
    std::uintmax_t size_ = 0;  // of the open file
    std::string userId_;
    bool enabled_ = true;
    bool failed_ = false;  // reported once
};

}  // namespace pawvilla
