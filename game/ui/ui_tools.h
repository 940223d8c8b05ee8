#pragma once
// Compact texts of balances and costs: 999, 1.00K, 1.23M ...
#include <string>
#include <string_view>

class UITools {
public:
    UITools() = delete;

    // Below 1000 the value is written with `firstDecimal`; above, it is divided down to
    // thousands (K), millions (M), billions (B), trillions (T) or quadrillions (Q) and written
    // with `F`. The format rounds the quotient; the unit is never bumped (999 999 -> 1000.00K).
    static std::string ConvertValue(float value, std::string_view F, std::string_view firstDecimal);

    // Whole numbers without decimals, others with one (from 0.1 up) or two.
    static std::string ConvertDecimalValue(float value);
};
