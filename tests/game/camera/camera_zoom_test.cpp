/*
 * Checks which part of a virtual camera CameraZoom moves and what it counts as the unzoomed
 * distance. ZoomFixture builds cameras with a chosen body, offset and follow target, and reads
 * back the distance and the offset. The parameterised suite runs one zoom for each arrangement.
 * The plain tests cover the return to the base distance and the moment at which that base is read.
 */
#include "game/camera/camera_zoom.h"

#include <string>

#include "engine/core/scene.h"
#include "tests/support/game_fixture.h"

namespace {

enum class Stage { Framing, ThirdPerson, OffsetOnly, None };

// One row of the table: the camera to build, the zoom to apply and the values expected afterwards.
struct ZoomCase {
    std::string name;
    Stage stage;
    bool follow;
    float zoom;
    float expectedDistance;  // of the body, when there is one
    float expectedOffsetZ;
};

class ZoomFixture : public GameFixture {
protected:
    engine::VirtualCamera* Make(Stage stage, bool follow) {
        engine::GameObject* go = engine::GameObject::Create("vcam");
        auto* vcam = go->AddComponent<engine::VirtualCamera>();
        if (stage == Stage::Framing) go->AddComponent<engine::FramingBody>()->cameraDistance = 10;
        if (stage == Stage::ThirdPerson)
            go->AddComponent<engine::ThirdPersonBody>()->cameraDistance = 4;
        // Every camera but the bare one carries an offset, so the fall-back order shows.
        if (stage != Stage::None) go->AddComponent<engine::OffsetExtension>();
        // The follow target decides whether a body is used at all: without one the zoom falls
        // through to the offset, even when a body is present.
        if (follow) vcam->SetFollow(&engine::GameObject::Create("target")->transform());
        return vcam;
    }
    static float BodyDistance(engine::VirtualCamera* vcam) {
        if (auto* f = vcam->GetComponent<engine::FramingBody>()) return f->cameraDistance;
        if (auto* t = vcam->GetComponent<engine::ThirdPersonBody>()) return t->cameraDistance;
        // A distance of -1 stands for a camera without a body, which is what the OffsetOnly and
        // None rows expect.
        return -1.f;
    }
    static float OffsetZ(engine::VirtualCamera* vcam) {
        auto* o = vcam->GetComponent<engine::OffsetExtension>();
        return o ? o->offset.z : 0.f;
    }
};

class CameraZoomTest : public ZoomFixture, public ::testing::WithParamInterface<ZoomCase> {};

TEST_P(CameraZoomTest, ZoomGoesToTheFirstStageThatApplies) {
    const ZoomCase& c = GetParam();
    engine::VirtualCamera* vcam = Make(c.stage, c.follow);
    CameraZoom zoom(CameraZoomSetting{}, vcam);
    // Initialize has to come before ManualZoom, because it reads the base distance that the zoom
    // is added to.
    zoom.Initialize();
    zoom.ManualZoom(c.zoom);
    EXPECT_FLOAT_EQ(BodyDistance(vcam), c.expectedDistance);
    EXPECT_FLOAT_EQ(OffsetZ(vcam), c.expectedOffsetZ);
    // The state depends on the zoom value alone, so even the bare camera with nothing to move
    // turns Busy.
    EXPECT_EQ(zoom.CurrentState(), c.zoom != 0.f ? eCamState::Busy : eCamState::Idle);
}

// A body adds the zoom to its distance, so 10 with a zoom of -3 gives 7. The offset takes it with
// the sign turned, so a zoom of 3 gives z = -3. In each row at most one of the two moves, and the
// other keeps its starting value.
INSTANTIATE_TEST_SUITE_P(
    Stages, CameraZoomTest,
    ::testing::Values(
        ZoomCase{"FramingFollowing", Stage::Framing, true, 2.f, 12.f, 0.f},
        ZoomCase{"FramingCloser", Stage::Framing, true, -3.f, 7.f, 0.f},
        ZoomCase{"ThirdPersonFollowing", Stage::ThirdPerson, true, 2.f, 6.f, 0.f},
        ZoomCase{"OffsetOnly", Stage::OffsetOnly, false, 3.f, -1.f, -3.f},
        ZoomCase{"FramingWithoutTargetUsesOffset", Stage::Framing, false, 3.f, 10.f, -3.f},
        ZoomCase{"ThirdPersonWithoutTargetUsesOffset", Stage::ThirdPerson, false, 1.5f, 4.f, -1.5f},
        ZoomCase{"NoStageOnlyTheState", Stage::None, true, 2.f, -1.f, 0.f}),
    [](const auto& info) { return info.param.name; });

class CameraZoomBaseTest : public ZoomFixture {};

TEST_F(CameraZoomBaseTest, ZoomZeroReturnsToTheBaseDistanceAndIdle) {
    engine::VirtualCamera* vcam = Make(Stage::Framing, true);
    CameraZoom zoom(CameraZoomSetting{}, vcam);
    zoom.Initialize();
    EXPECT_FLOAT_EQ(zoom.CurrentDistance(), 10.f);
    zoom.ManualZoom(2.f);
    EXPECT_EQ(zoom.CurrentState(), eCamState::Busy);
    // Zoom is measured from the base and not from the last distance: 10 + 2 = 12, then 10 + 0 =
    // 10.
    zoom.ManualZoom(0.f);
    EXPECT_FLOAT_EQ(BodyDistance(vcam), 10.f);
    EXPECT_EQ(zoom.CurrentState(), eCamState::Idle);
}

TEST_F(CameraZoomBaseTest, BaseDistancePrefersTheFramingBodyAndIsTakenAtInitialize) {
    engine::VirtualCamera* vcam = Make(Stage::Framing, true);
    vcam->gameObject().AddComponent<engine::ThirdPersonBody>()->cameraDistance = 4;
    CameraZoom zoom(CameraZoomSetting{}, vcam);
    EXPECT_FLOAT_EQ(zoom.CurrentDistance(), 0.f);
    // Changing the distance after construction tells the two moments apart: 8 can only have been
    // read by Initialize, and the 4 of the third-person body loses to it.
    vcam->GetComponent<engine::FramingBody>()->cameraDistance = 8;
    zoom.Initialize();
    EXPECT_FLOAT_EQ(zoom.CurrentDistance(), 8.f);
}

}  // namespace
