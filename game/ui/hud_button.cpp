/*
 * Wires HUD buttons to their Button component while they are enabled. A click first carries out
 * the configured action through UIManager, then raises OnButtonClickedEvent, and last runs the
 * one-time listeners. The alert buttons build on the same enable and disable steps: they call the
 * base version, so the click wiring stays, and add subscriptions to game events that switch a
 * notification dot.
 */
#include "game/ui/hud_button.h"

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "game/foundation/data_manager.h"
#include "game/progression/items_data.h"
#include "game/progression/power_data.h"
#include "game/progression/power_upgrade_events.h"
#include "game/progression/weapon_data.h"
#include "game/rewards/resources_manager.h"
#include "game/ui/ui_manager.h"

// Looks the component up on first need and keeps it, so listeners can be added before OnEnable has
// filled m_Button.
engine::ui::Button* HudButton::FindButton() {
    if (!m_Button) m_Button = gameObject().GetComponent<engine::ui::Button>();
    return m_Button.get();
}

void HudButton::OnEnable() {
    if (engine::ui::Button* button = gameObject().GetComponent<engine::ui::Button>()) {
        m_Button = button;
        // The token is kept because OnDisable needs it to remove exactly this handler; without
        // that, each new enable would add one more reaction per click.
        clickToken_ = button->onClick.Subscribe([this] { ButtonClicked(); });
    } else {
        engine::Log::Warning("No button component in the object");
    }
}

void HudButton::OnDisable() {
    if (engine::ui::Button* button = gameObject().GetComponent<engine::ui::Button>()) {
        button->onClick.Unsubscribe(clickToken_);
    }
    clickToken_ = {};
    // One-time callbacks still waiting are dropped, so none carries over to the next enable.
    oneTimeListeners.clear();
}

void HudButton::ButtonClicked() {
    switch (m_ButtonType) {
        case ButtonType::showHud:
            UIManager::Instance()->ShowHUD(m_HudToShow);
            break;
        case ButtonType::hideHud:
            UIManager::Instance()->HideHUD(m_HudToHide);
            break;
        case ButtonType::showScreen:
            UIManager::Instance()->ShowScreen(m_ScreenToShow, false);
            break;
        case ButtonType::hideScreen:
            UIManager::Instance()->HideScreen(m_ScreenToHide, false);
            break;
        case ButtonType::hideAllScreen:
            UIManager::Instance()->HideAllScreen();
            break;
        case ButtonType::custom:
            break;
    }
    OnButtonClickedEvent.Raise();
    ExecuteOneTimeListeners();
}

engine::EventToken HudButton::AddListener(std::function<void()> callback) {
    engine::ui::Button* button = FindButton();
    if (!button || !callback) return {};
    return button->onClick.Subscribe(std::move(callback));
}

void HudButton::RemoveListener(engine::EventToken token) {
    if (engine::ui::Button* button = FindButton()) button->onClick.Unsubscribe(token);
}

void HudButton::AddOneTimeListener(std::function<void()> callback) {
    if (callback) oneTimeListeners.push_back(std::move(callback));
}

void HudButton::ExecuteOneTimeListeners() {
    std::vector<std::function<void()>> run;
    // The list is emptied before the calls, so a callback may add another one-time listener
    // without disturbing this loop; the new one waits for the next run.
    run.swap(oneTimeListeners);
    for (const std::function<void()>& callback : run) {
        if (callback) callback();
    }
}

namespace {

// The dot is optional: a button without one simply shows no alert.
void ShowDot(const engine::Ref<engine::GameObject>& dot, bool on) {
    if (dot) dot->SetActive(on);
}

}  // namespace

void HUDStagesButton::OnEnable() {
    HudButton::OnEnable();
    _data = DataManager::GetItemsData();
    subscriptions_.Add(ItemsData::OnItemUnlock,
                       [this](ItemType) { ShowDot(_notificationAlert, true); });
    // Selecting any item clears the dot, not just the item whose unlock lit it; the type is
    // ignored in both handlers.
    subscriptions_.Add(ItemsData::OnItemSelect,
                       [this](ItemType) { ShowDot(_notificationAlert, false); });
}

void HUDStagesButton::OnDisable() {
    subscriptions_.Reset();
    HudButton::OnDisable();
}

void HUDStagesButton::UnlockItem(ItemType type) {
    if (_data) _data->UnlockItem(type);
}

void HUDWeaponButton::OnEnable() {
    HudButton::OnEnable();
    _data = DataManager::GetWeaponData();
    subscriptions_.Add(WeaponData::OnItemAdded,
                       [this](eWeaponType) { ShowDot(_notificationAlert, true); });
    // This is the button's own event, raised after its configured action, so clicking the button
    // is what clears the dot.
    subscriptions_.Add(OnButtonClickedEvent, [this] { ShowDot(_notificationAlert, false); });
}

void HUDWeaponButton::OnDisable() {
    subscriptions_.Reset();
    HudButton::OnDisable();
}

void UpgradeHUDButton::OnEnable() {
    HudButton::OnEnable();
    const PowerData* power = DataManager::GetPowerData();
    // Points at the upgrade data inside PowerData instead of copying it, so each Refresh reads the
    // current levels. Without PowerData it stays null and Refresh keeps the dot off.
    _data = power ? &power->upgradeData : nullptr;
    // A change in either direction matters: income can make an upgrade affordable and spending can
    // rule it out.
    subscriptions_.Add(ResourcesManager::OnCurrencyChange, [this](ResourceType) { Refresh(); });
    // A purchase pays before it raises the level, so the last level bought is seen only here.
    subscriptions_.Add(PowerUpgradeEvents::OnPropertyUpgraded,
                       [this](const void*, const PowerUpgradeEventArgs&) { Refresh(); });
}

void UpgradeHUDButton::OnDisable() {
    subscriptions_.Reset();
    HudButton::OnDisable();
}

void UpgradeHUDButton::Refresh() {
    // Levels at their maximum cannot be bought, whatever the balance.
    ShowDot(_notificationAlert, _data && _data->IsAnyPropertyBuyable());
}
