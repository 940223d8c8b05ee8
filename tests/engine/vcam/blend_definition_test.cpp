/*
 * Checks how a blend's style, length and curve turn elapsed seconds into a weight from 0 to 1. The
 * cases build definitions directly and call Weight and IsInstant on them, so no engine or frame
 * loop is involved. They cover the exact ends of timed styles, the shape in between, definitions
 * that finish at once, and the custom curve.
 */
#include "engine/vcam/blend_definition.h"

#include <cmath>

#include <gtest/gtest.h>

using namespace engine;

namespace {

// One second into a two-second blend, so this is the style's weight at normalised time 0.5.
float HalfWay(BlendStyle style) {
    return BlendDefinition{style, 2.0f, {}}.Weight(1.0f);
}

TEST(BlendDefinitionTest, EveryTimedStyleRunsFromZeroToExactlyOne) {
    for (BlendStyle style :
         {BlendStyle::EaseInOut, BlendStyle::EaseIn, BlendStyle::EaseOut, BlendStyle::HardIn,
          BlendStyle::HardOut, BlendStyle::Linear, BlendStyle::Custom}) {
        const BlendDefinition blend{style, 1.5f, {}};
        SCOPED_TRACE(static_cast<int>(style));
        EXPECT_FALSE(blend.IsInstant());
        EXPECT_EQ(blend.Weight(0.0f), 0.0f);
        EXPECT_EQ(blend.Weight(-1.0f), 0.0f);
        EXPECT_GT(blend.Weight(0.75f), 0.0f);
        EXPECT_LT(blend.Weight(0.75f), 1.0f);
        EXPECT_EQ(blend.Weight(1.5f), 1.0f);
        EXPECT_EQ(blend.Weight(9.0f), 1.0f);
    }
}

TEST(BlendDefinitionTest, StylesShapeTheMiddleOfTheBlend) {
    EXPECT_EQ(HalfWay(BlendStyle::Linear), 0.5f);
    EXPECT_NEAR(HalfWay(BlendStyle::EaseInOut), 0.5f, 1e-6f);
    const BlendDefinition easeInOut{BlendStyle::EaseInOut, 2.0f, {}};
    // At a quarter of the time a straight line would give 0.25, so a smaller weight shows the slow
    // start.
    EXPECT_LT(easeInOut.Weight(0.5f), 0.25f);
    EXPECT_LT(HalfWay(BlendStyle::EaseIn), 0.5f);
    EXPECT_GT(HalfWay(BlendStyle::EaseOut), 0.5f);
    // Hard eases hold back (or rush) more than the plain ones.
    EXPECT_LT(HalfWay(BlendStyle::HardIn), HalfWay(BlendStyle::EaseIn));
    EXPECT_GT(HalfWay(BlendStyle::HardOut), HalfWay(BlendStyle::EaseOut));
    EXPECT_NEAR(HalfWay(BlendStyle::EaseIn) + HalfWay(BlendStyle::EaseOut), 1.0f, 1e-6f);
}

TEST(BlendDefinitionTest, CutsAndEmptyTimesAreInstant) {
    // NaN compares false with zero both ways, so a plain "time <= 0" check would let the last
    // entry through.
    for (const BlendDefinition& blend :
         {BlendDefinition{BlendStyle::Cut, 2.0f, {}}, BlendDefinition{BlendStyle::Linear, 0.0f, {}},
          BlendDefinition{BlendStyle::EaseIn, -1.0f, {}},
          BlendDefinition{BlendStyle::EaseOut, std::nanf(""), {}}}) {
        EXPECT_TRUE(blend.IsInstant());
        EXPECT_EQ(blend.Weight(0.0f), 1.0f);
    }
}

TEST(BlendDefinitionTest, CustomStyleFollowsItsCurveOverNormalisedTime) {
    BlendDefinition blend{BlendStyle::Custom, 4.0f, AnimationCurve{{0, 0}, {0.5f, 0.9f}, {1, 1}}};
    // Two of four seconds is normalised time 0.5, which lands on the middle key.
    EXPECT_NEAR(blend.Weight(2.0f), 0.9f, 1e-6f);
    EXPECT_EQ(blend.Weight(4.0f), 1.0f);
    // Without keys it falls back to a straight line.
    blend.customCurve.Clear();
    EXPECT_EQ(blend.Weight(1.0f), 0.25f);
}

}  // namespace
