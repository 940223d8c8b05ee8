#include "engine/tween/tween_paths.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

namespace engine {
namespace {

TEST(HopPosition, FollowsTheLineAndLiftsByTheHeight) {
    const glm::vec3 start(0, 1, 0), end(4, 3, 2);
    struct Case {
        float p;
        glm::vec3 expected;
    };
    const Case cases[] = {
        {0.0f, {0, 1, 0}},
        {0.25f, {1, 1.5f + 2 * 0.75f, 0.5f}},  // rising half: 1 - (1 - 0.5)^2 of the height
        {0.5f, {2, 2 + 2, 1}},                 // the peak, over the midpoint of the heights
        {0.75f, {3, 2.5f + 2 * 0.75f, 1.5f}},  // falling half mirrors the rise
    };
    for (const Case& c : cases) {
        const glm::vec3 got = HopPosition(start, end, 2.0f, c.p);
        EXPECT_NEAR(got.x, c.expected.x, 1e-5f) << "p=" << c.p;
        EXPECT_NEAR(got.y, c.expected.y, 1e-5f) << "p=" << c.p;
        EXPECT_NEAR(got.z, c.expected.z, 1e-5f) << "p=" << c.p;
    }
}

TEST(HopPosition, LandsExactlyOnTheTarget) {
    const glm::vec3 start(0.3f, -1.7f, 9.1f), end(-4.9f, 3.3f, 0.7f);
    EXPECT_EQ(HopPosition(start, end, 5.0f, 1.0f), end);
    // An ease that overshoots carries the jump past the target without lifting it again.
    const glm::vec3 beyond = HopPosition(start, end, 5.0f, 1.1f);
    EXPECT_NEAR(beyond.y, end.y + (end.y - start.y) * 0.1f, 1e-4f);
}

TEST(PunchOffset, GoesOutToThePunchAndEndsAtRest) {
    const glm::vec3 punch(0.5f, -1.0f, 0.25f);
    const TweenEase linear{Ease::Linear};
    for (int legs : {2, 3, 10}) {
        // The first leg takes 2 / (n (n + 1)) of the whole.
        const float firstLegEnd = 2.0f / static_cast<float>(legs * (legs + 1));
        const glm::vec3 out = PunchOffset(punch, legs, 1.0f, firstLegEnd, linear);
        EXPECT_NEAR(glm::length(out - punch), 0.0f, 1e-5f) << legs << " legs";
        EXPECT_EQ(PunchOffset(punch, legs, 1.0f, 1.0f, linear), glm::vec3(0.0f)) << legs;
        EXPECT_EQ(PunchOffset(punch, legs, 1.0f, 0.0f, linear), glm::vec3(0.0f)) << legs;
    }
}

TEST(PunchOffset, BackswingsDecayAndFollowTheElasticity) {
    const glm::vec3 punch(0, 1, 0);
    const TweenEase linear{Ease::Linear};
    const int legs = 10;
    // Leg 1 ends at 2 * 3 / 110 of the time, swung back by 0.9 of the strength.
    const float secondLegEnd = 6.0f / 110.0f;
    struct Case {
        float elasticity;
        float expectedY;
    };
    for (const Case& c : {Case{1.0f, -0.9f}, Case{0.5f, -0.45f}, Case{0.0f, 0.0f}}) {
        EXPECT_NEAR(PunchOffset(punch, legs, c.elasticity, secondLegEnd, linear).y, c.expectedY,
                    1e-5f)
            << "elasticity " << c.elasticity;
    }
    // Leg 2 goes forward again at 0.8 of the strength.
    EXPECT_NEAR(PunchOffset(punch, legs, 1.0f, 12.0f / 110.0f, linear).y, 0.8f, 1e-5f);
}

TEST(PunchLegCount, ScalesWithVibratoAndDurationWithAtLeastTwoLegs) {
    EXPECT_EQ(PunchLegCount(1, 0.15f), 2);
    EXPECT_EQ(PunchLegCount(10, 1.0f), 10);
    EXPECT_EQ(PunchLegCount(10, 0.55f), 5);
    EXPECT_EQ(PunchLegCount(0, 3.0f), 2);
}

}  // namespace
}  // namespace engine
