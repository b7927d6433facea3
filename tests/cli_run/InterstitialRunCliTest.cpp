// The interstitial offer at its pace, in headless runs of a real player's save: a new player
// places a first item, a cat visits during a night away and brings the captain's fish puzzle,
// which is solved (from then on sessions count). Three sessions later the offer button is in the
// room; its dialog shows a house clip of five seconds. Three more sessions, the second one; after
// three more, none the same day (the cap is two), and the next day it is back.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "tests/support/CliProcess.h"
#include "tests/support/TempDir.h"

namespace pawvilla {
namespace {

namespace fs = std::filesystem;

const std::string kCli = PAWVILLA_BINARY_DIR "/hosts/cli/pawvilla-cli";
const std::string kFirstGift = PAWVILLA_SOURCE_DIR "/tests/replays/first-gift.script";

// Three sessions end (the game goes away and comes back), from `at` on.
std::string threeSessions(int at) {
    std::ostringstream s;
    for (int i = 0; i < 3; ++i) s << at + 2 * i << " pause\n" << at + 2 * i + 1 << " resume\n";
    return s.str();
}

// The offer taken from `at` on: its dialog, the clip watched to its close control and closed.
std::string takeTheOffer(int at) {
    std::ostringstream s;
    s << at << " tap InterstitialButton\n"
      << at + 2 << " tap InterstitialAcceptButton\n"
      << at + 8.5 << " tap AdCloseButton\n";
    return s.str();
}

class InterstitialRun : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(fs::exists(kCli)) << kCli << " was not built";
        // The silver-for-video offer, due in the third session of a day, stays out of this story.
        std::ofstream(tuning) << R"({"InterstitialAdsFrequency": "3", "InterstitialAdsDailyCapping": "2",)"
                              << R"( "RewardedSalesmanSession": "100"})";
    }

    ProcessResult run(const std::string& start, const std::string& script, const std::string& length,
                      bool fresh = false) {
        const std::string file = dir.file("steps.txt");
        std::ofstream(file) << script;
        std::vector<std::string> args = {"run",  "--save",   save, "--start", start, "--settings",
                                         tuning, "--script", file, "--for",   length};
        if (fresh) args.push_back("--skip-tutorial");
        return runCliIn(kCli, dir, args);
    }
    int stored(const std::string& key) {
        auto r = runCliIn(kCli, dir, {"prefs", "dump", "--save", save});
        EXPECT_EQ(r.exitCode, 0) << r.err;
        auto saved = nlohmann::json::parse(r.out);
        return saved.contains(key) ? saved.at(key).at("value").get<int>() : 0;
    }
    int count(const std::string& event, const std::string& popUp = "") {
        std::ifstream in(dir.file("analytics.jsonl"));
        int n = 0;
        for (std::string line; std::getline(in, line);) {
            auto e = nlohmann::json::parse(line);
            if (e.at("event") == event && (popUp.empty() || e.at("params").value("pop_up", "") == popUp)) ++n;
        }
        return n;
    }

    TempDir dir;
    std::string save = dir.file("save.db");
    std::string tuning = dir.file("tuning.json");
};

TEST_F(InterstitialRun, TheOfferComesEveryThreeSessionsTwiceADay) {
    std::ifstream in(kFirstGift);
    ASSERT_TRUE(in) << kFirstGift;
    std::string script;
    for (std::string line; std::getline(in, line);)
        if (line.find("quit") == std::string::npos) script += line + "\n";
    // Back from the cat's page to the room, then the sessions.
    script += "35 back\n" + threeSessions(36) + takeTheOffer(43) + threeSessions(53) + takeTheOffer(60) +
              threeSessions(70) + "78 quit\n";
    auto r = run("2026-12-22T10:00:00", script, "90s", true);
    // Every tap reached its control: a missing offer would end the run with an error.
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(count("c_opened_pop_up", "Advertisement"), 2);
    EXPECT_EQ(count("c_watched_interstitial_ads"), 2);
    EXPECT_EQ(stored("daily_interstitial_impressions"), 2);
    EXPECT_EQ(stored("total_interstitial_impressions"), 2);
    EXPECT_GE(stored("sessions_since_last_ad_displaying"), 3);

    // Later that day: capped, no offer.
    r = run("2026-12-22T18:00:00", "2 tap InterstitialButton\n", "5s");
    EXPECT_NE(r.exitCode, 0);
    EXPECT_NE(r.err.find("tap InterstitialButton: no active node"), std::string::npos) << r.err;

    // The next morning (the summary of the night first): the offer is back.
    r = run("2026-12-23T10:00:00", "4 tap AwaySummary\n" + takeTheOffer(6), "16s");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(stored("daily_interstitial_impressions"), 1);
    EXPECT_EQ(stored("total_interstitial_impressions"), 3);
    EXPECT_EQ(stored("sessions_since_last_ad_displaying"), 0);
}

}  // namespace
}  // namespace pawvilla
