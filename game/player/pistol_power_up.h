#pragma once
// A thrower that only sets its damage record; it launches nothing.
#include "game/player/pistol.h"

class PistolPowerUp : public Pistol {
public:
    void ExecuteAttack(glm::vec3 /*i_Target*/) override { damage.BaseDamageCurve = DamageAmount(); }
    using Pistol::Shoot;
    void Shoot(glm::vec3 _ShootPosition) { ExecuteAttack(_ShootPosition); }
    void ResetWeaponData() override {}
};
