// `pawvilla-cli cloud` against the service on loopback.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <nlohmann/json.hpp>

#include "hosts/cloud/CloudService.h"
#include "hosts/cloud/SqliteCloudStorage.h"
#include "tests/support/RunProcess.h"
#include "tests/support/TempDir.h"

namespace pawvilla::cloud {
namespace {

// Runs the built command-line program as a separate process against a cloud service living in the
// test's own process, and checks exit codes, printed text and the files left behind. Each test
// gets a new service over a SQLite file in its own temporary folder. Calls to cli() share one
// session file unless told otherwise, so a sign-in must come first and the later calls act as that
// user.
class CloudCli : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(initCredentials());
        ServiceOptions options;
        options.passwordCost = PasswordCost::minimal();
        service = std::make_unique<CloudService>(std::make_shared<SqliteCloudStorage>(dir.file("cloud.db")),
                                                 options);
        std::string why;
        ASSERT_TRUE(service->start("127.0.0.1", 0, &why)) << why;
        // Port 0 lets the system pick a free port, so the address can be put together only after
        // the service has started.
        server = "http://127.0.0.1:" + std::to_string(service->port());
    }
    ProcessResult cli(std::vector<std::string> args, const std::string& input = "",
                      const std::string& session = "") {
        std::vector<std::string> argv{
            PAWVILLA_BINARY_DIR "/hosts/cli/pawvilla-cli",       "cloud", "--server", server, "--session",
            session.empty() ? dir.file("session.json") : session};
        argv.insert(argv.end(), args.begin(), args.end());
        // Both home folders point into the temporary one, so a run cannot pick up or change the
        // state of whoever runs the tests.
        return runProcess(argv, input, {{"XDG_STATE_HOME", dir.file("state")}, {"HOME", dir.file("home")}});
    }

    TempDir dir;
    std::unique_ptr<CloudService> service;
    std::string server;
};

TEST_F(CloudCli, SignsInReadsAndWritesItsOwnSaveAndKeepsTheTokenPrivate) {
    auto in = cli({"signin", "--account", "Mika"}, "purr-purr-9\n");
    ASSERT_EQ(in.exitCode, 0) << in.err;
    EXPECT_NE(in.out.find("a new account"), std::string::npos) << in.out;
    struct stat st {};
    ASSERT_EQ(stat(dir.file("session.json").c_str(), &st), 0);
    // The mask drops the file-type bits and leaves the permissions: read and write for the owner,
    // nothing for others.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(readFile(dir.file("session.json")).find("purr-purr-9"), std::string::npos);

    const auto session = nlohmann::json::parse(readFile(dir.file("session.json")));
    const std::string path = "users_saves/Pawvilla_" + session["account"]["user_id"].get<std::string>();
    writeFile(dir.file("save.json"), R"({"items":["RoundCushion2"],"levels":[],"expanded_levels":[]})");
    auto put = cli({"put", path, dir.file("save.json")});
    ASSERT_EQ(put.exitCode, 0) << put.err;
    auto get = cli({"get"});
    ASSERT_EQ(get.exitCode, 0) << get.err;
    EXPECT_EQ(nlohmann::json::parse(get.out)["items"][0], "RoundCushion2");
    // The version goes to stderr, which keeps stdout pure JSON for the parse above.
    EXPECT_NE(get.err.find("version 1"), std::string::npos);
    // A stale --if-match is refused with the service's status.
    auto stale = cli({"put", path, dir.file("save.json"), "--if-match", "0"});
    EXPECT_EQ(stale.exitCode, 1);
    EXPECT_NE(stale.err.find("412"), std::string::npos) << stale.err;
}

TEST_F(CloudCli, RefusalsPrintTheStatusAndExitNonZero) {
    ASSERT_EQ(cli({"signin", "--account", "mika"}, "purr-purr-9\n").exitCode, 0);
    auto wrong = cli({"signin", "--account", "mika"}, "purr-purr-0\n");
    EXPECT_EQ(wrong.exitCode, 1);
    EXPECT_NE(wrong.err.find("401"), std::string::npos) << wrong.err;

    // Sora signs in to a separate session file. The read below therefore still runs as mika and
    // gets 403, which also shows that the failed sign-in left mika's session usable.
    ASSERT_EQ(cli({"signin", "--account", "sora"}, "blue-sky-42\n", dir.file("other.json")).exitCode, 0);
    const auto other = nlohmann::json::parse(readFile(dir.file("other.json")));
    auto theirs = cli({"get", "users_saves/Pawvilla_" + other["account"]["user_id"].get<std::string>()});
    EXPECT_EQ(theirs.exitCode, 1);
    EXPECT_NE(theirs.err.find("403"), std::string::npos) << theirs.err;

    EXPECT_NE(cli({"get", "users_saves/../x"}).exitCode, 0);
    EXPECT_NE(cli({"signin", "--account", "mika"}, "").exitCode, 0);  // no password on stdin
    auto plain = runProcess({PAWVILLA_BINARY_DIR "/hosts/cli/pawvilla-cli", "cloud", "--server",
                             "http://cloud.example.org", "get"});
    // A plain http address off loopback ends with 2, unlike the 1 that the service's own refusals
    // give above.
    EXPECT_EQ(plain.exitCode, 2);
    EXPECT_NE(plain.err.find("https"), std::string::npos) << plain.err;
}

}  // namespace
}  // namespace pawvilla::cloud
