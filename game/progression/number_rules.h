#pragma once
// The game's rules for turning real numbers into whole ones. Every value, cost and text of the
// progression goes through these, so the same stored level gives the same number everywhere.
#include <cstdint>

#if defined(__FAST_MATH__)
#error "progression arithmetic relies on exact IEEE floats; build without -ffast-math"
#endif

namespace NumberRules {

// Nearest whole number, exact halves to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
// NaN and infinities come back unchanged.
double RoundHalfEven(double value);

// A real number as a 32-bit integer: truncated toward zero, NaN -> 0, finite values past either
// end saturate, and both infinities give the lowest integer, as the hardware conversion does.
std::int32_t ToInt32(double value);

// 32-bit integer arithmetic that wraps on overflow instead of being undefined.
constexpr std::int32_t Add32(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
constexpr std::int32_t Sub32(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}
constexpr std::int32_t Mul32(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}

}  // namespace NumberRules
