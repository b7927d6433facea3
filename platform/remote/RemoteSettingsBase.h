#pragma once
// What every remote settings source shares: registered defaults, the values of the last fetch
// waiting for activation, and the active values. Fetches complete on worker threads while the
// game reads on the main thread, so all of it sits behind one lock.
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "platform/RemoteSettings.h"

namespace pawvilla {

class RemoteSettingsBase : public RemoteSettings {
public:
    void setDefaults(const std::map<std::string, std::string>& defaults) override;
    void setValueCheck(SettingValueCheck check) override;
    FetchStatus lastFetchStatus() const override;
    bool activate() override;
    std::optional<std::string> getString(const std::string& key) const override;

    // The active (fetched and activated) values, without the defaults.
    std::map<std::string, std::string> activeValues() const;

protected:
    void beginFetch();
    // Keeps fetched values for activation and reports Success.
    FetchStatus fetchSucceeded(std::map<std::string, std::string> values);
    // Keeps nothing; the values active so far stay as they are.
    FetchStatus fetchFailed();

private:
    mutable std::mutex mutex_;
    std::map<std::string, std::string> defaults_;
    SettingValueCheck check_;
    std::map<std::string, std::string> active_;
    std::optional<std::map<std::string, std::string>> fetched_;
    FetchStatus status_ = FetchStatus::NoFetchYet;
};

}  // namespace pawvilla
