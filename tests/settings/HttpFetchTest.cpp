// Real fetches over loopback HTTP: the settings file server, and a scripted server for answers
// that are broken in one way or another.
#include <gtest/gtest.h>
#include <httplib.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <thread>

#include "game/data/PrefsCodec.h"
#include "platform/remote/HttpRemoteSettings.h"
#include "platform/remote/SettingsFileServer.h"
#include "tests/settings/SettingsFixture.h"
#include "tests/support/LogCapture.h"

namespace pawvilla {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// A loopback server whose single route the test writes.
class ScriptedServer {
public:
    // Returns only once the server is running, so a test may fetch url() right away. The handler
    // runs on the server's threads, not on the test's.
    explicit ScriptedServer(httplib::Server::Handler handler) {
        server_.Get("/settings.json", std::move(handler));
        // Binding before the thread starts means port_ is already set when url() is first called;
        // the thread then serves on that same port.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(1ms);
    }
    ~ScriptedServer() {
        // stop() makes listen_after_bind return, which lets the join finish. A std::thread
        // destroyed while still joinable would terminate the process.
        server_.stop();
        thread_.join();
    }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/settings.json"; }

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
};

// Owns one path in the temp directory, named after the process id so that parallel test processes
// stay apart. The constructor creates no file; write() does. Two objects in one process would
// share the path, so a test holds one at a time.
class SettingsFile {
public:
    SettingsFile()
        : path_(fs::temp_directory_path() / ("pawvilla-served-" + std::to_string(::getpid()) + ".json")) {}
    ~SettingsFile() {
        // The error_code overload does not throw, so a failing removal cannot throw out of the
        // destructor.
        std::error_code ec;
        fs::remove(path_, ec);
    }
    // The temporary stream replaces the old content and closes at the end of the statement, so a
    // fetch started after write() finds the whole new text.
    void write(const std::string& text) const { std::ofstream(path_, std::ios::binary) << text; }
    void remove() const { fs::remove(path_); }
    std::string path() const { return path_.string(); }

private:
    fs::path path_;
};

// The 300 ms read limit sits between the delays scripted below: an answer after 200 ms fits within
// it, one after 1500 ms does not.
HttpRemoteSettings::Options quick() {
    HttpRemoteSettings::Options o;
    o.connectTimeout = 1000ms;
    o.readTimeout = 300ms;
    o.totalTimeout = 2000ms;
    return o;
}

// Fetches and waits for the report, checking it comes exactly once and off the calling thread.
FetchStatus fetchAndWait(HttpRemoteSettings& settings) {
    // The callback holds its own shared pointers, so this state stays alive even if a report
    // arrives after the function has given up waiting.
    auto reported = std::make_shared<std::promise<FetchStatus>>();
    auto calls = std::make_shared<std::atomic<int>>(0);
    auto sameThread = std::make_shared<std::atomic<bool>>(false);
    const auto caller = std::this_thread::get_id();
    settings.fetch([=](FetchStatus s) {
        if (std::this_thread::get_id() == caller) *sameThread = true;
        // Only the first report sets the promise, because a second set_value would throw on the
        // reporting thread. The counter still records the extra call.
        if (++*calls == 1) reported->set_value(s);
    });
    auto future = reported->get_future();
    // Ten seconds is far above the 2000 ms total limit in quick(), so running into it means the
    // report is missing rather than slow.
    if (future.wait_for(10s) != std::future_status::ready) {
        ADD_FAILURE() << "the fetch never reported";
        return FetchStatus::Pending;
    }
    const FetchStatus status = future.get();
    // Gives an unwanted second report a moment to arrive before the calls are counted.
    std::this_thread::sleep_for(20ms);
    EXPECT_EQ(calls->load(), 1);
    EXPECT_FALSE(*sameThread);
    return status;
}

TEST(HttpFetch, FetchesTheServedFileAndRereadsItForEveryRequest) {
    SettingsFile file;
    file.write(R"({"VisitThreshold": "45", "EnableOneBowlMode": true})");
    SettingsFileServer server(file.path());
    // Port 0 lets the system pick a free port, which port() and url() report afterwards.
    ASSERT_TRUE(server.start(0));
    ASSERT_GT(server.port(), 0);
    EXPECT_EQ(server.url(), "http://127.0.0.1:" + std::to_string(server.port()) + "/settings.json");

    HttpRemoteSettings settings(server.url(), quick());
    settings.setDefaults({{"VisitThreshold", "50"}, {"MaxVisitors", "8"}});
    ASSERT_EQ(fetchAndWait(settings), FetchStatus::Success);
    // Success only means that the values have arrived; the default stays visible until activate().
    EXPECT_EQ(settings.getString("VisitThreshold"), "50");
    ASSERT_TRUE(settings.activate());
    EXPECT_EQ(settings.getString("VisitThreshold"), "45");
    EXPECT_EQ(settings.getString("EnableOneBowlMode"), "true");
    EXPECT_EQ(settings.getString("MaxVisitors"), "8");

    // A designer edits the file while the server runs.
    file.write(R"({"VisitThreshold": 30})");
    ASSERT_EQ(fetchAndWait(settings), FetchStatus::Success);
    settings.activate();
    EXPECT_EQ(settings.getString("VisitThreshold"), "30");
    // Activation replaces the earlier served set instead of merging into it: this key is gone from
    // the new file and has no default, so it has no value at all.
    EXPECT_EQ(settings.getString("EnableOneBowlMode"), std::nullopt);

    // The same file is served at the root.
    HttpRemoteSettings root("http://127.0.0.1:" + std::to_string(server.port()) + "/", quick());
    ASSERT_EQ(fetchAndWait(root), FetchStatus::Success);
    root.activate();
    EXPECT_EQ(root.getString("VisitThreshold"), "30");

    // Gone from disk: the server answers 404 and the fetch fails.
    file.remove();
    EXPECT_EQ(fetchAndWait(settings), FetchStatus::Failure);
    // A failed fetch leaves nothing to activate, and the 30 from the last good fetch stays in
    // force.
    EXPECT_FALSE(settings.activate());
    EXPECT_EQ(settings.getString("VisitThreshold"), "30");
}

struct BrokenAnswer {
    const char* name;
    httplib::Server::Handler handler;
    // A piece of text that the log must contain after this answer.
    const char* logged;
};

TEST(HttpFetch, BrokenAnswersFailAndActivateNothing) {
    const BrokenAnswer cases[] = {
        {"garbage body",
         [](const httplib::Request&, httplib::Response& r) {
             r.set_content("<html>oops</html>", "text/html");
         },
         "not JSON"},
        {"an array",
         [](const httplib::Request&, httplib::Response& r) { r.set_content("[1,2]", "application/json"); },
         "not a JSON object"},
        {"server error",
         [](const httplib::Request&, httplib::Response& r) {
             // The body is valid, so only the status can make this fetch fail. If the status were
             // ignored, 1 would replace the default 50.
             r.status = 500;
             r.set_content("{\"VisitThreshold\": 1}", "application/json");
         },
         "HTTP status 500"},
        {"too slow",
         [](const httplib::Request&, httplib::Response& r) {
             // Longer than the 300 ms read limit but shorter than the 2000 ms total limit, so
             // waiting for the answer to begin is what has to time out.
             std::this_thread::sleep_for(1500ms);
             r.set_content("{\"VisitThreshold\": 1}", "application/json");
         },
         "failed"},
        {"too large",
         [](const httplib::Request&, httplib::Response& r) {
             // 2 << 20 gives 2,097,152 characters inside well-formed JSON, which leaves the size
             // as the only ground for refusal.
             r.set_content("{\"a\": \"" + std::string(2 << 20, 'x') + "\"}", "application/json");
         },
         "larger than"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        ScriptedServer server(c.handler);
        HttpRemoteSettings settings(server.url(), quick());
        settings.setDefaults({{"VisitThreshold", "50"}});
        const auto started = std::chrono::steady_clock::now();
        EXPECT_EQ(fetchAndWait(settings), FetchStatus::Failure);
        EXPECT_LT(std::chrono::steady_clock::now() - started, 5s);
        EXPECT_EQ(settings.lastFetchStatus(), FetchStatus::Failure);
        EXPECT_FALSE(settings.activate());
        EXPECT_EQ(settings.getString("VisitThreshold"), "50");
        EXPECT_TRUE(log.contains(c.logged)) << "expected a log line with: " << c.logged;
    }
}

TEST(HttpFetch, AServerThatIsGoneFailsQuickly) {
    std::string url;
    {
        // A real server is started just to obtain a port; leaving the block destroys it, so the
        // URL then points at a port that was in use a moment ago.
        SettingsFile file;
        file.write("{}");
        SettingsFileServer server(file.path());
        ASSERT_TRUE(server.start(0));
        url = server.url();
    }
    LogCapture log;
    HttpRemoteSettings settings(url, quick());
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(fetchAndWait(settings), FetchStatus::Failure);
    EXPECT_LT(std::chrono::steady_clock::now() - started, 3s);
    EXPECT_TRUE(log.contains("127.0.0.1"));
}

TEST(HttpFetch, TheQueryIsKeptOutOfTheLog) {
    LogCapture log;
    // Nothing is expected to listen on port 1, so the fetch fails and logs the address. Host, port
    // and path must show up there, the part after the question mark must not.
    HttpRemoteSettings settings("http://127.0.0.1:1/settings.json?key=s3cr3t", quick());
    EXPECT_EQ(fetchAndWait(settings), FetchStatus::Failure);
    EXPECT_TRUE(log.contains("127.0.0.1:1/settings.json"));
    EXPECT_FALSE(log.contains("s3cr3t"));
}

TEST(HttpFetch, DroppingTheServiceDuringAFetchWaitsForItSafely) {
    ScriptedServer server([](const httplib::Request&, httplib::Response& r) {
        std::this_thread::sleep_for(200ms);
        r.set_content("{}", "application/json");
    });
    // Declared outside the inner block because the callback refers to it while the settings object
    // is being destroyed. The server answers after 200 ms, so a count of 1 right after the block
    // shows that the destructor waited for the report.
    std::atomic<int> calls{0};
    {
        HttpRemoteSettings settings(server.url(), quick());
        settings.fetch([&](FetchStatus) { ++calls; });
    }
    EXPECT_EQ(calls.load(), 1);
}

// The whole start-up path against a real server.
class HttpSync : public SettingsTest {
protected:
    // Polls because the step is queued from another thread once the fetch has reported. The ASSERT
    // ends only this helper, not the test that calls it.
    void waitForQueuedStep() {
        const auto until = std::chrono::steady_clock::now() + 10s;
        while (MainThreadQueue::shared().size() == 0 && std::chrono::steady_clock::now() < until) {
            std::this_thread::sleep_for(5ms);
        }
        ASSERT_EQ(MainThreadQueue::shared().size(), 1u);
    }
};

TEST_F(HttpSync, FetchedValuesBecomeVisibleToTheGetters) {
    SettingsFile file;
    file.write(R"({"VisitThreshold": "45", "MaxVisitors": 3})");
    SettingsFileServer server(file.path());
    ASSERT_TRUE(server.start(0));
    tp.remoteSettings = std::make_shared<HttpRemoteSettings>(server.url(), quick());
    tp.install();

    CloudSettings::sync(false);
    waitForQueuedStep();
    // The getters see the served values before the queue is drained, so activation does not depend
    // on the queued step. The gold rate is not in the file and keeps its own value.
    EXPECT_EQ(CloudSettings::getVisitThreshold(), 45.0f);
    EXPECT_EQ(CloudSettings::getMaxVisitors(), 3);
    EXPECT_EQ(CloudSettings::getGoldExchangeRate(), 40);
    // Runs the step that sync queued, so it is not left behind in the shared queue.
    MainThreadQueue::shared().drain();
}

TEST_F(HttpSync, TheFirstLaunchStepRunsAfterAFailedFetch) {
    int asked = 0;
    CloudSettings::setNotificationPermissionRequest([&] { ++asked; });
    tp.remoteSettings = std::make_shared<HttpRemoteSettings>("http://127.0.0.1:1/settings.json", quick());
    tp.install();

    CloudSettings::sync(true);
    waitForQueuedStep();
    // The step is queued but must not run until this thread drains the queue, even though the
    // fetch has already failed.
    EXPECT_EQ(asked, 0);
    MainThreadQueue::shared().drain();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(PrefsCodec::GetLong("ask_for_notifications"), 2);
    EXPECT_EQ(CloudSettings::getVisitThreshold(), 50.0f);
}

}  // namespace
}  // namespace pawvilla
