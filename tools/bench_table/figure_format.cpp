/*
 * Turns a number and its unit into the text shown in the table. FormatFigure is the general entry:
 * it sends time units to FormatTime and attaches other units itself, and both rely on FormatNumber
 * for the digits.
 */
#include "tools/bench_table/figure_format.h"

#include <fmt/format.h>

#include <array>
#include <cmath>

#include "tools/bench_table/units.h"

namespace bench_table {

std::string FormatNumber(double value) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value > 0 ? "∞" : "-∞";
    const double size = std::fabs(value);
    // Whole numbers are printed exactly, so 1520 stays "1520" and 7 does not become "7.00".
    if (value == std::round(value) && size < 1e9) return fmt::format("{:.0f}", value);
    if (size >= 100) return fmt::format("{:.0f}", value);
    if (size >= 10) return fmt::format("{:.1f}", value);
    if (size >= 1) return fmt::format("{:.2f}", value);
    // The # flag keeps trailing zeros, so 0.5 prints as "0.500".
    return fmt::format("{:#.3g}", value);
}

std::string FormatTime(double value, std::string_view unit) {
    static constexpr std::array<std::string_view, 4> kUnits{"ns", "µs", "ms", "s"};
    const std::optional<double> scale = NanosecondsIn(unit);
    if (!scale) return FormatNumber(value) + " " + std::string(unit);
    // Going through nanoseconds lets any time unit start from the bottom of kUnits: 0.0871 ms is
    // 87100 ns, and one division gives 87.1 µs. The loop stops at seconds, however large the
    // value.
    double shown = value * *scale;
    size_t chosen = 0;
    while (chosen + 1 < kUnits.size() && std::fabs(shown) >= 1000) {
        shown /= 1000;
        ++chosen;
    }
    return FormatNumber(shown) + " " + std::string(kUnits[chosen]);
}

std::string FormatFigure(double value, std::string_view unit) {
    if (NanosecondsIn(unit)) return FormatTime(value, unit);
    if (unit.empty()) return FormatNumber(value);
    if (unit == kTimes) return FormatNumber(value) + std::string(kTimes);
    return FormatNumber(value) + " " + std::string(unit);
}

}  // namespace bench_table
