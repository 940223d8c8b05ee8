#pragma once
// The damage record a thrower owns and hands to every shot.
#include <cstdint>

#include "game/services/e_pool_item.h"

enum class eDamageType : int32_t { Interruptive = 0, Overtime = 1 };

struct DamageTypeData {
    float BaseDamageCurve = 0;  // overwritten before each shot
    ePoolItem HitFX = ePoolItem::AxeExplode_FX;
    eDamageType Type = eDamageType::Interruptive;

    virtual ~DamageTypeData() = default;
    virtual float GetDamage() const { return BaseDamageCurve; }
};
