#include "game/blocks/cube_spawner.h"

#include <functional>

#include "engine/core/scene.h"
#include "game/foundation/data_manager.h"
#include "game/persistence/storage_manager.h"
#include "game/progression/resources_data.h"
#include "tests/game/blocks/block_fixture.h"

namespace {

class CubeSpawnerTest : public BlockFixture {
protected:
    CubeSpawnerTest() {
        MakeHud();
        items.Items.push_back(definition);
        ItemsTypes stone = definition;
        stone.name = "Stone";
        stone.resourcesToRecive = {{ResourceType::XP, 3}};  // no Bill entry
        items.Items.push_back(stone);
        auto resources = ResourcesData::Load();
        EXPECT_TRUE(resources) << resources.Error().message;
        resourcesData = std::make_unique<ResourcesData>(std::move(*resources));
        DataManager::Initialize(nullptr, resourcesData.get(), nullptr, &items, nullptr);
        engine::GameObject::Create("Resources")->AddComponent<ResourcesManager>();
        // Small blocks keep the tests quick; the reward rules do not depend on size.
        engine::ObjectTemplate small{
            "SmallBlock", [](engine::GameObject& root) {
                root.AddComponentWith<DestructibleCube>([](DestructibleCube& c) {
                    c.resolution = 2;
                    c._CanAutoStart = true;
                });
            }};
        engine::TemplateRegistry::Get().Register(small);
        spawner = engine::GameObject::Create("Spawner")->AddComponentWith<CubeSpawner>(
            [&](CubeSpawner& s) {
                s._VoxlandBlock = engine::TemplateRegistry::Get().Find("SmallBlock");
                s._PowerModeSlider = meter;
            });
        Frames(2);
    }
    ~CubeSpawnerTest() override {
        DataManager::Initialize(nullptr, nullptr, nullptr, nullptr, nullptr);
    }

    std::vector<FlyingUiCoin*> Flying() {
        std::vector<FlyingUiCoin*> out;
        for (auto* c : engine::FindObjectsOfType<FlyingUiCoin>())
            if (c->inFlight()) out.push_back(c);
        return out;
    }
    float Balance(ResourceType t) { return ResourcesManager::AvailableAmount(t); }

    ItemsData items;
    std::unique_ptr<ResourcesData> resourcesData;
    CubeSpawner* spawner = nullptr;
};

TEST_F(CubeSpawnerTest, FirstStartPlacesBlockZeroAndLabelsItAfterHalfASecond) {
    ASSERT_EQ(spawner->_AllDestructableParts.size(), 1u);
    EXPECT_EQ(bar->_Name->text(), "");
    Frames(30);
    EXPECT_EQ(bar->_Name->text(), "1. Dirt");
    EXPECT_EQ(bar->_PercentageText->text(), "100%");
}

TEST_F(CubeSpawnerTest, ABlockPaysTenBillIconsAndOneXpIconOnArrival) {
    DestructibleCube* block = spawner->CurrentBlock();
    block->DestroyVoxelsAt({0, 0, 0}, 5.f);
    ASSERT_EQ(Flying().size(), 11u);
    EXPECT_EQ(Balance(ResourceType::Bill), 0.f);  // credited only on arrival
    Frames(120);
    EXPECT_EQ(Balance(ResourceType::Bill), 50.f);  // 10 icons of 55 / 10 = 5.5, truncated
    EXPECT_EQ(Balance(ResourceType::XP), 12.f);
    EXPECT_EQ(spawner->_AllDestructableParts.size(), 1u);  // the next block stands
    EXPECT_NE(spawner->CurrentBlock(), block);
}

TEST_F(CubeSpawnerTest, ABlockWithoutBillPaysIconsWorthOne) {
    spawner->SetNewTarget(1);
    Frames(4);
    spawner->CurrentBlock()->DestroyVoxelsAt({0, 0, 0}, 5.f);
    Frames(120);
    EXPECT_EQ(Balance(ResourceType::Bill), 10.f);
    EXPECT_EQ(Balance(ResourceType::XP), 3.f);
}

TEST_F(CubeSpawnerTest, RewardWaitsForEveryPartAndAFallingPartPaysOnceAndDiesOnce) {
    int destroyed = 0;
    engine::Subscriptions subs;
    subs.Add(CubeSpawner::OnBlockDestroyed, [&] { ++destroyed; });
    DestructibleCube* block = spawner->CurrentBlock();
    // Emptying the bottom layer leaves the top layer standing: the block has not ended.
    for (int x = 0; x < 2; ++x)
        for (int z = 0; z < 2; ++z)
            block->DestroyVoxelsAt(block->voxels->At(x, 0, z)->transform().position(), 0.01f);
    ASSERT_EQ(spawner->_AllDestructableParts.size(), 1u);
    EXPECT_EQ(destroyed, 0);
    EXPECT_TRUE(Flying().empty());

    // A part below -5 is reported every frame until its destruction: one payment, one object gone.
    engine::Ref<engine::GameObject> part = &block->gameObject();
    block->transform().SetPosition({0, -6, 0});
    if (auto* body = block->GetComponent<engine::Rigidbody>()) body->SetIsKinematic(true);
    Frames(3);
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(Flying().size(), 11u);
    Frames(30);
    EXPECT_FALSE(part);
    EXPECT_EQ(destroyed, 1);
}

// A block's last voxel does not hang in the air for the player to hunt: it falls away, and
// the block pays when it leaves the play area, as a falling piece does.
TEST_F(CubeSpawnerTest, TheLastLoneVoxelFallsAwayAndTheBlockPaysOnceItLeavesThePlayArea) {
    int destroyed = 0;
    engine::Subscriptions subs;
    subs.Add(CubeSpawner::OnBlockDestroyed, [&] { ++destroyed; });
    DestructibleCube* block = spawner->CurrentBlock();
    // From the far corner back, so what is left stays one piece until (0, 0, 0) stands alone.
    for (int i = 7; i > 0; --i) {
        const Cell c = block->voxels->occupancy().CellOf(i);
        block->DestroyVoxelsAt(block->voxels->At(c.x, c.y, c.z)->transform().position(), 0.01f);
    }
    ASSERT_EQ(spawner->_AllDestructableParts.size(), 1u);
    ASSERT_EQ(block->voxels->count(), 1);
    EXPECT_TRUE(block->fallingAway());
    EXPECT_EQ(destroyed, 0);
    Frames(90);
    EXPECT_EQ(destroyed, 1);
    EXPECT_NE(spawner->CurrentBlock(), block);
    EXPECT_EQ(Flying().size(), 11u);
}

TEST_F(CubeSpawnerTest, SetNewTargetClearsOnePartPerFrameWithoutReward) {
    int changed = 0;
    engine::Subscriptions subs;
    subs.Add(CubeSpawner::OnBlockTypeChanged, [&] { ++changed; });
    DestructibleCube* block = spawner->CurrentBlock();
    // Split it: remove the bottom layer so the top layer is a group of its own.
    block->enableGroupSeparation = false;
    for (int x = 0; x < 2; ++x)
        for (int z = 0; z < 2; ++z)
            block->DestroyVoxelsAt(block->voxels->At(x, 0, z)->transform().position(), 0.01f);
    block->enableGroupSeparation = true;
    MakeCube(2, 1.f, {4, 0, 0});  // a second live part; it registers itself
    ASSERT_EQ(spawner->_AllDestructableParts.size(), 2u);
    spawner->SetNewTarget(1);
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(StorageManager::Instance()->TargetBlockLevel(), 1);
    EXPECT_EQ(spawner->_AllDestructableParts.size(), 1u);  // one part a frame
    Frame();
    EXPECT_EQ(spawner->_AllDestructableParts.size(), 0u);
    Frame();
    Frame();
    EXPECT_EQ(spawner->_AllDestructableParts.size(), 1u);  // the new block registered
    EXPECT_TRUE(Flying().empty());
    EXPECT_EQ(spawner->TargetDefinition()->name, "Stone");
}

// However a new target meets a payout or another selection, one block stands: of the target.
TEST_F(CubeSpawnerTest, ANewTargetNextToAPayoutOrASelectionLeavesOneBlockOfItsType) {
    struct Case {
        const char* name;
        std::function<void()> act;
        const char* standing;
    };
    auto payOut = [this] { spawner->CurrentBlock()->DestroyVoxelsAt({0, 0, 0}, 5.f); };
    const Case cases[] = {
        {"a new target in the frame a block pays out",
         [&] {
             payOut();
             spawner->SetNewTarget(1);
         },
         "Stone"},
        {"a payout in the frame after a new target",
         [&] {
             spawner->SetNewTarget(1);
             Frame();
             payOut();
         },
         "Stone"},
        {"two selections one frame apart",
         [&] {
             spawner->SetNewTarget(1);
             Frame();
             spawner->SetNewTarget(0);
         },
         "Dirt"},
        {"two selections in one frame",
         [&] {
             spawner->SetNewTarget(0);
             spawner->SetNewTarget(1);
         },
         "Stone"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        spawner->SetNewTarget(0);
        Frames(60);
        c.act();
        Frames(60);
        std::vector<DestructibleCube*> standing;
        for (DestructibleCube* part : engine::FindObjectsOfType<DestructibleCube>())
            if (part->voxels) standing.push_back(part);
        EXPECT_EQ(standing.size(), 1u);
        EXPECT_EQ(spawner->_AllDestructableParts.size(), 1u);
        if (standing.size() != 1 || spawner->_AllDestructableParts.size() != 1) continue;
        EXPECT_EQ(standing[0]->BlockData->name, c.standing);
        EXPECT_EQ(spawner->_AllDestructableParts[0].get(), standing[0]);
    }
}

// A part that ends before its first frame stays out of the list, so the block still pays.
TEST_F(CubeSpawnerTest, APartEndedBeforeItsFirstFrameNeverHoldsUpThePayment) {
    int destroyed = 0;
    engine::Subscriptions subs;
    subs.Add(CubeSpawner::OnBlockDestroyed, [&] { ++destroyed; });
    engine::GameObject* go = engine::GameObject::Create("Short-lived part");
    DestructibleCube* part = go->AddComponent<DestructibleCube>();
    part->SetGlobalData(&definition);
    part->DestroyBlock(false);
    Frames(2);  // past the part's first frame
    ASSERT_EQ(spawner->_AllDestructableParts.size(), 1u);
    spawner->CurrentBlock()->DestroyVoxelsAt({0, 0, 0}, 5.f);
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(Flying().size(), 11u);
}

TEST_F(CubeSpawnerTest, TenHitsFillTheMeterAndTheNextChargeNeedsTwenty) {
    GameConfig::ResetInstance();
    engine::Resources::Unload<GameConfig>();
    auto config = std::make_shared<GameConfig>();
    config->CharacterSettings.PlayerSuperPowerMode = 10;
    engine::Resources::Add(config);
    for (int i = 0; i < 9; ++i) {
        spawner->AddPowerMode();
        Frames(15);
    }
    EXPECT_NE(Player::Instance()->PlayerStates(), ePlayerStates::PowerMode);
    spawner->AddPowerMode();
    Frames(15);
    EXPECT_EQ(Player::Instance()->PlayerStates(), ePlayerStates::PowerMode);
    EXPECT_EQ(StorageManager::Instance()->PlayerSuperPowerMode(), 2);
    spawner->AddPowerMode();  // no charge during power mode
    Frames(15);
    // Drain: 100 units at the authored rate per second.
    spawner->_PowerModeDeplite = 100;
    Frames(70);
    EXPECT_EQ(Player::Instance()->PlayerStates(), ePlayerStates::Idle);
    int hits = 0;
    while (Player::Instance()->PlayerStates() != ePlayerStates::PowerMode && hits < 40) {
        spawner->AddPowerMode();
        Frames(15);
        ++hits;
    }
    EXPECT_EQ(hits, 20);
    GameConfig::ResetInstance();
    engine::Resources::Unload<GameConfig>();
}

TEST_F(CubeSpawnerTest, HealthBarShowsOneDecimalWithTiesToEven) {
    Frames(40);  // past the new block's label
    spawner->healthPercentage = 87.25f;
    bar->UpdateCubeHealthBar();
    EXPECT_EQ(bar->_PercentageText->text(), "87.2%");
    Frames(40);
    EXPECT_FLOAT_EQ(bar->_HealthBar->value(), 87.25f);
    EXPECT_FLOAT_EQ(bar->_WhiteHealthbar->value(), 87.25f);
    bar->_HealthBar->SetValue(10);
    spawner->healthPercentage = 20.f;
    bar->UpdateCubeHealthBar();
    Frames(2);
    bar->InitalizedHealthBar("2. Stone");  // stops the animations and resets at once
    Frames(40);
    EXPECT_FLOAT_EQ(bar->_HealthBar->value(), 100.f);
    EXPECT_FLOAT_EQ(bar->_WhiteHealthbar->value(), 100.f);
    EXPECT_EQ(bar->_PercentageText->text(), "100%");
}

}  // namespace
