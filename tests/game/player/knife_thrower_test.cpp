/*
 * Checks the damage formula on its own, then a throw made by calling ExecuteAttack directly,
 * without a tap or an animation. The throw must carry the computed damage from the thrower to a
 * pooled axe that starts at the hand. A power-up thrower is checked as the contrast: it sets its
 * damage and takes no axe.
 */
#include "game/player/knife_thrower.h"

#include <gtest/gtest.h>

#include "game/persistence/storage_manager.h"
#include "game/player/axe_ammo.h"
#include "game/player/pistol_power_up.h"
#include "tests/game/player/one_tap_scene.h"

namespace {

TEST(KnifeThrowerDamage, PowerModeAddsAFifthInWholeNumbers) {
    struct Case {
        int level;
        float power;
    };
    for (const Case& c : {Case{4, 4}, Case{7, 8}, Case{9, 10}, Case{10, 12}, Case{1, 1}}) {
        EXPECT_FLOAT_EQ(KnifeThrower::AttackDamage(c.level, true, 1, false, 150, 0), c.power)
            << "level " << c.level;
        EXPECT_FLOAT_EQ(KnifeThrower::AttackDamage(c.level, false, 1, false, 150, 0), c.level);
    }
}

// The last two arguments add up to a percentage: 150 + 10 makes 1.6, so 5 × 2 becomes 16. At 0 % a
// super axe does no damage, while an ordinary axe ignores both and keeps its 10.
TEST(KnifeThrowerDamage, ASuperAxeScalesByThePercentageAndLevel) {
    EXPECT_FLOAT_EQ(KnifeThrower::AttackDamage(5, false, 2, true, 150, 10), 5 * 2 * 1.6f);
    EXPECT_FLOAT_EQ(KnifeThrower::AttackDamage(5, false, 2, true, 0, 0), 0);
    EXPECT_FLOAT_EQ(KnifeThrower::AttackDamage(5, false, 2, false, 0, 0), 10);
}

class KnifeThrowerTest : public OneTapFixture {
protected:
    KnifeThrower& thrower() { return *character->GetComponent<KnifeThrower>(); }
};

TEST_F(KnifeThrowerTest, AnAttackLaunchesOneAxeFromTheHandWithItsDamage) {
    StorageManager::Instance()->SetPowerLevel(7);
    player().PlayPowerMode();
    thrower().ExecuteAttack({0, 1, -0.5f});
    EXPECT_FLOAT_EQ(thrower()._CurrentDamage, 8);
    EXPECT_FLOAT_EQ(thrower().damage.BaseDamageCurve, 8);
    ASSERT_EQ(InUse(ePoolItem::Axe), 1u);
    engine::GameObject* axe = FirstInUse(ePoolItem::Axe);
    EXPECT_FLOAT_EQ(axe->GetComponent<AxeAmmo>()->m_DamageAmount, 8);
    EXPECT_TRUE(axe->GetComponent<AxeAmmo>()->m_Collider->enabled());
    // No frame has run since the launch, so the axe must still be at the hand.
    const glm::vec3 hand = thrower()._ShootPos->transform().position();
    EXPECT_NEAR(glm::distance(axe->transform().position(), hand), 0.f, 1e-4f);
    thrower().ResetWeaponData();
    EXPECT_EQ(thrower()._CurrentDamage, thrower().DamageAmount());
}

TEST_F(KnifeThrowerTest, APowerUpThrowerOnlySetsItsDamage) {
    auto* powerUp = engine::GameObject::Create("PowerUp")->AddComponentWith<PistolPowerUp>(
        [](PistolPowerUp& p) { p._DamageAmount = 42; });
    powerUp->Shoot(glm::vec3(0, 1, 0));
    EXPECT_EQ(powerUp->damage.BaseDamageCurve, 42);
    EXPECT_EQ(InUse(ePoolItem::Axe), 0u);
}

}  // namespace
