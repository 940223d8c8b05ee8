/*
 * Declares a screen on top of ScreenBase that keeps its current panels in activeProperties, next
 * to references to their container, the texts and the close button. The upgrade data and the panel
 * template are held as plain pointers. Subscriptions and the close click are members, so they live
 * no longer than the screen object.
 */
#pragma once
// The menu screen of the player's upgrades: one panel per upgrade, rebuilt on every opening.
#include <vector>
#include "game/ui/click_listener.h"

#include "engine/core/event.h"
#include "engine/core/object_template.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/ui/screen_base.h"
#include "game/ui/upgrade/power_upgrade_property_panel.h"

class PowerUpgradeScreen : public ScreenBase {
public:
    engine::Event<> OnManagerDataRefreshed;
    engine::Ref<engine::ui::Button> _closeButton;
    engine::Ref<engine::ui::Text> _Title;
    engine::Ref<engine::GameObject> propertyContainer;
    // Null by default, like _data, so both need a value before they are dereferenced.
    const engine::ObjectTemplate* propertyPanelTemplate = nullptr;
    engine::Ref<engine::ui::Text> _globalPowerText;
    std::vector<engine::Ref<PowerUpgradePropertyPanel>> activeProperties;
    const PowerData* _data = nullptr;

    void OpenScreen(const ScreenParameters& parameters) override;
    void CloseScreen() override;
    void UpdateData();
    void ClearProperties();
    void RefreshAllPropertyCosts();
    void CloseMenu();
    void OnCurrencyChanged(ResourceType type);
    void OnAnyPropertyUpgraded(const void* sender, const PowerUpgradeEventArgs& args);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    engine::Subscriptions subscriptions_;
    ClickListener closeClick_;
};
