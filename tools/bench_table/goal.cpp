/*
 * Parses a written goal into a comparison, a number and a canonical unit, prints it back in one
 * spelling, and decides whether a figure meets it. ParseGoal works from left to right, cutting the
 * comparison off the text, then the number, and taking what is left as the unit. MetBy compares
 * bare numbers, so the caller has to convert the figure to the goal's unit first.
 */
#include "tools/bench_table/goal.h"

#include <fmt/format.h>

#include <array>
#include <charconv>
#include <cmath>
#include <utility>

#include "tools/bench_table/units.h"

namespace bench_table {
namespace {

// Longer spellings first, so "<=" is not read as "<" followed by "=".
constexpr std::array<std::pair<std::string_view, Comparison>, 8> kComparisons{{
    {"≤", Comparison::AtMost},
    {"<=", Comparison::AtMost},
    {"≥", Comparison::AtLeast},
    {">=", Comparison::AtLeast},
    {"==", Comparison::Equal},
    {"=", Comparison::Equal},
    {"<", Comparison::Below},
    {">", Comparison::Above},
}};

std::string_view Symbol(Comparison c) {
    switch (c) {
        case Comparison::AtMost:
            return "≤";
        case Comparison::AtLeast:
            return "≥";
        case Comparison::Below:
            return "<";
        case Comparison::Above:
            return ">";
        case Comparison::Equal:
            break;
    }
    return "=";
}

std::string_view Trim(std::string_view s) {
    const size_t first = s.find_first_not_of(" \t");
    // Blank text has no first character to find; returning here keeps npos out of the substr
    // arithmetic below.
    if (first == std::string_view::npos) return {};
    const size_t last = s.find_last_not_of(" \t");
    return s.substr(first, last - first + 1);
}

}  // namespace

bool Goal::IsRatio() const {
    return unit == kTimes;
}

std::string Goal::Text() const {
    // Uses the number as it was written, not `value`, so the goal reads as its author typed it.
    std::string text = fmt::format("{} {}", Symbol(comparison), number);
    if (IsRatio())
        text += unit;
    else if (!unit.empty())
        text += " " + unit;
    return text;
}

bool Goal::MetBy(double figure) const {
    if (std::isnan(figure)) return false;
    switch (comparison) {
        case Comparison::AtMost:
            return figure <= value;
        case Comparison::AtLeast:
            return figure >= value;
        case Comparison::Below:
            return figure < value;
        case Comparison::Above:
            return figure > value;
        case Comparison::Equal:
            break;
    }
    // Equality is exact, without a tolerance, which suits counts such as "= 0" better than
    // measured times.
    return figure == value;
}

// For ">= 20x" the table gives AtLeast and leaves "20x"; from_chars reads 20 and stops at "x",
// which becomes the unit ×. A goal without a unit, such as "= 0", parses too, and whether that is
// allowed is left to the caller.
engine::Result<Goal, std::string> ParseGoal(std::string_view text) {
    std::string_view rest = Trim(text);
    Goal goal;
    bool compared = false;
    for (const auto& [spelling, comparison] : kComparisons) {
        if (rest.starts_with(spelling)) {
            goal.comparison = comparison;
            // The trim is needed because from_chars does not skip leading blanks and would reject
            // " 20".
            rest = Trim(rest.substr(spelling.size()));
            compared = true;
            break;
        }
    }
    if (!compared)
        return fmt::format("\"{}\" does not start with ≤, ≥, <, > or = (or <=, >=)", text);
    const char* begin = rest.data();
    const char* end = rest.data() + rest.size();
    const auto [stop, error] = std::from_chars(begin, end, goal.value);
    // from_chars also accepts "inf" and "nan", which are no use as a limit, so the value must be
    // finite as well.
    if (error != std::errc() || !std::isfinite(goal.value))
        return fmt::format("\"{}\" has no number after its comparison", text);
    goal.number = std::string(begin, stop);
    goal.unit = CanonicalUnit(Trim(std::string_view(stop, end)));
    return goal;
}

}  // namespace bench_table
