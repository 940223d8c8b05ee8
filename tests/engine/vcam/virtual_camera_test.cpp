/*
 * Checks how a virtual camera computes its state for a frame. UpdateState starts from the camera's
 * own transform and lens, the body and the look-at target move and turn that transform, and offset
 * and noise go into the returned state only. The result is held for the frame, so a test that
 * changes its setup calls Frame() before it asks again. The last test covers the static list of
 * enabled cameras and their stamps.
 */
#include "engine/vcam/virtual_camera.h"

#include "engine/vcam/camera_noise.h"
#include "engine/vcam/framing_body.h"
#include "engine/vcam/offset_extension.h"
#include "tests/engine/vcam/vcam_test_support.h"
#include "tests/support/engine_fixture.h"

using namespace engine;
using namespace vcam_test;

namespace {

using VirtualCameraTest = EngineFixture;

TEST_F(VirtualCameraTest, WithoutStagesTheStateIsItsOwnPlacementAndLens) {
    VirtualCamera* vcam = MakeVirtualCamera("cam", {1, 2, 3}, 0, {10, 20, 0});
    vcam->lens.fieldOfView = 35.0f;
    const CameraState& state = vcam->UpdateState(1.0f / 60.0f);
    EXPECT_EQ(state.position, glm::vec3(1, 2, 3));
    ExpectSameTurn(state.rotation, Quaternion::Euler(10, 20, 0));
    EXPECT_EQ(state.lens.fieldOfView, 35.0f);
}

TEST_F(VirtualCameraTest, BodyNeedsAFollowTargetAndMovesTheCamerasTransform) {
    VirtualCamera* vcam = MakeVirtualCamera("cam", {0, 0, 0});
    vcam->gameObject().AddComponent<FramingBody>()->cameraDistance = 4.0f;
    EXPECT_EQ(vcam->UpdateState(0.0f).position, glm::vec3(0, 0, 0));

    // UpdateState computes once per frame and has already run above, so a new frame is needed for
    // the follow target to count.
    Frame();
    vcam->SetFollow(MakeTarget({0, 1, 10}));
    // The unturned camera looks along +Z, so 4 behind a target at z = 10 is z = 10 - 4 = 6, with x
    // and y taken from the target.
    ExpectNear(vcam->UpdateState(0.0f).position, {0, 1, 6});
    ExpectNear(vcam->transform().position(), {0, 1, 6});

    // A disabled body is skipped.
    Frame();
    vcam->GetComponent<FramingBody>()->SetEnabled(false);
    vcam->transform().SetPosition({5, 5, 5});
    ExpectNear(vcam->UpdateState(0.0f).position, {5, 5, 5});
}

TEST_F(VirtualCameraTest, DestroyedTargetsReadAsNone) {
    VirtualCamera* vcam = MakeVirtualCamera("cam", {0, 0, 0});
    Transform* target = MakeTarget({0, 0, 5});
    vcam->SetFollow(target);
    vcam->SetLookAt(target);
    EXPECT_EQ(vcam->Follow(), target);
    Destroy(&target->gameObject());
    Frame();
    EXPECT_EQ(vcam->Follow(), nullptr);
    EXPECT_EQ(vcam->LookAt(), nullptr);
}

TEST_F(VirtualCameraTest, LookAtTurnsTheCameraTowardsItsTarget) {
    VirtualCamera* vcam = MakeVirtualCamera("cam", {0, 0, 0});
    vcam->SetLookAt(MakeTarget({5, 0, 5}));
    const CameraState& state = vcam->UpdateState(0.0f);
    // Rotation times +Z is the camera's forward. From the origin towards {5, 0, 5} that is about
    // {0.707, 0, 0.707}.
    ExpectNear(state.rotation * glm::vec3(0, 0, 1), glm::normalize(glm::vec3(1, 0, 1)));
    ExpectSameTurn(vcam->transform().rotation(), state.rotation);
}

TEST_F(VirtualCameraTest, NoiseAndOffsetLieOnTopOfTheBodyWithoutMovingTheTransform) {
    VirtualCamera* vcam = MakeVirtualCamera("cam", {0, 0, 0}, 0, {0, 90, 0});
    vcam->gameObject().AddComponent<FramingBody>()->cameraDistance = 3.0f;
    vcam->gameObject().AddComponent<OffsetExtension>()->offset = {0, 1, -2};
    CameraNoise* noise = vcam->gameObject().AddComponent<CameraNoise>();
    noise->profile.position[1] = {{2.0f, 0.5f}};
    vcam->SetFollow(MakeTarget({0, 0, 0}));

    const CameraState& state = vcam->UpdateState(0.1f);
    // The body puts the camera 3 behind the target along +X (its forward), the offset pulls
    // it 2 further back and 1 up, and the noise moves it along its up.
    const float wobble = noise->PositionOffset().y;
    // With a wobble of 0 the next check would pass even if the noise had no effect.
    EXPECT_NE(wobble, 0.0f);
    ExpectNear(state.position, {-5, 1 + wobble, 0});
    ExpectNear(vcam->transform().position(), {-3, 0, 0});
}

TEST_F(VirtualCameraTest, StateIsComputedOncePerFrame) {
    VirtualCamera* vcam = MakeVirtualCamera("cam", {0, 0, 0});
    CameraNoise* noise = vcam->gameObject().AddComponent<CameraNoise>();
    noise->profile.position[0] = {{3.0f, 1.0f}};
    const glm::vec3 first = vcam->UpdateState(0.1f).position;
    EXPECT_EQ(vcam->UpdateState(0.1f).position, first);
    // Two calls with 0.1 moved the noise clock once; a second computation would have left it at
    // 0.2.
    EXPECT_DOUBLE_EQ(noise->noiseTime(), 0.1f);
    Frame();
    EXPECT_NE(vcam->UpdateState(0.1f).position, first);
}

TEST_F(VirtualCameraTest, EnablingRegistersTheCameraAndStampsIt) {
    VirtualCamera* a = MakeVirtualCamera("a", {0, 0, 0});
    VirtualCamera* b = MakeVirtualCamera("b", {0, 0, 0});
    // The list is static, so an exact count holds only if no camera of an earlier test is still
    // registered.
    EXPECT_EQ(VirtualCamera::enabledCameras().size(), 2u);
    EXPECT_GT(b->activationStamp(), a->activationStamp());

    a->gameObject().SetActive(false);
    EXPECT_EQ(VirtualCamera::enabledCameras().size(), 1u);
    a->gameObject().SetActive(true);
    // Enabling again gives a new stamp, so a overtakes b although it was made first.
    EXPECT_GT(a->activationStamp(), b->activationStamp());
    DestroyImmediate(&b->gameObject());
    ASSERT_EQ(VirtualCamera::enabledCameras().size(), 1u);
    EXPECT_EQ(VirtualCamera::enabledCameras()[0], a);
}

}  // namespace
