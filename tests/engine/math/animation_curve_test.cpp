/*
 * Pins down how a keyed curve is evaluated and how its key list is kept. Keys are written as time,
 * value, in-tangent, out-tangent, and the expected numbers come from the cubic Hermite formula
 * worked by hand. Outside the keys the curve holds its end values, and an infinite tangent turns a
 * segment into a step. The later tests cover editing: sorted insertion, refused keys and checked
 * removal.
 */
#include "engine/math/animation_curve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace engine {
namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();

TEST(AnimationCurve, EmptyCurveIsZeroEverywhere) {
    const AnimationCurve curve;
    EXPECT_EQ(curve.Evaluate(-1.0f), 0.0f);
    EXPECT_EQ(curve.Evaluate(0.0f), 0.0f);
    EXPECT_EQ(curve.Evaluate(3.0f), 0.0f);
}

TEST(AnimationCurve, SingleKeyIsItsValueEverywhere) {
    // The non-zero tangents 3 and -4 must have no effect, as there is no segment for them to
    // shape.
    const AnimationCurve curve{{2.0f, 7.5f, 3.0f, -4.0f}};
    for (float t : {-10.0f, 2.0f, 2.5f, 100.0f}) EXPECT_EQ(curve.Evaluate(t), 7.5f) << t;
}

TEST(AnimationCurve, EndsAreClamped) {
    // Steep end tangents would extrapolate far away if the ends were not clamped.
    const AnimationCurve curve{{1.0f, 2.0f, 50.0f, 0.0f}, {3.0f, 5.0f, 0.0f, -50.0f}};
    EXPECT_EQ(curve.Evaluate(-100.0f), 2.0f);
    EXPECT_EQ(curve.Evaluate(1.0f), 2.0f);
    EXPECT_EQ(curve.Evaluate(3.0f), 5.0f);
    EXPECT_EQ(curve.Evaluate(1e9f), 5.0f);
    EXPECT_EQ(curve.Evaluate(kInfinity), 5.0f);
    // NaN compares false with everything, so it needs a defined result: the first key's value.
    EXPECT_EQ(curve.Evaluate(NAN), 2.0f);
}

TEST(AnimationCurve, HermiteUsesTangentsScaledBySegmentLength) {
    // Segment from (0, 0) to (2, 1) with out-tangent 1 and in-tangent 3. At the middle the
    // Hermite weights are 1/2, 1/8, 1/2, -1/8, and the tangents scale by the length 2:
    // 0.5*0 + 0.125*(1*2) + 0.5*1 - 0.125*(3*2) = 0.
    const AnimationCurve curve{{0.0f, 0.0f, 0.0f, 1.0f}, {2.0f, 1.0f, 3.0f, 0.0f}};
    EXPECT_NEAR(curve.Evaluate(1.0f), 0.0f, 1e-6f);
    // At a quarter: h00=27/32, h10=9/64, h01=5/32, h11=-3/64.
    EXPECT_NEAR(curve.Evaluate(0.5f), 9.0f / 64.0f * 2.0f + 5.0f / 32.0f - 3.0f / 64.0f * 6.0f,
                1e-6f);
}

TEST(AnimationCurve, UsesTheLeftOutTangentAndTheRightInTangent) {
    // Swapping in and out tangents on each key must change the result.
    const AnimationCurve curve{{0.0f, 0.0f, 100.0f, 2.0f}, {1.0f, 0.0f, -2.0f, 100.0f}};
    // h10(0.5) * 2 + h11(0.5) * (-2) = 0.125*2 + 0.125*2 = 0.5
    EXPECT_NEAR(curve.Evaluate(0.5f), 0.5f, 1e-6f);
}

TEST(AnimationCurve, PicksTheSegmentAroundTheTime) {
    // Building through AddKey in a lambda lets the finished curve stay const. The tangents match
    // each segment's slope, so both segments are straight lines: 1 up to time 1, then (-1 - 1) /
    // (3 - 1) = -1.
    const AnimationCurve curve = [] {
        AnimationCurve c;
        c.AddKey({0.0f, 0.0f, 1.0f, 1.0f});
        c.AddKey({1.0f, 1.0f, 1.0f, -1.0f});
        c.AddKey({3.0f, -1.0f, -1.0f, -1.0f});
        return c;
    }();
    EXPECT_NEAR(curve.Evaluate(0.5f), 0.5f, 1e-6f);
    // Time 1 belongs to both neighbouring segments, and either one must give the key's own value.
    EXPECT_FLOAT_EQ(curve.Evaluate(1.0f), 1.0f);
    EXPECT_NEAR(curve.Evaluate(2.0f), 0.0f, 1e-6f);
    EXPECT_NEAR(curve.Evaluate(2.5f), -0.5f, 1e-6f);
}

TEST(AnimationCurve, LinearIsAStraightLine) {
    // The slope is (2 - 10) / (5 - 1) = -2, so time 3.3 gives 10 - 2 * 2.3 = 5.4.
    const AnimationCurve curve = AnimationCurve::Linear(1.0f, 10.0f, 5.0f, 2.0f);
    ASSERT_EQ(curve.length(), 2);
    for (float t : {1.0f, 1.5f, 2.0f, 3.3f, 4.9f, 5.0f}) {
        EXPECT_NEAR(curve.Evaluate(t), 10.0f - 2.0f * (t - 1.0f), 1e-5f) << t;
    }
    EXPECT_EQ(curve.Evaluate(0.0f), 10.0f);
    EXPECT_EQ(curve.Evaluate(6.0f), 2.0f);
}

TEST(AnimationCurve, EaseInOutIsFlatAtBothEndsAndSymmetric) {
    const AnimationCurve curve = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    EXPECT_NEAR(curve.Evaluate(0.5f), 0.5f, 1e-6f);
    EXPECT_NEAR(curve.Evaluate(0.25f), 0.15625f, 1e-6f);  // smoothstep: 3u^2 - 2u^3
    // A straight line would give 0.01 here; the flat start gives about 3 * 0.01^2 = 0.0003, well
    // under the tolerance.
    EXPECT_NEAR(curve.Evaluate(0.01f), 0.0f, 1e-3f);
    EXPECT_NEAR(curve.Evaluate(0.25f) + curve.Evaluate(0.75f), 1.0f, 1e-6f);
}

// Equal start and end times leave no length to divide by for a slope, and two keys can't share a
// time. The first value wins, hence 4 and not 9.
TEST(AnimationCurve, DegenerateHelpersMakeOneKey) {
    EXPECT_EQ(AnimationCurve::Linear(2.0f, 4.0f, 2.0f, 9.0f).length(), 1);
    EXPECT_EQ(AnimationCurve::Linear(2.0f, 4.0f, 2.0f, 9.0f).Evaluate(3.0f), 4.0f);
    EXPECT_EQ(AnimationCurve::EaseInOut(1.0f, 3.0f, 1.0f, 9.0f).length(), 1);
}

TEST(AnimationCurve, ConstantHoldsItsValue) {
    const AnimationCurve curve = AnimationCurve::Constant(0.0f, 4.0f, 6.0f);
    for (float t : {-1.0f, 0.0f, 1.3f, 4.0f, 9.0f}) EXPECT_EQ(curve.Evaluate(t), 6.0f) << t;
}

// An infinite tangent on either side of the segment is enough to make it a step. Put into the
// Hermite sum at the middle it would give an infinite result, so it has to be handled before the
// blend. The jump comes exactly at the right key: 0.999 still gives 1, and 1.0 gives 5.
TEST(AnimationCurve, InfiniteTangentHoldsTheLeftValue) {
    const AnimationCurve outStep{{0.0f, 1.0f, 0.0f, kInfinity}, {1.0f, 5.0f, 0.0f, 0.0f}};
    const AnimationCurve inStep{{0.0f, 1.0f, 0.0f, 0.0f}, {1.0f, 5.0f, -kInfinity, 0.0f}};
    for (const AnimationCurve* curve : {&outStep, &inStep}) {
        EXPECT_EQ(curve->Evaluate(0.0f), 1.0f);
        EXPECT_EQ(curve->Evaluate(0.5f), 1.0f);
        EXPECT_EQ(curve->Evaluate(0.999f), 1.0f);
        EXPECT_EQ(curve->Evaluate(1.0f), 5.0f);
    }
}

// AddKey returns the index where the new key landed, not the count. Adding 0 to a curve holding 2
// gives index 0 and moves the older key up, so indices taken earlier may go stale.
TEST(AnimationCurve, KeysStaySortedWhateverTheInsertionOrder) {
    AnimationCurve curve;
    EXPECT_EQ(curve.AddKey(2.0f, 20.0f), 0);
    EXPECT_EQ(curve.AddKey(0.0f, 0.0f), 0);
    EXPECT_EQ(curve.AddKey(3.0f, 30.0f), 2);
    EXPECT_EQ(curve.AddKey(1.0f, 10.0f), 1);
    ASSERT_EQ(curve.length(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(curve[i].time, static_cast<float>(i));
        EXPECT_EQ(curve[i].value, 10.0f * i);
    }
    const AnimationCurve listed{{3.0f, 3.0f}, {1.0f, 1.0f}, {2.0f, 2.0f}};
    EXPECT_EQ(listed[0].time, 1.0f);
    EXPECT_EQ(listed[2].time, 3.0f);
}

// A refused key returns -1 and leaves the curve alone: the value at time 1 stays 5 instead of
// becoming 9. NaN has no place in a sorted order.
TEST(AnimationCurve, DuplicateOrInvalidTimesAreRefused) {
    AnimationCurve curve{{1.0f, 5.0f}};
    EXPECT_EQ(curve.AddKey(1.0f, 9.0f), -1);
    EXPECT_EQ(curve.AddKey(NAN, 9.0f), -1);
    ASSERT_EQ(curve.length(), 1);
    EXPECT_EQ(curve[0].value, 5.0f);
}

TEST(AnimationCurve, RemoveKeyChecksTheIndex) {
    AnimationCurve curve{{0.0f, 0.0f}, {1.0f, 1.0f}};
    EXPECT_FALSE(curve.RemoveKey(-1));
    // With two keys, index 2 is the first one past the end.
    EXPECT_FALSE(curve.RemoveKey(2));
    EXPECT_TRUE(curve.RemoveKey(0));
    ASSERT_EQ(curve.length(), 1);
    EXPECT_EQ(curve[0].time, 1.0f);
}

}  // namespace
}  // namespace engine
