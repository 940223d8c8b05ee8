/*
 * Checks the mixing of two camera states and the copying of a state onto a real camera. The mix
 * cases work on plain values, while the apply case needs the engine fixture for a game object and
 * its Camera. Together they follow a state from being blended by weight to being placed in the
 * scene.
 */
#include "engine/vcam/camera_state.h"

#include "engine/core/scene.h"
#include "engine/math/quaternion.h"
#include "engine/render/camera.h"
#include "tests/support/engine_fixture.h"

using namespace engine;

namespace {

using CameraStateTest = EngineFixture;

// The lens values are field of view, orthographic size, near plane and far plane. They are spaced
// so that a quarter mix is easy to read, such as 40 + 0.25 * 40 = 50.
const CameraState kFrom{{0, 0, 0}, Quaternion::Euler(0, 0, 0), {40, 2, 0.1f, 100}};
const CameraState kTo{{8, -4, 2}, Quaternion::Euler(0, 90, 0), {80, 6, 0.5f, 300}};

TEST(CameraStateMixTest, EndsAreExactAndTheMiddleIsMixed) {
    const CameraState start = MixStates(kFrom, kTo, 0.0f);
    const CameraState end = MixStates(kFrom, kTo, 1.0f);
    EXPECT_EQ(start.position, kFrom.position);
    EXPECT_EQ(start.lens, kFrom.lens);
    EXPECT_EQ(end.position, kTo.position);
    EXPECT_EQ(end.rotation, kTo.rotation);
    EXPECT_EQ(end.lens, kTo.lens);

    const CameraState quarter = MixStates(kFrom, kTo, 0.25f);
    EXPECT_FLOAT_EQ(quarter.position.x, 2.0f);
    EXPECT_FLOAT_EQ(quarter.position.y, -1.0f);
    EXPECT_FLOAT_EQ(quarter.position.z, 0.5f);
    EXPECT_NEAR(Quaternion::Angle(kFrom.rotation, quarter.rotation), 22.5f, 1e-3f);
    EXPECT_NEAR(Quaternion::Angle(quarter.rotation, kTo.rotation), 67.5f, 1e-3f);
    EXPECT_FLOAT_EQ(quarter.lens.fieldOfView, 50.0f);
    EXPECT_FLOAT_EQ(quarter.lens.orthographicSize, 3.0f);
    EXPECT_FLOAT_EQ(quarter.lens.nearClipPlane, 0.2f);
    EXPECT_FLOAT_EQ(quarter.lens.farClipPlane, 150.0f);
}

TEST(CameraStateMixTest, RotationTakesTheShortWayRound) {
    // From 170 to -170 degrees is only 20 degrees when passing through 180. Going the long way,
    // the middle would face 0.
    const CameraState a{{}, Quaternion::Euler(0, 170, 0), {}};
    CameraState b{{}, Quaternion::Euler(0, -170, 0), {}};
    // A quaternion and its negative describe one rotation, so the sign must not change the path
    // taken.
    b.rotation = -b.rotation;  // the same turn written the other way
    const CameraState half = MixStates(a, b, 0.5f);
    EXPECT_NEAR(Quaternion::Angle(half.rotation, Quaternion::Euler(0, 180, 0)), 0.0f, 1e-2f);
}

TEST_F(CameraStateTest, ApplyPlacesTheCameraAndSetsItsLens) {
    GameObject* go = GameObject::Create("camera");
    Camera* camera = go->AddComponent<Camera>();
    ApplyState(kTo, *camera);
    EXPECT_EQ(go->transform().position(), kTo.position);
    EXPECT_NEAR(Quaternion::Angle(go->transform().rotation(), kTo.rotation), 0.0f, 1e-3f);
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 80.0f);
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 6.0f);
    EXPECT_FLOAT_EQ(camera->nearClipPlane(), 0.5f);
    EXPECT_FLOAT_EQ(camera->farClipPlane(), 300.0f);
}

}  // namespace
