/*
 * Tests the functions that answer questions about one upgradable property: its next value and
 * cost, the special resources a level needs, whether it can be afforded, and how far a budget
 * reaches. The fixture provides a property with simple linear numbers and a resource table, which
 * it installs as the global one for the length of a test. Tests set the current level, and
 * sometimes the balances, and then compare the results with sums that can be done by hand.
 */
#include "game/progression/data_functions.h"

#include <gtest/gtest.h>

#include <limits>

#include "game/rewards/resources_manager.h"
#include "tests/game/progression/resource_definitions.h"
#include "tests/support/game_fixture.h"

namespace {

class DataFunctionsTest : public GameFixture {
protected:
    DataFunctionsTest() {
        // The manager keeps a plain pointer to this fixture's table. The destructor body clears it
        // before the members are destroyed, so it never points to a dead table.
        ResourcesManager::resourcesData = &data;
        p.uniqueID = "axe";
        // value 10, 15, 20 ... and cost 100, 150, 200 ... from level 1
        p.initialValue = 10;
        p.valueAdditioner = 5;
        p.initialCost = 100;
        p.costAdditioner = 50;
    }
    ~DataFunctionsTest() override { ResourcesManager::resourcesData = nullptr; }

    // The reference points into a vector that may move its entries when it grows. Fill in one
    // entry before adding the next, as the tests below do.
    SpecialLevelRequirement& AddSpecial(RequirementType type) {
        p.specialLevels.emplace_back();
        p.specialLevels.back().RequirementType = type;
        return p.specialLevels.back();
    }
    static SpecialLevelsResourcesNeeded Need(ResourceType type, float amount) {
        SpecialLevelsResourcesNeeded need;
        need.ressourceType = type;
        need.ressourceAmount = amount;
        return need;
    }

    ResourcesData data = FourResources();
    UpgradeProperty p;
};

TEST_F(DataFunctionsTest, SpecialLevelsOfEachRequirementType) {
    // The bound itself is excluded: with 10, level 10 is ordinary and level 11 is the first
    // special one.
    AddSpecial(RequirementType::LevelAfter).LevelAfter = 10;
    p.SetCurrentLevel(10);
    EXPECT_FALSE(DataFunctions::DoesLevelRequireSpecialResources(p));
    p.SetCurrentLevel(11);
    EXPECT_TRUE(DataFunctions::DoesLevelRequireSpecialResources(p));

    p.specialLevels.clear();
    // Both ends of a range belong to it, so 3 to 5 covers levels 3, 4 and 5.
    AddSpecial(RequirementType::LevelRange).LevelRanges = {{3, 5}};
    for (int level : {3, 4, 5}) {
        p.SetCurrentLevel(level);
        EXPECT_TRUE(DataFunctions::DoesLevelRequireSpecialResources(p)) << level;
    }
    p.SetCurrentLevel(6);
    EXPECT_FALSE(DataFunctions::DoesLevelRequireSpecialResources(p));
}

TEST_F(DataFunctionsTest, AMatchWithoutResourcesIsSpecialButNeedsNothing) {
    AddSpecial(RequirementType::LevelModulo).ModuloValue = 5;
    p.SetCurrentLevel(5);
    EXPECT_TRUE(DataFunctions::DoesLevelRequireSpecialResources(p));
    EXPECT_TRUE(DataFunctions::GetResourcesNeededForLevel(p).empty());
}

// Both entries match level 5 and both ask for Gems, yet they come back as two separate needs
// instead of one sum.
TEST_F(DataFunctionsTest, EveryMatchingEntryAddsItsResourcesScaled) {
    SpecialLevelRequirement& a = AddSpecial(RequirementType::LevelModulo);
    a.ModuloValue = 5;
    a.resourcesNeeded = {Need(ResourceType::Gems, 10)};
    SpecialLevelRequirement& b = AddSpecial(RequirementType::SpecificLevel);
    b.SpecificLevels = {5};
    SpecialLevelsResourcesNeeded scaled = Need(ResourceType::Gems, 10);
    scaled.scaleWithLevel = true;
    scaled.scaleFactor = 0.5f;
    b.resourcesNeeded = {scaled};
    p.SetCurrentLevel(5);
    const auto needed = DataFunctions::GetResourcesNeededForLevel(p);
    ASSERT_EQ(needed.size(), 2u);
    EXPECT_EQ(needed[0].ressourceAmount, 10);
    EXPECT_EQ(needed[1].ressourceAmount, 30);  // 10 x (0.5 x 4 + 1)
    EXPECT_TRUE(needed[1].scaleWithLevel);
    EXPECT_EQ(needed[1].scaleFactor, 0.5f);
    // The scaled 30 must be written to a copy. If it went into the record, each further query
    // would scale an amount already scaled.
    EXPECT_EQ(p.specialLevels[1].resourcesNeeded[0].ressourceAmount, 10);  // record unchanged
}

// Bill 100 exactly covers the main cost, so Gems decide the result. The two needs add up to 20,
// but each is held against the full balance of 10 and passes.
TEST_F(DataFunctionsTest, AffordabilityTestsEachSpecialResourceAgainstTheWholeBalance) {
    SpecialLevelRequirement& a = AddSpecial(RequirementType::LevelAfter);
    a.resourcesNeeded = {Need(ResourceType::Gems, 10)};
    SpecialLevelRequirement& b = AddSpecial(RequirementType::LevelAfter);
    b.resourcesNeeded = {Need(ResourceType::Gems, 10)};
    data.SetAmount(ResourceType::Bill, 100);
    data.SetAmount(ResourceType::Gems, 10);
    EXPECT_TRUE(DataFunctions::CanPropertyBeUpgrade(p));  // two needs of 10, each covered
    data.SetAmount(ResourceType::Gems, 9);
    EXPECT_FALSE(DataFunctions::CanPropertyBeUpgrade(p));
}

TEST_F(DataFunctionsTest, SpecialAmountsAreRoundedHalfToEven) {
    SpecialLevelRequirement& a = AddSpecial(RequirementType::LevelAfter);
    a.resourcesNeeded = {Need(ResourceType::Gems, 10.5f)};
    data.SetAmount(ResourceType::Bill, 1000);
    data.SetAmount(ResourceType::Gems, 10);
    EXPECT_TRUE(DataFunctions::CanPropertyBeUpgrade(p));  // 10.5 is tested as 10
    a.resourcesNeeded = {Need(ResourceType::Gems, 11.5f)};
    data.SetAmount(ResourceType::Gems, 11);
    EXPECT_FALSE(DataFunctions::CanPropertyBeUpgrade(p));  // 11.5 is tested as 12
}

// If the cost were rounded to 100, a balance of 99.6 would not be enough. At 99.5 the upgrade is
// refused.
TEST_F(DataFunctionsTest, MainCostIsComparedUnrounded) {
    p.initialCost = 99.6f;
    data.SetAmount(ResourceType::Bill, 99.6f);
    EXPECT_TRUE(DataFunctions::CanPropertyBeUpgrade(p));
    data.SetAmount(ResourceType::Bill, 99.5f);
    EXPECT_FALSE(DataFunctions::CanPropertyBeUpgrade(p));
    // The main cost is now taken from Gems, whose 100 exactly covers a cost that is flat at every
    // level.
    p.resourceTypeNeeded = ResourceType::Gems;
    data.SetAmount(ResourceType::Gems, 100);
    p.SetCurrentLevel(p.MaxLevel());
    p.initialCost = 100;
    p.costAdditioner = 0;
    EXPECT_TRUE(DataFunctions::CanPropertyBeUpgrade(p));  // the maximum is not looked at
    EXPECT_TRUE(DataFunctions::IsPropertyMaxLevel(p));
}

// From level 2 the results are those of level 3: 10 + 2 x 5 = 20 and 100 + 2 x 50 = 200.
TEST_F(DataFunctionsTest, NextValueAndCostAreOneLevelUp) {
    p.SetCurrentLevel(2);
    EXPECT_EQ(DataFunctions::NextPropertyLevel(p), 20);
    EXPECT_EQ(DataFunctions::NextPropertyCost(p), 200);
    EXPECT_EQ(DataFunctions::NextPropertyLevelRounded(p, "F0"), "20");
    EXPECT_EQ(DataFunctions::NextPropertyCostRounded(p, "F1"), "200.0");
    p.valueAdditioner = 0.25f;
    // The float variant keeps the half even though the format asks for no decimals.
    EXPECT_EQ(DataFunctions::NextPropertyLevelRoundedFloat(p, "F0"), 10.5f);
    EXPECT_EQ(DataFunctions::NextPropertyLevel(p), 10);  // 10.5 rounds to even
    p.valueAdditioner = 0.75f;
    EXPECT_EQ(DataFunctions::NextPropertyLevel(p), 12);  // 11.5
}

// The largest 32-bit integer, 2147483647, has no exact float and becomes 2147483648. NaN has no
// nearest integer and gives 0.
TEST_F(DataFunctionsTest, RoundedResultsSaturate) {
    p.initialCost = 1e12f;
    p.costAdditioner = 0;
    EXPECT_EQ(DataFunctions::NextPropertyCost(p), 2147483648.0f);
    EXPECT_EQ(DataFunctions::Rounded(std::numeric_limits<float>::quiet_NaN()), 0);
}

TEST_F(DataFunctionsTest, AtTheMaximumTheNextCostIsStillEvaluated) {
    p.SetCurrentLevel(10);
    EXPECT_EQ(DataFunctions::GetPercentToNextLevel(p), 1);
    EXPECT_EQ(DataFunctions::NextPropertyCost(p), 100 + 10 * 50);
}

TEST_F(DataFunctionsTest, PercentToNextLevel) {
    p.SetCurrentLevel(3);
    // The percentage is the present value divided by the next one, 20 at level 3 over 25 at level
    // 4.
    EXPECT_EQ(DataFunctions::GetPercentToNextLevel(p), 20.0f / 25.0f);
    // With falling values the ratio would be 8 / 7, but the result stays at 1.
    p.valueAdditioner = -1;
    EXPECT_EQ(DataFunctions::GetPercentToNextLevel(p), 1);
}

TEST_F(DataFunctionsTest, SeveralLevelsStopAtTheMaximum) {
    p.SetCurrentLevel(8);
    // One level up from 8 is level 9, worth 10 + 8 x 5 = 50. Five levels up would be 13, which is
    // cut to 10.
    EXPECT_EQ(DataFunctions::CalculateMultipleLevels(p, 1), 50);
    EXPECT_EQ(DataFunctions::CalculateMultipleLevels(p, 5), 55);  // level 10
}

TEST_F(DataFunctionsTest, TotalCostAndBudget) {
    p.SetCurrentLevel(2);
    // The starting level is already paid for, so the sum covers levels 3 and 4.
    EXPECT_EQ(DataFunctions::CalculateTotalCostToLevel(p, 4), 200 + 250);
    EXPECT_EQ(DataFunctions::CalculateTotalCostToLevel(p, 2), 0);
    // Level 3 costs 200, which leaves 249, one short of the 250 for level 4.
    EXPECT_EQ(DataFunctions::CalculateMaxLevelForBudget(p, 449), 3);
    EXPECT_EQ(DataFunctions::CalculateMaxLevelForBudget(p, 199), 2);
    p.SetCurrentLevel(10);
    p.costFormulaType = FormulaType::Logarithmic;  // would be NaN if evaluated
    p.cA = 1;
    p.costLogBase = 1;
    EXPECT_EQ(DataFunctions::CalculateMaxLevelForBudget(p, 1e9f), 10);
}

}  // namespace
