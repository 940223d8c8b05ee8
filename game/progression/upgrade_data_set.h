#pragma once
// A set of upgradeable properties keyed by a property-type enumeration, with the per-type
// queries the upgrade screens use. A type without an entry falls back to entry 0.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "game/progression/data_functions.h"
#include "game/progression/enum_names.h"
#include "game/progression/number_rules.h"
#include "game/progression/upgrade_property.h"

// The authoring command's input: the names of the property types to create.
class UpgradeDataClass {
public:
    std::vector<std::string> propertiesToAdd;
};

// `Entry` has members `type` (PropertyType) and `property` (UpgradeProperty); `kNames` is the
// name table of PropertyType.
template <class PropertyType, class Entry, const auto& kNames>
class UpgradeDataSet : public UpgradeDataClass {
public:
    std::vector<Entry> properties;

    // The first entry of `type`, else entry 0; null only for an empty set.
    const Entry* FindEntry(PropertyType type) const {
        for (const Entry& entry : properties) {
            if (entry.type == type) return &entry;
        }
        return properties.empty() ? nullptr : &properties.front();
    }

    const UpgradeProperty& GetProperty(PropertyType type) const {
        if (const Entry* entry = FindEntry(type)) return entry->property;
        static const UpgradeProperty kNone;
        engine::Log::Error("The upgrade set has no properties");
        return kNone;
    }

    // Level changes are not bounded and take no payment; callers test the maximum first.
    void IncreasePropertyLevel(PropertyType type) const {
        const UpgradeProperty& p = GetProperty(type);
        p.SetCurrentLevel(NumberRules::Add32(p.CurrentLevel(), 1));
    }
    void DecreasePropertyLevel(PropertyType type) const {
        const UpgradeProperty& p = GetProperty(type);
        p.SetCurrentLevel(NumberRules::Sub32(p.CurrentLevel(), 1));
    }

    std::int32_t GetPropertyCurrentLevel(PropertyType t) const {
        return GetProperty(t).CurrentLevel();
    }
    float GetPropertyCurrentValue(PropertyType t) const { return GetProperty(t).currentValue(); }
    float GetPropertyUpgradeCost(PropertyType t) const { return GetProperty(t).upgradeCost(); }
    std::int32_t GetPropertyMaxLevel(PropertyType t) const { return GetProperty(t).MaxLevel(); }
    std::string GetPropertyIcon(PropertyType t) const { return GetProperty(t).icon; }
    std::string GetPropertyTitle(PropertyType t) const { return GetProperty(t).Title; }
    std::string GetLocalizationKey(PropertyType t) const { return GetProperty(t).LocalizationKey; }
    std::int32_t GetPropertyLevelRequired(PropertyType t) const {
        return GetProperty(t).LevelRequired;
    }
    bool GetPropertyHasLevelRequired(PropertyType t) const {
        return GetProperty(t).doesRequiredLevel;
    }
    float GetPropertyMarketLevel(PropertyType t) const { return GetProperty(t).marketLevel; }
    bool IsPropertyMaxLevel(PropertyType t) const {
        return DataFunctions::IsPropertyMaxLevel(GetProperty(t));
    }
    float GetNextLevelValue(PropertyType t) const {
        return DataFunctions::NextPropertyLevel(GetProperty(t));
    }
    std::string GetNextLevelValueString(PropertyType t) const {
        return DataFunctions::NextPropertyLevelRounded(GetProperty(t), "F0");
    }
    float GetNextLevelCost(PropertyType t) const {
        return DataFunctions::NextPropertyCost(GetProperty(t));
    }
    std::string GetNextLevelCostString(PropertyType t) const {
        return DataFunctions::NextPropertyCostRounded(GetProperty(t), "F0");
    }
    bool DoesLevelRequireSpecialResources(PropertyType t) const {
        return DataFunctions::DoesLevelRequireSpecialResources(GetProperty(t));
    }
    std::vector<SpecialLevelsResourcesNeeded> GetResourcesNeededForLevel(PropertyType t) const {
        return DataFunctions::GetResourcesNeededForLevel(GetProperty(t));
    }

    // Authoring command: appends a new property, with a fresh identity, for every name of
    // propertiesToAdd that has no entry yet. A name that is no type name makes type 0.
    void UpdatePropertiesList() {
        for (const std::string& name : propertiesToAdd) {
            const bool exists =
                std::any_of(properties.begin(), properties.end(), [&](const Entry& entry) {
                    const std::string_view entryName = NameIn(kNames, entry.type);
                    return !entryName.empty() && entryName == name;
                });
            if (exists) {
                engine::Log::Info("Property '" + name + "' already exists. Skipping.");
                continue;
            }
            Entry entry{};
            entry.type = ParseIn(kNames, name).value_or(static_cast<PropertyType>(0));
            entry.property.GenerateUniqueId();
            properties.push_back(std::move(entry));
        }
        engine::Log::Info("UpdatePropertiesList finished");
    }

    // Editor helpers.
    void ResetToEnumValues() {
        propertiesToAdd.clear();
        for (const auto& row : kNames) propertiesToAdd.emplace_back(row.name);
    }
    bool ShowResetButton() const {
        if (propertiesToAdd.size() != std::size(kNames)) return true;
        for (const auto& row : kNames) {
            if (std::find(propertiesToAdd.begin(), propertiesToAdd.end(), row.name) ==
                propertiesToAdd.end()) {
                return true;
            }
        }
        return false;
    }
    static std::string GetFoldoutGroupName(const Entry& entry) {
        return std::string(NameIn(kNames, entry.type));
    }
};
