#pragma once
// Raised by a setting getter when the served text cannot be read as the type the game needs
// (a float setting served as "abc", an integer served as "1.5" or beyond 32 bits). Served data
// must never take the process down: the frame loop, routines and the main-thread queue catch it
// and log it, and only the operation that asked is abandoned.
#include <stdexcept>
#include <string>

namespace pawvilla {

class SettingParseError : public std::runtime_error {
public:
    SettingParseError(std::string key, std::string value, const std::string& expected);

    // The setting that was read ("" for text parsed on its own, such as by parseFloat).
    const std::string& key() const { return key_; }
    const std::string& value() const { return value_; }

private:
    std::string key_;
    std::string value_;
};

}  // namespace pawvilla
