// `pawvilla-cli simulate` end to end: the built program in a temporary folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "tests/support/RunProcess.h"
#include "tests/support/TempDir.h"

namespace pawvilla {
namespace {

namespace fs = std::filesystem;

const std::string kCli = PAWVILLA_BINARY_DIR "/hosts/cli/pawvilla-cli";

class SimulateCli : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(fs::exists(kCli)) << kCli << " was not built"; }

    ProcessResult simulate(std::vector<std::string> args) {
        args.insert(args.begin(), {kCli, "simulate"});
        auto r = runProcess(args, "",
                            {{"XDG_DATA_HOME", dir.file("xdg")},
                             {"HOME", dir.file("home")},
                             {"PAWVILLA_ASSETS", PAWVILLA_ASSETS_DIR}});
        EXPECT_EQ(r.signal, 0) << "crashed: " << r.err;
        return r;
    }

    std::string settings(const std::string& name, const std::string& text) {
        const std::string path = dir.file(name);
        writeFile(path, text);
        return path;
    }

    TempDir dir;
};

struct Refusal {
    std::vector<std::string> args;
    std::vector<std::string> mentions;
};

TEST_F(SimulateCli, BadInputStopsWithTheReasonAndWritesNoReport) {
    const std::string notJson = settings("broken.json", "{\"VisitThreshold\": ");
    const std::string unknown = settings("unknown.json", "{\"VisitThreshhold\": 60}");
    const std::string unreadable = settings("unreadable.json", "{\"FoodDelayEffect\": \"lots\"}");
    const std::string fine = settings("fine.json", "{\"VisitThreshold\": 60}");
    const Refusal cases[] = {
        {{"--days", "0"}, {"--days 0", "at least one day"}},
        {{"--days", "-3"}, {"--days -3"}},
        {{"--days", "2", "--settings", notJson}, {"broken.json", "not JSON"}},
        {{"--days", "2", "--settings", unknown}, {"\"VisitThreshhold\"", "\"60\"", "\"VisitThreshold\""}},
        {{"--days", "2", "--settings", fine, "--vs", unreadable}, {"\"FoodDelayEffect\"", "\"lots\""}},
        {{"--days", "2", "--player", "whale"}, {"--player whale", "casual, engaged, idle"}},
        {{"--days", "2", "--start", "tomorrow"}, {"--start tomorrow"}},
        {{"--days", "2", "--save", dir.file("missing.db")}, {"missing.db"}},
        // A file that is no save is the input asked for, not something to replace by a fresh game.
        {{"--days", "2", "--save", notJson}, {"--save", "broken.json", "not a save"}},
        // Seeds outside 0 to 2^64 - 1 are refused, not wrapped.
        {{"--days", "2", "--seed", "-1"}, {"--seed -1", "18446744073709551615"}},
        {{"--days", "2", "--seed", "99999999999999999999999"}, {"--seed 99999999999999999999999"}},
        {{"--days", "2", "--seed", "7x"}, {"--seed 7x"}},
    };
    for (const Refusal& c : cases) {
        std::vector<std::string> args = c.args;
        const std::string out = dir.file("out" + std::to_string(&c - cases));
        args.insert(args.end(), {"--out", out});
        const ProcessResult r = simulate(args);
        SCOPED_TRACE(args[1]);
        EXPECT_NE(r.exitCode, 0);
        for (const std::string& m : c.mentions) EXPECT_NE(r.err.find(m), std::string::npos) << r.err;
        EXPECT_FALSE(fs::exists(out + "/index.html"));
    }
}

TEST_F(SimulateCli, VsShowsThatAHigherVisitThresholdBringsFewerVisits) {
    // Scores run from 0 to 99 plus at most about 20 for the three preferences: at 115 only the
    // best-suited cats get over it, and only with a high draw.
    const std::string strict = settings("strict.json", "{\"VisitThreshold\": 115}");
    const std::string out = dir.file("report");
    const ProcessResult r = simulate({"--days", "3", "--seed", "3", "--vs", strict, "--out", out});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("simulated days per second: "), std::string::npos) << r.out;

    const nlohmann::json figures = nlohmann::json::parse(readFile(out + "/figures.json"));
    ASSERT_EQ(figures["runs"].size(), 2u);
    auto visits = [&](int run) {
        int total = 0;
        for (const auto& d : figures["runs"][run]["dayFigures"]) total += d["visits"].get<int>();
        return total;
    };
    EXPECT_GT(visits(0), 0);
    EXPECT_LT(visits(1), visits(0));
    EXPECT_EQ(figures["runs"][1]["settings"]["values"]["VisitThreshold"], "115");

    // The page marks the difference, and the setting that made it.
    pugi::xml_document page;
    ASSERT_TRUE(page.load_file((out + "/index.html").c_str(), pugi::parse_default | pugi::parse_doctype));
    EXPECT_STREQ(page.select_node("//tr[td='Visits per day']").node().attribute("class").value(), "changed");
    EXPECT_STREQ(page.select_node("//tr[td/code='VisitThreshold']").node().attribute("class").value(),
                 "changed");
    for (const char* f :
         {"save-A.db", "save-B.db", "charts/visits-per-day-A.svg", "charts/visits-per-day-B.svg"})
        EXPECT_TRUE(fs::exists(out + "/" + f)) << f;
}

TEST_F(SimulateCli, AStartBeforeTheSaveWasLastPlayedIsRefusedWithThatTime) {
    const std::string first = dir.file("first");
    ASSERT_EQ(simulate({"--days", "1", "--out", first}).exitCode, 0);
    const std::string out = dir.file("again");
    const ProcessResult r =
        simulate({"--days", "1", "--save", first + "/save.db", "--start", "2026-01-05T10:00", "--out", out});
    EXPECT_NE(r.exitCode, 0);
    EXPECT_NE(r.err.find("--start 2026-01-05T10:00"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("last played at 2026-01-0"), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(out + "/index.html"));
}

TEST_F(SimulateCli, AReusedFolderHoldsOnlyTheNewReportBesideTheDesignersOwnFiles) {
    const std::string fine = settings("fine.json", "{\"VisitThreshold\": 60}");
    const std::string out = dir.file("report");
    ASSERT_EQ(simulate({"--days", "1", "--vs", fine, "--out", out}).exitCode, 0);
    ASSERT_TRUE(fs::exists(out + "/save-B.db"));
    writeFile(out + "/notes.txt", "what I tried");
    // The largest seed there is.
    const ProcessResult r = simulate({"--days", "1", "--seed", "18446744073709551615", "--out", out});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(fs::exists(out + "/save.db"));
    EXPECT_TRUE(fs::exists(out + "/index.html"));
    EXPECT_TRUE(fs::exists(out + "/notes.txt"));
    for (const auto& e : fs::recursive_directory_iterator(out)) {
        const std::string name = e.path().filename().string();
        EXPECT_EQ(name.find("-A."), std::string::npos) << name;
        EXPECT_EQ(name.find("-B."), std::string::npos) << name;
    }
    // Nothing is left beside it from the making.
    for (const auto& e : fs::directory_iterator(dir.file("")))
        EXPECT_EQ(e.path().filename().string().find(".partial"), std::string::npos) << e.path();
    const nlohmann::json figures = nlohmann::json::parse(readFile(out + "/figures.json"));
    EXPECT_EQ(figures["runs"][0]["seed"].get<uint64_t>(), 18446744073709551615ULL);
}

}  // namespace
}  // namespace pawvilla
