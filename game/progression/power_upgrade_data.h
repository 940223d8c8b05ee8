#pragma once
// The player's five upgrades as one set of upgradeable properties.
#include <array>
#include <cstdint>
#include <string>

#include "engine/io/json_reader.h"
#include "game/progression/upgrade_data_set.h"

enum class PowerPropertyType : std::int32_t {
    PichaxePower = 0,
    SuperPichaxePower = 1,
    SuperPichaxeProbability = 2,
    Stamina = 3,
    StaminaRecovery = 4,
};

inline constexpr std::array<engine::EnumName<PowerPropertyType>, 5> kPowerPropertyTypeNames{{
    {PowerPropertyType::PichaxePower, "PichaxePower"},
    {PowerPropertyType::SuperPichaxePower, "SuperPichaxePower"},
    {PowerPropertyType::SuperPichaxeProbability, "SuperPichaxeProbability"},
    {PowerPropertyType::Stamina, "Stamina"},
    {PowerPropertyType::StaminaRecovery, "StaminaRecovery"},
}};

struct PowerUpgradeDataProperties {
    PowerPropertyType type = PowerPropertyType::PichaxePower;
    UpgradeProperty property;
    std::string description;  // shown by the upgrade panel
};

class PowerUpgradeData : public UpgradeDataSet<PowerPropertyType, PowerUpgradeDataProperties,
                                               kPowerPropertyTypeNames> {
public:
    using PropertyType = PowerPropertyType;
    using UpgradeDataProperties = PowerUpgradeDataProperties;

    // The description of the first entry of `type`, else entry 0's.
    std::string GetPropertyDescription(PropertyType type) const;
    // Whether the player can pay for the next upgrade of `type`.
    bool IsPropertyUpgradable(PropertyType type) const;
    // True at the first type, in declaration order, that the player can pay for; maximum
    // levels, cooldowns and dependencies are not looked at.
    bool IsAnyPropertyUpgradable() const;
    // True when some type below its maximum level can be paid for: what can be bought now.
    bool IsAnyPropertyBuyable() const;
};
