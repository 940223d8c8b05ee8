/*
 * Turns numbers into text by two routes that share one rounding step. Format first tries an F
 * count, then a digit pattern, and falls back to two decimals when neither fits. Fixed and
 * WithPattern both take the digits of the absolute value from Digits and put the minus sign back
 * themselves, while General bypasses that path and asks for the shortest float text. NaN and the
 * infinities are answered before any digits are made.
 */
#include "game/ui/number_format.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <system_error>

#include <fmt/format.h>

namespace NumberFormat {
namespace {

constexpr int kMaxDecimals = 15;

// A digit pattern split into its parts: prefix, integer places, fraction places, suffix.
struct Pattern {
    std::string_view prefix;
    std::string_view suffix;
    int minIntegerDigits = 0;
    // Places that stay even as zeros; the optional ones come after them and may be trimmed.
    int requiredDecimals = 0;
    int optionalDecimals = 0;
};

bool IsPlace(char c) {
    return c == '0' || c == '#';
}

bool ParsePattern(std::string_view format, Pattern& out) {
    const std::size_t first = format.find_first_of("0#.");
    if (first == std::string_view::npos) return false;
    std::size_t i = first;
    for (; i < format.size() && IsPlace(format[i]); ++i) {
        if (format[i] == '0') ++out.minIntegerDigits;
    }
    if (i < format.size() && format[i] == '.') {
        for (++i; i < format.size() && IsPlace(format[i]); ++i) {
            // a '0' after a '#' still forces every place before it
            if (format[i] == '0') {
                // Pending '#' places become required along with this one: "0.#0" ends with two
                // required and no optional decimals.
                out.requiredDecimals += out.optionalDecimals + 1;
                out.optionalDecimals = 0;
            } else {
                ++out.optionalDecimals;
            }
        }
    }
    out.prefix = format.substr(0, first);
    out.suffix = format.substr(i);
    // Too many places reject the whole pattern, so Format falls back to two decimals.
    return out.requiredDecimals + out.optionalDecimals <= kMaxDecimals;
}

bool OnlyZeros(std::string_view digits) {
    return digits.find_first_not_of("0.") == std::string_view::npos;
}

// Digits of |value| with `decimals` decimals, and whether a minus sign belongs in front.
std::string Digits(double value, int decimals, bool& negative) {
    std::string digits = fmt::format("{:.{}f}", std::fabs(value), decimals);
    // The sign is decided on the rounded digits: -0.004 with two decimals gives "0.00" and loses
    // its minus.
    negative = std::signbit(value) && !OnlyZeros(digits);
    return digits;
}

std::string NonFinite(double value) {
    if (std::isnan(value)) return "NaN";
    return value > 0 ? "Infinity" : "-Infinity";
}

std::string WithPattern(double value, const Pattern& pattern) {
    if (!std::isfinite(value)) return NonFinite(value);
    bool negative = false;
    std::string digits =
        Digits(value, pattern.requiredDecimals + pattern.optionalDecimals, negative);
    std::size_t integerDigits = digits.find('.');
    if (integerDigits != std::string::npos) {
        // optional places drop their trailing zeros, and the point goes with the last of them
        const std::size_t keep =
            integerDigits + 1 + static_cast<std::size_t>(pattern.requiredDecimals);
        std::size_t end = digits.size();
        while (end > keep && digits[end - 1] == '0') --end;
        // With "0.##", 2.5 goes from "2.50" to "2.5", while 2 goes from "2.00" to "2." and needs
        // the point cut here.
        if (end == integerDigits + 1) end = integerDigits;
        digits.resize(end);
    } else {
        integerDigits = digits.size();
    }
    // Without a '0' before the point a lone zero is dropped: "#.##" writes 0.5 as ".5" and 0 as
    // empty text.
    if (pattern.minIntegerDigits == 0 && integerDigits == 1 && digits[0] == '0') {
        digits.erase(0, 1);
        integerDigits = 0;
    }
    std::string text(pattern.prefix);
    if (negative) text += '-';
    // Padding goes between sign and digits, so -7 in "00" becomes "-07".
    text.append(pattern.minIntegerDigits > static_cast<int>(integerDigits)
                    ? static_cast<std::size_t>(pattern.minIntegerDigits) - integerDigits
                    : 0,
                '0');
    text += digits;
    text += pattern.suffix;
    return text;
}

}  // namespace

std::string Fixed(double value, int decimals) {
    if (!std::isfinite(value)) return NonFinite(value);
    decimals = decimals < 0 ? 0 : (decimals > kMaxDecimals ? kMaxDecimals : decimals);
    bool negative = false;
    std::string digits = Digits(value, decimals, negative);
    return negative ? "-" + digits : digits;
}

std::string Format(double value, std::string_view format) {
    if (!format.empty() && (format[0] == 'F' || format[0] == 'f')) {
        std::string_view count = format.substr(1);
        if (count.empty()) return Fixed(value, 2);
        int decimals = 0;
        auto [end, error] = std::from_chars(count.data(), count.data() + count.size(), decimals);
        // The count must use up the rest of the text; otherwise the string is tried as a pattern.
        if (error == std::errc() && end == count.data() + count.size()) {
            return Fixed(value, decimals);
        }
    }
    Pattern pattern;
    if (ParsePattern(format, pattern)) return WithPattern(value, pattern);
    return Fixed(value, 2);
}

std::string General(float value) {
    if (!std::isfinite(value)) return NonFinite(value);
    if (value == 0.0f) return "0";
    char buffer[32];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (error != std::errc()) return Fixed(value, 2);
    // to_chars writes no terminating null, so the length comes from end.
    return std::string(buffer, end);
}

}  // namespace NumberFormat
