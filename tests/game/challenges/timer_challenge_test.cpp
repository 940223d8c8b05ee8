/*
 * Checks the rules of the timed challenge: its target, the time each block adds, winning, failing
 * and the timer text. Blocks are destroyed through the fixture and time moves only with frames, so
 * a test decides exactly when the challenge notices a change.
 */
#include "game/challenges/timer_challenge.h"

#include "tests/game/challenges/challenge_fixture.h"

namespace {

TEST_F(TimerChallengeTest, TheTargetGrowsWithTheWinsOnThisBlockLevel) {
    // The target is 10 + 20 * wins, so two wins ask for 50 blocks.
    for (const auto& [wins, target] : {std::pair{0, 10}, std::pair{1, 30}, std::pair{2, 50}}) {
        challenge->SetBlockChallengeData(wins);
        EXPECT_EQ(challenge->GetTargetToDestroyValue(), target) << wins;
    }
    StorageManager::Instance()->SetTargetBlockLevel(3);  // another level, its own counter
    EXPECT_EQ(challenge->GetTargetToDestroyValue(), 10);
}

TEST_F(TimerChallengeTest, TheLastBlockWinsOnTheNextFrameAndUnlocksTheNextBlock) {
    std::vector<bool> states;
    auto token =
        TimerChallenge::OnChallegedStateChanged.Subscribe([&](bool on) { states.push_back(on); });
    challenge->TimerChallengeClicked();
    EXPECT_EQ(Shown(), "Challenge Started");
    DestroyBlocks(10);
    // The tenth block only adds its second; the win is decided in the frame update, so the
    // challenge is still on here.
    EXPECT_TRUE(challenge->IsInChallengeMode());
    EXPECT_EQ(Shown(), "1sec Added");
    // The clock starts at 30 seconds, and ten blocks add one each.
    EXPECT_FLOAT_EQ(challenge->currentTimer, 40.f);
    Frame();
    // The event is static and the callback writes to a local vector, so it must be removed before
    // the test ends.
    TimerChallenge::OnChallegedStateChanged.Unsubscribe(token);
    EXPECT_FALSE(challenge->IsInChallengeMode());
    EXPECT_EQ(Shown(), "New Item Unlocked");
    EXPECT_TRUE(items.IsItemUnlock(ItemType::Stone));
    EXPECT_FALSE(items.IsItemUnlock(ItemType::Iron));
    EXPECT_EQ(challenge->BlockChallengeData(), 1);
    EXPECT_EQ(challenge->_DestroyedText->text(), "10 destroyed");
    EXPECT_EQ(states, (std::vector<bool>{true, false}));
}

TEST_F(TimerChallengeTest, RunningOutOfTimeFailsAndKeepsTheWins) {
    challenge->TimerChallengeClicked();
    DestroyBlocks(9);
    // Nine blocks make 30 + 9 = 39 seconds at 60 frames each; the five extra frames absorb
    // rounding.
    Frames(39 * 60 + 5);
    EXPECT_FALSE(challenge->IsInChallengeMode());
    EXPECT_EQ(Shown(), "Failed");
    EXPECT_EQ(challenge->BlockChallengeData(), 0);
    EXPECT_EQ(challenge->_TimerText->text(), "0.0 sec");
}

TEST_F(TimerChallengeTest, TimerTextsRoundToOneDecimal) {
    challenge->TimerChallengeClicked();
    // The frame takes off 1/60 second before the text is written, which leaves 0.04 to show. The
    // second value leaves 29.96, which rounds up to 30.0 where cutting off would give 29.9.
    challenge->currentTimer = 0.04f + 1.f / 60.f;
    Frame();
    EXPECT_EQ(challenge->_TimerText->text(), "0.0 sec");
    challenge->currentTimer = 29.96f + 1.f / 60.f;
    Frame();
    EXPECT_EQ(challenge->_TimerText->text(), "30.0 sec");
}

}  // namespace
