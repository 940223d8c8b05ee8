/*
 * Rebases each upgrade entry, reading its value before zeroing the level it depends on.
 */
#include "game/progression/power_data.h"

void PowerData::ResetAllLevels() {
    for (PowerUpgradeData::UpgradeDataProperties& entry : upgradeData.properties) {
        entry.property.initialValue = entry.property.currentValue();
        entry.property.SetCurrentLevel(0);
    }
}
