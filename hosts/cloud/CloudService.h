#pragma once
// The cloud service's HTTP interface (docs/cloud-service.md): anonymous and account sign-in, and
// reading and writing one JSON document per player, each write conditional on the version last
// read. Everything is kept in the storage; the service holds nothing between requests.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "hosts/cloud/CloudStorage.h"
#include "hosts/cloud/Credentials.h"

namespace pawvilla::cloud {

struct ServiceOptions {
    PasswordCost passwordCost = PasswordCost::interactive();
    std::int64_t sessionSeconds = 90 * 24 * 3600;
    // Sign-in attempts allowed in one window, per account name and per client address.
    int attemptsPerAccount = 10;
    int attemptsPerAddress = 200;
    std::int64_t attemptWindowSeconds = 15 * 60;
    size_t maxBodyBytes = 64 * 1024;
    size_t threads = 32;
    // TLS when both are given (PEM files).
    std::string tlsCertFile;
    std::string tlsKeyFile;
    // Unix seconds; the machine's clock unless a test sets its own.
    std::function<std::int64_t()> now;
    // One line per request (method, path, status, time), never a header or a body. None: quiet.
    std::function<void(const std::string&)> log;
};

class CloudService {
public:
    CloudService(std::shared_ptr<CloudStorage> storage, ServiceOptions options);
    ~CloudService();
    CloudService(const CloudService&) = delete;
    CloudService& operator=(const CloudService&) = delete;

    // Binds `host`:`port` (0 picks a free port) and serves on threads of its own. False, with
    // the reason in `why`, when it cannot (the port is taken, the certificate cannot be read).
    bool start(const std::string& host, int port, std::string* why);
    // Stops answering and waits for the serving thread.
    void stop();
    int port() const;
    bool tls() const;

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace pawvilla::cloud
