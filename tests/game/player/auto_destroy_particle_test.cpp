/*
 * Checks that AutoDestroyParticle hands a pooled effect back after its delay, counted from the
 * latest activation, and that putting the effect away early cancels the pending return.
 */
#include "game/player/auto_destroy_particle.h"

#include "tests/game/player/one_tap_scene.h"

namespace {

class AutoDestroyParticleTest : public OneTapFixture {};

TEST_F(AutoDestroyParticleTest, GoesBackAfterItsDelayOfGameTime) {
    engine::GameObject* fx = poolManager->SpawnObject(ePoolItem::AxeExplode_FX);
    fx->GetComponent<AutoDestroyParticle>()->m_Delay = 0.5f;
    fx->SetActive(false);
    fx->SetActive(true);  // a new activation counts from now
    // Half a second is about 30 frames: the effect is still out after 29 and back after 31.
    Frames(29);
    EXPECT_EQ(InUse(ePoolItem::AxeExplode_FX), 1u);
    Frames(2);
    EXPECT_EQ(InUse(ePoolItem::AxeExplode_FX), 0u);
}

TEST_F(AutoDestroyParticleTest, AnEffectPutAwayEarlyIsNotReturnedLater) {
    engine::GameObject* fx = poolManager->SpawnObject(ePoolItem::AxeExplode_FX);
    Frames(30);
    // The longer delay applies to the next activation, whose own return then falls well after the
    // 60 frames below.
    fx->GetComponent<AutoDestroyParticle>()->m_Delay = 2.f;
    poolManager->BackToPool(fx, ePoolItem::AxeExplode_FX);
    engine::GameObject* again = poolManager->SpawnObject(ePoolItem::AxeExplode_FX);
    // A leftover return can do harm only if the pool hands out the same object again, so the test
    // depends on this.
    ASSERT_EQ(again, fx);
    Frames(60);  // the first activation's return, after 1 s, would have come by now
    EXPECT_EQ(InUse(ePoolItem::AxeExplode_FX), 1u);
}

}  // namespace
