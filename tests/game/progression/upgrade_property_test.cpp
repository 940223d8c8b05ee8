/*
 * Covers a single upgrade: its level, maximum, unlock flag and last upgrade time live in
 * preferences under keys built from the unique id, while its formulas and rules are plain fields.
 * Value and cost are computed from the stored level. An upgrade attempt passes through the
 * maximum, cooldown and dependency checks before the level changes.
 */
#include "game/progression/upgrade_property.h"

#include <gtest/gtest.h>

#include <regex>

#include "engine/prefs/prefs.h"
#include "tests/support/game_fixture.h"

namespace {

using engine::Prefs::GetFloat;
using engine::Prefs::GetInt;
using engine::Prefs::HasKey;
using engine::Prefs::SetInt;

class UpgradePropertyTest : public GameFixture {
protected:
    UpgradePropertyTest() { p.uniqueID = "axe"; }
    // Cooldowns read this clock, so tests step it by hand instead of waiting.
    void SetClock(double seconds) { engine.time().realtime = seconds; }

    UpgradeProperty p;
};

TEST_F(UpgradePropertyTest, KeysArePrefixIdAndSuffix) {
    EXPECT_EQ(p.CurrentLevelKey(), "UpgradeProperty_axe_CurrentLevel");
    EXPECT_EQ(p.MaxLevelKey(), "UpgradeProperty_axe_MaxLevel");
    EXPECT_EQ(p.UnlockedKey(), "UpgradeProperty_axe_Unlocked");
    EXPECT_EQ(p.LastUpgradeTimeKey(), "UpgradeProperty_axe_LastUpgradeTime");
    UpgradeProperty anonymous;
    // An empty id is not refused; it leaves two underscores in a row, and all upgrades without an
    // id would share these keys.
    EXPECT_EQ(anonymous.CurrentLevelKey(), "UpgradeProperty__CurrentLevel");
}

TEST_F(UpgradePropertyTest, FreshStoreReadsTheDefaultsAndCreatesNoKey) {
    EXPECT_EQ(p.CurrentLevel(), 1);
    EXPECT_EQ(p.MaxLevel(), 10);
    EXPECT_FALSE(p.IsUnlocked());
    EXPECT_EQ(p.LastUpgradeTime(), 0);
    // Reading must not write the default back, or a later change of the default would not reach
    // players who had merely looked.
    EXPECT_FALSE(HasKey(p.CurrentLevelKey()));
    EXPECT_FALSE(HasKey(p.MaxLevelKey()));
}

TEST_F(UpgradePropertyTest, EveryReadGoesToTheStore) {
    // The copy has the same id and therefore the same keys, so it sees changes made through the
    // original.
    UpgradeProperty twin = p;
    p.SetCurrentLevel(7);
    EXPECT_EQ(twin.CurrentLevel(), 7);
    EXPECT_EQ(GetInt("UpgradeProperty_axe_CurrentLevel", 0), 7);
    p.SetMaxLevel(-3);  // stored as given, no clamping
    EXPECT_EQ(twin.MaxLevel(), -3);
}

TEST_F(UpgradePropertyTest, UnlockedIsTrueOnlyForAStoredOne) {
    p.SetIsUnlocked(true);
    EXPECT_EQ(GetInt(p.UnlockedKey(), -1), 1);
    EXPECT_TRUE(p.IsUnlocked());
    // Any number other than 1 reads as locked, so this is not the usual test for non-zero.
    SetInt(p.UnlockedKey(), 2);
    EXPECT_FALSE(p.IsUnlocked());
    p.SetIsUnlocked(false);
    EXPECT_EQ(GetInt(p.UnlockedKey(), -1), 0);
}

TEST_F(UpgradePropertyTest, ValueAndCostFollowTheStoredLevel) {
    p.valueFormulaType = FormulaType::ValueAdditioner;
    p.initialValue = 10;
    p.valueAdditioner = 5;
    p.costFormulaType = FormulaType::ValueAdditioner;
    p.initialCost = 100;
    p.costAdditioner = 50;
    EXPECT_EQ(p.currentValue(), 10);
    EXPECT_EQ(p.upgradeCost(), 100);
    p.SetCurrentLevel(2);
    EXPECT_EQ(p.currentValue(), 15);
    EXPECT_EQ(p.upgradeCost(), 150);
    // The given level is used instead of the stored one: 10 + 4 * 5 = 30.
    EXPECT_EQ(p.GetValueAtLevel(5), 30);
}

TEST_F(UpgradePropertyTest, CostTakesTheMarketLevelTruncated) {
    p.valueFormulaType = FormulaType::BlackMarket;
    p.costFormulaType = FormulaType::BlackMarket;
    p.marketLevel = 2.5f;
    p.SetCurrentLevel(0);
    EXPECT_EQ(p.currentValue(), 50);  // 2.5 is no listed market level
    EXPECT_EQ(p.upgradeCost(), 2);    // the cost side sees market level 2
}

TEST_F(UpgradePropertyTest, MarketListsAndFirstLevelCostsReachTheCalculator) {
    p.valueFormulaType = FormulaType::SetOfValues;
    p.valuesListByMarketLevel = {{{1, 2}}, {{10, 20}}};
    // Market levels and upgrade levels both count from 1 here, so market level 2 and level 2 pick
    // the second number of the second list, 20.
    p.marketLevel = 2;
    p.costFormulaType = FormulaType::ValueMultiplier;
    p.nonLinearCostMultiplier = true;
    p.firstLevelsCosts = {100, 250, 600};
    p.costMultiplier = 2;
    p.SetCurrentLevel(2);
    EXPECT_EQ(p.currentValue(), 20);
    EXPECT_EQ(p.upgradeCost(), 250);
    p.SetCurrentLevel(5);
    // Past the three listed costs the last one keeps multiplying: 600 * 2 * 2 = 2400 at level 5.
    EXPECT_EQ(p.upgradeCost(), 2400);
}

TEST_F(UpgradePropertyTest, ConvertToNestedListCopiesEveryRow) {
    // The middle row is empty and must survive, since dropping it would shift the rows of later
    // market levels.
    const MarketLevelList rows = UpgradeProperty::ConvertToNestedList({{{1, 2}}, {{}}, {{3}}});
    EXPECT_EQ(rows, (MarketLevelList{{1, 2}, {}, {3}}));
    EXPECT_TRUE(UpgradeProperty::ConvertToNestedList({}).empty());
}

TEST_F(UpgradePropertyTest, TryUpgradeStopsAtTheMaximum) {
    // No maximum is stored, so this default applies: from level 1 two upgrades succeed and the
    // third is refused.
    p.defaultMaxLevel = 3;
    EXPECT_TRUE(p.TryUpgrade());
    EXPECT_TRUE(p.TryUpgrade());
    EXPECT_EQ(p.CurrentLevel(), 3);
    EXPECT_FALSE(p.CanBeUpgraded());
    EXPECT_FALSE(p.TryUpgrade());
    EXPECT_EQ(p.CurrentLevel(), 3);
    EXPECT_FALSE(HasKey(p.LastUpgradeTimeKey()));  // no cooldown, no time stored
}

TEST_F(UpgradePropertyTest, CooldownRunsOnTheRealTimeClock) {
    p.hasCooldown = true;
    p.cooldownTimeInSeconds = 30;
    SetClock(100);
    ASSERT_TRUE(p.TryUpgrade());
    EXPECT_EQ(GetFloat(p.LastUpgradeTimeKey(), 0), 100);
    engine.time().timeScale = 0;  // pausing does not stop it
    SetClock(110);
    // 30 seconds less the 10 that have passed.
    EXPECT_EQ(p.CooldownRemaining(), 20);
    EXPECT_FALSE(p.CanUpgrade());
    EXPECT_FALSE(p.CanBeUpgraded());
    EXPECT_FALSE(p.TryUpgrade());
    SetClock(130);
    // The wait ends exactly at 100 + 30, not just after it.
    EXPECT_EQ(p.CooldownRemaining(), 0);
    EXPECT_TRUE(p.CanBeUpgraded());
}

TEST_F(UpgradePropertyTest, CanUpgradeIgnoresTheCooldownFlag) {
    p.cooldownTimeInSeconds = 30;
    p.SetLastUpgradeTime(100);
    SetClock(110);
    // CanUpgrade looks at the stored time alone, while CanBeUpgraded asks about the cooldown only
    // if the flag is set.
    EXPECT_FALSE(p.CanUpgrade());
    EXPECT_TRUE(p.CanBeUpgraded());  // hasCooldown is off
}

TEST_F(UpgradePropertyTest, DependenciesReadOtherLevelsWithDefaultZero) {
    p.hasDependencies = true;
    p.requiredUpgrades = {{"stamina", 1}};
    EXPECT_FALSE(p.CanBeUpgraded());  // never stored reads 0, not the other's default level
    SetInt("UpgradeProperty_stamina_CurrentLevel", 1);
    EXPECT_TRUE(p.CanBeUpgraded());
    p.requiredUpgrades.push_back({"recovery", 2});
    // Stamina is met, but recovery was never stored and reads 0 against the required 2; a single
    // unmet entry blocks the upgrade.
    EXPECT_FALSE(p.TryUpgrade());
    p.hasDependencies = false;
    EXPECT_TRUE(p.CanBeUpgraded());
    p.hasDependencies = true;
    p.requiredUpgrades.clear();
    // The flag with an empty list blocks nothing.
    EXPECT_TRUE(p.CanBeUpgraded());
}

TEST_F(UpgradePropertyTest, FormattedValueIsTheCompactNumberText) {
    p.initialValue = 1500;
    // From 1000 on the number is divided and given a suffix, with the format applied to the
    // quotient 1.5.
    EXPECT_EQ(p.GetFormattedValue("F1"), "1.5K");
    p.initialValue = 999.5f;
    EXPECT_EQ(p.GetFormattedValue("F1"), "1000");  // below 1000 with F0; .5 ties to even
}

TEST_F(UpgradePropertyTest, GeneratesAnIdentityOnlyWhenItHasNone) {
    UpgradeProperty fresh;
    fresh.GenerateUniqueId();
    EXPECT_TRUE(std::regex_match(
        fresh.uniqueID,
        std::regex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}")));
    UpgradeProperty other;
    other.GenerateUniqueId();
    EXPECT_NE(other.uniqueID, fresh.uniqueID);
    const std::string kept = fresh.uniqueID;
    fresh.GenerateUniqueId();
    // A second call must leave the id alone, because a new one would cut the upgrade off from its
    // saved level.
    EXPECT_EQ(fresh.uniqueID, kept);
    fresh.ResetUniqueId();
    EXPECT_TRUE(fresh.uniqueID.empty());
}

}  // namespace
