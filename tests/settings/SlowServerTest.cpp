// A settings server that answers one byte at a time, on a real socket on 127.0.0.1: neither the
// fetch nor dropping the service waits for it longer than the deadline allows. And the settings
// file server under a flood of idle connections.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "platform/remote/HttpRemoteSettings.h"
#include "platform/remote/SettingsFileServer.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace pawvilla {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Accepts every connection, sends the first `quickBytes` of `answer` at once and the rest a byte
// every `pace`.
class DrippingServer {
public:
    DrippingServer(std::string answer, size_t quickBytes, std::chrono::milliseconds pace)
        : answer_(std::move(answer)), quick_(quickBytes), pace_(pace) {
        listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;
        bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        listen(listener_, 16);
        socklen_t length = sizeof address;
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        acceptor_ = std::thread([this] { acceptLoop(); });
    }
    ~DrippingServer() {
        stop_ = true;
        acceptor_.join();
        for (auto& t : connections_) t.join();
        close(listener_);
    }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/settings.json"; }
    int accepted() const { return accepted_; }

private:
    void acceptLoop() {
        while (!stop_) {
            pollfd p{listener_, POLLIN, 0};
            if (poll(&p, 1, 20) <= 0) continue;
            const int fd = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd < 0) continue;
            ++accepted_;
            connections_.emplace_back([this, fd] {
                if (quick_ > 0) send(fd, answer_.data(), quick_, MSG_NOSIGNAL);
                for (size_t i = quick_; i < answer_.size() && !stop_; ++i) {
                    if (send(fd, &answer_[i], 1, MSG_NOSIGNAL) != 1) break;
                    const auto until = Clock::now() + pace_;
                    while (!stop_ && Clock::now() < until) std::this_thread::sleep_for(5ms);
                }
                close(fd);
            });
        }
    }

    std::string answer_;
    size_t quick_ = 0;
    std::chrono::milliseconds pace_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> accepted_{0};
    std::thread acceptor_;
    std::vector<std::thread> connections_;
};

const std::string kBody = "{\"VisitThreshold\": \"45\"}";
const std::string kAnswer =
    "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(kBody.size()) +
    "\r\n\r\n" + kBody;

HttpRemoteSettings::Options patientReads() {
    HttpRemoteSettings::Options o;
    o.connectTimeout = 1000ms;
    o.readTimeout = 5000ms;  // every byte comes well within it
    o.totalTimeout = 1000ms;
    return o;
}

TEST(SlowServer, OneDeadlineCoversTheHeadersAndTheBodyHoweverSlowlyTheyCome) {
    // Dripping from the first byte of the headers, and after quick headers only in the body.
    const size_t headerEnd = kAnswer.find("\r\n\r\n") + 4;
    struct Case {
        const char* what;
        size_t quickBytes;
    } cases[] = {{"headers", 0}, {"body", headerEnd}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LogCapture log;
        DrippingServer server(kAnswer, c.quickBytes, 200ms);
        HttpRemoteSettings settings(server.url(), patientReads());
        auto reported = std::make_shared<std::promise<FetchStatus>>();
        const auto started = Clock::now();
        settings.fetch([reported](FetchStatus s) { reported->set_value(s); });
        auto future = reported->get_future();
        ASSERT_EQ(future.wait_for(3s), std::future_status::ready) << "the fetch is still waiting";
        EXPECT_EQ(future.get(), FetchStatus::Failure);
        EXPECT_LT(Clock::now() - started, 2500ms);
        EXPECT_FALSE(settings.activate());
        EXPECT_TRUE(log.contains("no complete answer within 1000 ms"));
    }
}

TEST(SlowServer, DroppingTheServiceCancelsAFetchInFlightAtOnce) {
    DrippingServer server(kAnswer, 0, 1000ms);  // a byte a second: the whole answer takes minutes
    HttpRemoteSettings::Options o = patientReads();
    o.totalTimeout = 90s;
    std::atomic<int> calls{0};
    auto settings = std::make_unique<HttpRemoteSettings>(server.url(), o);
    settings->fetch([&](FetchStatus s) {
        EXPECT_EQ(s, FetchStatus::Failure);
        ++calls;
    });
    ASSERT_TRUE([&] {
        for (int i = 0; i < 200 && server.accepted() == 0; ++i) std::this_thread::sleep_for(5ms);
        return server.accepted() == 1;
    }());
    std::this_thread::sleep_for(300ms);  // well into the headers
    const auto dropping = Clock::now();
    settings.reset();
    EXPECT_LT(Clock::now() - dropping, 1s);
    EXPECT_EQ(calls.load(), 1) << "the completion still hears that the fetch failed";
}

// The other way round: 200 idle connections from this machine to `settings serve`'s server do
// not keep a real request waiting, and an idle connection is closed within its time.
TEST(SettingsServeLimits, IdleConnectionsNeitherBlockARealRequestNorStayOpen) {
    TempDir dir;
    const std::string file = dir.file("settings.json");
    writeFile(file, kBody);
    SettingsFileServer server(file);
    ASSERT_TRUE(server.start(0));
    std::vector<int> idle;
    for (int i = 0; i < 200; ++i) {
        const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(uint16_t(server.port()));
        ASSERT_EQ(connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        idle.push_back(fd);
    }
    HttpRemoteSettings settings(server.url());
    auto reported = std::make_shared<std::promise<FetchStatus>>();
    const auto started = Clock::now();
    settings.fetch([reported](FetchStatus s) { reported->set_value(s); });
    auto future = reported->get_future();
    ASSERT_EQ(future.wait_for(5s), std::future_status::ready);
    EXPECT_EQ(future.get(), FetchStatus::Success);
    EXPECT_LT(Clock::now() - started, 1s);

    // The last idle one is still held, and closed once its two seconds are up.
    pollfd p{idle.back(), POLLIN, 0};
    ASSERT_EQ(poll(&p, 1, 4000), 1) << "an idle connection is kept open";
    char byte;
    EXPECT_EQ(recv(idle.back(), &byte, 1, 0), 0);
    for (int fd : idle) close(fd);
}

}  // namespace
}  // namespace pawvilla
