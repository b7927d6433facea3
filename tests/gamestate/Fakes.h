/*
 * Replaces the process-wide platform with services a test can set by hand. TestServices keeps
 * shared pointers to the same store, clock and app facts it installs, so a value written through
 * them is what the tested code reads next. It must outlive the code under test, since its
 * destructor puts the saved platform back. LocalZone does the same for the TZ variable, setting it
 * on construction and restoring it on destruction.
 */
#pragma once
// Small in-memory services for these tests: a map-backed store, a hand-set clock and fixed app
// facts, installed as the process-wide platform for the length of a test.
#include <cstdlib>
#include <ctime>
#include <map>
#include <memory>
#include <string>
#include <variant>

#include "platform/Platform.h"

namespace pawvilla::testing_data {

// Writes land in the public map at once, so commit() has nothing to do and there are never pending
// changes. Tests may read or fill the map directly.
class MapStore : public KeyValueStore {
public:
    int32_t getInt(const std::string& key, int32_t def = 0) const override { return get<int32_t>(key, def); }
    float getFloat(const std::string& key, float def = 0.0f) const override { return get<float>(key, def); }
    std::string getString(const std::string& key, const std::string& def = "") const override {
        return get<std::string>(key, def);
    }
    void setInt(const std::string& key, int32_t v) override { values[key] = v; }
    void setFloat(const std::string& key, float v) override { values[key] = v; }
    void setString(const std::string& key, const std::string& v) override { values[key] = v; }
    bool hasKey(const std::string& key) const override { return values.count(key) != 0; }
    void deleteKey(const std::string& key) override { values.erase(key); }
    void deleteAll() override { values.clear(); }
    std::map<std::string, StoredValue> all() const override { return values; }
    bool commit() override { return true; }
    bool hasPendingChanges() const override { return false; }

    std::map<std::string, StoredValue> values;

private:
    // A value stored under another type counts as missing: after setInt("x", 4), getFloat("x", 1)
    // returns 1. Nothing is converted and nothing throws.
    template <typename T>
    T get(const std::string& key, const T& def) const {
        auto it = values.find(key);
        if (it == values.end()) return def;
        if (auto p = std::get_if<T>(&it->second)) return *p;
        return def;
    }
};

// Time stands still until a test assigns it. The date and the uptime are separate fields, so
// moving one does not move the other.
class HandClock : public Clock {
public:
    DateTime now() const override { return current; }
    int64_t uptimeMillis() const override { return uptime; }
    DateTime current = DateTime::fromYmd(2026, 3, 10, 12, 0, 0, DateTimeKind::Local);
    int64_t uptime = 0;
};

class FixedAppInfo : public AppInfo {
public:
    std::string version() const override { return appVersion; }
    int64_t sessionCount() const override { return sessions; }
    std::string systemLanguage() const override { return "en"; }
    std::string platformName() const override { return "Linux"; }
    std::string appVersion = "1.6.0";
    int64_t sessions = 0;
};

// Installs fresh services; the previous platform comes back when the test ends.
struct TestServices {
    // Copies the current platform before installing the new one. Only the store, clock and app
    // facts are filled in; the other services stay as a new Platform has them.
    TestServices() : saved(platform()) {
        Platform p;
        p.store = store;
        p.clock = clock;
        p.appInfo = app;
        installPlatform(p);
    }
    // Nested instances have to end in reverse order, or an older platform would be put back over a
    // newer one.
    ~TestServices() { installPlatform(saved); }

    std::shared_ptr<MapStore> store = std::make_shared<MapStore>();
    std::shared_ptr<HandClock> clock = std::make_shared<HandClock>();
    std::shared_ptr<FixedAppInfo> app = std::make_shared<FixedAppInfo>();
    Platform saved;
};

// Fixes the process time zone for one test.
class LocalZone {
public:
    explicit LocalZone(const char* tz) {
        if (const char* old = std::getenv("TZ")) {
            had_ = true;
            // The text is copied because the pointer from getenv() may no longer be valid once
            // setenv() changes the variable.
            saved_ = old;
        }
        setenv("TZ", tz, 1);
        // Makes the C library take up the new zone. The zone belongs to the whole process, so
        // other threads see the change too.
        tzset();
    }
    ~LocalZone() {
        // A variable that was absent is removed again, not set to an empty text, since the two can
        // mean different zones.
        if (had_) setenv("TZ", saved_.c_str(), 1); else unsetenv("TZ");
        tzset();
    }

private:
    bool had_ = false;
    std::string saved_;
};

}  // namespace pawvilla::testing_data
