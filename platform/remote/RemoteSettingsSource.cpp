#include "platform/remote/RemoteSettingsSource.h"

#include "platform/remote/FileRemoteSettings.h"
#include "platform/remote/HttpRemoteSettings.h"
#include "platform/remote/NoRemoteSettings.h"

namespace pawvilla {

std::shared_ptr<RemoteSettings> createRemoteSettings(const std::string& source) {
    if (source.empty()) return std::make_shared<NoRemoteSettings>();
    std::string scheme = source.substr(0, 8);
    for (char& c : scheme) c = (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
    // A malformed web address still goes to the web source, which reports it on fetch.
    if (scheme.rfind("http://", 0) == 0 || scheme == "https://")
        return std::make_shared<HttpRemoteSettings>(source);
    if (source.rfind("file://", 0) == 0) return std::make_shared<FileRemoteSettings>(source.substr(7));
    return std::make_shared<FileRemoteSettings>(source);
}

}  // namespace pawvilla
