#pragma once
// Flights on a hop: every flight stops the projectile's earlier one without completing it,
// is stopped by the projectile's transform, and ends in the projectile's OnKill.
#include <string>

#include "engine/io/result.h"
#include "engine/math/animation_curve.h"
#include "game/player/projectile_behaviour.h"

class ParabolicProjectile : public ProjectileBehaviour {
public:
    engine::AnimationCurve m_Ease = engine::AnimationCurve::Linear(0, 0, 1, 1);
    float m_JumpPower = 1.f;
    float m_Speed = 0.5f;  // the flight's duration in seconds

    using ProjectileBehaviour::Move;
    void Move(IProjectile& i_Projectile, engine::Transform& i_target) override;
    void Move(IProjectile& i_Projectile, glm::vec3 i_target) override;
    void Move(IProjectile& i_Projectile, engine::Transform& i_target, glm::vec3 i_Offset,
              float i_JumpPower, float i_Speed) override;
    void MoveInArc(IProjectile& i_Projectile, glm::vec3 target) override;
    void MoveStraight(IProjectile& i_Projectile, glm::vec3 target) override;

    static constexpr const char* kAssetPath = "data/AxeFlight.json";
    static engine::Result<ParabolicProjectile, engine::LoadError> Load(
        const std::string& path = kAssetPath);

private:
    void Hop(IProjectile& p, glm::vec3 target, float height, float duration) const;
};
