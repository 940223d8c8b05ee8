#pragma once
// The weapon models under one parent, of which only the selected weapon's is shown.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "game/progression/e_weapon_type.h"

class WeaponSkin : public engine::Component {
public:
    eWeaponType _WeaponType = eWeaponType::Basic;
    eWeaponType WeaponType() const { return _WeaponType; }
};

class WeaponSkinSelection : public engine::Component {
public:
    std::vector<engine::Ref<WeaponSkin>> _AllWeaponSkin;

    // Collects every WeaponSkin below, inactive ones too.
    void SetRefs();
    void OnWeaponChanged();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::EventToken token_;
};
