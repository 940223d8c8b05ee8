/*
 * Pins down number text for fixed-point formats, digit patterns and the general form. Expected
 * strings are exact, so these cases settle how ties, minus signs, unknown formats and values that
 * are not finite come out.
 */
#include "game/ui/number_format.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

TEST(NumberFormat, FixedPointRoundsTheExactValueWithTiesToEven) {
    EXPECT_EQ(NumberFormat::Format(2.5, "F0"), "2");
    EXPECT_EQ(NumberFormat::Format(3.5, "F0"), "4");
    EXPECT_EQ(NumberFormat::Format(0.125, "F2"), "0.12");
    EXPECT_EQ(NumberFormat::Format(1.005, "F2"), "1.00");  // 1.005 is a little below in binary
    EXPECT_EQ(NumberFormat::Format(1234.5678, "F3"), "1234.568");
    // With no digit count, F means two decimals.
    EXPECT_EQ(NumberFormat::Format(7, "F"), "7.00");
}

TEST(NumberFormat, NeverWritesMinusZero) {
    EXPECT_EQ(NumberFormat::Format(-0.4, "F0"), "0");
    // The sign depends on the rounded result, not on the input: -0.001 becomes 0 and loses it,
    // while -0.6 becomes -1 and keeps it.
    EXPECT_EQ(NumberFormat::Format(-0.001, "0.##"), "0");
    EXPECT_EQ(NumberFormat::Format(-0.6, "F0"), "-1");
}

TEST(NumberFormat, DigitPatterns) {
    struct Case {
        double value;
        const char* format;
        const char* expected;
    };
    // A 0 forces a digit and a # shows one only if needed: 1.04 with one optional decimal rounds
    // to 1.0 and prints as "1". Other characters, such as k or x, are copied.
    const Case cases[] = {
        {5, "00", "05"},        {-5, "00", "-05"},     {123, "00", "123"},
        {1.0, "0.#", "1"},      {1.04, "0.#", "1"},    {1.06, "0.#", "1.1"},
        {2.5, "0.00", "2.50"},  {0.5, "#.#", ".5"},    {12.3456, "0.0#", "12.35"},
        {12.3, "0.0#", "12.3"}, {1.5, "0.#k", "1.5k"}, {42, "x 0", "x 42"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NumberFormat::Format(c.value, c.format), c.expected) << c.format;
    }
}

TEST(NumberFormat, NonFiniteAndUnknownFormats) {
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(NumberFormat::Format(inf, "F0"), "Infinity");
    EXPECT_EQ(NumberFormat::Format(-inf, "0.#"), "-Infinity");
    EXPECT_EQ(NumberFormat::Format(std::numeric_limits<double>::quiet_NaN(), "F2"), "NaN");
    EXPECT_EQ(NumberFormat::Format(1.5, "banana"), "1.50");
    // The digit count is capped far below the 99 asked for.
    EXPECT_EQ(NumberFormat::Format(1.5, "F99"), "1.500000000000000");
}

TEST(NumberFormat, GeneralFormReadsBackAsTheSameFloat) {
    // Compared exactly, not nearly: too few digits for a third, or for the largest float, would
    // read back as a neighbour.
    for (float v : {0.1f, 1.0f / 3.0f, 123456.79f, 3.4028235e38f, 1e-7f, -2.75f}) {
        EXPECT_EQ(std::stof(NumberFormat::General(v)), v) << NumberFormat::General(v);
    }
}

}  // namespace
