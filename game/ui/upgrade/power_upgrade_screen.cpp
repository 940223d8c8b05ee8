/*
 * Fills the upgrade screen with one panel for each entry of the data set and keeps them in
 * activeProperties. Opening builds the panels through UpdateData; closing settles and destroys
 * them through ClearProperties. In between, currency changes lead to cost checks, and a purchase
 * is announced to this screen's own listeners through OnManagerDataRefreshed.
 */
#include "game/ui/upgrade/power_upgrade_screen.h"

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "game/foundation/data_manager.h"
#include "game/player/player.h"
#include "game/progression/enum_names.h"
#include "game/rewards/resources_manager.h"
#include "game/ui/ui_manager.h"

void PowerUpgradeScreen::Start() {
    if (!_data) _data = DataManager::GetPowerData();
}

void PowerUpgradeScreen::OnEnable() {
    if (_closeButton) closeClick_.Connect(_closeButton.get(), [this] { CloseMenu(); });
    subscriptions_.Add(PowerUpgradeEvents::OnPropertyUpgraded,
                       [this](const void* sender, const PowerUpgradeEventArgs& args) {
                           OnAnyPropertyUpgraded(sender, args);
                       });
    subscriptions_.Add(ResourcesManager::OnCurrencyChange,
                       [this](ResourceType type) { OnCurrencyChanged(type); });
}

void PowerUpgradeScreen::OnDisable() {
    closeClick_.Disconnect();
    subscriptions_.Reset();
}

void PowerUpgradeScreen::Update() {
    if (_globalPowerText && !Player::IsInstanceNull()) {
        _globalPowerText->SetText(std::to_string(Player::Instance()->GlobalPower()));
    }
}

void PowerUpgradeScreen::OpenScreen(const ScreenParameters& parameters) {
    ScreenBase::OpenScreen(parameters);
    UpdateData();
}

void PowerUpgradeScreen::CloseScreen() {
    ScreenBase::CloseScreen();
    ClearProperties();
    // Must follow ClearProperties: settling may still take a stat back, and the global power is to
    // be updated after that.
    Player::Instance()->UpgradeGlobalPower();
}

void PowerUpgradeScreen::UpdateData() {
    // Fetched here as well, so a refresh does not depend on Start having run.
    if (!_data) _data = DataManager::GetPowerData();
    if (!_data) return;
    if (_Title) _Title->SetText(_data->menuTitle);
    // Comes before the entries are read, so a level bought by a press settled here already shows
    // in the new panels.
    ClearProperties();
    for (const PowerUpgradeDataProperties& entry : _data->upgradeData.properties) {
        if (!propertyPanelTemplate) break;
        engine::GameObject* go = engine::Instantiate(
            *propertyPanelTemplate, propertyContainer ? &propertyContainer->transform() : nullptr);
        auto* panel = go ? go->GetComponentInChildren<PowerUpgradePropertyPanel>(true) : nullptr;
        if (!panel) continue;
        panel->SetData(_data, this, entry.type);
        activeProperties.push_back(panel);
    }
    // A listener must not call UpdateData, which would raise this event again without end.
    OnManagerDataRefreshed.Raise();
}

// A press still running is settled first, so closing the screen can never keep an unpaid stat.
void PowerUpgradeScreen::ClearProperties() {
    for (const engine::Ref<PowerUpgradePropertyPanel>& panel : activeProperties) {
        if (!panel) continue;
        // Paying raises events while this loop runs, so no handler may rebuild or clear
        // activeProperties. The settling in the panel's OnDestroy then finds nothing left to do.
        panel->SettlePendingUpgrade();
        engine::Destroy(&panel->gameObject());
    }
    activeProperties.clear();
}

void PowerUpgradeScreen::RefreshAllPropertyCosts() {
    if (!_data) return;
    for (const engine::Ref<PowerUpgradePropertyPanel>& panel : activeProperties) {
        if (panel) panel->CheckCost(_data->upgradeData.GetProperty(panel->type));
    }
}

void PowerUpgradeScreen::CloseMenu() {
    UIManager::Instance()->HideScreen(eScreen::PowerUpgradeScreen, false);
}

void PowerUpgradeScreen::OnCurrencyChanged(ResourceType type) {
    if (!_data) return;
    for (const engine::Ref<PowerUpgradePropertyPanel>& panel : activeProperties) {
        // Panels whose current price does not include this currency keep their colours and button
        // state.
        if (panel && panel->UsesResourceType(type)) {
            panel->CheckCost(_data->upgradeData.GetProperty(panel->type));
        }
    }
}

// Rebuilds nothing: the panels hear the same event and refresh themselves, so the one that was
// bought stays alive to play its effect.
void PowerUpgradeScreen::OnAnyPropertyUpgraded(const void*, const PowerUpgradeEventArgs& args) {
    engine::Log::Info("Manager detected " +
                      NameOrNumber(kPowerPropertyTypeNames, args.UpgradedPropertyType) +
                      " upgrade");
    OnManagerDataRefreshed.Raise();
}
