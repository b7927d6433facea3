#pragma once
// The remote settings service: built-in defaults, one fetch, and activation. Every value is text;
// readers parse it as the type they need.
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace pawvilla {

enum class FetchStatus { NoFetchYet, Success, Failure, Pending };

// Judges one fetched value: why it cannot be used, or none when it can.
using SettingValueCheck =
    std::function<std::optional<std::string>(const std::string& key, const std::string& value)>;

class RemoteSettings {
public:
    virtual ~RemoteSettings() = default;
    virtual void setDefaults(const std::map<std::string, std::string>& defaults) = 0;
    // Fetched values that the check refuses are left out when they are activated (with one log
    // line each), so their keys keep their defaults and the other keys still apply. A source
    // without fetched values of its own may ignore it.
    virtual void setValueCheck(SettingValueCheck check) { (void)check; }
    // Starts a fetch that ignores any cache. `done` is called exactly once, possibly on another
    // thread, when the fetch finished or failed.
    virtual void fetch(std::function<void(FetchStatus)> done) = 0;
    virtual FetchStatus lastFetchStatus() const = 0;
    // Makes the last fetched values the ones that reads return; false when nothing new was fetched.
    virtual bool activate() = 0;
    // The active value, or the default, or none when the key has neither.
    virtual std::optional<std::string> getString(const std::string& key) const = 0;
};

}  // namespace pawvilla
