#pragma once
// On the pooled hit effect: each time it is taken, its burst takes the look of the selected
// weapon grade, so one pool serves every grade.
#include <array>

#include "engine/core/component.h"
#include "engine/render/color.h"
#include "game/progression/e_weapon_type.h"

struct HitEffectLook {
    engine::Color colorA;
    engine::Color colorB;
    int count;
};

class HitEffectGrade : public engine::Component {
public:
    // Indexed by eWeaponType: plain stone and wood chips up to bright sparks.
    static const std::array<HitEffectLook, 7>& Looks();
    // The look of the selected grade; Basic's when no weapon is selected.
    static const HitEffectLook& SelectedLook();

protected:
    void OnEnable() override;
};
