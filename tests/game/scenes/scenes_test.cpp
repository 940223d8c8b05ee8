/*
 * Loads the real scenes and checks what stands in them: the loader's handover to the game scene,
 * the managers and data bound by then, and the bursts of a won challenge. The scenes must be
 * registered before one is loaded by its index. Loading the loader is only the start, as the game
 * scene becomes active at the end of a later frame. The last test checks the shipped data without
 * loading a scene.
 */
#include "game/scenes/scenes.h"

#include <glm/geometric.hpp>

#include "engine/render/particle_burst.h"
#include "engine/vcam/virtual_camera.h"
#include "game/blocks/cube_spawner.h"
#include "game/camera/camera_manager.h"
#include "game/challenges/timer_challenge.h"
#include "game/foundation/data_manager.h"
#include "game/rewards/resources_manager.h"
#include "game/services/pool_manager.h"
#include "tests/support/game_fixture.h"

namespace {

using ScenesTest = GameFixture;

TEST_F(ScenesTest, LoaderStartsTheKitAndLoadsTheGameSceneWhenReady) {
    int idleRaised = 0;
    engine::Subscriptions subs;
    // Subscribed before any scene loads, so an Idle raised during start-up is counted too. The
    // comparison adds 1 for Idle and 0 for other states.
    subs.Add(GameManager::OnGameStateChange,
             [&](GameStates s) { idleRaised += s == GameStates::Idle; });
    scenes::RegisterScenes(engine);
    engine.scenes().LoadSceneImmediate(scenes::kLoaderScene);
    EXPECT_EQ(engine.scenes().activeBuildIndex(), scenes::kLoaderScene);
    Frame();  // the kit reports ready during this frame; the load happens at its end
    EXPECT_EQ(engine.scenes().activeBuildIndex(), scenes::kGameScene);
    // The loader's own object must not outlive the change of scene.
    EXPECT_EQ(engine::GameObject::Find("SceneLoader"), nullptr);
    EXPECT_FALSE(GameManager::IsInstanceNull());
    EXPECT_FALSE(PoolManager::IsInstanceNull());
    // The definitions were bound before the resources manager copied them.
    ASSERT_NE(DataManager::GetItemsData(), nullptr);
    ASSERT_NE(DataManager::GetWeaponData(), nullptr);
    ASSERT_NE(DataManager::GetPowerData(), nullptr);
    ASSERT_NE(DataManager::GetGameData(), nullptr);
    EXPECT_EQ(ResourcesManager::resourcesData, DataManager::GetResourcesData());
    // Two null pointers would also compare equal, so the check above needs this one beside it.
    EXPECT_NE(ResourcesManager::resourcesData, nullptr);
    // Start-up has to announce Idle exactly once; a second announcement would run every listener
    // again.
    EXPECT_EQ(idleRaised, 1);
    // The camera manager chose the view of the current state before the first game frame.
    Frame();
    ASSERT_FALSE(CameraManager::IsInstanceNull());
    auto* blockCamera = engine::GameObject::Find("Block Camera");
    ASSERT_NE(blockCamera, nullptr);
    EXPECT_EQ(blockCamera->GetComponent<engine::VirtualCamera>()->priority, 1);
    EXPECT_NE(CameraManager::Instance()->CurrentShake(), nullptr);
    EXPECT_EQ(log.CountContaining("GameState:"), 0);
    EXPECT_EQ(log.CountContaining("[Singleton] An instance"), 0);  // every manager was placed
}

// A won challenge plays the bursts placed round the block; until then they stay still.
TEST_F(ScenesTest, AWonChallengePlaysTheBurstsRoundTheBlock) {
    scenes::RegisterScenes(engine);
    engine.scenes().LoadSceneImmediate(scenes::kLoaderScene);
    // One frame is enough for the handover; the others let the game scene run before its objects
    // are used.
    Frames(3);
    ASSERT_EQ(engine.scenes().activeBuildIndex(), scenes::kGameScene);
    TimerChallenge& challenge = *TimerChallenge::Instance();
    ASSERT_FALSE(challenge._AllCompeteParticle.empty());
    const glm::vec3 block = CubeSpawner::Instance()->transform().position();
    for (const engine::Ref<engine::ParticleBurst>& burst : challenge._AllCompeteParticle) {
        ASSERT_TRUE(burst);
        EXPECT_FALSE(burst->isPlaying());
        EXPECT_LT(glm::distance(burst->transform().position(), block), 2.f);
    }
    // The challenge has to be running before the blocks are raised, for it is the running
    // challenge that counts them towards its target.
    challenge.TimerChallengeClicked();
    // Raises the event directly, once for each block of the target, so the win does not depend on
    // breaking real blocks.
    for (int i = 0; i < challenge.GetTargetToDestroyValue(); ++i)
        CubeSpawner::OnBlockDestroyed.Raise();
    Frames(3);
    EXPECT_FALSE(challenge.IsInChallengeMode());
    // The same bursts that were still above must now play, all of them and not just the first.
    for (const engine::Ref<engine::ParticleBurst>& burst : challenge._AllCompeteParticle) {
        EXPECT_TRUE(burst->isPlaying());
        EXPECT_GT(burst->aliveCount(), 0);
    }
}

TEST_F(ScenesTest, ShippedDataAssetsLoad) {
    // The check returns a description of a problem, or nullopt when it finds none.
    EXPECT_EQ(scenes::CheckDataAssets(), std::nullopt);
}

}  // namespace
