#include "game/autoplay/challenge_odds.h"

#include <gtest/gtest.h>

namespace {

using autoplay::ChallengeOdds;

// Blocks every `every` seconds from 0.
ChallengeOdds Steady(int blocks, double every) {
    ChallengeOdds odds;
    for (int i = 0; i < blocks; ++i) odds.BlockDestroyed(i * every);
    return odds;
}

TEST(ChallengeOdds, NoPaceBeforeEnoughBlocks) {
    const ChallengeOdds odds = Steady(ChallengeOdds::kMinBlocks - 1, 2.0);
    EXPECT_EQ(odds.SecondsPerBlock(10), 0);
    EXPECT_FALSE(odds.ExpectWin(1, 30, 10));
}

TEST(ChallengeOdds, PaceIsTakenOverTheRecentWindowOnly) {
    ChallengeOdds odds;
    for (int i = 0; i < 20; ++i) odds.BlockDestroyed(i * 10.0);  // slow at first
    for (int i = 1; i <= ChallengeOdds::kWindow; ++i) odds.BlockDestroyed(190.0 + i * 2.0);
    EXPECT_DOUBLE_EQ(odds.SecondsPerBlock(190.0 + ChallengeOdds::kWindow * 2.0), 2.0);
}

TEST(ChallengeOdds, ALongWaitSinceTheLastBlockSlowsThePace) {
    const ChallengeOdds odds = Steady(8, 2.0);  // last block at 14 s
    EXPECT_DOUBLE_EQ(odds.SecondsPerBlock(15), 2.0);
    EXPECT_DOUBLE_EQ(odds.SecondsPerBlock(24), 10.0);
}

TEST(ChallengeOdds, WinsWhenThePaceBeatsTheGrowingClockWithMargin) {
    // 10 blocks against 30 s + 9 s of bonus: 39 s, of which 80 % may be used.
    EXPECT_TRUE(Steady(8, 3.0).ExpectWin(10, 30, 21));     // 30 s needed
    EXPECT_FALSE(Steady(8, 3.2).ExpectWin(10, 30, 22.4));  // 32 s needed: over 31.2
    EXPECT_FALSE(Steady(8, 1.0).ExpectWin(0, 30, 7));
}

TEST(ChallengeOdds, RestartForgetsThePace) {
    ChallengeOdds odds = Steady(10, 1.0);
    odds.Restart();
    EXPECT_EQ(odds.blocksSeen(), 0);
    EXPECT_EQ(odds.SecondsPerBlock(10), 0);
}

}  // namespace
