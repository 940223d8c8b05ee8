#pragma once
// The whole authored interface of the game scene for a portrait phone screen: the HUD canvas
// (balances, block health, stamina, power meter, chest, menu buttons, switches, notification,
// power-mode overlay) and the menu canvas with every menu screen, tied to the managers.
#include "engine/core/object.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

class BlockHealthBar;
class ChallengeScreen;
class ChallengeUIButton;
class HUDStagesButton;
class HUDWeaponButton;
class HudManager;
class OrientationLayout;
class ItemSelectionScreen;
class PowerUpgradeScreen;
class RewardChestUI;
class RewardWeaponChestScreen;
class TapHint;
class ScreenManager;
class TimerChallenge;
class UIManager;
class UpgradeHUDButton;
class WeaponSelectionScreen;

namespace layouts {

struct UiLayout {
    engine::GameObject* hudCanvas = nullptr;
    engine::GameObject* menuCanvas = nullptr;
    HudManager* hud = nullptr;
    ScreenManager* screens = nullptr;
    UIManager* ui = nullptr;
    TimerChallenge* challenge = nullptr;
    RewardChestUI* chestButton = nullptr;
    BlockHealthBar* healthBar = nullptr;
    // The menu buttons along the bottom.
    UpgradeHUDButton* upgradesButton = nullptr;
    HUDStagesButton* blocksButton = nullptr;
    HUDWeaponButton* weaponsButton = nullptr;
    ChallengeUIButton* challengeButton = nullptr;
    // For the attack's stamina display and the spawner's power meter.
    engine::ui::Slider* staminaBar = nullptr;
    engine::ui::Text* staminaText = nullptr;
    engine::ui::Slider* powerMeter = nullptr;
    PowerUpgradeScreen* upgradeScreen = nullptr;
    ItemSelectionScreen* blockScreen = nullptr;
    WeaponSelectionScreen* weaponScreen = nullptr;
    RewardWeaponChestScreen* chestScreen = nullptr;
    ChallengeScreen* challengeScreen = nullptr;
    // Moves the HUD and the menu sheets between their tall and wide places.
    OrientationLayout* orientation = nullptr;
    TapHint* tapHint = nullptr;
};

// Builds it all in the current scene; the managers live on `managers` when given.
UiLayout BuildUi(engine::Transform* managers = nullptr);

}  // namespace layouts
