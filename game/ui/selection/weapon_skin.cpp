/*
 * Keeps the shown weapon model in step with the selected weapon. SetRefs collects the skins below
 * this object, and on enabling and after each weapon change the skins are switched on or off by
 * comparing names.
 */
#include "game/ui/selection/weapon_skin.h"

#include "engine/core/scene.h"
#include "game/foundation/data_manager.h"
#include "game/progression/enum_names.h"
#include "game/progression/weapon_data.h"
#include "game/ui/selection/weapon_property_panel.h"

void WeaponSkinSelection::SetRefs() {
    std::vector<WeaponSkin*> found;
    gameObject().GetComponentsInChildren<WeaponSkin>(found, true);
    _AllWeaponSkin.assign(found.begin(), found.end());
}

void WeaponSkinSelection::OnEnable() {
    token_ = WeaponPropertyPanel::OnWeaponChanged.Subscribe([this] { OnWeaponChanged(); });
    // Changes made while disabled were not heard, so the skins are matched again here.
    OnWeaponChanged();
}

void WeaponSkinSelection::OnDisable() {
    WeaponPropertyPanel::OnWeaponChanged.Unsubscribe(token_);
}

void WeaponSkinSelection::OnWeaponChanged() {
    const WeaponData* weapons = DataManager::GetWeaponData();
    const WeaponTypes* selected = weapons ? weapons->GetSelectedWeapon() : nullptr;
    for (const engine::Ref<WeaponSkin>& skin : _AllWeaponSkin) {
        if (!skin) continue;
        // With no weapon selected every skin is switched off, and the null pointer's name is never
        // read.
        skin->gameObject().SetActive(selected && NameIn(kWeaponTypeNames, skin->WeaponType()) ==
                                                     selected->name);
    }
}
