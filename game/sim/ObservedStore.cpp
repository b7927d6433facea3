/*
 * Passes every call on to the wrapped store and, for watched writes, then calls a watcher with the
 * key, the value held before and the value written. Strings are matched by their whole key, floats
 * by one shared key prefix. Reads, integer writes and deletions pass through without a report.
 */
#include "game/sim/ObservedStore.h"

namespace pawvilla {

void ObservedStore::watchString(std::string key, StringWatcher watcher) {
    strings_[std::move(key)] = std::move(watcher);
}

// There is one float watcher: a second call replaces both the prefix and the watcher.
void ObservedStore::watchFloats(std::string prefix, FloatWatcher watcher) {
    floatPrefix_ = std::move(prefix);
    floats_ = std::move(watcher);
}

int32_t ObservedStore::getInt(const std::string& key, int32_t defaultValue) const {
    return inner_->getInt(key, defaultValue);
}

float ObservedStore::getFloat(const std::string& key, float defaultValue) const {
    return inner_->getFloat(key, defaultValue);
}

std::string ObservedStore::getString(const std::string& key, const std::string& defaultValue) const {
    return inner_->getString(key, defaultValue);
}

void ObservedStore::setInt(const std::string& key, int32_t value) {
    inner_->setInt(key, value);
}

void ObservedStore::setFloat(const std::string& key, float value) {
    if (floats_ && key.compare(0, floatPrefix_.size(), floatPrefix_) == 0) {
        // The old value must be read before the write replaces it; a key without a value counts as
        // 0. The watcher runs last, so it finds the new value in the store.
        const float before = inner_->getFloat(key, 0.0f);
        inner_->setFloat(key, value);
        floats_(key, before, value);
        return;
    }
    inner_->setFloat(key, value);
}

void ObservedStore::setString(const std::string& key, const std::string& value) {
    if (auto it = strings_.find(key); it != strings_.end()) {
        const std::string before = inner_->getString(key, "");
        inner_->setString(key, value);
        it->second(key, before, value);
        return;
    }
    inner_->setString(key, value);
}

bool ObservedStore::hasKey(const std::string& key) const {
    return inner_->hasKey(key);
}

void ObservedStore::deleteKey(const std::string& key) {
    inner_->deleteKey(key);
}

void ObservedStore::deleteAll() {
    inner_->deleteAll();
}

std::map<std::string, StoredValue> ObservedStore::all() const {
    return inner_->all();
}

bool ObservedStore::commit() {
    return inner_->commit();
}

bool ObservedStore::hasPendingChanges() const {
    return inner_->hasPendingChanges();
}

}  // namespace pawvilla
