/*
 * Appends each event to a local file as one line of JSON. One mutex guards the switch, the file
 * handle and the failure flag, so events from several threads do not mix within a line.
 */
#include "platform/real/FileAnalytics.h"

#include <nlohmann/json.hpp>

#include "base/Log.h"

namespace pawvilla {

FileAnalytics::FileAnalytics(const std::string& dataFolder, std::shared_ptr<Clock> clock)
    : path_(dataFolder + "/analytics.jsonl"), clock_(std::move(clock)) {}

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

void FileAnalytics::logEvent(const std::string& name, const AnalyticsParams& params) {
    std::lock_guard lock(mutex_);
    // After one failed open, later events are dropped without another attempt or warning.
    if (!enabled_ || failed_) return;
    if (!file_) {
        // The file is opened at the first event, so none is created while collection is off.
        // Append mode keeps the lines of earlier runs.
        file_ = std::fopen(path_.c_str(), "ae");
        if (!file_) {
            failed_ = true;
            log::warning("cannot write analytics to " + path_);
            return;
        }
    }
    nlohmann::ordered_json line;
    line["time"] = clock_ ? clock_->now().toIsoString() : std::string();
    line["event"] = name;
    line["params"] = nlohmann::ordered_json::object();
    for (const auto& [k, v] : params) line["params"][k] = v;
    // Parameters are free text; bytes that are not UTF-8 are replaced rather than lose the event.
    std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    std::fwrite(text.data(), 1, text.size(), file_);
    // Flushing after each event hands it to the system at once, so a later crash of the game does
    // not lose it.
    std::fflush(file_);
}

}  // namespace pawvilla
