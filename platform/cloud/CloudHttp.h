#pragma once
// Blocking HTTP calls to the game's cloud service, for its sign-in and cloud save clients (on
// their worker thread) and for pawvilla-cli. Plain http is refused for any host but this
// machine: tokens and passwords cross the network only inside TLS.
#include <optional>
#include <string>
#include <vector>

namespace pawvilla {

struct CloudHttpReply {
    int status = 0;     // 0: no answer (refused, timed out, TLS failed); `error` says why
    std::string body;   // as sent
    std::string error;  // for the log: the transport's failure or the service's "error" text
    std::string etag;
};

class CloudHttp {
public:
    // `baseUrl`: "https://host[:port]" or "http://127.0.0.1:port" (loopback only). `caFile`: a
    // PEM file of certificates to trust beyond the system's (a self-signed service).
    explicit CloudHttp(std::string baseUrl, std::string caFile = "");

    // Why `baseUrl` cannot be used, or nothing when it can.
    static std::optional<std::string> checkUrl(const std::string& baseUrl);

    CloudHttpReply post(const std::string& path, const std::string& body,
                        const std::string& token = "") const;
    CloudHttpReply get(const std::string& path, const std::string& token) const;
    CloudHttpReply put(const std::string& path, const std::string& body, const std::string& token,
                       const std::string& ifMatch) const;

    const std::string& baseUrl() const { return baseUrl_; }

private:
    std::string baseUrl_;
    std::string caFile_;
};

// "/v1/data/users_saves/Pawvilla_ab12" for {"users_saves", "Pawvilla_ab12"}; none when a segment
// holds anything but A-Z, a-z, 0-9, '_' and '-' (the service would refuse it anyway).
std::optional<std::string> cloudDataPath(const std::vector<std::string>& segments);

}  // namespace pawvilla
