#pragma once
// A shared flight asset that animates any projectile. Every flight here does nothing;
// kinds of flight override the ones they support.
#include <glm/vec3.hpp>

#include "game/player/i_projectile.h"

class ProjectileBehaviour {
public:
    virtual ~ProjectileBehaviour() = default;

    virtual void Move(IProjectile& /*i_Projectile*/, float /*speed*/, float /*range*/,
                      glm::vec3 /*direction*/) {}
    virtual void Move(IProjectile& /*i_Projectile*/, float /*speed*/,
                      engine::Transform& /*i_target*/) {}
    virtual void Move(IProjectile& /*i_Projectile*/, engine::Transform& /*i_target*/) {}
    virtual void Move(IProjectile& /*i_Projectile*/, glm::vec3 /*i_target*/) {}
    virtual void Move(IProjectile& /*i_Projectile*/, engine::Transform& /*i_target*/,
                      glm::vec3 /*i_Offset*/, float /*i_JumpPower*/, float /*i_Speed*/) {}
    virtual void MoveInArc(IProjectile& /*i_Projectile*/, glm::vec3 /*target*/) {}
    virtual void MoveStraight(IProjectile& /*i_Projectile*/, glm::vec3 /*target*/) {}
};
