/*
 * Stands in for a remote source with values, mode and completion chosen by the caller. fetch()
 * copies the mode and values under the lock and then either reports at once or parks `done` until
 * completeHeld(). This class has its own mutex, separate from the base class's, and releases it
 * before reporting, so a completion may call back into the object.
 */
#include "platform/remote/MemoryRemoteSettings.h"

#include <thread>
#include <utility>

namespace pawvilla {

void MemoryRemoteSettings::serve(std::map<std::string, std::string> values) {
    std::lock_guard lock(mutex_);
    served_ = std::move(values);
}

void MemoryRemoteSettings::setMode(Mode mode) {
    std::lock_guard lock(mutex_);
    mode_ = mode;
}

void MemoryRemoteSettings::activateValues(std::map<std::string, std::string> values) {
    // Passes a copy, as the values are moved into the base class next. Later fetches return the
    // same values.
    serve(values);
    fetchSucceeded(std::move(values));
    activate();
}

void MemoryRemoteSettings::setDefaults(const std::map<std::string, std::string>& defaults) {
    {
        std::lock_guard lock(mutex_);
        defaults_ = defaults;
    }
    RemoteSettingsBase::setDefaults(defaults);
}

void MemoryRemoteSettings::fetch(std::function<void(FetchStatus)> done) {
    Mode mode;
    std::map<std::string, std::string> served;
    {
        std::lock_guard lock(mutex_);
        ++fetches_;
        mode = mode_;
        served = served_;
        if (mode == Mode::Hold) held_ = std::move(done);
    }
    beginFetch();
    if (mode == Mode::Hold) return;
    const FetchStatus status = mode == Mode::Succeed ? fetchSucceeded(std::move(served)) : fetchFailed();
    if (done) done(status);
}

bool MemoryRemoteSettings::completeHeld(bool success, bool onWorkerThread) {
    std::function<void(FetchStatus)> done;
    std::map<std::string, std::string> served;
    {
        std::lock_guard lock(mutex_);
        if (!held_) return false;
        done = std::move(held_);
        held_ = nullptr;
        // Read at completion, so values served while the fetch was held are the ones delivered.
        served = served_;
    }
    auto finish = [this, success, &done, &served] {
        const FetchStatus status = success ? fetchSucceeded(std::move(served)) : fetchFailed();
        done(status);
    };
    if (onWorkerThread) {
        // `finish` refers to locals of this call; joining here keeps them alive until the report
        // is done.
        std::thread(finish).join();
    } else {
        finish();
    }
    return true;
}

bool MemoryRemoteSettings::hasHeldFetch() const {
    std::lock_guard lock(mutex_);
    return static_cast<bool>(held_);
}

int MemoryRemoteSettings::fetchCount() const {
    std::lock_guard lock(mutex_);
    return fetches_;
}

std::map<std::string, std::string> MemoryRemoteSettings::registeredDefaults() const {
    std::lock_guard lock(mutex_);
    return defaults_;
}

}  // namespace pawvilla
