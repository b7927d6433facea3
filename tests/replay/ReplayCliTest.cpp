// `pawvilla-cli run --record` then `pawvilla-cli replay`: a scripted first purchase, a placement
// and a night away replay headless to a save identical to the one the run left, `--until` stops
// early, and a recording cut short or from elsewhere fails with its own exit code and message.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/support/CliProcess.h"
#include "tests/support/RunProcess.h"
#include "tests/support/TempDir.h"

namespace pawvilla {
namespace {

namespace fs = std::filesystem;

const std::string kCli = PAWVILLA_BINARY_DIR "/hosts/cli/pawvilla-cli";

// Binary mode keeps line endings as they are, so comparisons are byte for byte. A file that cannot
// be opened reads as an empty string.
std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Records a new session for each test, in a folder of its own, so a test can cut or replay the
// recording without affecting another. A failed assertion in SetUp keeps the test body from
// running.
class ReplayCli : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(fs::exists(kCli)) << kCli << " was not built";
        // The stream is a temporary, closed at the end of this statement, so the script is
        // complete on disk before the run reads it. The purchase is confirmed only from 6 on,
        // after the item is tapped at 5; the --until check relies on that gap.
        std::ofstream(dir.file("play.txt")) << "1 tap AcceptButton\n"
                                               "3 tap ShopButton\n"
                                               "5 tap ShopItemS_RoundCushion2\n"
                                               "6 tap YesButton\n"
                                               "7 tap YesButton\n"
                                               "9 tap Ring_TSH_g0_s1\n"
                                               "12 pause\n"
                                               "12 advance 9h\n"
                                               "12 resume\n"
                                               "20 quit\n";
        ProcessResult run = cli({"run", "--save", dir.file("save.db"), "--start", "2026-12-22T10:00:00",
                                 "--skip-tutorial", "--script", dir.file("play.txt"), "--record", recording});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        ProcessResult dump = cli({"prefs", "dump", "--save", dir.file("save.db")});
        ASSERT_EQ(dump.exitCode, 0) << dump.err;
        // Taken from the dump's standard output and later compared with the file that replay
        // --dump writes, so both must produce identical text.
        recordedSave = dump.out;
    }
    ProcessResult cli(std::vector<std::string> args) { return runCliIn(kCli, dir, std::move(args)); }

    // Must stay above recording, whose initializer calls dir.file(): members are initialized in
    // the order they are declared.
    TempDir dir;
    std::string recording = dir.file("session.rec");
    std::string recordedSave;
};

TEST_F(ReplayCli, ASessionReplaysToTheSameSave) {
    // Without this, a run that bought nothing could still match its replay and prove little.
    ASSERT_NE(recordedSave.find("S_RoundCushion2"), std::string::npos) << "the run bought the cushion";
    ProcessResult r = cli({"replay", recording, "--dump", dir.file("replayed.json")});
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    EXPECT_NE(r.out.find("the save matches the recording"), std::string::npos) << r.out;
    EXPECT_EQ(readAll(dir.file("replayed.json")), recordedSave);
    EXPECT_LT(fs::file_size(recording), 20'000u) << "a short session makes a small file";

    // Stops between choosing the cushion at 5 and confirming it at 6, so the early save must not
    // name it.
    ProcessResult early = cli({"replay", recording, "--until", "5s", "--dump", dir.file("early.json")});
    EXPECT_EQ(early.exitCode, 0) << early.err;
    EXPECT_NE(early.out.find("stopped at --until 5s"), std::string::npos) << early.out;
    EXPECT_EQ(readAll(dir.file("early.json")).find("S_RoundCushion2"), std::string::npos)
        << "at five seconds nothing was bought yet";
}

TEST_F(ReplayCli, RecordingsThatCannotBePlayedSaySoWithTheirOwnExitCode) {
    const std::string whole = readAll(recording);
    // Keeps the first two thirds, for example 6000 of 9000 bytes. The beginning is intact, so the
    // file is still recognised as a recording and gets exit code 3.
    std::ofstream(dir.file("cut.rec"), std::ios::binary) << whole.substr(0, whole.size() * 2 / 3);
    ProcessResult cut = cli({"replay", dir.file("cut.rec")});
    EXPECT_EQ(cut.exitCode, 3) << cut.err;
    EXPECT_NE(cut.err.find("cut short"), std::string::npos) << cut.err;

    // The script exists and can be read, so it is refused for its content. It shares exit code 1
    // with the missing file below, and only the message tells the two apart.
    ProcessResult foreign = cli({"replay", dir.file("play.txt")});
    EXPECT_EQ(foreign.exitCode, 1);
    EXPECT_NE(foreign.err.find("is not a Pawvilla recording"), std::string::npos) << foreign.err;

    ProcessResult missing = cli({"replay", dir.file("nowhere.rec")});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_NE(missing.err.find("cannot read"), std::string::npos) << missing.err;
}

}  // namespace
}  // namespace pawvilla
