// A rewarded video watched in a headless run: the house clip plays its fifteen seconds on the
// run's stepped clock, its close pays a spin of the wheel, and the spin pays gold into the save.
// Once from the room's own video button, once from a hint's offer through the whole reward cycle.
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

    ProcessResult run(const std::string& script, bool ads = true, const std::string& length = "60s") {
        const std::string file = dir.file("steps.txt");
        std::ofstream(file) << script;
        std::vector<std::string> args = {
            "run",      "--save", save,    "--start", "2026-12-22T10:00:00", "--skip-tutorial",
            "--script", file,     "--for", length};
        if (!ads) args.push_back("--no-ads");
        return runCliIn(kCli, dir, args);
    }
    int stored(const std::string& key) {
        auto r = runCliIn(kCli, dir, {"prefs", "dump", "--save", save});
        EXPECT_EQ(r.exitCode, 0) << r.err;
        auto saved = nlohmann::json::parse(r.out);
        return saved.contains(key) ? saved.at(key).at("value").get<int>() : 0;
    }
    int gold() { return stored("gold"); }
    std::vector<nlohmann::json> analytics() {
        std::ifstream in(dir.file("analytics.jsonl"));
        std::vector<nlohmann::json> out;
        for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
        return out;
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

// The third session of the day brings the hint's offer of silver for a video; yes plays a house
// clip, which pays the silver, then gold is offered for one more; that clip brings the wheel, whose
// gold goes into the save; the next offer declined, the thanks end it.
TEST_F(WheelRun, AHintsOfferOfSilverForAVideoThenAnotherVideoForTheWheel) {
    const int start = 100;  // the silver of a player past the tutorial
    auto r =
        run("1 tap AcceptButton\n"
            "2 pause\n3 resume\n4 pause\n5 resume\n"
            "8 tap SilverOffer/Message/Panel/YesButton\n"
            "24 tap AdCloseButton\n"
            "26 tap GoldOfferDialog/Message/Panel/YesButton\n"
            "42 tap AdCloseButton\n"
            "44 tap SpinButton\n"
            "64 tap AcceptButton\n"
            "66 tap GoldOfferDialog/Message/Panel/NoButton\n"
            "68 tap ThanksDialog/Message/Panel/OkButton\n",
            true, "70s");
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
    const int won = gold();
    EXPECT_GE(won, 1);
    EXPECT_LE(won, 5);
    EXPECT_EQ(stored("money"), start + 20);  // "RewardedSalesmanOffer1"
    EXPECT_EQ(stored("silver_chance_reward"), 0);
    EXPECT_EQ(stored("total_rv_impressions"), 2);
    std::vector<std::string> story;
    for (const auto& e : analytics()) {
        const std::string name = e.at("event");
        const auto& p = e.at("params");
        if (name == "c_opened_pop_up" && p.value("pop_up", "") == "HintRVForSilver1")
            story.push_back("offer");
        if (name == "c_watched_rewarded_ads") story.push_back("video");
        if (name == "c_got_money")
            story.push_back(p.value("point", "") + " " + p.value("silver", "") + "/" + p.value("gold", ""));
    }
    EXPECT_EQ(story, (std::vector<std::string>{"offer", "video", "Chance 20/0", "video",
                                               "WheelOfFortune 0/" + std::to_string(won)}));
}

TEST_F(WheelRun, WithAdsOffThereIsNoVideoToTap) {
    auto r = run("1 tap AcceptButton\n4 tap VideoButton\n", false);
    EXPECT_NE(r.exitCode, 0);
    EXPECT_NE(r.err.find("tap VideoButton: no active node"), std::string::npos) << r.err;
    EXPECT_EQ(gold(), 0);
}

}  // namespace
}  // namespace pawvilla
