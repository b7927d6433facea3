/*
 * Serves one settings file over HTTP on the loopback address from a single background thread.
 * start binds the listener, opens a wake pipe and launches serve, which polls the listener, the
 * pipe and the open connections together. A connection collects request bytes until answer can
 * turn them into a complete response, which is then sent as the socket takes it. The file is read
 * again for each valid GET or HEAD, so edits show without a restart. stop sets a flag, writes to
 * the pipe and joins the thread before closing the descriptors.
 */
#include "platform/remote/SettingsFileServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <list>
#include <vector>

#include "base/Log.h"
#include "platform/remote/SettingsDocument.h"

namespace pawvilla {
namespace {

using Clock = std::chrono::steady_clock;

// One client, which moves once from reading into `in` to sending `out`; `sent` counts the bytes
// already gone. An fd of -1 marks an entry that is closed and waits for removal from the list.
struct Connection {
    int fd = -1;
    Clock::time_point deadline;
    std::string in;
    std::string out;
    size_t sent = 0;
    bool answering = false;
};

std::string response(int status, const char* reason, const std::string& type, const std::string& body) {
    return "HTTP/1.1 " + std::to_string(status) + " " + reason + "\r\nContent-Type: " + type +
           "\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nCache-Control: no-store\r\nConnection: close\r\n\r\n" + body;
}

}  // namespace

SettingsFileServer::SettingsFileServer(std::string path) : SettingsFileServer(std::move(path), Limits{}) {}

SettingsFileServer::SettingsFileServer(std::string path, Limits limits)
    : path_(std::move(path)), limits_(limits) {}

SettingsFileServer::~SettingsFileServer() {
    stop();
}

// Restarts a running server, since stop comes first. Port 0 lets the kernel choose a free port,
// which getsockname then reads back for url.
bool SettingsFileServer::start(int port) {
    stop();
    listener_ = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (listener_ < 0) return false;
    const int yes = 1;
    setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    // Loopback only: the settings of a designer's machine are nobody else's business.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(uint16_t(port));
    socklen_t length = sizeof address;
    if (bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(listener_, 128) != 0 ||
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
        pipe2(wake_, O_CLOEXEC | O_NONBLOCK) != 0) {
        // Closes whatever was opened before the failing step; descriptors still at -1 are skipped.
        stop();
        return false;
    }
    port_ = ntohs(address.sin_port);
    stopping_ = false;
    thread_ = std::thread([this] { serve(); });
    return true;
}

void SettingsFileServer::stop() {
    if (thread_.joinable()) {
        stopping_ = true;
        const char byte = 0;
        if (write(wake_[1], &byte, 1) < 0) {
            // The loop also looks at the flag every few hundred milliseconds.
        }
        // The join must precede the closing below, because serve polls these descriptors until it
        // returns.
        thread_.join();
    }
    for (int* fd : {&listener_, &wake_[0], &wake_[1]}) {
        if (*fd >= 0) close(*fd);
        *fd = -1;
    }
    port_ = -1;
}

// Names a usable address only between a successful start and the next stop; port_ is -1 after
// stop.
std::string SettingsFileServer::url() const {
    return "http://127.0.0.1:" + std::to_string(port_) + "/settings.json";
}

std::string SettingsFileServer::answer(const std::string& request) const {
    const size_t lineEnd = request.find("\r\n");
    const std::string line = request.substr(0, lineEnd);
    const size_t space = line.find(' ');
    // For "GET /settings.json?x=1 HTTP/1.1" the spaces are at 3 and 22, so the target is the 18
    // characters from 4, cut to "/settings.json" once the query is removed.
    const size_t secondSpace = space == std::string::npos ? space : line.find(' ', space + 1);
    if (space == std::string::npos || secondSpace == std::string::npos)
        return response(400, "Bad Request", "text/plain", "bad request\n");
    const std::string method = line.substr(0, space);
    std::string target = line.substr(space + 1, secondSpace - space - 1);
    target = target.substr(0, target.find_first_of("?#"));
    if (method != "GET" && method != "HEAD")
        return response(405, "Method Not Allowed", "text/plain", "only GET is served\n");
    // Whatever else the request names, only this one file is ever read.
    if (target != "/" && target != "/settings.json")
        return response(404, "Not Found", "text/plain", "only /settings.json is served\n");
    std::string out;
    if (auto text = readSettingsFileText(path_)) {
        out = response(200, "OK", "application/json; charset=utf-8", *text);
    } else {
        log::warning("Settings file \"" + path_ + "\" could not be read for a request");
        out = response(404, "Not Found", "text/plain", "settings file not found\n");
    }
    // Keeps the headers and their blank line, so Content-Length still gives the size a GET would
    // return.
    if (method == "HEAD") out = out.substr(0, out.find("\r\n\r\n") + 4);
    return out;
}

void SettingsFileServer::serve() {
    std::list<Connection> connections;  // oldest first
    auto drop = [](Connection& c) {
        close(c.fd);
        c.fd = -1;
    };
    while (!stopping_) {
        // Slots 0 and 1 are fixed; connections follow from slot 2 in list order, which lets the
        // loop below pair them by counting.
        std::vector<pollfd> fds{{listener_, POLLIN, 0}, {wake_[0], POLLIN, 0}};
        auto soonest = Clock::now() + std::chrono::milliseconds(500);
        for (const Connection& c : connections) {
            fds.push_back({c.fd, short(c.answering ? POLLOUT : POLLIN), 0});
            soonest = std::min(soonest, c.deadline);
        }
        const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(soonest - Clock::now());
        // The cast drops fractions of a millisecond, so 0.4 ms left would become 0 and spin;
        // adding 1 makes poll sleep past the deadline instead. A deadline already passed also
        // gives 1.
        if (poll(fds.data(), nfds_t(fds.size()), int(std::max<int64_t>(0, wait.count()) + 1)) < 0 &&
            errno != EINTR)
            break;
        const auto now = Clock::now();

        size_t i = 2;
        for (Connection& c : connections) {
            const short events = fds[i++].revents;
            // The deadline is set once on accept and covers both request and answer, so slow
            // progress does not extend it.
            if (now > c.deadline) {
                drop(c);
                continue;
            }
            if (!events) continue;
            if (!c.answering) {
                char buffer[4096];
                const ssize_t n = recv(c.fd, buffer, sizeof buffer, 0);
                // Zero means the peer closed its side before the request was complete.
                if (n <= 0) {
                    if (n < 0 && (errno == EAGAIN || errno == EINTR)) continue;
                    drop(c);
                    continue;
                }
                c.in.append(buffer, size_t(n));
                if (c.in.find("\r\n\r\n") != std::string::npos) {
                    c.out = answer(c.in);
                    // Sending starts in a later round, when poll reports the socket writable.
                    c.answering = true;
                } else if (c.in.size() > limits_.maxRequestBytes) {
                    c.out =
                        response(431, "Request Header Fields Too Large", "text/plain", "request too large\n");
                    c.answering = true;
                }
            } else {
                // May take only part of the answer; `sent` marks where the next round goes on.
                // MSG_NOSIGNAL turns a vanished peer into an error return instead of a SIGPIPE
                // that could end the process.
                const ssize_t n = send(c.fd, c.out.data() + c.sent, c.out.size() - c.sent, MSG_NOSIGNAL);
                if (n < 0 && (errno == EAGAIN || errno == EINTR)) continue;
                if (n <= 0) {
                    drop(c);
                    continue;
                }
                c.sent += size_t(n);
                if (c.sent == c.out.size()) {
                    shutdown(c.fd, SHUT_WR);
                    drop(c);
                }
            }
        }
        // Removal waits until here because erasing an entry inside the range-for would invalidate
        // its iterator.
        connections.remove_if([](const Connection& c) { return c.fd < 0; });

        if (fds[0].revents & POLLIN) {
            // Takes the whole backlog until the non-blocking accept fails. New connections are
            // first polled in the next round.
            for (;;) {
                const int fd = accept4(listener_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
                if (fd < 0) break;
                // Full: the oldest connection makes room, so a flood of idle ones cannot shut out
                // a request that is sent at once.
                if (connections.size() >= limits_.maxConnections) {
                    drop(connections.front());
                    connections.pop_front();
                }
                connections.push_back({fd, now + limits_.connectionTime, {}, {}, 0, false});
            }
        }
        if (fds[1].revents & POLLIN) {
            char sink[16];
            // Empties the pipe, since a byte left in it would make every later poll return at
            // once.
            while (read(wake_[0], sink, sizeof sink) > 0) {
            }
        }
    }
    for (Connection& c : connections) drop(c);
}

}  // namespace pawvilla
