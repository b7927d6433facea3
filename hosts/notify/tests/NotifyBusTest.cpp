// pawvilla-notify against a private session bus of the test's own, with a notification server
// of the test's own (fake-notification-server): what it shows, and that "Open" starts the game
// with the notification's id and data while a dismissal starts nothing.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/RunProcess.h"
#include "tests/support/TempDir.h"

extern char** environ;

namespace pawvilla {
namespace {

std::string findProgram(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/bin:/bin";
    size_t start = 0;
    while (start <= dirs.size()) {
        const size_t end = dirs.find(':', start);
        const std::string dir =
            dirs.substr(start, end == std::string::npos ? std::string::npos : end - start);
        const std::string candidate = dir + "/" + name;
        if (!dir.empty() && access(candidate.c_str(), X_OK) == 0) return candidate;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return "";
}

// A program the test started and ends itself; its standard output is read line by line.
class Background {
public:
    Background(const std::vector<std::string>& argv, const std::vector<std::string>& extraEnv = {}) {
        int fds[2];
        if (pipe(fds) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        std::vector<std::string> env;
        for (char** e = environ; *e; ++e) env.emplace_back(*e);
        for (const auto& e : extraEnv) env.push_back(e);
        std::vector<char*> args, envp;
        for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        for (auto& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);
        if (posix_spawn(&pid_, args[0], &actions, nullptr, args.data(), envp.data()) != 0) pid_ = 0;
        posix_spawn_file_actions_destroy(&actions);
        close(fds[1]);
        out_ = fds[0];
    }
    ~Background() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
        if (out_ >= 0) close(out_);
    }
    bool started() const { return pid_ > 0; }
    // The next line it prints (without the newline); empty at its end.
    std::string line() {
        std::string text;
        char c = 0;
        while (read(out_, &c, 1) == 1) {
            if (c == '\n') return text;
            text += c;
        }
        return text;
    }

private:
    pid_t pid_ = 0;
    int out_ = -1;
};

class NotifyBusTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string daemon = findProgram("dbus-daemon");
        if (daemon.empty())
            GTEST_SKIP() << "dbus-daemon is not installed (Debian package dbus-daemon): the test of "
                            "pawvilla-notify on a private session bus is skipped";
        // A bus of the test's own that starts no services: a notification daemon installed on
        // this machine must not be woken to show the test's notifications on a real desktop.
        const std::string config = dir_.file("bus.conf");
        writeFile(
            config,
            "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\" "
            "\"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
            "<busconfig><type>session</type><listen>unix:tmpdir=" +
                dir_.path() +
                "</listen><auth>EXTERNAL</auth><policy context=\"default\"><allow send_destination=\"*\"/>"
                "<allow own=\"*\"/><allow receive_sender=\"*\"/></policy></busconfig>\n");
        bus_ = std::make_unique<Background>(std::vector<std::string>{
            daemon, "--config-file=" + config, "--nofork", "--nopidfile", "--print-address=1"});
        address_ = bus_->line();
        ASSERT_FALSE(address_.empty()) << "dbus-daemon printed no address";
    }

    void startServer(const std::string& answer) {
        server_ = std::make_unique<Background>(
            std::vector<std::string>{FAKE_NOTIFICATION_SERVER, dir_.file("shown.jsonl"), answer},
            std::vector<std::string>{"DBUS_SESSION_BUS_ADDRESS=" + address_});
        ASSERT_EQ(server_->line(), "ready");
    }

    // A notification file as the game writes it; the game is a shell line that notes its arguments.
    // The game may take its time before it notes anything (`before`, a shell line).
    std::string writePayload(const std::string& intent, const std::string& before = "") {
        const std::string path = dir_.file("7.json");
        std::ofstream(path) << R"({"id": 7, "title": "Pawvilla", "text": "Les bols sont vides \"vite\"", )"
                            << R"("icon": "/tmp/pawvilla.svg", "intentData": )" << intent
                            << R"(, "open": ["/bin/sh", "-c", ")" << before << R"(printf '%s\\n' \"$@\" > )"
                            << dir_.file("game-args") << R"(", "game"]})";
        return path;
    }

    ProcessResult notify(const std::string& payload) {
        return runProcess({PAWVILLA_NOTIFY, "--payload", payload, "--wait", "10"}, "",
                          {{"DBUS_SESSION_BUS_ADDRESS", address_}});
    }

    std::string waitForFile(const std::string& path) {
        for (int i = 0; i < 100 && !std::filesystem::exists(path); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        return readFile(path);
    }

    TempDir dir_;
    std::unique_ptr<Background> bus_;
    std::unique_ptr<Background> server_;
    std::string address_;
};

TEST_F(NotifyBusTest, ShowsTheNotificationAndOpenStartsTheGameOnIt) {
    startServer("open");
    const std::string intent = R"("{\"sceneName\":\"currentLevel\",\"objectToClick\":\"$(id); x\"}")";
    const ProcessResult r = notify(writePayload(intent));
    EXPECT_EQ(r.exitCode, 0) << r.err;

    const std::string shown = readFile(dir_.file("shown.jsonl"));
    EXPECT_NE(shown.find(R"("app":"Pawvilla")"), std::string::npos) << shown;
    EXPECT_NE(shown.find(R"("summary":"Pawvilla")"), std::string::npos) << shown;
    EXPECT_NE(shown.find(R"("body":"Les bols sont vides \"vite\"")"), std::string::npos) << shown;
    EXPECT_NE(shown.find(R"("icon":"/tmp/pawvilla.svg")"), std::string::npos) << shown;
    EXPECT_NE(shown.find(R"("actions":["default","Open","open","Open"])"), std::string::npos) << shown;

    // The data reaches the game as one argument, untouched by any shell.
    EXPECT_EQ(
        waitForFile(dir_.file("game-args")),
        "--notification\n7\n--notification-data\n{\"sceneName\":\"currentLevel\",\"objectToClick\":\"$(id); "
        "x\"}\n");
}

// A timer's service ends with pawvilla-notify, and the service manager then stops all that the
// service started: pawvilla-notify must not end before the game it opened does.
TEST_F(NotifyBusTest, OpenStaysUntilTheGameItStartedEnds) {
    startServer("open");
    // The game lets go of the test's output pipes at once, as a game started in the background
    // would, so only pawvilla-notify itself keeps the test waiting.
    const ProcessResult r = notify(writePayload("\"{}\"", "exec >/dev/null 2>&1; sleep 0.5; "));
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(readFile(dir_.file("game-args")), "--notification\n7\n--notification-data\n{}\n");
}

TEST_F(NotifyBusTest, AnOpenSentByAnotherProgramOnTheBusStartsNothing) {
    const std::string gdbus = findProgram("gdbus");
    if (gdbus.empty()) GTEST_SKIP() << "gdbus is not installed (Debian package libglib2.0-bin)";
    startServer("wait");
    // While the notification is up, another program sends "Open" under the service's interface.
    Background forger({"/bin/sh", "-c",
                       "sleep 0.3; " + gdbus +
                           " emit --session --object-path /org/freedesktop/Notifications --signal "
                           "org.freedesktop.Notifications.ActionInvoked 'uint32 7' \"'default'\"; echo sent"},
                      {"DBUS_SESSION_BUS_ADDRESS=" + address_});
    const ProcessResult r = runProcess({PAWVILLA_NOTIFY, "--payload", writePayload("\"{}\""), "--wait", "1"},
                                       "", {{"DBUS_SESSION_BUS_ADDRESS", address_}});
    EXPECT_EQ(forger.line(), "sent");
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(readFile(dir_.file("shown.jsonl")).find("Les bols"), std::string::npos);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_FALSE(std::filesystem::exists(dir_.file("game-args")));
}

TEST_F(NotifyBusTest, ADismissedNotificationStartsNothing) {
    startServer("close");
    const ProcessResult r = notify(writePayload("\"{}\""));
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(readFile(dir_.file("shown.jsonl")).find("Les bols"), std::string::npos);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_FALSE(std::filesystem::exists(dir_.file("game-args")));
}

TEST_F(NotifyBusTest, WithoutANotificationServiceItSaysSoAndFails) {
    const ProcessResult r = notify(writePayload("\"{}\""));
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("did not take it"), std::string::npos) << r.err;
}

TEST(NotifyCommandLine, AFileThatIsNoNotificationIsRefused) {
    TempDir dir;
    writeFile(dir.file("bad.json"), "not json");
    const ProcessResult r = runProcess({PAWVILLA_NOTIFY, "--payload", dir.file("bad.json")});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find("is not a notification file"), std::string::npos) << r.err;
    EXPECT_EQ(runProcess({PAWVILLA_NOTIFY, "--version"}).exitCode, 0);
}

}  // namespace
}  // namespace pawvilla
