#pragma once
// Picks the remote settings service for a configured source: nothing (built-in defaults only),
// an http:// or https:// address, or the path of a local JSON file.
#include <memory>
#include <string>

#include "platform/RemoteSettings.h"

namespace pawvilla {

std::shared_ptr<RemoteSettings> createRemoteSettings(const std::string& source);

}  // namespace pawvilla
