/*
 * Follows an axe from launch until it is back in the pool, with AxeAmmo and ParabolicProjectile
 * working together. Setup gives the axe its damage and target, Move starts the flight, and a hit
 * or a landing ends it, leaving one hit effect behind. The tests step a known number of frames and
 * count the pooled objects in use to see which ending came and how often.
 */
#include "game/player/axe_ammo.h"

#include <glm/geometric.hpp>

#include "engine/tween/tween.h"
#include "game/player/parabolic_projectile.h"
#include "tests/game/player/one_tap_scene.h"

namespace {

class AxeAmmoTest : public OneTapFixture {
protected:
    // A pooled axe may still carry the state of an earlier throw, so Setup runs before each
    // flight. Its direction argument is null because a target point is given instead.
    AxeAmmo* Launch(glm::vec3 from, glm::vec3 to) {
        engine::GameObject* axe = poolManager->SpawnObject(ePoolItem::Axe);
        auto* ammo = axe->GetComponent<AxeAmmo>();
        ammo->Setup(5, nullptr, to);
        axe->transform().SetPosition(from);
        flight.Move(*ammo, to);
        return ammo;
    }
    ParabolicProjectile flight;  // linear ease, hop 1, half a second
};

TEST_F(AxeAmmoTest, AFlightThatMissesStillLeavesTheHitEffectAndGoesBack) {
    const glm::vec3 end{4, 0, 4};  // far from the block
    AxeAmmo* axe = Launch({3, 0, 3}, end);
    // A flight lasts about 30 frames at 60 a second, so 20 leave the axe in the air and 15 more
    // carry it past the landing.
    Frames(20);
    EXPECT_EQ(InUse(ePoolItem::Axe), 1u);
    EXPECT_GT(axe->transform().position().y, 0.5f);  // up on its hop
    Frames(15);
    EXPECT_EQ(InUse(ePoolItem::Axe), 0u);
    EXPECT_EQ(block->hits, 0);
    ASSERT_EQ(InUse(ePoolItem::AxeExplode_FX), 1u);
    engine::GameObject* fx = FirstInUse(ePoolItem::AxeExplode_FX);
    EXPECT_NEAR(glm::distance(fx->transform().position(), end), 0.f, 1e-4f);
    EXPECT_EQ(fx->transform().localScale(), glm::vec3(AxeAmmo::kHitEffectScale));
}

TEST_F(AxeAmmoTest, RelaunchingAFlyingAxeCancelsTheEarlierFlightWithoutEndingIt) {
    AxeAmmo* axe = Launch({3, 0, 3}, {4, 0, 4});
    Frames(10);
    flight.Move(*axe, glm::vec3(5, 0, 5));
    // That makes 35 frames since the first launch but 25 since the second. If the first flight
    // were still running, its ending would show as a returned axe and an effect.
    Frames(25);  // the first flight would have ended by now
    EXPECT_EQ(InUse(ePoolItem::Axe), 1u);
    EXPECT_EQ(InUse(ePoolItem::AxeExplode_FX), 0u);
    Frames(10);
    EXPECT_EQ(InUse(ePoolItem::Axe), 0u);
    EXPECT_EQ(InUse(ePoolItem::AxeExplode_FX), 1u);
}

TEST_F(AxeAmmoTest, AHitDamagesOnceAndTheFlightNeverCompletesAfterIt) {
    AxeAmmo* axe = Launch({0, 1, -2}, {0, 1, 0});
    // Stops as soon as the axe is back in the pool; the limit of 60 keeps a miss from looping
    // without end.
    for (int i = 0; i < 60 && InUse(ePoolItem::Axe) > 0; ++i) Frame();
    EXPECT_EQ(block->hits, 1);
    EXPECT_FLOAT_EQ(block->lastDamage, 5);
    EXPECT_EQ(InUse(ePoolItem::AxeExplode_FX), 1u);
    // A flight still running on a pooled axe would end a second time and leave another effect. The
    // 40 frames below outlast a whole flight to show that this does not happen.
    EXPECT_FALSE(engine::IsTweening(&axe->transform()));
    EXPECT_EQ(axe->m_ArrowModel->transform().localRotation(), glm::quat(1, 0, 0, 0));
    Frames(40);
    EXPECT_EQ(InUse(ePoolItem::AxeExplode_FX), 1u);
    EXPECT_EQ(block->hits, 1);
}

TEST_F(AxeAmmoTest, AnAxeThatFirstTouchesTheBlockWhereItLandsStillHits) {
    // Coming in from the side, the axe overlaps the block's face voxel only at the landing spot.
    AxeAmmo* axe = Launch({3, 1, 0}, {0.62f, 1, 0});
    Frames(30);
    EXPECT_EQ(block->hits, 0) << "landed this frame";
    // An axe that has arrived waits one more frame before it ends as a miss, so a contact first
    // made at the landing spot can still count as a hit.
    EXPECT_TRUE(axe->landing());
    Frame();
    EXPECT_EQ(block->hits, 1);
    EXPECT_EQ(InUse(ePoolItem::Axe), 0u);
    Frames(5);
    EXPECT_EQ(block->hits, 1);
    EXPECT_EQ(InUse(ePoolItem::AxeExplode_FX), 1u) << "one ending only";
}

TEST_F(AxeAmmoTest, ContactWithSomethingThatTakesNoDamageIsIgnored) {
    // Stands at the middle of the flight path and is scaled up so that the axe has to pass through
    // it.
    engine::GameObject* wall = AddTarget({3.5f, 0.5f, 3.5f});
    wall->transform().SetLocalScale(glm::vec3(2));
    Launch({3, 0, 3}, {4, 0, 4});
    Frames(20);
    EXPECT_EQ(InUse(ePoolItem::Axe), 1u);  // flew on through
    Frames(15);
    EXPECT_EQ(InUse(ePoolItem::Axe), 0u);
}

TEST_F(AxeAmmoTest, TheModelSpinsAThousandDegreesASecond) {
    AxeAmmo* axe = Launch({3, 0, 3}, {4, 0, 4});
    engine::Transform& model = axe->m_ArrowModel->transform();
    const glm::quat before = model.localRotation();
    Frame();
    // The inverse of the earlier rotation times the new one is the turn made in this frame alone.
    // At 60 frames a second, 1000 degrees a second comes to about 16.67.
    const float degrees = glm::degrees(glm::angle(glm::inverse(before) * model.localRotation()));
    EXPECT_NEAR(degrees, 1000.f / 60.f, 0.05f);
}

TEST_F(AxeAmmoTest, SuperExtrasShowOnlyForASuperThrow) {
    player()._PlayerAttack._IsSuperAxe = true;
    AxeAmmo* axe = Launch({3, 0, 3}, {4, 0, 4});
    EXPECT_TRUE(axe->_ThingsToOpenInSuperAxe[0]->activeSelf());
    // Gives the first axe time to go back, so the second launch can reuse it with its extras still
    // switched on and has to switch them off.
    Frames(40);
    player()._PlayerAttack._IsSuperAxe = false;
    axe = Launch({3, 0, 3}, {4, 0, 4});
    EXPECT_FALSE(axe->_ThingsToOpenInSuperAxe[0]->activeSelf());
}

TEST_F(AxeAmmoTest, TheTrailIsHiddenForAMomentOnEachLaunch) {
    AxeAmmo* axe = Launch({3, 0, 3}, {4, 0, 4});
    // Moving a reused axe to its new start with the trail on would draw a streak from its last
    // position, so the trail is off and emptied until the next frame.
    EXPECT_FALSE(axe->m_TrailRenderer->enabled());
    EXPECT_EQ(axe->m_TrailRenderer->pointCount(), 0);
    Frame();
    EXPECT_TRUE(axe->m_TrailRenderer->enabled());
}

TEST_F(AxeAmmoTest, SetupWithADirectionIsRefusedAndChangesNothing) {
    engine::GameObject* object = poolManager->SpawnObject(ePoolItem::Axe);
    auto* axe = object->GetComponent<AxeAmmo>();
    axe->Setup(9, glm::vec3(0, 0, 1), nullptr);
    // The 9 was not stored and the collider stays off, so the refusal comes before Setup changes
    // this state.
    EXPECT_EQ(axe->m_DamageAmount, 0);
    EXPECT_FALSE(axe->m_Collider->enabled());
    EXPECT_EQ(log.CountContaining("not implemented"), 1);
    EXPECT_EQ(axe->ProjectileType(), ePoolItem::Axe);
}

}  // namespace
