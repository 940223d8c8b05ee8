/*
 * Checks the bot's decisions as a plain function of what it sees, without a scene. Playing gives a
 * base view in which throwing is the only thing to do; a table row changes that view and names the
 * action Decide must return. Together the rows fix the order of priorities, both in play and with
 * a screen open. Two further tests cover ties and empty choices in the helper functions.
 */
#include "game/autoplay/bot_brain.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using autoplay::Act;
using autoplay::BotAction;
using autoplay::BotView;
using autoplay::Opening;

// Playing on Dirt with the starting weapon, nothing to buy, a block to throw at.
BotView Playing() {
    // Fields not set here keep their defaults, and the cases rely on that: no screen is open and
    // no button rests.
    BotView v;
    v.canThrow = true;
    v.upgradeCount = 3;
    // The cheapest row is 1, at 40, so a choice that simply took the first row would be caught.
    v.upgrades[0] = {false, 50};
    v.upgrades[1] = {false, 40};
    v.upgrades[2] = {false, 100};
    v.weaponCount = 3;
    // The values are owned, selected, can combine and multiplier. Multipliers rise with the row,
    // and only row 0 is owned.
    v.weapons[0] = {true, true, false, 1.0f};
    v.weapons[1] = {false, false, false, 1.5f};
    v.weapons[2] = {false, false, false, 2.2f};
    return v;
}

BotAction Opens(Opening o) {
    return BotAction{Act::Open, -1, o};
}
// Opening::Count fills the place for actions that open nothing, and -1 stands for no row.
BotAction Does(Act a, int row = -1) {
    return BotAction{a, row, Opening::Count};
}

struct Case {
    const char* what;
    std::function<void(BotView&)> setUp;
    BotAction expected;
};

class BotBrainTest : public ::testing::TestWithParam<Case> {};

TEST_P(BotBrainTest, Decides) {
    // A fresh view for every case, so no change carries over to the next.
    BotView v = Playing();
    GetParam().setUp(v);
    EXPECT_EQ(autoplay::Decide(v), GetParam().expected) << GetParam().what;
}

const Case kCases[] = {
    {"nothing else to do: throw", [](BotView&) {}, Does(Act::TapBlock)},
    {"tired: wait", [](BotView& v) { v.canThrow = false; }, Does(Act::Wait)},
    {"a full chest comes first",
     [](BotView& v) {
         // A block and an upgrade are on offer too, so the chest has to outrank both.
         v.chestReady = true;
         v.upgrades[0].buyable = true;
         v.highestUnlockedBlock = 1;
     },
     Opens(Opening::Chest)},
    {"a newly unlocked block before weapons and upgrades",
     [](BotView& v) {
         v.highestUnlockedBlock = 1;
         v.upgrades[0].buyable = true;
     },
     Opens(Opening::Blocks)},
    {"copies to combine", [](BotView& v) { v.weapons[0].canCombine = true; },
     Opens(Opening::Weapons)},
    {"a better weapon owned", [](BotView& v) { v.weapons[2].owned = true; },
     Opens(Opening::Weapons)},
    {"an affordable upgrade", [](BotView& v) { v.upgrades[2].buyable = true; },
     Opens(Opening::Upgrades)},
    {"a challenge it expects to win", [](BotView& v) { v.challengeWorthTrying = true; },
     Opens(Opening::Challenge)},
    {"a resting button is passed over",
     [](BotView& v) {
         // The same upgrade without the rest leads to the upgrade screen, as a case above shows.
         // The rest alone turns the bot back to throwing.
         v.upgrades[2].buyable = true;
         v.resting[static_cast<int>(Opening::Upgrades)] = true;
     },
     Does(Act::TapBlock)},
    {"during a challenge only the block counts",
     [](BotView& v) {
         v.challengeRunning = true;
         v.chestReady = true;
         v.upgrades[0].buyable = true;
     },
     Does(Act::TapBlock)},
    {"a screen fading: hands off",
     [](BotView& v) {
         // There is something to buy on this screen, but the fade has to end first.
         v.screen = eScreen::PowerUpgradeScreen;
         v.screenSettling = true;
         v.upgrades[0].buyable = true;
     },
     Does(Act::Wait)},
    {"the cheapest affordable upgrade",
     [](BotView& v) {
         // All three can be bought, at 50, 40 and 100, so row 1 wins.
         v.screen = eScreen::PowerUpgradeScreen;
         v.upgrades[0].buyable = true;
         v.upgrades[1].buyable = true;
         v.upgrades[2].buyable = true;
     },
     Does(Act::Buy, 1)},
    {"an unaffordable cheaper upgrade is skipped",
     [](BotView& v) {
         // Row 1 costs 40 but cannot be bought. Of the remaining 50 and 100, row 0 is the cheaper.
         v.screen = eScreen::PowerUpgradeScreen;
         v.upgrades[0].buyable = true;
         v.upgrades[2].buyable = true;
     },
     Does(Act::Buy, 0)},
    {"nothing left to buy: close", [](BotView& v) { v.screen = eScreen::PowerUpgradeScreen; },
     Does(Act::CloseScreen)},
    {"combine before choosing",
     [](BotView& v) {
         // This weapon also beats the selected one, 2.2 against 1.0, so selecting it would be due
         // as well; combining still goes first.
         v.screen = eScreen::WeaponSelectionScreen;
         v.weapons[2] = {true, false, true, 2.2f};
     },
     Does(Act::Combine, 2)},
    {"select the strongest owned weapon",
     [](BotView& v) {
         v.screen = eScreen::WeaponSelectionScreen;
         v.weapons[1].owned = true;
         v.weapons[2].owned = true;
     },
     Does(Act::SelectWeapon, 2)},
    {"a copy-less weapon is not combined",
     [](BotView& v) {
         v.screen = eScreen::WeaponSelectionScreen;
         v.weapons[1].canCombine = true;  // not owned
     },
     Does(Act::CloseScreen)},
    {"the strongest is in hand: close",
     [](BotView& v) {
         // The owned row 1 has 1.5 against 3.0 in hand, so there is no reason to change.
         v.screen = eScreen::WeaponSelectionScreen;
         v.weapons[0].multiplier = 3.f;
         v.weapons[1].owned = true;
     },
     Does(Act::CloseScreen)},
    {"take the newest block",
     [](BotView& v) {
         // Goes straight to level 2 without stopping at 1.
         v.screen = eScreen::ItemSelectionScreen;
         v.highestUnlockedBlock = 2;
     },
     Does(Act::SelectBlock, 2)},
    {"on the newest block: close", [](BotView& v) { v.screen = eScreen::ItemSelectionScreen; },
     Does(Act::CloseScreen)},
    {"start a challenge it expects to win",
     [](BotView& v) {
         v.screen = eScreen::ChallengeScreen;
         v.challengeWorthTrying = true;
     },
     Does(Act::StartChallenge)},
    {"no hope: close the offer", [](BotView& v) { v.screen = eScreen::ChallengeScreen; },
     Does(Act::CloseScreen)},
    {"the chest closes its own screen",
     [](BotView& v) {
         // Two seconds is still within the time a chest may take, so the bot keeps its hands off.
         v.screen = eScreen::RewardWeaponChestScreen;
         v.screenOpenSeconds = 2.f;
     },
     Does(Act::Wait)},
    {"a chest screen that stays is closed",
     [](BotView& v) {
         // Just past the limit, which keeps the bot from waiting forever on a screen that does not
         // close.
         v.screen = eScreen::RewardWeaponChestScreen;
         v.screenOpenSeconds = autoplay::kStuckChestSeconds + 0.1f;
     },
     Does(Act::CloseScreen)},
};

INSTANTIATE_TEST_SUITE_P(Cases, BotBrainTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             // Test names may not hold spaces or punctuation, so the index is used
                             // and the sentence is printed only on failure. A row added in the
                             // middle renumbers those after it.
                             return "Case" + std::to_string(info.index);
                         });

TEST(BotBrain, TheSelectedWeaponWinsATie) {
    BotView v = Playing();
    // Ties with row 0 at 1.0. The selection then moves to row 1 and the answer must follow it,
    // which rules out a choice by lowest row.
    v.weapons[1] = {true, false, false, 1.0f};
    EXPECT_EQ(autoplay::BestWeapon(v), 0);
    v.weapons[0].selected = false;
    v.weapons[1].selected = true;
    EXPECT_EQ(autoplay::BestWeapon(v), 1);
}

TEST(BotBrain, NoOwnedWeaponAndNothingBuyableGiveMinusOne) {
    // Nothing in a default view is owned or buyable, so the rows exist but none qualifies.
    BotView v;
    v.weaponCount = 2;
    v.upgradeCount = 2;
    EXPECT_EQ(autoplay::BestWeapon(v), -1);
    EXPECT_EQ(autoplay::CheapestUpgrade(v), -1);
}

}  // namespace
