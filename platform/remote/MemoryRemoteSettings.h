#pragma once
// A settings service that never leaves the process: the values a fetch returns are set by hand,
// and a fetch can be made to succeed, fail, or wait until it is told how it ended (optionally on
// another thread, the way a network fetch reports). Tests and headless tools use it to run the
// game on chosen settings.
#include <functional>
#include <map>
#include <mutex>
#include <string>

#include "platform/remote/RemoteSettingsBase.h"

namespace pawvilla {

class MemoryRemoteSettings : public RemoteSettingsBase {
public:
    enum class Mode { Succeed, Fail, Hold };

    // What the next fetch returns.
    void serve(std::map<std::string, std::string> values);
    void setMode(Mode mode);
    // Serves these values and makes them active at once, without a fetch.
    void activateValues(std::map<std::string, std::string> values);

    // Succeed and Fail report before returning, on the calling thread; Hold keeps the fetch
    // open until completeHeld.
    void fetch(std::function<void(FetchStatus)> done) override;

    // Ends a held fetch. With `onWorkerThread` the report is made on a new thread, which has
    // finished when this returns. False when no fetch was held.
    bool completeHeld(bool success, bool onWorkerThread = false);
    bool hasHeldFetch() const;
    int fetchCount() const;
    // The defaults last registered, as text.
    std::map<std::string, std::string> registeredDefaults() const;
    void setDefaults(const std::map<std::string, std::string>& defaults) override;

private:
    mutable std::mutex mutex_;
    std::map<std::string, std::string> served_;
    std::map<std::string, std::string> defaults_;
    Mode mode_ = Mode::Succeed;
    std::function<void(FetchStatus)> held_;
    int fetches_ = 0;
};

}  // namespace pawvilla
