#include "game/progression/number_rules.h"

#include <cmath>
#include <limits>

namespace NumberRules {

double RoundHalfEven(double value) {
    if (!std::isfinite(value)) return value;
    const double below = std::floor(value);
    // Exact for every double: both lie in the same binade or the difference is tiny.
    const double fraction = value - below;
    if (fraction < 0.5) return below;
    if (fraction > 0.5) return below + 1.0;
    return std::fmod(below, 2.0) == 0.0 ? below : below + 1.0;
}

std::int32_t ToInt32(double value) {
    constexpr std::int32_t kLowest = std::numeric_limits<std::int32_t>::lowest();
    constexpr std::int32_t kHighest = std::numeric_limits<std::int32_t>::max();
    if (std::isnan(value)) return 0;
    if (std::isinf(value)) return kLowest;
    if (value >= 2147483648.0) return kHighest;
    if (value <= -2147483649.0) return kLowest;
    return static_cast<std::int32_t>(value);
}

}  // namespace NumberRules
