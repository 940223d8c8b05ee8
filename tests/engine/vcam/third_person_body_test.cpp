/*
 * Checks a body that hangs the camera from the target's shoulder: out to the side, up an arm, then
 * back by the camera distance. Rig builds the same proportions for the tests, which call
 * PositionCamera and compare the position left in the state. The cases turn the target, pitch it,
 * and change the distance.
 */
#include "engine/vcam/third_person_body.h"

#include "tests/engine/vcam/vcam_test_support.h"
#include "tests/support/engine_fixture.h"

using namespace engine;
using namespace vcam_test;

namespace {

using ThirdPersonBodyTest = EngineFixture;

ThirdPersonBody* Rig(float cameraDistance = 2.0f) {
    auto* body = GameObject::Create("cam")->AddComponent<ThirdPersonBody>();
    body->shoulderOffset = {0.5f, -0.4f, 0.0f};
    // The arm's 0.4 cancels the shoulder's -0.4, so the camera is level with a target that is not
    // pitched.
    body->verticalArmLength = 0.4f;
    body->cameraDistance = cameraDistance;
    return body;
}

TEST_F(ThirdPersonBodyTest, SitsBehindTheShoulderAndTurnsWithTheTarget) {
    struct Case {
        glm::vec3 targetEuler;
        glm::vec3 expected;
    };
    // Facing +Z: right of, level with and 2 behind the target. Turned to face +X, the same rig
    // swings round: the right shoulder is then towards -Z and behind is -X.
    for (const Case& c : {Case{{0, 0, 0}, {0.5f, 0, -2}}, Case{{0, 90, 0}, {-2, 0, -0.5f}}}) {
        const Transform* target = MakeTarget({0, 0, 0}, c.targetEuler);
        CameraState state;
        Rig()->PositionCamera(state, *target);
        ExpectNear(state.position, c.expected);
        ExpectSameTurn(state.rotation, target->rotation());
    }
}

TEST_F(ThirdPersonBodyTest, PitchSwingsTheArmButNotTheShoulder) {
    const Transform* target = MakeTarget({3, 1, 0}, {30, 0, 0});
    CameraState state;
    Rig()->PositionCamera(state, *target);
    const glm::quat pitch = target->rotation();
    // The target has no yaw, so the shoulder offset is added unturned. Only the arm and the
    // distance take the pitch.
    const glm::vec3 shoulder = glm::vec3(3, 1, 0) + glm::vec3(0.5f, -0.4f, 0.0f);
    ExpectNear(state.position,
               shoulder + pitch * glm::vec3(0, 0.4f, 0) - pitch * glm::vec3(0, 0, 2));
}

TEST_F(ThirdPersonBodyTest, DistanceMovesTheCameraStraightBack) {
    const Transform* target = MakeTarget({0, 0, 0}, {0, 90, 0});
    CameraState a;
    CameraState b;
    Rig(2.0f)->PositionCamera(a, *target);
    Rig(5.0f)->PositionCamera(b, *target);
    // Subtracting the two removes the shared shoulder and arm, leaving the 3 extra units behind a
    // target that faces +X.
    ExpectNear(b.position - a.position, {-3, 0, 0});
}

}  // namespace
