#pragma once
// The announcement that an upgrade of the player's set was bought.
#include "engine/core/event.h"
#include "game/progression/power_upgrade_data.h"

struct PowerUpgradeEventArgs {
    explicit PowerUpgradeEventArgs(PowerUpgradeData::PropertyType type)
        : UpgradedPropertyType(type) {}
    PowerUpgradeData::PropertyType UpgradedPropertyType;
};

class PowerUpgradeEvents {
public:
    PowerUpgradeEvents() = delete;

    // Handlers take the sender (always null) and the arguments.
    static inline engine::Event<const void*, const PowerUpgradeEventArgs&> OnPropertyUpgraded;

    // Raises the event when it has listeners, then logs the upgrade either way.
    static void TriggerPropertyUpgraded(PowerUpgradeData::PropertyType type);
};
