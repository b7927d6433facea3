#pragma once
// A key-value store that keeps every value in memory and remembers what changed since the last
// commit, so a backend only has to make one batch of changes durable at a time.
#include <map>
#include <optional>
#include <string>
#include <unordered_map>

#include "platform/KeyValueStore.h"

namespace pawvilla {

// The changes made since the last successful commit. When `eraseAll` is set, every key that was
// stored before is gone and `writes` holds only what was written after the erase.
struct PendingChanges {
    bool eraseAll = false;
    std::map<std::string, std::optional<StoredValue>> writes;  // no value: the key was deleted

    bool empty() const { return !eraseAll && writes.empty(); }
};

// True when both hold the same type and the same bits (so -0.0f differs from 0.0f and a NaN
// equals itself).
bool sameStoredValue(const StoredValue& a, const StoredValue& b);

class BufferedKeyValueStore : public KeyValueStore {
public:
    int32_t getInt(const std::string& key, int32_t defaultValue = 0) const override;
    float getFloat(const std::string& key, float defaultValue = 0.0f) const override;
    std::string getString(const std::string& key, const std::string& defaultValue = "") const override;

    void setInt(const std::string& key, int32_t value) override;
    void setFloat(const std::string& key, float value) override;
    void setString(const std::string& key, const std::string& value) override;

    bool hasKey(const std::string& key) const override;
    void deleteKey(const std::string& key) override;
    void deleteAll() override;

    std::map<std::string, StoredValue> all() const override;

    bool commit() override;
    bool hasPendingChanges() const override { return !pending_.empty(); }

    // Writes a value of any of the three types.
    void setValue(const std::string& key, const StoredValue& value);
    std::optional<StoredValue> value(const std::string& key) const;
    const PendingChanges& pendingChanges() const { return pending_; }

protected:
    // Makes `changes` durable as one step. On false nothing of them may have become durable; they
    // stay pending and the next commit tries again with whatever was added meanwhile.
    virtual bool persist(const PendingChanges& changes) = 0;
    // Replaces the contents with values that are already durable (nothing becomes pending).
    void loadCommitted(std::map<std::string, StoredValue> values);

private:
    // Looked up many times a frame with keys that share long prefixes ("cat_last_visit_..."):
    // hashed, not ordered. `all()` sorts a copy for the few callers that list the save.
    std::unordered_map<std::string, StoredValue> values_;
    PendingChanges pending_;
};

}  // namespace pawvilla
