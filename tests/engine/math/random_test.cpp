/*
 * Tests the random streams in three ways: against fixed reference words, with forced draws, and by
 * statistics over many draws. StateWhoseNextDrawIs builds a state that yields a chosen raw word,
 * which lets the range tests reach the lowest and highest draw directly. The statistical tests use
 * fixed start values, so they give the same result on each run. The tests on the shared Random
 * stream begin with InitState, because its state carries over between tests.
 */
#include "engine/math/random.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <vector>

namespace engine {
namespace {

// xoshiro128**'s output depends only on the second state word: output = rotl(w * 5, 7) * 9.
// Undoing each step gives a state whose next draw is exactly `bits`.
RandomState StateWhoseNextDrawIs(std::uint32_t bits) {
    // Multiplicative inverses modulo 2^32: 9 * 0x38E38E39 = 2 * 2^32 + 1 and 5 * 0xCCCCCCCD = 4 *
    // 2^32 + 1, so each product wraps to 1 and cancels the multiplication.
    const std::uint32_t inverseOf9 = 0x38E38E39u;
    const std::uint32_t inverseOf5 = 0xCCCCCCCDu;
    const std::uint32_t rotated = bits * inverseOf9;
    // Rotates right by 7 to undo the left rotation. For bits = 9, rotated is 1 and turns into
    // 0x02000000 before the last multiplication.
    const std::uint32_t word = ((rotated >> 7) | (rotated << 25)) * inverseOf5;
    // The other words don't affect the first draw but must not all be zero: bits = 0 gives word =
    // 0, and an all-zero state would be replaced by the stream.
    return RandomState{{0x12345678u, word, 0x9ABCDEF0u, 0x0F1E2D3Cu}};
}

// The range tests below depend on the helper, so a mistake in it should fail here first.
TEST(Random, ForcedDrawHelperIsRight) {
    for (std::uint32_t bits : {0u, 1u, 0xFFFFFFFFu, 0xDEADBEEFu}) {
        RandomStream stream(StateWhoseNextDrawIs(bits));
        EXPECT_EQ(stream.NextBits(), bits);
    }
}

TEST(Random, SequenceIsFixedForAStartValue) {
    // Reference words from a separate implementation of splitmix64 and xoshiro128**.
    RandomStream zero(0u);
    // Each 64-bit splitmix64 output fills two state words, low half first. Changing the seeding or
    // the generator would alter every sequence that a start value stands for.
    EXPECT_EQ(zero.GetState(), (RandomState{{0x7b1dcdafu, 0xe220a839u, 0xa1b965f4u, 0x6e789e6au}}));
    for (std::uint32_t expected : {0xdec9045du, 0x9a089d75u, 0xab77d362u, 0xc3e16405u, 0x5c95a8dau})
        EXPECT_EQ(zero.NextBits(), expected);
    RandomStream other(12345u);
    for (std::uint32_t expected : {0x89f4befdu, 0x94e95a78u, 0x7a8293bcu, 0xf0f3ccf8u, 0x4b9122d4u})
        EXPECT_EQ(other.NextBits(), expected);
}

TEST(Random, SameStartGivesSameSequenceAndOthersDiffer) {
    RandomStream a(42u);
    RandomStream b(42u);
    RandomStream c(43u);
    int differences = 0;
    for (int i = 0; i < 100; ++i) {
        // Kept in a variable because a second call would advance the stream and put it out of step
        // with the other two.
        const float fromA = a.Range(-5.0f, 5.0f);
        EXPECT_EQ(fromA, b.Range(-5.0f, 5.0f));
        if (fromA != c.Range(-5.0f, 5.0f)) ++differences;
    }
    // Allows a few chance matches between unrelated sequences.
    EXPECT_GT(differences, 95);
}

TEST(Random, SharedStreamRestartsAndRestores) {
    Random::InitState(7u);
    const float first = Random::value();
    const int second = Random::Range(0, 1000);
    // Saved after two draws, so restoring it must replay the third draw and not the first.
    const RandomState saved = Random::GetState();
    const glm::vec2 third = Random::InsideUnitCircle();

    Random::InitState(7u);
    EXPECT_EQ(Random::value(), first);
    EXPECT_EQ(Random::Range(0, 1000), second);
    Random::SetState(saved);
    EXPECT_EQ(Random::InsideUnitCircle(), third);
}

TEST(Random, StreamsAreIndependentOfTheSharedOne) {
    RandomStream stream(5u);
    RandomStream reference(5u);
    Random::InitState(5u);
    // Draws from the shared stream, started with the same value, must not move the separate ones.
    Random::value();
    Random::value();
    EXPECT_EQ(stream.NextBits(), reference.NextBits());
}

// xoshiro never leaves an all-zero state and would return 0 forever, so the stream swaps in the
// state for start value 0.
TEST(Random, AllZeroStateIsReplaced) {
    RandomStream stream(RandomState{});
    EXPECT_EQ(stream.GetState(), RandomStream(0u).GetState());
    // A single draw of 0 is legal, so the test asks for one set bit across two draws.
    EXPECT_NE(stream.NextBits() | stream.NextBits(), 0u);
}

// The top 24 bits are divided by 2^24 - 1, which makes both 0 and 1 reachable. 0x80000000 shifted
// right by 8 is 8388608, and 0xFFFFFEFF gives 16777214, one step below 1.
TEST(Random, UnitFloatCoversBothEndsExactly) {
    EXPECT_EQ(UnitFloatFromBits(0u), 0.0f);
    EXPECT_EQ(UnitFloatFromBits(0xFFu), 0.0f);  // low bits are not used
    EXPECT_EQ(UnitFloatFromBits(0xFFFFFFFFu), 1.0f);
    EXPECT_EQ(UnitFloatFromBits(0x80000000u), 8388608.0f / 16777215.0f);
    EXPECT_LT(UnitFloatFromBits(0xFFFFFEFFu), 1.0f);
}

// The bounds may be given in either order; a is what the lowest draw must return.
struct FloatRange {
    float a;
    float b;
};

// Has to share a namespace with FloatRange for GoogleTest to find it.
void PrintTo(const FloatRange& r, std::ostream* os) {
    *os << r.a << ".." << r.b;
}

class RandomFloatRange : public testing::TestWithParam<FloatRange> {};

// Both bounds are included for floats, unlike the integer overload, which leaves out its upper
// one.
TEST_P(RandomFloatRange, LowestAndHighestDrawsGiveTheBoundsExactly) {
    const FloatRange r = GetParam();
    RandomStream low(StateWhoseNextDrawIs(0u));
    RandomStream high(StateWhoseNextDrawIs(0xFFFFFFFFu));
    EXPECT_EQ(low.Range(r.a, r.b), r.a);
    EXPECT_EQ(high.Range(r.a, r.b), r.b);
}

TEST_P(RandomFloatRange, DrawsStayWithinTheBounds) {
    const FloatRange r = GetParam();
    // Puts a reversed pair such as 5..-3 in order for the comparison.
    const float lo = std::fmin(r.a, r.b);
    const float hi = std::fmax(r.a, r.b);
    RandomStream stream(99u);
    for (int i = 0; i < 20000; ++i) {
        const float x = stream.Range(r.a, r.b);
        ASSERT_GE(x, lo);
        ASSERT_LE(x, hi);
    }
}

// The pairs cover ends prone to rounding (0.1..0.35), reversed bounds and zero width. The last has
// a width of 6e38, above the largest float of about 3.4e38, so computing b - a in float would
// overflow to infinity.
INSTANTIATE_TEST_SUITE_P(Bounds, RandomFloatRange,
                         testing::Values(FloatRange{0.0f, 1.0f}, FloatRange{0.1f, 0.35f},
                                         FloatRange{0.0f, 100.0f}, FloatRange{-600.0f, 600.0f},
                                         FloatRange{5.0f, -3.0f}, FloatRange{2.5f, 2.5f},
                                         FloatRange{-3.0e38f, 3.0e38f}));

TEST(Random, FloatRangeIsUniform) {
    RandomStream stream(3u);
    int below = 0;
    double sum = 0.0;
    constexpr int kDraws = 40000;
    for (int i = 0; i < kDraws; ++i) {
        const float x = stream.Range(10.0f, 20.0f);
        sum += x;
        if (x < 12.5f) ++below;
    }
    EXPECT_NEAR(sum / kDraws, 15.0, 0.05);
    // A quarter of the interval lies below 12.5. The standard deviation of this share is about
    // 0.002, so 0.01 leaves ample room while still catching a skewed mapping.
    EXPECT_NEAR(static_cast<double>(below) / kDraws, 0.25, 0.01);
}

TEST(Random, IntRangeNeverReturnsTheUpperBound) {
    RandomStream stream(11u);
    std::vector<int> counts(3, 0);
    constexpr int kDraws = 30000;
    for (int i = 0; i < kDraws; ++i) {
        const int x = stream.Range(0, 3);
        // Must stop the test on failure, since x indexes counts a few lines down.
        ASSERT_GE(x, 0);
        ASSERT_LT(x, 3);
        ++counts[static_cast<std::size_t>(x)];
    }
    // Expects 10000 per value, give or take 1000.
    for (int count : counts) EXPECT_NEAR(count, kDraws / 3, kDraws / 30);
}

TEST(Random, IntRangeExtremeDrawsGiveTheEndsOfTheRange) {
    RandomStream low(StateWhoseNextDrawIs(0u));
    RandomStream high(StateWhoseNextDrawIs(0xFFFFFFFFu));
    // A span of 16 divides 2^32, so no draw is rejected and the extremes map straight through.
    EXPECT_EQ(low.Range(-4, 12), -4);
    EXPECT_EQ(high.Range(-4, 12), 11);
    RandomStream highAgain(StateWhoseNextDrawIs(0xFFFFFFFFu));
    // A span of 14 does not divide 2^32, yet the top draw must still give the last value below 10.
    EXPECT_EQ(highAgain.Range(-4, 10), 9);
}

TEST(Random, IntRangeHandlesTheFullIntSpan) {
    RandomStream high(StateWhoseNextDrawIs(0xFFFFFFFFu));
    // The span is 2^32 - 1, too large for int, so it can't be computed in signed arithmetic.
    EXPECT_EQ(high.Range(INT_MIN, INT_MAX), INT_MAX - 1);
    RandomStream stream(8u);
    bool sawNegative = false;
    bool sawPositive = false;
    for (int i = 0; i < 100; ++i) {
        const int x = stream.Range(INT_MIN, INT_MAX);
        EXPECT_LT(x, INT_MAX);
        sawNegative |= x < 0;
        sawPositive |= x > 0;
    }
    EXPECT_TRUE(sawNegative && sawPositive);
}

TEST(Random, EmptyIntRangeReturnsTheLowerBoundWithoutDrawing) {
    RandomStream stream(1u);
    const RandomState before = stream.GetState();
    EXPECT_EQ(stream.Range(5, 5), 5);
    // Reversed bounds count as empty and return the first argument; they are not swapped as they
    // are for floats.
    EXPECT_EQ(stream.Range(5, 2), 5);
    // An empty range must not use up a draw, or the rest of the sequence would shift.
    EXPECT_EQ(stream.GetState(), before);
    EXPECT_EQ(stream.Range(7, 8), 7);
}

TEST(Random, InsideUnitCircleIsUniformOverTheDisc) {
    RandomStream stream(21u);
    constexpr int kDraws = 40000;
    // Summed in double so that rounding over 40000 additions does not blur the mean.
    glm::dvec2 sum(0.0);
    int inner = 0;
    for (int i = 0; i < kDraws; ++i) {
        const glm::vec2 p = stream.InsideUnitCircle();
        const float r2 = p.x * p.x + p.y * p.y;
        ASSERT_LE(r2, 1.0f);
        sum += glm::dvec2(p);
        // Compares squared lengths: 0.25 is a radius of 0.5. Picking the radius uniformly would
        // put half the points here, not a quarter.
        if (r2 < 0.25f) ++inner;
    }
    EXPECT_NEAR(sum.x / kDraws, 0.0, 0.01);
    EXPECT_NEAR(sum.y / kDraws, 0.0, 0.01);
    // A uniform disc puts a quarter of its points within half the radius.
    EXPECT_NEAR(static_cast<double>(inner) / kDraws, 0.25, 0.01);
}

TEST(Random, InsideUnitSphereIsUniformOverTheBall) {
    RandomStream stream(22u);
    constexpr int kDraws = 40000;
    glm::dvec3 sum(0.0);
    int inner = 0;
    for (int i = 0; i < kDraws; ++i) {
        const glm::vec3 p = stream.InsideUnitSphere();
        const float r2 = p.x * p.x + p.y * p.y + p.z * p.z;
        ASSERT_LE(r2, 1.0f);
        sum += glm::dvec3(p);
        if (r2 < 0.25f) ++inner;
    }
    EXPECT_NEAR(sum.x / kDraws, 0.0, 0.01);
    EXPECT_NEAR(sum.y / kDraws, 0.0, 0.01);
    EXPECT_NEAR(sum.z / kDraws, 0.0, 0.01);
    // Volume grows with the cube of the radius, so half the radius holds 0.5^3 = 0.125 of the
    // points.
    EXPECT_NEAR(static_cast<double>(inner) / kDraws, 0.125, 0.01);
}

TEST(Random, OnUnitSphereGivesUniformDirections) {
    RandomStream stream(23u);
    constexpr int kDraws = 40000;
    glm::dvec3 sum(0.0);
    int upperCap = 0;
    for (int i = 0; i < kDraws; ++i) {
        const glm::vec3 p = stream.OnUnitSphere();
        ASSERT_NEAR(p.x * p.x + p.y * p.y + p.z * p.z, 1.0f, 1e-5f);
        sum += glm::dvec3(p);
        // The means alone can't prove an even spread, since points bunched symmetrically also
        // average to zero; the share in this cap can expose such bunching.
        if (p.y > 0.5f) ++upperCap;
    }
    EXPECT_NEAR(sum.x / kDraws, 0.0, 0.01);
    EXPECT_NEAR(sum.y / kDraws, 0.0, 0.01);
    EXPECT_NEAR(sum.z / kDraws, 0.0, 0.01);
    // Zones of a sphere have area proportional to their height: y > 0.5 is a quarter.
    EXPECT_NEAR(static_cast<double>(upperCap) / kDraws, 0.25, 0.01);
}

}  // namespace
}  // namespace engine
