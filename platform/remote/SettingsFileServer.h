#pragma once
// Serves one settings file over HTTP on the loopback interface, so a designer can point a
// running game at the file they are editing. The file is read again for every request.
//
// One thread and one poll loop serve every connection, and each connection is cheap and short:
// it has two seconds to send its request and take the answer, and is closed after one answer.
// At most 64 connections are held; when more come, the oldest is dropped to make room, so idle
// connections can never keep a real request waiting.
#include <atomic>
#include <chrono>
#include <cstddef>
#include <string>
#include <thread>

namespace pawvilla {

class SettingsFileServer {
public:
    struct Limits {
        size_t maxConnections = 64;
        std::chrono::milliseconds connectionTime{2000};
        size_t maxRequestBytes = 16 * 1024;
    };

    explicit SettingsFileServer(std::string path);
    SettingsFileServer(std::string path, Limits limits);
    ~SettingsFileServer();
    SettingsFileServer(const SettingsFileServer&) = delete;
    SettingsFileServer& operator=(const SettingsFileServer&) = delete;

    // Listens on 127.0.0.1 at `port` (0 picks a free one) and serves on a thread of its own.
    // False when the port cannot be bound.
    bool start(int port = 0);
    void stop();

    int port() const { return port_; }
    // "http://127.0.0.1:PORT/settings.json"
    std::string url() const;

private:
    void serve();
    std::string answer(const std::string& request) const;

    std::string path_;
    Limits limits_;
    int listener_ = -1;
    int wake_[2] = {-1, -1};
    std::atomic<bool> stopping_{false};
    std::thread thread_;
    int port_ = -1;
};

}  // namespace pawvilla
