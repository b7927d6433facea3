#pragma once
// The simulation report: one HTML page with its charts drawn as SVG (also written as files of
// their own), the key figures, and the same figures as JSON and CSV for other tools. With two
// settings files the page shows them side by side with the differences marked; with many seeds
// every figure is the median with its 90% band; with a sweep the key figures are drawn against
// the swept setting's values; with a mix of players the figures are given per kind and in total.
#include <optional>
#include <string>
#include <vector>

#include "game/sim/SimulationFigures.h"
#include "game/sim/SimulationStudy.h"

namespace pawvilla {

struct ReportChart {
    std::string file;  // "coins.svg"
    std::string caption;
    std::vector<std::string> svgs;  // one per variant, same scale
};

// The day-by-day charts of the page, in page order.
std::vector<ReportChart> reportCharts(const SimulationStudy& study);
std::vector<ReportChart> reportCharts(const std::vector<SimulationRun>& runs);
// How each key figure responds to the swept setting, one chart each (none without a sweep):
// file "response-<n>", visits and coins first, and as caption whether the figure moves beyond
// the spread across the seeds from the first value to the last.
std::vector<ReportChart> responseCharts(const SimulationStudy& study);

std::string reportHtml(const SimulationStudy& study);
std::string reportJson(const SimulationStudy& study);
// One row per seed's run (its seed and player last).
std::string daysCsv(const SimulationStudy& study);
std::string sessionsCsv(const SimulationStudy& study);
std::string catsCsv(const SimulationStudy& study);
std::string keyFiguresCsv(const SimulationStudy& study);
// The medians and bands across seeds: per variant and kind of player, and day by day.
std::string keyFigureBandsCsv(const SimulationStudy& study);
std::string dayBandsCsv(const SimulationStudy& study);

// Each run on its own, one seed each.
std::string reportHtml(const std::vector<SimulationRun>& runs);
std::string reportJson(const std::vector<SimulationRun>& runs);
std::string daysCsv(const std::vector<SimulationRun>& runs);
std::string sessionsCsv(const std::vector<SimulationRun>& runs);
std::string catsCsv(const std::vector<SimulationRun>& runs);
std::string keyFiguresCsv(const std::vector<SimulationRun>& runs);

// Writes index.html, figures.json, days.csv, sessions.csv, cats.csv, key_figures.csv,
// key_figure_bands.csv, day_bands.csv and charts/<name>[-<variant>].svg into `folder` (made when
// missing). The error, or none.
std::optional<std::string> writeSimulationReport(const std::string& folder, const SimulationStudy& study);
std::optional<std::string> writeSimulationReport(const std::string& folder,
                                                 const std::vector<SimulationRun>& runs);

// A variant's label as a part of a file name ("VisitThreshold=40", "A").
std::string reportFileName(const std::string& label);

// Whether two key-figure values differ as shown (at the figure's decimals).
bool figuresDiffer(const KeyFigure& a, const KeyFigure& b);

}  // namespace pawvilla
