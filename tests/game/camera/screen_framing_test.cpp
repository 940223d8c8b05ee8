/*
 * Checks that ScreenFraming blends a camera between a tall and a wide shot by the aspect ratio of
 * the screen. The fixture starts upright at 540 x 960 with two shots that differ in position,
 * target and field of view. Tests resize the screen, run a frame and read the camera.
 */
#include "game/camera/screen_framing.h"

#include "engine/core/screen.h"
#include "tests/support/game_fixture.h"

namespace {

class ScreenFramingTest : public GameFixture {
protected:
    ScreenFramingTest() {
        engine::Screen::SetSize(540, 960);
        engine::GameObject* go = engine::GameObject::Create("camera");
        vcam = go->AddComponent<engine::VirtualCamera>();
        framing = go->AddComponentWith<ScreenFraming>([&](ScreenFraming& f) {
            f.camera = vcam;
            f.tall = {{0.f, 3.f, -5.f}, {0.f, 0.f, 0.f}, 50.f};
            f.wide = {{2.f, 2.f, -4.f}, {0.f, 1.f, 0.f}, 40.f};
        });
        Frame();
    }
    // The screen size is shared by the whole process, so it is put back for the tests that follow.
    ~ScreenFramingTest() override { engine::Screen::SetSize(540, 960); }

    engine::VirtualCamera* vcam = nullptr;
    ScreenFraming* framing = nullptr;
};

TEST_F(ScreenFramingTest, TheShapeRunsFromTallToWideOnALogScale) {
    // The share is log(aspect / (9/16)) / log((16/9) / (9/16)), held between 0 and 1. For 0.75
    // that is 0.288 / 1.151 = 0.25, and a square lands exactly in the middle.
    const std::pair<float, float> cases[] = {
        {9.f / 16.f, 0.f}, {0.3f, 0.f},       {1.f, 0.5f},
        {16.f / 9.f, 1.f}, {21.f / 9.f, 1.f}, {0.75f, 0.25f},
    };
    for (const auto& [aspect, share] : cases)
        EXPECT_NEAR(ScreenFraming::WideShare(aspect), share, 0.01f) << aspect;
}

// The shot follows the screen: the tall one on a phone held upright, the wide one on a window
// in landscape, and it moves as soon as the window changes shape.
TEST_F(ScreenFramingTest, TheCameraTakesTheShotOfTheScreensShapeWheneverItChanges) {
    EXPECT_EQ(vcam->transform().position(), glm::vec3(0.f, 3.f, -5.f));
    EXPECT_FLOAT_EQ(vcam->lens.fieldOfView, 50.f);
    // From (0, 3, -5) the way to the origin is (0, -3, 5); a dot product of 1 means the camera
    // looks along it.
    EXPECT_NEAR(glm::dot(vcam->transform().forward(), glm::normalize(glm::vec3(0.f, -3.f, 5.f))),
                1.f, 1e-5f);
    engine::Screen::SetSize(1280, 720);
    Frame();
    EXPECT_EQ(vcam->transform().position(), glm::vec3(2.f, 2.f, -4.f));
    EXPECT_FLOAT_EQ(vcam->lens.fieldOfView, 40.f);
    // A square has a share of 0.5, halfway between 50 and 40 degrees and between x = 0 and x = 2.
    engine::Screen::SetSize(800, 800);
    Frame();
    EXPECT_NEAR(vcam->lens.fieldOfView, 45.f, 0.01f);
    EXPECT_NEAR(vcam->transform().position().x, 1.f, 1e-4f);
}

}  // namespace
