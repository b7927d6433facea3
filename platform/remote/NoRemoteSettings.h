#pragma once
// The built-in choice when no settings source is configured: there is nothing to fetch, so every
// read returns its registered default.
#include "platform/remote/RemoteSettingsBase.h"

namespace pawvilla {

class NoRemoteSettings : public RemoteSettingsBase {
public:
    // Reports Failure at once: nothing was fetched and nothing will be activated.
    void fetch(std::function<void(FetchStatus)> done) override;
};

}  // namespace pawvilla
