#pragma once
// Settings fetched over HTTP or HTTPS from a JSON document. The request runs on a worker thread
// so a slow network never stalls a frame; `done` is called once on that thread. One deadline
// covers the whole request (connecting, the headers and the body, however slowly a server
// trickles them), and dropping the service cancels a fetch in flight rather than waiting for it.
#include <atomic>
#include <chrono>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "platform/remote/RemoteSettingsBase.h"

namespace pawvilla {

class HttpRemoteSettings : public RemoteSettingsBase {
public:
    struct Options {
        std::chrono::milliseconds connectTimeout{3000};
        std::chrono::milliseconds readTimeout{3000};
        // The whole request, however the server trickles its answer.
        std::chrono::milliseconds totalTimeout{6000};
        // How long dropping the service waits for a cancelled fetch to wind down before leaving
        // it to end on its own.
        std::chrono::milliseconds cancelWait{500};
        // A settings document is a few kilobytes; anything far larger is not one.
        size_t maxBytes = 1 << 20;
    };

    explicit HttpRemoteSettings(std::string url);
    HttpRemoteSettings(std::string url, Options options);
    // Cancels a fetch in flight; its `done` is then not called.
    ~HttpRemoteSettings() override;

    void fetch(std::function<void(FetchStatus)> done) override;

    const std::string& url() const { return url_; }

    // What one fetch shares with its worker, which may outlive the service.
    struct Flight;

private:
    std::string url_;
    Options options_;
    std::mutex workerMutex_;
    std::shared_ptr<Flight> flight_;
    std::thread worker_;
};

// Splits "https://host:port/path?query" into "https://host:port" and "/path?query" ("/" when
// the URL has no path). False when the text is not an http or https URL with a host.
bool splitHttpUrl(const std::string& url, std::string& schemeHostPort, std::string& pathAndQuery);

}  // namespace pawvilla
