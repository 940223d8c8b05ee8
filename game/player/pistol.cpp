/*
 * Takes an object from the pool, gives its AxeAmmo the damage, activates and places it, then
 * starts the flight. Without a pool manager, an object or an AxeAmmo, nothing is launched.
 */
#include "game/player/pistol.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "game/player/axe_ammo.h"
#include "game/services/pool_manager.h"

void Pistol::Shoot(DamageTypeData& damageRecord, glm::vec3 i_Target, glm::vec3 i_StartPos,
                   engine::Transform& i_HolderTransform, ProjectileBehaviour* i_Behaviour) {
    if (PoolManager::IsInstanceNull()) {
        engine::Log::Error("Pistol: no pool manager to take a projectile from");
        return;
    }
    PoolManager& pools = *PoolManager::Instance();
    engine::GameObject* object = pools.SpawnObject(m_TypeOfThrow);
    if (!object) return;
    AxeAmmo* projectile = object->GetComponent<AxeAmmo>();
    if (!projectile) {
        engine::Log::Error("Pistol: the pooled object '{}' has no AxeAmmo", object->name());
        // Handed back so that the pool does not lose an object that cannot be thrown.
        pools.BackToPool(object, m_TypeOfThrow);
        return;
    }
    projectile->Setup(damageRecord.BaseDamageCurve, &transform(), i_Target);
    object->SetTag(gameObject().tag());
    object->SetActive(true);
    // Has to precede Move, since a flight starts from wherever the transform stands. With no
    // behaviour the projectile just stays here.
    object->transform().SetPositionAndRotation(i_StartPos, i_HolderTransform.rotation());
    if (i_Behaviour) i_Behaviour->Move(*projectile, i_Target);
}
