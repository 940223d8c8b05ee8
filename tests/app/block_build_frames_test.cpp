#include "app/block_build_frames.h"

#include "tests/game/scenes/game_scene_fixture.h"

namespace {

using BlockBuildFramesTest = GameSceneFixture;

// The frames of a build: the one the last block ends in (the next is placed), the one adding
// its second batch and the one showing it; not the frames of a block standing, nor those of
// the scene's first block, built while the scene starts.
TEST_F(BlockBuildFramesTest, TheFramesFromABlocksEndToTheNextOnesShowingCount) {
    app::BlockBuildFrames frames;
    auto frame = [&](auto&& during) {
        frames.Before();
        during();
        Frame();
        return frames.After();
    };
    engine.scenes().LoadSceneImmediate(scenes::kGameScene);  // its first block is building
    ASSERT_FALSE(CubeSpawner::Instance()->CurrentBlock()->IsBuilt());
    EXPECT_FALSE(frame([] {}));
    EXPECT_FALSE(frame([] {}));
    ASSERT_TRUE(CubeSpawner::Instance()->CurrentBlock()->IsBuilt());
    EXPECT_FALSE(frame([] {}));
    DestructibleCube* block = CubeSpawner::Instance()->CurrentBlock();
    EXPECT_TRUE(frame([&] { block->DestroyVoxelsAt(block->transform().position(), 5.f); }));
    EXPECT_FALSE(CubeSpawner::Instance()->CurrentBlock()->IsBuilt());
    EXPECT_TRUE(frame([] {}));
    EXPECT_TRUE(CubeSpawner::Instance()->CurrentBlock()->IsBuilt());
    EXPECT_FALSE(frame([] {}));
}

}  // namespace
