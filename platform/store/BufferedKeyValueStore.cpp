/*
 * Getters read the in-memory map alone; the setters go through setValue, which updates that map
 * and notes the key in pending_. commit hands the whole of pending_ to the backend's persist and
 * empties it only on success. A key has one pending entry at most, so the last change wins:
 * setting 1, setting 2 and then deleting leaves a single deletion. A backend fills the map through
 * loadCommitted, which leaves nothing pending.
 */
#include "platform/store/BufferedKeyValueStore.h"

#include <cstring>

namespace pawvilla {

const char* describeCommitProblem(CommitProblem problem) {
    switch (problem) {
        case CommitProblem::DiskFull:
            return "the disk is full";
        case CommitProblem::NotWritable:
            return "the save cannot be written";
        case CommitProblem::DiskError:
            return "a disk error";
        case CommitProblem::None:
            break;
    }
    return "no problem";
}

bool sameStoredValue(const StoredValue& a, const StoredValue& b) {
    if (a.index() != b.index()) return false;
    // Compared by bits, since == finds a NaN unequal to itself, and setValue would then record a
    // change each time the same NaN is set.
    if (const auto* fa = std::get_if<float>(&a)) {
        float fb = std::get<float>(b);
        return std::memcmp(fa, &fb, sizeof(float)) == 0;
    }
    return a == b;
}

int32_t BufferedKeyValueStore::getInt(const std::string& key, int32_t defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    // A value of another type counts as missing and is not converted: getInt on a key that holds
    // 2.0f gives defaultValue.
    const auto* v = std::get_if<int32_t>(&it->second);
    return v ? *v : defaultValue;
}

float BufferedKeyValueStore::getFloat(const std::string& key, float defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const auto* v = std::get_if<float>(&it->second);
    return v ? *v : defaultValue;
}

std::string BufferedKeyValueStore::getString(const std::string& key, const std::string& defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const auto* v = std::get_if<std::string>(&it->second);
    return v ? *v : defaultValue;
}

void BufferedKeyValueStore::setInt(const std::string& key, int32_t value) {
    setValue(key, value);
}
void BufferedKeyValueStore::setFloat(const std::string& key, float value) {
    setValue(key, value);
}
void BufferedKeyValueStore::setString(const std::string& key, const std::string& value) {
    setValue(key, value);
}

void BufferedKeyValueStore::setValue(const std::string& key, const StoredValue& value) {
    auto it = values_.find(key);
    // The game rewrites many values every frame with what they already hold; only real changes
    // should cost a write.
    if (it != values_.end() && sameStoredValue(it->second, value)) return;
    values_[key] = value;
    pending_.writes[key] = value;
}

std::optional<StoredValue> BufferedKeyValueStore::value(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

bool BufferedKeyValueStore::hasKey(const std::string& key) const {
    return values_.count(key) != 0;
}

void BufferedKeyValueStore::deleteKey(const std::string& key) {
    values_.erase(key);
    // Recorded even when the key was not in memory: the backend may hold a row it could not read.
    pending_.writes[key] = std::nullopt;
}

void BufferedKeyValueStore::deleteAll() {
    values_.clear();
    // Changes from before the erase must go, because persist erases first and writes afterwards;
    // left here, they would come back.
    pending_.writes.clear();
    pending_.eraseAll = true;
}

std::map<std::string, StoredValue> BufferedKeyValueStore::all() const {
    return {values_.begin(), values_.end()};
}

bool BufferedKeyValueStore::commit() {
    // With nothing changed, persist is not called, so an idle frame costs the backend nothing.
    if (pending_.empty()) return true;
    if (!persist(pending_)) return false;
    pending_ = {};
    return true;
}

void BufferedKeyValueStore::loadCommitted(std::map<std::string, StoredValue> values) {
    values_.clear();
    values_.reserve(values.size());
    // Keys in a map are const and get copied; the values can be moved.
    for (auto& [key, value] : values) values_.emplace(key, std::move(value));
    pending_ = {};
}

}  // namespace pawvilla
