// The sessions recorded under tests/replays play back to the saves they ended with. A change to
// the game's rules shows up here as the session and the first stored key that came out
// otherwise; when the change is meant, scripts/record-replays.sh records them again.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/support/CliProcess.h"
#include "tests/support/TempDir.h"

namespace pawvilla {
namespace {

namespace fs = std::filesystem;

const std::string kCli = PAWVILLA_BINARY_DIR "/hosts/cli/pawvilla-cli";
const fs::path kSessions = fs::path(PAWVILLA_SOURCE_DIR) / "tests" / "replays";

std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(RecordedSessions, EachPlaysBackToTheSaveItEndedWith) {
    ASSERT_TRUE(fs::exists(kCli)) << kCli << " was not built";
    std::vector<fs::path> recordings;
    for (const auto& entry : fs::directory_iterator(kSessions))
        if (entry.path().extension() == ".rec") recordings.push_back(entry.path());
    ASSERT_FALSE(recordings.empty()) << "no recordings in " << kSessions;
    for (const fs::path& rec : recordings) {
        SCOPED_TRACE(rec.filename().string());
        TempDir dir;
        fs::path expected = rec;
        expected.replace_extension(".save.json");
        ASSERT_TRUE(fs::exists(expected)) << expected << " is missing: run scripts/record-replays.sh";
        ProcessResult r = runCliIn(kCli, dir, {"replay", rec.string(), "--dump", dir.file("save.json")});
        EXPECT_EQ(r.exitCode, 0) << r.err
                                 << "\nIf the game's rules were meant to change, record the sessions again: "
                                    "scripts/record-replays.sh";
        EXPECT_EQ(readAll(dir.file("save.json")), readAll(expected));
    }
}

}  // namespace
}  // namespace pawvilla
