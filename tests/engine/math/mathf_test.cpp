/*
 * Checks the scalar helpers for clamping, blending, wrapping and angles with small numbers that
 * can be verified by hand. Exact comparison is used where a result must hit a bound or an input
 * precisely, and EXPECT_FLOAT_EQ where rounding is allowed.
 */
#include "engine/math/mathf.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using namespace Mathf;

TEST(Mathf, ClampKeepsValuesInRange) {
    EXPECT_EQ(Clamp(5.0f, 0.0f, 3.0f), 3.0f);
    EXPECT_EQ(Clamp(-1.0f, 0.0f, 3.0f), 0.0f);
    EXPECT_EQ(Clamp(2.0f, 0.0f, 3.0f), 2.0f);
    EXPECT_EQ(Clamp(9, 1, 4), 4);
    EXPECT_EQ(Clamp(-9, 1, 4), 1);
    EXPECT_EQ(Clamp01(1.5f), 1.0f);
    EXPECT_EQ(Clamp01(-0.5f), 0.0f);
    EXPECT_EQ(Clamp01(0.25f), 0.25f);
}

TEST(Mathf, LerpClampsAndHitsItsEndsExactly) {
    // The common form a + (b - a) * t can miss b by a rounding step at t = 1, so the end is
    // compared exactly.
    EXPECT_EQ(Lerp(0.1f, 0.35f, 1.0f), 0.35f);
    EXPECT_EQ(Lerp(0.1f, 0.35f, 0.0f), 0.1f);
    EXPECT_EQ(Lerp(2.0f, 4.0f, 2.0f), 4.0f);
    EXPECT_EQ(Lerp(2.0f, 4.0f, -1.0f), 2.0f);
    EXPECT_FLOAT_EQ(Lerp(2.0f, 4.0f, 0.25f), 2.5f);
    EXPECT_FLOAT_EQ(LerpUnclamped(2.0f, 4.0f, 2.0f), 6.0f);
    EXPECT_FLOAT_EQ(LerpUnclamped(2.0f, 4.0f, -0.5f), 1.0f);
}

TEST(Mathf, InverseLerpFindsTheFraction) {
    EXPECT_FLOAT_EQ(InverseLerp(10.0f, 20.0f, 15.0f), 0.5f);
    // Reversed bounds work too: (12 - 20) / (10 - 20) = 0.8.
    EXPECT_FLOAT_EQ(InverseLerp(20.0f, 10.0f, 12.0f), 0.8f);
    EXPECT_EQ(InverseLerp(10.0f, 20.0f, 30.0f), 1.0f);
    EXPECT_EQ(InverseLerp(10.0f, 20.0f, 0.0f), 0.0f);
    // Equal bounds would divide zero by zero; the answer is defined as 0.
    EXPECT_EQ(InverseLerp(3.0f, 3.0f, 3.0f), 0.0f);
}

TEST(Mathf, MoveTowardsNeverOvershoots) {
    EXPECT_EQ(MoveTowards(0.0f, 10.0f, 3.0f), 3.0f);
    EXPECT_EQ(MoveTowards(0.0f, -10.0f, 3.0f), -3.0f);
    // Just 1 remains, less than the step of 3, so the result lands on the target.
    EXPECT_EQ(MoveTowards(9.0f, 10.0f, 3.0f), 10.0f);
    EXPECT_EQ(MoveTowards(10.0f, 10.0f, 3.0f), 10.0f);
}

// The tolerance grows with the size of the values: at a million 0.5 passes and 4 does not. Near
// zero a small absolute tolerance takes over, since a purely relative one would shrink to nothing.
TEST(Mathf, ApproximatelyToleratesRoundingOnly) {
    EXPECT_TRUE(Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_TRUE(Approximately(0.1f + 0.2f, 0.3f));
    EXPECT_TRUE(Approximately(1e6f, 1e6f + 0.5f));
    EXPECT_TRUE(Approximately(0.0f, 1e-7f));
    EXPECT_FALSE(Approximately(1.0f, 1.0001f));
    EXPECT_FALSE(Approximately(1e6f, 1e6f + 4.0f));
    EXPECT_FALSE(Approximately(0.0f, 1e-4f));
}

// The arguments are two output values and a fraction, unlike GLSL's smoothstep, which takes two
// edges and a position.
TEST(Mathf, SmoothStepEasesBetweenItsBounds) {
    EXPECT_EQ(SmoothStep(2.0f, 6.0f, 0.0f), 2.0f);
    EXPECT_EQ(SmoothStep(2.0f, 6.0f, 1.0f), 6.0f);
    EXPECT_FLOAT_EQ(SmoothStep(2.0f, 6.0f, 0.5f), 4.0f);
    EXPECT_FLOAT_EQ(SmoothStep(0.0f, 1.0f, 0.25f), 0.15625f);
    EXPECT_EQ(SmoothStep(2.0f, 6.0f, 3.0f), 6.0f);
}

TEST(Mathf, RepeatWrapsIntoTheLength) {
    EXPECT_FLOAT_EQ(Repeat(7.0f, 5.0f), 2.0f);
    // Wraps upwards, -1 + 5 = 4, where std::fmod would return -1.
    EXPECT_FLOAT_EQ(Repeat(-1.0f, 5.0f), 4.0f);
    EXPECT_FLOAT_EQ(Repeat(10.0f, 5.0f), 0.0f);
    EXPECT_FLOAT_EQ(Repeat(3.0f, 5.0f), 3.0f);
    EXPECT_EQ(Repeat(3.0f, 0.0f), 0.0f);
    EXPECT_EQ(Repeat(3.0f, -2.0f), 0.0f);
}

TEST(Mathf, PingPongGoesUpAndBack) {
    EXPECT_FLOAT_EQ(PingPong(0.0f, 2.0f), 0.0f);
    EXPECT_FLOAT_EQ(PingPong(1.5f, 2.0f), 1.5f);
    EXPECT_FLOAT_EQ(PingPong(2.0f, 2.0f), 2.0f);
    EXPECT_FLOAT_EQ(PingPong(3.0f, 2.0f), 1.0f);
    EXPECT_FLOAT_EQ(PingPong(4.5f, 2.0f), 0.5f);
    EXPECT_FLOAT_EQ(PingPong(-0.5f, 2.0f), 0.5f);
}

TEST(Mathf, DeltaAngleTakesTheShortWayRound) {
    EXPECT_FLOAT_EQ(DeltaAngle(10.0f, 30.0f), 20.0f);
    EXPECT_FLOAT_EQ(DeltaAngle(350.0f, 10.0f), 20.0f);
    EXPECT_FLOAT_EQ(DeltaAngle(10.0f, 350.0f), -20.0f);
    EXPECT_FLOAT_EQ(DeltaAngle(0.0f, 180.0f), 180.0f);
    // 190 is past the half turn, so the short way is 190 - 360 = -170; exactly 180 stays positive.
    EXPECT_FLOAT_EQ(DeltaAngle(0.0f, 190.0f), -170.0f);
    EXPECT_FLOAT_EQ(DeltaAngle(720.0f, -30.0f), -30.0f);
    // Adds half of the 20 degree difference to 350 and doesn't wrap the result back to 0.
    EXPECT_FLOAT_EQ(LerpAngle(350.0f, 10.0f, 0.5f), 360.0f);
}

TEST(Mathf, AngleConstantsConvert) {
    EXPECT_FLOAT_EQ(180.0f * Deg2Rad, PI);
    EXPECT_FLOAT_EQ(PI * Rad2Deg, 180.0f);
}

}  // namespace
}  // namespace engine
