/*
 * Forwards a refresh request to the upgrade screen, if one is given.
 */
#include "game/ui/upgrade/power_upgrade_extensions.h"

#include "game/ui/upgrade/power_upgrade_screen.h"

void PowerUpgradeExtensions::UpdateAllPropertyPanels(PowerUpgradeScreen* screen) {
    if (screen) screen->UpdateData();
}
