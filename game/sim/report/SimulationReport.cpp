#include "game/sim/report/SimulationReport.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "game/sim/report/SvgChart.h"

namespace pawvilla {
namespace {

namespace fs = std::filesystem;

constexpr const char* kSilver = "#8c96a8";
constexpr const char* kGold = "#e2a822";
constexpr const char* kVisits = "#4a86d4";
constexpr const char* kCutShort = "#a9c6ee";
constexpr const char* kFood = "#6fae4f";
constexpr const char* kRefills = "#b0643a";
constexpr const char* kItems = "#8e63c2";
constexpr const char* kPlaced = "#c9a8ee";
constexpr const char* kCats = "#d9558f";
constexpr int kShareRows = 15;

std::string runTitle(const SimulationRun& run, const std::vector<SimulationRun>& runs) {
    if (runs.size() < 2) return "";
    return " (" + run.label + ")";
}

std::vector<double> perDay(const SimulationRun& run, const std::function<double(const DayFigures&)>& field) {
    std::vector<double> v;
    v.reserve(run.dayFigures.size());
    for (const DayFigures& d : run.dayFigures) v.push_back(field(d));
    return v;
}

std::string fileName(const std::string& path) {
    return fs::path(path).filename().string();
}

std::string dateText(const DateTime& t) {
    static const char* days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    std::string iso = t.toIsoString();
    iso = iso.substr(0, 16);
    iso[10] = ' ';
    return std::string(days[t.dayOfWeek()]) + " " + iso;
}

std::string percentChange(double from, double to) {
    if (from == 0) return to == 0 ? "" : " (new)";
    const double p = 100.0 * (to - from) / std::fabs(from);
    return std::string(" (") + (p > 0 ? "+" : "") + formatNumber(p, 1) + "%)";
}

std::string csvField(const std::string& text) {
    if (text.find_first_of(",\"\n\r") == std::string::npos) return text;
    std::string out = "\"";
    for (char c : text) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + "\"";
}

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

// The charts of one kind for every run, drawn to one scale.
ReportChart chartPair(const std::vector<SimulationRun>& runs, const std::string& file,
                      const std::string& caption, const std::function<Chart(const SimulationRun&)>& make) {
    std::vector<Chart> charts;
    double top = 0;
    for (const SimulationRun& run : runs) {
        charts.push_back(make(run));
        top = std::max(top, chartDataTop(charts.back()));
    }
    ReportChart out{file, caption, {}};
    for (Chart& c : charts) {
        if (runs.size() > 1 && top > 0) c.yTop = top * 1.05;
        out.svgs.push_back(renderChart(c));
    }
    return out;
}

// Green when the change goes the figure's better way, red when the other, grey when neither.
const char* changeClass(Better better, bool up) {
    if (better == Better::Neither) return "neutral";
    return (better == Better::Higher) == up ? "good" : "bad";
}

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

}  // namespace

bool figuresDiffer(const KeyFigure& a, const KeyFigure& b) {
    return formatNumber(a.value, a.decimals) != formatNumber(b.value, b.decimals);
}

std::vector<ReportChart> reportCharts(const std::vector<SimulationRun>& runs) {
    std::vector<ReportChart> charts;
    charts.push_back(chartPair(
        runs, "coins", "Coins paid by visits each day: silver and gold, against \"DailySilverCoinsAmount\".",
        [&](const SimulationRun& run) {
            Chart c;
            c.title = "Coins earned per day" + runTitle(run, runs);
            c.xLabel = "day";
            c.yLabel = "coins";
            c.series.push_back({"silver", kSilver, perDay(run, [](auto& d) { return d.silverEarned; }),
                                ChartSeries::Style::Bars, 0});
            c.series.push_back({"gold", kGold, perDay(run, [](auto& d) { return d.goldEarned; }),
                                ChartSeries::Style::Bars, 0});
            c.lines.push_back({intentLabel("coins a day", run.intent.dailySilverCoins, 0),
                               double(run.intent.dailySilverCoins)});
            return c;
        }));
    charts.push_back(chartPair(
        runs, "visits-per-day",
        "Visits that began each day, against \"DailySessionCount\" × \"SessionCatsSemiNumber\"; the "
        "light part are visits another cat's arrival ended early, which pay only for the minutes they "
        "lasted.",
        [&](const SimulationRun& run) {
            Chart c;
            c.title = "Visits per day" + runTitle(run, runs);
            c.xLabel = "day";
            c.yLabel = "visits";
            c.series.push_back({"stayed as planned", kVisits,
                                perDay(run, [](auto& d) { return d.visits - d.visitsCutShort; }),
                                ChartSeries::Style::Bars, 0});
            c.series.push_back({"cut short by a newcomer", kCutShort,
                                perDay(run, [](auto& d) { return d.visitsCutShort; }),
                                ChartSeries::Style::Bars, 0});
            c.lines.push_back(
                {intentLabel("a day", run.intent.visitsPerDay(), 0), run.intent.visitsPerDay()});
            return c;
        }));
    charts.push_back(chartPair(
        runs, "visits-per-session",
        "Visits that began between one session and the next (the absence is replayed when the game opens), "
        "against \"SessionCatsSemiNumber\".",
        [&](const SimulationRun& run) {
            Chart c;
            c.title = "Visits per session" + runTitle(run, runs);
            c.xLabel = "session";
            c.yLabel = "visits";
            std::vector<double> v;
            for (const SessionFigures& s : run.sessionFigures) v.push_back(s.visits);
            c.series.push_back({"visits", kVisits, v, ChartSeries::Style::Bars});
            c.lines.push_back(
                {intentLabel("a session", run.intent.sessionCats, 0), double(run.intent.sessionCats)});
            return c;
        }));
    charts.push_back(chartPair(
        runs, "food",
        "Food the visits ate from the bowls each day; a full bowl holds 100 and a session's "
        "visits are meant to eat one.",
        [&](const SimulationRun& run) {
            Chart c;
            c.title = "Food eaten per day" + runTitle(run, runs);
            c.xLabel = "day";
            c.yLabel = "food units";
            c.series.push_back({"food eaten", kFood, perDay(run, [](auto& d) { return d.foodUsed; }),
                                ChartSeries::Style::Bars});
            const double intended = 100.0 * run.intent.dailySessions;
            c.lines.push_back({intentLabel("units a day", intended, 0), intended});
            return c;
        }));
    charts.push_back(
        chartPair(runs, "refills", "Bowls the player refilled each day.", [&](const SimulationRun& run) {
            Chart c;
            c.title = "Bowl refills per day" + runTitle(run, runs);
            c.xLabel = "day";
            c.yLabel = "refills";
            c.series.push_back({"refills", kRefills, perDay(run, [](auto& d) { return d.refills; }),
                                ChartSeries::Style::Bars});
            return c;
        }));
    charts.push_back(chartPair(
        runs, "items", "Items owned and items standing in the room at the end of each day.",
        [&](const SimulationRun& run) {
            Chart c;
            c.title = "Items owned" + runTitle(run, runs);
            c.xLabel = "day";
            c.yLabel = "items";
            c.series.push_back({"owned", kItems, perDay(run, [](auto& d) { return d.itemsOwned; }),
                                ChartSeries::Style::Line});
            c.series.push_back({"placed", kPlaced, perDay(run, [](auto& d) { return d.itemsPlaced; }),
                                ChartSeries::Style::Line, -1, true});
            return c;
        }));
    charts.push_back(
        chartPair(runs, "cats-met", "Distinct cats that have visited at least once, by the end of each day.",
                  [&](const SimulationRun& run) {
                      Chart c;
                      c.title = "Distinct cats met" + runTitle(run, runs);
                      c.xLabel = "day";
                      c.yLabel = "cats";
                      c.series.push_back({"cats met", kCats, perDay(run, [](auto& d) { return d.catsMet; }),
                                          ChartSeries::Style::Line});
                      return c;
                  }));

    ReportChart shares{"cat-shares", "Each cat's share of all visits, most frequent first.", {}};
    for (const SimulationRun& run : runs) {
        std::vector<ShareBar> bars;
        double others = 0;
        int otherCats = 0;
        for (size_t i = 0; i < run.cats.size(); ++i) {
            if (int(i) < kShareRows) {
                bars.push_back({run.cats[i].name, double(run.cats[i].visits)});
            } else {
                others += run.cats[i].visits;
                ++otherCats;
            }
        }
        if (otherCats > 0) bars.push_back({std::to_string(otherCats) + " other cats", others, true});
        shares.svgs.push_back(renderShareChart("Share of visits per cat" + runTitle(run, runs), bars,
                                               double(run.totalVisits()), kCats));
    }
    charts.push_back(std::move(shares));
    return charts;
}

std::string reportHtml(const std::vector<SimulationRun>& runs) {
    std::ostringstream h;
    const bool vs = runs.size() > 1;
    const SimulationRun& first = runs.front();
    h << "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\"/>\n"
      << "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\"/>\n"
      << "<title>Pawvilla economy: " << first.days << " days, " << escapeXml(first.player)
      << " player</title>\n"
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
         "\n"
         ".charts{display:grid;grid-template-columns:repeat("
      << runs.size()
      << ",minmax(0,1fr));gap:16px;}\n"
         ".charts svg{width:100%;height:auto;background:#fff;border:1px solid #e2ddd2;}\n"
         "details{margin-top:8px;}code{background:#ece8de;padding:0 4px;}\n"
         "</style>\n</head>\n<body>\n<main>\n";

    h << "<h1>Pawvilla economy simulation</h1>\n<p class=\"lede\">" << first.days << " days of an <b>"
      << escapeXml(first.player) << "</b> player (" << escapeXml(first.playerDescription) << "), seed "
      << first.seed << ", first launch " << escapeXml(dateText(first.firstLaunch)) << " in <code>"
      << escapeXml(first.level) << "</code>.</p>\n";

    for (const SimulationRun& run : runs) {
        const double days = std::max<size_t>(1, run.dayFigures.size());
        const DayFigures last = run.dayFigures.empty() ? DayFigures{} : run.dayFigures.back();
        h << "<div class=\"summary\">" << (vs ? "<b>" + escapeXml(run.label) + "</b> " : std::string())
          << "Settings: <b>" << escapeXml(fileName(run.settingsSource)) << "</b>. The player earned <b>"
          << formatNumber(run.totalSilverEarned() / days, 0) << " silver and "
          << formatNumber(run.totalGoldEarned() / days, 0) << " gold a day</b> (the settings intend "
          << run.intent.dailySilverCoins << " coins a day) from " << formatNumber(run.totalVisits() / days, 1)
          << " visits a day, met <b>" << last.catsMet << " cats</b> and owns <b>" << last.itemsOwned
          << " items</b> and " << last.roomsOwned << (last.roomsOwned == 1 ? " room" : " rooms")
          << " at the end.</div>\n";
    }

    // Key figures.
    h << "<h2>Key figures</h2>\n";
    std::vector<std::vector<KeyFigure>> figures;
    for (const SimulationRun& run : runs) figures.push_back(keyFigures(run));
    h << "<table>\n<thead><tr><th>Figure</th>";
    for (const SimulationRun& run : runs) h << "<th>" << (vs ? escapeXml(run.label) : "Simulated") << "</th>";
    if (vs) h << "<th>Change " << escapeXml(runs[0].label) << " → " << escapeXml(runs[1].label) << "</th>";
    h << "<th>Settings intend</th>" << (vs ? "" : "<th>Simulated vs intent</th>")
      << "<th>Better when</th></tr></thead>\n<tbody>\n";
    for (size_t i = 0; i < figures[0].size(); ++i) {
        const KeyFigure& a = figures[0][i];
        const bool changed = vs && figuresDiffer(a, figures[1][i]);
        h << "<tr" << (changed ? " class=\"changed\"" : "") << "><td>" << escapeXml(a.name) << "</td>";
        for (const auto& f : figures) h << "<td>" << formatNumber(f[i].value, f[i].decimals) << "</td>";
        if (vs) {
            const KeyFigure& b = figures[1][i];
            h << "<td>";
            if (changed) {
                const bool up = b.value > a.value;
                h << "<span class=\"" << changeClass(a.better, up) << "\">" << (up ? "▲ +" : "▼ ")
                  << formatNumber(b.value - a.value, a.decimals) << percentChange(a.value, b.value)
                  << "</span>";
            } else {
                h << "same";
            }
            h << "</td>";
        }
        h << "<td>";
        if (a.hasIntent) {
            h << formatNumber(a.intent, a.decimals);
            if (vs && figures[1][i].hasIntent &&
                figuresDiffer(KeyFigure{"", "", a.intent, false, 0, a.decimals},
                              KeyFigure{"", "", figures[1][i].intent, false, 0, a.decimals}))
                h << " / " << formatNumber(figures[1][i].intent, a.decimals);
        } else {
            h << "—";
        }
        h << "</td>";
        if (!vs) {
            h << "<td>";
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
    h << "<p class=\"note\">Averages are over the simulated days. Coins are counted when the visit that pays "
         "them "
         "ends; the player collects them later from the gifts screen. "
      << (vs ? "Rows in yellow differ between the two settings files; a change is green when it goes the "
               "way the last column calls better for the player, red when it goes the other way, grey when "
               "neither way is better."
             : "Green: within 15% of the intent.")
      << "</p>\n";

    // Charts, grouped.
    const std::vector<ReportChart> charts = reportCharts(runs);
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

    // What the player did.
    h << "<h2>What the player did</h2>\n";
    for (const SimulationRun& run : runs) {
        int bought = 0;
        for (const SessionFigures& s : run.sessionFigures) bought += int(s.purchases.size());
        h << "<details><summary>" << (vs ? escapeXml(run.label) + ": " : std::string()) << run.totalSessions()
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
            h << "<details><summary>" << (vs ? escapeXml(run.label) + ": " : std::string())
              << run.notes.size() << " steps the game did not let through</summary>\n<ul>\n";
            for (const std::string& n : run.notes) h << "<li>" << escapeXml(n) << "</li>\n";
            h << "</ul>\n</details>\n";
        }
    }

    // Settings.
    h << "<h2>Settings</h2>\n";
    std::set<std::string> keys;
    for (const SimulationRun& run : runs)
        for (const auto& [k, v] : run.settingsValues) keys.insert(k);
    if (keys.empty()) {
        h << "<p class=\"note\">Every setting has its built-in default.</p>\n";
    } else {
        h << "<table>\n<thead><tr><th>Setting</th>";
        for (const SimulationRun& run : runs)
            h << "<th>" << (vs ? escapeXml(run.label) + ": " : std::string())
              << escapeXml(fileName(run.settingsSource)) << "</th>";
        h << "</tr></thead>\n<tbody>\n";
        for (const std::string& k : keys) {
            std::vector<std::string> shown;
            for (const SimulationRun& run : runs) {
                auto it = run.settingsValues.find(k);
                shown.push_back(it == run.settingsValues.end() ? "default" : it->second);
            }
            const bool changed = vs && shown[0] != shown[1];
            h << "<tr" << (changed ? " class=\"changed\"" : "") << "><td><code>" << escapeXml(k)
              << "</code></td>";
            for (const std::string& s : shown) h << "<td>" << escapeXml(s) << "</td>";
            h << "</tr>\n";
        }
        h << "</tbody>\n</table>\n<p class=\"note\">Settings not listed have their built-in defaults.</p>\n";
    }

    h << "<h2>How these figures were made</h2>\n<p class=\"note\">The real game ran headless on a fresh save "
         "with "
         "a stepped clock. The player opened the game for each session, played it as described above and "
         "closed "
         "it; the next opening replayed the absence through the game's own catch-up of visits. Sessions "
         "follow "
         "the settings' gaps between sessions (\"DurationBetweenSessions\", and "
         "\"NightDurationBetweenSessions\" "
         "from 01:00 to 05:59). Day 1 starts at the first launch; every day is 24 hours. A visit and the "
         "coins it pays count for the day it began. A session counts wholly for the day it began, even when "
         "it ends after the next day has begun: the coins collected, the refills and purchases made in it "
         "and "
         "the wallet and items at its end. A session's visits are those of its day from its start until the "
         "next session of the day (the first session of a day also takes those since the day began, the last "
         "one those until it ends), so the sessions of a day add up to the day. After the last day "
         "the "
         "game was opened once more, without playing, so that the visits of the last absence are counted. "
         "The "
         "same seed, settings and player always give the same report.</p>\n";
    h << "<p class=\"note\">Files: <a href=\"figures.json\">figures.json</a>, <a "
         "href=\"days.csv\">days.csv</a>, "
         "<a href=\"sessions.csv\">sessions.csv</a>, <a href=\"cats.csv\">cats.csv</a>, "
         "<a href=\"key_figures.csv\">key_figures.csv</a>, and every chart in <a "
         "href=\"charts/\">charts/</a>.</p>\n";
    h << "</main>\n</body>\n</html>\n";
    return h.str();
}

std::string reportJson(const std::vector<SimulationRun>& runs) {
    using Json = nlohmann::ordered_json;
    Json doc;
    doc["tool"] = "pawvilla-cli simulate";
    doc["runs"] = Json::array();
    for (const SimulationRun& run : runs) {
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
            Json f = {
                {"name", k.name}, {"unit", k.unit}, {"value", rounded(k.value, std::max(2, k.decimals))}};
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
    return doc.dump(2) + "\n";
}

std::string daysCsv(const std::vector<SimulationRun>& runs) {
    std::ostringstream out;
    out << "run,day,sessions,visits,visits_cut_short,silver_earned,gold_earned,silver_collected,gold_"
           "collected,"
           "food_used,refills,items_owned,items_placed,cats_met,rooms_owned,silver_balance,gold_balance\n";
    for (const SimulationRun& run : runs) {
        for (const DayFigures& d : run.dayFigures) {
            out << csvField(run.label) << ',' << d.day << ',' << d.sessions << ',' << d.visits << ','
                << d.visitsCutShort << ',' << d.silverEarned << ',' << d.goldEarned << ','
                << d.silverCollected << ',' << d.goldCollected << ',' << formatNumber(d.foodUsed, 2) << ','
                << d.refills << ',' << d.itemsOwned << ',' << d.itemsPlaced << ',' << d.catsMet << ','
                << d.roomsOwned << ',' << d.silverBalance << ',' << d.goldBalance << '\n';
        }
    }
    return out.str();
}

std::string sessionsCsv(const std::vector<SimulationRun>& runs) {
    std::ostringstream out;
    out << "run,session,day,start,minutes,visits,silver_collected,gold_collected,refills,purchases\n";
    for (const SimulationRun& run : runs) {
        for (const SessionFigures& s : run.sessionFigures) {
            out << csvField(run.label) << ',' << s.index << ',' << s.day << ',' << s.start.toIsoString()
                << ',' << formatNumber(s.minutes, 2) << ',' << s.visits << ',' << s.silverCollected << ','
                << s.goldCollected << ',' << s.refills << ',' << csvField(joined(s.purchases, "; ")) << '\n';
        }
    }
    return out.str();
}

std::string catsCsv(const std::vector<SimulationRun>& runs) {
    std::ostringstream out;
    out << "run,cat_id,name,visits,share_percent\n";
    for (const SimulationRun& run : runs) {
        const int total = run.totalVisits();
        for (const CatFigures& c : run.cats) {
            out << csvField(run.label) << ',' << c.id << ',' << csvField(c.name) << ',' << c.visits << ','
                << formatNumber(total ? 100.0 * c.visits / total : 0.0, 2) << '\n';
        }
    }
    return out.str();
}

std::string keyFiguresCsv(const std::vector<SimulationRun>& runs) {
    std::ostringstream out;
    out << "run,figure,unit,value,intent\n";
    for (const SimulationRun& run : runs) {
        for (const KeyFigure& k : keyFigures(run)) {
            out << csvField(run.label) << ',' << csvField(k.name) << ',' << csvField(k.unit) << ','
                << formatNumber(k.value, std::max(2, k.decimals)) << ','
                << (k.hasIntent ? formatNumber(k.intent, std::max(2, k.decimals)) : std::string()) << '\n';
        }
    }
    return out.str();
}

std::optional<std::string> writeSimulationReport(const std::string& folder,
                                                 const std::vector<SimulationRun>& runs) {
    if (runs.empty()) return std::string("nothing was simulated");
    std::error_code ec;
    const fs::path root(folder);
    fs::create_directories(root / "charts", ec);
    if (ec) return "cannot make the folder " + (root / "charts").string() + ": " + ec.message();

    auto write = [&](const fs::path& path, const std::string& text) -> std::optional<std::string> {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << text;
        out.close();
        if (!out) return "cannot write " + path.string();
        return std::nullopt;
    };
    const std::pair<const char*, std::string> files[] = {
        {"index.html", reportHtml(runs)}, {"figures.json", reportJson(runs)},
        {"days.csv", daysCsv(runs)},      {"sessions.csv", sessionsCsv(runs)},
        {"cats.csv", catsCsv(runs)},      {"key_figures.csv", keyFiguresCsv(runs)},
    };
    for (const auto& [name, text] : files) {
        if (auto e = write(root / name, text)) return e;
    }
    for (const ReportChart& c : reportCharts(runs)) {
        for (size_t i = 0; i < c.svgs.size(); ++i) {
            std::string name = c.file;
            if (runs.size() > 1) name += "-" + runs[i].label;
            if (auto e = write(root / "charts" / (name + ".svg"), c.svgs[i])) return e;
        }
    }
    return std::nullopt;
}

}  // namespace pawvilla
