#pragma once
// Every number text of the game is written here, so balances, costs, timers and figures read
// the same on every screen. The decimal point is always '.'. Digits come from the exact value of
// the number; a tie in the last written digit goes to the even digit, like the game's rounding.
// A result that shows only zeros never carries a minus sign.
#include <string>
#include <string_view>

namespace NumberFormat {

// A numeric format string as the game writes them:
//   "F<n>"   fixed point with n decimals ("F" alone means two), e.g. "F0", "F2";
//   patterns of '0' and '#' digit places with an optional '.', and literal text around them,
//   e.g. "0", "00", "0.0", "0.##", "0.#k". A '0' place always shows a digit; a '#' after the
//   point shows one only when it is not a trailing zero.
// Anything else is written as a fixed-point number with two decimals.
std::string Format(double value, std::string_view format);

// Fixed point with `decimals` decimals (0 .. 15).
std::string Fixed(double value, int decimals);

// The general form of a float: the shortest text that reads back as the same float
// ("2.5", "150", "0.1", "1e+10"); "NaN", "Infinity" and "-Infinity" for the others.
std::string General(float value);

}  // namespace NumberFormat
