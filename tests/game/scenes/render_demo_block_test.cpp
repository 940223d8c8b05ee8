/*
 * Checks a cube of voxels that can be dug away by direct calls or by taps on the screen. Each test
 * builds a block of a chosen resolution, removes voxels and compares the count left, the voxel
 * grid and the number of registered renderers. Taps are queued on the input and take effect when
 * the next frame runs. The last test needs no block, since it looks only at the colour function.
 */
#include "game/scenes/render_demo_block.h"

#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "tests/support/game_fixture.h"

namespace {

using scenes::RenderDemoBlock;

class RenderDemoBlockTest : public GameFixture {
protected:
    // The screen size is what makes Centre() the middle, 270 by 480. The camera stands on the low
    // z side, so the layer z = 0 is the one that faces it.
    RenderDemoBlockTest() {
        engine::Screen::SetSize(540, 960);
        engine::ui::EventSystem::Current();
        auto* cam = engine::GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->transform().SetPosition({0.f, 0.f, -5.f});
        cam->AddComponent<engine::Camera>();
    }
    // With a cube size of 1 a voxel's edge is 1 / resolution, 0.25 at resolution 4, so the tiny
    // radius reaches no neighbour's centre. Build is called here, so the voxels exist as soon as
    // the block is returned.
    RenderDemoBlock* MakeBlock(int resolution) {
        auto* go = engine::GameObject::Create("DemoBlock");
        auto* b = go->AddComponentWith<RenderDemoBlock>([&](RenderDemoBlock& d) {
            d.resolution = resolution;
            d.cubeSize = 1.f;
            d.destructionRadius = 0.01f;  // one voxel at a time
        });
        b->Build();
        return b;
    }
    // Counts the renderers in the registry, so a hidden voxel must be absent from it and not
    // merely invisible.
    size_t Drawn() { return engine.Service<engine::RenderRegistry>().rendererCount(); }
    // The centre of the screen, where the block's middle shows.
    static glm::vec2 Centre() { return {270.f, 480.f}; }
};

TEST_F(RenderDemoBlockTest, EnclosedVoxelsAreNotDrawnAndComeBackWhenUncovered) {
    RenderDemoBlock* block = MakeBlock(4);
    EXPECT_EQ(block->remaining(), 64);
    EXPECT_EQ(Drawn(), 64u - 8u) << "the 2 × 2 × 2 core is hidden";
    EXPECT_TRUE(block->At(1, 1, 1)->occluded());
    EXPECT_FALSE(block->At(0, 1, 1)->occluded());

    // Knock out (0, 1, 1): its inner neighbour (1, 1, 1) sees daylight.
    const float s = 0.25f, o = 0.5f - s * 0.5f;
    // The voxel's centre is index * s - o on each axis, with o = 0.375: (0, 1, 1) lies at (-0.375,
    // -0.125, -0.125) from the block's middle.
    EXPECT_EQ(block->RemoveAround(glm::vec3(0.f * s - o, 1.f * s - o, 1.f * s - o), 0.01f), 1);
    EXPECT_EQ(block->At(0, 1, 1), nullptr);
    EXPECT_FALSE(block->At(1, 1, 1)->occluded());
    EXPECT_TRUE(block->At(1, 2, 1)->occluded()) << "still enclosed";
    Frame();  // the removed voxel is destroyed at the end of the frame
    // One renderer went with the removed voxel and one came with the uncovered neighbour, so the
    // total stays at 56.
    EXPECT_EQ(Drawn(), 56u - 1u + 1u);
    EXPECT_EQ(block->remaining(), 63);
}

TEST_F(RenderDemoBlockTest, APressOnTheBlockThroughTheInputKnocksOutTheVoxelInFront) {
    // An odd resolution puts a voxel, index 2 of 0 to 4, right on the line through the screen's
    // centre; an even one would put an edge there.
    RenderDemoBlock* block = MakeBlock(5);
    engine::Input::PushTap(Centre());
    Frame();
    EXPECT_EQ(block->remaining(), 124);
    EXPECT_EQ(block->At(2, 2, 0), nullptr) << "the middle voxel of the face towards the camera";
    EXPECT_NE(block->At(2, 2, 1), nullptr);
    EXPECT_FALSE(block->At(2, 2, 1)->occluded());
    EXPECT_NE(engine::GameObject::Find("HitNumber"), nullptr) << "a floating number";

    engine::Input::PushTap(Centre());
    Frame();
    EXPECT_EQ(block->At(2, 2, 1), nullptr) << "the next press digs deeper";
    engine::Input::PushTap({5.f, 5.f});  // the corner of the screen shows sky
    Frame();
    // 125 less the two voxels hit; the tap in the corner took none.
    EXPECT_EQ(block->remaining(), 123);
}

TEST_F(RenderDemoBlockTest, APressOnTheUiDoesNotReachTheBlock) {
    RenderDemoBlock* block = MakeBlock(3);
    auto* canvas = engine::GameObject::Create("Canvas")->AddComponent<engine::ui::Canvas>();
    auto* cover = engine::GameObject::Create("Cover", &canvas->transform());
    auto* rt = cover->AddComponent<engine::ui::RectTransform>();
    // Anchors from corner to corner with no extra size stretch the cover over the whole canvas, so
    // the tap at the centre must land on it.
    rt->SetAnchors({0.f, 0.f}, {1.f, 1.f});
    rt->SetSizeDelta({0.f, 0.f});
    cover->AddComponent<engine::ui::Image>();
    Frame();
    engine::Input::PushTap(Centre());
    Frame();
    EXPECT_EQ(block->remaining(), 27);
}

TEST_F(RenderDemoBlockTest, AnEmptyBlockBuildsItselfAgainASecondLater) {
    RenderDemoBlock* block = MakeBlock(2);
    // The farthest voxel centres are about 0.43 from the middle, so a radius of 5 clears all 8 in
    // one call.
    EXPECT_EQ(block->RemoveAround(block->transform().position(), 5.f), 8);
    EXPECT_EQ(block->remaining(), 0);
    // At 60 frames a second this is half a second, too early; the 40 frames after it bring the
    // total to about 1.17 s, past the delay.
    Frames(30);
    EXPECT_EQ(block->remaining(), 0);
    Frames(40);
    EXPECT_EQ(block->remaining(), 8);
    Frame();
    EXPECT_EQ(Drawn(), 8u) << "the old voxels are gone, the new ones drawn";
}

TEST_F(RenderDemoBlockTest, ColoursKeepTheirSixteenPixelPatternAtAnyResolution) {
    // Each coarse cell covers four fine ones on an axis, and the offsets 3, 1 and 2 pick different
    // places inside it: x = 5 becomes 23, and 23 / 4 is 5 again.
    for (int x = 0; x < 16; x += 5)
        for (int y = 0; y < 16; y += 3)
            for (int z = 0; z < 16; z += 7)
                EXPECT_EQ(RenderDemoBlock::CellColor(x, y, z, 16),
                          RenderDemoBlock::CellColor(4 * x + 3, 4 * y + 1, 4 * z + 2, 64));
    // Grass on top, never on the bottom row.
    const engine::Color top = RenderDemoBlock::CellColor(3, 15, 3, 16);
    const engine::Color bottom = RenderDemoBlock::CellColor(3, 0, 3, 16);
    EXPECT_GT(top.g, top.r);
    EXPECT_LE(bottom.g, bottom.r);
}

}  // namespace
