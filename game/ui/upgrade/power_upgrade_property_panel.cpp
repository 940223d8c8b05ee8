/*
 * Shows one upgrade and carries out its purchase. SetData binds the panel to an entry of the data
 * set, UpdateData writes the texts and CheckCost then sets colours and the button. A click runs
 * Upgrade, which raises the stored stat and starts a bounce; CompletePress ends it by paying
 * through PerformUpgrade or by taking the stat back. The level in the data set rises only on
 * payment, and the event sent then makes the panels refresh themselves. pressPending_ marks the
 * time between the raise and its settlement.
 */
#include "game/ui/upgrade/power_upgrade_property_panel.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/sprite_library.h"
#include "game/foundation/data_manager.h"
#include "game/foundation/game_config.h"
#include "game/persistence/storage_manager.h"
#include "game/player/player.h"
#include "game/progression/data_functions.h"
#include "game/progression/enum_names.h"
#include "game/progression/weapon_data.h"
#include "game/rewards/resources_manager.h"
#include "game/services/haptic_manager.h"
#include "game/services/sound_manager.h"
#include "game/tavrin_library/tavrin_tools.h"
#include "game/ui/number_format.h"
#include "game/ui/ui_tools.h"

namespace {

constexpr glm::vec4 kWhite{1.f, 1.f, 1.f, 1.f};

// The widgets are optional: an unset one is skipped, so a panel may lack any of these labels.
void SetText(const engine::Ref<engine::ui::Text>& label, const std::string& text) {
    if (label) label->SetText(text);
}

void SetColor(const engine::Ref<engine::ui::Text>& label, const glm::vec4& color) {
    if (label) label->SetColor(color);
}

void SetPicture(const engine::Ref<engine::ui::Image>& image, const std::string& path) {
    // An empty path keeps the picture already shown.
    if (image && !path.empty()) image->SetSprite(engine::ui::LoadSprite(path));
}

std::string General(float value) {
    return NumberFormat::General(value);
}

template <class T>
const T* At(const std::vector<engine::Ref<T>>& list, size_t i) {
    return i < list.size() ? list[i].get() : nullptr;
}

}  // namespace

void PowerUpgradePropertyPanel::OnEnable() {
    if (buttonUpgrade) clickToken_ = buttonUpgrade->onClick.Subscribe([this] { Upgrade(); });
    subscriptions_.Add(PowerUpgradeEvents::OnPropertyUpgraded,
                       [this](const void* sender, const PowerUpgradeEventArgs& args) {
                           OnAnyPropertyUpgraded(sender, args);
                       });
    subscriptions_.Add(ResourcesManager::OnCurrencyChange,
                       [this](ResourceType kind) { OnCurrencyChanged(kind); });
}

void PowerUpgradePropertyPanel::OnDisable() {
    if (buttonUpgrade) buttonUpgrade->onClick.Unsubscribe(clickToken_);
    subscriptions_.Reset();
}

void PowerUpgradePropertyPanel::SetData(const PowerData* powerData, PowerUpgradeScreen* manager,
                                        PowerUpgradeData::PropertyType propertyType) {
    type = propertyType;
    powerUpgradeScreen = manager;
    _data = powerData;
    if (!_data) return;
    // Borrowed from the data set, which must therefore outlive the panel's use of it. Until this
    // is set, the event handlers do nothing.
    _property = &_data->upgradeData.GetProperty(type);
    // UpdateData has to come first: it writes the price, which CheckCost replaces with "MAX" at
    // the top level.
    UpdateData(*_property);
    CheckCost(*_property);
}

void PowerUpgradePropertyPanel::RefreshPanel() {
    if (_data) SetData(_data, powerUpgradeScreen, type);
}

void PowerUpgradePropertyPanel::UpdateData(const UpgradeProperty& data) {
    SetText(Title, data.Title);
    SetText(Level, "Level " + std::to_string(data.CurrentLevel()));
    SetText(CostText,
            UITools::ConvertValue(static_cast<float>(DataFunctions::Rounded(data.upgradeCost())),
                                  "F2", "F0"));
    SetPicture(icon, data.icon);
    SetPicture(iconResourceNeeded, ResourcesManager::GetIcon(data.resourceTypeNeeded));
    if (LockPanel) LockPanel->SetActive(false);
    if (buttonUpgrade) buttonUpgrade->gameObject().SetActive(true);
    // All slots are hidden first, since this level may need fewer special resources than the one
    // shown before.
    for (const auto& slot : SpecialCost) {
        if (slot) slot->SetActive(false);
    }
    if (DataFunctions::DoesLevelRequireSpecialResources(data)) {
        const auto needed = DataFunctions::GetResourcesNeededForLevel(data);
        for (size_t i = 0; i < needed.size(); ++i) {
            const ResourceType kind = needed[i].ressourceType;
            engine::Prefs::SetInt("resourceNeeded" + NameOrNumber(kResourceTypeNames, kind), 1);
            // There may be fewer slots than costs. A cost without a slot is not shown, but
            // CheckCost still counts it and the purchase still takes it.
            if (i < SpecialCost.size() && SpecialCost[i]) SpecialCost[i]->SetActive(true);
            if (i < SpecialCostText.size()) {
                SetText(SpecialCostText[i],
                        UITools::ConvertValue(needed[i].ressourceAmount, "F2", "F0"));
            }
            if (i < specialCostIcon.size()) {
                SetPicture(specialCostIcon[i], ResourcesManager::GetIcon(kind));
            }
            // The currency handlers of this panel and of its screen end in CheckCost, which never
            // calls UpdateData, so a change announced from here cannot loop back.
            ResourcesManager::CurrencyChange(kind);
        }
    }
    if (_data) SetText(Desc, _data->upgradeData.GetPropertyDescription(type));

    const WeaponData* weapons = DataManager::GetWeaponData();
    const WeaponTypes* weapon = weapons ? weapons->GetSelectedWeapon() : nullptr;
    // Without a selected weapon the factor is 1, so the plain power level is shown.
    const float w = weapon ? weapon->PowerMulitplier.currentValue() : 1.f;
    const StorageManager& s = *StorageManager::Instance();
    const CharacterSettings& c = GameConfig::Instance()->CharacterSettings;
    auto figures = [&](const std::string& now, const std::string& next) {
        SetText(CurrentPowerText, now);
        SetText(NextPowerText, next);
    };
    // The figures come from the stored counters, not from the level in `data`. The counter is
    // raised at the click, so the refresh after payment already shows the new value as the current
    // one.
    switch (type) {
        case PowerPropertyType::PichaxePower:
            // With a factor of 1.5 and power level 4 this gives 6 now and 7.5 next.
            figures(General(w * static_cast<float>(s.PowerLevel())),
                    General(w * static_cast<float>(s.PowerLevel() + 1)));
            break;
        case PowerPropertyType::SuperPichaxePower:
            // Here the level is added to the setting: 50 at level 3 gives 53% and 54%.
            figures(
                General(c.PickAxePowerPercentage + static_cast<float>(s.SuperPickAxePowerLvl())) +
                    "%",
                General(c.PickAxePowerPercentage + static_cast<float>(s.SuperPickAxePowerLvl()) +
                        1.f) +
                    "%");
            break;
        case PowerPropertyType::SuperPichaxeProbability:
            // Here the level multiplies the setting: 2 at level 3 gives 6% and 8%.
            figures(General(c.PickAxeProbabilityPercentageIncrease *
                            static_cast<float>(s.SuperPickAxePowerProb())) +
                        "%",
                    General(c.PickAxeProbabilityPercentageIncrease *
                            static_cast<float>(s.SuperPickAxePowerProb() + 1)) +
                        "%");
            break;
        case PowerPropertyType::Stamina:
            figures(General(c.StaminaMultiplier * static_cast<float>(s.StaminaLevel())),
                    General(c.StaminaMultiplier * static_cast<float>(s.StaminaLevel() + 1)));
            break;
        case PowerPropertyType::StaminaRecovery:
            figures(std::to_string(s.StaminaRecovery()) + "/sec",
                    std::to_string(s.StaminaRecovery() + 1) + "/sec");
            break;
    }
    HapticManager::Haptic(engine::HapticKind::Selection);
}

void PowerUpgradePropertyPanel::CheckCost(const UpgradeProperty& data) {
    // At the top level there is nothing to buy, so this returns before any cost is looked up.
    if (DataFunctions::IsPropertyMaxLevel(data)) {
        SetText(CostText, "MAX");
        if (buttonUpgrade) buttonUpgrade->SetInteractable(false);
        SetColor(CostText, lockColor);
        return;
    }
    // The main cost is rounded the same way here, in CanPay and in PerformUpgrade, so the amount
    // tested is the amount taken.
    const bool main = ResourcesManager::AreResourcesAvailable(
        data.resourceTypeNeeded, DataFunctions::Rounded(data.upgradeCost()));
    // Each price is coloured by its own balance, while the button needs all of them. With 150 of
    // 100 main and 3 of 5 special, the main price is white, the special one has lockColor and the
    // button is off.
    bool all = main;
    if (DataFunctions::DoesLevelRequireSpecialResources(data)) {
        const auto needed = DataFunctions::GetResourcesNeededForLevel(data);
        for (size_t i = 0; i < needed.size(); ++i) {
            const bool ok = ResourcesManager::AreResourcesAvailable(
                needed[i].ressourceType, DataFunctions::Rounded(needed[i].ressourceAmount));
            if (i < SpecialCostText.size()) SetColor(SpecialCostText[i], ok ? kWhite : lockColor);
            all = all && ok;
        }
    }
    if (buttonUpgrade) buttonUpgrade->SetInteractable(all);
    SetColor(CostText, main ? kWhite : lockColor);
}

// Makes the same tests as CheckCost but touches no widget and stops at the first cost that is not
// covered.
bool PowerUpgradePropertyPanel::CanPay(const UpgradeProperty& data) const {
    if (DataFunctions::IsPropertyMaxLevel(data)) return false;
    if (!ResourcesManager::AreResourcesAvailable(data.resourceTypeNeeded,
                                                 DataFunctions::Rounded(data.upgradeCost()))) {
        return false;
    }
    if (!DataFunctions::DoesLevelRequireSpecialResources(data)) return true;
    for (const auto& needed : DataFunctions::GetResourcesNeededForLevel(data)) {
        if (!ResourcesManager::AreResourcesAvailable(
                needed.ressourceType, DataFunctions::Rounded(needed.ressourceAmount))) {
            return false;
        }
    }
    return true;
}

// Changes the stored counter and the live player values that follow from it, but neither the
// balances nor the level in the data set. A step of -1 must undo all that +1 did, so a new upgrade
// type needs both directions.
void PowerUpgradePropertyPanel::ChangeStat(int step) {
    StorageManager& s = *StorageManager::Instance();
    Player& player = *Player::Instance();
    ::PlayerAttack& attack = player.PlayerAttack();
    const CharacterSettings& c = GameConfig::Instance()->CharacterSettings;
    switch (type) {
        case PowerPropertyType::PichaxePower:
            s.SetPowerLevel(s.PowerLevel() + step);
            player.AddGlobalPower();
            break;
        case PowerPropertyType::SuperPichaxePower:
            s.SetSuperPickAxePowerLvl(s.SuperPickAxePowerLvl() + step);
            break;
        case PowerPropertyType::SuperPichaxeProbability:
            s.SetSuperPickAxePowerProb(s.SuperPickAxePowerProb() + step);
            break;
        case PowerPropertyType::Stamina:
            if (step > 0) {
                attack.UpgradeStamina();
            } else {  // the attack's own upgrade, taken back
                // The counter goes down first because the maximum is worked out from it. With a
                // multiplier of 10, going from level 6 to 5 gives a maximum of 50, and a current
                // stamina of 57 is cut to 50.
                s.SetStaminaLevel(s.StaminaLevel() + step);
                attack.maxStamina = c.StaminaMultiplier * static_cast<float>(s.StaminaLevel());
                attack.currentStamina = std::min(attack.currentStamina, attack.maxStamina);
                if (attack.staminaSlider) attack.staminaSlider->SetMaxValue(attack.maxStamina);
                attack.UpdateTexts();
            }
            player.AddGlobalPower();
            break;
        case PowerPropertyType::StaminaRecovery:
            if (step > 0) {
                attack.UpgradeRecoverySpeed();
            } else {
                s.SetStaminaRecovery(s.StaminaRecovery() + step);
                // The base rate equals the stored counter, so it is read back after the change.
                attack.baseRecoveryRate = static_cast<float>(s.StaminaRecovery());
                attack.UpdateTexts();
            }
            player.AddGlobalPower();
            break;
    }
}

void PowerUpgradePropertyPanel::Upgrade() {
    // The disabled button is not enough to stop a second click: a currency change during the press
    // runs CheckCost, which may enable it again.
    if (pressPending_) return;
    HapticManager::Haptic(engine::HapticKind::MediumImpact);
    SoundManager::Instance()->PlaySoundFX(eSounds::Collectible1);
    if (buttonUpgrade) buttonUpgrade->SetInteractable(false);
    pressPending_ = true;
    // The bounce may end after the panel is destroyed, so the callback holds a handle it can test
    // instead of a bare `this`.
    engine::Ref<PowerUpgradePropertyPanel> self = this;
    engine::Transform* target = buttonUpgrade ? &buttonUpgrade->transform() : &transform();
    // Relies on the callback coming after this function has returned: CompletePress may take the
    // stat back, so the raise below must be done by then.
    TavrinLibrary::Core::TavrinTools::Bounce(target, target->localScale() * 0.9f, 0.05f, 0.05f, 0.f,
                                             nullptr, [self] {
                                                 if (self) self->CompletePress();
                                             });
    ChangeStat(+1);
}

void PowerUpgradePropertyPanel::SettlePendingUpgrade() {
    // Whichever comes first, this or the end of the bounce, settles the press; the other then
    // finds the flag cleared and does nothing.
    if (pressPending_) CompletePress();
}

void PowerUpgradePropertyPanel::CompletePress() {
    if (!pressPending_) return;
    // Cleared before paying, because the payment raises events; a handler that settles this panel
    // again must not pay twice.
    pressPending_ = false;
    if (buttonUpgrade) buttonUpgrade->SetInteractable(true);
    engine::Log::Info("Upgrade Player" + NameOrNumber(kPowerPropertyTypeNames, type));
    if (!_property) return;
    // The balance may have dropped since the click: pay only what is still covered.
    if (!CanPay(*_property)) {
        // Nothing has been paid yet, so undoing the stat is enough. CheckCost then turns off the
        // button enabled above and recolours the prices.
        ChangeStat(-1);
        CheckCost(*_property);
        return;
    }
    PerformUpgrade(*_property);
}

void PowerUpgradePropertyPanel::PerformUpgrade(const UpgradeProperty& upgradeProperty) {
    if (DataFunctions::IsPropertyMaxLevel(upgradeProperty)) return;
    // Costs are taken before the level rises, as they are read from the property and could
    // afterwards be those of the next level.
    ResourcesManager::RemoveResources(upgradeProperty.resourceTypeNeeded,
                                      DataFunctions::Rounded(upgradeProperty.upgradeCost()));
    if (DataFunctions::DoesLevelRequireSpecialResources(upgradeProperty)) {
        RemoveSpecialRessources(upgradeProperty);
    }
    if (_data) _data->upgradeData.IncreasePropertyLevel(type);
    // Sent last, so that listeners read the new level and the reduced balances.
    PowerUpgradeEvents::TriggerPropertyUpgraded(type);
}

void PowerUpgradePropertyPanel::RemoveSpecialRessources(const UpgradeProperty& data) {
    for (const auto& needed : DataFunctions::GetResourcesNeededForLevel(data)) {
        ResourcesManager::RemoveResources(needed.ressourceType,
                                          DataFunctions::Rounded(needed.ressourceAmount));
    }
}

// Special costs count only if the current level asks for them, so the answer can change after a
// purchase.
bool PowerUpgradePropertyPanel::UsesResourceType(ResourceType kind) const {
    if (!_property) return false;
    if (kind == _property->resourceTypeNeeded) return true;
    if (!DataFunctions::DoesLevelRequireSpecialResources(*_property)) return false;
    for (const auto& needed : DataFunctions::GetResourcesNeededForLevel(*_property)) {
        if (needed.ressourceType == kind) return true;
    }
    return false;
}

void PowerUpgradePropertyPanel::OnCurrencyChanged(ResourceType changedResourceType) {
    if (_property && UsesResourceType(changedResourceType)) CheckCost(*_property);
}

void PowerUpgradePropertyPanel::OnAnyPropertyUpgraded(const void*,
                                                      const PowerUpgradeEventArgs& args) {
    if (!_property || !_data) return;
    // Another upgrade may have spent a currency this one needs, but its level and figures are
    // unchanged, so checking the costs is enough.
    if (args.UpgradedPropertyType != type) {
        CheckCost(*_property);
        return;
    }
    // The panel's own purchase changes level, prices and figures, so everything is rewritten, in
    // the same order as in SetData.
    _property = &_data->upgradeData.GetProperty(type);
    UpdateData(*_property);
    CheckCost(*_property);
    if (FX) FX->Play();
}
