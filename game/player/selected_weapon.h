#pragma once
// What the player's attack reads of the selected weapon grade.
#include "game/services/e_pool_item.h"

// The current value of the selected weapon's PowerMulitplier; 1 when no weapon is defined.
float SelectedWeaponMultiplier();
// The selected weapon's hit effect; AxeExplode_FX when no weapon is defined.
ePoolItem SelectedWeaponHitEffect();
