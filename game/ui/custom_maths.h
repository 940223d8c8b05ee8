#pragma once
// Small numeric helpers of the interface: rounding, remapping, short big numbers and clock texts.
#include <string>

class CustomMaths {
public:
    CustomMaths() = delete;

    // Linear map of i_From from [i_FromMin, i_FromMax] onto [i_ToMin, i_ToMax], not clamped.
    static float Remaping(float i_From, float i_FromMin, float i_FromMax, float i_ToMin,
                          float i_ToMax);

    // 1260 -> "1.3k", 12 346 -> "12.35k", 1 234 567 -> "1.23M"; below 1000 the number itself.
    static std::string HideBigNumber(int i_Num);

    // `value` rounded to `digits` decimals, ties to the even neighbour.
    static float Round(float value, int digits);
    // The same rounded value written with exactly `digits` decimals.
    static std::string RoundAsString(float value, int digits);

    // Minutes and seconds, at least two digits each: 65 -> "01:05", 6000 -> "100:00".
    static std::string DisplayTime(float timeToDisplay);
};
