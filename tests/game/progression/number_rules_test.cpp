/*
 * Pins the numeric rules as tables of input and expected output: rounding with ties to even,
 * conversion of doubles to 32-bit integers, and wrapping integer arithmetic.
 */
#include "game/progression/number_rules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::lowest();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

TEST(NumberRules, RoundsHalvesToTheEvenNeighbour) {
    struct Case {
        double in;
        double out;
    };
    // 0.49999999999999994 is the largest double below one half, so adding 0.5 and flooring would
    // wrongly give 1. 4503599627370497 is 2^52 + 1, where doubles have no fraction bits left and
    // adding 0.5 would move the value.
    const Case cases[] = {
        {2.5, 2},
        {3.5, 4},
        {-2.5, -2},
        {-3.5, -4},
        {0.5, 0},
        {1.5, 2},
        {2.4999999999, 2},
        {2.5000000001, 3},
        {-0.4, -0},
        {7.0, 7},
        {0.49999999999999994, 0},
        {4503599627370497.0, 4503599627370497.0},
    };
    for (const Case& c : cases) EXPECT_EQ(NumberRules::RoundHalfEven(c.in), c.out) << c.in;
    // NaN is unequal even to itself, so it cannot be a row of the table.
    EXPECT_TRUE(std::isnan(NumberRules::RoundHalfEven(kNaN)));
    EXPECT_EQ(NumberRules::RoundHalfEven(-kInf), -kInf);
}

TEST(NumberRules, ConvertsToInt32WithTheGamesRule) {
    struct Case {
        double in;
        std::int32_t out;
    };
    // Finite values beyond the range stop at the nearer limit, but positive infinity gives the
    // minimum.
    const Case cases[] = {
        {kNaN, 0},
        {kInf, kMin},
        {-kInf, kMin},
        {3e9, kMax},
        {2147483647.9, kMax},
        {2147483648.0, kMax},
        {static_cast<double>(static_cast<float>(kMax)), kMax},  // the float 2^31
        {-3e9, kMin},
        {-2147483648.9, kMin},
        {-2.7, -2},
        {2.7, 2},
        {-0.0, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(NumberRules::ToInt32(c.in), c.out) << c.in;
}

TEST(NumberRules, IntegerArithmeticWrapsLikeThirtyTwoBits) {
    EXPECT_EQ(NumberRules::Add32(kMax, 1), kMin);
    EXPECT_EQ(NumberRules::Sub32(kMin, 1), kMax);
    // The product 2252800000 exceeds the maximum; less 2^32 it is -2042167296.
    EXPECT_EQ(NumberRules::Mul32(2048000, 1100), -2042167296);
}

}  // namespace
