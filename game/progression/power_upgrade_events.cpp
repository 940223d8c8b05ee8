/*
 * Announces a bought upgrade, building the event arguments only if someone listens, and logs it
 * under the type's name.
 */
#include "game/progression/power_upgrade_events.h"

#include "engine/core/log.h"
#include "game/progression/enum_names.h"

void PowerUpgradeEvents::TriggerPropertyUpgraded(PowerUpgradeData::PropertyType type) {
    if (!OnPropertyUpgraded.Empty()) OnPropertyUpgraded.Raise(nullptr, PowerUpgradeEventArgs(type));
    engine::Log::Info("Power Property upgrade event triggered for: {}",
                      NameOrNumber(kPowerPropertyTypeNames, type));
}
