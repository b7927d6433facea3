#pragma once
// Settings read from a local JSON document, for designers tuning on their own machine and for
// the headless host. The file is small and local, so a fetch reads it at once and reports
// before it returns.
#include <string>

#include "platform/remote/RemoteSettingsBase.h"

namespace pawvilla {

class FileRemoteSettings : public RemoteSettingsBase {
public:
    explicit FileRemoteSettings(std::string path);
    void fetch(std::function<void(FetchStatus)> done) override;
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

}  // namespace pawvilla
