/*
 * Runs the easing functions through shared rules first, then through single known values. The
 * loops turn each index below kEaseCount into an Ease, so a newly added ease is covered without
 * touching them. Shared rules are exact ends, clamped time and no jumps at the ends or the middle.
 * The remaining tests fix the names, the numeric values and the fallback for values outside the
 * enumeration.
 */
#include "engine/math/easing.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

// Relies on the enumerators running from 0 to kEaseCount - 1 without gaps.
Ease EaseAt(int index) {
    return static_cast<Ease>(index);
}

TEST(Easing, EveryEaseStartsAtZeroAndEndsAtOne) {
    for (int i = 0; i < kEaseCount; ++i) {
        SCOPED_TRACE(EaseName(EaseAt(i)));
        // Exact equality is meant: the usual exponential form gives 2^-10 at time 0, not 0, so
        // such ends need pinning.
        EXPECT_EQ(Evaluate(EaseAt(i), 0.0f), 0.0f);
        EXPECT_EQ(Evaluate(EaseAt(i), 1.0f), 1.0f);
    }
}

TEST(Easing, TimeOutsideTheUnitRangeIsClamped) {
    for (int i = 0; i < kEaseCount; ++i) {
        SCOPED_TRACE(EaseName(EaseAt(i)));
        EXPECT_EQ(Evaluate(EaseAt(i), -0.5f), 0.0f);
        EXPECT_EQ(Evaluate(EaseAt(i), 1.5f), 1.0f);
        // NaN counts as the start, so it can't spread into whatever is being animated.
        EXPECT_EQ(Evaluate(EaseAt(i), NAN), 0.0f);
    }
}

TEST(Easing, EndsAreReachedContinuously) {
    // Catches formulas that are pinned at the ends but jump just inside them.
    for (int i = 0; i < kEaseCount; ++i) {
        SCOPED_TRACE(EaseName(EaseAt(i)));
        // The tolerance leaves room for the steepest curves: a circular ease one millionth from
        // its vertical end is off by about sqrt(2e-6) = 0.0014, and an exponential one by about
        // 0.001.
        EXPECT_NEAR(Evaluate(EaseAt(i), 1e-6f), 0.0f, 2e-3f);
        EXPECT_NEAR(Evaluate(EaseAt(i), 1.0f - 1e-6f), 1.0f, 2e-3f);
    }
}

// InOutCirc sets the tolerance: it gives about 0.4968 and 0.5032 at the two sample times, a gap of
// 0.0063, which is under 0.01.
TEST(Easing, InOutEasesAreContinuousAtTheMiddle) {
    for (int i = 0; i < kEaseCount; ++i) {
        const Ease ease = EaseAt(i);
        // Selects by name, so an in-out ease named differently would be skipped silently.
        if (EaseName(ease).substr(0, 5) != "InOut") continue;
        SCOPED_TRACE(EaseName(ease));
        // Circ is vertical at the middle, so allow its square-root approach.
        EXPECT_NEAR(Evaluate(ease, 0.49999f), Evaluate(ease, 0.50001f), 1e-2f);
    }
}

struct MidValue {
    Ease ease;
    float t;
    float expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// MidValue; otherwise failures print raw bytes.
void PrintTo(const MidValue& c, std::ostream* os) {
    *os << EaseName(c.ease) << "@" << c.t;
}

class EasingMidValue : public testing::TestWithParam<MidValue> {};

// Two cases traced: InCirc at 0.6 is 1 - sqrt(1 - 0.36) = 0.2, and OutBounce at 0.2 is 7.5625 *
// 0.04 = 0.3025. The four OutBounce times, 0.2, 0.5, 0.8 and 0.95, each fall in a different arc of
// the bounce.
TEST_P(EasingMidValue, MatchesTheStandardFormula) {
    const MidValue& c = GetParam();
    EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5f) << EaseName(c.ease) << " at " << c.t;
}

// Expected values worked out by hand from the closed forms.
INSTANTIATE_TEST_SUITE_P(
    KnownValues, EasingMidValue,
    testing::Values(
        MidValue{Ease::Linear, 0.3f, 0.3f}, MidValue{Ease::InSine, 0.5f, 1.0f - std::sqrt(0.5f)},
        MidValue{Ease::OutSine, 0.5f, std::sqrt(0.5f)},
        MidValue{Ease::InOutSine, 0.25f, (1.0f - std::sqrt(0.5f)) / 2.0f},
        MidValue{Ease::InQuad, 0.5f, 0.25f}, MidValue{Ease::OutQuad, 0.5f, 0.75f},
        MidValue{Ease::InOutQuad, 0.25f, 0.125f}, MidValue{Ease::InOutQuad, 0.75f, 0.875f},
        MidValue{Ease::InCubic, 0.5f, 0.125f}, MidValue{Ease::OutCubic, 0.5f, 0.875f},
        MidValue{Ease::InOutCubic, 0.25f, 0.0625f}, MidValue{Ease::InQuart, 0.5f, 0.0625f},
        MidValue{Ease::OutQuart, 0.5f, 0.9375f}, MidValue{Ease::InOutQuart, 0.25f, 0.03125f},
        MidValue{Ease::InQuint, 0.5f, 0.03125f}, MidValue{Ease::OutQuint, 0.5f, 0.96875f},
        MidValue{Ease::InOutQuint, 0.75f, 0.984375f}, MidValue{Ease::InExpo, 0.5f, 0.03125f},
        MidValue{Ease::OutExpo, 0.5f, 0.96875f}, MidValue{Ease::InOutExpo, 0.25f, 0.015625f},
        MidValue{Ease::InCirc, 0.6f, 0.2f}, MidValue{Ease::OutCirc, 0.4f, 0.8f},
        MidValue{Ease::InOutCirc, 0.3f, 0.1f}, MidValue{Ease::InBack, 0.5f, -0.0876975f},
        MidValue{Ease::OutBack, 0.5f, 1.0876975f}, MidValue{Ease::InOutBack, 0.25f, -0.0996818f},
        MidValue{Ease::InOutBack, 0.5f, 0.5f}, MidValue{Ease::InElastic, 0.5f, -0.015625f},
        MidValue{Ease::OutElastic, 0.5f, 1.015625f}, MidValue{Ease::OutElastic, 0.075f, 1.0f},
        MidValue{Ease::OutElastic, 0.15f, 1.0f + std::exp2(-1.5f)},
        MidValue{Ease::InOutElastic, 0.5f, 0.5f}, MidValue{Ease::InOutElastic, 0.25f, 0.0119694f},
        MidValue{Ease::OutBounce, 0.5f, 0.765625f}, MidValue{Ease::OutBounce, 0.2f, 0.3025f},
        MidValue{Ease::OutBounce, 0.8f, 0.94f}, MidValue{Ease::OutBounce, 0.95f, 0.98453125f},
        MidValue{Ease::InBounce, 0.5f, 0.234375f}, MidValue{Ease::InOutBounce, 0.25f, 0.1171875f},
        MidValue{Ease::InOutBounce, 0.75f, 0.8828125f}));

// These eases must leave the 0 to 1 range, so results can't be clamped the way time is. InBack at
// 0.1 gives 2.70158 * 0.001 - 1.70158 * 0.01, about -0.014.
TEST(Easing, BackAndElasticOvershoot) {
    EXPECT_LT(Evaluate(Ease::InBack, 0.1f), 0.0f);
    EXPECT_GT(Evaluate(Ease::OutBack, 0.9f), 1.0f);
    EXPECT_LT(Evaluate(Ease::InOutBack, 0.1f), 0.0f);
    EXPECT_GT(Evaluate(Ease::InOutBack, 0.9f), 1.0f);
    // The strongest dip of InBack is at t = 2c / (3(c + 1)), about -0.1.
    EXPECT_NEAR(Evaluate(Ease::InBack, 2.0f * 1.70158f / (3.0f * 2.70158f)), -0.100004f, 1e-5f);
}

TEST(Easing, EveryNameRoundTrips) {
    for (int i = 0; i < kEaseCount; ++i) {
        const std::string_view name = EaseName(EaseAt(i));
        // Stops here because an empty name could not be looked up again.
        ASSERT_FALSE(name.empty()) << i;
        EXPECT_EQ(EaseFromName(name), EaseAt(i)) << name;
    }
}

// Reordering or inserting enumerators fails here, which protects numbers kept outside the code.
// Linear plus ten families of three forms makes 31.
TEST(Easing, EnumeratorValuesAreStable) {
    EXPECT_EQ(static_cast<int>(Ease::Linear), 0);
    EXPECT_EQ(static_cast<int>(Ease::InSine), 1);
    EXPECT_EQ(static_cast<int>(Ease::OutQuad), 5);
    EXPECT_EQ(static_cast<int>(Ease::InExpo), 16);
    EXPECT_EQ(static_cast<int>(Ease::InOutBounce), 30);
    EXPECT_EQ(kEaseCount, 31);
    EXPECT_EQ(EaseName(Ease::InOutSine), "InOutSine");
    EXPECT_EQ(EaseName(Ease::OutBounce), "OutBounce");
}

// Lookup is exact: wrong case, a trailing space, or just a part of a name gives no match.
TEST(Easing, UnknownNamesAreRefused) {
    for (const char* name : {"", "outquad", "OutQuad ", "Quad", "InOut", "Bounce", "Linear2"}) {
        EXPECT_EQ(EaseFromName(name), std::nullopt) << '"' << name << '"';
    }
    // kEaseCount itself is one past the last ease and has no name.
    EXPECT_TRUE(EaseName(static_cast<Ease>(kEaseCount)).empty());
}

TEST(Easing, ValueOutsideTheEnumerationPlaysLinear) {
    EXPECT_FLOAT_EQ(Evaluate(static_cast<Ease>(200), 0.3f), 0.3f);
}

}  // namespace
}  // namespace engine
