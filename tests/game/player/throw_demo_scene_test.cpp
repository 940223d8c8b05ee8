/*
 * Loads the throw demo scene and sends one tap through the input system, to see that the tap is
 * reported once and the block loses voxels.
 */
#include "game/player/throw_demo_scene.h"

#include "engine/core/scene.h"
#include "game/blocks/destructible_cube.h"
#include "tests/game/player/player_scene.h"

namespace {

class ThrowDemoSceneTest : public PlayerFixture {};

TEST_F(ThrowDemoSceneTest, ATapThroughTheInputButtonKnocksVoxelsOut) {
    player_demo::RegisterThrowDemoScene(engine);
    engine.scenes().LoadSceneImmediate(player_demo::kThrowDemoScene);
    // At 50 a frame, 512 voxels take 11 frames, which leaves 4 to spare.
    Frames(15);  // 512 voxels at 50 a frame
    auto* block = engine::FindObjectOfType<DestructibleCube>();
    ASSERT_NE(block, nullptr);
    const int before = block->getRemianingVoxels();
    // The tap is given in screen coordinates, so a point in the world is projected through the
    // main camera.
    const glm::vec3 screen = engine::Camera::main()->WorldToScreenPoint({0, 0.8f, -0.8f});
    int taps = 0;
    auto token = InputManager::OnMouseClicked.Subscribe([&] { ++taps; });
    engine::Input::PushTap({screen.x, screen.y});
    Frames(120);
    InputManager::OnMouseClicked.Unsubscribe(token);
    EXPECT_EQ(taps, 1);
    EXPECT_LT(block->getRemianingVoxels(), before);
    EXPECT_EQ(log.CountContaining("no object template"), 0);
}

}  // namespace
