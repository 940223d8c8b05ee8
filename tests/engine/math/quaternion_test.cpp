/*
 * Fixes the rotation conventions by turning known vectors and comparing where they land. Angles
 * are in degrees, and Euler angles apply roll about Z, then pitch about X, then yaw about Y.
 * Rotations are compared through ExpectSameRotation, because two quaternions with opposite signs
 * mean the same turn. Degenerate inputs, such as zero vectors or a forward parallel to up, must
 * still give a usable rotation.
 */
#include "engine/math/quaternion.h"

#include <gtest/gtest.h>

#include "engine/math/vector3.h"

namespace engine {
namespace {

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// q and -q are the same rotation.
void ExpectSameRotation(const glm::quat& a, const glm::quat& b) {
    // For unit quaternions the dot product is the cosine of half the angle between them, so its
    // size is 1 when they agree. The tolerance of 1e-5 lets through a difference of about half a
    // degree; exact directions are checked with ExpectNear.
    EXPECT_NEAR(std::fabs(glm::dot(a, b)), 1.0f, 1e-5f)
        << "(" << a.w << "," << a.x << "," << a.y << "," << a.z << ") vs (" << b.w << "," << b.x
        << "," << b.y << "," << b.z << ")";
}

// These three signs are the convention that the other tests build on: yaw turns forward to the
// right, pitch tips it down, and roll leans up to the left.
TEST(Quaternion, PositiveTurnsGoRightDownAndLeft) {
    ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3::Forward, Vector3::Right);
    ExpectNear(Quaternion::Euler(90, 0, 0) * Vector3::Forward, Vector3::Down);
    ExpectNear(Quaternion::Euler(0, 0, 90) * Vector3::Up, Vector3::Left);
}

TEST(Quaternion, EulerAppliesRollThenPitchThenYaw) {
    const glm::quat q = Quaternion::Euler(30, 40, 50);
    // A quaternion product applies its right-hand factor first, so reading from the right gives
    // roll, pitch, yaw.
    const glm::quat expected = Quaternion::AngleAxis(40, Vector3::Up) *
                               Quaternion::AngleAxis(30, glm::vec3(1, 0, 0)) *
                               Quaternion::AngleAxis(50, Vector3::Forward);
    ExpectSameRotation(q, expected);
    // Concretely: roll 90 leaves forward alone, pitch 90 then points it down, yaw cannot move
    // a vertical vector.
    ExpectNear(Quaternion::Euler(90, 90, 90) * Vector3::Forward, Vector3::Down);
    // Up: roll 90 takes it left, pitch about X keeps it, yaw 90 takes left to forward.
    ExpectNear(Quaternion::Euler(90, 90, 90) * Vector3::Up, Vector3::Forward);
}

// The pitches stay within 90 degrees of level, with 300 and 275 standing for -60 and -85. Beyond
// that the same rotation comes back as different numbers, so comparing the angles directly would
// fail.
TEST(Quaternion, EulerAnglesRoundTrip) {
    const glm::vec3 cases[] = {{0, 0, 0},   {10, 20, 30}, {80, 350, 5}, {300, 45, 270},
                               {0, 180, 0}, {45, 0, 0},   {0, 0, 359},  {275, 120, 10}};
    for (const glm::vec3& angles : cases) {
        SCOPED_TRACE(testing::Message() << angles.x << " " << angles.y << " " << angles.z);
        const glm::vec3 back = Quaternion::EulerAngles(Quaternion::Euler(angles));
        ExpectSameRotation(Quaternion::Euler(back), Quaternion::Euler(angles));
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(back[i], 0.0f);
            // The upper limit is excluded: a full turn must be reported as 0.
            EXPECT_LT(back[i], 360.0f);
        }
        ExpectNear(back, angles, 2e-3f);
    }
}

TEST(Quaternion, EulerAnglesUnfoldsPitchBeyondVertical) {
    // Pitch 120 is pitch 60 seen after a half turn of yaw and roll.
    const glm::quat q = Quaternion::Euler(120, 0, 0);
    const glm::vec3 back = Quaternion::EulerAngles(q);
    // Both forms send forward to about (0, -0.87, -0.5): pitch 60 gives z = 0.5, and the half turn
    // of yaw flips its sign.
    ExpectNear(back, glm::vec3(60, 180, 180), 2e-3f);
    ExpectSameRotation(Quaternion::Euler(back), q);
}

TEST(Quaternion, LookRotationPointsForwardAndKeepsUp) {
    const glm::vec3 directions[] = {Vector3::Forward, Vector3::Right, Vector3::Back,
                                    {1, 2, 3},        {-4, 0.5f, 2},  {0, -1, 0.01f}};
    for (const glm::vec3& direction : directions) {
        SCOPED_TRACE(testing::Message() << direction.x << " " << direction.y << " " << direction.z);
        // The factor 3 shows that the direction need not have unit length.
        const glm::quat q = Quaternion::LookRotation(direction * 3.0f);
        ExpectNear(q * Vector3::Forward, glm::normalize(direction));
        const glm::vec3 up = q * Vector3::Up;
        // Forward alone leaves the roll open; this check and the two after it settle the up
        // direction.
        EXPECT_NEAR(glm::dot(up, glm::normalize(direction)), 0.0f, 1e-5f);
        // The turned up lies in the plane of world up and forward, on world up's side.
        EXPECT_NEAR(glm::dot(up, glm::cross(Vector3::Up, direction)), 0.0f, 1e-4f);
        EXPECT_GT(up.y, 0.0f);
    }
    ExpectSameRotation(Quaternion::LookRotation(Vector3::Forward), glm::identity<glm::quat>());
    ExpectSameRotation(Quaternion::LookRotation(Vector3::Right), Quaternion::Euler(0, 90, 0));
}

// Left is already at right angles to forward, so the turned up must match it exactly instead of
// being tilted to fit.
TEST(Quaternion, LookRotationHonoursACustomUp) {
    const glm::quat q = Quaternion::LookRotation(Vector3::Forward, Vector3::Left);
    ExpectNear(q * Vector3::Forward, Vector3::Forward);
    ExpectNear(q * Vector3::Up, Vector3::Left);
}

TEST(Quaternion, LookRotationDegenerateInputsStayFinite) {
    ExpectSameRotation(Quaternion::LookRotation(glm::vec3(0)), glm::identity<glm::quat>());
    // Forward parallel to up makes their cross product zero, so no side direction follows from it.
    // The roll is then arbitrary, and just the forward direction is checked.
    for (const glm::vec3& direction : {Vector3::Up, Vector3::Down}) {
        const glm::quat q = Quaternion::LookRotation(direction * 2.0f);
        ExpectNear(q * Vector3::Forward, direction);
    }
    ExpectNear(Quaternion::LookRotation(Vector3::Forward, glm::vec3(0)) * Vector3::Forward,
               Vector3::Forward);
}

TEST(Quaternion, AngleAxisAndAngle) {
    // An axis of length 5 must act like a unit one, and a zero axis gives no rotation.
    ExpectSameRotation(Quaternion::AngleAxis(90, glm::vec3(0, 5, 0)), Quaternion::Euler(0, 90, 0));
    ExpectSameRotation(Quaternion::AngleAxis(30, glm::vec3(0)), glm::identity<glm::quat>());
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Euler(0, 10, 0), Quaternion::Euler(0, 70, 0)), 60.0f,
                1e-3f);
    EXPECT_NEAR(Quaternion::Angle(glm::identity<glm::quat>(), Quaternion::Euler(0, 180, 0)), 180.0f,
                1e-3f);
    // Takes the short way across 0: 20 degrees, not 340.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Euler(0, 350, 0), Quaternion::Euler(0, 10, 0)), 20.0f,
                1e-3f);
    // Exactly zero is required, so rounding that leaves the dot product slightly off 1 must not
    // show up as a tiny angle.
    EXPECT_EQ(Quaternion::Angle(Quaternion::Euler(5, 6, 7), Quaternion::Euler(5, 6, 7)), 0.0f);
}

}  // namespace
}  // namespace engine
