/*
 * Turns each event into one JSON line and appends it to a log that is opened on the first event,
 * so a run without events makes no file. The file handle, its size, the user id and the flags are
 * shared state, and the public methods that use them take the mutex. When a line would pass the
 * cap, the log is closed, renamed and opened anew before the line is written.
 */
#include "platform/real/FileAnalytics.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "base/Log.h"

namespace pawvilla {

FileAnalytics::FileAnalytics(const std::string& folder, std::shared_ptr<Clock> clock, std::uintmax_t maxBytes)
    : path_(folder + "/analytics.jsonl"), clock_(std::move(clock)), maxBytes_(maxBytes) {}

// Swaps the ending: "/s/analytics.jsonl" becomes "/s/analytics.1.jsonl". It relies on path_ ending
// in ".jsonl", as the constructor makes it.
std::string FileAnalytics::previousPath() const {
    return path_.substr(0, path_.size() - std::string(".jsonl").size()) + ".1.jsonl";
}

FileAnalytics::~FileAnalytics() {
    if (file_) std::fclose(file_);
}

void FileAnalytics::setCollectionEnabled(bool enabled) {
    std::lock_guard lock(mutex_);
    enabled_ = enabled;
}

bool FileAnalytics::collectionEnabled() const {
    std::lock_guard lock(mutex_);
    return enabled_;
}

// Called with mutex_ held. A failure sets failed_ for good, so later events return at once instead
// of trying and warning again.
bool FileAnalytics::open(const char* mode) {
    file_ = std::fopen(path_.c_str(), mode);
    if (!file_) {
        failed_ = true;
        log::warning("cannot write analytics to " + path_);
        return false;
    }
    std::error_code ec;
    // Appending continues an earlier run's log, so its bytes must count towards the cap too.
    size_ = std::filesystem::file_size(path_, ec);
    if (ec) size_ = 0;
    return true;
}

void FileAnalytics::setUserId(const std::string& userId) {
    std::lock_guard lock(mutex_);
    userId_ = userId;
}

void FileAnalytics::logEvent(const std::string& name, const AnalyticsParams& params) {
    std::lock_guard lock(mutex_);
    if (!enabled_ || failed_) return;
    nlohmann::ordered_json line;
    line["time"] = clock_ ? clock_->now().toIsoString() : std::string();
    line["event"] = name;
    if (!userId_.empty()) line["user"] = userId_;
    line["params"] = nlohmann::ordered_json::object();
    for (const auto& [k, v] : params) line["params"][k] = v;
    // Parameters are free text; bytes that are not UTF-8 are replaced rather than lose the event.
    std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    if (!file_ && !open("ae")) return;
    // With a cap of 1048576 and 1048500 bytes written, a line of 100 bytes rotates first. An empty
    // log is not rotated, as that would replace the kept one with nothing.
    if (size_ > 0 && size_ + text.size() > maxBytes_) {
        std::fclose(file_);
        file_ = nullptr;
        std::error_code ec;
        std::filesystem::rename(path_, previousPath(), ec);
        // A log that cannot be moved aside starts over rather than pass its cap.
        if (ec) log::warning("cannot rotate the analytics log " + path_ + ": " + ec.message());
        // After a rename the path is free and appending creates a new file; after a failed one "w"
        // empties the old file. The "e" keeps child processes from inheriting it.
        if (!open(ec ? "we" : "ae")) return;
    }
    std::fwrite(text.data(), 1, text.size(), file_);
    // Flushed per event, so a crash of the game does not lose lines still in the buffer.
    std::fflush(file_);
    size_ += text.size();
}

}  // namespace pawvilla
