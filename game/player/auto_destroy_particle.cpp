/*
 * Each activation starts its own wait, and the return is skipped when the pool manager is gone by
 * then.
 */
#include "game/player/auto_destroy_particle.h"

#include "engine/core/game_object.h"
#include "game/services/pool_manager.h"

void AutoDestroyParticle::OnEnable() {
    StartRoutine(BackToPoolLater());
}

engine::Routine AutoDestroyParticle::BackToPoolLater() {
    co_await engine::Wait(m_Delay);
    if (!PoolManager::IsInstanceNull())
        PoolManager::Instance()->BackToPool(&gameObject(), m_PoolType);
}
