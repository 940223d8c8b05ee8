/*
 * Looks the selected weapon up afresh on each call and keeps no copy, so a new selection counts
 * from the next read. Both reads share one lookup and its null case.
 */
#include "game/player/selected_weapon.h"

#include "game/foundation/data_manager.h"
#include "game/progression/weapon_data.h"

namespace {

const WeaponTypes* Selected() {
    const WeaponData* weapons = DataManager::GetWeaponData();
    return weapons ? weapons->GetSelectedWeapon() : nullptr;
}

}  // namespace

float SelectedWeaponMultiplier() {
    const WeaponTypes* weapon = Selected();
    return weapon ? weapon->PowerMulitplier.currentValue() : 1.f;
}

ePoolItem SelectedWeaponHitEffect() {
    const WeaponTypes* weapon = Selected();
    return weapon ? weapon->ParticleHitEffect : ePoolItem::AxeExplode_FX;
}
