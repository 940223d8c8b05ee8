/*
 * Converts figures between time units by way of nanoseconds, after bringing typed spellings to one
 * form.
 */
#include "tools/bench_table/units.h"

#include <array>
#include <utility>

namespace bench_table {

std::string CanonicalUnit(std::string_view unit) {
    if (unit == "us") return "µs";
    if (unit == "x") return std::string(kTimes);
    return std::string(unit);
}

std::optional<double> NanosecondsIn(std::string_view unit) {
    static constexpr std::array<std::pair<std::string_view, double>, 4> kScales{{
        {"ns", 1.0},
        {"µs", 1e3},
        {"ms", 1e6},
        {"s", 1e9},
    }};
    const std::string canonical = CanonicalUnit(unit);
    for (const auto& [name, scale] : kScales)
        if (canonical == name) return scale;
    return std::nullopt;
}

std::optional<double> Convert(double value, std::string_view from, std::string_view to) {
    const std::string a = CanonicalUnit(from), b = CanonicalUnit(to);
    // Equal units need no scale, which is how bytes compare with bytes although NanosecondsIn
    // knows only times.
    if (a == b) return value;
    const std::optional<double> fromScale = NanosecondsIn(a), toScale = NanosecondsIn(b);
    if (!fromScale || !toScale) return std::nullopt;
    // 1500 from "us" to "ms" is 1500 * 1e3 / 1e6 = 1.5.
    return value * *fromScale / *toScale;
}

}  // namespace bench_table
