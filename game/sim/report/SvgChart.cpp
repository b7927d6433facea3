/*
 * Turns chart descriptions into SVG text, appended to a string stream in painting order, so that
 * what is written later covers what came before. The renderers for day charts and response charts
 * first find the highest value to show, let niceTop round it to an axis top and tick step, and
 * then map values to pixels with small local functions. The share chart has no value axis and
 * scales its bars to the longest one. Titles, labels and names pass through escapeXml, coordinates
 * through px and formatNumber. Nothing is kept between calls, so a result depends on its arguments
 * alone.
 */
#include "game/sim/report/SvgChart.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <sstream>

namespace pawvilla {
namespace {

// Pixels kept free around the plot of renderChart. At the default 760 by 300 they leave 760 - 64 -
// 18 = 678 by 300 - 52 - 44 = 204 for the data, or a width of 640 when reference lines need the
// wider right margin.
constexpr int kLeft = 64;
constexpr int kRight = 18;
constexpr int kLineMargin = 56;
constexpr int kTop = 52;
constexpr int kBottom = 44;
constexpr const char* kFont = "font-family=\"DejaVu Sans, Verdana, sans-serif\"";
constexpr const char* kAxis = "#5b5b66";
constexpr const char* kGrid = "#e4e4ea";

// One decimal is finer than a pixel, yet keeps the files short and their text the same from run to
// run.
std::string px(double v) {
    return formatNumber(v, 1);
}

// Labels along the numbered axis: every position while they fit, else every k-th.
int labelEvery(int count, int plotWidth) {
    // A label gets about 34 pixels, so 678 pixels hold 19. With 60 positions, steps of 1 and 2
    // would give 60 and 30 labels, and step 5 gives 12, which fits. The lower limit of 1 keeps a
    // very narrow plot from dividing by zero below.
    const int fit = std::max(1, plotWidth / 34);
    const int candidates[] = {1, 2, 5, 10, 20, 25, 50, 100, 200, 500, 1000};
    for (int k : candidates) {
        if ((count + k - 1) / k <= fit) return k;
    }
    // Past the listed steps the plain rounded-up quotient is used. The result is at least 1 even
    // for no positions, so callers can take a remainder by it.
    return (count + fit - 1) / fit;
}

// Opens the svg element and leaves it open: the caller has to write the closing tag after its own
// content. The white rectangle comes first because it would cover anything drawn before it.
void header(std::ostringstream& out, int width, int height, const std::string& title) {
    out << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << width << "\" height=\"" << height
        << "\" viewBox=\"0 0 " << width << " " << height << "\" role=\"img\" aria-label=\""
        << escapeXml(title) << "\">\n";
    out << "<rect x=\"0\" y=\"0\" width=\"" << width << "\" height=\"" << height << "\" fill=\"#ffffff\"/>\n";
    out << "<text x=\"" << kLeft << "\" y=\"20\" " << kFont
        << " font-size=\"15\" font-weight=\"bold\" fill=\"#22222a\">" << escapeXml(title) << "</text>\n";
}

}  // namespace

// Works byte by byte in a single pass, so the "&" of an entity just written is not escaped again,
// and the bytes of multi-byte UTF-8 characters pass through unchanged. Text that is already
// escaped does get escaped a second time: "&amp;" becomes "&amp;amp;".
std::string escapeXml(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&#39;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::string formatNumber(double value, int decimals) {
    // Infinity and NaN would print as words, which are not valid coordinates in an SVG attribute,
    // so they become a plain zero.
    if (!std::isfinite(value)) return "0";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", std::clamp(decimals, 0, 6), value);
    std::string s = buf;
    // "-0.0" reads as a loss that is not there.
    if (s[0] == '-' && s.find_first_not_of("-0.") == std::string::npos) s.erase(0, 1);
    return s;
}

// Picks the smallest round step that covers the value in at most five steps, then rounds the value
// up to a whole number of them. For 280 the rough step is 56 and its magnitude 10; 10, 20, 25 and
// 50 are too small, so the step is 100 and the top 300.
double niceTop(double value, double* step) {
    // Zero, negative values and NaN have no usable logarithm. They are treated as 1, which gives
    // an empty chart an axis from 0 to 1 in steps of 0.2.
    if (!(value > 0)) value = 1;
    const double rough = value / 5.0;
    const double magnitude = std::pow(10.0, std::floor(std::log10(rough)));
    double s = magnitude;
    for (double m : {1.0, 2.0, 2.5, 5.0, 10.0}) {
        // Counts of a few (refills, rooms) read badly in steps of 2.5.
        if (m == 2.5 && magnitude < 10) continue;
        // For a value of 12 the rough step is 2.4 and the magnitude 1: with 2.5 passed over, the
        // step becomes 5 and the top 15. The last factor, 10, ends the search, as the magnitude is
        // the power of ten just at or below the rough step.
        s = m * magnitude;
        if (s >= rough) break;
    }
    if (step) *step = s;
    // The small subtraction keeps a rounding error from adding a whole step: a quotient a hair
    // above 3 still gives 3 steps, not 4.
    return std::ceil(value / s - 1e-9) * s;
}

// Must measure bars the way renderChart stacks them, or the tallest column would be cut off at the
// top. The result starts from 0 and so is never negative.
double chartDataTop(const Chart& chart) {
    double top = 0;
    size_t n = 0;
    for (const ChartSeries& s : chart.series) n = std::max(n, s.values.size());
    std::map<int, std::vector<double>> stacks;
    for (const ChartSeries& s : chart.series) {
        for (size_t i = 0; i < s.values.size(); ++i) {
            if (s.style == ChartSeries::Style::Bars && s.stackGroup >= 0) {
                auto& column = stacks[s.stackGroup];
                // Series in a group may differ in length. The column is sized for the longest
                // series of the chart, so whichever comes first, the later ones have a slot to add
                // to.
                column.resize(n, 0.0);
                // Negative parts count as nothing, as in the drawing. Values 3 and 4 at one
                // position of the same group give 7, while two lone series with those values would
                // give 4.
                column[i] += std::max(0.0, s.values[i]);
                top = std::max(top, column[i]);
            } else {
                top = std::max(top, s.values[i]);
                // The upper edge of a band may lie above its line and needs room as well.
                if (i < s.high.size()) top = std::max(top, s.high[i]);
            }
        }
    }
    // A target far above the data still has to land inside the plot, so the reference lines raise
    // the top too.
    for (const ChartLine& l : chart.lines) top = std::max(top, l.y);
    return top;
}

// Paints from back to front: grid and axes, bars, bands, lines and finally reference lines. Moving
// one of these blocks changes what hides what.
std::string renderChart(const Chart& chart) {
    const int w = chart.width, h = chart.height;
    // Reference lines carry their value in a margin of their own, clear of the bars.
    const int right = chart.lines.empty() ? kRight : kLineMargin;
    const int plotW = w - kLeft - right, plotH = h - kTop - kBottom;
    double step = 1;
    // A top given by the caller is rounded too, but gets no headroom, so charts that pass the same
    // top share scale and ticks. Otherwise 5% is added: data that peaks at 300 asks for 315 and
    // gets an axis up to 400.
    const double top = niceTop(chart.yTop > 0 ? chart.yTop : chartDataTop(chart) * 1.05, &step);
    size_t n = 0;
    for (const ChartSeries& s : chart.series) n = std::max(n, s.values.size());
    // The width one position takes up. Without data the whole plot counts as one slot, which
    // avoids a division by zero.
    const double slot = n ? double(plotW) / double(n) : double(plotW);
    // SVG counts y downwards, hence the subtraction. Values beyond the axis are held at its edge,
    // so nothing is drawn outside the plot when the caller's top is lower than the data.
    auto yAt = [&](double v) { return kTop + plotH - std::clamp(v / top, 0.0, 1.0) * plotH; };
    auto xCentre = [&](size_t i) { return kLeft + slot * (double(i) + 0.5); };

    std::ostringstream out;
    header(out, w, h, chart.title);

    // Legend: one swatch per series and reference line, in order.
    double lx = kLeft;
    // Writes one entry at lx and moves lx on for the next, so the order of the calls is the order
    // of the legend.
    auto legend = [&](const std::string& name, const std::string& color, bool line, bool dashed) {
        if (line) {
            out << "<line x1=\"" << px(lx) << "\" y1=\"36\" x2=\"" << px(lx + 18) << "\" y2=\"36\" stroke=\""
                << color << "\" stroke-width=\"3\"" << (dashed ? " stroke-dasharray=\"6 4\"" : "") << "/>\n";
        } else {
            out << "<rect x=\"" << px(lx) << "\" y=\"30\" width=\"18\" height=\"12\" fill=\"" << color
                << "\"/>\n";
        }
        out << "<text x=\"" << px(lx + 24) << "\" y=\"41\" " << kFont << " font-size=\"12\" fill=\"#33333b\">"
            << escapeXml(name) << "</text>\n";
        // Text cannot be measured here, so its width is estimated at 7.2 pixels per byte. A name
        // of five letters moves the next entry on by 24 + 36 + 18 = 78 pixels. Entries stay in one
        // row and do not wrap.
        lx += 24 + 7.2 * double(name.size()) + 18;
    };
    for (const ChartSeries& s : chart.series)
        legend(s.name, s.color, s.style == ChartSeries::Style::Line, s.dashed);
    for (const ChartLine& l : chart.lines) legend(l.label, l.color, true, true);

    // Grid and value axis.
    for (double v = 0; v <= top + step * 1e-6; v += step) {
        const double y = yAt(v);
        out << "<line x1=\"" << kLeft << "\" y1=\"" << px(y) << "\" x2=\"" << kLeft + plotW << "\" y2=\""
            << px(y) << "\" stroke=\"" << (v == 0 ? kAxis : kGrid) << "\" stroke-width=\"1\"/>\n";
        // The decimals follow the step so that neighbouring ticks read differently: a step of 0.2
        // shows one decimal, 0.05 shows two, and 1 or more shows none.
        out << "<text x=\"" << kLeft - 6 << "\" y=\"" << px(y + 4) << "\" " << kFont
            << " font-size=\"11\" text-anchor=\"end\" fill=\"" << kAxis << "\">"
            << formatNumber(v, step < 1 ? (step < 0.1 ? 2 : 1) : 0) << "</text>\n";
    }
    out << "<text x=\"14\" y=\"" << px(kTop + plotH / 2.0) << "\" " << kFont
        << " font-size=\"12\" text-anchor=\"middle\" fill=\"" << kAxis << "\" transform=\"rotate(-90 14 "
        << px(kTop + plotH / 2.0) << ")\">" << escapeXml(chart.yLabel) << "</text>\n";

    // Numbered axis.
    const int every = labelEvery(int(n), plotW);
    for (size_t i = 0; i < n; ++i) {
        // Even steps from the first position: 1, 3, 5 rather than 1, 2, 4.
        const int number = chart.xStart + int(i);
        if (int(i) % every != 0) continue;
        out << "<text x=\"" << px(xCentre(i)) << "\" y=\"" << kTop + plotH + 15 << "\" " << kFont
            << " font-size=\"11\" text-anchor=\"middle\" fill=\"" << kAxis << "\">" << number << "</text>\n";
    }
    out << "<text x=\"" << px(kLeft + plotW / 2.0) << "\" y=\"" << h - 8 << "\" " << kFont
        << " font-size=\"12\" text-anchor=\"middle\" fill=\"" << kAxis << "\">" << escapeXml(chart.xLabel)
        << "</text>\n";

    // Bars: series that stack share one column; other bar series stand beside each other.
    std::vector<int> columns;  // stack group per column, or -(index+2) for a lone series
    for (size_t k = 0; k < chart.series.size(); ++k) {
        const ChartSeries& s = chart.series[k];
        if (s.style != ChartSeries::Style::Bars) continue;
        // A lone series gets a key of its own from -2 downwards (series 0 gives -2, series 3 gives
        // -5), clear of the group numbers from 0 up and of the default -1. The drawing loop below
        // repeats this formula, and both must stay the same for its search to find the column.
        const int key = s.stackGroup >= 0 ? s.stackGroup : -int(k) - 2;
        if (std::find(columns.begin(), columns.end(), key) == columns.end()) columns.push_back(key);
    }
    if (!columns.empty()) {
        // The columns share 76% of the slot; the rest separates one position from the next.
        const double groupWidth = slot * 0.76;
        const double barWidth = groupWidth / double(columns.size());
        // The height reached so far in each column at each position, stored position by position.
        // It lets a later series of a group start where the earlier one ended.
        std::vector<double> base(n * columns.size(), 0.0);
        for (size_t k = 0; k < chart.series.size(); ++k) {
            const ChartSeries& s = chart.series[k];
            if (s.style != ChartSeries::Style::Bars) continue;
            const int key = s.stackGroup >= 0 ? s.stackGroup : -int(k) - 2;
            const size_t c = size_t(std::find(columns.begin(), columns.end(), key) - columns.begin());
            out << "<g fill=\"" << s.color << "\">\n";
            for (size_t i = 0; i < s.values.size(); ++i) {
                const double v = std::max(0.0, s.values[i]);
                if (v <= 0) continue;
                double& b = base[i * columns.size() + c];
                // Both edges are taken before the base is raised. A first value of 3 is drawn from
                // 0 to 3, and a following 4 from 3 to 7.
                const double y0 = yAt(b), y1 = yAt(b + v);
                b += v;
                const double x = kLeft + slot * double(i) + (slot - groupWidth) / 2 + barWidth * double(c);
                // Bars give up 0.6 pixels as a gap to their neighbour, but keep at least that
                // width so that they do not vanish when there are very many positions.
                out << "<rect x=\"" << px(x) << "\" y=\"" << px(y1) << "\" width=\""
                    << px(std::max(0.6, barWidth - 0.6)) << "\" height=\"" << px(std::max(0.0, y0 - y1))
                    << "\"/>\n";
            }
            out << "</g>\n";
        }
    }

    // Bands under every line, so that no band hides a line.
    for (const ChartSeries& s : chart.series) {
        // A band needs a lower and an upper value for each point of the line; if either list has
        // another length, the line is drawn without one.
        if (s.style != ChartSeries::Style::Line || s.low.size() != s.values.size() ||
            s.high.size() != s.values.size() || s.values.empty())
            continue;
        out << "<polygon fill=\"" << s.color << "\" fill-opacity=\"0.2\" stroke=\"none\" points=\"";
        // The outline runs along the upper edge from left to right and back along the lower edge,
        // which closes it into one area. Both edges in the same direction would make the shape
        // cross itself.
        for (size_t i = 0; i < s.values.size(); ++i)
            out << (i ? " " : "") << px(xCentre(i)) << "," << px(yAt(s.high[i]));
        for (size_t i = s.values.size(); i-- > 0;) out << " " << px(xCentre(i)) << "," << px(yAt(s.low[i]));
        out << "\"/>\n";
    }

    // Lines over the bars.
    for (const ChartSeries& s : chart.series) {
        if (s.style != ChartSeries::Style::Line || s.values.empty()) continue;
        out << "<polyline fill=\"none\" stroke=\"" << s.color
            << "\" stroke-width=\"2.5\" stroke-linejoin=\"round\""
            << (s.dashed ? " stroke-dasharray=\"6 4\"" : "") << " points=\"";
        for (size_t i = 0; i < s.values.size(); ++i)
            out << (i ? " " : "") << px(xCentre(i)) << "," << px(yAt(s.values[i]));
        out << "\"/>\n";
        // Dots would merge on a long line, so they stop after 60 points. For a series with a
        // single value the dot is what shows, since a line through one point has no length.
        if (s.values.size() <= 60) {
            out << "<g fill=\"" << s.color << "\">\n";
            for (size_t i = 0; i < s.values.size(); ++i)
                out << "<circle cx=\"" << px(xCentre(i)) << "\" cy=\"" << px(yAt(s.values[i]))
                    << "\" r=\"2.5\"/>\n";
            out << "</g>\n";
        }
    }

    // Reference lines last, so that they show through the bars.
    for (const ChartLine& l : chart.lines) {
        const double y = yAt(l.y);
        out << "<line x1=\"" << kLeft << "\" y1=\"" << px(y) << "\" x2=\"" << kLeft + plotW << "\" y2=\""
            << px(y) << "\" stroke=\"" << l.color << "\" stroke-width=\"2\" stroke-dasharray=\"6 4\"/>\n";
        // The legend names the line; its value stands beside its end, outside the plot.
        const bool whole = std::fabs(l.y - std::round(l.y)) < 0.05;
        // A value within 0.05 of a whole number is written without decimals: 279.97 reads "280",
        // and 12.4 keeps its decimal. If the line was held at the top edge, this text still gives
        // its true value.
        out << "<text x=\"" << kLeft + plotW + 5 << "\" y=\"" << px(y + 4) << "\" " << kFont
            << " font-size=\"11\" font-weight=\"bold\" fill=\"" << l.color << "\">"
            << formatNumber(l.y, whole ? 0 : 1) << "</text>\n";
    }
    out << "</svg>\n";
    return out.str();
}

// The median list needs an entry for each x, as it is read by the same index without a check. The
// band, the intent and the axis texts may be empty.
std::string renderResponseChart(const ResponseChart& chart) {
    const int w = chart.width, h = chart.height;
    constexpr int left = 58, right = 16, top = 46, bottom = 44;
    const int plotW = w - left - right, plotH = h - top - bottom;
    const size_t n = chart.x.size();
    double yMax = 0;
    for (size_t i = 0; i < n; ++i) {
        yMax = std::max(yMax, i < chart.high.size() ? chart.high[i] : 0.0);
        yMax = std::max(yMax, chart.median[i]);
        if (i < chart.intent.size()) yMax = std::max(yMax, chart.intent[i]);
    }
    double step = 1;
    const double yTop = niceTop(yMax * 1.05, &step);
    // These bounds matter for numeric axes alone; an evenly spaced axis goes by index.
    double x0 = 0, x1 = 1;
    if (chart.numeric && n > 0) {
        x0 = *std::min_element(chart.x.begin(), chart.x.end());
        x1 = *std::max_element(chart.x.begin(), chart.x.end());
    }
    // A single value stands in the middle; several span the plot with a margin at both ends.
    auto xAt = [&](double v, size_t i) {
        const double margin = 0.06 * plotW;
        if (n <= 1) return left + plotW / 2.0;
        // For the values 10, 20 and 40, a numeric axis puts 20 a third of the way along, an even
        // one halfway. The return above also keeps a single value away from these divisions, where
        // both divisors would be 0.
        const double share = chart.numeric ? (v - x0) / (x1 - x0) : double(i) / double(n - 1);
        return left + margin + share * (plotW - 2 * margin);
    };
    auto yAt = [&](double v) { return top + plotH - std::clamp(v / yTop, 0.0, 1.0) * plotH; };

    std::ostringstream out;
    header(out, w, h, chart.title);
    out << "<text x=\"" << left << "\" y=\"37\" " << kFont << " font-size=\"11\" fill=\"#55555f\">"
        << "median, with the 90% band"
        << (chart.intent.empty() ? "" : "; dashed red: what the settings intend") << "</text>\n";
    // Adding a step such as 0.2 repeatedly drifts a little; the tolerance in the condition makes
    // sure the topmost grid line is not lost to that.
    for (double v = 0; v <= yTop + step * 1e-6; v += step) {
        const double y = yAt(v);
        out << "<line x1=\"" << left << "\" y1=\"" << px(y) << "\" x2=\"" << left + plotW << "\" y2=\""
            << px(y) << "\" stroke=\"" << (v == 0 ? kAxis : kGrid) << "\" stroke-width=\"1\"/>\n";
        out << "<text x=\"" << left - 6 << "\" y=\"" << px(y + 4) << "\" " << kFont
            << " font-size=\"11\" text-anchor=\"end\" fill=\"" << kAxis << "\">"
            << formatNumber(v, step < 1 ? (step < 0.1 ? 2 : 1) : 0) << "</text>\n";
    }
    out << "<text x=\"12\" y=\"" << px(top + plotH / 2.0) << "\" " << kFont
        << " font-size=\"12\" text-anchor=\"middle\" fill=\"" << kAxis << "\" transform=\"rotate(-90 12 "
        << px(top + plotH / 2.0) << ")\">" << escapeXml(chart.yLabel) << "</text>\n";
    for (size_t i = 0; i < n; ++i) {
        out << "<text x=\"" << px(xAt(chart.x[i], i)) << "\" y=\"" << top + plotH + 15 << "\" " << kFont
            << " font-size=\"11\" text-anchor=\"middle\" fill=\"" << kAxis << "\">"
            << escapeXml(i < chart.xText.size() ? chart.xText[i] : formatNumber(chart.x[i], 0))
            << "</text>\n";
    }
    out << "<text x=\"" << px(left + plotW / 2.0) << "\" y=\"" << h - 8 << "\" " << kFont
        << " font-size=\"12\" text-anchor=\"middle\" fill=\"" << kAxis << "\">" << escapeXml(chart.xLabel)
        << "</text>\n";

    if (chart.marked) {
        // On a numeric axis the mark is a value of the setting; on an even one it is the index of
        // a position. Its range is not checked here, so the caller sets the flag only for a mark
        // that lies within the values.
        const double x = chart.numeric ? xAt(chart.markX, 0) : xAt(0, size_t(chart.markX));
        out << "<line x1=\"" << px(x) << "\" y1=\"" << top << "\" x2=\"" << px(x) << "\" y2=\"" << top + plotH
            << "\" stroke=\"#22222a\" stroke-width=\"1.5\" stroke-dasharray=\"3 3\"/>\n";
        // The white outline is painted under the letters, which keeps the label readable where it
        // crosses grid lines.
        out << "<text x=\"" << px(x + 4) << "\" y=\"" << top + 12 << "\" " << kFont
            << " font-size=\"11\" fill=\"#22222a\" stroke=\"#ffffff\" stroke-width=\"3\" "
               "paint-order=\"stroke\">"
            << escapeXml(chart.markLabel) << "</text>\n";
    }
    if (n > 0 && chart.low.size() == n && chart.high.size() == n) {
        out << "<polygon fill=\"" << chart.color << "\" fill-opacity=\"0.2\" stroke=\"none\" points=\"";
        for (size_t i = 0; i < n; ++i)
            out << (i ? " " : "") << px(xAt(chart.x[i], i)) << "," << px(yAt(chart.high[i]));
        for (size_t i = n; i-- > 0;) out << " " << px(xAt(chart.x[i], i)) << "," << px(yAt(chart.low[i]));
        out << "\"/>\n";
    }
    // The intent is drawn when it has a value for each position, and before the median so that the
    // median stays on top where they meet.
    if (chart.intent.size() == n && n > 0) {
        out << "<polyline fill=\"none\" stroke=\"#c8403a\" stroke-width=\"2\" stroke-dasharray=\"6 4\" "
               "points=\"";
        for (size_t i = 0; i < n; ++i)
            out << (i ? " " : "") << px(xAt(chart.x[i], i)) << "," << px(yAt(chart.intent[i]));
        out << "\"/>\n";
    }
    out << "<polyline fill=\"none\" stroke=\"" << chart.color
        << "\" stroke-width=\"2.5\" stroke-linejoin=\"round\" points=\"";
    for (size_t i = 0; i < n; ++i)
        out << (i ? " " : "") << px(xAt(chart.x[i], i)) << "," << px(yAt(chart.median[i]));
    out << "\"/>\n<g fill=\"" << chart.color << "\">\n";
    for (size_t i = 0; i < n; ++i)
        out << "<circle cx=\"" << px(xAt(chart.x[i], i)) << "\" cy=\"" << px(yAt(chart.median[i]))
            << "\" r=\"3.5\"/>\n";
    out << "</g>\n</svg>\n";
    return out.str();
}

// Bar lengths are relative to the largest entry, the printed percentages to the total. At width
// 760 the bars have 464 pixels: with a total of 200, values of 50 and 25 are drawn 464 and 232
// long and read 25.0% and 12.5%. The rows keep the order given; nothing is sorted here.
std::string renderShareChart(const std::string& title, const std::vector<ShareBar>& bars, double total,
                             const std::string& color, int width) {
    constexpr int row = 20, labelWidth = 170, valueWidth = 110;
    const int top = 34;
    // The height follows from the number of rows: five bars give 34 + 100 + 12 = 146 pixels.
    const int height = top + int(bars.size()) * row + 12;
    const int barSpace = width - labelWidth - valueWidth - 16;
    double largest = 0;
    for (const ShareBar& b : bars) largest = std::max(largest, b.value);

    std::ostringstream out;
    header(out, width, height, title);
    for (size_t i = 0; i < bars.size(); ++i) {
        const ShareBar& b = bars[i];
        const double y = top + double(i) * row;
        // When no entry is above zero there is nothing to scale by, so the bars get no length and
        // just the texts remain.
        const double length = largest > 0 ? b.value / largest * barSpace : 0;
        const double share = total > 0 ? 100.0 * b.value / total : 0;
        out << "<text x=\"" << labelWidth - 8 << "\" y=\"" << px(y + 14) << "\" " << kFont
            << " font-size=\"12\" text-anchor=\"end\" fill=\"#33333b\">" << escapeXml(b.label) << "</text>\n";
        out << "<rect x=\"" << labelWidth << "\" y=\"" << px(y + 3) << "\" width=\""
            << px(std::max(0.0, length)) << "\" height=\"" << row - 6 << "\" fill=\""
            << (b.rest ? "#c9c4bb" : color) << "\"/>\n";
        out << "<text x=\"" << px(labelWidth + length + 6) << "\" y=\"" << px(y + 14) << "\" " << kFont
            << " font-size=\"11\" fill=\"" << kAxis << "\">" << formatNumber(share, 1) << "% ("
            << formatNumber(b.value, 0) << ")</text>\n";
    }
    out << "</svg>\n";
    return out.str();
}

}  // namespace pawvilla
