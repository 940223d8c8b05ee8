/*
 * Remaps, rounds and formats numbers for display, leaving text patterns to NumberFormat and tie
 * rounding and integer conversion to NumberRules.
 */
#include "game/ui/custom_maths.h"

#include <cmath>

#include "game/progression/number_rules.h"
#include "game/ui/number_format.h"

float CustomMaths::Remaping(float i_From, float i_FromMin, float i_FromMax, float i_ToMin,
                            float i_ToMax) {
    // i_FromMin and i_FromMax must differ, as their difference is the divisor. 5 from [0, 10] onto
    // [100, 200] gives 0.5 * 100 + 100 = 150.
    return (i_From - i_FromMin) / (i_FromMax - i_FromMin) * (i_ToMax - i_ToMin) + i_ToMin;
}

std::string CustomMaths::HideBigNumber(int i_Num) {
    // Tested from the largest limit down, so the first match decides both the unit and the number
    // of decimals.
    if (i_Num >= 100000000) return NumberFormat::Format(i_Num / 1000000.0, "0.#M");
    if (i_Num >= 1000000) return NumberFormat::Format(i_Num / 1000000.0, "0.##M");
    if (i_Num >= 100000) return NumberFormat::Format(i_Num / 1000.0, "0.#k");
    if (i_Num >= 10000) return NumberFormat::Format(i_Num / 1000.0, "0.##k");
    if (i_Num >= 1000) return NumberFormat::Format(i_Num / 1000.0, "0.#k");
    return std::to_string(i_Num);
}

float CustomMaths::Round(float value, int digits) {
    // With value 1.25 and one digit, 12.5 is a tie, goes to the even 12 and returns as 1.2.
    const float scale = std::pow(10.0f, static_cast<float>(digits));
    const float scaled = value * scale;
    return static_cast<float>(NumberRules::RoundHalfEven(scaled)) / scale;
}

std::string CustomMaths::RoundAsString(float value, int digits) {
    return NumberFormat::Fixed(Round(value, digits), digits);
}

std::string CustomMaths::DisplayTime(float timeToDisplay) {
    const int minutes = NumberRules::ToInt32(std::floor(timeToDisplay / 60.0f));
    // Floored like the minutes, so a started second does not count yet: 65.9 gives 1 and 5, shown
    // as "01:05".
    const int seconds = NumberRules::ToInt32(std::floor(std::fmod(timeToDisplay, 60.0f)));
    return NumberFormat::Format(minutes, "00") + ":" + NumberFormat::Format(seconds, "00");
}
