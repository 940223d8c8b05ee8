#pragma once
// Helpers for whoever changes the upgrade data while the upgrade screen is open.
class PowerUpgradeScreen;

struct PowerUpgradeExtensions {
    // Rebuilds every panel of the screen from the data set; nothing without a screen.
    static void UpdateAllPropertyPanels(PowerUpgradeScreen* screen);
};
