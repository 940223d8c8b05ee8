/*
 * Pins the exact text that the number formatters give for costs, decimals, large amounts,
 * rounding, times and plain numbers. The small lambdas wrap one formatter each and return a
 * function holding the value, the table pairs those with the expected text, and the loop at the
 * end calls them.
 */
#include "game/ui/ui_tools.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/progression/data_functions.h"
#include "game/ui/custom_maths.h"
#include "game/ui/number_format.h"

namespace {

// Every number text the game shows, as its screens call for them.
TEST(NumberTexts, WriteEveryShownExample) {
    // Holding the call as a function lets formatters with different arguments share one table.
    struct Case {
        const char* what;
        std::function<std::string()> text;
        const char* expected;
    };
    // "F2" applies from 1000 upwards, with a unit, and "F0" below that: 1000 gives "1.00K" and
    // 12.5 gives "12". The unit is chosen before rounding, so 999 999 becomes 999.999 thousand and
    // shows as "1000.00K".
    auto convert = [](float v) { return [v] { return UITools::ConvertValue(v, "F2", "F0"); }; };
    // The number of decimals changes with the size: 1260 keeps one, 12 346 two and 123 456 one
    // again. Zeros at the end are dropped, as in "1k", and negative numbers are not shortened.
    auto hide = [](int v) { return [v] { return CustomMaths::HideBigNumber(v); }; };
    auto decimal = [](float v) { return [v] { return UITools::ConvertDecimalValue(v); }; };
    // Part seconds are cut off, not rounded, so 59.9 stays "00:59". Minutes do not turn into
    // hours: 6000 / 60 gives "100:00".
    auto time = [](float v) { return [v] { return CustomMaths::DisplayTime(v); }; };
    // the upgrade screen rounds a cost half to even before it shows it
    auto charged = [](float v) {
        // Halves go to the even neighbour, so 2.5 shows as 2 and 3.5 as 4.
        return [v] {
            return UITools::ConvertValue(static_cast<float>(DataFunctions::Rounded(v)), "F2", "F0");
        };
    };
    // Round gives back a number and General writes it without padding. Halves go to even at any
    // digit, so 0.125 at two digits becomes 0.12. RoundAsString does pad: 3 at two digits is
    // "3.00".
    auto round = [](float v, int digits) {
        return [v, digits] { return NumberFormat::General(CustomMaths::Round(v, digits)); };
    };
    // The general cases show that float noise stays hidden, with 0.1 x 3 reading "0.3", and that
    // negative zero loses its sign. 2^24 is written out in full, while 1e10 takes an exponent.
    const Case cases[] = {
        {"cost 999", convert(999), "999"},
        {"cost 999.4", convert(999.4f), "999"},
        {"cost 1000", convert(1000), "1.00K"},
        {"cost 1 234 567", convert(1234567), "1.23M"},
        {"cost 999 999 keeps its unit", convert(999999), "1000.00K"},
        {"cost 10^9", convert(1e9f), "1.00B"},
        {"cost 10^12", convert(1e12f), "1.00T"},
        {"cost 10^15", convert(1e15f), "1.00Q"},
        {"negative cost", convert(-5000), "-5000"},
        {"cost 2.5 is shown rounded", charged(2.5f), "2"},
        {"cost 3.5 is shown rounded", charged(3.5f), "4"},
        {"fraction below 1000", convert(12.5f), "12"},
        {"decimal 3", decimal(3), "3"},
        {"decimal 0.26", decimal(0.26f), "0.3"},
        {"decimal 0.05", decimal(0.05f), "0.05"},
        {"hide 999", hide(999), "999"},
        {"hide 1000", hide(1000), "1k"},
        {"hide 1260", hide(1260), "1.3k"},
        {"hide 12 346", hide(12346), "12.35k"},
        {"hide 123 456", hide(123456), "123.5k"},
        {"hide 1 234 567", hide(1234567), "1.23M"},
        {"hide 123 456 789", hide(123456789), "123.5M"},
        {"hide negative", hide(-5000), "-5000"},
        {"round 2.5", round(2.5f, 0), "2"},
        {"round 3.5", round(3.5f, 0), "4"},
        {"round 0.125 to 2 digits", round(0.125f, 2), "0.12"},
        {"round as string", [] { return CustomMaths::RoundAsString(1.25f, 1); }, "1.2"},
        {"round as string pads", [] { return CustomMaths::RoundAsString(3, 2); }, "3.00"},
        {"time 59.9", time(59.9f), "00:59"},
        {"time 65", time(65), "01:05"},
        {"time 6000", time(6000), "100:00"},
        {"time 0", time(0), "00:00"},
        {"general 1.5", [] { return NumberFormat::General(1.5f); }, "1.5"},
        {"general 150", [] { return NumberFormat::General(150); }, "150"},
        {"general 0.1", [] { return NumberFormat::General(0.1f); }, "0.1"},
        {"general 0.1 x 3", [] { return NumberFormat::General(0.1f * 3); }, "0.3"},
        {"general 0.3 + 0.1", [] { return NumberFormat::General(0.1f + 0.2f); }, "0.3"},
        {"general 1.1 x 1.1", [] { return NumberFormat::General(1.1f * 1.1f); }, "1.21"},
        {"general 2^24", [] { return NumberFormat::General(16777216); }, "16777216"},
        {"general 1e10", [] { return NumberFormat::General(1e10f); }, "1e+10"},
        {"general -0", [] { return NumberFormat::General(-0.0f); }, "0"},
    };
    // All cases fail at this same line, so the label is what tells which one went wrong.
    for (const Case& c : cases) EXPECT_EQ(c.text(), c.expected) << c.what;
}

}  // namespace
