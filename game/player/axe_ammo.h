#pragma once
// The thrown axe: spins while it flies, damages the first receiver it touches, and goes back
// to its pool exactly once per launch.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "engine/render/trail_renderer.h"
#include "game/player/i_projectile.h"

class AxeAmmo : public engine::Component, public IProjectile {
public:
    float m_DamageAmount = 0;
    engine::Ref<engine::Collider> m_Collider;  // trigger, enabled while in flight
    engine::Ref<engine::GameObject> m_ArrowModel;
    engine::Ref<engine::GameObject> m_IgnoreTransform;  // the launching thrower's object
    engine::Ref<engine::TrailRenderer> m_TrailRenderer;
    ePoolItem m_PoolBack = ePoolItem::Axe;
    std::vector<engine::Ref<engine::GameObject>> _ThingsToOpenInSuperAxe;
    bool _CanShowEffect = false;
    ePoolItem _Effect = ePoolItem::AxeExplode_FX;
    bool _CanRotate = false;

    static constexpr float kSpinDegreesPerSecond = 1000.f;
    static constexpr float kHitEffectScale = 0.35f;
    static constexpr float kTrailHiddenSeconds = 0.01f;

    ePoolItem ProjectileType() const override { return m_PoolBack; }
    engine::Transform& Transform() override { return transform(); }
    void Setup(float i_DamageAmount, engine::Transform* i_IgnoreTransform,
               glm::vec3 i_TargetPos) override;
    void Setup(float i_DamageAmount, engine::Transform* target,
               engine::Transform* i_IgnoreTransform) override;
    // Not supported by the axe: logs an error and changes nothing.
    void Setup(float i_DamageAmount, glm::vec3 Direction,
               engine::Transform* i_IgnoreTransform) override;
    // From a hit: back to the pool. From a flight that lands untouched: after the next physics
    // step, which may still find the block at the landing spot.
    void OnKill() override;
    bool landing() const { return landing_; }

protected:
    void OnEnable() override;
    void FixedUpdate() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    void Record(float damage, engine::Transform* ignore);
    void ReturnToPool();

    // The flight ended with no contact: the next physics step sees the axe where it landed,
    // since the flight's last stretch can pass in a frame the contact tests never see.
    bool landing_ = false;
    int stepsSinceLanding_ = 0;
};
