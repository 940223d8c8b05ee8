#pragma once
// A goal as people write it: a comparison, a number and a unit, e.g. "≤ 20 µs", ">= 20x",
// "= 0", "≤ 1.4 ns/cell".
#include <string>
#include <string_view>

#include "engine/io/result.h"

namespace bench_table {

enum class Comparison { AtMost, AtLeast, Below, Above, Equal };

struct Goal {
    Comparison comparison = Comparison::AtMost;
    double value = 0;
    std::string number;  // the value as written, so the table shows "0.2", not "0.200000"
    std::string unit;    // canonical (see CanonicalUnit); "" means the figure's own unit

    bool IsRatio() const;
    // The goal in one canonical spelling: "≤ 20 µs", "≥ 20×", "= 0".
    std::string Text() const;
    // Whether `figure`, already in the goal's unit, meets the goal. NaN never does.
    bool MetBy(double figure) const;
};

// Parses `text`; the error says what is wrong with it.
engine::Result<Goal, std::string> ParseGoal(std::string_view text);

}  // namespace bench_table
