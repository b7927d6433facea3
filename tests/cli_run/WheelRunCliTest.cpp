// A rewarded video watched in a headless run: the house clip plays its fifteen seconds on the
// run's stepped clock, its close pays a spin of the wheel, and the spin pays gold into the save.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/support/CliProcess.h"
#include "tests/support/TempDir.h"

namespace pawvilla {
namespace {

namespace fs = std::filesystem;

const std::string kCli = PAWVILLA_BINARY_DIR "/hosts/cli/pawvilla-cli";

class WheelRun : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(fs::exists(kCli)) << kCli << " was not built"; }

    ProcessResult run(const std::string& script, bool ads = true) {
        const std::string file = dir.file("steps.txt");
        std::ofstream(file) << script;
        std::vector<std::string> args = {
            "run",      "--save", save,    "--start", "2026-12-22T10:00:00", "--skip-tutorial",
            "--script", file,     "--for", "60s"};
        if (!ads) args.push_back("--no-ads");
        return runCliIn(kCli, dir, args);
    }
    int gold() {
        auto r = runCliIn(kCli, dir, {"prefs", "dump", "--save", save});
        EXPECT_EQ(r.exitCode, 0) << r.err;
        auto saved = nlohmann::json::parse(r.out);
        return saved.contains("gold") ? saved.at("gold").at("value").get<int>() : 0;
    }

    TempDir dir;
    std::string save = dir.file("save.db");
};

TEST_F(WheelRun, AWatchedVideoSpinsTheWheelAndItsGoldIsKept) {
    auto r =
        run("1 tap AcceptButton\n"
            "4 tap VideoButton\n"
            "21 tap AdCloseButton\n"
            "23 tap SpinButton\n"
            "50 tap AcceptButton\n");
    // Every tap reached its control: a missing one would end the run with an error.
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
    const int won = gold();
    EXPECT_GE(won, 1);
    EXPECT_LE(won, 5);
    std::ifstream analytics(dir.file("analytics.jsonl"));
    int watched = 0, fromWheel = 0;
    for (std::string line; std::getline(analytics, line);) {
        auto e = nlohmann::json::parse(line);
        if (e.at("event") == "c_watched_rewarded_ads") ++watched;
        if (e.at("event") == "c_got_money" && e.dump().find("WheelOfFortune") != std::string::npos)
            ++fromWheel;
    }
    EXPECT_EQ(watched, 1);
    EXPECT_EQ(fromWheel, 1);
}

TEST_F(WheelRun, WithAdsOffThereIsNoVideoToTap) {
    auto r = run("1 tap AcceptButton\n4 tap VideoButton\n", false);
    EXPECT_NE(r.exitCode, 0);
    EXPECT_NE(r.err.find("tap VideoButton: no active node"), std::string::npos) << r.err;
    EXPECT_EQ(gold(), 0);
}

}  // namespace
}  // namespace pawvilla
