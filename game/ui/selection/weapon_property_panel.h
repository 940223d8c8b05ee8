#pragma once
// One row of the weapon screen: picture, multiplier, copies owned, Select and Combine. Combining
// spends copies for one level of the weapon's multiplier.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/progression/weapon_data.h"
#include "game/ui/click_listener.h"

class WeaponSelectionScreen;

class WeaponPropertyPanel : public engine::Component {
public:
    // Every weapon row checks again, and the shown weapon model switches.
    static inline engine::Event<> OnWeaponChanged;

    eWeaponType type = eWeaponType::Basic;
    ::WeaponSelectionScreen* WeaponSelectionScreen = nullptr;  // stored only
    engine::Ref<engine::ui::Button> _SelectButton;
    engine::Ref<engine::ui::Button> _CombineButton;
    engine::Ref<engine::ui::Image> icon;
    engine::Ref<engine::GameObject> LockPanel;
    engine::Ref<engine::ui::Text> SelectedText;
    engine::Ref<engine::ui::Text> CombineText;
    engine::Ref<engine::ui::Text> _WeaponName;
    engine::Ref<engine::ui::Text> _WeaponDescription;
    engine::Ref<engine::ui::Text> _TotalWeaponTexts;
    WeaponData* _data = nullptr;

    void SetData(WeaponData* data, ::WeaponSelectionScreen* manager, eWeaponType weaponType);
    void UpdateData(eWeaponType i_TargetItem);
    void CheckIsSelected();
    void ItemSelection();
    // Nothing when the copies do not cover the cost or the multiplier is at its maximum.
    void CombineItem();
    void RefreshPanel();

    // Whether the copies pay for one more multiplier level now.
    static bool CanCombine(const WeaponTypes& weapon);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Subscriptions subscriptions_;
    ClickListener selectClick_;
    ClickListener combineClick_;
};
