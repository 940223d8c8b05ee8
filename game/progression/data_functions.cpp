/*
 * Answers upgrade questions by reading the property's current level and then asking the property
 * for its value or cost at a chosen level. Results are worked out anew on each call, and no method
 * here pays or raises the level. The affordability check combines the special-resource list built
 * here with balances from ResourcesManager, while the total-cost and budget helpers walk upward
 * one level at a time.
 */
#include "game/progression/data_functions.h"

#include "game/progression/number_rules.h"
#include "game/rewards/resources_manager.h"
#include "game/ui/number_format.h"

namespace {

std::int32_t Above(std::int32_t level) {
    return NumberRules::Add32(level, 1);
}

}  // namespace

std::int32_t DataFunctions::Rounded(float value) {
    return NumberRules::ToInt32(NumberRules::RoundHalfEven(static_cast<double>(value)));
}

bool DataFunctions::IsPropertyMaxLevel(const UpgradeProperty& property) {
    return property.CurrentLevel() >= property.MaxLevel();
}

bool DataFunctions::CanPropertyBeUpgrade(const UpgradeProperty& data) {
    // The balance decides only after the special resources have passed, so one missing resource
    // answers false however large the balance is. Special amounts are rounded half to even first:
    // a need of 2.5 is checked as 2.
    const float balance = ResourcesManager::AvailableAmount(data.resourceTypeNeeded);
    const float cost = data.upgradeCost();
    if (DoesLevelRequireSpecialResources(data)) {
        for (const SpecialLevelsResourcesNeeded& need : GetResourcesNeededForLevel(data)) {
            if (!ResourcesManager::AreResourcesAvailable(need.ressourceType,
                                                         Rounded(need.ressourceAmount))) {
                return false;
            }
        }
    }
    return balance >= cost;
}

bool DataFunctions::DoesLevelRequireSpecialResources(const UpgradeProperty& data) {
    const std::int32_t level = data.CurrentLevel();
    for (const SpecialLevelRequirement& entry : data.specialLevels) {
        if (entry.Matches(level)) return true;
    }
    return false;
}

std::vector<SpecialLevelsResourcesNeeded> DataFunctions::GetResourcesNeededForLevel(
    const UpgradeProperty& data) {
    const std::int32_t level = data.CurrentLevel();
    std::vector<SpecialLevelsResourcesNeeded> needed;
    for (const SpecialLevelRequirement& entry : data.specialLevels) {
        if (!entry.Matches(level)) continue;
        // Copied by value so that scaling changes the returned entry and leaves the property's own
        // definition as it was.
        for (SpecialLevelsResourcesNeeded need : entry.resourcesNeeded) {
            if (need.scaleWithLevel) need.ressourceAmount = need.GetScaledAmount(level);
            needed.push_back(need);
        }
    }
    return needed;
}

// There is no stop at the maximum: a property already there is still asked for the level above. A
// value of 12.5 comes back as 12.
float DataFunctions::NextPropertyLevel(const UpgradeProperty& property) {
    return static_cast<float>(Rounded(property.GetValueAtLevel(Above(property.CurrentLevel()))));
}

std::string DataFunctions::NextPropertyLevelRounded(const UpgradeProperty& property,
                                                    std::string_view dec) {
    return NumberFormat::Format(property.GetValueAtLevel(Above(property.CurrentLevel())), dec);
}

// Hands the value back unrounded; `dec` has no effect on it.
float DataFunctions::NextPropertyLevelRoundedFloat(const UpgradeProperty& property,
                                                   std::string_view /*dec*/) {
    return property.GetValueAtLevel(Above(property.CurrentLevel()));
}

float DataFunctions::NextPropertyCost(const UpgradeProperty& property) {
    return static_cast<float>(Rounded(property.GetCostAtLevel(Above(property.CurrentLevel()))));
}

std::string DataFunctions::NextPropertyCostRounded(const UpgradeProperty& property,
                                                   std::string_view dec) {
    return NumberFormat::Format(property.GetCostAtLevel(Above(property.CurrentLevel())), dec);
}

float DataFunctions::GetPercentToNextLevel(const UpgradeProperty& property) {
    const std::int32_t level = property.CurrentLevel();
    if (level >= property.MaxLevel()) return 1;
    const float current = property.GetValueAtLevel(level);
    const float next = property.GetValueAtLevel(Above(level));
    if (next - current <= 0) return 1;
    // A value of 40 that goes to 50 gives 0.8: a ratio of the two values, not progress made within
    // the level.
    return current / next;
}

float DataFunctions::CalculateMultipleLevels(const UpgradeProperty& property, std::int32_t levels) {
    // Added in 64 bits so that a large `levels` cannot overflow before the cap. Level 8 plus 5
    // with a maximum of 10 reads the value at 10.
    const std::int64_t target = std::int64_t{property.CurrentLevel()} + levels;
    const std::int32_t max = property.MaxLevel();
    return property.GetValueAtLevel(target < max ? static_cast<std::int32_t>(target) : max);
}

float DataFunctions::CalculateTotalCostToLevel(const UpgradeProperty& property,
                                               std::int32_t targetLevel) {
    float total = 0;
    // From level 3 to target 5 this sums the costs at 4 and 5; a target at or below the current
    // level gives 0.
    for (std::int64_t k = std::int64_t{property.CurrentLevel()} + 1; k <= targetLevel; ++k) {
        total += property.GetCostAtLevel(static_cast<std::int32_t>(k));
    }
    return total;
}

std::int32_t DataFunctions::CalculateMaxLevelForBudget(const UpgradeProperty& property,
                                                       float budget) {
    // With a budget of 100 and next costs of 30, 40 and 50, two levels are bought and the
    // remaining 30 ends the loop.
    std::int32_t level = property.CurrentLevel();
    const std::int32_t max = property.MaxLevel();
    while (level < max) {
        const float cost = property.GetCostAtLevel(level + 1);
        if (!(budget >= cost)) break;  // a NaN cost stops too
        budget -= cost;
        ++level;
    }
    return level;
}
