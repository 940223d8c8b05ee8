/*
 * Checks that resetting levels folds the value reached so far into the starting value.
 */
#include "game/progression/power_data.h"

#include <gtest/gtest.h>

#include "engine/prefs/prefs.h"

namespace {

TEST(PowerData, ResetAllLevelsKeepsTheValueAsTheNewStart) {
    engine::ScopedPreferenceStore store;
    PowerData data;
    PowerUpgradeData::UpgradeDataProperties entry;
    entry.property.uniqueID = "stamina";
    entry.property.initialValue = 10;
    entry.property.valueAdditioner = 10;
    data.upgradeData.properties.push_back(entry);
    const UpgradeProperty& p = data.upgradeData.properties[0].property;
    // At level 4 the value is 10 + 3 * 10 = 40, which the reset carries over.
    p.SetCurrentLevel(4);
    data.ResetAllLevels();
    EXPECT_EQ(p.initialValue, 40);
    EXPECT_EQ(p.CurrentLevel(), 0);
    // The fallback of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(engine::Prefs::GetInt("UpgradeProperty_stamina_CurrentLevel", -1), 0);
}

}  // namespace
