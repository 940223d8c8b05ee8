/*
 * Checks how a bot run is brought to its end. FinishAutoplayRun lands the rewards still in flight,
 * leaves a last progress row that includes them, writes the report if a folder is set and returns
 * a summary, which is empty when there is no bot.
 */
#include "game/autoplay/autoplay_run.h"

#include "game/autoplay/progress_recorder.h"
#include "game/rewards/resources_manager.h"
#include "game/rewards/reward.h"
#include "tests/game/autoplay/autoplay_scene.h"
#include "tests/support/scratch_dir.h"

namespace {

class AutoplayRunTest : public AutoplaySceneFixture {};

TEST_F(AutoplayRunTest, RewardsInTheAirLandBeforeTheLastRow) {
    Play(1);
    // With the bot stopped, the balance can come only from the reward sent next.
    bot->SetEnabled(false);
    // The 5 and the 10 multiply to the 50 that must land.
    Reward::SendReward(ResourceType::Bill, 5, 10, glm::vec3(0.f), true, true);
    Frame();
    ASSERT_EQ(ResourcesManager::AvailableAmount(ResourceType::Bill), 0) << "still flying";
    const std::string summary = autoplay::FinishAutoplayRun();
    // A search from the end that may start only at position 0 is a test for a prefix.
    EXPECT_EQ(summary.rfind("autoplay: ", 0), 0u) << summary;
    EXPECT_EQ(ResourcesManager::AvailableAmount(ResourceType::Bill), 50);
    const auto* recorder = engine::FindObjectOfType<autoplay::ProgressRecorder>();
    ASSERT_NE(recorder, nullptr);
    EXPECT_EQ(recorder->samples().back().balance[0], 50);
    EXPECT_EQ(recorder->samples().back().credited[0], 50);
    Play(2);
    EXPECT_EQ(ResourcesManager::AvailableAmount(ResourceType::Bill), 50) << "no icon lands twice";
}

TEST_F(AutoplayRunTest, WritesTheReportWhenAFolderWasGiven) {
    engine::testing::ScratchDir dir;
    // The folder does not exist yet, so writing the report has to create it.
    autoplay::Settings().reportDir = (dir.Path() / "report").string();
    Play(2);
    const std::string summary = autoplay::FinishAutoplayRun();
    EXPECT_NE(summary.find("report written to "), std::string::npos) << summary;
    EXPECT_TRUE(std::filesystem::exists(dir.Path() / "report" / "timeline.csv"));
    EXPECT_TRUE(std::filesystem::exists(dir.Path() / "report" / "progress.svg"));
}

TEST_F(AutoplayRunTest, WithoutTheBotThereIsNothingToSay) {
    autoplay::Settings().enabled = false;
    engine.scenes().LoadSceneImmediate(scenes::kGameScene);
    EXPECT_EQ(autoplay::FinishAutoplayRun(), "");
}

}  // namespace
