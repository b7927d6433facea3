#pragma once
// The simulation report: one HTML page with its charts drawn as SVG (also written as files of
// their own), the key figures, and the same figures as JSON and CSV for other tools. With two
// runs the page shows them side by side with the differences marked.
#include <optional>
#include <string>
#include <vector>

#include "game/sim/SimulationFigures.h"

namespace pawvilla {

struct ReportChart {
    std::string file;  // "coins.svg"
    std::string caption;
    std::vector<std::string> svgs;  // one per run, same scale
};

// The charts of the page, in page order.
std::vector<ReportChart> reportCharts(const std::vector<SimulationRun>& runs);

std::string reportHtml(const std::vector<SimulationRun>& runs);
std::string reportJson(const std::vector<SimulationRun>& runs);
std::string daysCsv(const std::vector<SimulationRun>& runs);
std::string sessionsCsv(const std::vector<SimulationRun>& runs);
std::string catsCsv(const std::vector<SimulationRun>& runs);
std::string keyFiguresCsv(const std::vector<SimulationRun>& runs);

// Writes index.html, figures.json, days.csv, sessions.csv, cats.csv, key_figures.csv and
// charts/<name>[-<run>].svg into `folder` (made when missing). The error, or none.
std::optional<std::string> writeSimulationReport(const std::string& folder,
                                                 const std::vector<SimulationRun>& runs);

// Whether two key-figure values differ as shown (at the figure's decimals).
bool figuresDiffer(const KeyFigure& a, const KeyFigure& b);

}  // namespace pawvilla
