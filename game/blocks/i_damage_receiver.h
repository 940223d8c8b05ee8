/*
 * Callers hurt a target at a hit position and read its health back, which DestructibleCube reports
 * as a percentage.
 */
#pragma once
#include <glm/vec3.hpp>

namespace engine {
class Transform;
}

// What a projectile damages.
class IDamageReceiver {
public:
    virtual ~IDamageReceiver() = default;
    virtual float CurrentHealth() const = 0;
    virtual void TakeDamage(float Damage, glm::vec3 i_HitPos) = 0;
    virtual engine::Transform& Transform() = 0;
};
