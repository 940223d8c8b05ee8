/*
 * Fills an upgrade set from plain names, then reads it back by type, and shows what a query
 * answers while the set is still empty.
 */
#include "game/progression/new_upgrade_data.h"

#include <gtest/gtest.h>

#include "engine/prefs/prefs.h"
#include "tests/support/game_fixture.h"

namespace {

using NewUpgradeDataTest = GameFixture;

TEST_F(NewUpgradeDataTest, AnEmptyFamilyCreatesEveryNameAsTypeZero) {
    NewUpgradeData set;
    set.propertiesToAdd = {"Speed", "Armour"};
    set.UpdatePropertiesList();
    ASSERT_EQ(set.properties.size(), 2u);
    EXPECT_EQ(set.properties[0].type, NewUpgradeData::PropertyType{});
    EXPECT_FALSE(set.properties[0].property.uniqueID.empty());
    EXPECT_EQ(log.CountContaining("already exists"), 0);
    // The lookup goes by type, so the zero type leads back to entry 0 and both ids agree.
    EXPECT_EQ(set.GetProperty(NewUpgradeData::PropertyType{}).uniqueID,
              set.properties[0].property.uniqueID);
    EXPECT_TRUE(set.ShowResetButton());
    set.ResetToEnumValues();
    EXPECT_TRUE(set.propertiesToAdd.empty());
}

TEST_F(NewUpgradeDataTest, AnEmptySetAnswersWithADefaultProperty) {
    NewUpgradeData set;
    // With no entry to read, the level is that of a default property, 1, and an error is logged.
    EXPECT_EQ(set.GetPropertyCurrentLevel(NewUpgradeData::PropertyType{}), 1);
    EXPECT_GE(log.Count(engine::LogLevel::Error, "The upgrade set has no properties"), 1);
}

}  // namespace
