/*
 * Feeds made-up run figures to the report code and reads the result back: the page and charts
 * through an XML parser, the figures through a JSON parser, the tables as CSV text. The chart
 * tests build a Chart by hand and measure the shapes drawn. The report tests start from
 * syntheticRun, whose runs A and B differ in a few known places, so the expected marks and numbers
 * can be worked out on paper. Its figures are therefore tied to the literals in those tests, and a
 * change to one side needs the other. The last test writes to a temporary folder.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <pugixml.hpp>
#include <sstream>
#include <string>

#include "game/sim/report/SimulationReport.h"
#include "game/sim/report/SvgChart.h"
#include "tests/support/TempDir.h"

namespace pawvilla {
namespace {

// Three days of made-up figures, enough to tell every column apart.
SimulationRun syntheticRun(const std::string& label, int visitsOnDay2) {
    SimulationRun run;
    run.label = label;
    run.settingsSource = "/tmp/" + label + ".json";
    // The threshold is 50 for label A and 60 for any other label, while the second setting stays
    // the same, so a comparison has one settings row to mark and one to leave alone.
    run.settingsValues = {{"VisitThreshold", label == "A" ? "50" : "60"}, {"FoodDelayEffect", "20"}};
    run.player = "engaged";
    run.playerDescription = "plays <a lot> & well";
    run.seed = 9;
    run.days = 3;
    run.firstLaunch = DateTime::fromYmd(2026, 1, 5, 9, 0, 0, DateTimeKind::Local);
    run.level = "TwoStoriedHouseScene";
    // 280 less its 0.1 share is 252, which the JSON test expects as silverPerDay; the 60 is what
    // the page shows as intent beside the visits per day.
    run.intent = {280, 4, 15, 0.1f, 4.6667f, 60.0f, 0.3f};
    for (int d = 1; d <= 3; ++d) {
        DayFigures f;
        f.day = d;
        f.sessions = 4;
        // Day 2 alone varies. With 50 the average is 50 visits a day; with 20 it is (50 + 20 + 50)
        // / 3 = 40.
        f.visits = d == 2 ? visitsOnDay2 : 50;
        f.silverEarned = 200 + d;
        f.goldEarned = 20 + d;
        // Has more decimals than the report writes, so the JSON and CSV checks for 333.33 see the
        // rounding.
        f.foodUsed = 333.333;
        f.refills = 3;
        f.itemsOwned = d;
        f.itemsPlaced = d;
        f.catsMet = 10 * d;
        f.roomsOwned = 1;
        run.dayFigures.push_back(f);
    }
    for (int s = 1; s <= 12; ++s) {
        SessionFigures f;
        f.index = s;
        // Integer division puts four sessions on a day: 1 to 4 give day 1, 5 to 8 day 2, 9 to 12
        // day 3.
        f.day = (s - 1) / 4 + 1;
        f.start = run.firstLaunch.addHours(5.0 * (s - 1));
        f.minutes = 4;
        f.visits = 12;
        // The comma and the quotes in the first purchase make the CSV writer quote the field, and
        // two entries show how a list is joined.
        if (s == 2) f.purchases = {"item Sofa, the \"big\" one", "food Bowl3"};
        run.sessionFigures.push_back(f);
    }
    // The visits add up to 150, so the cat with 50 has the share of 33.33 that the CSV test looks
    // for.
    run.cats = {{3, "Mochi", 60}, {1, "Biscuit & Co", 50}, {2, "Pip", 40}};
    run.itemsOwned = {"Sofa"};
    run.roomsOwned = {"TwoStoriedHouseScene"};
    return run;
}

// Parses the text and reports where it stops being well-formed. It uses EXPECT because ASSERT
// cannot be used in a function that returns a value; callers assert on the first node they need
// instead. Keep the returned document in a variable, since the nodes taken from it are handles
// into it.
pugi::xml_document parseXml(const std::string& text) {
    pugi::xml_document doc;
    const pugi::xml_parse_result r = doc.load_string(text.c_str(), pugi::parse_default | pugi::parse_doctype);
    EXPECT_TRUE(r) << r.description() << " at " << r.offset << ": " << text.substr(size_t(r.offset), 80);
    return doc;
}

TEST(SvgChart, BarsStackAndTheIntentLineSitsAtItsValue) {
    Chart c;
    c.title = "Coins <per> day";
    c.series.push_back({"silver", "#111111", {100, 200, 0}, ChartSeries::Style::Bars, 0});
    c.series.push_back({"gold", "#222222", {50, 50, 50}, ChartSeries::Style::Bars, 0});
    c.lines.push_back({"intended: 280", 280});
    // The stacks are 150, 250 and 50 high, so the line at 280 is the highest thing the chart must
    // fit.
    EXPECT_DOUBLE_EQ(chartDataTop(c), 280);
    c.lines[0].y = 100;
    EXPECT_DOUBLE_EQ(chartDataTop(c), 250);  // the tallest stack
    c.lines[0].y = 280;

    const pugi::xml_document doc = parseXml(renderChart(c));
    const pugi::xml_node svg = doc.child("svg");
    ASSERT_TRUE(svg);
    EXPECT_STREQ(svg.attribute("aria-label").value(), "Coins <per> day");

    // A zero value draws no bar; the gold bar of a column starts where the silver bar ends.
    const pugi::xml_node silver = svg.find_child_by_attribute("g", "fill", "#111111");
    const pugi::xml_node gold = svg.find_child_by_attribute("g", "fill", "#222222");
    ASSERT_TRUE(silver && gold);
    EXPECT_EQ(std::distance(silver.children("rect").begin(), silver.children("rect").end()), 2);
    EXPECT_EQ(std::distance(gold.children("rect").begin(), gold.children("rect").end()), 3);
    const pugi::xml_node s1 = silver.child("rect"), g1 = gold.child("rect");
    // SVG y grows downwards, so the foot of the gold bar is its y plus its height, and that must
    // meet the top edge of the silver bar.
    EXPECT_NEAR(g1.attribute("y").as_double() + g1.attribute("height").as_double(),
                s1.attribute("y").as_double(), 0.11);

    // The axis top is a round number above the line; the line is drawn at 280 of it.
    double step = 0;
    // 280 with 5% headroom is 294. Steps of 50 would need six of them, so the step becomes 100 and
    // the top 300.
    const double top = niceTop(280 * 1.05, &step);
    EXPECT_EQ(top, 300);
    pugi::xml_node dashed;
    // The stroke colour picks the intent line out of the other lines, so a new colour in the chart
    // has to be changed here as well.
    for (pugi::xml_node l : svg.children("line"))
        if (std::string(l.attribute("stroke").value()) == "#c8403a") dashed = l;
    ASSERT_TRUE(dashed);
    // With 52 px above and 44 px below, 204 px of the 300 are left for the plot, and the line
    // belongs at 52 + 204 * (1 - 280/300) = 65.6.
    const double plotTop = 52, plotHeight = 300 - 52 - 44;
    EXPECT_NEAR(dashed.attribute("y1").as_double(), plotTop + plotHeight * (1 - 280.0 / 300.0), 0.11);
}

TEST(SvgChart, DayLabelsStepEvenlyFromTheFirstAndTheIntentValueStandsClearOfTheBars) {
    Chart c;
    std::vector<double> values(30, 10.0);
    c.series.push_back({"visits", "#111111", values, ChartSeries::Style::Bars});
    c.lines.push_back({"intended: 12 a day", 12});
    const pugi::xml_document doc = parseXml(renderChart(c));
    const pugi::xml_node svg = doc.child("svg");
    std::vector<std::string> labels;
    double rightmostBar = 0;
    for (pugi::xml_node r : svg.child("g").children("rect"))
        rightmostBar =
            std::max(rightmostBar, r.attribute("x").as_double() + r.attribute("width").as_double());
    // Stays at -1 if no text has the intent colour, which then fails the comparison with the bars.
    double intentX = -1;
    for (pugi::xml_node t : svg.children("text")) {
        // Axis numbers sit under the plot, 15 px below its foot.
        if (t.attribute("y").as_int() == 300 - 44 + 15) labels.push_back(t.text().get());
        if (std::string(t.attribute("fill").value()) == "#c8403a") intentX = t.attribute("x").as_double();
    }
    ASSERT_GE(labels.size(), 4u);
    EXPECT_EQ(labels[0], "1");
    EXPECT_EQ(labels[1], "3");
    EXPECT_EQ(labels[2], "5");
    EXPECT_GT(intentX, rightmostBar);
}

TEST(SvgChart, NumbersAreFixedAndNeverNegativeZero) {
    EXPECT_EQ(formatNumber(2.0 / 3.0, 2), "0.67");
    // Rounds to zero from below, where plain formatting would keep the minus sign.
    EXPECT_EQ(formatNumber(-0.0001, 1), "0.0");
    // -1.25 is exact in binary, so this is a true tie and fixes that it goes to the even digit.
    EXPECT_EQ(formatNumber(-1.25, 1), "-1.2");
    // The product overflows to infinity, which is written as a bare 0 without decimals.
    EXPECT_EQ(formatNumber(1e300 * 1e300, 1), "0");
    EXPECT_EQ(niceTop(0), 1);
    EXPECT_EQ(niceTop(7.3), 8);
    EXPECT_EQ(niceTop(61), 80);  // at most five steps of 1, 2, 2.5 or 5 tens
}

TEST(SimulationReport, PageIsWellFormedWithEveryChartTheTableAndEscapedTexts) {
    const std::vector<SimulationRun> runs{syntheticRun("A", 50)};
    const std::string html = reportHtml(runs);
    const pugi::xml_document doc = parseXml(html);
    const pugi::xml_node body = doc.child("html").child("body").child("main");
    ASSERT_TRUE(body);
    EXPECT_EQ(doc.select_nodes("//svg").size(), reportCharts(runs).size());
    // The number of sections is written out, so adding or removing a heading means changing it
    // here.
    EXPECT_EQ(doc.select_nodes("//h2").size(), 9u);
    // One row per key figure, with the intent where the settings state one.
    const auto rows = doc.select_nodes("//main/table[1]/tbody/tr");
    EXPECT_EQ(rows.size(), keyFigures(runs[0]).size());
    const pugi::xml_node visits = doc.select_node("//tr[td='Visits per day']").node();
    ASSERT_TRUE(visits);
    EXPECT_STREQ(visits.child("td").next_sibling("td").text().get(), "50.0");
    EXPECT_STREQ(visits.child("td").next_sibling("td").next_sibling("td").text().get(), "60.0");
    // Searched in the raw text, because the parser would already have turned the entities back
    // into the characters.
    EXPECT_NE(html.find("plays &lt;a lot&gt; &amp; well"), std::string::npos);
    EXPECT_NE(html.find("Biscuit &amp; Co"), std::string::npos);
}

TEST(SimulationReport, SideBySideMarksWhatDiffers) {
    const std::vector<SimulationRun> runs{syntheticRun("A", 50), syntheticRun("B", 20)};
    const pugi::xml_document doc = parseXml(reportHtml(runs));
    // Every chart is drawn once per run.
    EXPECT_EQ(doc.select_nodes("//svg").size(), 2 * reportCharts({runs[0]}).size());
    const pugi::xml_node visits = doc.select_node("//tr[td='Visits per day']").node();
    ASSERT_TRUE(visits);
    EXPECT_STREQ(visits.attribute("class").value(), "changed");
    // With two runs the fourth cell holds the change: 40 visits a day against 50 is -10, or -20%.
    EXPECT_NE(
        std::string(
            visits.child("td").next_sibling("td").next_sibling("td").next_sibling("td").child_value("span"))
            .find("▼ -10.0 (-20.0%)"),
        std::string::npos);
    const pugi::xml_node silver = doc.select_node("//tr[td='Silver earned per day']").node();
    // pugixml gives an empty string for an absent attribute, so an unmarked row needs no class at
    // all.
    EXPECT_STREQ(silver.attribute("class").value(), "");
    // The settings that differ are marked too.
    const pugi::xml_node threshold = doc.select_node("//tr[td/code='VisitThreshold']").node();
    const pugi::xml_node food = doc.select_node("//tr[td/code='FoodDelayEffect']").node();
    EXPECT_STREQ(threshold.attribute("class").value(), "changed");
    EXPECT_STREQ(food.attribute("class").value(), "");
}

TEST(SimulationReport, ChangesAreColouredByWhichWayIsBetterForTheFigure) {
    std::vector<SimulationRun> runs{syntheticRun("A", 50), syntheticRun("B", 20)};
    for (DayFigures& d : runs[1].dayFigures) {
        d.visitsCutShort = 10;
        d.silverEarned += 100;
        d.foodUsed += 50;
    }
    const pugi::xml_document doc = parseXml(reportHtml(runs));
    // Steps to the fourth cell of the figure's row and returns the class of its span. Where a node
    // is missing pugixml passes on empty nodes, so the result is an empty string and the
    // comparison fails without a crash.
    auto changeClass = [&](const std::string& figure) {
        const pugi::xml_node row = doc.select_node(("//tr[td='" + figure + "']").c_str()).node();
        return std::string(row.child("td")
                               .next_sibling("td")
                               .next_sibling("td")
                               .next_sibling("td")
                               .child("span")
                               .attribute("class")
                               .value());
    };
    const std::pair<const char*, const char*> cases[] = {
        {"Visits per day", "bad"},                  // fewer
        {"Visits cut short by a newcomer", "bad"},  // more
        {"Silver earned per day", "good"},          // more
        {"Food eaten per day", "neutral"},          // more, neither way better
    };
    for (const auto& [figure, expected] : cases) EXPECT_EQ(changeClass(figure), expected) << figure;
}

TEST(SimulationReport, JsonAndCsvCarryTheSameFigures) {
    const std::vector<SimulationRun> runs{syntheticRun("A", 50), syntheticRun("B", 20)};
    const nlohmann::json j = nlohmann::json::parse(reportJson(runs));
    ASSERT_EQ(j["runs"].size(), 2u);
    EXPECT_EQ(j["runs"][1]["dayFigures"][1]["visits"], 20);
    EXPECT_EQ(j["runs"][0]["dayFigures"][0]["foodUsed"], 333.33);
    EXPECT_EQ(j["runs"][0]["intent"]["silverPerDay"], 252.0);
    EXPECT_EQ(j["runs"][0]["sessionFigures"][1]["purchases"][0], "item Sofa, the \"big\" one");

    std::istringstream days(daysCsv(runs));
    std::string line;
    std::vector<std::string> lines;
    while (std::getline(days, line)) lines.push_back(line);
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[5], "B,2,4,20,0,202,22,0,0,333.33,3,2,2,20,1,0,0,9,engaged");

    // A field with a comma or quotes is quoted, its quotes doubled.
    EXPECT_NE(sessionsCsv(runs).find(
                  "A,2,1,2026-01-05T14:00:00,4.00,12,0,0,0,\"item Sofa, the \"\"big\"\" one; food Bowl3\""),
              std::string::npos);
    EXPECT_NE(catsCsv(runs).find("A,1,Biscuit & Co,50,33.33"), std::string::npos);
}

TEST(SimulationReport, WritesEveryFileIntoTheFolder) {
    TempDir dir;
    const std::vector<SimulationRun> runs{syntheticRun("A", 50), syntheticRun("B", 20)};
    // Neither folder of this path exists yet, so the writer has to create both.
    const std::string folder = dir.file("report/nested");
    ASSERT_FALSE(writeSimulationReport(folder, runs));
    for (const char* f :
         {"index.html", "figures.json", "days.csv", "sessions.csv", "cats.csv", "key_figures.csv",
          "charts/coins-A.svg", "charts/coins-B.svg", "charts/cat-shares-B.svg"})
        EXPECT_TRUE(fileExists(folder + "/" + f)) << f;
    // The page must depend on the runs alone; a time of writing in it would break this equality.
    EXPECT_EQ(readFile(folder + "/index.html"), reportHtml(runs));

    writeFile(dir.file("blocked"), "a file where the folder should be");
    // The result is true on failure, here because a plain file occupies the folder's path.
    EXPECT_TRUE(writeSimulationReport(dir.file("blocked"), runs));
}

}  // namespace
}  // namespace pawvilla
