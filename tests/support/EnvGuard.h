/*
 * The constructor keeps the variable's old value before changing it and the destructor puts it
 * back, so guards nested on one name must end in reverse order.
 */
#pragma once
// Sets (or, given null, unsets) an environment variable while the guard lives.
#include <cstdlib>
#include <optional>
#include <string>

namespace pawvilla {

class EnvGuard {
public:
    EnvGuard(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) saved_ = old;
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~EnvGuard() {
        if (saved_) {
            setenv(name_.c_str(), saved_->c_str(), 1);
        } else {
            unsetenv(name_.c_str());
        }
    }
    EnvGuard(const EnvGuard&) = delete;
    EnvGuard& operator=(const EnvGuard&) = delete;

private:
    std::string name_;
    // Empty means the variable was not set at all, which is kept apart from being set to "".
    std::optional<std::string> saved_;
};

}  // namespace pawvilla
