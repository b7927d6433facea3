// `pawvilla-cli run` on saves that once locked a player out: the built program on real save
// files, looked at afterwards with `pawvilla-cli prefs dump`.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "base/DateTime.h"
#include "game/data/CloudSettings.h"
#include "game/data/GameState.h"
#include "tests/support/CliProcess.h"
#include "tests/support/RunProcess.h"
#include "tests/support/TempDir.h"

namespace pawvilla {
namespace {

namespace fs = std::filesystem;

const std::string kCli = PAWVILLA_BINARY_DIR "/hosts/cli/pawvilla-cli";

DateTime at(const char* iso) {
    return *DateTime::parseIso(iso, DateTimeKind::Local);
}

std::string dateText(const char* iso) {
    return GameState::dateTime2String(at(iso));
}

class NoLostProgressCli : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(fs::exists(kCli)) << kCli << " was not built"; }

    ProcessResult cli(std::vector<std::string> args) { return runCliIn(kCli, dir, std::move(args)); }

    ProcessResult run(const std::string& start, const std::string& duration, const std::string& script = "",
                      const std::vector<std::string>& more = {}) {
        std::vector<std::string> args = {"run", "--save", save, "--start", start, "--for", duration};
        if (!script.empty()) {
            const std::string file = dir.file("script" + std::to_string(++scripts) + ".txt");
            std::ofstream(file) << script;
            args.insert(args.end(), {"--script", file});
        }
        args.insert(args.end(), more.begin(), more.end());
        return cli(args);
    }

    void set(const std::string& key, const std::string& flag, const std::string& value) {
        auto r = cli({"prefs", "set", key, flag, value, "--save", save});
        ASSERT_EQ(r.exitCode, 0) << r.err;
    }

    nlohmann::json dump() {
        auto r = cli({"prefs", "dump", "--save", save});
        EXPECT_EQ(r.exitCode, 0) << r.err;
        return nlohmann::json::parse(r.out, nullptr, false);
    }

    int analyticsCount(const std::string& event) {
        int n = 0;
        std::ifstream in(dir.file("analytics.jsonl"));
        for (std::string line; std::getline(in, line);)
            if (nlohmann::json::parse(line).at("event") == event) ++n;
        return n;
    }

    TempDir dir;
    std::string save = dir.file("save.db");
    int scripts = 0;
};

// A save whose visit list holds one record with an end that is no date: cats still come, and
// the record's text is kept aside when the list is written again.
TEST_F(NoLostProgressCli, ASaveWithOneBrokenVisitRecordStillGetsVisits) {
    ASSERT_EQ(run("2026-12-20T10:00:00", "2s", "1 tap AcceptButton\n").exitCode, 0);
    set("is_tutorial_finished", "--int", "1");
    set("placed_items_TwoStoriedHouseScene", "--string",
        R"({"locations":[{"item_id":"L_Sofa1","space_id":"TSH_g0_l1"},)"
        R"({"item_id":"S_Basket1","space_id":"TSH_g0_s1"}]})");
    set("placed_bowls_TwoStoriedHouseScene", "--string",
        R"({"locations":[{"item_id":"Bowl4","space_id":"TSH_g0_food"}]})");
    set("AvailableFood_TSH_g0_food", "--float", "100");
    const std::string broken =
        R"({"visits":[{"visit_end_time":"tomorrow","cat_id":2,"space_id":"TSH_g0_l1_c0",)"
        R"("visit_time_minutes":60,"animation":"Animation_1","imitationCatId":0,)"
        R"("imitationAnimation":"","caught":true,"hat":""}]})";
    set("cat_visits", "--string", broken);
    // The player left the room three hours before coming back.
    set("next_gen_time_0", "--string", dateText("2026-12-22T07:00:00"));

    auto r = run("2026-12-22T10:00:00", "5s");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.err.find("tomorrow"), std::string::npos) << "the broken record is reported: " << r.err;
    EXPECT_GT(analyticsCount("c_cat_arrived"), 0);

    auto saved = dump();
    bool kept = false;
    for (const auto& [key, value] : saved.items())
        if (key.rfind("cat_visits_backup_", 0) == 0) kept = value.at("value") == broken;
    EXPECT_TRUE(kept);
    EXPECT_EQ(saved.at("cat_visits").at("value").get<std::string>().find("tomorrow"), std::string::npos);
}

// A settings file whose first room names no scene: a new player still gets past the consent into
// the built-in first room, and the unknown name is reported.
TEST_F(NoLostProgressCli, ANewPlayerWhoseSettingsNameAnUnknownFirstLevelReachesARoom) {
    const std::string settings = dir.file("settings.json");
    std::ofstream(settings) << R"({"FirstLevelID": "NoSuchScene"})";
    auto r = run("2026-12-22T10:00:00", "4s", "1 tap AcceptButton\n", {"--settings", settings});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("scene TwoStoriedHouseScene"), std::string::npos) << r.out;
    EXPECT_NE(r.err.find("NoSuchScene"), std::string::npos) << r.err;
    EXPECT_EQ(dump().at("active_level").at("value"), "TwoStoriedHouseScene");

    // A save whose stored room names no scene opens the first room too.
    set("active_level", "--string", "NoSuchScene");
    r = run("2026-12-22T11:00:00", "3s");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("scene TwoStoriedHouseScene"), std::string::npos) << r.out;
    EXPECT_EQ(dump().at("active_level").at("value"), "TwoStoriedHouseScene");
}

// The clock set back one day, then two, before the first launch: nothing of the first launch is
// written again.
TEST_F(NoLostProgressCli, MovingTheClockBackADayChangesNoStoredFirstLaunchValue) {
    ASSERT_EQ(run("2026-12-22T10:00:00", "2s", "1 tap AcceptButton\n").exitCode, 0);
    // A value the first launch would overwrite with 2.
    set("ask_for_notifications_lowBits", "--int", "7");
    set("ask_for_notifications_highBits", "--int", "0");
    const auto before = dump();
    for (const char* start : {"2026-12-21T10:00:00", "2026-12-20T10:00:00"}) {
        SCOPED_TRACE(start);
        auto r = run(start, "3s");
        ASSERT_EQ(r.exitCode, 0) << r.err;
        const auto after = dump();
        EXPECT_EQ(after.at("first_launch"), before.at("first_launch"));
        EXPECT_EQ(after.at("ask_for_notifications_lowBits").at("value"), 7);
        EXPECT_EQ(after.at("last_launch_version"), before.at("last_launch_version"));
    }
}

}  // namespace
}  // namespace pawvilla
