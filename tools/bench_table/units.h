#pragma once
// Units of benchmark figures. Times convert into one another; any other unit (bytes,
// ns/cell, frames per second) only matches itself.
#include <optional>
#include <string>
#include <string_view>

namespace bench_table {

// The ratio unit of goals such as "≥ 20×".
inline constexpr std::string_view kTimes = "×";

// "us" and "x" as people type them become "µs" and "×"; other units stay as written.
std::string CanonicalUnit(std::string_view unit);

// Nanoseconds in one `unit` (ns, µs, ms, s), or nothing when it is not a time unit.
std::optional<double> NanosecondsIn(std::string_view unit);

// `value` in `from` expressed in `to`; nothing when the two cannot be compared.
std::optional<double> Convert(double value, std::string_view from, std::string_view to);

}  // namespace bench_table
