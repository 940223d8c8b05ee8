/*
 * Compares IndexDivider's Div and Mod with the built-in / and % operators, first over unsigned
 * dividends up to the 32-bit maximum, then over int cell indices.
 */
#include "game/blocks/index_divider.h"

#include <gtest/gtest.h>

#include <random>

namespace {

TEST(IndexDividerTest, MatchesDivisionForEveryKindOfDividend) {
    std::mt19937 rng(5);
    for (uint32_t d = 1; d <= 5000; d += (d < 300 ? 1 : 97)) {
        const IndexDivider by(d);
        EXPECT_EQ(by.divisor(), d);
        auto check = [&](uint32_t x) { ASSERT_EQ(by.Div(x), x / d) << x << " / " << d; };
        for (uint32_t x = 0; x < 3 * d + 5; ++x) check(x);
        // Multiples and the values just below them expose a quotient that is off by one: for d = 7
        // and k = 3, 20 must give 2 and 21 must give 3.
        for (uint32_t k = 1; k < 200; ++k) {
            check(k * d - 1);
            check(k * d);
        }
        for (int i = 0; i < 300; ++i) check(static_cast<uint32_t>(rng()));
        check(0xFFFFFFFFu);
        check(0xFFFFFFFFu / d * d);
    }
}

TEST(IndexDividerTest, SignedIndicesAndRemainders) {
    const IndexDivider by(64 * 64);
    EXPECT_EQ(by.Div(262143), 63);
    EXPECT_EQ(by.Mod(262143), 4095);
    const IndexDivider byFive(5);
    for (int x = 0; x < 125; ++x) {
        EXPECT_EQ(byFive.Div(x), x / 5);
        EXPECT_EQ(byFive.Mod(x), x % 5);
    }
}

}  // namespace
