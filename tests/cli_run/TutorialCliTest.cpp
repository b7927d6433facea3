// A new player's tutorial end to end: the built `pawvilla-cli run` on a fresh save file, from the
// consent screen through every step by script to the first collected gift, and the same run
// stopped after each step and started again.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/CliProcess.h"
#include "tests/support/RunProcess.h"
#include "tests/support/TempDir.h"

namespace pawvilla {
namespace {

const std::string kCli = PAWVILLA_BINARY_DIR "/hosts/cli/pawvilla-cli";

// What the player taps at each step, in order: the guide's button on a message, the highlighted
// control (through the highlight) on the others.
const std::vector<std::string> kSteps = {
    "TutorialNextButton",  // welcome
    "TutorialNextButton",  // off to the shop
    "TargetRT",            // the shop button
    "TutorialNextButton",  // the shop
    "TargetRT",            // the cushion's card: bought
    "TutorialNextButton",  // the storage
    "TargetRT",            // the storage switch
    "TargetRT",            // the cushion's card in the storage: to the room
    "TutorialNextButton",  // choose a place
    "TargetRT",            // the cushion's place
    "TutorialNextButton",  // food
    "TutorialNextButton",  // the bowl, handed over
    "TargetRT",            // the food place
    "TutorialNextButton",  // the first guest arrives
    "TutorialNextButton",  // the guest's page
    "TargetRT",            // back to the room
    "TutorialNextButton",  // gifts
    "TutorialNextButton",  // the starting balance
};

constexpr double kStepSeconds = 2.0;

class TutorialCli : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(std::filesystem::exists(kCli)) << kCli << " was not built"; }

    ProcessResult cli(std::vector<std::string> args) { return runCliIn(kCli, dir, std::move(args)); }

    // The steps from `first` to `last` (inclusive), one every two seconds from `at`.
    static std::string steps(size_t first, size_t last, double at, std::string script = "") {
        std::ostringstream out;
        out << script;
        for (size_t i = first; i <= last && i < kSteps.size(); ++i)
            out << at + kStepSeconds * double(i - first) << " tap " << kSteps[i] << "\n";
        return out.str();
    }

    ProcessResult run(const std::string& start, double seconds, const std::string& script) {
        const std::string file = dir.file("script" + std::to_string(++scripts) + ".txt");
        std::ofstream(file) << script;
        return cli({"run", "--save", save, "--start", start, "--for", std::to_string(seconds) + "s",
                    "--script", file});
    }

    nlohmann::json dump() {
        auto r = cli({"prefs", "dump", "--save", save});
        EXPECT_EQ(r.exitCode, 0) << r.err;
        return nlohmann::json::parse(r.out, nullptr, false);
    }
    static nlohmann::json value(const nlohmann::json& saved, const char* key) {
        return saved.contains(key) ? saved.at(key).at("value") : nlohmann::json();
    }

    // The tutorial is over with what it led to in the save.
    void expectTutorialDone(const nlohmann::json& saved) {
        EXPECT_EQ(value(saved, "is_tutorial_finished"), 1);
        EXPECT_EQ(value(saved, "last_tutorial_step"), int(kSteps.size()));
        EXPECT_EQ(value(saved, "placed_items_TwoStoriedHouseScene"),
                  R"({"locations":[{"item_id":"S_RoundCushion2","space_id":"TSH_g0_s1"}]})");
        EXPECT_NE(value(saved, "bought_items").dump().find("S_RoundCushion2"), std::string::npos);
        EXPECT_NE(value(saved, "placed_bowls_TwoStoriedHouseScene").dump().find("TSH_g0_food"),
                  std::string::npos);
        EXPECT_GT(value(saved, "AvailableFood_TSH_g0_food").get<double>(), 0.0);
        EXPECT_EQ(value(saved, "cat_visits_1"), 1) << "the first guest came";
    }

    TempDir dir;
    std::string save = dir.file("save.db");
    int scripts = 0;
};

TEST_F(TutorialCli, AFreshSaveIsLedFromTheConsentToTheFirstCollectedGift) {
    std::string script = "1 tap AcceptButton\n" + steps(0, kSteps.size() - 1, 3);
    const double end = 3 + kStepSeconds * double(kSteps.size());
    std::ostringstream after;
    // The first guest's visit ends while the player is away; its gift waits in the jar.
    after << end << " pause\n"
          << end << " advance 2h\n"
          << end << " resume\n"
          << end + 3 << " tap GiftsButton\n"
          << end + 6 << " tap AcceptButton\n";
    auto r = run("2026-12-22T10:00:00", end + 9, script + after.str());
    ASSERT_EQ(r.exitCode, 0) << r.err << r.out;
    EXPECT_NE(r.out.find("scene CatDetailsScene"), std::string::npos);
    EXPECT_NE(r.out.find("scene GiftsScene"), std::string::npos);

    const nlohmann::json saved = dump();
    expectTutorialDone(saved);
    // The tutorial's end left exactly 300 silver and 10 gold; the collected gift came on top.
    EXPECT_GT(value(saved, "money").get<int>(), 300);
    EXPECT_GE(value(saved, "gold").get<int>(), 10);
    EXPECT_EQ(value(saved, "gifts"), R"({"gifts":[]})") << "no gift left uncollected";
    EXPECT_GE(value(saved, "gifts_accepted_lowBits").get<int>(), 1);
}

TEST_F(TutorialCli, StoppedAfterAnyStepTheTutorialGoesOnAfterARestart) {
    for (size_t k = 0; k < kSteps.size(); ++k) {
        SCOPED_TRACE("stopped after step " + std::to_string(k));
        std::filesystem::remove(save);
        // The run ends a moment after the step, without the game being told to quit: what is in
        // the save is what the last frame wrote.
        auto r = run("2026-12-22T10:00:00", 3 + kStepSeconds * double(k) + 0.5,
                     "1 tap AcceptButton\n" + steps(0, k, 3));
        ASSERT_EQ(r.exitCode, 0) << r.err << r.out;
        const nlohmann::json stopped = dump();
        EXPECT_EQ(value(stopped, "last_tutorial_step"), int(k + 1));

        r = run("2026-12-22T10:05:00", 3 + kStepSeconds * double(kSteps.size() - k) + 2,
                steps(k + 1, kSteps.size() - 1, 3));
        ASSERT_EQ(r.exitCode, 0) << r.err << r.out;
        expectTutorialDone(dump());
    }
}

}  // namespace
}  // namespace pawvilla
