/*
 * Answers per-type questions about the player's upgrades, and scans the name table rather than the
 * entries for the set-wide ones, so a type without an entry is judged by entry 0.
 */
#include "game/progression/power_upgrade_data.h"

std::string PowerUpgradeData::GetPropertyDescription(PropertyType type) const {
    const UpgradeDataProperties* entry = FindEntry(type);
    return entry ? entry->description : std::string();
}

bool PowerUpgradeData::IsPropertyUpgradable(PropertyType type) const {
    return DataFunctions::CanPropertyBeUpgrade(GetProperty(type));
}

bool PowerUpgradeData::IsAnyPropertyUpgradable() const {
    for (const auto& row : kPowerPropertyTypeNames) {
        if (IsPropertyUpgradable(row.value)) return true;
    }
    return false;
}

bool PowerUpgradeData::IsAnyPropertyBuyable() const {
    for (const auto& row : kPowerPropertyTypeNames) {
        // Both tests are needed, because the payment test alone ignores the maximum level.
        if (!IsPropertyMaxLevel(row.value) && IsPropertyUpgradable(row.value)) return true;
    }
    return false;
}
