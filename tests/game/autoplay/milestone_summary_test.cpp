/*
 * Checks the text made from a list of milestones and the last progress sample. The sample supplies
 * the time played and the totals in the opening line, while the milestones supply the dated lines
 * below it.
 */
#include "game/autoplay/milestone_summary.h"

#include <gtest/gtest.h>

namespace {

using autoplay::Milestone;
using autoplay::MilestoneKind;

TEST(MilestoneSummary, LinesComeInTimeOrderWithWhatWasReached) {
    autoplay::ProgressSample last;
    last.time = 600;
    last.blocksDestroyed = 80;
    last.upgradesBought = 1;
    last.chestsOpened = 3;
    last.challengesWon = 1;
    // Deliberately out of order. The two entries at 410 s come out in the order they have here,
    // the win before the unlock.
    const std::vector<Milestone> milestones{
        {95.5, MilestoneKind::FirstChest, "Common"},  {12.34, MilestoneKind::FirstBlock, ""},
        {410, MilestoneKind::ChallengeWon, "Dirt"},   {410, MilestoneKind::Unlock, "Stone"},
        {40, MilestoneKind::FirstUpgrade, "Stamina"},
    };
    // Times are cut to one decimal, 12.34 becoming 12.3, and a count of 1 takes the singular.
    EXPECT_EQ(autoplay::MilestoneSummary(milestones, last),
              "autoplay: 600.0 s played: 80 blocks destroyed, 1 upgrade bought, 3 chests opened, "
              "1 challenge won\n"
              "first block destroyed at 12.3 s\n"
              "first upgrade bought at 40.0 s (Stamina)\n"
              "first chest opened at 95.5 s (Common)\n"
              "challenge won on Dirt at 410.0 s\n"
              "Stone unlocked at 410.0 s\n");
}

TEST(MilestoneSummary, WhatWasNotReachedIsSaid) {
    autoplay::ProgressSample last;
    last.time = 30;
    const std::string text =
        autoplay::MilestoneSummary({{20, MilestoneKind::FirstBlock, ""}}, last);
    // blocksDestroyed was not set, yet no such line may appear: the listed milestone decides that,
    // not the counter.
    EXPECT_EQ(text.find("no block destroyed"), std::string::npos);
    EXPECT_NE(text.find("no upgrade bought in 30.0 s\n"), std::string::npos);
    EXPECT_NE(text.find("no chest opened in 30.0 s\n"), std::string::npos);
    EXPECT_NE(text.find("no challenge won in 30.0 s\n"), std::string::npos);
}

TEST(MilestoneLabel, NamesWhatHappened) {
    EXPECT_EQ(autoplay::MilestoneLabel({1, MilestoneKind::FirstPowerMode, ""}), "first power mode");
    EXPECT_EQ(autoplay::MilestoneLabel({1, MilestoneKind::Unlock, "Iron"}), "Iron unlocked");
    EXPECT_EQ(autoplay::MilestoneLabel({1, MilestoneKind::FirstUpgrade, "Stamina"}),
              "first upgrade bought (Stamina)");
}

}  // namespace
