#pragma once
// A thrower that takes its projectile from a pool and sends it on a flight.
#include <memory>

#include "game/player/projectile_thrower_base.h"

class Pistol : public ProjectileThrowerBase {
public:
    ePoolItem m_TypeOfThrow = ePoolItem::Axe;
    DamageTypeData damage;
    std::shared_ptr<ProjectileBehaviour> _ProjectileBehaviour;

    // Called once per attack with the world point the tap hit.
    virtual void ExecuteAttack(glm::vec3 i_Target) = 0;

    using ProjectileThrowerBase::Shoot;
    void Shoot(DamageTypeData& /*damage*/, engine::Transform& /*i_Target*/,
               ProjectileBehaviour* /*i_Behaviour*/) override {}
    void Shoot(DamageTypeData& /*damage*/, glm::vec3 /*i_Target*/,
               ProjectileBehaviour* /*i_Behaviour*/) override {}
    // Pool -> Setup -> tag -> placed at the start, turned as the holder -> flight to the target.
    void Shoot(DamageTypeData& damage, glm::vec3 i_Target, glm::vec3 i_StartPos,
               engine::Transform& i_HolderTransform, ProjectileBehaviour* i_Behaviour) override;
};
