#pragma once
// The general HUD button: its click shows or hides a HUD element or a screen, hides every
// screen, or only tells its listeners. The three alert buttons add a dot that marks news.
#include <functional>
#include <vector>

#include "engine/core/event.h"
#include "engine/ui/button.h"
#include "game/progression/item_type.h"
#include "game/ui/e_hud.h"
#include "game/ui/e_screen.h"

class ItemsData;
class WeaponData;
class PowerUpgradeData;

class HudButton : public engine::Component {
public:
    enum class ButtonType : std::int32_t {
        showHud = 0,
        hideHud = 1,
        showScreen = 2,
        hideScreen = 3,
        hideAllScreen = 4,
        custom = 5,
    };

    engine::Event<> OnButtonClickedEvent;
    ButtonType m_ButtonType = ButtonType::showHud;
    eScreen m_ScreenToShow = eScreen::None;
    eScreen m_ScreenToHide = eScreen::None;
    eHud m_HudToShow = eHud::Settings;
    eHud m_HudToHide = eHud::Settings;
    engine::Ref<engine::ui::Button> m_Button;
    std::vector<std::function<void()>> oneTimeListeners;

    void ButtonClicked();
    // On the button component's own click event; nothing without a button component.
    engine::EventToken AddListener(std::function<void()> callback);
    void RemoveListener(engine::EventToken token);
    void AddOneTimeListener(std::function<void()> callback);
    void ExecuteOneTimeListeners();
    void ClearAllOneTimeListeners() { oneTimeListeners.clear(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::ui::Button* FindButton();
    engine::EventToken clickToken_;
};

class HUDStagesButton : public HudButton {
public:
    engine::Ref<engine::GameObject> _notificationAlert;
    ItemsData* _data = nullptr;

    void UnlockItem(ItemType type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Subscriptions subscriptions_;
};

class HUDWeaponButton : public HudButton {
public:
    engine::Ref<engine::GameObject> _notificationAlert;
    WeaponData* _data = nullptr;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Subscriptions subscriptions_;
};

class UpgradeHUDButton : public HudButton {
public:
    engine::Ref<engine::GameObject> _notificationAlert;
    const PowerUpgradeData* _data = nullptr;

protected:
    void OnEnable() override;
    void Start() override { Refresh(); }
    void OnDisable() override;

private:
    void Refresh();
    engine::Subscriptions subscriptions_;
};
