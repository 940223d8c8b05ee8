#pragma once
// Questions about one upgradeable property: is it at its maximum, can the player pay for the
// next upgrade, which extra resources does its level need, what come next. Levels and maxima
// are read from the store through the property on every call.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/progression/upgrade_property.h"

class DataFunctions {
public:
    DataFunctions() = delete;

    static bool IsPropertyMaxLevel(const UpgradeProperty& property);
    // The balance covers upgradeCost and every special resource of the current level. Maximum
    // level, cooldown and dependencies are not looked at.
    static bool CanPropertyBeUpgrade(const UpgradeProperty& data);
    static bool DoesLevelRequireSpecialResources(const UpgradeProperty& data);
    // Every matching entry's resources, amounts scaled to the current level; never merged.
    static std::vector<SpecialLevelsResourcesNeeded> GetResourcesNeededForLevel(
        const UpgradeProperty& data);

    // Value and cost one level above the current one; "Rounded" floats are whole numbers.
    static float NextPropertyLevel(const UpgradeProperty& property);
    static std::string NextPropertyLevelRounded(const UpgradeProperty& property,
                                                std::string_view dec);
    static float NextPropertyLevelRoundedFloat(const UpgradeProperty& property,
                                               std::string_view dec);
    static float NextPropertyCost(const UpgradeProperty& property);
    static std::string NextPropertyCostRounded(const UpgradeProperty& property,
                                               std::string_view dec);

    // Current value over next value; 1 at the maximum or when the next value is not larger.
    static float GetPercentToNextLevel(const UpgradeProperty& property);
    static float CalculateMultipleLevels(const UpgradeProperty& property, std::int32_t levels);
    static float CalculateTotalCostToLevel(const UpgradeProperty& property,
                                           std::int32_t targetLevel);
    static std::int32_t CalculateMaxLevelForBudget(const UpgradeProperty& property, float budget);

    // Round half to even, as a 32-bit integer (saturating).
    static std::int32_t Rounded(float value);
};
