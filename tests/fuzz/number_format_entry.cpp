/*
 * Reads a number, a digit count and two format strings from the input and runs the game's number
 * texts on them. Where there is a second source, such as the C library's output or the text read
 * back as a number, the checks compare with it; elsewhere they test the shape of the text. A check
 * returns "" or a description of the mismatch, and the entry point returns the first one. Calls
 * whose result is dropped only have to return.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <sstream>
#include <string>
#include <vector>

#include "game/progression/number_rules.h"
#include "game/ui/custom_maths.h"
#include "game/ui/number_format.h"
#include "game/ui/ui_tools.h"
#include "tests/fuzz/fuzz_entries.h"

namespace fuzz {
namespace {

struct Input {
    double number = 0;
    int digits = 0;
    std::string F;
    std::string firstDecimal;
};

// Missing words stay empty, and strtod and strtol turn empty or non-numeric text into 0, so any
// input gives a full set of fields. strtod also takes "nan", "inf" and hexadecimal floats, which
// lets an input reach those cases.
Input Parse(const std::string& text) {
    Input in;
    std::istringstream words(text);
    std::string number;
    std::string digits;
    words >> number >> digits >> in.F >> in.firstDecimal;
    in.number = std::strtod(number.c_str(), nullptr);
    const long count = std::strtol(digits.c_str(), nullptr, 10);
    // Where long has 64 bits, a count such as 5000000000 does not fit an int; it becomes INT_MAX.
    in.digits = static_cast<int>(std::clamp<long>(count, INT_MIN, INT_MAX));
    return in;
}

// A double past the float range becomes the infinity of its sign, as the hardware does; the
// plain conversion would be undefined.
float ToFloat(double value) {
    if (std::isfinite(value) && std::fabs(value) > FLT_MAX) {
        return std::copysign(INFINITY, static_cast<float>(std::signbit(value) ? -1 : 1));
    }
    return static_cast<float>(value);
}

// What the C library writes for "%.*f", without a minus sign on a text of only zeros.
std::string LibraryFixed(double value, int decimals) {
    // The largest double has 309 digits before the point. With a sign, the point, 15 decimals and
    // the terminator that is 327 of the 372 bytes.
    std::vector<char> buffer(DBL_MAX_10_EXP + 64);
    std::snprintf(buffer.data(), buffer.size(), "%.*f", decimals, value);
    std::string text(buffer.data());
    // With 2 decimals, -0.001 is written "-0.00" and becomes "0.00", while "-0.01" keeps its sign.
    if (text[0] == '-' && text.find_first_not_of("0.", 1) == std::string::npos) text.erase(0, 1);
    return text;
}

std::string CheckGeneral(float value) {
    const std::string text = NumberFormat::General(value);
    if (std::isnan(value)) return text == "NaN" ? "" : "General(NaN) is " + text;
    if (std::isinf(value)) {
        const char* expected = value > 0 ? "Infinity" : "-Infinity";
        return text == expected ? "" : "General(infinity) is " + text;
    }
    // Negative zero compares equal to 0, so it too must be written "0" and not "-0".
    if (value == 0.0f) return text == "0" ? "" : "General(0) is " + text;
    const float back = std::strtof(text.c_str(), nullptr);
    return back == value
               ? ""
               : fmt::format("General({:a}) is {}, which reads back as {:a}", value, text, back);
}

std::string CheckFixed(double value, int digits) {
    // Fixed gets the raw digits and must limit them itself: -3 has to give the same text as 0, and
    // 40 the same as 15.
    const int decimals = std::clamp(digits, 0, 15);
    const std::string text = NumberFormat::Fixed(value, digits);
    if (!std::isfinite(value)) return "";
    const std::string expected = LibraryFixed(value, decimals);
    if (text != expected) {
        return fmt::format("Fixed({:a}, {}) is {}, expected {}", value, digits, text, expected);
    }
    const std::string viaFormat = NumberFormat::Format(value, "F" + std::to_string(decimals));
    if (viaFormat != text)
        return fmt::format("Format F{} is {}, Fixed is {}", decimals, viaFormat, text);
    return "";
}

std::string CheckPatterns(const Input& in, float value) {
    (void)NumberFormat::Format(in.number, in.F);
    (void)NumberFormat::Format(in.number, in.firstDecimal);
    const std::string compact = UITools::ConvertValue(value, in.F, in.firstDecimal);
    // NaN compares false here, so like infinity it takes the second branch and must end in a unit
    // letter.
    if (value < 1000.0f) {
        if (compact != NumberFormat::Format(value, in.firstDecimal))
            return "ConvertValue below 1000 is not the firstDecimal text: " + compact;
    } else if (compact.empty() ||
               std::string_view("KMBTQ").find(compact.back()) == std::string::npos) {
        return "ConvertValue from 1000 up has no unit letter: " + compact;
    }
    const std::string usual = UITools::ConvertValue(value, "F2", "F0");
    // The shortest text expected is one digit, the point, two decimals and the unit, as in
    // "1.00K", which is 5 characters.
    if (std::isfinite(value) && value >= 1000.0f && usual.size() < 5)
        return "ConvertValue with the usual formats is too short: " + usual;
    (void)UITools::ConvertDecimalValue(value);
    return "";
}

std::string CheckHideBigNumber(int n) {
    const std::string text = CustomMaths::HideBigNumber(n);
    // Negative numbers end here as well, so -5000 must be written in full.
    if (n < 1000) return text == std::to_string(n) ? "" : "HideBigNumber below 1000 is " + text;
    const char unit = text.back();
    const double divisor = unit == 'M' ? 1e6 : 1e3;
    // M must appear exactly from a million up: 999999 needs k and 1000000 needs M.
    if ((unit != 'M' && unit != 'k') || (unit == 'M') != (n >= 1000000))
        return fmt::format("HideBigNumber({}) is {}", n, text);
    const double shown = std::strtod(text.c_str(), nullptr);
    // One decimal may be off by half a tenth of the unit: 1234 shown as 1.2k is 0.034 off. The
    // 1e-9 absorbs double rounding.
    if (std::fabs(shown - n / divisor) > 0.05 + 1e-9)
        return fmt::format("HideBigNumber({}) is {}, too far from the number", n, text);
    return "";
}

std::string CheckRound(float value, int digits) {
    const float rounded = CustomMaths::Round(value, digits);
    (void)CustomMaths::RoundAsString(value, digits);
    // Outside these limits the calls only have to return. The negated comparison sends NaN out
    // here too.
    if (digits < 0 || digits > 6 || !(std::fabs(value) < 1e6f)) return "";
    // Half a step of the last digit plus the float's own relative error: 1000 with 2 digits may be
    // off by 0.005 + 0.0003.
    const double allowed = 0.5 / std::pow(10.0, digits) + 3e-7 * std::fabs(value);
    if (!(std::fabs(static_cast<double>(rounded) - value) <= allowed))
        return fmt::format("Round({:a}, {}) is {:a}", value, digits, rounded);
    return "";
}

std::string CheckDisplayTime(float seconds) {
    const std::string text = CustomMaths::DisplayTime(seconds);
    if (!std::isfinite(seconds) || seconds < 0) return "";
    const std::size_t colon = text.find(':');
    // At least two minute digits, a colon and two second digits up to 59: "125:07" has its colon
    // at 3 and a size of 6.
    const bool shaped = colon != std::string::npos && colon >= 2 && text.size() == colon + 3 &&
                        text.find_first_not_of("0123456789:") == std::string::npos &&
                        text[colon + 1] <= '5';
    return shaped ? "" : fmt::format("DisplayTime({:a}) is {}", seconds, text);
}

}  // namespace

std::string NumberTexts(const std::uint8_t* data, std::size_t size) {
    const Input in = Parse(std::string(reinterpret_cast<const char*>(data), size));
    const float value = ToFloat(in.number);
    try {
        (void)CustomMaths::Remaping(value, 0.f, value, 1.f, -value);
        // The list is built in full before the loop starts, so all the checks run even when the
        // first one finds something.
        for (const std::string& problem :
             {CheckGeneral(value), CheckFixed(in.number, in.digits), CheckPatterns(in, value),
              CheckHideBigNumber(NumberRules::ToInt32(in.number)), CheckRound(value, in.digits),
              CheckDisplayTime(value)}) {
            if (!problem.empty()) return problem;
        }
    } catch (const std::exception& e) {
        return fmt::format("an exception escaped: {}", e.what());
    }
    return "";
}

}  // namespace fuzz
