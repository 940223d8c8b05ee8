/*
 * Checks a body that puts the camera a set distance behind its target, measured along the camera's
 * own view. The cases call PositionCamera directly on a state and compare the position it leaves
 * there. The first also applies that state to a real camera to see where the target lands on
 * screen.
 */
#include "engine/vcam/framing_body.h"

#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "tests/engine/vcam/vcam_test_support.h"
#include "tests/support/engine_fixture.h"

using namespace engine;
using namespace vcam_test;

namespace {

using FramingBodyTest = EngineFixture;

TEST_F(FramingBodyTest, StandsTheCameraDistanceBehindTheTargetAlongItsOwnView) {
    const glm::quat turned = Quaternion::Euler(30, 45, 0);
    const glm::vec3 target(1, 2, 3);
    auto* body = GameObject::Create("cam")->AddComponent<FramingBody>();
    body->cameraDistance = 10.0f;
    // The starting position is far off, so any influence of it on the result would show.
    CameraState state{{100, 100, 100}, turned, {}};
    body->PositionCamera(state, *MakeTarget(target, {0, -90, 0}));

    // Its own rotation is kept, whichever way the target faces.
    EXPECT_EQ(state.rotation, turned);
    ExpectNear(state.position, target - (turned * glm::vec3(0, 0, 1)) * 10.0f);

    // So a camera placed there sees the target in the middle of the screen, 10 away.
    GameObject* go = GameObject::Create("camera");
    Camera* camera = go->AddComponent<Camera>();
    ApplyState(state, *camera);
    ExpectNear(camera->WorldToScreenPoint(target),
               {Screen::width() / 2.0f, Screen::height() / 2.0f, 10.0f}, 1e-3f);
}

TEST_F(FramingBodyTest, DistanceTracksZoomAndNeverGoesPastTheTarget) {
    auto* body = GameObject::Create("cam")->AddComponent<FramingBody>();
    const Transform* target = MakeTarget({0, 0, 0});
    // With no turn the camera looks along +Z, so behind is -Z. A distance of -3 counts as 0, which
    // leaves the camera on the target and not in front of it.
    for (const auto& [distance, expectedZ] : {std::pair{10.0f, -10.0f}, std::pair{12.0f, -12.0f},
                                              std::pair{0.0f, 0.0f}, std::pair{-3.0f, 0.0f}}) {
        body->cameraDistance = distance;
        CameraState state;
        body->PositionCamera(state, *target);
        ExpectNear(state.position, {0, 0, expectedZ});
    }
}

}  // namespace
