// `pawvilla-cli run` end to end: the built program on real save files in a temporary folder,
// looked at afterwards with `pawvilla-cli prefs dump`.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "base/DateTime.h"
#include "game/data/CloudSettings.h"
#include "game/data/GameState.h"
#include "game/scenes/RunScript.h"
#include "platform/LinkOpener.h"
#include "tests/support/CliProcess.h"
#include "tests/support/RunProcess.h"
#include "tests/support/TempDir.h"

namespace pawvilla {
namespace {

namespace fs = std::filesystem;

const std::string kCli = PAWVILLA_BINARY_DIR "/hosts/cli/pawvilla-cli";

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

DateTime at(const char* iso) {
    return *DateTime::parseIso(iso, DateTimeKind::Local);
}

class RunCli : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(fs::exists(kCli)) << kCli << " was not built"; }

    ProcessResult cli(std::vector<std::string> args) { return runCliIn(kCli, dir, std::move(args)); }

    ProcessResult run(const std::string& start, const std::string& duration, const std::string& script = "",
                      std::vector<std::string> extra = {}) {
        std::vector<std::string> args = {"run", "--save", save,     "--start",
                                         start, "--for",  duration, "--skip-tutorial"};
        args.insert(args.end(), extra.begin(), extra.end());
        if (!script.empty()) {
            const std::string file = dir.file("script" + std::to_string(++scripts) + ".txt");
            writeFile(file, script);
            args.insert(args.end(), {"--script", file});
        }
        return cli(args);
    }

    nlohmann::json dump() {
        auto r = cli({"prefs", "dump", "--save", save});
        EXPECT_EQ(r.exitCode, 0) << r.err;
        return nlohmann::json::parse(r.out, nullptr, false);
    }

    static DateTime dateOf(const nlohmann::json& saved, const char* key) {
        return GameState::string2DateTime(saved.at(key).at("value").get<std::string>());
    }
    static int64_t longOf(const nlohmann::json& saved, const std::string& key) {
        uint32_t low = uint32_t(saved.at(key + "_lowBits").at("value").get<int32_t>());
        int64_t high = saved.at(key + "_highBits").at("value").get<int32_t>();
        return int64_t(uint64_t(high) << 32 | low);
    }

    std::vector<std::string> analyticsEvents() {
        std::vector<std::string> names;
        std::ifstream in(dir.file("analytics.jsonl"));
        for (std::string line; std::getline(in, line);)
            names.push_back(nlohmann::json::parse(line).at("event").get<std::string>());
        return names;
    }

    TempDir dir;
    std::string save = dir.file("save.db");
    int scripts = 0;
};

TEST_F(RunCli, FreshSaveGoesFromTheLoaderToTheConsent) {
    auto r = run("2026-12-22T10:00:00", "2s");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(lines(r.out), (std::vector<std::string>{"scene LevelLoaderScene", "scene ConsentScene"}));
    EXPECT_FALSE(fs::exists(dir.file("xdg"))) << "a run on a given save keeps out of the game's own folder";
}

TEST_F(RunCli, AcceptingTheConsentOpensTheLevelAndIsSaved) {
    auto r = run("2026-12-22T10:00:00", "3s",
                 "# the new player reads the terms, then agrees\n0.5 tap TermsButton\n1 tap AcceptButton\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // The terms are the game's own page, shipped in the assets: no network needed.
    EXPECT_EQ(
        lines(r.out),
        (std::vector<std::string>{
            "scene LevelLoaderScene", "scene ConsentScene",
            "link " +
                fileUrlOf(
                    fs::absolute(PAWVILLA_ASSETS_DIR "/Pages/terms_EN.html").lexically_normal().string()),
            "scene TwoStoriedHouseScene"}));

    auto saved = dump();
    ASSERT_TRUE(saved.is_object());
    EXPECT_EQ(saved.at("is_terms_of_use_accepted"), (nlohmann::json{{"type", "int"}, {"value", 1}}));
    EXPECT_EQ(saved.at("active_level").at("value"), "TwoStoriedHouseScene");
    EXPECT_EQ(saved.at("last_launch_version").at("value"), PAWVILLA_VERSION_STRING);
    const DateTime firstLaunch = dateOf(saved, "first_launch");
    EXPECT_GE(firstLaunch, at("2026-12-22T10:00:00"));
    EXPECT_LE(firstLaunch, at("2026-12-22T10:00:01"));
    EXPECT_EQ(longOf(saved, "ask_for_notifications"), 2);
}

// Scripts and designers start past the tutorial with one option, on a fresh save and on a save
// left in the middle of it alike.
TEST_F(RunCli, TheSkipTutorialOptionMarksTheTutorialFinished) {
    auto r = cli({"run", "--save", save, "--start", "2026-12-22T10:00:00", "--for", "2s", "--skip-tutorial"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(dump().at("is_tutorial_finished").at("value"), 1);

    ASSERT_EQ(cli({"prefs", "set", "is_tutorial_finished", "--int", "0", "--save", save}).exitCode, 0);
    ASSERT_EQ(cli({"prefs", "set", "last_tutorial_step", "--int", "3", "--save", save}).exitCode, 0);
    r = cli({"run", "--save", save, "--start", "2026-12-22T10:05:00", "--for", "2s", "--skip-tutorial"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(dump().at("is_tutorial_finished").at("value"), 1);
}

// A new player's first steps, each session a run of its own on the same save: buy and set up the
// tutorial cushion, find it in storage (a placed item there offers to be put away, which the
// player declines), take it away in the room with a long press instead, fill a
// bowl; then, with gold given, extend the house, buy the hot spring inn and move in with the food.
TEST_F(RunCli, ANewPlayerFurnishesTheHouseAndMovesWithTheFood) {
    auto r = run("2026-12-22T10:00:00", "12s",
                 "1 tap AcceptButton\n3 tap ShopButton\n5 tap ShopItemS_RoundCushion2\n6 tap YesButton\n"
                 "7 tap YesButton\n9 tap Ring_TSH_g0_s1\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    auto saved = dump();
    EXPECT_EQ(saved.at("placed_items_TwoStoriedHouseScene").at("value"),
              R"({"locations":[{"item_id":"S_RoundCushion2","space_id":"TSH_g0_s1"}]})");
    EXPECT_EQ(saved.at("money").at("value"), 40);

    r = run("2026-12-22T10:05:00", "12s",
            "2 tap StorageButton\n4 tap ShopItemS_RoundCushion2\n5 tap NoButton\n6 tap BackButton\n"
            "7 hold Holder_TSH_g0_s1\n9 tap YesButton\n10 tap Holder_TSH_g0_food\n11 tap RefillButton\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    saved = dump();
    EXPECT_EQ(saved.at("placed_items_TwoStoriedHouseScene").at("value"), R"({"locations":[]})");
    EXPECT_EQ(saved.at("AvailableFood_TSH_g0_food").at("value"), 100.0);
    EXPECT_NE(saved.at("bought_items").at("value").get<std::string>().find("S_RoundCushion2"),
              std::string::npos);

    ASSERT_EQ(cli({"prefs", "set", "gold", "--int", "400", "--save", save}).exitCode, 0);
    r = run("2026-12-22T10:10:00", "20s",
            "2 tap RoomsButton\n4 tap LevelTwoStoriedHouseScene/BuyFullButton\n6 tap YesButton\n"
            "9 tap RoomsButton\n11 tap NextButton\n13 tap LevelOnsenScene/BuyFullButton\n15 tap YesButton\n"
            "17 tap YesButton\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(lines(r.out).back(), "scene OnsenScene");
    saved = dump();
    // 45 gold for the extension of the starting house, 190 for the whole inn.
    EXPECT_EQ(saved.at("gold").at("value"), 400 - 45 - 190);
    EXPECT_EQ(saved.at("active_level").at("value"), "OnsenScene");
    EXPECT_EQ(saved.at("expanded_levels").at("value"), "AxQK|TwoStoriedHouseSceneOnsenScene");
    // The filled bowl came along into the inn's first food place; the house's bowls are empty.
    EXPECT_EQ(saved.at("AvailableFood_ONS_g0_food").at("value"), 100.0);
    EXPECT_EQ(saved.at("AvailableFood_TSH_g0_food").at("value"), 0.0);
}

TEST_F(RunCli, PauseResumeAndQuitMoveTheSessionKeys) {
    ASSERT_EQ(run("2026-12-22T10:00:00", "2s", "1 tap AcceptButton\n").exitCode, 0);
    ASSERT_EQ(cli({"prefs", "set", "is_tutorial_finished", "--int", "1", "--save", save}).exitCode, 0);

    // The second launch of the game, two hours later.
    auto r = run("2026-12-22T12:00:00", "1m",
                 "2 pause\n"
                 "2 advance 1m\n"
                 "2 resume\n"
                 "3 pause\n"
                 "3 advance 20m\n"
                 "3 resume\n"
                 "6 back\n"
                 "7 back\n"
                 "8 quit\n",
                 // Without advertisements: the fourth session of the day would offer silver for a video.
                 {"--no-ads"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // The first return after a cold start never reloads; the long absence after it does. The
    // back key at the room opens the settings and closes them again: it never ends a session.
    EXPECT_EQ(lines(r.out),
              (std::vector<std::string>{"scene LevelLoaderScene", "scene TwoStoriedHouseScene",
                                        "scene LevelLoaderScene", "scene TwoStoriedHouseScene"}));

    auto saved = dump();
    // Two launches so far; this one's sessions ended at the two pauses and the quit.
    EXPECT_EQ(longOf(saved, "total_session_number"), 2 + 3);
    EXPECT_EQ(saved.at("today_sessions_counter").at("value"), 4);
    const DateTime quitAt = at("2026-12-22T12:21:08");
    EXPECT_EQ(dateOf(saved, "end_session_time"), quitAt);
    EXPECT_EQ(dateOf(saved, "last_session_date_time"), at("2026-12-22T00:00:00"));
    EXPECT_FALSE(saved.contains("sessions_since_last_ad_displaying"));

    // Every opening of the room reports itself; the first one also records the basic food at
    // its two food places.
    EXPECT_EQ(analyticsEvents(),
              (std::vector<std::string>{
                  "c_started_game", "c_opened_scene", "c_accepted_consent",  // first run
                  "c_opened_scene", "c_set_up_object", "c_set_up_object", "c_started_game", "c_opened_scene",
                  "c_finished_session", "c_started_session", "c_finished_session", "c_started_session",
                  "c_started_game", "c_opened_scene", "c_closed_pop_up", "c_closed_game"}));
}

TEST_F(RunCli, ABadScriptLineIsReportedAndTheSaveIsLeftAlone) {
    auto r = run("2026-12-22T10:00:00", "5s", "1 tap AcceptButton\n\n2 wiggle\n");
    EXPECT_NE(r.exitCode, 0);
    EXPECT_NE(r.err.find("line 3"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("wiggle"), std::string::npos) << r.err;
    EXPECT_TRUE(r.out.empty());
    EXPECT_FALSE(fs::exists(save));
}

TEST_F(RunCli, HelpListsEveryStep) {
    const auto help = cli({"run", "--help"});
    ASSERT_EQ(help.exitCode, 0) << help.err;
    for (int a = 0; a <= int(ScriptAction::Type); ++a) {
        const std::string step = scriptActionName(ScriptAction(a));
        EXPECT_TRUE(std::regex_search(help.out, std::regex("\\b" + step + "\\b"))) << step;
    }
}

TEST_F(RunCli, ATapOnAMissingNodeEndsTheRunWithAReason) {
    auto r = run("2026-12-22T10:00:00", "5s", "1 tap ShopButton\n");
    EXPECT_NE(r.exitCode, 0);
    EXPECT_NE(r.err.find("line 1: tap ShopButton"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("ConsentScene"), std::string::npos) << r.err;
}

TEST_F(RunCli, ACorruptStoredDateDoesNotEndTheGame) {
    ASSERT_EQ(run("2026-12-22T10:00:00", "2s", "1 tap AcceptButton\n").exitCode, 0);
    ASSERT_EQ(cli({"prefs", "set", "first_launch", "--string", "yesterday", "--save", save}).exitCode, 0);

    auto r = run("2026-12-23T10:00:00", "3s", "1 pause\n1 resume\n2 quit\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(lines(r.out),
              (std::vector<std::string>{"scene LevelLoaderScene", "scene TwoStoriedHouseScene"}));
    EXPECT_NE(r.err.find("yesterday"), std::string::npos) << "the broken value is reported: " << r.err;
    EXPECT_EQ(dateOf(dump(), "end_session_time"), at("2026-12-23T10:00:02"));
}

// The first signature gift, end to end: a new player sets up a cushion, comes back seven hours
// later, the captain is there with his story, and his fish puzzle is solved by dragging bones.
TEST_F(RunCli, TheFirstGiftCatComesAndItsFishPuzzleIsSolvedByDragging) {
    auto r = run("2026-12-22T10:00:00", "40s",
                 "1 tap AcceptButton\n3 tap ShopButton\n5 tap ShopItemS_RoundCushion2\n6 tap YesButton\n"
                 "7 tap YesButton\n9 tap Ring_TSH_g0_s1\n10 tap BackButton\n"
                 "12 pause\n12 advance 7h\n12 resume\n"
                 "20 tap GiftAcceptButton\n"
                 // Each bone in turn is carried to its own place.
                 "23 drag BonePosition_2 to BonePosition_0\n25 drag BonePosition_4 to BonePosition_1\n"
                 "27 drag BonePosition_5 to BonePosition_2\n29 drag BonePosition_5 to BonePosition_4\n"
                 "33 tap OkButton\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto shown = lines(r.out);
    ASSERT_GE(shown.size(), 3u);
    EXPECT_EQ(shown[shown.size() - 3], "scene TwoStoriedHouseScene");
    EXPECT_EQ(shown[shown.size() - 2], "scene FishPuzzleScene");
    EXPECT_EQ(shown.back(), "scene CatDetailsScene");

    auto saved = dump();
    EXPECT_EQ(saved.at("gift_item_status_FishItem").at("value"), 2);
    EXPECT_EQ(saved.at("is_first_minigame_finished").at("value"), 1);
    // The puzzle was finished at about five in the afternoon: the next gift is due eighteen hours on.
    const DateTime next = dateOf(saved, "next_gift_item_time");
    EXPECT_GT(next, at("2026-12-23T11:00:00"));
    EXPECT_LT(next, at("2026-12-23T11:01:00"));
    const auto planned =
        nlohmann::json::parse(saved.at("saved_notifications").at("value").get<std::string>());
    // The gift reminder (kind 2, the visitor) rings then.
    int visitorReminders = 0;
    for (const auto& n : planned.at("notifications"))
        if (n.at("type") == 2) {
            ++visitorReminders;
            EXPECT_EQ(GameState::string2DateTime(n.at("scheduledTimeString")), next);
        }
    EXPECT_EQ(visitorReminders, 1);
    const auto events = analyticsEvents();
    EXPECT_NE(std::find(events.begin(), events.end(), "c_finished_minigame"), events.end());
}

// The second signature gift, end to end: with the fish already the player's, Yvette comes with
// her faded carpet; it is painted paint by paint and waits, highlighted, in the storage.
TEST_F(RunCli, YvettesCarpetIsPaintedByNumberAndWaitsInTheStorage) {
    for (auto [key, flag, value] : {std::tuple{"gift_item_status_FishItem", "--int", "2"},
                                    std::tuple{"is_tutorial_finished", "--int", "1"},
                                    std::tuple{"carpet_picture", "--string", "CatFace"}})
        ASSERT_EQ(cli({"prefs", "set", key, flag, value, "--save", save}).exitCode, 0);
    // The cat face's pieces by paint: the border's bands and the muzzle 1, the corners 3, the
    // field's quarters 2 and 4, the eyes 4, the ears and the head 6.
    const std::vector<std::pair<int, std::vector<int>>> byPaint = {
        {1, {0, 1, 2, 3, 17}}, {2, {8, 10}}, {3, {4, 5, 6, 7}}, {4, {9, 11, 15, 16}}, {6, {12, 13, 14}}};
    std::string steps;
    double at = 23;
    for (const auto& [paint, pieces] : byPaint) {
        steps += std::to_string(at) + " tap Paint_" + std::to_string(paint) + "\n";
        for (int piece : pieces)
            steps += std::to_string(at += 0.2) + " tap Piece_" + std::to_string(piece) + "\n";
        at += 0.3;
    }
    auto r = run("2026-12-22T10:00:00", "40s",
                 "1 tap AcceptButton\n3 tap ShopButton\n5 tap ShopItemS_RoundCushion2\n6 tap YesButton\n"
                 "7 tap YesButton\n9 tap Ring_TSH_g0_s1\n10 tap BackButton\n"
                 "12 pause\n12 advance 7h\n12 resume\n"
                 "20 tap GiftAcceptButton\n" +
                     steps + "35 tap OkButton\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto shown = lines(r.out);
    ASSERT_GE(shown.size(), 3u);
    EXPECT_EQ(shown[shown.size() - 2], "scene ColorByNumberScene");
    EXPECT_EQ(shown.back(), "scene ShopScene");
    auto saved = dump();
    EXPECT_EQ(saved.at("gift_item_status_CarpetItem").at("value"), 2);
    // The next carpet starts afresh.
    EXPECT_EQ(saved.at("carpet_picture").at("value"), "");
}

// The fourth signature gift, end to end: Sorbet's mixer makes orange, purple and green, and her
// bowl comes with a portion of food for the room to set out.
TEST_F(RunCli, SorbetsMixerMakesTheRainbowAndTheBowlComesToTheRoom) {
    for (const char* gift : {"FishItem", "CarpetItem", "PaperBall"})
        ASSERT_EQ(cli({"prefs", "set", std::string("gift_item_status_") + gift, "--int", "2", "--save", save})
                      .exitCode,
                  0);
    ASSERT_EQ(cli({"prefs", "set", "is_tutorial_finished", "--int", "1", "--save", save}).exitCode, 0);
    std::string steps;
    double at = 23;
    for (auto [a, b] : {std::pair{"Strawberry", "Lemon"}, std::pair{"Strawberry", "Blueberry"},
                        std::pair{"Lemon", "Blueberry"}}) {
        steps += std::to_string(at) + " drag Fruit" + a + " to LeftTray\n";
        steps +=
            std::to_string(at + 1) + " tap Fruit" + b + "\n" + std::to_string(at + 1.3) + " tap RightTray\n";
        steps += std::to_string(at + 2.5) + " tap MixButton\n";
        at += 7;
    }
    auto r = run("2026-12-22T10:00:00", "60s",
                 "1 tap AcceptButton\n3 tap ShopButton\n5 tap ShopItemS_RoundCushion2\n6 tap YesButton\n"
                 "7 tap YesButton\n9 tap Ring_TSH_g0_s1\n10 tap BackButton\n"
                 "12 pause\n12 advance 7h\n12 resume\n"
                 "20 tap GiftAcceptButton\n" +
                     steps + "53 tap OkButton\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto shown = lines(r.out);
    ASSERT_GE(shown.size(), 3u);
    EXPECT_EQ(shown[shown.size() - 2], "scene SorbetMinigameScene");
    EXPECT_EQ(shown.back(), "scene TwoStoriedHouseScene");
    auto saved = dump();
    EXPECT_EQ(saved.at("gift_item_status_Bowl5").at("value"), 2);
    EXPECT_EQ(saved.at("AvailableRefreshes_Bowl5").at("value"), 1);
}

// The fifth signature gift, end to end: the mountain's last piece slides home and Meowmoto's
// page opens.
TEST_F(RunCli, MeowmotosMountainIsSlidHomeAndHisPageOpens) {
    for (const char* gift : {"FishItem", "CarpetItem", "PaperBall", "Bowl5"})
        ASSERT_EQ(cli({"prefs", "set", std::string("gift_item_status_") + gift, "--int", "2", "--save", save})
                      .exitCode,
                  0);
    for (auto [key, value] : {std::pair{"push_puzzle_picture", "FujiSunrise"},
                              std::pair{"push_puzzle_layout", "1 2 3 4 5 0 7 8 6"}})
        ASSERT_EQ(cli({"prefs", "set", key, "--string", value, "--save", save}).exitCode, 0);
    ASSERT_EQ(cli({"prefs", "set", "is_tutorial_finished", "--int", "1", "--save", save}).exitCode, 0);
    auto r = run("2026-12-22T10:00:00", "40s",
                 "1 tap AcceptButton\n3 tap ShopButton\n5 tap ShopItemS_RoundCushion2\n6 tap YesButton\n"
                 "7 tap YesButton\n9 tap Ring_TSH_g0_s1\n10 tap BackButton\n"
                 "12 pause\n12 advance 7h\n12 resume\n"
                 "20 tap GiftAcceptButton\n23 tap Fragment_6\n30 tap OkButton\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto shown = lines(r.out);
    ASSERT_GE(shown.size(), 3u);
    EXPECT_EQ(shown[shown.size() - 2], "scene PushPuzzleScene");
    EXPECT_EQ(shown.back(), "scene CatDetailsScene");
    auto saved = dump();
    EXPECT_EQ(saved.at("gift_item_status_FujiPicture").at("value"), 2);
}

// Designers and tests go straight to a scene; the way back leads to the level.
TEST_F(RunCli, TheSceneOptionOpensAMinigameWithTheLevelBehindIt) {
    ASSERT_EQ(run("2026-12-22T10:00:00", "2s", "1 tap AcceptButton\n").exitCode, 0);
    auto r = cli({"run", "--save", save, "--start", "2026-12-22T11:00:00", "--for", "3s", "--scene",
                  "FishPuzzleScene", "--script", [&] {
                      const std::string file = dir.file("back.txt");
                      writeFile(file, "2 tap BackButton\n");
                      return file;
                  }()});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(lines(r.out),
              (std::vector<std::string>{"scene LevelLoaderScene", "scene TwoStoriedHouseScene",
                                        "scene FishPuzzleScene", "scene TwoStoriedHouseScene"}));

    r = cli({"run", "--save", save, "--for", "1s", "--scene", "NoSuchScene"});
    EXPECT_NE(r.exitCode, 0);
    EXPECT_NE(r.err.find("--scene NoSuchScene"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("FishPuzzleScene"), std::string::npos)
        << "the message names the scenes there are: " << r.err;
}

// The Tangram played to the end by a script: each piece turned with taps and dragged into its slot.
TEST_F(RunCli, TheTangramIsSolvedByTapsAndDrags) {
    for (auto [key, flag, value] : {std::tuple{"is_terms_of_use_accepted", "--int", "1"},
                                    std::tuple{"gift_item_status_TangramItem", "--int", "1"},
                                    std::tuple{"last_tangram", "--string", "CatBox"}})
        ASSERT_EQ(cli({"prefs", "set", key, flag, value, "--save", save}).exitCode, 0);
    const std::string file = dir.file("tangram.txt");
    writeFile(
        file,
        "2 tap tangram_large_1\n2.2 tap tangram_large_1\n2.4 tap tangram_large_1\n"
        "3 drag tangram_large_1 to Target_1\n4 drag tangram_large_2 to Target_0\n"
        "5 tap tangram_medium\n5.5 drag tangram_medium to Target_2\n"
        "6 tap tangram_parallelogram\n6.5 drag tangram_parallelogram to Target_3\n"
        "7 tap tangram_small_2\n7.2 tap tangram_small_2\n7.4 tap tangram_small_2\n7.6 tap tangram_small_2\n"
        "7.8 tap tangram_small_2\n8.5 drag tangram_small_2 to Target_4\n"
        "9 drag tangram_small_1 to Target_6\n9.5 drag tangram_square to Target_5\n12 tap OkButton\n");
    auto r = cli({"run", "--save", save, "--start", "2026-12-22T10:00:00", "--scene", "TangramScene",
                  "--script", file});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(lines(r.out).back(), "scene CatDetailsScene");
    auto saved = dump();
    EXPECT_EQ(saved.at("gift_item_status_TangramItem").at("value"), 2);
    EXPECT_EQ(saved.at("is_tangram_finished").at("value"), 1);
    EXPECT_EQ(dateOf(saved, "first_tangram_finished_time").date(), at("2026-12-22T00:00:00"));
}

}  // namespace
}  // namespace pawvilla
