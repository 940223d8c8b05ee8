#pragma once
// The block and weapon screens: one row per definition, rebuilt on every opening, and the
// screen that shows the chest's reward.
#include <vector>

#include "engine/core/event.h"
#include "engine/core/object_template.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/ui/screen_base.h"
#include "game/ui/selection/item_block_selection.h"
#include "game/ui/selection/weapon_property_panel.h"

class Chest;

// The rows of one definition set under a container; `Row` has SetData(data, screen, type).
// `Screen` is the deriving screen, handed to the rows as their owner.
template <class Screen, class Data, class Row, class Type, const auto& kNames>
class SelectionListScreen : public ScreenBase {
public:
    engine::Event<> OnManagerDataRefreshed;
    engine::Ref<engine::ui::Button> _closeButton;
    engine::Ref<engine::ui::Text> _Title;
    engine::Ref<engine::GameObject> propertyContainer;
    const engine::ObjectTemplate* propertyPanelTemplate = nullptr;
    std::vector<engine::Ref<Row>> activeProperties;
    Data* _data = nullptr;

    void OpenScreen(const ScreenParameters& parameters) override;
    void CloseScreen() override;
    void UpdateData();
    void ClearProperties();
    void CloseMenu();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    virtual Data* DataFromManager() const = 0;

private:
    engine::EventToken closeToken_;
};

class ItemSelectionScreen;
class WeaponSelectionScreen;

class ItemSelectionScreen
    : public SelectionListScreen<ItemSelectionScreen, ItemsData, ItemBlockSelection, ItemType,
                                 kItemTypeNames> {
protected:
    ItemsData* DataFromManager() const override;
};

class WeaponSelectionScreen
    : public SelectionListScreen<WeaponSelectionScreen, WeaponData, WeaponPropertyPanel,
                                 eWeaponType, kWeaponTypeNames> {
protected:
    WeaponData* DataFromManager() const override;
};

class RewardWeaponChestScreen : public ScreenBase {
public:
    engine::Event<> OnManagerDataRefreshed;
    engine::Ref<engine::ui::Button> _closeButton;
    engine::Ref<engine::ui::Text> _Title;
    engine::Ref<::Chest> _Chest;

    void OpenScreen(const ScreenParameters& parameters) override;
    // The opened chest pays its weapon before the screen goes, however soon that is.
    void CloseScreen() override;
    void UpdateData();
    void CloseMenu();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::EventToken closeToken_;
};
