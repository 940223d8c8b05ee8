#pragma once
// On pooled short-lived effects: goes back to its pool a while after each activation.
#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "game/services/e_pool_item.h"

class AutoDestroyParticle : public engine::Component {
public:
    ePoolItem m_PoolType = ePoolItem::AxeExplode_FX;
    float m_Delay = 1.f;  // seconds of game time

protected:
    void OnEnable() override;

private:
    engine::Routine BackToPoolLater();
};
