/*
 * Checks the Vector3 helpers against results worked out by hand: axis constants, distance,
 * stepping, projection and angle. Rounded results are compared within a tolerance, while cases
 * that should give back an input or a constant are compared exactly. Zero vectors and coincident
 * points are fed in too, and have to give finite answers.
 */
#include "engine/math/vector3.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(Vector3, AxesMatchTheTransformConvention) {
    EXPECT_EQ(Vector3::Right, glm::vec3(1, 0, 0));
    EXPECT_EQ(Vector3::Up, glm::vec3(0, 1, 0));
    EXPECT_EQ(Vector3::Forward, glm::vec3(0, 0, 1));
    EXPECT_EQ(Vector3::Left, -Vector3::Right);
    EXPECT_EQ(Vector3::Down, -Vector3::Up);
    EXPECT_EQ(Vector3::Back, -Vector3::Forward);
}

TEST(Vector3, Distance) {
    EXPECT_FLOAT_EQ(Vector3::Distance({1, 2, 3}, {4, 6, 3}), 5.0f);
    EXPECT_EQ(Vector3::Distance({1, 2, 3}, {1, 2, 3}), 0.0f);
}

TEST(Vector3, MoveTowardsStepsWithoutOvershooting) {
    // The gap is 5 long, so a step of 1 covers a fifth of it: 3/5 and 4/5.
    ExpectNear(Vector3::MoveTowards({0, 0, 0}, {0, 3, 4}, 1.0f), {0, 0.6f, 0.8f});
    EXPECT_EQ(Vector3::MoveTowards({0, 0, 0}, {0, 3, 4}, 5.0f), glm::vec3(0, 3, 4));
    EXPECT_EQ(Vector3::MoveTowards({0, 0, 0}, {0, 3, 4}, 50.0f), glm::vec3(0, 3, 4));
    // With no gap there is no direction to normalise; the point itself must come back, not NaN.
    EXPECT_EQ(Vector3::MoveTowards({1, 1, 1}, {1, 1, 1}, 0.0f), glm::vec3(1, 1, 1));
}

TEST(Vector3, ProjectOnPlaneRemovesTheNormalPart) {
    ExpectNear(Vector3::ProjectOnPlane({1, 2, 3}, {0, 5, 0}), {1, 0, 3});
    const glm::vec3 normal = glm::normalize(glm::vec3(1, 1, 0));
    // The normal is three times too long, so its length must cancel out.
    const glm::vec3 flat = Vector3::ProjectOnPlane({2, 0, 1}, normal * 3.0f);
    EXPECT_NEAR(glm::dot(flat, normal), 0.0f, 1e-6f);
    ExpectNear(flat, {1, -1, 1});
    ExpectNear(Vector3::ProjectOnPlane({1, 2, 3}, glm::vec3(0)), {1, 2, 3});
}

TEST(Vector3, ProjectKeepsTheNormalPart) {
    // The dot product is -6, over a squared length of 4 gives -1.5, times -2 gives 3.
    ExpectNear(Vector3::Project({1, 2, 3}, {0, 0, -2}), {0, 0, 3});
    ExpectNear(Vector3::Project({1, 2, 3}, glm::vec3(0)), {0, 0, 0});
}

TEST(Vector3, AngleIsUnsignedInDegrees) {
    EXPECT_NEAR(Vector3::Angle(Vector3::Forward, Vector3::Right), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector3::Angle(Vector3::Forward, Vector3::Back), 180.0f, 1e-4f);
    EXPECT_NEAR(Vector3::Angle({1, 0, 0}, {1, 1, 0}), 45.0f, 1e-4f);
    EXPECT_EQ(Vector3::Angle({0, 0, 0}, {1, 0, 0}), 0.0f);
}

}  // namespace
}  // namespace engine
