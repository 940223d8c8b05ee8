#pragma once
// One upgradeable stat. The record is authored and never changes while the game runs; its level,
// maximum, unlocked flag and last upgrade time live in the preference store under keys made from
// `uniqueID`, and are read from there on every access. Value and cost are recomputed from the
// level each time through FormulaCalculator.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/progression/formula_calculator.h"
#include "game/progression/formula_type.h"
#include "game/progression/resource_type.h"
#include "game/progression/special_level_requirement.h"

class UpgradeProperty {
public:
    // One row of a market-level list; its first entry belongs to defaultLevel.
    struct ValueField {
        std::vector<float> value;
    };

    // Another property, named by its uniqueID, must have reached requiredLevel.
    struct DependencyRequirement {
        std::string dependencyID;
        std::int32_t requiredLevel = 0;

        // Reads the other property's stored level with default 0: the requirement does not
        // know that property's own default level.
        bool IsSatisfied() const;
    };

    std::string Title;
    std::string LocalizationKey;
    std::string uniqueID;
    std::string icon;  // picture path under the asset root, empty for none
    std::int32_t defaultLevel = 1;
    std::int32_t defaultMaxLevel = 10;
    bool doesRequiredLevel = false;
    std::int32_t LevelRequired = 1;
    float marketLevel = 0;
    bool hasCooldown = false;
    float cooldownTimeInSeconds = 0;

    FormulaType valueFormulaType = FormulaType::ValueAdditioner;
    float initialValue = 0;
    float valueAdditioner = 0;
    float valueMultiplier = 0;
    float logBase = 10;
    float midpoint = 50;
    float steepness = 0.1f;
    float maxValue = 100;
    float X3 = 0, X2 = 0, X1 = 0, A = 0;
    FormulaTypeCustom valueFormulaTypeCustom = FormulaTypeCustom::MoveSpeed;
    std::vector<ValueField> valuesListByMarketLevel;

    FormulaType costFormulaType = FormulaType::ValueAdditioner;
    float initialCost = 0;
    float costMultiplier = 0;
    bool nonLinearCostMultiplier = false;
    std::vector<std::int32_t> firstLevelsCosts;
    float costAdditioner = 0;
    float costLogBase = 10;
    float costMidpoint = 50;
    float costSteepness = 0.1f;
    float costMaxValue = 1000;
    float cX3 = 0, cX2 = 0, cX1 = 0, cA = 0;
    FormulaTypeCustom costFormulaTypeCustom = FormulaTypeCustom::MoveSpeed;
    std::vector<ValueField> costsListByMarketLevel;

    ResourceType resourceTypeNeeded = ResourceType::Bill;
    std::vector<SpecialLevelRequirement> specialLevels;
    bool hasDependencies = false;
    std::vector<DependencyRequirement> requiredUpgrades;

    // The stored keys: "UpgradeProperty_" + uniqueID + the suffix.
    static std::string KeyOf(std::string_view uniqueID, std::string_view suffix);
    std::string CurrentLevelKey() const { return KeyOf(uniqueID, "_CurrentLevel"); }
    std::string MaxLevelKey() const { return KeyOf(uniqueID, "_MaxLevel"); }
    std::string UnlockedKey() const { return KeyOf(uniqueID, "_Unlocked"); }
    std::string LastUpgradeTimeKey() const { return KeyOf(uniqueID, "_LastUpgradeTime"); }

    std::int32_t CurrentLevel() const;
    void SetCurrentLevel(std::int32_t level) const;
    std::int32_t MaxLevel() const;
    void SetMaxLevel(std::int32_t level) const;
    bool IsUnlocked() const;
    void SetIsUnlocked(bool unlocked) const;
    float LastUpgradeTime() const;
    void SetLastUpgradeTime(float seconds) const;

    // Seconds until the next upgrade is allowed, on the real-time clock; never negative.
    float CooldownRemaining() const;
    // CooldownRemaining() <= 0, whether or not the property has a cooldown.
    bool CanUpgrade() const;

    float currentValue() const { return GetValueAtLevel(CurrentLevel()); }
    // The price of going from CurrentLevel to the next level, unrounded.
    float upgradeCost() const { return GetCostAtLevel(CurrentLevel()); }
    float GetValueAtLevel(std::int32_t level) const;
    // The cost formula at `level` (the upgrade queries evaluate it at other levels).
    float GetCostAtLevel(std::int32_t level) const;

    // Not at the maximum, no cooldown running, and every dependency met.
    bool CanBeUpgraded() const;
    // Raises the level by one when allowed; takes no payment.
    bool TryUpgrade() const;

    // currentValue as a compact number text ("F0" below 1000, `format` with a unit above).
    std::string GetFormattedValue(std::string_view format) const;

    static MarketLevelList ConvertToNestedList(const std::vector<ValueField>& fields);

    // Gives the record a random identity when it has none; an existing one is kept.
    void GenerateUniqueId();
    void ResetUniqueId();
};
