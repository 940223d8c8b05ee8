/*
 * Sets the common contract for throwers: a caller passes a damage record, a target and a flight to
 * Shoot, and the derived class does the launching. The weapon kind and numbers are plain fields
 * that a derived class or its builder may set.
 */
#pragma once
// A scene component that launches projectiles.
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "game/player/damage_type_data.h"
#include "game/player/i_weapon.h"
#include "game/player/projectile_behaviour.h"

class ProjectileThrowerBase : public engine::Component, public IWeapon {
public:
    eWeapon _WeaponType = eWeapon::Gun;
    float _DamageAmount = 1;
    int32_t _TotalBullets = 1;
    int32_t LevelNo = 0;

    float DamageAmount() const { return _DamageAmount; }
    int32_t TotalBullets() const { return _TotalBullets; }

    eWeapon CurrentWeapon() const override { return _WeaponType; }
    void ResetWeapon() override {}

    // The overloads share one name, so a derived class that overrides some of them hides the rest
    // from calls made through its own type, unless it adds a using declaration.
    virtual void Shoot(DamageTypeData& damage, engine::Transform& i_Target,
                       ProjectileBehaviour* i_Behaviour) = 0;
    virtual void Shoot(DamageTypeData& damage, glm::vec3 i_Target,
                       ProjectileBehaviour* i_Behaviour) = 0;
    // This overload and the next are optional: unless overridden, the call launches nothing and
    // reports nothing.
    virtual void Shoot(DamageTypeData& /*damage*/, glm::vec3 /*i_Target*/,
                       const std::vector<ProjectileBehaviour*>& /*i_Behaviour*/) {}
    virtual void Shoot(DamageTypeData& /*damage*/, glm::vec3 /*i_Target*/, glm::vec3 /*i_StartPos*/,
                       engine::Transform& /*i_HolderTransform*/,
                       ProjectileBehaviour* /*i_Behaviour*/) {}
    virtual void ResetWeaponData() = 0;
};
