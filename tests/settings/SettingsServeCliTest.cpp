// pawvilla-cli settings serve, driven end to end: the built program serves a file that a real
// HTTP fetch then reads.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <future>
#include <regex>
#include <string>

#include "platform/remote/HttpRemoteSettings.h"
#include "tests/support/RunProcess.h"

namespace pawvilla {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

const std::string kCli = PAWVILLA_BINARY_DIR "/hosts/cli/pawvilla-cli";

// The process id in the name keeps test processes that run side by side from overwriting each
// other's file. Within one process the path is the same each time, so two of these objects must
// not be alive together.
class ServedFile {
public:
    explicit ServedFile(const std::string& text)
        : path_(fs::temp_directory_path() / ("pawvilla-cli-serve-" + std::to_string(::getpid()) + ".json")) {
        std::ofstream(path_, std::ios::binary) << text;
    }
    ~ServedFile() {
        // With an error code the removal cannot throw out of the destructor, even if the file is
        // already gone.
        std::error_code ec;
        fs::remove(path_, ec);
    }
    std::string path() const { return path_.string(); }

private:
    fs::path path_;
};

FetchStatus fetchOnce(HttpRemoteSettings& settings) {
    // The callback holds its own share of the promise, so an answer that comes after the
    // ten-second wait still has a live object to set.
    auto done = std::make_shared<std::promise<FetchStatus>>();
    settings.fetch([done](FetchStatus s) { done->set_value(s); });
    auto f = done->get_future();
    return f.wait_for(10s) == std::future_status::ready ? f.get() : FetchStatus::Pending;
}

TEST(SettingsServeCli, ServesTheFileOnLoopbackUntilItsTimeIsUp) {
    ServedFile file(R"({"VisitThreshold": "45", "MaxVisitors": 3})");
    // Port 0 lets the system pick a free port, so the address has to be read from the first
    // printed line. The time limit makes the program end by itself, which the read to the end and
    // pclose below rely on.
    const std::string command = "'" + kCli + "' settings serve '" + file.path() + "' --port 0 --for 1.5";
    FILE* out = ::popen(command.c_str(), "r");
    ASSERT_NE(out, nullptr);
    char line[512] = {};
    const bool printed = std::fgets(line, sizeof line, out) != nullptr;
    std::smatch m;
    const std::string first = line;
    const bool found = std::regex_search(first, m, std::regex(R"(http://127\.0\.0\.1:(\d+)/settings\.json)"));

    FetchStatus status = FetchStatus::Pending;
    std::optional<std::string> threshold;
    if (found) {
        HttpRemoteSettings settings(m.str(0));
        status = fetchOnce(settings);
        settings.activate();
        threshold = settings.getString("VisitThreshold");
    }
    std::string rest;
    while (std::fgets(line, sizeof line, out)) rest += line;
    const int wait = ::pclose(out);

    // The checks wait until the pipe is closed, because a failed ASSERT returns at once and would
    // leave the child process unreaped.
    ASSERT_TRUE(printed);
    ASSERT_TRUE(found) << first;
    EXPECT_NE(first.find(file.path()), std::string::npos) << first;
    EXPECT_EQ(status, FetchStatus::Success);
    EXPECT_EQ(threshold, "45");
    EXPECT_TRUE(WIFEXITED(wait) && WEXITSTATUS(wait) == 0) << wait;
    EXPECT_NE(rest.find("Stopped"), std::string::npos) << rest;
}

TEST(SettingsServeCli, RefusesAMissingFileAndWarnsAboutABrokenOne) {
    const ProcessResult missing =
        runProcess({kCli, "settings", "serve", "/nonexistent/settings.json", "--for", "0.1"});
    EXPECT_NE(missing.exitCode, 0);
    EXPECT_NE((missing.out + missing.err).find("does not exist"), std::string::npos)
        << missing.out << missing.err;

    // The text stops after the colon. The program is expected to serve it all the same and exit
    // with 0, with only a warning on its error output.
    ServedFile broken("{\"VisitThreshold\": ");
    const ProcessResult served =
        runProcess({kCli, "settings", "serve", broken.path(), "--port", "0", "--for", "0.1"});
    EXPECT_EQ(served.exitCode, 0) << served.err;
    EXPECT_NE(served.err.find("not JSON"), std::string::npos) << served.err;
}

}  // namespace
}  // namespace pawvilla
