/*
 * Values move in two steps: a successful fetch parks them in fetched_, and activate() moves them
 * to active_, where reads look before the defaults. Until then a finished fetch changes nothing
 * the game reads.
 */
#include "platform/remote/RemoteSettingsBase.h"

#include <utility>

namespace pawvilla {

void RemoteSettingsBase::setDefaults(const std::map<std::string, std::string>& defaults) {
    std::lock_guard lock(mutex_);
    defaults_ = defaults;
}

FetchStatus RemoteSettingsBase::lastFetchStatus() const {
    std::lock_guard lock(mutex_);
    return status_;
}

bool RemoteSettingsBase::activate() {
    std::lock_guard lock(mutex_);
    if (!fetched_) return false;
    // The fetched document replaces the active one whole: a key it no longer has falls back
    // to its default.
    active_ = std::move(*fetched_);
    // Moving from the optional leaves it engaged; without the reset a second activate() would
    // replace the active values with the moved-from map.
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
    // Also drops values of an earlier successful fetch that were never activated.
    fetched_.reset();
    status_ = FetchStatus::Failure;
    return status_;
}

}  // namespace pawvilla
