/*
 * Checks that reward icons still in the air when the game ends or changes scene are credited and
 * saved. Each run plays the game on a store in a scratch folder, sends ten icons, leaves while
 * they fly, and lets go of the store without saving. The test then opens the same folder again and
 * reads the balance, so only what reached the disk counts.
 */
#include "game/rewards/in_flight_reward_saver.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/io/paths.h"
#include "engine/prefs/open_preference_store.h"
#include "engine/prefs/prefs.h"
#include "game/foundation/data_manager.h"
#include "game/foundation/game_manager.h"
#include "game/rewards/flying_ui_coin.h"
#include "game/rewards/reward.h"
#include "game/scenes/scenes.h"
#include "tests/support/scratch_dir.h"

namespace {

constexpr const char* kBillKey = "ResourceAmountBill";

// Counts flying icons only; one that exists but has not started its flight adds 0.
int IconsInFlight() {
    int n = 0;
    for (auto* c : engine::FindObjectsOfType<FlyingUiCoin>()) n += c->inFlight();
    return n;
}

// One start of the game on a store file in `dir`: plays the game scene, pays ten icons of 7,
// lets them leave, then ends the way `leave` says while they are still in the air.
void PlayAndLeaveMidFlight(const std::filesystem::path& dir,
                           const std::function<void(engine::Engine&)>& leave) {
    engine::Prefs::Install(engine::OpenPreferenceStore(dir).store);
    {
        // The block ends the engine before the store is taken away below, so whatever is saved
        // during shutdown still has a store to go to.
        engine::Engine engine;
        scenes::RegisterScenes(engine);
        engine.scenes().LoadSceneImmediate(scenes::kLoaderScene);
        for (int i = 0; i < 5; ++i) engine.Frame(1.f / 60.f);
        ASSERT_EQ(engine.scenes().activeBuildIndex(), scenes::kGameScene);
        Reward::SendReward(ResourceType::Bill, 7, 10, glm::vec3(0.f), true, true);
        for (int i = 0; i < 20; ++i) engine.Frame(1.f / 60.f);
        ASSERT_EQ(IconsInFlight(), 10);
        // The balance is still 0 here, so the 70 found later, 10 icons of 7, can only come from
        // leaving.
        ASSERT_EQ(engine::Prefs::GetFloat(kBillKey, 0.f), 0.f) << "credited only on arrival";
        leave(engine);
    }
    // No save here: the game must have saved on its own before it let go.
    engine::Prefs::Install(nullptr);
    // These statics outlive the engine and would otherwise reach the next test.
    GameManager::isGamePause = false;
    DataManager::Initialize(nullptr, nullptr, nullptr, nullptr, nullptr);
}

struct LeaveCase {
    const char* name;
    std::function<void(engine::Engine&)> leave;
};

class InFlightRewardSaverTest : public ::testing::TestWithParam<LeaveCase> {
protected:
    InFlightRewardSaverTest() { engine::Paths::SetAssetRoot(CLEAVE_SOURCE_DIR "/assets"); }
    engine::testing::ScratchDir dir;
    engine::LogCapture log;
};

TEST_P(InFlightRewardSaverTest, IconsStillFlyingAreInTheStoreAtTheNextStart) {
    PlayAndLeaveMidFlight(dir.Path(), GetParam().leave);
    // Exactly one line: a second one would mean the icons were credited twice.
    EXPECT_EQ(log.Count("credited 10 reward icons still in flight"), 1);

    auto reopened = engine::OpenPreferenceStore(dir.Path());
    ASSERT_EQ(reopened.status, engine::PrefsStoreStatus::Persistent) << reopened.problem;
    EXPECT_EQ(reopened.store->GetFloat(kBillKey, 0.f), 70.f);
}

INSTANTIATE_TEST_SUITE_P(
    Leaving, InFlightRewardSaverTest,
    ::testing::Values(LeaveCase{"Quit", [](engine::Engine&) {}},  // the engine ends with its scope
                      LeaveCase{"SceneChange",
                                [](engine::Engine& e) {
                                    e.scenes().LoadSceneImmediate(scenes::kLoaderScene);
                                    // The engine is still running here, so the scene change itself
                                    // has to end the flights, not the later shutdown.
                                    EXPECT_EQ(IconsInFlight(), 0);
                                }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
