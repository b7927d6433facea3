#pragma once
// Serves one settings file over HTTP on the loopback interface, so a designer can point a
// running game at the file they are editing. The file is read again for every request.
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace pawvilla {

class SettingsFileServer {
public:
    explicit SettingsFileServer(std::string path);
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
    std::string path_;
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = -1;
};

}  // namespace pawvilla
