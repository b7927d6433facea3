#pragma once
// Plain SVG charts for the simulation report, drawn without any library: bar and line charts
// over a numbered axis (days, sessions) with optional reference lines for what the settings
// intend, and a horizontal bar chart of shares. The output depends only on the data (fixed
// number formats, no ids from addresses), so the same figures always give the same bytes.
#include <string>
#include <vector>

namespace pawvilla {

struct ChartSeries {
    enum class Style { Bars, Line };
    std::string name;
    std::string color;           // "#4c8bd6"
    std::vector<double> values;  // one per x position
    Style style = Style::Bars;
    // Bars of series that share a stack group are drawn on top of each other.
    int stackGroup = -1;
    bool dashed = false;
    // A band around a line (the spread across seeds), drawn as a light area under it; empty for none.
    std::vector<double> low = {};
    std::vector<double> high = {};
};

// A horizontal line across the plot, such as "intended: 280 a day".
struct ChartLine {
    std::string label;
    double y = 0;
    std::string color = "#c8403a";
};

struct Chart {
    std::string title;
    std::string xLabel;  // "day"
    std::string yLabel;  // "coins"
    // The number of the first x position (positions are numbered on from it).
    int xStart = 1;
    std::vector<ChartSeries> series;
    std::vector<ChartLine> lines;
    // The top of the value axis; 0 picks it from the data and the lines. Charts shown beside
    // each other pass the same top so that they compare at a glance.
    double yTop = 0;
    int width = 760;
    int height = 300;
};

// The highest value the chart has to show (the tallest stack, line point or reference line).
double chartDataTop(const Chart& chart);
// A round number at or above `value`, with the step between the axis ticks.
double niceTop(double value, double* step = nullptr);

std::string renderChart(const Chart& chart);

// How a figure responds to a setting: its median against the setting's values, with the band
// around it, the intent where the settings state one, and the value the settings give marked.
struct ResponseChart {
    std::string title;
    std::string xLabel;  // the setting
    std::string yLabel;
    std::string color = "#4a86d4";
    // Positions on a linear axis; with `numeric` false, evenly spaced in the order given.
    std::vector<double> x;
    bool numeric = true;
    std::vector<std::string> xText;
    std::vector<double> median, low, high;
    std::vector<double> intent;  // per value, or empty
    // The settings' own value, marked by a vertical line (none when it lies outside the values).
    bool marked = false;
    double markX = 0;
    std::string markLabel;
    int width = 500;
    int height = 270;
};

std::string renderResponseChart(const ResponseChart& chart);

struct ShareBar {
    std::string label;
    double value = 0;  // the count
    // A bar that sums up the rest is drawn muted.
    bool rest = false;
};

// Horizontal bars, one row per entry, as shares of `total`, longest first as given.
std::string renderShareChart(const std::string& title, const std::vector<ShareBar>& bars, double total,
                             const std::string& color, int width = 760);

// Text made safe for XML and HTML content and attribute values.
std::string escapeXml(const std::string& text);
// A number with a fixed count of decimals, always with "." and never "-0".
std::string formatNumber(double value, int decimals);

}  // namespace pawvilla
