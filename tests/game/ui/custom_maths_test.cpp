/*
 * Checks the rounding, range remapping and clock text helpers with exact values, so a change to
 * how halves, signs or out-of-range input are treated shows up.
 */
#include "game/ui/custom_maths.h"

#include <gtest/gtest.h>

namespace {

TEST(CustomMaths, RoundsHalvesToEven) {
    EXPECT_EQ(CustomMaths::Round(2.5f, 0), 2);
    EXPECT_EQ(CustomMaths::Round(3.5f, 0), 4);
    EXPECT_EQ(CustomMaths::Round(0.125f, 2), 0.12f);
    EXPECT_EQ(CustomMaths::Round(-2.5f, 0), -2);
    EXPECT_EQ(CustomMaths::Round(1234.5f, -2), 1200);
}

TEST(CustomMaths, RemapsWithoutClamping) {
    EXPECT_EQ(CustomMaths::Remaping(5, 0, 10, 100, 200), 150);
    // Twice the input range above 0, so 100 + 2 * 100 = 300.
    EXPECT_EQ(CustomMaths::Remaping(20, 0, 10, 100, 200), 300);
    EXPECT_EQ(CustomMaths::Remaping(-10, 0, 10, 0, 1), -1);
}

TEST(CustomMaths, DisplayTimeOfNegativeTimes) {
    // floor(-1 / 60) = -1 minute, fmod keeps the sign: floor(-1) = -1 second
    EXPECT_EQ(CustomMaths::DisplayTime(-1), "-01:-01");
}

}  // namespace
