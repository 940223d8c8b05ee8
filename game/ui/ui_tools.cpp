/*
 * Turns floats into short label texts by picking a unit or a number of decimals and leaving the
 * digits to NumberFormat.
 */
#include "game/ui/ui_tools.h"

#include "game/progression/number_rules.h"
#include "game/ui/number_format.h"

std::string UITools::ConvertValue(float value, std::string_view F, std::string_view firstDecimal) {
    struct Unit {
        float below;
        float divisor;
        const char* letter;
    };
    // Must stay in ascending order, as the first limit above the value wins: 1234567 passes 1e6,
    // stops at 1e9 and gives 1.23M with "F2".
    static constexpr Unit kUnits[] = {
        {1e6f, 1e3f, "K"},
        {1e9f, 1e6f, "M"},
        {1e12f, 1e9f, "B"},
        {1e15f, 1e12f, "T"},
    };
    if (value < 1000.0f) return NumberFormat::Format(value, firstDecimal);
    for (const Unit& unit : kUnits) {
        if (value < unit.below) return NumberFormat::Format(value / unit.divisor, F) + unit.letter;
    }
    return NumberFormat::Format(value / 1e15f, F) + "Q";
}

std::string UITools::ConvertDecimalValue(float value) {
    const char* format = "0.00";
    // A value that survives the trip through int32 is whole.
    if (static_cast<float>(NumberRules::ToInt32(value)) == value) {
        format = "0";
    } else if (value >= 0.1f) {
        format = "0.0";
    }
    return NumberFormat::Format(value, format);
}
