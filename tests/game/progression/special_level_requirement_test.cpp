/*
 * Checks which levels a special requirement applies to, how the resources it asks for grow with
 * the level, and when the resource list can be shown. The requirement type selects the one field
 * that matching reads, whereas the display check looks at the fields whatever the type is.
 */
#include "game/progression/special_level_requirement.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

SpecialLevelRequirement Of(RequirementType type) {
    SpecialLevelRequirement r;
    r.RequirementType = type;
    return r;
}

TEST(SpecialLevelRequirement, MatchesByItsTypeOnly) {
    SpecialLevelRequirement specific = Of(RequirementType::SpecificLevel);
    specific.SpecificLevels = {2, 7};
    specific.LevelAfter = 1;  // not read for this type
    SpecialLevelRequirement range = Of(RequirementType::LevelRange);
    range.LevelRanges = {{3, 5}, {9, 9}};
    SpecialLevelRequirement after = Of(RequirementType::LevelAfter);
    after.LevelAfter = 10;
    after.SpecificLevels = {4};  // not read for this type
    SpecialLevelRequirement modulo = Of(RequirementType::LevelModulo);
    modulo.ModuloValue = 5;
    SpecialLevelRequirement noModulo = Of(RequirementType::LevelModulo);

    struct Case {
        // Points at the locals above, which outlive the table.
        const SpecialLevelRequirement* entry;
        std::vector<int> special;
        std::vector<int> plain;
    };
    // Ranges include both ends, so {9, 9} is just level 9. LevelAfter is strict: 10 itself does
    // not match, 11 does. Modulo accepts 0 and negative multiples such as -5, but an unset modulo
    // value matches nothing.
    const Case cases[] = {
        {&specific, {2, 7}, {1, 3, 6, 8}},
        {&range, {3, 4, 5, 9}, {2, 6, 8, 10}},
        {&after, {11, 12, 100}, {4, 9, 10}},
        {&modulo, {0, 5, 10, -5}, {1, 4, 6, 11}},
        {&noModulo, {}, {0, 5}},
    };
    for (const Case& c : cases) {
        for (int level : c.special) EXPECT_TRUE(c.entry->Matches(level)) << level;
        for (int level : c.plain) EXPECT_FALSE(c.entry->Matches(level)) << level;
    }
}

TEST(SpecialLevelRequirement, NegativeModuloNeverMatches) {
    SpecialLevelRequirement modulo = Of(RequirementType::LevelModulo);
    modulo.ModuloValue = -5;
    // 0 and 10 are both multiples of -5, so it is the sign of the divisor that rules them out.
    EXPECT_FALSE(modulo.Matches(0));
    EXPECT_FALSE(modulo.Matches(10));
}

TEST(SpecialLevelRequirement, ScaledAmountGrowsWithTheLevel) {
    SpecialLevelsResourcesNeeded need;
    need.ressourceAmount = 10;
    need.scaleWithLevel = true;
    need.scaleFactor = 0.5f;
    // The amount is 10 * (1 + 0.5 * (level - 1)): level 1 pays the base, level 3 doubles it, and
    // level 0 falls below it to 5.
    EXPECT_EQ(need.GetScaledAmount(1), 10);
    EXPECT_EQ(need.GetScaledAmount(3), 20);
    EXPECT_EQ(need.GetScaledAmount(0), 5);
    need.scaleWithLevel = false;
    EXPECT_EQ(need.GetScaledAmount(3), 10);
}

TEST(SpecialLevelRequirement, CanShowResourcesWhenAnyLevelFieldIsSet) {
    EXPECT_FALSE(Of(RequirementType::SpecificLevel).CanShowResources());
    SpecialLevelRequirement r;
    // The type is left at its default, yet a modulo value alone is enough.
    r.ModuloValue = 3;
    EXPECT_TRUE(r.CanShowResources());
    // Clears the modulo value, so that the range alone decides the next check.
    r = {};
    r.LevelRanges = {{1, 2}};
    EXPECT_TRUE(r.CanShowResources());
    EXPECT_TRUE(Of(RequirementType::SpecificLevel).IsSpecificLevel());
    EXPECT_TRUE(Of(RequirementType::LevelRange).IsLevelRange());
    EXPECT_FALSE(Of(RequirementType::LevelAfter).IsLevelRange());
}

}  // namespace
