/*
 * Draws a run as one SVG page, appended piece by piece to a string. `ProgressSvg` first settles
 * the time axis, then places the milestone labels, because the rows they take decide where the
 * first panel starts and how tall the page is. `DrawPanel` then scales and draws each chart that
 * `Panels` describes, and the milestone lines come last so that they lie over the charts. All of
 * them share one `TimeAxis`, which keeps a milestone's line in step with the curves.
 */
#include "game/autoplay/progress_svg.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include <fmt/format.h>

#include "game/autoplay/milestone_summary.h"
#include "game/autoplay/timeline_csv.h"

namespace autoplay {
namespace {

constexpr double kWidth = 1200;
constexpr double kLeft = 70;
constexpr double kRight = 250;  // room for the legends
// 1200 - 70 - 250 leaves 880 px, so the plot runs from x = 70 to x = 950.
constexpr double kPlotWidth = kWidth - kLeft - kRight;
constexpr double kTitleHeight = 44;
constexpr double kPanelHeight = 190;
constexpr double kPanelGap = 58;  // axis labels and the next panel's title
constexpr double kLabelRow = 15;
constexpr int kMaxLabelRows = 8;
constexpr double kCharWidth = 6.3;  // of the 11 px labels, near enough to keep them apart
constexpr int kMaxTimeTicks = 10;
constexpr int kValueTicks = 5;

// `Panels` takes colours modulo 10, so the length of this list and that number go together.
constexpr const char* kPalette[] = {"#d4a017", "#2f6fdf", "#e0672b", "#2c9e4b", "#8e44ad",
                                    "#c0392b", "#16a0a0", "#7f8c8d", "#6d4c41", "#e91e63"};

// One curve. `value` reads its number from a sample and serves the scale, the curve and the legend
// alike, so the three cannot disagree.
struct Series {
    std::string name;
    std::string color;
    bool dashed = false;
    std::function<double(const ProgressSample&)> value;
};

struct Panel {
    std::string title;
    std::vector<Series> series;
    double fixedTop = 0;  // the value axis ends here when set, else at the data's round ceiling
};

// Names come from the game's definitions, and a bare & or < in one would break the XML. Apply it
// once, as the text is written: a second pass would turn &amp; into &amp;amp;.
std::string Escape(const std::string& text) {
    std::string out;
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
            default:
                out += c;
        }
    }
    return out;
}

// The balance indices follow the resource order Bill, Gems, XP, Power. The functions outlive this
// call, so they must capture by value, as the upgrade loop does with `i`.
std::vector<Panel> Panels(const ReportNames& names) {
    std::vector<Panel> panels;
    panels.push_back({"Coins (Bill)",
                      {{"balance", kPalette[0], false, [](auto& s) { return s.balance[0]; }},
                       {"earned", kPalette[3], true, [](auto& s) { return s.credited[0]; }},
                       {"spent", kPalette[5], true, [](auto& s) { return s.spent[0]; }}}});
    panels.push_back({"Experience, power and gems",
                      {{"XP", kPalette[1], false, [](auto& s) { return s.balance[2]; }},
                       {"Power", kPalette[2], false, [](auto& s) { return s.balance[3]; }},
                       {"Gems", kPalette[3], false, [](auto& s) { return s.balance[1]; }}}});
    Panel levels{"Levels and counts", {}};
    levels.series.push_back(
        {"player level", kPalette[1], false, [](auto& s) { return s.playerLevel; }});
    for (int i = 0; i < kUpgradeKinds; ++i) {
        const std::string name =
            names.upgrades[i].empty() ? "upgrade " + std::to_string(i) : names.upgrades[i];
        // Upgrades take colours 4 to 8, clear of the first four, which the other curves of this
        // panel use.
        levels.series.push_back(
            {name, kPalette[(i + 4) % 10], false, [i](auto& s) { return s.upgradeLevel[i]; }});
    }
    levels.series.push_back(
        {"weapon level", kPalette[0], true, [](auto& s) { return s.weaponLevel; }});
    levels.series.push_back(
        {"block types unlocked", kPalette[3], true, [](auto& s) { return s.unlockedBlocks; }});
    levels.series.push_back(
        {"chests opened", kPalette[2], true, [](auto& s) { return s.chestsOpened; }});
    panels.push_back(std::move(levels));
    panels.push_back(
        {"Chest fill and stamina (1 = full)",
         {{"chest", kPalette[0], false, [](auto& s) { return std::min(s.chestFill, 1.0); }},
          {"stamina", kPalette[6], false,
           [](auto& s) { return s.maxStamina > 0 ? s.stamina / s.maxStamina : 0.0; }},
          {"power mode", kPalette[2], true, [](auto& s) { return s.powerMode ? 1.0 : 0.0; }}},
         1.0});
    return panels;
}

struct TimeAxis {
    double end = 1;
    double step = 1;
    bool minutes = false;
    // With an end of 120 s, 30 s lies at 70 + 880 / 4 = 290. Times outside the axis stick to its
    // edges, and `end` must stay above zero.
    double X(double t) const { return kLeft + kPlotWidth * std::clamp(t / end, 0.0, 1.0); }
};

struct PlacedLabel {
    double lineX = 0;
    double textX = 0;
    int row = 0;
    bool toLeft = false;
    std::string text;
};

// Each label goes in the first row where it overlaps nothing already placed.
std::vector<PlacedLabel> PlaceLabels(const std::vector<Milestone>& milestones, const TimeAxis& axis,
                                     int& rowsUsed) {
    // Handling labels in time order fills the rows from left to right; the pointers stay good
    // because `milestones` does not change here.
    std::vector<const Milestone*> ordered;
    for (const Milestone& m : milestones) ordered.push_back(&m);
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const Milestone* a, const Milestone* b) { return a->time < b->time; });
    std::vector<std::vector<std::pair<double, double>>> rows(kMaxLabelRows);
    std::vector<PlacedLabel> placed;
    rowsUsed = 0;
    for (const Milestone* m : ordered) {
        PlacedLabel label;
        label.lineX = axis.X(m->time);
        label.text = MilestoneLabel(*m) + " " + TimeText(m->time, axis.minutes);
        // Measured before escaping, since the reader sees & and not &amp;. The size counts bytes,
        // so letters outside ASCII only make the guess wider.
        const double width = kCharWidth * static_cast<double>(label.text.size());
        // Labels stay over the plot: one that would run past its right edge ends at its line.
        label.toLeft = label.lineX + 3 + width > kLeft + kPlotWidth;
        const double from = label.toLeft ? label.lineX - 3 - width : label.lineX;
        const double to = label.toLeft ? label.lineX : label.lineX + 3 + width;
        label.textX = label.toLeft ? label.lineX - 3 : label.lineX + 3;
        // The fallback when no row is clear: the label shares the last row, overlapping if it
        // must, so the header stays within `kMaxLabelRows`.
        label.row = kMaxLabelRows - 1;
        for (int r = 0; r < kMaxLabelRows; ++r) {
            const bool clear = std::none_of(rows[r].begin(), rows[r].end(), [&](const auto& span) {
                // Two spans clash when each starts before the other ends; the 4 px keep neighbours
                // from touching.
                return from < span.second + 4 && span.first < to + 4;
            });
            if (clear) {
                label.row = r;
                break;
            }
        }
        rows[label.row].push_back({from, to});
        rowsUsed = std::max(rowsUsed, label.row + 1);
        placed.push_back(std::move(label));
    }
    return placed;
}

void DrawPanel(std::string& out, const Panel& panel, const std::vector<ProgressSample>& samples,
               const TimeAxis& axis, double top) {
    // Starting from 0 keeps zero on every axis; a negative value is clamped to the bottom line.
    double highest = 0;
    for (const Series& series : panel.series)
        for (const ProgressSample& s : samples) highest = std::max(highest, series.value(s));
    // The curves divide by `top` and the grid loop advances by `step`, so both must be above zero,
    // also in the default axis used when there is no data.
    const ValueAxis values = NiceAxis(panel.fixedTop > 0 ? panel.fixedTop : highest, kValueTicks);
    const double yTop = values.top;
    auto y = [&](double v) {
        // SVG's y grows downwards, so the share of the height is taken off the panel's bottom
        // edge.
        return top + kPanelHeight - kPanelHeight * std::clamp(v / yTop, 0.0, 1.0);
    };
    out += fmt::format("<text x=\"{:.1f}\" y=\"{:.1f}\" class=\"title\">{}</text>\n", kLeft,
                       top - 8, Escape(panel.title));
    out += fmt::format(
        "<rect x=\"{:.1f}\" y=\"{:.1f}\" width=\"{:.1f}\" height=\"{:.1f}\" class=\"frame\"/>\n",
        kLeft, top, kPlotWidth, kPanelHeight);
    // Repeated adding may land a hair above the top; the allowance keeps the last grid line from
    // being lost.
    for (double v = 0; v <= yTop + values.step * 1e-9; v += values.step) {
        out += fmt::format(
            "<line x1=\"{:.1f}\" y1=\"{:.1f}\" x2=\"{:.1f}\" y2=\"{:.1f}\" class=\"grid\"/>\n",
            kLeft, y(v), kLeft + kPlotWidth, y(v));
        out += fmt::format("<text x=\"{:.1f}\" y=\"{:.1f}\" class=\"value\">{}</text>\n", kLeft - 6,
                           y(v) + 4, ReportNumber(v));
    }
    for (double t = 0; t <= axis.end + 1e-9; t += axis.step) {
        out += fmt::format("<text x=\"{:.1f}\" y=\"{:.1f}\" class=\"time\">{}</text>\n", axis.X(t),
                           top + kPanelHeight + 16, TimeText(t, axis.minutes));
    }
    double legendY = top + 14;
    for (const Series& series : panel.series) {
        std::string points;
        for (const ProgressSample& s : samples)
            points += fmt::format("{:.1f},{:.1f} ", axis.X(s.time), y(series.value(s)));
        out += fmt::format("<polyline points=\"{}\" stroke=\"{}\"{} class=\"series\"/>\n", points,
                           series.color, series.dashed ? " stroke-dasharray=\"6 3\"" : "");
        // The legend also gives each curve's final value, 0 when there are no samples.
        const double last = samples.empty() ? 0 : series.value(samples.back());
        out += fmt::format(
            "<line x1=\"{:.1f}\" y1=\"{:.1f}\" x2=\"{:.1f}\" y2=\"{:.1f}\" stroke=\"{}\"{} "
            "class=\"key\"/>\n",
            kWidth - kRight + 14, legendY - 4, kWidth - kRight + 38, legendY - 4, series.color,
            series.dashed ? " stroke-dasharray=\"6 3\"" : "");
        out += fmt::format("<text x=\"{:.1f}\" y=\"{:.1f}\" class=\"legend\">{} {}</text>\n",
                           kWidth - kRight + 44, legendY, Escape(series.name), ReportNumber(last));
        legendY += 15;
    }
}

}  // namespace

// Tries steps of 1, 2, 2.5 and 5 times growing powers of ten until few enough ticks reach
// `highest`. For 37 and 5 ticks it starts at power 1, where even a step of 5 needs 8 ticks; a step
// of 10 needs 4, so the axis ends at 40.
ValueAxis NiceAxis(double highest, int maxTicks) {
    // Written as a negation so that NaN is turned away too.
    if (!(highest > 0) || maxTicks < 1) return {};
    double power = std::pow(10.0, std::floor(std::log10(highest / maxTicks)));
    for (;; power *= 10) {
        for (double m : {1.0, 2.0, 2.5, 5.0}) {
            const double step = m * power;
            // Quarter steps only where the ticks are not whole numbers anyway.
            if (m == 2.5 && step < 10 && step >= 1) continue;
            // The small subtraction stops a quotient just over a whole number from costing an
            // extra tick.
            const double ticks = std::ceil(highest / step - 1e-9);
            if (ticks <= maxTicks) return {ticks * step, step};
        }
    }
}

// Picks the first round step that cuts the time into at most `maxTicks` parts: 300 s in 10 parts
// gives 30 s. Past the table it goes by whole days, so 1,000,000 s gives two days.
double TimeStep(double seconds, int maxTicks) {
    constexpr double kSteps[] = {1,   2,   5,    10,   15,   30,    60,    120,  300,
                                 600, 900, 1800, 3600, 7200, 14400, 28800, 86400};
    for (double step : kSteps)
        if (seconds / step <= maxTicks) return step;
    return std::ceil(seconds / maxTicks / 86400) * 86400;
}

std::string TimeText(double seconds, bool minutes) {
    // Rounded before it is split, so 59.6 s reads 1:00 and not 0:60.
    const long whole = std::lround(seconds);
    if (!minutes) return fmt::format("{} s", whole);
    return fmt::format("{}:{:02}", whole / 60, whole % 60);
}

std::string ProgressSvg(const std::vector<ProgressSample>& samples,
                        const std::vector<Milestone>& milestones, const ReportNames& names) {
    TimeAxis axis;
    // The axis keeps its default of at least 1 s, so an empty run still has a width to divide by.
    // Milestones count as well, since one may come after the last sample.
    if (!samples.empty()) axis.end = std::max(axis.end, samples.back().time);
    for (const Milestone& m : milestones) axis.end = std::max(axis.end, m.time);
    axis.minutes = axis.end >= 120;
    axis.step = TimeStep(axis.end, kMaxTimeTicks);

    int rows = 0;
    const std::vector<PlacedLabel> labels = PlaceLabels(milestones, axis, rows);
    const std::vector<Panel> panels = Panels(names);
    const double labelsTop = kTitleHeight + 6;
    // Two label rows put the first panel at 50 + 30 + 30 = 110; the last 30 px hold its title.
    const double firstPanel = labelsTop + rows * kLabelRow + 30;
    const double bottom = firstPanel + panels.size() * (kPanelHeight + kPanelGap);

    std::string out = fmt::format(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{0:.0f}\" height=\"{1:.0f}\" "
        "viewBox=\"0 0 {0:.0f} {1:.0f}\">\n",
        kWidth, bottom);
    out +=
        "<style>\n"
        "text { font-family: sans-serif; font-size: 11px; fill: #333; }\n"
        ".heading { font-size: 18px; font-weight: bold; }\n"
        ".title { font-size: 13px; font-weight: bold; }\n"
        ".value { text-anchor: end; }\n"
        ".time { text-anchor: middle; fill: #666; }\n"
        ".frame { fill: #fbfbfd; stroke: #999; }\n"
        ".grid { stroke: #e3e3e8; }\n"
        ".series { fill: none; stroke-width: 1.8; }\n"
        ".key { stroke-width: 2.5; }\n"
        ".milestone { stroke: #555; stroke-dasharray: 3 3; }\n"
        ".mark { fill: #222; }\n"
        ".end { text-anchor: end; }\n"
        "</style>\n";
    // Painted first, as later SVG elements cover earlier ones.
    out +=
        fmt::format("<rect width=\"{:.0f}\" height=\"{:.0f}\" fill=\"white\"/>\n", kWidth, bottom);
    const ProgressSample last = samples.empty() ? ProgressSample{} : samples.back();
    out += fmt::format(
        "<text x=\"{:.1f}\" y=\"28\" class=\"heading\">Autoplay progress: {} of play, {} blocks, "
        "{} upgrades, {} chests, {} challenges won</text>\n",
        kLeft, TimeText(last.time, true), last.blocksDestroyed, last.upgradesBought,
        last.chestsOpened, last.challengesWon);
    if (samples.empty())
        out += fmt::format("<text x=\"{:.1f}\" y=\"{:.1f}\">no samples were taken</text>\n", kLeft,
                           firstPanel);

    for (size_t i = 0; i < panels.size(); ++i)
        DrawPanel(out, panels[i], samples, axis, firstPanel + i * (kPanelHeight + kPanelGap));

    // The gap below the last panel is taken off, so the lines end at that panel's frame.
    const double linesBottom = bottom - kPanelGap;
    for (const PlacedLabel& label : labels) {
        // The text's baseline; the line starts 10 px above it, beside its own label, and runs down
        // through all the panels.
        const double textY = labelsTop + (label.row + 1) * kLabelRow;
        out += fmt::format(
            "<line x1=\"{0:.1f}\" y1=\"{1:.1f}\" x2=\"{0:.1f}\" y2=\"{2:.1f}\" "
            "class=\"milestone\"/>\n",
            label.lineX, textY - 10, linesBottom);
        out += fmt::format("<text x=\"{:.1f}\" y=\"{:.1f}\" class=\"mark{}\">{}</text>\n",
                           label.textX, textY, label.toLeft ? " end" : "", Escape(label.text));
    }
    out += "</svg>\n";
    return out;
}

}  // namespace autoplay
