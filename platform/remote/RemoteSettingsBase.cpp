/*
 * Keeps settings in three layers behind one mutex: registered defaults, a fetched set waiting for
 * activation, and the active set. A source calls beginFetch, then fetchSucceeded or fetchFailed,
 * and fetched values reach readers only once activate moves them across. Reads look in the active
 * set first, then in the defaults.
 */
#include "platform/remote/RemoteSettingsBase.h"

#include <utility>

#include "base/Log.h"

namespace pawvilla {
namespace {

// A served value as a log line may show it: short, and without anything that could break the line.
std::string printable(const std::string& value) {
    constexpr size_t kShown = 80;
    std::string out;
    for (size_t i = 0; i < value.size() && i < kShown; ++i) {
        const unsigned char c = static_cast<unsigned char>(value[i]);
        out += (c < 0x20 || c == 0x7f) ? '?' : char(c);
    }
    if (value.size() > kShown) out += "...";
    return out;
}

}  // namespace

void RemoteSettingsBase::setDefaults(const std::map<std::string, std::string>& defaults) {
    std::lock_guard lock(mutex_);
    defaults_ = defaults;
}

FetchStatus RemoteSettingsBase::lastFetchStatus() const {
    std::lock_guard lock(mutex_);
    return status_;
}

void RemoteSettingsBase::setValueCheck(SettingValueCheck check) {
    std::lock_guard lock(mutex_);
    check_ = std::move(check);
}

bool RemoteSettingsBase::activate() {
    std::lock_guard lock(mutex_);
    // Also the result of a second call after one fetch, since activation empties fetched_.
    if (!fetched_) return false;
    if (check_) {
        for (auto it = fetched_->begin(); it != fetched_->end();) {
            // Runs with mutex_ held, so the check must not call back into this object: the mutex
            // is not recursive. A returned reason drops that one key and leaves the others.
            if (auto why = check_(it->first, it->second)) {
                auto d = defaults_.find(it->first);
                log::warning("Remote setting \"" + it->first + "\" served as \"" + printable(it->second) +
                             "\" is " + *why + "; it keeps its default" +
                             (d == defaults_.end() ? std::string() : " \"" + d->second + "\""));
                it = fetched_->erase(it);
            } else {
                ++it;
            }
        }
    }
    // The fetched document replaces the active one whole: a key it no longer has falls back
    // to its default.
    active_ = std::move(*fetched_);
    fetched_.reset();
    return true;
}

std::optional<std::string> RemoteSettingsBase::getString(const std::string& key) const {
    std::lock_guard lock(mutex_);
    if (auto it = active_.find(key); it != active_.end()) return it->second;
    if (auto it = defaults_.find(key); it != defaults_.end()) return it->second;
    return std::nullopt;
}

std::map<std::string, std::string> RemoteSettingsBase::activeValues() const {
    std::lock_guard lock(mutex_);
    return active_;
}

void RemoteSettingsBase::beginFetch() {
    std::lock_guard lock(mutex_);
    // Values from an earlier fetch stay in fetched_ and can still be activated while this one is
    // pending.
    status_ = FetchStatus::Pending;
}

FetchStatus RemoteSettingsBase::fetchSucceeded(std::map<std::string, std::string> values) {
    std::lock_guard lock(mutex_);
    fetched_ = std::move(values);
    status_ = FetchStatus::Success;
    return status_;
}

FetchStatus RemoteSettingsBase::fetchFailed() {
    std::lock_guard lock(mutex_);
    // Also discards an earlier successful fetch that was never activated, so activate then returns
    // false.
    fetched_.reset();
    status_ = FetchStatus::Failure;
    return status_;
}

}  // namespace pawvilla
