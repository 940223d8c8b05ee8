#pragma once
// One upgrade on the upgrade screen: title, level, costs, the stat now and after one more
// level, and the buy button. A purchase raises the stat at the click and pays at the end of
// the button's press; it pays only what the balance still covers then, or takes the stat back.
#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/render/particle_burst.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/progression/power_data.h"
#include "game/progression/power_upgrade_events.h"

class PowerUpgradeScreen;

class PowerUpgradePropertyPanel : public engine::Component {
public:
    PowerUpgradeData::PropertyType type = PowerUpgradeData::PropertyType::PichaxePower;
    PowerUpgradeScreen* powerUpgradeScreen = nullptr;  // stored only
    engine::Ref<engine::ui::Button> buttonUpgrade;
    engine::Ref<engine::ui::Image> icon;
    engine::Ref<engine::ui::Image> iconResourceNeeded;
    glm::vec4 lockColor{0.93f, 0.33f, 0.31f, 1.f};
    engine::Ref<engine::ui::Text> Title;
    engine::Ref<engine::ui::Text> Desc;
    engine::Ref<engine::ui::Text> CostText;
    engine::Ref<engine::ui::Text> Level;
    engine::Ref<engine::ui::Text> CurrentPowerText;
    engine::Ref<engine::ui::Text> NextPowerText;
    engine::Ref<engine::GameObject> LockPanel;
    std::vector<engine::Ref<engine::GameObject>> SpecialCost;
    std::vector<engine::Ref<engine::ui::Text>> SpecialCostText;
    std::vector<engine::Ref<engine::ui::Image>> specialCostIcon;
    const PowerData* _data = nullptr;
    const UpgradeProperty* _property = nullptr;
    engine::Ref<engine::ParticleBurst> FX;

    void SetData(const PowerData* powerData, PowerUpgradeScreen* manager,
                 PowerUpgradeData::PropertyType propertyType);
    void UpdateData(const UpgradeProperty& data);
    void CheckCost(const UpgradeProperty& data);
    void Upgrade();
    void PerformUpgrade(const UpgradeProperty& upgradeProperty);
    void RemoveSpecialRessources(const UpgradeProperty& data);
    void RefreshPanel();
    bool UsesResourceType(ResourceType kind) const;
    void OnCurrencyChanged(ResourceType changedResourceType);
    void OnAnyPropertyUpgraded(const void* sender, const PowerUpgradeEventArgs& args);

    // Ends a press still running (its animation is cut short when the panel goes): pays, or
    // takes the stat back. Nothing when no press runs.
    void SettlePendingUpgrade();
    bool pressPending() const { return pressPending_; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { SettlePendingUpgrade(); }

private:
    // The stored stat counter of this upgrade, raised (+1) or taken back (-1).
    void ChangeStat(int step);
    // Whether the balances cover the level's main and special costs now.
    bool CanPay(const UpgradeProperty& data) const;
    void CompletePress();

    engine::Subscriptions subscriptions_;
    engine::EventToken clickToken_;
    bool pressPending_ = false;
};
