#pragma once
// Sets the process time zone (TZ) for the lifetime of the guard and puts the previous one back.
// Test executables run in UTC unless a test picks another zone this way.
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace pawvilla {

class ZoneGuard {
public:
    explicit ZoneGuard(const char* tz) {
        if (const char* old = std::getenv("TZ")) saved_ = old;
        setenv("TZ", tz, 1);
        tzset();
    }
    ~ZoneGuard() {
        if (saved_) {
            setenv("TZ", saved_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }
    ZoneGuard(const ZoneGuard&) = delete;
    ZoneGuard& operator=(const ZoneGuard&) = delete;

private:
    std::optional<std::string> saved_;
};

}  // namespace pawvilla
