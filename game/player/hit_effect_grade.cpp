/*
 * Looks up the selected weapon's grade by name and writes that grade's colours and count into the
 * burst's settings on activation.
 */
#include "game/player/hit_effect_grade.h"

#include "engine/core/game_object.h"
#include "engine/render/particle_burst.h"
#include "game/foundation/data_manager.h"
#include "game/progression/weapon_data.h"

const std::array<HitEffectLook, 7>& HitEffectGrade::Looks() {
    // The order must follow the values of eWeaponType, because SelectedLook uses the value as the
    // index.
    static const std::array<HitEffectLook, 7> looks{{
        {{0.80f, 0.78f, 0.72f}, {0.55f, 0.42f, 0.30f}, 14},  // Basic
        {{0.90f, 0.60f, 0.35f}, {0.60f, 0.40f, 0.25f}, 16},  // Common
        {{0.85f, 0.90f, 0.95f}, {0.55f, 0.60f, 0.70f}, 18},  // Fine
        {{0.40f, 0.70f, 1.00f}, {0.20f, 0.40f, 0.90f}, 20},  // Rare
        {{0.80f, 0.45f, 1.00f}, {0.50f, 0.20f, 0.80f}, 22},  // Epic
        {{1.00f, 0.85f, 0.30f}, {1.00f, 0.55f, 0.10f}, 26},  // Legendary
        {{1.00f, 0.35f, 0.35f}, {1.00f, 0.95f, 0.60f}, 30},  // Ultra
    }};
    return looks;
}

const HitEffectLook& HitEffectGrade::SelectedLook() {
    const WeaponData* weapons = DataManager::GetWeaponData();
    const WeaponTypes* selected = weapons ? weapons->GetSelectedWeapon() : nullptr;
    if (selected)
        for (const auto& row : kWeaponTypeNames)
            if (row.name == selected->name) return Looks()[static_cast<size_t>(row.value)];
    // Also reached when the selected weapon's name matches no row, so the caller gets a valid look
    // in every case.
    return Looks()[0];
}

void HitEffectGrade::OnEnable() {
    engine::ParticleBurst* burst = GetComponent<engine::ParticleBurst>();
    if (!burst) return;
    const HitEffectLook& look = SelectedLook();
    engine::ParticleBurstSettings& s = burst->settings();
    s.colorA = look.colorA;
    s.colorB = look.colorB;
    s.count = look.count;
    // The limit is only raised: with a count of 30, a limit of 20 becomes 30 and one of 50 stays.
    if (s.maxParticles < look.count) s.maxParticles = look.count;
}
