#pragma once
// What a flight behaviour and a thrower need of a thrown projectile.
#include <glm/vec3.hpp>

#include "game/services/e_pool_item.h"

namespace engine {
class Transform;
}

class IProjectile {
public:
    virtual ~IProjectile() = default;
    // The pool the projectile goes back to.
    virtual ePoolItem ProjectileType() const = 0;
    virtual engine::Transform& Transform() = 0;
    virtual void Setup(float i_DamageAmount, engine::Transform* i_IgnoreTransform,
                       glm::vec3 i_TargetPos) = 0;
    virtual void Setup(float i_DamageAmount, engine::Transform* target,
                       engine::Transform* i_IgnoreTransform) = 0;
    virtual void Setup(float i_DamageAmount, glm::vec3 Direction,
                       engine::Transform* i_IgnoreTransform) = 0;
    // Ends the flight: the projectile goes back to its pool.
    virtual void OnKill() = 0;
};
