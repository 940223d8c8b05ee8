/*
 * Checks the strength and direction of an impulse as plain functions of its age in seconds.
 * Envelope gives the strength through rise, hold and fall, and Displacement swings along the
 * velocity within that strength. Both must be exactly zero once the duration has passed.
 */
#include "engine/vcam/impulse_definition.h"

#include <cmath>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

using namespace engine;

namespace {

TEST(ImpulseDefinitionTest, EnvelopeRisesHoldsFallsAndEndsAtExactlyZero) {
    // Rise 0.1, hold 0.2 and fall 0.4 put full strength between 0.1 and 0.3 s and the end at 0.7
    // s.
    const ImpulseDefinition shape{1.0f, 10.0f, 0.1f, 0.2f, 0.4f};
    EXPECT_FLOAT_EQ(shape.duration(), 0.7f);
    EXPECT_EQ(shape.Envelope(-0.01f), 0.0f);
    EXPECT_EQ(shape.Envelope(0.0f), 0.0f);
    EXPECT_NEAR(shape.Envelope(0.05f), 0.5f, 1e-5f);
    EXPECT_EQ(shape.Envelope(0.1f), 1.0f);
    EXPECT_EQ(shape.Envelope(0.25f), 1.0f);
    float previous = 1.0f;
    for (float t = 0.3f; t < 0.7f; t += 0.01f) {
        const float e = shape.Envelope(t);
        EXPECT_LE(e, previous);
        previous = e;
    }
    EXPECT_LT(previous, 0.01f);
    EXPECT_EQ(shape.Envelope(0.7f), 0.0f);
    EXPECT_EQ(shape.Envelope(5.0f), 0.0f);
}

TEST(ImpulseDefinitionTest, MissingPhasesAreSkipped) {
    // No attack: full strength at once. Negative times count as nothing.
    const ImpulseDefinition kick{1.0f, 10.0f, 0.0f, -1.0f, 0.5f};
    EXPECT_FLOAT_EQ(kick.duration(), 0.5f);
    EXPECT_EQ(kick.Envelope(0.0f), 1.0f);
    EXPECT_NEAR(kick.Envelope(0.25f), 0.5f, 1e-5f);
    const ImpulseDefinition nothing{1.0f, 10.0f, 0.0f, 0.0f, 0.0f};
    // With no length at all the impulse is already over at time 0, so the end wins over starting
    // at full strength.
    EXPECT_EQ(nothing.Envelope(0.0f), 0.0f);
}

TEST(ImpulseDefinitionTest, ShakesAlongTheVelocityWithinTheEnvelope) {
    const ImpulseDefinition shape{2.0f, 10.0f, 0.0f, 0.2f, 0.4f};
    // Its length is 0.5, so with amplitude 2 the swing can reach at most 1.
    const glm::vec3 velocity(0.3f, 0.4f, 0.0f);
    EXPECT_EQ(shape.Displacement(velocity, 0.0f), glm::vec3(0.0f));
    bool moved = false;
    for (float t = 0.0f; t < 0.6f; t += 0.013f) {
        const glm::vec3 d = shape.Displacement(velocity, t);
        // The cross product is zero only when the displacement lies along the velocity.
        EXPECT_NEAR(glm::length(glm::cross(d, velocity)), 0.0f, 1e-6f);
        EXPECT_LE(glm::length(d), 2.0f * 0.5f * shape.Envelope(t) + 1e-6f);
        moved = moved || glm::length(d) > 0.5f;
    }
    EXPECT_TRUE(moved);
    EXPECT_EQ(shape.Displacement(velocity, 0.6f), glm::vec3(0.0f));
}

}  // namespace
