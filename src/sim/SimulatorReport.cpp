/*
 * Formats the recorded samples in three ways: a text table thinned to a chosen time step, a CSV
 * with a line for each sample, and an SVG chart with a panel for level above one for attack. Each
 * output is built whole in a string before it is written. The samples must be in time order,
 * because the last one supplies the chart's time span and its total of reincarnations. Table and
 * time axis share TimeText, so they show times alike.
 */
#include "sim/SimulatorReport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "base/Files.h"
#include "base/NumberText.h"

namespace tf {

namespace {

constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerHour = 3600;
constexpr int kSecondsPerDay = 86400;

// --- the chart's geometry, in SVG units
constexpr double kWidth = 960.0;
constexpr double kPanelHeight = 250.0;
constexpr double kLeft = 84.0;     // room for the decades' labels
constexpr double kRight = 44.0;    // room for half of the last time label
constexpr double kTop = 72.0;      // the title and the first panel's name above it
constexpr double kGap = 64.0;      // between the panels: the time axis' labels and the next title
constexpr double kBottom = 56.0;

// Tenths of a unit are fine enough for the drawing and keep the long point lists short.
std::string Number(double v) { return FormatFixed(v, 1); }

// With `right` set the blanks go in front, which aligns the text to the right. Text wider than the
// column is kept whole and pushes the rest of its row along; the comparison also keeps the
// unsigned subtraction from wrapping.
void Pad(std::string& out, std::string_view text, std::size_t width, bool right) {
    const std::size_t fill = text.size() < width ? width - text.size() : 0;
    if (right) out.append(fill, ' ');
    out += text;
    if (!right) out.append(fill, ' ');
}

// Quotes are put around the field even when it is empty, so a comma inside does not split it. A
// quote inside is doubled: a"b becomes "a""b".
std::string CsvField(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + '"';
}

std::string XmlText(std::string_view text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '&': out += "&amp;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

// Whole decades from 10^0 to the first at or above the largest value, at least one.
int Decades(const std::vector<SimulatorSample>& samples, double SimulatorSample::*field) {
    // Starting at 1 keeps the logarithm from going below 0, and infinite or NaN values are passed
    // over because they would give no usable count of decades.
    double most = 1.0;
    for (const SimulatorSample& s : samples) {
        if (std::isfinite(s.*field)) most = std::max(most, s.*field);
    }
    // The small subtraction keeps a whole power of ten from gaining an empty decade if log10 lands
    // a hair above it: 1000 gives 3, while 2500 (about 3.4) gives 4. At least one decade is needed
    // because Panel divides by the count.
    return std::max(1, static_cast<int>(std::ceil(std::log10(most) - 1e-9)));
}

// The time axis' tick step in hours: about eight ticks, at whole hours, six hours or days.
double TickHours(double hours) {
    // The first step that leaves at most ten intervals is taken. For 24 hours, 2 would make
    // twelve, so it is 3, with eight.
    const double steps[] = {0.25, 0.5, 1, 2, 3, 6, 12, 24, 48, 72, 168, 336, 720};
    for (double s : steps) {
        if (hours / s <= 10.0) return s;
    }
    // Past 7200 hours the step is a multiple of 720: 8000 hours give 1440.
    return std::ceil(hours / 10.0 / 720.0) * 720.0;
}

// Whether the reincarnations are few enough to mark each with a line of its own.
bool FewRebirths(const std::vector<SimulatorSample>& samples) {
    // Allows one line per eight units of width on average: the plot is 832 wide, so up to 104 are
    // marked. The samples must not be empty.
    return samples.back().reincarnations * 8 <= static_cast<int>(kWidth - kLeft - kRight);
}

// One panel: a log-scale line of `field` over time, decades as grid lines, reincarnations as
// dashed upright lines. Where the samples crowd more than two to a unit of width (a run of
// reincarnations, each a climb and a fall), each unit shows the range its samples span, shaded,
// under a line through their highest.
void Panel(std::string& svg, const std::vector<SimulatorSample>& samples, double SimulatorSample::*field,
           std::string_view name, std::string_view colour, double top) {
    const double plotWidth = kWidth - kLeft - kRight;
    // The floor of one minute keeps X from dividing by zero when the only sample is at time 0.
    const double hours = std::max(samples.back().seconds / kSecondsPerHour, 1.0 / 60.0);
    const int decades = Decades(samples, field);
    auto X = [&](double seconds) { return kLeft + plotWidth * (seconds / kSecondsPerHour) / hours; };
    // SVG's y grows downwards, hence the 1 minus. With four decades a value of 100 lies halfway
    // up. Values of 1 or less, and those that are not finite, sit on the bottom line, as a
    // logarithm cannot place them.
    auto Y = [&](double v) {
        const double exponent = std::isfinite(v) && v > 1.0 ? std::log10(v) : 0.0;
        return top + kPanelHeight * (1.0 - exponent / decades);
    };

    svg += "<text x=\"" + Number(kLeft) + "\" y=\"" + Number(top - 10) + "\" class=\"name\">" + std::string(name) +
           " (log scale)</text>\n";
    // Decades: a line each, a label at every one while there is room.
    const int labelEvery = std::max(1, (decades + 9) / 10);
    for (int d = 0; d <= decades; ++d) {
        const double y = top + kPanelHeight * (1.0 - static_cast<double>(d) / decades);
        svg += "<line x1=\"" + Number(kLeft) + "\" x2=\"" + Number(kWidth - kRight) + "\" y1=\"" + Number(y) +
               "\" y2=\"" + Number(y) + "\" class=\"grid\"/>\n";
        // Up to ten decades are all labelled; 25 give a step of 3, with labels at 0, 3 and so on
        // up to 24. The first four powers are written out, the higher ones as 1e4 and up.
        if (d % labelEvery == 0) {
            svg += "<text x=\"" + Number(kLeft - 8) + "\" y=\"" + Number(y + 4) + "\" class=\"tick\">" +
                   (d < 4 ? FormatFixed(std::pow(10.0, d), 0) : "1e" + std::to_string(d)) + "</text>\n";
        }
    }
    // Time: upright lines at the ticks.
    const double tick = TickHours(hours);
    // The tolerance keeps the closing tick when the division by 3600 leaves `hours` a hair below
    // it.
    for (double h = 0.0; h <= hours + 1e-9; h += tick) {
        const double x = X(h * kSecondsPerHour);
        svg += "<line x1=\"" + Number(x) + "\" x2=\"" + Number(x) + "\" y1=\"" + Number(top) + "\" y2=\"" +
               Number(top + kPanelHeight) + "\" class=\"grid\"/>\n";
        svg += "<text x=\"" + Number(x) + "\" y=\"" + Number(top + kPanelHeight + 18) + "\" class=\"time\">" +
               SimulatorReport::TimeText(h * kSecondsPerHour) + "</text>\n";
    }
    if (FewRebirths(samples)) {
        // The line stands at the first sample that shows the new count, so several reincarnations
        // between two samples share one line.
        for (std::size_t i = 1; i < samples.size(); ++i) {
            if (samples[i].reincarnations == samples[i - 1].reincarnations) continue;
            const double x = X(samples[i].seconds);
            svg += "<line x1=\"" + Number(x) + "\" x2=\"" + Number(x) + "\" y1=\"" + Number(top) + "\" y2=\"" +
                   Number(top + kPanelHeight) + "\" class=\"reborn\"/>\n";
        }
    }
    const std::string stroke = "stroke=\"" + std::string(colour) + "\"";
    // At 832 units of width this draws up to 1664 samples point by point.
    if (static_cast<double>(samples.size()) <= 2 * plotWidth) {
        svg += "<polyline class=\"line\" " + stroke + " points=\"";
        for (const SimulatorSample& s : samples) svg += Number(X(s.seconds)) + "," + Number(Y(s.*field)) + " ";
        svg += "\"/>\n";
    } else {
        // Per unit of width: the highest and the lowest point of its samples.
        const auto units = static_cast<std::size_t>(plotWidth);
        // -1 marks a unit that no sample fell into; it cannot be mistaken for a position, since
        // the panels start well below y 0.
        std::vector<double> high(units, -1.0);
        std::vector<double> low(units, -1.0);
        for (const SimulatorSample& s : samples) {
            // The last sample lies exactly on the right edge and would index one past the end, so
            // it is put in the last unit. The lower bound keeps a negative offset from being cast
            // to an unsigned number.
            const auto u = std::min(units - 1, static_cast<std::size_t>(std::max(0.0, X(s.seconds) - kLeft)));
            const double y = Y(s.*field);
            // The highest point has the smallest y. The first sample must replace the -1 outright,
            // as a minimum would keep it; the maximum for `low` needs no such case.
            high[u] = high[u] < 0.0 ? y : std::min(high[u], y);
            low[u] = std::max(low[u], y);
        }
        std::string topLine;
        std::string band = "<polygon class=\"band\" fill=\"" + std::string(colour) + "\" points=\"";
        // The band's outline runs left to right along the highest points here, then back along the
        // lowest in the next loop, so that the polygon closes without crossing itself. Empty units
        // are skipped and the line bridges them.
        for (std::size_t u = 0; u < units; ++u) {
            if (high[u] < 0.0) continue;
            const std::string point = Number(kLeft + static_cast<double>(u) + 0.5) + "," + Number(high[u]) + " ";
            topLine += point;
            band += point;
        }
        // The test comes before the decrement, so the unsigned counter goes from the last unit
        // down to 0 and stops without wrapping.
        for (std::size_t u = units; u-- > 0;) {
            if (low[u] >= 0.0) band += Number(kLeft + static_cast<double>(u) + 0.5) + "," + Number(low[u]) + " ";
        }
        svg += band + "\"/>\n";
        svg += "<polyline class=\"line\" " + stroke + " points=\"" + topLine + "\"/>\n";
    }
    // Drawn last, so the frame stays visible over the grid and the curve.
    svg += "<rect x=\"" + Number(kLeft) + "\" y=\"" + Number(top) + "\" width=\"" + Number(plotWidth) +
           "\" height=\"" + Number(kPanelHeight) + "\" class=\"frame\"/>\n";
}

}  // namespace

std::string SimulatorReport::TimeText(double seconds) {
    // Rounded to a whole minute before it is split, so the carry reaches the hours: 3599 seconds
    // give 1:00 and not 0:60. Negative times count as 0.
    const long long whole = std::llround(std::max(0.0, seconds) / kSecondsPerMinute) * kSecondsPerMinute;
    const long long days = whole / kSecondsPerDay;
    const long long hours = whole % kSecondsPerDay / kSecondsPerHour;
    const long long minutes = whole % kSecondsPerHour / kSecondsPerMinute;
    char text[48];
    // 90000 seconds read "1d 01:00"; below a day the hours have no leading zero.
    if (days > 0) {
        std::snprintf(text, sizeof text, "%lldd %02lld:%02lld", days, hours, minutes);
    } else {
        std::snprintf(text, sizeof text, "%lld:%02lld", hours, minutes);
    }
    return text;
}

void SimulatorReport::PrintTable(std::FILE* out, double step) const {
    static constexpr const char* kHeads[] = {"time", "level", "gold", "attack", "rank", "diamonds", "reincarnations"};
    static constexpr std::size_t kWidths[] = {9, 7, 10, 10, 17, 10, 14};
    std::string text;
    for (std::size_t c = 0; c < std::size(kHeads); ++c) {
        // Column 4, the rank, is the one aligned to the left, here and in the rows below.
        Pad(text, kHeads[c], kWidths[c], c != 4);
        text += c + 1 < std::size(kHeads) ? "  " : "\n";
    }
    // The time from which the next row is due. It moves on in whole steps past each printed
    // sample, so a gap of several steps gives one row, not several. `step` must be above 0, or
    // that loop would not end.
    double next = 0.0;
    for (std::size_t i = 0; i < samples_.size(); ++i) {
        const SimulatorSample& s = samples_[i];
        const bool last = i + 1 == samples_.size();
        // The last sample is printed even off the step, so the table ends with the final state.
        if (s.seconds + 1e-6 < next && !last) continue;
        while (next <= s.seconds + 1e-6) next += step;
        // The cells follow the order of kHeads and kWidths, which are matched to them by index
        // alone.
        const std::string cells[] = {TimeText(s.seconds),
                                     FormatDefault(s.level),
                                     s.goldText,
                                     s.attackText,
                                     s.rank.empty() ? "-" : s.rank,
                                     FormatFixed(s.diamonds, 0),
                                     std::to_string(s.reincarnations)};
        for (std::size_t c = 0; c < std::size(cells); ++c) {
            Pad(text, cells[c], kWidths[c], c != 4);
            text += c + 1 < std::size(cells) ? "  " : "\n";
        }
    }
    std::fwrite(text.data(), 1, text.size(), out);
}

bool SimulatorReport::WriteCsv(const std::string& path, std::string& error) const {
    std::string csv = "hours,level,gold,attack,rank,diamonds,reincarnations\n";
    for (const SimulatorSample& s : samples_) {
        // Gold and attack are written from their numeric fields, not from the display texts the
        // table uses. Four decimals of an hour resolve 0.36 seconds.
        csv += FormatFixed(s.seconds / kSecondsPerHour, 4) + "," + ShortestText(s.level) + "," + ShortestText(s.gold) +
               "," + ShortestText(s.attack) + "," + CsvField(s.rank) + "," + ShortestText(s.diamonds) + "," +
               std::to_string(s.reincarnations) + "\n";
    }
    return WriteFileAtomically(path, csv, error);
}

bool SimulatorReport::WriteChart(const std::string& path, std::string_view title, std::string& error) const {
    // Panel and FewRebirths read the last sample, which an empty vector does not have. WriteCsv
    // has no such need and writes just its heading.
    if (samples_.empty()) {
        error = "no samples to draw";
        return false;
    }
    // 72 + 2 * 250 + 64 + 56 makes 692 units.
    const double height = kTop + 2 * kPanelHeight + kGap + kBottom;
    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Number(kWidth) + "\" height=\"" +
                      Number(height) + "\" viewBox=\"0 0 " + Number(kWidth) + " " + Number(height) + "\">\n";
    svg += "<style>text{font:13px sans-serif;fill:#222}.title{font-size:16px;font-weight:bold}"
           ".name{font-weight:bold}.tick{text-anchor:end}.time{text-anchor:middle}"
           ".grid{stroke:#ddd;stroke-width:1}.frame{fill:none;stroke:#888}"
           ".reborn{stroke:#9a6;stroke-width:1;stroke-dasharray:4 3}"
           ".line{fill:none;stroke-width:2;stroke-linejoin:round}.band{opacity:0.25;stroke:none}</style>\n";
    svg += "<rect width=\"100%\" height=\"100%\" fill=\"#fff\"/>\n";
    // The title comes from the caller and is escaped; the panel names and colours are literals
    // without special characters.
    svg += "<text x=\"" + Number(kLeft) + "\" y=\"24\" class=\"title\">" + XmlText(title) + "</text>\n";
    const int rebirths = samples_.back().reincarnations;
    // The legend uses the same test as Panel, so it mentions dashed lines only when they are
    // drawn.
    const std::string legend = rebirths == 0 ? ""
                               : FewRebirths(samples_)
                                   ? "dashed: a reincarnation"
                                   : std::to_string(rebirths) + " reincarnations, too many to mark each";
    svg += "<text x=\"" + Number(kWidth - kRight) + "\" y=\"24\" class=\"tick\">" + legend + "</text>\n";
    Panel(svg, samples_, &SimulatorSample::level, "level", "#2a6fb0", kTop);
    // The second panel starts at 72 + 250 + 64 = 386, leaving the gap for the first one's time
    // labels and its own name.
    Panel(svg, samples_, &SimulatorSample::attack, "attack", "#c0392b", kTop + kPanelHeight + kGap);
    svg += "<text x=\"" + Number(kLeft + (kWidth - kLeft - kRight) / 2) + "\" y=\"" + Number(height - 8) +
           "\" class=\"time\">game time</text>\n";
    svg += "</svg>\n";
    return WriteFileAtomically(path, svg, error);
}

}  // namespace tf
