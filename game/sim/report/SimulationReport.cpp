/*
 * Turns a finished study into a report: an HTML page, a JSON document, CSV tables and SVG charts.
 * The functions that take a plain list of runs wrap it with studyOf and hand over to their
 * overload for a study, so there is one code path for both. writeSimulationReport is the outer
 * entry: it checks that every variant has a run, builds the texts and then writes them to a
 * folder. The page and chart builders read the first run of a variant unchecked, so they need that
 * check or an equal one before them. Nothing is kept between calls, and the builders work out
 * their medians and bands anew from the runs.
 */
#include "game/sim/report/SimulationReport.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "game/sim/PlayerProfile.h"
#include "game/sim/report/SvgChart.h"

namespace pawvilla {
namespace {

namespace fs = std::filesystem;

constexpr const char* kSilver = "#8c96a8";
constexpr const char* kGold = "#e2a822";
constexpr const char* kVisits = "#4a86d4";
// Must stay lighter than the colour of the visits: the chart's caption tells the reader to look
// for the light line or the light part.
constexpr const char* kCutShort = "#a9c6ee";
constexpr const char* kFood = "#6fae4f";
constexpr const char* kRefills = "#b0643a";
constexpr const char* kItems = "#8e63c2";
constexpr const char* kPlaced = "#c9a8ee";
constexpr const char* kCats = "#d9558f";
// Cats ranked after this many are added up in one bar of the share chart, so a study with 18 cats
// draws 15 named bars and one for the other 3.
constexpr int kShareRows = 15;

// Keeps the last part of the path, so the page shows the settings file's name without the folders
// it was in.
std::string fileName(const std::string& path) {
    return fs::path(path).filename().string();
}

// Relies on the ISO text having the form YYYY-MM-DDTHH:MM and more. The first 16 characters end at
// the minutes, and index 10 is the separator between date and time, which becomes a space. The
// weekday table starts at Sunday, so dayOfWeek has to count from 0 for Sunday.
std::string dateText(const DateTime& t) {
    static const char* const days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    std::string iso = t.toIsoString();
    iso = iso.substr(0, 16);
    iso[10] = ' ';
    return std::string(days[t.dayOfWeek()]) + " " + iso;
}

// Divides by the size of the old value, so the sign follows the direction even below zero: from
// -50 to -25 is +50%. A start of 0 has no ratio and gives either nothing or the word "new". The
// leading space lets the caller append the result directly to a number.
std::string percentChange(double from, double to) {
    if (from == 0) return to == 0 ? "" : " (new)";
    const double p = 100.0 * (to - from) / std::fabs(from);
    return std::string(" (") + (p > 0 ? "+" : "") + formatNumber(p, 1) + "%)";
}

// Quotes a field only when it holds a comma, a quote or a line break, and doubles the quotes
// inside it: the text 5" bowl, red becomes "5"" bowl, red". Free text such as labels, names and
// purchases has to pass through here, or one comma would shift the columns after it.
std::string csvField(const std::string& text) {
    if (text.find_first_of(",\"\n\r") == std::string::npos) return text;
    std::string out = "\"";
    for (char c : text) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + "\"";
}

// Rounds halves away from zero. For -0.001 at two decimals the scaled value -0.1 rounds to
// negative zero; that compares equal to 0, so the last line swaps it for a plain 0 before it
// reaches the JSON.
double rounded(double v, int decimals = 2) {
    const double scale = std::pow(10.0, decimals);
    const double r = std::round(v * scale) / scale;
    return r == 0 ? 0.0 : r;  // no "-0"
}

std::string joined(const std::vector<std::string>& parts, const std::string& separator) {
    std::string out;
    for (size_t i = 0; i < parts.size(); ++i) out += (i ? separator : "") + parts[i];
    return out;
}

// Green when the change goes the figure's better way, red when the other, grey when neither.
const char* changeClass(Better better, bool up) {
    if (better == Better::Neither) return "neutral";
    // The comparison covers both directions at once: with Lower the left side is false, so a fall
    // (up is false) matches and is good, while a rise does not match and is bad.
    return (better == Better::Higher) == up ? "good" : "bad";
}

// Neither leaves the switch and shares the dash below it, which also gives a value to every path
// through the function.
const char* betterText(Better better) {
    switch (better) {
        case Better::Higher:
            return "higher";
        case Better::Lower:
            return "lower";
        case Better::Neither:
            break;
    }
    return "—";
}

std::string intentLabel(const std::string& what, double value, int decimals) {
    return "intended: " + formatNumber(value, decimals) + " " + what;
}

using DayField = std::function<double(const DayFigures&)>;

// The daily fields, by the names the CSV files give them.
const std::vector<std::pair<const char*, DayField>>& dayFields() {
    // Built on the first call and shared after that. The order here is the order of columns in the
    // page's day-by-day table and of rows in day_bands.csv. daysCsv writes its header and values
    // by hand, so a new daily field has to be added there as well.
    static const std::vector<std::pair<const char*, DayField>> fields = {
        {"sessions", [](const DayFigures& d) { return double(d.sessions); }},
        {"visits", [](const DayFigures& d) { return double(d.visits); }},
        {"visits_cut_short", [](const DayFigures& d) { return double(d.visitsCutShort); }},
        {"silver_earned", [](const DayFigures& d) { return double(d.silverEarned); }},
        {"gold_earned", [](const DayFigures& d) { return double(d.goldEarned); }},
        {"silver_collected", [](const DayFigures& d) { return double(d.silverCollected); }},
        {"gold_collected", [](const DayFigures& d) { return double(d.goldCollected); }},
        {"food_used", [](const DayFigures& d) { return d.foodUsed; }},
        {"refills", [](const DayFigures& d) { return double(d.refills); }},
        {"items_owned", [](const DayFigures& d) { return double(d.itemsOwned); }},
        {"items_placed", [](const DayFigures& d) { return double(d.itemsPlaced); }},
        {"cats_met", [](const DayFigures& d) { return double(d.catsMet); }},
        {"rooms_owned", [](const DayFigures& d) { return double(d.roomsOwned); }},
        {"silver_balance", [](const DayFigures& d) { return double(d.silverBalance); }},
        {"gold_balance", [](const DayFigures& d) { return double(d.goldBalance); }},
    };
    return fields;
}

// Empty for a single variant, where a label would tell nothing apart. It starts with a space
// because it is appended to the chart's title.
std::string variantTitle(const SimulationVariant& v, const SimulationStudy& study) {
    if (study.variants.size() < 2) return "";
    return " (" + v.label + ")";
}

// One daily series of a variant: the first run's values as bars with one seed; with many, the
// median as a line in its band.
ChartSeries daily(const SimulationVariant& v, bool many, const std::string& name, const char* color,
                  const DayField& field, ChartSeries::Style style, int stack = -1, bool dashed = false) {
    // The low and high lists start empty and stay so for one seed; they are filled together with
    // the values when there are many.
    ChartSeries s{name, color, {}, style, stack, dashed, {}, {}};
    if (!many) {
        for (const DayFigures& d : v.runs.front().dayFigures) s.values.push_back(field(d));
        return s;
    }
    // The caller's style and stack group are dropped with many seeds because medians do not add
    // up. With silver 1, 2, 9 and gold 9, 2, 1 over three seeds both medians are 2, yet the totals
    // 10, 4, 10 have a median of 10, so a stack of medians would show a false sum.
    s.style = ChartSeries::Style::Line;
    s.stackGroup = -1;
    for (const Band& b : bandedDays(runsOf(v), field)) {
        s.values.push_back(b.median);
        s.low.push_back(b.low);
        s.high.push_back(b.high);
    }
    return s;
}

// The charts of one kind for every variant, drawn to one scale.
ReportChart chartSet(const SimulationStudy& study, const std::string& file, const std::string& caption,
                     const std::function<Chart(const SimulationVariant&)>& make) {
    // Two passes are needed: the common top is known only after the charts of all variants have
    // been built, and the scale has to be set before a chart is rendered.
    std::vector<Chart> charts;
    double top = 0;
    for (const SimulationVariant& v : study.variants) {
        charts.push_back(make(v));
        top = std::max(top, chartDataTop(charts.back()));
    }
    ReportChart out{file, caption, {}};
    for (Chart& c : charts) {
        // Leaves 5% of room above the highest value: with tops of 80 and 100 both charts go up to
        // 105 and their heights can be compared. A single variant, or data that are all zero,
        // keeps the scale that the chart came with.
        if (study.variants.size() > 1 && top > 0) c.yTop = top * 1.05;
        out.svgs.push_back(renderChart(c));
    }
    return out;
}

// The figure's own value is already the median, so the band only has to be added after it. The
// result contains markup and goes into the page as it is; escaping it again would show the tags to
// the reader.
std::string valueText(const BandedFigure& f, bool many) {
    std::string text = formatNumber(f.figure.value, f.figure.decimals);
    if (many)
        text += " <span class=\"band\">[" + formatNumber(f.band.low, f.figure.decimals) + " – " +
                formatNumber(f.band.high, f.figure.decimals) + "]</span>";
    return text;
}

// The last seed comes from seedAt and not from a plain sum, so the text agrees with the seeds used
// when the numbers wrap. A first seed of 7 with 5 seeds reads "5 seeds (7 to 11)".
std::string seedRange(const SimulationStudy& study) {
    if (!study.manySeeds()) return "seed " + std::to_string(study.firstSeed);
    return std::to_string(study.seeds) + " seeds (" + std::to_string(study.firstSeed) + " to " +
           std::to_string(seedAt(study.firstSeed, study.seeds - 1)) + ")";
}

// Returns markup with the names already escaped, so the caller must not escape it again. Without a
// mix one kind plays every seed, which is why the first run of the first variant can speak for all
// of them.
std::string playersText(const SimulationStudy& study) {
    if (study.mix.empty()) {
        const SimulationRun& run = study.variants.front().runs.front();
        // Picks "an" before a name that starts with a lower-case vowel, as in "an engaged player".
        // The check for an empty name has to come first because the name's first character is read
        // after it.
        const bool vowel =
            !run.player.empty() && std::string_view("aeiou").find(run.player[0]) != std::string_view::npos;
        return std::string(vowel ? "an" : "a") + " <b>" + escapeXml(run.player) + "</b> player (" +
               escapeXml(run.playerDescription) + ")";
    }
    std::vector<std::string> parts;
    for (const PlayerShare& s : study.mix)
        parts.push_back("<b>" + std::to_string(s.seeds) + " " + escapeXml(playerProfile(s.kind).name) +
                        "</b>");
    return "a mix of players, one per seed: " + joined(parts, ", ");
}

// Gives one group per kind in the order of the mix, then the group of all runs. The groups hold
// pointers to runs, so the variant has to stay alive while they are in use.
std::vector<std::pair<std::string, std::vector<const SimulationRun*>>> playerGroups(
    const SimulationStudy& study, const SimulationVariant& v) {
    std::vector<std::pair<std::string, std::vector<const SimulationRun*>>> groups;
    for (const PlayerShare& s : study.mix) {
        const std::string name = playerProfile(s.kind).name;
        groups.emplace_back(name, runsOf(v, name));
    }
    // Has to stay last: the players table takes the last group for its row names and for the
    // average of the whole mix.
    groups.emplace_back("all players", runsOf(v));
    return groups;
}

// Accepts the text only when it is a number from start to end: "40" gives 40, while "40x" stops
// the parser early and gives nothing. Infinity and not-a-number are turned down as well, since
// they have no place on an axis.
std::optional<double> numberIn(const std::string& text) {
    if (text.empty()) return std::nullopt;
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    if (end != text.c_str() + text.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

}  // namespace

// Keeps letters, digits and the characters . _ = - and turns the rest into underscores, so
// "VisitThreshold=40" stays as it is and "a/b" becomes "a_b" and names no folder. The cast matters
// because std::isalnum is undefined for negative characters, which bytes beyond ASCII can be.
std::string reportFileName(const std::string& label) {
    std::string out;
    for (char c : label)
        out += std::isalnum(static_cast<unsigned char>(c)) || std::strchr("._=-", c) ? c : '_';
    return out;
}

// Compares the figures as they are printed. At one decimal 10.01 and 10.04 read the same, so a row
// is not marked for a difference that its own numbers do not show.
bool figuresDiffer(const KeyFigure& a, const KeyFigure& b) {
    return formatNumber(a.value, a.decimals) != formatNumber(b.value, b.decimals);
}

std::vector<ReportChart> reportCharts(const std::vector<SimulationRun>& runs) {
    return reportCharts(studyOf(runs));
}

// Every chart holds one picture per variant in the order of the variants, and
// writeSimulationReport pairs them by that index. The file names given here are also the keys by
// which reportHtml puts the charts under its headings, so a new chart needs an entry in that list
// to appear on the page.
std::vector<ReportChart> reportCharts(const SimulationStudy& study) {
    const bool many = study.manySeeds();
    using Style = ChartSeries::Style;
    std::vector<ReportChart> charts;
    // Empty for one seed, so the captions below can append it without asking.
    const std::string spread = many ? " Lines are medians across the seeds, in their 90% band." : "";
    charts.push_back(chartSet(
        study, "coins",
        "Coins paid by visits each day: silver and gold, against \"DailySilverCoinsAmount\"." + spread,
        [&](const SimulationVariant& v) {
            Chart c;
            c.title = "Coins earned per day" + variantTitle(v, study);
            c.xLabel = "day";
            c.yLabel = "coins";
            // Silver and gold share stack group 0, so with one seed a bar's full height is the
            // day's coins, which is what the line of the intent is compared with.
            c.series.push_back(daily(
                v, many, "silver", kSilver, [](auto& d) { return d.silverEarned; }, Style::Bars, 0));
            c.series.push_back(daily(
                v, many, "gold", kGold, [](auto& d) { return d.goldEarned; }, Style::Bars, 0));
            // The runs of a variant share one set of settings, so the intent of the first run
            // holds for all of them.
            const int intent = v.runs.front().intent.dailySilverCoins;
            c.lines.push_back({intentLabel("coins a day", intent, 0), double(intent)});
            return c;
        }));
    charts.push_back(chartSet(
        study, "visits-per-day",
        "Visits that began each day, against \"DailySessionCount\" × \"SessionCatsSemiNumber\"; " +
            std::string(many ? "the light line" : "the light part") +
            " are visits another cat's arrival ended early, which pay only for the minutes they lasted." +
            spread,
        [&](const SimulationVariant& v) {
            Chart c;
            c.title = "Visits per day" + variantTitle(v, study);
            c.xLabel = "day";
            c.yLabel = "visits";
            // With one seed the two parts are stacked and have to add up to the day's visits, so
            // the lower part leaves out the visits cut short: 12 visits with 3 cut short are drawn
            // as 9 and 3. With many seeds nothing is stacked, so the first line shows all visits
            // and the second the ones cut short.
            if (many)
                c.series.push_back(daily(
                    v, many, "visits", kVisits, [](auto& d) { return d.visits; }, Style::Line));
            else
                c.series.push_back(daily(
                    v, many, "stayed as planned", kVisits,
                    [](auto& d) { return d.visits - d.visitsCutShort; }, Style::Bars, 0));
            c.series.push_back(daily(
                v, many, "cut short by a newcomer", kCutShort, [](auto& d) { return d.visitsCutShort; },
                Style::Bars, 0));
            const double intent = v.runs.front().intent.visitsPerDay();
            c.lines.push_back({intentLabel("a day", intent, 0), intent});
            return c;
        }));
    charts.push_back(chartSet(
        study, "visits-per-session",
        "Visits that began from one session to the next on its day (the absence is replayed when the game "
        "opens), "
        "against \"SessionCatsSemiNumber\"." +
            std::string(
                many ? " The line is the median of each session's visits across the seeds, in its 90% band."
                     : ""),
        [&](const SimulationVariant& v) {
            Chart c;
            c.title = "Visits per session" + variantTitle(v, study);
            c.xLabel = "session";
            c.yLabel = "visits";
            // The series is filled here and not by daily, because its axis counts sessions across
            // the whole run and not days.
            ChartSeries s{"visits", kVisits, {}, Style::Bars, -1, false, {}, {}};
            if (!many) {
                for (const SessionFigures& f : v.runs.front().sessionFigures) s.values.push_back(f.visits);
            } else {
                s.style = Style::Line;
                // Seeds may have different numbers of sessions, so the axis is as long as the
                // longest run.
                size_t sessions = 0;
                for (const SimulationRun& r : v.runs) sessions = std::max(sessions, r.sessionFigures.size());
                for (size_t i = 0; i < sessions; ++i) {
                    // A session is banded over the seeds that reached it. With runs of 10, 10 and
                    // 8 sessions, the ninth and tenth use two values each. The longest run always
                    // supplies one, so the list is not empty when bandOf gets it.
                    std::vector<double> values;
                    for (const SimulationRun& r : v.runs)
                        if (i < r.sessionFigures.size()) values.push_back(r.sessionFigures[i].visits);
                    const Band b = bandOf(values);
                    s.values.push_back(b.median);
                    s.low.push_back(b.low);
                    s.high.push_back(b.high);
                }
            }
            c.series.push_back(s);
            const int intent = v.runs.front().intent.sessionCats;
            c.lines.push_back({intentLabel("a session", intent, 0), double(intent)});
            return c;
        }));
    charts.push_back(
        chartSet(study, "food",
                 "Food the visits ate from the bowls each day; a full bowl holds 100 and a session's "
                 "visits are meant to eat one." +
                     spread,
                 [&](const SimulationVariant& v) {
                     Chart c;
                     c.title = "Food eaten per day" + variantTitle(v, study);
                     c.xLabel = "day";
                     c.yLabel = "food units";
                     c.series.push_back(daily(
                         v, many, "food eaten", kFood, [](auto& d) { return d.foodUsed; }, Style::Bars));
                     // One full bowl of 100 units for each intended session: 4 sessions a day make
                     // a line at 400.
                     const double intended = 100.0 * v.runs.front().intent.dailySessions;
                     c.lines.push_back({intentLabel("units a day", intended, 0), intended});
                     return c;
                 }));
    charts.push_back(chartSet(
        study, "refills", "Bowls the player refilled each day." + spread, [&](const SimulationVariant& v) {
            Chart c;
            c.title = "Bowl refills per day" + variantTitle(v, study);
            c.xLabel = "day";
            c.yLabel = "refills";
            c.series.push_back(daily(
                v, many, "refills", kRefills, [](auto& d) { return d.refills; }, Style::Bars));
            return c;
        }));
    charts.push_back(chartSet(
        study, "items", "Items owned and items standing in the room at the end of each day." + spread,
        [&](const SimulationVariant& v) {
            Chart c;
            c.title = "Items owned" + variantTitle(v, study);
            c.xLabel = "day";
            c.yLabel = "items";
            // These are levels at the end of a day and not amounts of that day, so they are drawn
            // as lines with one seed too. Placed items get a dashed line and no stack group, since
            // adding them to the owned ones would have no meaning.
            c.series.push_back(daily(
                v, many, "owned", kItems, [](auto& d) { return d.itemsOwned; }, Style::Line));
            c.series.push_back(daily(
                v, many, "placed", kPlaced, [](auto& d) { return d.itemsPlaced; }, Style::Line, -1, true));
            return c;
        }));
    charts.push_back(chartSet(
        study, "cats-met", "Distinct cats that have visited at least once, by the end of each day." + spread,
        [&](const SimulationVariant& v) {
            Chart c;
            c.title = "Distinct cats met" + variantTitle(v, study);
            c.xLabel = "day";
            c.yLabel = "cats";
            c.series.push_back(daily(
                v, many, "cats met", kCats, [](auto& d) { return d.catsMet; }, Style::Line));
            return c;
        }));

    // Made without chartSet because the bars are shares of a total and need no common scale. It
    // still has to add one picture per variant, in order, like the charts above.
    ReportChart shares{"cat-shares",
                       many ? "Each cat's share of all visits of every seed, most frequent first."
                            : "Each cat's share of all visits, most frequent first.",
                       {}};
    for (const SimulationVariant& v : study.variants) {
        // Visits of every seed, pooled per cat.
        std::map<int32_t, CatFigures> pooled;
        double total = 0;
        for (const SimulationRun& run : v.runs) {
            for (const CatFigures& cat : run.cats) {
                // The first sight of a cat creates an entry with zero visits, and later seeds add
                // to it: 5 visits in one seed and 7 in another make 12. The key is the id, so cats
                // that share a name are kept apart.
                CatFigures& p = pooled[cat.id];
                p.id = cat.id;
                p.name = cat.name;
                p.visits += cat.visits;
            }
            // Adds up the runs' own totals, the same base that catsCsv divides by for a single
            // run.
            total += run.totalVisits();
        }
        std::vector<CatFigures> cats;
        for (const auto& [id, cat] : pooled) cats.push_back(cat);
        // Equal counts are ordered by id, and the ids are unique here, so the same runs always
        // draw the same bars in the same order.
        std::stable_sort(cats.begin(), cats.end(), [](const CatFigures& a, const CatFigures& b) {
            return a.visits != b.visits ? a.visits > b.visits : a.id < b.id;
        });
        std::vector<ShareBar> bars;
        double others = 0;
        int otherCats = 0;
        for (size_t i = 0; i < cats.size(); ++i) {
            if (int(i) < kShareRows) {
                bars.push_back({cats[i].name, double(cats[i].visits)});
            } else {
                others += cats[i].visits;
                ++otherCats;
            }
        }
        // The bar for the rest appears only when there are more cats than rows. The last value
        // sets it apart from the bars of single cats.
        if (otherCats > 0) bars.push_back({std::to_string(otherCats) + " other cats", others, true});
        shares.svgs.push_back(
            renderShareChart("Share of visits per cat" + variantTitle(v, study), bars, total, kCats));
    }
    charts.push_back(std::move(shares));
    return charts;
}

// Draws one chart per key figure with the swept values along the bottom, and puts the finding in
// words into the caption. A study without a sweep gives an empty list, so callers need not ask
// first. Figures are matched by index across the variants, which relies on bandedKeyFigures giving
// the same figures in the same order for each of them.
std::vector<ReportChart> responseCharts(const SimulationStudy& study) {
    std::vector<ReportChart> charts;
    if (study.sweepKey.empty() || study.variants.empty()) return charts;
    std::vector<std::vector<BandedFigure>> figures;
    for (const SimulationVariant& v : study.variants) figures.push_back(bandedKeyFigures(runsOf(v)));
    // Visits and coins first: what a change of a setting is usually about.
    std::vector<size_t> order;
    // The first loop picks the favoured figures and the second appends the others in their old
    // order: if figures 1 and 3 of five match, the order is 1, 3, 0, 2, 4. The coins are matched
    // by the start of the name, so anything may follow it. The page quotes the first two captions
    // and depends on this order.
    for (size_t i = 0; i < figures[0].size(); ++i) {
        const std::string& n = figures[0][i].figure.name;
        if (n == "Visits per day" || n.rfind("Coins earned per day", 0) == 0) order.push_back(i);
    }
    for (size_t i = 0; i < figures[0].size(); ++i)
        if (std::find(order.begin(), order.end(), i) == order.end()) order.push_back(i);

    // One value that is not a number makes the whole axis a row of words. Such a value still adds
    // a 0 to the list, which keeps the positions in step with the variants.
    bool numeric = true;
    std::vector<double> xs;
    for (const SimulationVariant& v : study.variants) {
        const std::optional<double> x = numberIn(v.sweepValue);
        numeric = numeric && x.has_value();
        xs.push_back(x.value_or(0));
    }
    const std::optional<double> base = numberIn(study.sweepBaseValue);
    const std::string markLabel =
        (study.sweepBaseIsDefault ? "default " : "settings file: ") + study.sweepBaseValue;
    for (size_t n = 0; n < order.size(); ++n) {
        const size_t i = order[n];
        const KeyFigure& k = figures[0][i].figure;
        ResponseChart c;
        c.title = k.name;
        c.xLabel = study.sweepKey;
        c.yLabel = k.unit;
        c.numeric = numeric;
        c.x = xs;
        // Without numbers the values stand at even steps 0, 1, 2 in the order of the sweep, which
        // also replaces the zeros that stood in for unreadable values.
        if (!numeric)
            for (size_t j = 0; j < xs.size(); ++j) c.x[j] = double(j);
        for (size_t j = 0; j < study.variants.size(); ++j) {
            c.xText.push_back(study.variants[j].sweepValue);
            c.median.push_back(figures[j][i].band.median);
            c.low.push_back(figures[j][i].band.low);
            c.high.push_back(figures[j][i].band.high);
            // The intent is read per variant because the swept setting may change it. The list is
            // either empty or as long as the medians, since the question is asked of the same
            // figure for every variant.
            if (k.hasIntent) c.intent.push_back(figures[j][i].figure.intent);
        }
        c.markLabel = markLabel;
        // On a number axis the settings' own value may lie between two swept ones: 50 is marked in
        // a sweep of 40 and 60, but not in one from 10 to 30, where it would fall outside the
        // chart.
        if (numeric && base) {
            c.marked = *base >= *std::min_element(xs.begin(), xs.end()) &&
                       *base <= *std::max_element(xs.begin(), xs.end());
            c.markX = *base;
        } else {
            // On an axis of words there is nothing between two values, so the mark needs a swept
            // value spelled exactly like the one in the settings, and it stands at that value's
            // position.
            for (size_t j = 0; j < study.variants.size(); ++j) {
                if (study.variants[j].sweepValue == study.sweepBaseValue) {
                    c.marked = true;
                    c.markX = numeric ? xs[j] : double(j);
                }
            }
        }
        // In words: whether the figure moves beyond the spread from the first value to the last.
        const BandedFigure& from = figures.front()[i];
        const BandedFigure& to = figures.back()[i];
        const std::string a =
            formatNumber(from.band.median, k.decimals) + " at " + study.variants.front().sweepValue;
        const std::string b =
            formatNumber(to.band.median, k.decimals) + " at " + study.variants.back().sweepValue;
        std::string verdict;
        if (study.variants.size() < 2)
            verdict = k.name + ": " + a + ".";
        else if (!from.band.overlaps(to.band))
            verdict = k.name + (to.band.median > from.band.median ? " rises" : " falls") + " from " + a +
                      " to " + b + ", beyond the spread across the seeds.";
        else
            verdict = k.name + " stays within the spread across the seeds: " + a + ", " + b + ".";
        // The number follows the sorted order, so response-1 is the figure that the page lists
        // first.
        charts.push_back({"response-" + std::to_string(n + 1), verdict, {renderResponseChart(c)}});
    }
    return charts;
}

std::string reportHtml(const std::vector<SimulationRun>& runs) {
    return reportHtml(studyOf(runs));
}

// Builds the page from top to bottom in one stream. It needs at least one variant, and a run in
// each, because the header and the summaries read the first run. Text from the runs and settings
// is escaped where it is written, while pictures and the results of valueText and playersText are
// markup and go in unchanged. The charts are placed inside the page, so it can be read without the
// charts folder.
std::string reportHtml(const SimulationStudy& study) {
    std::ostringstream h;
    const std::vector<SimulationVariant>& variants = study.variants;
    // This means just more than one variant and holds for a sweep too. The next flag narrows it to
    // two settings files, and the code that reads the second variant for the change column depends
    // on that.
    const bool vs = variants.size() > 1;
    const bool versus = vs && study.versus;
    const bool sweep = !study.sweepKey.empty();
    const bool many = study.manySeeds();
    const SimulationRun& first = variants.front().runs.front();
    const std::string playerTitle = study.mix.empty() ? first.player + " player" : "mix of players";
    // The class names in this style sheet are the ones that changeClass and the table code write
    // into the rows, so they have to be renamed together. The chart grid has at most two columns:
    // a single variant gets the full width, and a sweep wraps in rows of two.
    h << "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\"/>\n"
      << "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\"/>\n"
      << "<title>Pawvilla economy: " << study.days << " days, " << escapeXml(playerTitle)
      << (sweep ? ", " + escapeXml(study.sweepKey) + " swept" : std::string()) << "</title>\n"
      << "<style>\n"
         "body{font-family:'DejaVu Sans',Verdana,sans-serif;color:#22222a;background:#f6f4ef;margin:0;}\n"
         "main{max-width:1560px;margin:0 auto;padding:24px 32px 48px;}\n"
         "h1{margin:0 0 6px;font-size:26px;}h2{margin:32px 0 8px;font-size:20px;border-bottom:2px solid "
         "#e2ddd2;padding-bottom:4px;}\n"
         "p.lede{margin:0 0 12px;color:#55555f;}p.note{color:#55555f;font-size:13px;margin:4px 0 10px;}\n"
         ".summary{background:#fff;border-left:5px solid #4a86d4;padding:10px 16px;margin:8px 0;}\n"
         "table{border-collapse:collapse;background:#fff;font-size:14px;}th,td{padding:5px "
         "12px;border-bottom:1px "
         "solid #e8e4da;text-align:right;}th:first-child,td:first-child{text-align:left;}\n"
         "thead th{background:#ece8de;}tr.changed td{background:#fff4d6;font-weight:bold;}\n"
         ".good{color:#1f7a36;}.bad{color:#b0322a;}.neutral{color:#55555f;}.off{color:#b0322a;}.near{color:#"
         "1f7a36;}"
         "\n.band{color:#77777f;font-size:12px;font-weight:normal;white-space:nowrap;}\n"
         ".charts{display:grid;grid-template-columns:repeat("
      << std::min<size_t>(variants.size(), 2)
      << ",minmax(0,1fr));gap:16px;}\n"
         ".response{display:grid;grid-template-columns:repeat(3,minmax(0,1fr));gap:12px;}\n"
         ".charts svg,.response svg{width:100%;height:auto;background:#fff;border:1px solid #e2ddd2;}\n"
         "details{margin-top:8px;}code{background:#ece8de;padding:0 4px;}\n"
         "</style>\n</head>\n<body>\n<main>\n";

    h << "<h1>Pawvilla economy simulation</h1>\n<p class=\"lede\">" << study.days << " days of "
      << playersText(study) << ", " << escapeXml(seedRange(study))
      << (sweep ? " at each value of <code>" + escapeXml(study.sweepKey) + "</code>" : std::string())
      << ", first launch " << escapeXml(dateText(first.firstLaunch)) << " in <code>" << escapeXml(first.level)
      << "</code>.</p>\n";
    if (many)
        h << "<p class=\"note\">" << study.seeds << " seeds were run"
          << (vs ? " for each of the " + std::to_string(variants.size()) +
                       (sweep ? " values" : " settings files")
                 : std::string())
          << ". Every figure is the median across the seeds, with the 90% band beside it in brackets: from "
             "the "
             "5th to the 95th percentile, so that 9 seeds in 10 lie within it (percentiles between the "
             "closest "
             "ranks).</p>\n";

    for (const SimulationVariant& v : variants) {
        const std::vector<BandedFigure> f = bandedKeyFigures(runsOf(v));
        // Finds a figure by its exact name, so renaming a key figure elsewhere puts a question
        // mark into this sentence instead of a number. The decimals are changed on a copy, which
        // leaves the precision of the other uses as it was.
        auto shown = [&](const std::string& name, int decimals) {
            for (const BandedFigure& b : f) {
                if (b.figure.name != name) continue;
                BandedFigure rounded = b;
                rounded.figure.decimals = decimals;
                return valueText(rounded, many);
            }
            return std::string("?");
        };
        // Needed for choosing "room" or "rooms" with one seed. A run without days has no last
        // entry, so an empty one takes its place.
        const DayFigures last =
            v.runs.front().dayFigures.empty() ? DayFigures{} : v.runs.front().dayFigures.back();
        h << "<div class=\"summary\">" << (vs ? "<b>" + escapeXml(v.label) + "</b> " : std::string())
          << "Settings: <b>" << escapeXml(fileName(v.settingsSource)) << "</b>. "
          << (many ? "The median player" : "The player") << " earned <b>" << shown("Silver earned per day", 0)
          << " silver and " << shown("Gold earned per day", 0) << " gold a day</b> (the settings intend "
          << v.runs.front().intent.dailySilverCoins << " coins a day) from " << shown("Visits per day", 1)
          << " visits a day, met <b>" << shown("Distinct cats met", 0) << " cats</b> and owns <b>"
          << shown("Items owned at the end", 0) << " items</b> and " << shown("Rooms owned at the end", 0)
          << (!many && last.roomsOwned == 1 ? " room" : " rooms") << " at the end.</div>\n";
    }

    // Indexed by variant first and by figure second. The table below walks along the figures, so
    // every variant has to list them in the same order.
    std::vector<std::vector<BandedFigure>> figures;
    for (const SimulationVariant& v : variants) figures.push_back(bandedKeyFigures(runsOf(v)));

    if (sweep) {
        h << "<h2>How the key figures respond to " << escapeXml(study.sweepKey)
          << "</h2>\n<p class=\"note\">Each "
          << "chart shows a key figure at every value of <code>" << escapeXml(study.sweepKey)
          << "</code>: the line is the median across the seeds and the light area the 90% band; the dashed "
             "vertical line marks the value the settings give it ("
          << escapeXml(study.sweepBaseValue)
          << (study.sweepBaseIsDefault ? ", the built-in default" : ", from the settings file")
          << "). Where two values' bands overlap, the difference between them may be noise.</p>\n";
        const std::vector<ReportChart> curves = responseCharts(study);
        // Visits and coins in words first (they come first), then every figure's curve.
        h << "<ul class=\"verdicts\">\n";
        for (size_t i = 0; i < curves.size() && i < 2; ++i)
            h << "<li>" << escapeXml(curves[i].caption) << "</li>\n";
        h << "</ul>\n<div class=\"response\">\n";
        // A response chart puts all variants into one picture, so its list holds exactly one.
        for (const ReportChart& c : curves) h << c.svgs.front();
        h << "</div>\n";
    }

    // Key figures.
    h << "<h2>Key figures</h2>\n";
    h << "<table>\n<thead><tr><th>Figure</th>";
    for (const SimulationVariant& v : variants)
        h << "<th>" << (vs ? escapeXml(v.label) : "Simulated") << "</th>";
    if (versus)
        h << "<th>Change " << escapeXml(variants[0].label) << " → " << escapeXml(variants[1].label)
          << "</th>";
    h << "<th>Settings intend</th>" << (vs ? "" : "<th>Simulated vs intent</th>")
      << "<th>Better when</th></tr></thead>\n<tbody>\n";
    // Name, decimals, direction and whether there is an intent are taken from the first variant
    // for the whole row; the other variants add only their values.
    for (size_t i = 0; i < figures[0].size(); ++i) {
        const KeyFigure& a = figures[0][i].figure;
        bool changed = false;
        if (versus) {
            const BandedFigure& b = figures[1][i];
            // The test depends on the seeds. With many, two bands that share a value count as
            // unchanged even when their medians differ; with one seed there is no spread to judge
            // by, and a difference in the printed number is enough.
            changed = many ? !figures[0][i].band.overlaps(b.band) : figuresDiffer(a, b.figure);
        }
        h << "<tr" << (changed ? " class=\"changed\"" : "") << "><td>" << escapeXml(a.name) << "</td>";
        for (const auto& f : figures) h << "<td>" << valueText(f[i], many) << "</td>";
        if (versus) {
            const KeyFigure& b = figures[1][i].figure;
            h << "<td>";
            if (changed) {
                // Bands that do not overlap cannot have equal medians, so the direction is always
                // clear here. From 10 to 12 reads +2 with +20%; a fall needs no sign added, since
                // the number brings its own minus.
                const bool up = b.value > a.value;
                h << "<span class=\"" << changeClass(a.better, up) << "\">" << (up ? "▲ +" : "▼ ")
                  << formatNumber(b.value - a.value, a.decimals) << percentChange(a.value, b.value)
                  << "</span>";
            } else {
                // With many seeds an unmarked row may still show two different medians, and
                // calling those the same would contradict the numbers beside it.
                h << (many && figuresDiffer(a, b) ? "within the spread" : "same");
            }
            h << "</td>";
        }
        h << "<td>";
        if (a.hasIntent) {
            // Collects the different texts in the order of the variants: two files that both
            // intend 40 show "40" once, while 40 and 50 show "40 / 50".
            std::vector<std::string> intents;
            for (const auto& f : figures) {
                const std::string t = formatNumber(f[i].figure.intent, a.decimals);
                if (std::find(intents.begin(), intents.end(), t) == intents.end()) intents.push_back(t);
            }
            h << joined(intents, " / ");
        } else {
            h << "—";
        }
        h << "</td>";
        if (!vs) {
            h << "<td>";
            // An intent of zero has no percentage and gets a dash. The limit itself still counts
            // as near: 46 against an intended 40 is exactly 15% over and green, 47 is 17.5% over
            // and red.
            if (a.hasIntent && a.intent != 0) {
                const double p = 100.0 * (a.value - a.intent) / a.intent;
                h << "<span class=\"" << (std::fabs(p) <= 15 ? "near" : "off") << "\">" << (p > 0 ? "+" : "")
                  << formatNumber(p, 1) << "%</span>";
            } else {
                h << "—";
            }
            h << "</td>";
        }
        h << "<td>" << betterText(a.better) << "</td></tr>\n";
    }
    h << "</tbody>\n</table>\n";
    // The legend has to match the colours the table used. One variant is coloured by its distance
    // from the intent, two settings files by the direction of the change, and with a sweep nothing
    // is coloured, so the text is empty.
    std::string marks = "Green: within 15% of the intent.";
    if (versus)
        marks =
            std::string(many ? "Rows in yellow differ between the two settings files: their 90% bands do not "
                               "overlap (a difference within the spread may be noise)"
                             : "Rows in yellow differ between the two settings files") +
            "; a change is green when it goes the way the last column calls better for the player, red when "
            "it "
            "goes the other way, grey when neither way is better.";
    else if (vs)
        marks = "";
    h << "<p class=\"note\">Averages are over the simulated days" << (many ? ", medians over the seeds" : "")
      << ". Coins are counted when the visit that pays them ends; the player collects them later from the "
         "gifts "
         "screen. "
      << marks << "</p>\n";

    if (!study.mix.empty()) {
        h << "<h2>Players</h2>\n<p class=\"note\">The key figures of each kind of player and of the whole "
             "mix "
             "(medians across their seeds, 90% bands in brackets), and the average over every player of "
             "the mix: what the population as a whole does per player.</p>\n";
        for (const SimulationVariant& v : variants) {
            const auto groups = playerGroups(study, v);
            std::vector<std::vector<BandedFigure>> byGroup;
            for (const auto& g : groups) byGroup.push_back(bandedKeyFigures(g.second));
            h << "<table>\n<thead><tr><th>" << (vs ? escapeXml(v.label) : "Figure") << "</th>";
            for (const auto& g : groups)
                h << "<th>" << escapeXml(g.first) << " (" << g.second.size()
                  << (g.second.size() == 1 ? " seed" : " seeds") << ")</th>";
            h << "<th>average of the mix</th></tr></thead>\n<tbody>\n";
            // The last group holds all players and supplies the names of the rows and the average;
            // the cells before it are matched by the same index in every group.
            for (size_t i = 0; i < byGroup.back().size(); ++i) {
                const BandedFigure& all = byGroup.back()[i];
                h << "<tr><td>" << escapeXml(all.figure.name) << "</td>";
                // A kind played by one seed has no spread, so its band is left out even when the
                // other groups show theirs.
                for (size_t g = 0; g < groups.size(); ++g)
                    h << "<td>" << valueText(byGroup[g][i], groups[g].second.size() > 1) << "</td>";
                // Figures shown without decimals get one here, because an average of whole numbers
                // rarely is one: 1, 2 and 2 have a median of 2 but an average of 1.7.
                h << "<td>"
                  << formatNumber(all.band.mean, all.figure.decimals + (all.figure.decimals == 0 ? 1 : 0))
                  << "</td></tr>\n";
            }
            h << "</tbody>\n</table>\n";
        }
    }

    // Charts, grouped.
    const std::vector<ReportChart> charts = reportCharts(study);
    // Sets the headings, their order and the charts below them, by the file names that
    // reportCharts gives. A name without a chart is passed over silently, and a chart that is not
    // listed is written to the folder but does not appear here.
    const std::pair<const char*, std::vector<std::string>> groups[] = {
        {"Coins", {"coins"}},          {"Visits", {"visits-per-day", "visits-per-session"}},
        {"Food", {"food", "refills"}}, {"Collection", {"items", "cats-met"}},
        {"Cats", {"cat-shares"}},
    };
    for (const auto& [title, names] : groups) {
        h << "<h2>" << title << "</h2>\n";
        for (const std::string& name : names) {
            for (const ReportChart& c : charts) {
                if (c.file != name) continue;
                h << "<p class=\"note\">" << escapeXml(c.caption) << "</p>\n<div class=\"charts\">\n";
                for (const std::string& svg : c.svgs) h << svg;
                h << "</div>\n";
            }
        }
    }

    // Every daily figure, banded: the charts show the main ones.
    if (many) {
        h << "<h2>Every figure day by day</h2>\n<p class=\"note\">The median of each daily figure across the "
             "seeds "
             "with its 90% band; day_bands.csv holds the same.</p>\n";
        for (const SimulationVariant& v : variants) {
            h << "<details><summary>" << (vs ? escapeXml(v.label) + ": " : std::string()) << study.days
              << " days</summary>\n<table>\n<thead><tr><th>Day</th>";
            // The bands come one field at a time but the table is written one day at a time, so
            // all columns are collected first.
            std::vector<std::vector<Band>> columns;
            for (const auto& [name, field] : dayFields()) {
                h << "<th>" << escapeXml(name) << "</th>";
                columns.push_back(bandedDays(runsOf(v), field));
            }
            h << "</tr></thead>\n<tbody>\n";
            // All columns come from the same runs and so cover the same days, which lets the first
            // one give the number of rows.
            for (size_t d = 0; d < columns.front().size(); ++d) {
                h << "<tr><td>" << d + 1 << "</td>";
                for (const std::vector<Band>& c : columns) {
                    // A whole median is shown without decimals. One decimal is needed when an even
                    // number of seeds puts the median between two counts, as 3 and 4 give 3.5.
                    const int decimals = c[d].median == std::round(c[d].median) ? 0 : 1;
                    h << "<td>" << formatNumber(c[d].median, decimals) << " <span class=\"band\">["
                      << formatNumber(c[d].low, 1) << " – " << formatNumber(c[d].high, 1) << "]</span></td>";
                }
                h << "</tr>\n";
            }
            h << "</tbody>\n</table>\n</details>\n";
        }
    }

    // What the player did.
    h << "<h2>What the player did</h2>\n";
    if (many)
        h << "<p class=\"note\">The sessions of the first seed's player (seed " << first.seed
          << "); every seed's are in sessions.csv.</p>\n";
    for (const SimulationVariant& v : variants) {
        // Listing the sessions of every seed would swamp the page, so the first run stands for its
        // variant; the counts in the heading are that run's as well.
        const SimulationRun& run = v.runs.front();
        int bought = 0;
        for (const SessionFigures& s : run.sessionFigures) bought += int(s.purchases.size());
        h << "<details><summary>" << (vs ? escapeXml(v.label) + ": " : std::string()) << run.totalSessions()
          << " sessions, " << bought << " purchases, " << run.totalRefills() << " refills</summary>\n"
          << "<table>\n<thead><tr><th>Session</th><th>Day</th><th>Start</th><th>Minutes</th><th>Visits</th>"
             "<th>Collected</th><th>Refills</th><th>Bought</th></tr></thead>\n<tbody>\n";
        for (const SessionFigures& s : run.sessionFigures) {
            h << "<tr><td>" << s.index << "</td><td>" << s.day << "</td><td>" << escapeXml(dateText(s.start))
              << "</td><td>" << formatNumber(s.minutes, 1) << "</td><td>" << s.visits << "</td><td>"
              << s.silverCollected << " silver, " << s.goldCollected << " gold</td><td>" << s.refills
              << "</td><td>" << escapeXml(joined(s.purchases, ", ")) << "</td></tr>\n";
        }
        h << "</tbody>\n</table>\n</details>\n";
        if (!run.notes.empty()) {
            h << "<details><summary>" << (vs ? escapeXml(v.label) + ": " : std::string()) << run.notes.size()
              << " steps the game did not let through</summary>\n<ul>\n";
            for (const std::string& n : run.notes) h << "<li>" << escapeXml(n) << "</li>\n";
            h << "</ul>\n</details>\n";
        }
    }

    // Settings.
    h << "<h2>Settings</h2>\n";
    // Collects the settings named by any of the variants, sorted and without repeats, so one that
    // only a single file sets still gets a row to compare.
    std::set<std::string> keys;
    for (const SimulationVariant& v : variants)
        for (const auto& [k, value] : v.settingsValues) keys.insert(k);
    if (keys.empty()) {
        h << "<p class=\"note\">Every setting has its built-in default.</p>\n";
    } else {
        h << "<table>\n<thead><tr><th>Setting</th>";
        for (const SimulationVariant& v : variants)
            h << "<th>" << (vs ? escapeXml(v.label) + ": " : std::string())
              << escapeXml(fileName(v.settingsSource)) << "</th>";
        h << "</tr></thead>\n<tbody>\n";
        for (const std::string& k : keys) {
            std::vector<std::string> shown;
            for (const SimulationVariant& v : variants) {
                auto it = v.settingsValues.find(k);
                shown.push_back(it == v.settingsValues.end() ? "default" : it->second);
            }
            // Compares the texts as written: "1" and "1.0" count as different, and so does a value
            // that is spelled out in one file and left to its default in the other.
            const bool changed = vs && std::any_of(shown.begin(), shown.end(),
                                                   [&](const std::string& t) { return t != shown.front(); });
            h << "<tr" << (changed ? " class=\"changed\"" : "") << "><td><code>" << escapeXml(k)
              << "</code></td>";
            for (const std::string& t : shown) h << "<td>" << escapeXml(t) << "</td>";
            h << "</tr>\n";
        }
        h << "</tbody>\n</table>\n<p class=\"note\">Settings not listed have their built-in defaults.</p>\n";
    }

    // Fixed text that explains how the simulator counts sessions, visits and coins. Nothing here
    // checks it against the runs, so a change of those rules has to be made in these words too.
    h << "<h2>How these figures were made</h2>\n<p class=\"note\">The real game ran headless on a fresh save "
         "with a stepped clock. The player opened the game for each session, played it as described above "
         "and "
         "closed it; the next opening replayed the absence through the game's own catch-up of visits. "
         "Sessions "
         "follow the settings' gaps between sessions (\"DurationBetweenSessions\", and "
         "\"NightDurationBetweenSessions\" from 01:00 to 05:59). Day 1 starts at the first launch; every day "
         "is 24 "
         "hours. A visit and the coins it pays count for the day it began. A session counts wholly for the "
         "day it "
         "began, even when it ends after the next day has begun: the coins collected, the refills and "
         "purchases "
         "made in it and the wallet and items at its end. A session's visits are those of its day from its "
         "start "
         "until the next session of the day (the first session of a day also takes those since the day "
         "began, "
         "the last one those until it ends), so the sessions of a day add up to the day. After the last day "
         "the "
         "game was opened once more, without playing, so that the visits of the last absence are counted. "
      << (many ? "Each seed ran in a process of its own; seeds are numbered on from the first one given. "
               : "")
      << "The same seeds, settings and players always give the same report.</p>\n";
    // The links are relative and have to match the names that writeSimulationReport gives the
    // files next to this page.
    h << "<p class=\"note\">Files: <a href=\"figures.json\">figures.json</a>, <a "
         "href=\"days.csv\">days.csv</a>, "
         "<a href=\"sessions.csv\">sessions.csv</a>, <a href=\"cats.csv\">cats.csv</a>, "
         "<a href=\"key_figures.csv\">key_figures.csv</a> (every seed's run), <a "
         "href=\"key_figure_bands.csv\">key_figure_bands.csv</a>, <a "
         "href=\"day_bands.csv\">day_bands.csv</a> "
         "(medians and bands across the seeds), and every chart in <a href=\"charts/\">charts/</a>.</p>\n";
    h << "</main>\n</body>\n</html>\n";
    return h.str();
}

std::string reportJson(const std::vector<SimulationRun>& runs) {
    return reportJson(studyOf(runs));
}

// Uses the ordered form of the JSON type, so the keys come out in the order they are set here.
// Fractions are rounded for reading, so this text cannot give back a run exactly; runToJson serves
// that purpose. The sweep and the mix get their keys only when the study has them.
std::string reportJson(const SimulationStudy& study) {
    using Json = nlohmann::ordered_json;
    Json doc;
    doc["tool"] = "pawvilla-cli simulate";
    doc["days"] = study.days;
    doc["firstSeed"] = study.firstSeed;
    doc["seeds"] = study.seeds;
    if (!study.sweepKey.empty()) {
        Json values = Json::array();
        for (const SimulationVariant& v : study.variants) values.push_back(v.sweepValue);
        doc["sweep"] = {{"key", study.sweepKey},
                        {"values", values},
                        {"settingsValue", study.sweepBaseValue},
                        {"isDefault", study.sweepBaseIsDefault}};
    }
    if (!study.mix.empty()) {
        Json mix = Json::array();
        for (const PlayerShare& s : study.mix)
            mix.push_back(
                {{"player", playerProfile(s.kind).name}, {"share", rounded(s.share, 4)}, {"seeds", s.seeds}});
        doc["players"] = mix;
    }
    doc["runs"] = Json::array();
    for (const SimulationVariant& variant : study.variants) {
        for (const SimulationRun& run : variant.runs) {
            Json r;
            r["label"] = run.label;
            r["settings"] = {{"source", run.settingsSource}, {"values", Json(run.settingsValues)}};
            r["player"] = run.player;
            r["seed"] = run.seed;
            r["days"] = run.days;
            r["firstLaunch"] = run.firstLaunch.toIsoString();
            r["level"] = run.level;
            const SettingsIntent& in = run.intent;
            r["intent"] = {{"DailySilverCoinsAmount", in.dailySilverCoins},
                           {"DailySessionCount", in.dailySessions},
                           {"SessionCatsSemiNumber", in.sessionCats},
                           {"ProbabilityToGetGold", rounded(in.probabilityGold, 4)},
                           {"PaymentDeviation", rounded(in.paymentDeviation, 4)},
                           {"coinsPerVisit", rounded(in.coinsPerVisit, 4)},
                           {"visitMinutesByDay", rounded(in.visitMinutesByDay, 4)},
                           {"silverPerDay", rounded(in.silverPerDay())},
                           {"goldPerDay", rounded(in.goldPerDay())},
                           {"visitsPerDay", rounded(in.visitsPerDay())}};
            Json key = Json::array();
            for (const KeyFigure& k : keyFigures(run)) {
                // The library turns a braced list of pairs that start with a string into an
                // object, which is how these lines make named fields. Values keep at least two
                // decimals, even where the tables show whole numbers.
                Json f = {
                    {"name", k.name}, {"unit", k.unit}, {"value", rounded(k.value, std::max(2, k.decimals))}};
                // Null tells a figure without an intent apart from one whose intent is 0.
                f["intent"] = k.hasIntent ? Json(rounded(k.intent, std::max(2, k.decimals))) : Json(nullptr);
                key.push_back(f);
            }
            r["keyFigures"] = key;
            Json days = Json::array();
            for (const DayFigures& d : run.dayFigures) {
                days.push_back({{"day", d.day},
                                {"sessions", d.sessions},
                                {"visits", d.visits},
                                {"visitsCutShort", d.visitsCutShort},
                                {"silverEarned", d.silverEarned},
                                {"goldEarned", d.goldEarned},
                                {"silverCollected", d.silverCollected},
                                {"goldCollected", d.goldCollected},
                                {"foodUsed", rounded(d.foodUsed)},
                                {"refills", d.refills},
                                {"itemsOwned", d.itemsOwned},
                                {"itemsPlaced", d.itemsPlaced},
                                {"catsMet", d.catsMet},
                                {"roomsOwned", d.roomsOwned},
                                {"silverBalance", d.silverBalance},
                                {"goldBalance", d.goldBalance}});
            }
            r["dayFigures"] = days;
            Json sessions = Json::array();
            for (const SessionFigures& s : run.sessionFigures) {
                sessions.push_back({{"session", s.index},
                                    {"day", s.day},
                                    {"start", s.start.toIsoString()},
                                    {"minutes", rounded(s.minutes)},
                                    {"visits", s.visits},
                                    {"silverCollected", s.silverCollected},
                                    {"goldCollected", s.goldCollected},
                                    {"refills", s.refills},
                                    {"purchases", s.purchases}});
            }
            r["sessionFigures"] = sessions;
            Json cats = Json::array();
            for (const CatFigures& c : run.cats)
                cats.push_back({{"id", c.id}, {"name", c.name}, {"visits", c.visits}});
            r["cats"] = cats;
            r["itemsOwned"] = run.itemsOwned;
            r["roomsOwned"] = run.roomsOwned;
            r["notes"] = run.notes;
            doc["runs"].push_back(r);
        }
    }
    // The medians and bands across the seeds, per variant and kind of player.
    Json bands = Json::array();
    for (const SimulationVariant& v : study.variants) {
        // Starts with the single group that suits a study of one kind. For a mix it is replaced by
        // a group per kind, and that list ends with the same "all players" entry, so a reader
        // finds it in both cases.
        std::vector<std::pair<std::string, std::vector<const SimulationRun*>>> groups{
            {"all players", runsOf(v)}};
        if (!study.mix.empty()) groups = playerGroups(study, v);
        for (const auto& [player, runs] : groups) {
            Json figures = Json::array();
            for (const BandedFigure& b : bandedKeyFigures(runs)) {
                const int d = std::max(2, b.figure.decimals);
                figures.push_back(
                    {{"name", b.figure.name},
                     {"unit", b.figure.unit},
                     {"median", rounded(b.band.median, d)},
                     {"p5", rounded(b.band.low, d)},
                     {"p95", rounded(b.band.high, d)},
                     {"mean", rounded(b.band.mean, d)},
                     {"intent", b.figure.hasIntent ? Json(rounded(b.figure.intent, d)) : Json(nullptr)}});
            }
            bands.push_back(
                {{"label", v.label}, {"player", player}, {"seeds", runs.size()}, {"keyFigures", figures}});
        }
    }
    doc["bands"] = bands;
    // Indents by two spaces. The library throws here when a text is not valid UTF-8, so labels,
    // names and notes have to be in that encoding.
    return doc.dump(2) + "\n";
}

namespace {
// The columns every per-run row ends with.
std::string runTail(const SimulationRun& run) {
    // Begins with a comma because it is appended straight after a row's last own field. The order
    // has to match the "seed,player" that ends the headers of the per-run tables.
    return "," + std::to_string(run.seed) + "," + csvField(run.player);
}
}  // namespace

std::string daysCsv(const std::vector<SimulationRun>& runs) {
    return daysCsv(studyOf(runs));
}

// Writes one row for each day of each run. Header and values are two separate lists in the same
// order, so a column has to be added at the same place in both.
std::string daysCsv(const SimulationStudy& study) {
    std::ostringstream out;
    out << "run,day,sessions,visits,visits_cut_short,silver_earned,gold_earned,silver_collected,gold_"
           "collected,"
           "food_used,refills,items_owned,items_placed,cats_met,rooms_owned,silver_balance,gold_balance,seed,"
           "player\n";
    for (const SimulationVariant& v : study.variants) {
        for (const SimulationRun& run : v.runs) {
            for (const DayFigures& d : run.dayFigures) {
                out << csvField(run.label) << ',' << d.day << ',' << d.sessions << ',' << d.visits << ','
                    << d.visitsCutShort << ',' << d.silverEarned << ',' << d.goldEarned << ','
                    << d.silverCollected << ',' << d.goldCollected << ',' << formatNumber(d.foodUsed, 2)
                    << ',' << d.refills << ',' << d.itemsOwned << ',' << d.itemsPlaced << ',' << d.catsMet
                    << ',' << d.roomsOwned << ',' << d.silverBalance << ',' << d.goldBalance << runTail(run)
                    << '\n';
            }
        }
    }
    return out.str();
}

std::string sessionsCsv(const std::vector<SimulationRun>& runs) {
    return sessionsCsv(studyOf(runs));
}

// All purchases of a session share one field, separated by semicolons. An item name with a comma
// therefore makes csvField quote the whole list, and the columns after it stay in place.
std::string sessionsCsv(const SimulationStudy& study) {
    std::ostringstream out;
    out << "run,session,day,start,minutes,visits,silver_collected,gold_collected,refills,purchases,seed,"
           "player\n";
    for (const SimulationVariant& v : study.variants) {
        for (const SimulationRun& run : v.runs) {
            for (const SessionFigures& s : run.sessionFigures) {
                out << csvField(run.label) << ',' << s.index << ',' << s.day << ',' << s.start.toIsoString()
                    << ',' << formatNumber(s.minutes, 2) << ',' << s.visits << ',' << s.silverCollected << ','
                    << s.goldCollected << ',' << s.refills << ',' << csvField(joined(s.purchases, "; "))
                    << runTail(run) << '\n';
            }
        }
    }
    return out.str();
}

std::string catsCsv(const std::vector<SimulationRun>& runs) {
    return catsCsv(studyOf(runs));
}

// The shares are of one run's visits, unlike the share chart, which pools the seeds of a variant.
// A run without visits gives 0 instead of a division by zero, and 3 visits out of 12 give 25.
std::string catsCsv(const SimulationStudy& study) {
    std::ostringstream out;
    out << "run,cat_id,name,visits,share_percent,seed,player\n";
    for (const SimulationVariant& v : study.variants) {
        for (const SimulationRun& run : v.runs) {
            const int total = run.totalVisits();
            for (const CatFigures& c : run.cats) {
                out << csvField(run.label) << ',' << c.id << ',' << csvField(c.name) << ',' << c.visits << ','
                    << formatNumber(total ? 100.0 * c.visits / total : 0.0, 2) << runTail(run) << '\n';
            }
        }
    }
    return out.str();
}

std::string keyFiguresCsv(const std::vector<SimulationRun>& runs) {
    return keyFiguresCsv(studyOf(runs));
}

// Lists the figures of each run by itself, so a reader can work out other statistics than the
// median and the band. A figure without an intent leaves that field empty, where a 0 would read as
// a target.
std::string keyFiguresCsv(const SimulationStudy& study) {
    std::ostringstream out;
    out << "run,figure,unit,value,intent,seed,player\n";
    for (const SimulationVariant& v : study.variants) {
        for (const SimulationRun& run : v.runs) {
            for (const KeyFigure& k : keyFigures(run)) {
                out << csvField(run.label) << ',' << csvField(k.name) << ',' << csvField(k.unit) << ','
                    << formatNumber(k.value, std::max(2, k.decimals)) << ','
                    << (k.hasIntent ? formatNumber(k.intent, std::max(2, k.decimals)) : std::string())
                    << runTail(run) << '\n';
            }
        }
    }
    return out.str();
}

// The first column holds the variant's label and not a run's, since a row sums up many runs. The
// setting value is empty without a sweep. The seeds column counts the runs behind the row, which
// differs between kinds of players in a mix.
std::string keyFigureBandsCsv(const SimulationStudy& study) {
    std::ostringstream out;
    out << "run,setting_value,player,seeds,figure,unit,median,p5,p95,intent,mean\n";
    for (const SimulationVariant& v : study.variants) {
        std::vector<std::pair<std::string, std::vector<const SimulationRun*>>> groups{
            {"all players", runsOf(v)}};
        if (!study.mix.empty()) groups = playerGroups(study, v);
        for (const auto& [player, runs] : groups) {
            for (const BandedFigure& b : bandedKeyFigures(runs)) {
                const int d = std::max(2, b.figure.decimals);
                out << csvField(v.label) << ',' << csvField(v.sweepValue) << ',' << csvField(player) << ','
                    << runs.size() << ',' << csvField(b.figure.name) << ',' << csvField(b.figure.unit) << ','
                    << formatNumber(b.band.median, d) << ',' << formatNumber(b.band.low, d) << ','
                    << formatNumber(b.band.high, d) << ','
                    << (b.figure.hasIntent ? formatNumber(b.figure.intent, d) : std::string()) << ','
                    << formatNumber(b.band.mean, d) << '\n';
            }
        }
    }
    return out.str();
}

// Bands all runs of a variant together, so a mix is not split by kind here. Days are counted from
// 1 while the list starts at 0. The field names go in unquoted because they are fixed words
// without commas.
std::string dayBandsCsv(const SimulationStudy& study) {
    std::ostringstream out;
    out << "run,figure,day,median,p5,p95\n";
    for (const SimulationVariant& v : study.variants) {
        for (const auto& [name, field] : dayFields()) {
            const std::vector<Band> bands = bandedDays(runsOf(v), field);
            for (size_t d = 0; d < bands.size(); ++d) {
                out << csvField(v.label) << ',' << name << ',' << d + 1 << ','
                    << formatNumber(bands[d].median, 2) << ',' << formatNumber(bands[d].low, 2) << ','
                    << formatNumber(bands[d].high, 2) << '\n';
            }
        }
    }
    return out.str();
}

// An empty list is answered here, before studyOf gets it. As in the overload below, no value means
// success and a text is the message of the failure.
std::optional<std::string> writeSimulationReport(const std::string& folder,
                                                 const std::vector<SimulationRun>& runs) {
    if (runs.empty()) return std::string("nothing was simulated");
    return writeSimulationReport(folder, studyOf(runs));
}

std::optional<std::string> writeSimulationReport(const std::string& folder, const SimulationStudy& study) {
    // These checks come before the first change on disk and before any builder runs, because the
    // builders read the first variant and its first run without looking.
    if (study.variants.empty()) return std::string("nothing was simulated");
    for (const SimulationVariant& v : study.variants)
        if (v.runs.empty()) return "nothing was simulated for " + v.label;
    std::error_code ec;
    const fs::path root(folder);
    // Makes the missing parents too, so the report's folder itself comes into being with this
    // call. A folder that is already there is no error, and a new report overwrites the files of
    // the same name in it.
    fs::create_directories(root / "charts", ec);
    if (ec) return "cannot make the folder " + (root / "charts").string() + ": " + ec.message();

    // Binary mode keeps the line ends the same on every platform. A failed opening marks the
    // stream and turns the output into nothing, and closing flushes what is left, so the one test
    // after the close catches a missing folder as well as a full disk.
    auto write = [&](const fs::path& path, const std::string& text) -> std::optional<std::string> {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << text;
        out.close();
        if (!out) return "cannot write " + path.string();
        return std::nullopt;
    };
    // All texts are built before the first is written, so an exception from one of the builders
    // leaves these files untouched. After that the first failed write ends the report, and the
    // files written before it stay.
    const std::pair<const char*, std::string> files[] = {
        {"index.html", reportHtml(study)},
        {"figures.json", reportJson(study)},
        {"days.csv", daysCsv(study)},
        {"sessions.csv", sessionsCsv(study)},
        {"cats.csv", catsCsv(study)},
        {"key_figures.csv", keyFiguresCsv(study)},
        {"key_figure_bands.csv", keyFigureBandsCsv(study)},
        {"day_bands.csv", dayBandsCsv(study)},
    };
    for (const auto& [name, text] : files) {
        if (auto e = write(root / name, text)) return e;
    }
    // With several variants the label tells the files apart, as in coins-A.svg and coins-B.svg; a
    // single one gives just coins.svg. The picture and the label are matched by index.
    for (const ReportChart& c : reportCharts(study)) {
        for (size_t i = 0; i < c.svgs.size(); ++i) {
            std::string name = c.file;
            if (study.variants.size() > 1) name += "-" + reportFileName(study.variants[i].label);
            if (auto e = write(root / "charts" / (name + ".svg"), c.svgs[i])) return e;
        }
    }
    // These charts cover all variants in one picture and need no label in the name. Without a
    // sweep the list is empty and nothing is written.
    for (const ReportChart& c : responseCharts(study)) {
        if (auto e = write(root / "charts" / (c.file + ".svg"), c.svgs.front())) return e;
    }
    return std::nullopt;
}

}  // namespace pawvilla
