// `pawvilla-cli simulate` end to end: the built program in a temporary folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "tests/support/RunProcess.h"
#include "tests/support/TempDir.h"

namespace pawvilla {
namespace {

namespace fs = std::filesystem;

// The two literals are joined at compile time, so the build has to define PAWVILLA_BINARY_DIR as a
// quoted string.
const std::string kCli = PAWVILLA_BINARY_DIR "/hosts/cli/pawvilla-cli";

// GoogleTest makes a new fixture for each test, so the temporary folder and all that is kept in
// it, the saves, reports and settings, are not shared between tests.
class SimulateCli : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so a program that was not built gives
    // one clear message.
    void SetUp() override { ASSERT_TRUE(fs::exists(kCli)) << kCli << " was not built"; }

    // Runs the program with the tutorial skipped and the given options behind it. Home and data
    // folders point into the temporary folder, which keeps the runs away from the saves of whoever
    // runs the tests. A crash fails the test here, but the exit code is left to the caller, since
    // many tests want a refusal.
    ProcessResult simulate(std::vector<std::string> args) {
        args.insert(args.begin(), {kCli, "simulate", "--skip-tutorial"});
        auto r = runProcess(args, "",
                            {{"XDG_DATA_HOME", dir.file("xdg")},
                             {"HOME", dir.file("home")},
                             {"PAWVILLA_ASSETS", PAWVILLA_ASSETS_DIR}});
        EXPECT_EQ(r.signal, 0) << "crashed: " << r.err;
        return r;
    }

    // Writes the text as it is, valid JSON or not, and returns the path to hand to --settings or
    // --vs.
    std::string settings(const std::string& name, const std::string& text) {
        const std::string path = dir.file(name);
        writeFile(path, text);
        return path;
    }

    TempDir dir;
};

// A command line that must be refused, with the pieces of text that must all appear in the error
// output.
struct Refusal {
    std::vector<std::string> args;
    std::vector<std::string> mentions;
};

// Without the option every simulated player is a new player and follows the guide first.
TEST_F(SimulateCli, ThePlayerPlaysTheTutorialUnlessItIsSkipped) {
    const std::string out = dir.file("new");
    // Started directly, because simulate() would add --skip-tutorial.
    const ProcessResult r = runProcess({kCli, "simulate", "--days", "1", "--out", out}, "",
                                       {{"XDG_DATA_HOME", dir.file("xdg")},
                                        {"HOME", dir.file("home")},
                                        {"PAWVILLA_ASSETS", PAWVILLA_ASSETS_DIR}});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const nlohmann::json figures = nlohmann::json::parse(readFile(out + "/figures.json"));
    EXPECT_EQ(figures["runs"][0]["notes"].dump().find("tutorial"), std::string::npos)
        << figures["runs"][0]["notes"];
    // Reads the save back through the program's own prefs command, so the check rests on what was
    // stored and not on what the report says.
    const ProcessResult flag =
        runProcess({kCli, "prefs", "get", "is_tutorial_finished", "--save", out + "/save.db"});
    EXPECT_EQ(flag.out, "1\n");
    const ProcessResult step =
        runProcess({kCli, "prefs", "get", "last_tutorial_step", "--save", out + "/save.db"});
    // The step is compared exactly, so a tutorial that ends on another step needs a new number
    // here.
    EXPECT_EQ(step.out, "18\n");
}

TEST_F(SimulateCli, BadInputStopsWithTheReasonAndWritesNoReport) {
    const std::string notJson = settings("broken.json", "{\"VisitThreshold\": ");
    // The doubled h is intended: the refusal has to quote this name and also offer the right
    // spelling.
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
        // The position in the array numbers the folder, out0, out1 and so on, so no case sees what
        // another one left. This works because c is a reference into the array; a copy would have
        // an unrelated address.
        const std::string out = dir.file("out" + std::to_string(&c - cases));
        args.insert(args.end(), {"--out", out});
        const ProcessResult r = simulate(args);
        // simulate() takes its arguments by value, so args still begins with the case's own
        // options, and args[1] is the value given to --days.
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
    // The first run uses the default settings and becomes A; the file given to --vs becomes B.
    // Both play from the same seed.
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
    // The file gives a number, but the report holds setting values as text.
    EXPECT_EQ(figures["runs"][1]["settings"]["values"]["VisitThreshold"], "115");

    // The page marks the difference, and the setting that made it.
    pugi::xml_document page;
    ASSERT_TRUE(page.load_file((out + "/index.html").c_str(), pugi::parse_default | pugi::parse_doctype));
    EXPECT_STREQ(page.select_node("//tr[td='Visits per day']").node().attribute("class").value(), "changed");
    EXPECT_STREQ(page.select_node("//tr[td/code='VisitThreshold']").node().attribute("class").value(),
                 "changed");
    // A comparison keeps one save and one set of charts per run, told apart by the label before
    // the extension.
    for (const char* f :
         {"save-A.db", "save-B.db", "charts/visits-per-day-A.svg", "charts/visits-per-day-B.svg"})
        EXPECT_TRUE(fs::exists(out + "/" + f)) << f;
}

TEST_F(SimulateCli, AStartBeforeTheSaveWasLastPlayedIsRefusedWithThatTime) {
    const std::string first = dir.file("first");
    ASSERT_EQ(simulate({"--days", "1", "--out", first}).exitCode, 0);
    const std::string out = dir.file("again");
    // Continues the save of the first run at a time that lies before its last session, so the
    // program has to refuse and name both times.
    const ProcessResult r =
        simulate({"--days", "1", "--save", first + "/save.db", "--start", "2026-01-05T10:00", "--out", out});
    EXPECT_NE(r.exitCode, 0);
    EXPECT_NE(r.err.find("--start 2026-01-05T10:00"), std::string::npos) << r.err;
    // The text stops before the last digit of the day, so the test does not depend on when exactly
    // the last session fell.
    EXPECT_NE(r.err.find("last played at 2026-01-0"), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(out + "/index.html"));
}

TEST_F(SimulateCli, AReusedFolderHoldsOnlyTheNewReportBesideTheDesignersOwnFiles) {
    const std::string fine = settings("fine.json", "{\"VisitThreshold\": 60}");
    const std::string out = dir.file("report");
    // The comparison is run first to leave files of runs A and B behind; the check for save-B.db
    // below proves there is something to clear away.
    ASSERT_EQ(simulate({"--days", "1", "--vs", fine, "--out", out}).exitCode, 0);
    ASSERT_TRUE(fs::exists(out + "/save-B.db"));
    writeFile(out + "/notes.txt", "what I tried");
    // The largest seed there is.
    const ProcessResult r = simulate({"--days", "1", "--seed", "18446744073709551615", "--out", out});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(fs::exists(out + "/save.db"));
    EXPECT_TRUE(fs::exists(out + "/index.html"));
    EXPECT_TRUE(fs::exists(out + "/notes.txt"));
    // Goes into the subfolders too, so a chart left over from the comparison is found as well as a
    // save.
    for (const auto& e : fs::recursive_directory_iterator(out)) {
        const std::string name = e.path().filename().string();
        EXPECT_EQ(name.find("-A."), std::string::npos) << name;
        EXPECT_EQ(name.find("-B."), std::string::npos) << name;
    }
    // Nothing is left beside it from the making.
    for (const auto& e : fs::directory_iterator(dir.file("")))
        EXPECT_EQ(e.path().filename().string().find(".partial"), std::string::npos) << e.path();
    const nlohmann::json figures = nlohmann::json::parse(readFile(out + "/figures.json"));
    // Read as an unsigned 64-bit integer, since a double cannot hold 2^64 - 1 exactly.
    EXPECT_EQ(figures["runs"][0]["seed"].get<uint64_t>(), 18446744073709551615ULL);
}

// Maps the path of each regular file, relative to the folder, to its full content, so two folders
// in different places can be compared entry by entry.
std::map<std::string, std::string> reportFiles(const std::string& folder) {
    std::map<std::string, std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(folder))
        if (e.is_regular_file()) files[fs::relative(e.path(), folder).string()] = readFile(e.path().string());
    return files;
}

// Looks up one number of a key figure for one settings label, taken over all players. The last
// parameter picks another statistic, such as p5 or p95. If nothing matches, the test is marked as
// failed and 0 is returned, so the comparisons after it may fail too.
double medianOf(const nlohmann::json& figures, const std::string& label, const std::string& figure,
                const char* which = "median") {
    for (const auto& group : figures["bands"]) {
        if (group["label"] != label || group["player"] != "all players") continue;
        for (const auto& f : group["keyFigures"])
            if (f["name"] == figure) return f[which].get<double>();
    }
    ADD_FAILURE() << "no " << figure << " for " << label;
    return 0;
}

TEST_F(SimulateCli, ManySeedsGiveTheSameReportByteForByteWhateverTheNumberOfProcesses) {
    const std::string one = dir.file("one"), three = dir.file("three");
    const ProcessResult a =
        simulate({"--days", "2", "--seeds", "4", "--seed", "11", "--jobs", "1", "--out", one});
    ASSERT_EQ(a.exitCode, 0) << a.err;
    const ProcessResult b =
        simulate({"--days", "2", "--seeds", "4", "--seed", "11", "--jobs", "3", "--out", three});
    ASSERT_EQ(b.exitCode, 0) << b.err;
    // Not a terminal: no progress line.
    EXPECT_EQ(a.err, "");
    EXPECT_NE(a.out.find(" per core"), std::string::npos) << a.out;

    const auto x = reportFiles(one), y = reportFiles(three);
    // Equal counts, with each name of one folder found in the other, mean that both hold the same
    // set of files.
    ASSERT_EQ(x.size(), y.size());
    for (const auto& [name, bytes] : x) {
        ASSERT_TRUE(y.count(name)) << name;
        // Compared inside EXPECT_TRUE so that a failure prints the file's name and not two whole
        // files.
        EXPECT_TRUE(bytes == y.at(name)) << name << " differs between --jobs 1 and --jobs 3";
    }
    // Every seed's run is there, in seed order, and the bands are read off them.
    const nlohmann::json figures = nlohmann::json::parse(x.at("figures.json"));
    ASSERT_EQ(figures["runs"].size(), 4u);
    std::vector<double> visits;
    for (size_t i = 0; i < 4; ++i) {
        // Seeds count up from --seed, so four of them from 11 are 11, 12, 13 and 14.
        EXPECT_EQ(figures["runs"][i]["seed"].get<uint64_t>(), 11 + i);
        int total = 0;
        for (const auto& d : figures["runs"][i]["dayFigures"]) total += d["visits"].get<int>();
        // Two days were played, so half the total is the run's visits per day.
        visits.push_back(total / 2.0);
    }
    std::sort(visits.begin(), visits.end());
    // With four sorted values the median is the mean of the middle two, at positions 1 and 2; the
    // tolerance covers the rounding in the file.
    EXPECT_NEAR(medianOf(figures, "A", "Visits per day"), (visits[1] + visits[2]) / 2, 0.01);
    // After sorting, equal ends would mean that all four seeds gave the same visits, and the
    // median check would then prove little.
    EXPECT_NE(visits.front(), visits.back()) << "four seeds played alike";
    EXPECT_NE(x.at("index.html").find("4 seeds were run"), std::string::npos);
    // The seed and the player close each row, so this finds a row of the last seed, 14.
    EXPECT_NE(x.at("days.csv").find(",14,engaged\n"), std::string::npos);
}

TEST_F(SimulateCli, ASweepOfTheVisitThresholdShowsVisitsFallingAsItRises) {
    const std::string out = dir.file("sweep");
    const ProcessResult r =
        simulate({"--days", "2", "--seeds", "3", "--sweep", "VisitThreshold=50,90,130", "--out", out});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const nlohmann::json figures = nlohmann::json::parse(readFile(out + "/figures.json"));
    EXPECT_EQ(figures["sweep"]["key"], "VisitThreshold");
    // Three values with three seeds each give nine runs. They are listed value by value, so the
    // last one, at position 8, belongs to 130.
    ASSERT_EQ(figures["runs"].size(), 9u);
    const double at50 = medianOf(figures, "VisitThreshold=50", "Visits per day");
    const double at90 = medianOf(figures, "VisitThreshold=90", "Visits per day");
    const double at130 = medianOf(figures, "VisitThreshold=130", "Visits per day");
    // Over two days of a new player the first visits come forced either way, so the two lower
    // thresholds may tie; the highest one still keeps cats away.
    EXPECT_GE(at50, at90);
    EXPECT_GT(at90, at130);
    EXPECT_GT(at50, at130);
    // Far apart enough that the spread across the seeds does not explain it.
    EXPECT_GT(medianOf(figures, "VisitThreshold=50", "Visits per day", "p5"),
              medianOf(figures, "VisitThreshold=130", "Visits per day", "p95"));
    EXPECT_EQ(figures["runs"][8]["settings"]["values"]["VisitThreshold"], "130");

    // One response curve per key figure, the default value marked on each.
    pugi::xml_document page;
    ASSERT_TRUE(page.load_file((out + "/index.html").c_str(), pugi::parse_default | pugi::parse_doctype));
    const auto curves = page.select_nodes("//div[@class='response']/svg");
    EXPECT_EQ(curves.size(), figures["bands"][0]["keyFigures"].size());
    // The text must match in full on as many curves as there are, so a curve without the mark
    // makes the counts differ.
    EXPECT_EQ(page.select_nodes("//div[@class='response']/svg/text[.='default 50']").size(), curves.size());
    EXPECT_TRUE(fs::exists(out + "/charts/response-1.svg"));
    // And in words, above the details.
    const std::string verdict = page.select_node("//ul[@class='verdicts']/li[1]").node().text().get();
    // rfind from position 0 can match at the start alone, which makes this a check of how the
    // sentence begins.
    EXPECT_EQ(verdict.rfind("Visits per day falls from ", 0), 0u) << verdict;
    EXPECT_NE(verdict.find("beyond the spread"), std::string::npos) << verdict;
    EXPECT_TRUE(fs::exists(out + "/save-VisitThreshold=130.db"));
}

TEST_F(SimulateCli, AMixOfPlayersIsReportedPerKindAndInTotal) {
    const std::string out = dir.file("mix");
    // The weights 2 and 1 share out the three seeds as two casual players and one idle player,
    // handed out in the order the kinds are given.
    const ProcessResult r =
        simulate({"--days", "1", "--seeds", "3", "--players", "casual=2,idle=1", "--out", out});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const nlohmann::json figures = nlohmann::json::parse(readFile(out + "/figures.json"));
    ASSERT_EQ(figures["runs"].size(), 3u);
    EXPECT_EQ(figures["runs"][0]["player"], "casual");
    EXPECT_EQ(figures["runs"][1]["player"], "casual");
    EXPECT_EQ(figures["runs"][2]["player"], "idle");
    std::vector<std::string> groups;
    for (const auto& g : figures["bands"])
        groups.push_back(g["player"].get<std::string>() + "/" + g["seeds"].dump());
    // The order counts too: the kinds as they were given, then the total.
    EXPECT_EQ(groups, (std::vector<std::string>{"casual/2", "idle/1", "all players/3"}));
    pugi::xml_document page;
    ASSERT_TRUE(page.load_file((out + "/index.html").c_str(), pugi::parse_default | pugi::parse_doctype));
    EXPECT_TRUE(page.select_node("//h2[.='Players']"));
    EXPECT_TRUE(page.select_node("//th[.='casual (2 seeds)']"));
    EXPECT_TRUE(page.select_node("//th[.='all players (3 seeds)']"));
    // The population's average per player lies between the kinds.
    double casual = 0, idle = 0, mean = 0;
    for (const auto& g : figures["bands"]) {
        for (const auto& f : g["keyFigures"]) {
            if (f["name"] != "Sessions per day") continue;
            if (g["player"] == "casual") casual = f["median"].get<double>();
            if (g["player"] == "idle") idle = f["median"].get<double>();
            // The total is read as a mean, the kinds as medians. With casual at 2 sessions a day
            // and idle at 1, the mean of the three players is (2 + 2 + 1) / 3, about 1.67, which
            // lies between them.
            if (g["player"] == "all players") mean = f["mean"].get<double>();
        }
    }
    EXPECT_GT(casual, idle);
    EXPECT_LT(mean, casual);
    EXPECT_GT(mean, idle);
}

TEST_F(SimulateCli, BadSeedsSweepsMixesAndJobCountsAreRefusedByName) {
    const std::string fine = settings("fine.json", "{\"VisitThreshold\": 60}");
    // A range is written from:to:step, so a step of 0 or an end below the start has no way to
    // arrive. A share of 0.1 of two seeds is 0.2 of a player, too little to give the idle kind a
    // seed, so that refusal names both the kind and --seeds.
    const Refusal cases[] = {
        {{"--seeds", "0"}, {"--seeds 0"}},
        {{"--jobs", "0"}, {"--jobs 0"}},
        {{"--sweep", "VisitThreshold=30:60:0"}, {"--sweep VisitThreshold=30:60:0", "step"}},
        {{"--sweep", "VisitThreshold=60:30:10"}, {"--sweep VisitThreshold=60:30:10", "never goes"}},
        {{"--sweep", "VisitThreshhold=30,40"}, {"--sweep", "\"VisitThreshhold\"", "\"VisitThreshold\""}},
        {{"--sweep", "FoodDelayEffect=2,lots"}, {"--sweep", "\"FoodDelayEffect\"", "\"lots\""}},
        {{"--sweep", "VisitThreshold=1,2", "--vs", fine}, {"--sweep", "--vs"}},
        {{"--players", "casual=1,whale=1", "--seeds", "4"}, {"--players", "whale"}},
        {{"--players", "casual=0.9,idle=0.1", "--seeds", "2"}, {"--players", "idle", "--seeds"}},
        {{"--players", "casual=1", "--player", "idle"}, {"--player", "--players"}},
    };
    for (const Refusal& c : cases) {
        std::vector<std::string> args = c.args;
        const std::string out = dir.file("bad" + std::to_string(&c - cases));
        args.insert(args.begin(), {"--days", "1"});
        args.insert(args.end(), {"--out", out});
        const ProcessResult r = simulate(args);
        // Taken from the case itself, because args now begins with --days 1.
        SCOPED_TRACE(c.args[0] + " " + c.args[1]);
        EXPECT_NE(r.exitCode, 0);
        for (const std::string& m : c.mentions) EXPECT_NE(r.err.find(m), std::string::npos) << r.err;
        // Stricter than looking for the page: a refused command must not even create the folder.
        EXPECT_FALSE(fs::exists(out));
    }
}

TEST_F(SimulateCli, ACrashedSeedStopsTheRunByNameAndLeavesTheFormerReportAsItWas) {
    const std::string out = dir.file("report");
    ASSERT_EQ(simulate({"--days", "1", "--out", out}).exitCode, 0);
    // Holds the whole content of the finished report, to be compared after the failed run.
    const auto before = reportFiles(out);

    // A stand-in for the seed process that crashes on seed 2 and runs the others.
    const std::string worker = dir.file("worker.sh");
    // The script searches the file named by its second argument for seed 2; the comma in the
    // pattern keeps seeds such as 20 from matching. On a match it kills its own shell with a
    // segmentation fault signal. Otherwise exec replaces the shell with the real program and the
    // same arguments, so the exit status comes straight from that.
    writeFile(worker, "#!/bin/sh\nif grep -q '\"seed\":2,' \"$2\"; then kill -SEGV $$; fi\nexec " + kCli +
                          " \"$@\"\n");
    // The script is started like a program, so its owner needs the right to execute it.
    fs::permissions(worker, fs::perms::owner_all);
    auto r = runProcess({kCli, "simulate", "--days", "1", "--seeds", "3", "--sweep", "VisitThreshold=40,60",
                         "--jobs", "2", "--out", out},
                        "",
                        {{"XDG_DATA_HOME", dir.file("xdg")},
                         {"HOME", dir.file("home")},
                         {"PAWVILLA_ASSETS", PAWVILLA_ASSETS_DIR},
                         {"PAWVILLA_SIMULATE_WORKER", worker}});
    // The seed process dies, but the program that started it must end in the ordinary way, with an
    // error code.
    EXPECT_EQ(r.signal, 0);
    EXPECT_NE(r.exitCode, 0);
    // Seed 2 belongs to both values of the sweep and crashes in both; the message is expected to
    // name the first value, 40.
    EXPECT_NE(r.err.find("seed 2 (VisitThreshold=40) crashed"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("no report was written"), std::string::npos) << r.err;
    const auto after = reportFiles(out);
    // With the same number of files and the old ones unchanged, nothing was added, removed or
    // rewritten.
    ASSERT_EQ(after.size(), before.size());
    for (const auto& [name, bytes] : before)
        EXPECT_TRUE(after.count(name) && after.at(name) == bytes) << name;
    for (const auto& e : fs::directory_iterator(dir.file("")))
        EXPECT_EQ(e.path().filename().string().find(".partial"), std::string::npos) << e.path();
}

}  // namespace
}  // namespace pawvilla
