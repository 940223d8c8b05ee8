/*
 * Setup arms the axe by enabling m_Collider, and that enabled state then decides how the launch
 * ends. A contact switches the collider off and calls OnKill, which returns the axe at once. A
 * flight that finishes with the collider still on only marks a landing: FixedUpdate counts the
 * physics step, and the next Update returns the axe if no contact came in between.
 */
#include "game/player/axe_ammo.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/tween/tween.h"
#include "game/blocks/i_damage_receiver.h"
#include "game/player/player.h"
#include "game/player/selected_weapon.h"
#include "game/services/pool_manager.h"

namespace {

PoolManager* Pools() {
    return PoolManager::IsInstanceNull() ? nullptr : PoolManager::Instance();
}

}  // namespace

void AxeAmmo::Record(float damage, engine::Transform* ignore) {
    m_DamageAmount = damage;
    m_IgnoreTransform = ignore ? &ignore->gameObject() : nullptr;
    if (m_Collider) m_Collider->SetEnabled(true);
}

void AxeAmmo::Setup(float i_DamageAmount, engine::Transform* i_IgnoreTransform, glm::vec3) {
    Record(i_DamageAmount, i_IgnoreTransform);
}

void AxeAmmo::Setup(float i_DamageAmount, engine::Transform*,
                    engine::Transform* i_IgnoreTransform) {
    Record(i_DamageAmount, i_IgnoreTransform);
}

void AxeAmmo::Setup(float, glm::vec3, engine::Transform*) {
    engine::Log::Error("AxeAmmo: Setup with a direction is not implemented");
}

void AxeAmmo::OnEnable() {
    // A hit leaves the spin switched off, so a reused axe needs it back on.
    _CanRotate = true;
    landing_ = false;
    if (engine::TrailRenderer* trail = m_TrailRenderer.get()) {
        // Hidden for a moment so a reused axe draws no streak from where it waited.
        trail->Clear();
        trail->SetEnabled(false);
        engine::Ref<engine::TrailRenderer> ref = trail;
        engine::Tween::DelayedCall(kTrailHiddenSeconds,
                                   [ref] {
                                       if (ref) ref->SetEnabled(true);
                                   })
            .SetUpdate(true)
            .SetTarget(trail);
    }
    // The extras are set both ways, so an axe last used for a super throw does not keep them on a
    // normal one.
    const bool super = !Player::IsInstanceNull() && Player::Instance()->_PlayerAttack.IsSuperAxe();
    for (const engine::Ref<engine::GameObject>& extra : _ThingsToOpenInSuperAxe)
        if (extra) extra->SetActive(super);
}

void AxeAmmo::FixedUpdate() {
    if (landing_) ++stepsSinceLanding_;
}

void AxeAmmo::Update() {
    // Update may run several times before a physics step does; the count keeps the axe in place
    // until one has passed.
    if (landing_ && stepsSinceLanding_ > 0) {
        landing_ = false;
        ReturnToPool();
        return;
    }
    if (!_CanRotate || !m_ArrowModel) return;
    engine::Transform& model = m_ArrowModel->transform();
    // A frame of 0.02 s turns the model by -20 degrees about its own X axis.
    const float degrees = -kSpinDegreesPerSecond * engine::Time::deltaTime();
    model.SetLocalRotation(model.localRotation() *
                           glm::angleAxis(glm::radians(degrees), glm::vec3(1, 0, 0)));
}

void AxeAmmo::OnTriggerEnter(engine::Collider& other) {
    // One hit per launch, even when several voxels are touched in one step.
    if (!m_Collider || !m_Collider->enabled()) return;
    IDamageReceiver* receiver = other.gameObject().GetComponentInParent<IDamageReceiver>();
    if (!receiver) return;
    const glm::vec3 position = transform().position();
    if (_CanShowEffect)
        if (PoolManager* pools = Pools())
            if (engine::GameObject* effect = pools->SpawnObject(_Effect))
                effect->transform().SetPosition(position);
    receiver->TakeDamage(m_DamageAmount, other.ClosestPointOnBounds(position));
    _CanRotate = false;
    transform().SetParent(&other.transform(), true);
    // Stops the flight without completing it; its completion would call OnKill a second time.
    engine::KillTweens(&transform(), false);
    if (m_ArrowModel) m_ArrowModel->transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
    // Must come before OnKill, which takes an enabled collider for a flight that touched nothing
    // and would wait for another step.
    m_Collider->SetEnabled(false);
    // A contact during the landing wait ends that wait; otherwise OnKill would return early and
    // Update would no longer be the one path left to the pool.
    landing_ = false;
    OnKill();
}

void AxeAmmo::OnKill() {
    if (landing_) return;  // already waiting for the step after landing
    if (m_Collider && m_Collider->enabled()) {
        landing_ = true;
        stepsSinceLanding_ = 0;
        return;
    }
    ReturnToPool();
}

void AxeAmmo::ReturnToPool() {
    if (m_Collider) m_Collider->SetEnabled(false);
    PoolManager* pools = Pools();
    if (!pools) return;
    // Spawned for hits and misses alike, while the axe still stands where its flight ended.
    if (engine::GameObject* effect = pools->SpawnObject(SelectedWeaponHitEffect())) {
        effect->transform().SetPosition(transform().position());
        effect->transform().SetLocalScale(glm::vec3(kHitEffectScale));
    }
    pools->BackToPool(&gameObject(), m_PoolBack);
}
