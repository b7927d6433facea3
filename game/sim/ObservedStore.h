#pragma once
// The save of a simulated player, watched while the game writes it: every write reaches the real
// store unchanged, and the writes the simulator measures (the visits in progress, the money jar,
// the food in the bowls) are reported with the value they replace.
#include <functional>
#include <memory>
#include <string>

#include "platform/KeyValueStore.h"

namespace pawvilla {

class ObservedStore : public KeyValueStore {
public:
    // (key, text before, text after) for string writes, (key, value before, value after) for floats.
    using StringWatcher = std::function<void(const std::string&, const std::string&, const std::string&)>;
    using FloatWatcher = std::function<void(const std::string&, float, float)>;

    explicit ObservedStore(std::shared_ptr<KeyValueStore> inner) : inner_(std::move(inner)) {}

    // Writes of strings under exactly `key`, and of floats under keys that start with `prefix`.
    void watchString(std::string key, StringWatcher watcher);
    void watchFloats(std::string prefix, FloatWatcher watcher);

    KeyValueStore& inner() { return *inner_; }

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
    bool hasPendingChanges() const override;

private:
    std::shared_ptr<KeyValueStore> inner_;
    std::map<std::string, StringWatcher> strings_;
    std::string floatPrefix_;
    FloatWatcher floats_;
};

}  // namespace pawvilla
