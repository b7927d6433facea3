// Coming back after hours away: the room sums up the visits of the absence once, and only for
// absences of more than an hour that brought cats.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/CliProcess.h"

namespace pawvilla {
namespace {

const std::string kCli = PAWVILLA_BINARY_DIR "/hosts/cli/pawvilla-cli";

class AwaySummaryCli : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(std::filesystem::exists(kCli)) << kCli << " was not built";
        // A player past the tutorial with a cushion in the room and a full bowl beside it.
        ASSERT_EQ(run("2026-12-22T10:00:00",
                      "1 tap AcceptButton\n3 tap ShopButton\n5 tap ShopItemS_RoundCushion2\n6 tap YesButton\n"
                      "7 tap YesButton\n9 tap Ring_TSH_g0_s1\n10 quit\n",
                      true)
                      .exitCode,
                  0);
        ASSERT_EQ(runCliIn(kCli, dir,
                           {"prefs", "set", "AvailableFood_TSH_g0_food", "--float", "100", "--save", save})
                      .exitCode,
                  0);
    }
    ProcessResult run(const std::string& start, const std::string& script, bool skipTutorial = false) {
        const std::string file = dir.file("script" + std::to_string(++scripts) + ".txt");
        writeFile(file, script);
        std::vector<std::string> args = {"run", "--save", save, "--start", start, "--script", file};
        if (skipTutorial) args.push_back("--skip-tutorial");
        return runCliIn(kCli, dir, args);
    }
    TempDir dir;
    std::string save = dir.file("save.db");
    int scripts = 0;
};

TEST_F(AwaySummaryCli, SixHoursAwayShowTheSummaryAndATapClosesIt) {
    // Back (a new launch) six hours later: the card is up, and goes with a tap.
    // The first tap finds the card; the second finds it gone.
    auto r = run("2026-12-22T16:01:00", "4 tap AwaySummary/Panel\n6 tap AwaySummary\n8 quit\n");
    EXPECT_NE(r.exitCode, 0);
    EXPECT_NE(r.err.find("line 2: tap AwaySummary: no active node"), std::string::npos) << r.err;

    // While playing: away six hours, the room reloads and sums them up.
    r = run("2026-12-22T16:02:00",
            "1 pause\n1 resume\n2 pause\n2 advance 6h\n2 resume\n6 tap AwaySummary/Panel\n8 quit\n");
    EXPECT_EQ(r.exitCode, 0) << r.err;
}

TEST_F(AwaySummaryCli, HalfAnHourAwayShowsNone) {
    auto r = run("2026-12-22T10:01:00",
                 "1 pause\n1 resume\n2 pause\n2 advance 30m\n2 resume\n6 tap AwaySummary\n");
    EXPECT_NE(r.exitCode, 0);
    EXPECT_NE(r.err.find("tap AwaySummary: no active node"), std::string::npos) << r.err;
}

}  // namespace
}  // namespace pawvilla
