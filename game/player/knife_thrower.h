#pragma once
// The character's thrower: the attack's damage from the power level, power mode, the selected
// weapon and a super throw, launched from the hand.
#include "engine/core/object.h"
#include "game/player/pistol.h"

class KnifeThrower : public Pistol {
public:
    engine::Ref<engine::GameObject> _ShootPos;  // launch point and orientation
    float _CurrentDamage = 0;

    void ExecuteAttack(glm::vec3 i_Target) override;
    void ResetWeaponData() override { _CurrentDamage = DamageAmount(); }

    // The damage of an attack with these inputs.
    static float AttackDamage(int powerLevel, bool powerMode, float weaponMultiplier, bool superAxe,
                              float pickAxePowerPercentage, int superPickAxePowerLvl);
};
