#include "game/autoplay/block_watch.h"

#include "game/foundation/data_manager.h"
#include "game/progression/resources_data.h"
#include "tests/game/blocks/block_fixture.h"

namespace {

class BlockWatchTest : public BlockFixture {
protected:
    BlockWatchTest() {
        MakeHud();
        items.Items.push_back(definition);
        auto resources = ResourcesData::Load();
        EXPECT_TRUE(resources) << resources.Error().message;
        resourcesData = std::make_unique<ResourcesData>(std::move(*resources));
        DataManager::Initialize(nullptr, resourcesData.get(), nullptr, &items, nullptr);
        engine::GameObject::Create("Resources")->AddComponent<ResourcesManager>();
        // 1,000 voxels: under 2 % is 19 or fewer.
        engine::TemplateRegistry::Get().Register(engine::ObjectTemplate{
            "TenBlock", [](engine::GameObject& root) {
                root.AddComponentWith<DestructibleCube>([](DestructibleCube& c) {
                    c.resolution = 10;
                    c._CanAutoStart = true;
                });
            }});
        spawner = engine::GameObject::Create("Spawner")->AddComponentWith<CubeSpawner>(
            [&](CubeSpawner& s) {
                s._VoxlandBlock = engine::TemplateRegistry::Get().Find("TenBlock");
                s._PowerModeSlider = meter;
            });
        watch = engine::GameObject::Create("Watch")->AddComponent<autoplay::BlockWatch>();
        Frames(10);
    }
    ~BlockWatchTest() override {
        DataManager::Initialize(nullptr, nullptr, nullptr, nullptr, nullptr);
    }

    // Takes all but `left` voxels of the block by hand, then one more with a hit.
    void LeaveOnly(int left) {
        DestructibleCube* block = spawner->CurrentBlock();
        for (int i = 0; i < 1000 && block->voxels->count() > left + 1; ++i)
            if (block->voxels->At(i))
                pools->BackToPool(block->voxels->Take(i), ePoolItem::CubeCreator);
        block->RecountRemainingVoxels();
        int last = 999;
        while (!block->voxels->At(last)) --last;
        block->DestroyVoxelsAt(block->voxels->At(last)->transform().position(), 0.001f);
        ASSERT_EQ(block->voxels->count(), left);
    }

    ItemsData items;
    std::unique_ptr<ResourcesData> resourcesData;
    CubeSpawner* spawner = nullptr;
    autoplay::BlockWatch* watch = nullptr;
};

TEST_F(BlockWatchTest, TimesTheStandUnderTwoPercentAndTheWaitForTheNextBlock) {
    LeaveOnly(20);  // 2 % exactly: not under
    Frames(30);
    EXPECT_EQ(watch->RemnantSeconds(), 0.0);
    LeaveOnly(19);
    Frames(60);
    EXPECT_NEAR(watch->RemnantSeconds(), 1.0, 1.5 / 60);
    EXPECT_NEAR(watch->LongestRemnantSeconds(), 1.0, 1.5 / 60);

    DestructibleCube* block = spawner->CurrentBlock();
    block->DestroyVoxelsAt({0, 0, 0}, 5.f);  // the rest at once: the block pays
    EXPECT_EQ(watch->RemnantSeconds(), 0.0);
    EXPECT_TRUE(watch->waitsForNextBlock().empty());
    Frames(1);  // the next block's three batches: 334 now, 667 in the next frame, then 1,000
    EXPECT_TRUE(watch->waitsForNextBlock().empty());
    Frames(1);
    ASSERT_EQ(watch->waitsForNextBlock().size(), 1u);
    EXPECT_NEAR(watch->waitsForNextBlock()[0], 2.0 / 60, 1e-4);

    const std::string summary = autoplay::BlockWatchSummary(*watch);
    EXPECT_NE(summary.find("longest stand with under 2 % of a block's voxels left: 1.0 s"),
              std::string::npos)
        << summary;
    EXPECT_NE(summary.find("while the player could throw: 1.0 s"), std::string::npos) << summary;
    EXPECT_NE(summary.find("next block shown after a block's end: median 0.033 s, longest 0.033 s "
                           "(1 blocks, 0 after more than 0.3 s)"),
              std::string::npos)
        << summary;
    // Seen a frame late here, the hit having come between two frames.
    ASSERT_EQ(watch->waitsAfterTheLastStandingPart().size(), 1u);
    EXPECT_GT(watch->waitsAfterTheLastStandingPart()[0], 0.0);
    EXPECT_LE(watch->waitsAfterTheLastStandingPart()[0], 2.0 / 60 + 1e-4);
}

// A block whose last voxels fall away has stopped standing when they let go: the player's
// wait for the next block runs from then, though the block ends only when they have fallen.
TEST_F(BlockWatchTest, TheWaitAsSeenRunsFromWhenTheLastStandingPartFellAway) {
    LeaveOnly(2);
    DestructibleCube* block = spawner->CurrentBlock();
    int last = 999;
    while (!block->voxels->At(last)) --last;
    block->DestroyVoxelsAt(block->voxels->At(last)->transform().position(), 0.001f);
    ASSERT_TRUE(block->fallingAway());
    Frames(120);  // it falls below the play area, the block pays and the next one shows
    ASSERT_EQ(watch->waitsForNextBlock().size(), 1u);
    ASSERT_EQ(watch->waitsAfterTheLastStandingPart().size(), 1u);
    EXPECT_LT(watch->waitsForNextBlock()[0], 0.05);
    EXPECT_GT(watch->waitsAfterTheLastStandingPart()[0], 0.5);
    EXPECT_NE(autoplay::BlockWatchSummary(*watch).find("1 after more than 0.3 s"),
              std::string::npos);
}

// A new target ends the stand; the time the player could not throw, tired or in a menu, is
// told apart.
TEST_F(BlockWatchTest, ANewTargetEndsTheStandAndTimeWithoutThrowsIsToldApart) {
    EXPECT_NE(autoplay::BlockWatchSummary(*watch).find(
                  "no block stood with under 2 % of its voxels left"),
              std::string::npos);
    LeaveOnly(5);
    Frames(30);
    Player::Instance()->PlayerTired();
    Frames(60);
    Player::Instance()->PlayerRecovered();
    Frames(30);
    GameManager::Instance()->PauseTheGame();  // a menu screen open
    Frames(30);
    GameManager::Instance()->ResumeTheGame();
    spawner->SetNewTarget(0);
    Frames(90);
    EXPECT_EQ(watch->RemnantSeconds(), 0.0);
    EXPECT_NEAR(watch->LongestRemnantSeconds(), 2.5, 1.5 / 60);
    EXPECT_NEAR(watch->LongestRemnantAwakeSeconds(), 1.0, 1.5 / 60);
}

}  // namespace
