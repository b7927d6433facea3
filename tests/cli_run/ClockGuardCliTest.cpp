// Moving the device's clock while the game is away gains nothing, while real time away does:
// `pawvilla-cli run` on a furnished save, with the `clock`, `advance` and `reboot` steps.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "base/DateTime.h"
#include "game/data/GameState.h"
#include "platform/real/SystemClock.h"
#include "tests/support/CliProcess.h"
#include "tests/support/RunProcess.h"
#include "tests/support/TempDir.h"

namespace pawvilla {
namespace {

namespace fs = std::filesystem;

const std::string kCli = PAWVILLA_BINARY_DIR "/hosts/cli/pawvilla-cli";
constexpr char kStart[] = "2026-12-22T10:00:00";

// What the player has earned and who is in the house, as a save shows it.
struct Outcome {
    long long money = 0, gold = 0, pendingSilver = 0, pendingGold = 0, visitsTotal = 0;
    std::vector<int> catsPresent;
    std::vector<DateTime> visitEnds;
};

class ClockGuardCli : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(fs::exists(kCli)) << kCli << " was not built"; }

    ProcessResult cli(std::vector<std::string> args) { return runCliIn(kCli, dir, std::move(args)); }

    void set(const std::string& save, const std::string& key, const std::string& flag,
             const std::string& value) {
        auto r = cli({"prefs", "set", key, flag, value, "--save", save});
        ASSERT_EQ(r.exitCode, 0) << r.err;
    }

    // A player past the tutorial with a sofa, a basket and a full bowl, who left three hours ago.
    std::string furnishedSave(const std::string& name) {
        const std::string save = dir.file(name + ".db");
        auto r = cli({"run", "--save", save, "--start", "2026-12-20T10:00:00", "--for", "2s", "--script",
                      script(name + "-consent", "1 tap AcceptButton\n")});
        EXPECT_EQ(r.exitCode, 0) << r.err;
        set(save, "is_tutorial_finished", "--int", "1");
        set(save, "placed_items_TwoStoriedHouseScene", "--string",
            R"({"locations":[{"item_id":"L_Sofa1","space_id":"TSH_g0_l1"},)"
            R"({"item_id":"S_Basket1","space_id":"TSH_g0_s1"},{"item_id":"S_ScratchPost1","space_id":"TSH_g0_s2"}]})");
        set(save, "placed_bowls_TwoStoriedHouseScene", "--string",
            R"({"locations":[{"item_id":"Bowl4","space_id":"TSH_g0_food"}]})");
        set(save, "AvailableFood_TSH_g0_food", "--float", "100");
        set(save, "next_gen_time_0", "--string",
            GameState::dateTime2String(*DateTime::parseIso("2026-12-22T07:00:00", DateTimeKind::Local)));
        return save;
    }

    struct Session {
        DateTime time;
        long long uptime = 0;
    };
    // The last session end stored in the save: its wall time and its uptime.
    Session sessionEnd(const std::string& save) {
        auto dumped = cli({"prefs", "dump", "--save", save});
        EXPECT_EQ(dumped.exitCode, 0) << dumped.err;
        const nlohmann::json saved = nlohmann::json::parse(dumped.out, nullptr, false);
        auto value = [&](const std::string& key) { return saved.at(key).at("value"); };
        return {GameState::string2DateTime(value("end_session_time").get<std::string>()),
                (value("end_session_uptime_highBits").get<long long>() << 32) +
                    (value("end_session_uptime_lowBits").get<long long>() & 0xffffffffLL)};
    }

    std::string script(const std::string& name, const std::string& text) {
        const std::string file = dir.file(name + ".txt");
        std::ofstream(file) << text;
        return file;
    }

    Outcome play(const std::string& name, const std::string& steps,
                 const std::vector<std::string>& more = {}) {
        const std::string save = furnishedSave(name);
        std::vector<std::string> args = {"run",   "--save", save,       "--start",          kStart,
                                         "--for", "20s",    "--script", script(name, steps)};
        args.insert(args.end(), more.begin(), more.end());
        auto r = cli(args);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        auto dumped = cli({"prefs", "dump", "--save", save});
        EXPECT_EQ(dumped.exitCode, 0) << dumped.err;
        const nlohmann::json saved = nlohmann::json::parse(dumped.out, nullptr, false);
        Outcome o;
        auto number = [&](const std::string& key) -> long long {
            return saved.contains(key) ? saved.at(key).at("value").get<long long>() : 0;
        };
        o.money = number("money");
        o.gold = number("gold");
        o.visitsTotal = number("cat_visits_total_lowBits");
        auto document = [&](const std::string& key) {
            return saved.contains(key) ? nlohmann::json::parse(saved.at(key).at("value").get<std::string>())
                                       : nlohmann::json::object();
        };
        const nlohmann::json gifts = document("gifts");
        if (gifts.contains("gifts"))
            for (const auto& g : gifts.at("gifts")) {
                o.pendingSilver += g.at("money").get<long long>();
                o.pendingGold += g.at("gold").get<long long>();
            }
        const nlohmann::json visits = document("cat_visits");
        if (visits.contains("visits"))
            for (const auto& v : visits.at("visits")) {
                o.catsPresent.push_back(v.at("cat_id").get<int>());
                o.visitEnds.push_back(GameState::string2DateTime(v.at("visit_end_time").get<std::string>()));
            }
        return o;
    }

    TempDir dir;
};

TEST_F(ClockGuardCli, AClockMovedTwoDaysAheadWhilePausedGainsNothingAndRealTimeAwayDoes) {
    const Outcome stayed = play("stayed", "4 pause\n6 resume\n");
    const Outcome moved = play("moved", "4 pause\n5 clock +2d\n6 resume\n");
    const Outcome away = play("away", "4 pause\n5 advance 2d\n6 resume\n");

    // The catch-up at the start brought cats, so there is something to gain.
    ASSERT_GT(stayed.visitsTotal, 0);
    EXPECT_EQ(moved.money, stayed.money);
    EXPECT_EQ(moved.gold, stayed.gold);
    EXPECT_EQ(moved.pendingSilver, stayed.pendingSilver);
    EXPECT_EQ(moved.pendingGold, stayed.pendingGold);
    EXPECT_EQ(moved.visitsTotal, stayed.visitsTotal);
    // As many cats in the house; which cat took a seat after the return may differ (the calendar
    // shows another day, with its own hats), but the ones in both stay as long as they would have.
    ASSERT_EQ(moved.catsPresent.size(), stayed.catsPresent.size());
    for (size_t i = 0; i < moved.catsPresent.size(); ++i)
        for (size_t j = 0; j < stayed.catsPresent.size(); ++j)
            if (moved.catsPresent[i] == stayed.catsPresent[j]) {
                EXPECT_NEAR((moved.visitEnds[i] - stayed.visitEnds[j]).totalDays(), 2.0, 1e-6)
                    << "cat " << moved.catsPresent[i];
            }

    // Two days really away: the visits of those days are replayed and pay.
    EXPECT_GT(away.visitsTotal, stayed.visitsTotal);
    EXPECT_GT(away.pendingSilver + away.money, stayed.pendingSilver + stayed.money);
}

TEST_F(ClockGuardCli, AfterARebootTheClocksCannotBeComparedAndNothingMoves) {
    // A restart with the clock moved: like a real absence, as far as the game can tell.
    const Outcome stayed = play("stayed", "4 pause\n6 resume\n");
    const Outcome rebooted = play("rebooted", "4 pause\n5 clock +2d\n5.5 reboot\n6 resume\n");
    EXPECT_GT(rebooted.visitsTotal, stayed.visitsTotal);
}

// A save last played by `pawvilla` (its session end with this computer's uptime), then a run,
// whether it starts after that end or before it: the run's session end stands on one line with
// the stored one, wall clock and uptime moved alike, so the next session on the desktop measures
// only what happened after it (no clock change where there was none).
TEST_F(ClockGuardCli, ARunGoesOnFromTheUptimeTheSaveWasLastLeftWith) {
    const DateTime desktopEnd = *DateTime::parseIso("2026-12-22T09:00:00", DateTimeKind::Local);
    constexpr long long kDesktopUptime = 50LL * 3600 * 1000;
    for (const char* start : {"2026-12-22T10:00:00", "2026-12-22T08:00:00"}) {
        SCOPED_TRACE(start);
        const std::string save = furnishedSave(std::string("desktop-") + start);
        set(save, "end_session_time", "--string", GameState::dateTime2String(desktopEnd));
        set(save, "end_session_uptime_highBits", "--int", "0");
        set(save, "end_session_uptime_lowBits", "--int", std::to_string(kDesktopUptime));
        auto r = cli({"run", "--save", save, "--start", start, "--script", script("quit", "8 quit\n")});
        ASSERT_EQ(r.exitCode, 0) << r.err;
        const Session end = sessionEnd(save);
        EXPECT_NEAR((end.time - desktopEnd).totalMilliseconds(), double(end.uptime - kDesktopUptime), 1.0);
        EXPECT_NEAR((end.time - *DateTime::parseIso(start, DateTimeKind::Local)).totalSeconds(), 8.0, 0.1);
    }
}

// A save begun by a run at this moment and opened in `pawvilla` right after: the desktop's clock
// guard measures no clock change (its wall clock and uptime are this computer's).
TEST_F(ClockGuardCli, ASaveBegunByARunShowsNoClockChangeToThisComputer) {
    const std::string save = dir.file("fresh.db");
    auto r = cli({"run", "--save", save, "--script", script("fresh", "1 tap AcceptButton\n8 quit\n")});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const Session end = sessionEnd(save);
    const SystemClock machine;
    const double minutes =
        (machine.now() - end.time).totalMinutes() - double(machine.uptimeMillis() - end.uptime) / 60000.0;
    EXPECT_LT(std::abs(minutes), 2.0);
}

TEST_F(ClockGuardCli, ClockStepsAreCheckedWhenTheScriptIsRead) {
    struct Case {
        const char* script;
        const char* says;
    };
    for (const Case& c : {Case{"1 clock 3h\n2 clock 2\n", ""}, Case{"1 clock\n", "signed duration"},
                          Case{"1 clock +-3h\n", "signed duration"}, Case{"1 reboot\n", "pause step"},
                          Case{"1 pause\n2 reboot now\n", "nothing after it"}}) {
        SCOPED_TRACE(c.script);
        const std::string save = dir.file("check.db");
        auto r = cli(
            {"run", "--save", save, "--start", kStart, "--for", "3s", "--script", script("check", c.script)});
        if (std::string(c.says).empty()) {
            EXPECT_EQ(r.exitCode, 0) << r.err;
        } else {
            EXPECT_NE(r.exitCode, 0);
            EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        }
    }
}

}  // namespace
}  // namespace pawvilla
