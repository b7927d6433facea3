/*
 * start() binds the port on the calling thread, then runs the accept loop on thread_, and stop()
 * undoes both. The port is therefore known, and url() usable, once start() returns true.
 */
#include "platform/remote/SettingsFileServer.h"

#include <httplib.h>

#include <atomic>
#include <chrono>

#include "base/Log.h"
#include "platform/remote/SettingsDocument.h"

namespace pawvilla {

SettingsFileServer::SettingsFileServer(std::string path) : path_(std::move(path)) {}

SettingsFileServer::~SettingsFileServer() {
    stop();
}

bool SettingsFileServer::start(int port) {
    // A restart first ends the previous run; assigning to a thread that is still joinable would
    // terminate the program.
    stop();
    server_ = std::make_unique<httplib::Server>();
    auto serveFile = [path = path_](const httplib::Request&, httplib::Response& res) {
        // Whatever the request names, only this one file is ever read.
        if (auto text = readSettingsFileText(path)) {
            res.set_header("Cache-Control", "no-store");
            res.set_content(std::move(*text), "application/json; charset=utf-8");
        } else {
            res.status = 404;
            res.set_content("settings file not found\n", "text/plain");
            log::warning("Settings file \"" + path + "\" could not be read for a request");
        }
    };
    server_->Get("/", serveFile);
    server_->Get("/settings.json", serveFile);

    // Loopback only: the settings of a designer's machine are nobody else's business.
    port_ = port == 0 ? server_->bind_to_any_port("127.0.0.1")
                      : (server_->bind_to_port("127.0.0.1", port) ? port : -1);
    if (port_ <= 0) {
        server_.reset();
        port_ = -1;
        return false;
    }
    httplib::Server* server = server_.get();
    // Shared with the thread so that the wait below also ends if listening fails and is_running()
    // never becomes true.
    auto ended = std::make_shared<std::atomic<bool>>(false);
    thread_ = std::thread([server, ended] {
        server->listen_after_bind();
        *ended = true;
    });
    // The socket already accepts connections; waiting for the loop makes stop() reliable.
    while (!server->is_running() && !*ended) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (*ended) {
        stop();
        return false;
    }
    return true;
}

void SettingsFileServer::stop() {
    if (server_) server_->stop();
    // The thread uses the server through a raw pointer, so it must be joined before the server is
    // destroyed.
    if (thread_.joinable()) thread_.join();
    server_.reset();
    port_ = -1;
}

std::string SettingsFileServer::url() const {
    return "http://127.0.0.1:" + std::to_string(port_) + "/settings.json";
}

}  // namespace pawvilla
