#pragma once
// Figures as the table prints them: three significant digits or so, times in whichever of
// ns, µs, ms and s keeps the number readable.
#include <string>
#include <string_view>

namespace bench_table {

std::string FormatNumber(double value);
// `unit` is a time unit: "1520000 ns" prints as "1.52 ms".
std::string FormatTime(double value, std::string_view unit);
// A time when `unit` is one, else the number and its unit: "0.52 ns/cell", "481 bytes".
std::string FormatFigure(double value, std::string_view unit);

}  // namespace bench_table
