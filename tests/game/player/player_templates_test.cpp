/*
 * Follows one click through the whole character: the tap starts the throw animation, its event
 * releases an axe from the pool, the axe hits the block, and the hit brings up an effect and a
 * damage number that later return to their pools. The other tests check what this chain rests on,
 * namely the throw clip's event, the character's wiring, its recovery and the state of pooled
 * objects. They use the real templates from the one-tap scene, so a change in those can fail here.
 */
#include "game/player/player_templates.h"

#include <cmath>
#include <string>

#include "engine/anim/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_burst.h"
#include "engine/render/world_text.h"
#include "game/persistence/storage_manager.h"
#include "game/player/animation_call_back.h"
#include "game/player/auto_destroy_particle.h"
#include "game/player/axe_ammo.h"
#include "game/player/damage_effect.h"
#include "game/player/knife_thrower.h"
#include "tests/game/player/one_tap_scene.h"

namespace {

class OneTapTest : public OneTapFixture {};

TEST_F(OneTapTest, OneTapThrowsAnAxeThatKnocksVoxelsOutAndShowsTheDamage) {
    ASSERT_TRUE(weapons);
    ASSERT_EQ(block->getRemianingVoxels(), 125);
    StorageManager::Instance()->SetPowerLevel(3);
    weapons->GetSelectedWeapon()->PowerMulitplier.SetCurrentLevel(2);  // multiplier 1.1
    // Compared again after the hit: an unchanged size shows that the axe came from the stock and
    // the pool did not have to grow.
    const size_t axes = PoolOf(ePoolItem::Axe).size();
    ASSERT_EQ(InUse(ePoolItem::Axe), 0u);

    PlayerAttack& attack = player()._PlayerAttack;
    int taps = 0, releases = 0;
    auto tapToken = InputManager::OnMouseClicked.Subscribe([&] { ++taps; });
    auto* callBack = player()._PlayerAnim.AnimCallBack();
    ASSERT_NE(callBack, nullptr);
    callBack->OnExecuteAttack.Subscribe([&] { ++releases; });

    TapTheBlock();
    // The handler writes to a local variable, so it has to be removed from the static event before
    // the test returns.
    InputManager::OnMouseClicked.Unsubscribe(tapToken);
    EXPECT_EQ(taps, 1);
    ASSERT_TRUE(attack._IsThrowing);
    EXPECT_EQ(attack._TotalHit, 1);
    EXPECT_NEAR(attack.hit.point.z, -0.5f, 0.05f);  // the block's near face
    // Whether an axe is super is a matter of chance, so the outcome is noted here and the expected
    // damage below follows it.
    const bool super = attack.IsSuperAxe();

    // The throw plays at the fire rate; nothing leaves the hand before the release.
    int frames = 0;
    // The limit on frames makes a release that never comes fail the test instead of hanging it.
    while (releases == 0 && frames < 120) {
        EXPECT_EQ(InUse(ePoolItem::Axe), 0u);
        Frame();
        ++frames;
    }
    ASSERT_EQ(releases, 1);
    // The clip plays faster or slower with the fire rate, so its release time is divided by it.
    // The tolerance of two and a half frames allows for whole-frame stepping.
    const float releaseSeconds = player_templates::kThrowReleaseTime / PlayerAttack::_FireRate();
    EXPECT_NEAR(frames / 60.f, releaseSeconds, 2.5f / 60.f);
    EXPECT_FALSE(attack._IsThrowing);
    EXPECT_EQ(InUse(ePoolItem::Axe), 1u);
    EXPECT_EQ(attack.currentStamina, 10 - 2);  // trunc(1.1 × 3 / 3.2 + 1)

    engine::GameObject* axe = FirstInUse(ePoolItem::Axe);
    ASSERT_NE(axe, nullptr);
    EXPECT_EQ(axe->tag(), player_templates::kCharacterTag);
    // `frames` runs on from the first loop, so 240 is the limit for throw and flight together.
    while (InUse(ePoolItem::Axe) > 0 && frames < 240) {
        Frame();
        ++frames;
    }
    EXPECT_EQ(block->hits, 1);
    // Level 3 times 1.1 gives 3.3, or 4.95 for a super axe. The number on screen drops the
    // fraction and shows 3 or 4.
    const float damage = 3 * 1.1f * (super ? 1.5f : 1.f);
    EXPECT_FLOAT_EQ(block->lastDamage, damage);
    EXPECT_LT(block->getRemianingVoxels(), 125);
    EXPECT_EQ(InUse(ePoolItem::Axe), 0u);
    EXPECT_EQ(PoolOf(ePoolItem::Axe).size(), axes);
    EXPECT_EQ(InUse(ePoolItem::AxeExplode_FX), 1u);  // one OnKill, one hit effect
    ASSERT_EQ(InUse(ePoolItem::DamageTextEffect), 1u);
    engine::GameObject* text = FirstInUse(ePoolItem::DamageTextEffect);
    EXPECT_EQ(text->GetComponent<engine::WorldText>()->text(),
              std::to_string(static_cast<int>(std::trunc(damage))));

    Frames(90);  // the number and the effect go back to their pools
    EXPECT_EQ(InUse(ePoolItem::DamageTextEffect), 0u);
    EXPECT_EQ(InUse(ePoolItem::AxeExplode_FX), 0u);
    // Still one hit after another second and a half, so the axe did not strike again on its way
    // out.
    EXPECT_EQ(block->hits, 1);
}

TEST_F(OneTapTest, TheCharacterGetsItsBreathBackSoonAfterAThrow) {
    PlayerAttack& attack = player()._PlayerAttack;
    TapTheBlock();
    ASSERT_TRUE(attack._IsThrowing);
    for (int i = 0; i < 120 && attack._IsThrowing; ++i) Frame();
    ASSERT_FALSE(attack._IsThrowing);
    // Read after the release, because that is when the stamina is spent.
    const float spent = attack.currentStamina;
    ASSERT_LT(spent, attack.maxStamina);
    // Half a second later the breath is coming back: a player who pauses briefly between
    // bursts of taps is not made to wait.
    Frames(30);
    // Half a second of recovery with no wait would give 0.5 × the rate. Asking for more than half
    // of that leaves less than a quarter of a second for the delay, far below the bare player's 2
    // s.
    EXPECT_GT(attack.currentStamina, spent + 0.25f * attack.baseRecoveryRate);
}

TEST_F(OneTapTest, TheThrowClipReleasesPartWay) {
    auto* animator = character->GetComponentInChildren<engine::Animator>(true);
    ASSERT_NE(animator, nullptr);
    const engine::AnimatorController& c = *animator->controller();
    const int throwState = c.FindState("Throw");
    // A missing state gives a negative index, which must be caught before the cast to size_t
    // below.
    ASSERT_GE(throwState, 0);
    const engine::AnimationClip& clip = *c.states()[static_cast<size_t>(throwState)].clip;
    // The axe leaves the hand on this event, so there must be exactly one, and it must lie well
    // inside the clip so that the swing is seen before and after it.
    ASSERT_EQ(clip.events().size(), 1u);
    EXPECT_EQ(clip.events()[0].functionName, AnimationCallBack::kExecuteAttack);
    EXPECT_GT(clip.events()[0].time, 0.2f * clip.length());
    EXPECT_LT(clip.events()[0].time, 0.8f * clip.length());
    for (const std::string& trigger : c.TriggerNames()) EXPECT_FALSE(trigger.empty());
    EXPECT_EQ(c.TriggerNames().size(), 6u);
    EXPECT_TRUE(c.Problems().empty());
}

TEST_F(OneTapTest, TheCharacterIsWiredAndShowsTheIdleFace) {
    Player& p = player();
    EXPECT_EQ(p._PlayerAttack._AllProjectileThrower.size(), 1u);
    EXPECT_NE(p._PlayerAttack._WeaponObject.get(), nullptr);
    for (const auto& face :
         {p._PlayerSkin._IdleModeSprite, p._PlayerSkin._AngryMode, p._PlayerSkin._HappyMode,
          p._PlayerSkin._TiredSprite, p._PlayerSkin._PowermodeSprite})
        ASSERT_NE(face, nullptr);
    EXPECT_EQ(p._PlayerSkin._Playermat->GetTexture(PlayerSkin::TextureAssign),
              p._PlayerSkin._IdleModeSprite);
    // The faces must also have loaded without the log reporting a missing picture.
    EXPECT_EQ(log.CountContaining("face picture missing"), 0);
}

TEST_F(OneTapTest, TheAxeWaitsWithItsColliderOffAndTheEffectsGoBackByThemselves) {
    engine::GameObject* axe = poolManager->SpawnObject(ePoolItem::Axe);
    auto* ammo = axe->GetComponent<AxeAmmo>();
    ASSERT_NE(ammo, nullptr);
    // The axe comes straight from the pool and has not been thrown. Its collider is switched on by
    // the launch, so a waiting axe cannot hit anything.
    EXPECT_FALSE(ammo->m_Collider->enabled());
    EXPECT_TRUE(ammo->m_Collider->isTrigger());
    EXPECT_NE(ammo->m_TrailRenderer.get(), nullptr);
    EXPECT_EQ(ammo->_ThingsToOpenInSuperAxe.size(), 1u);

    engine::GameObject* fx = poolManager->SpawnObject(ePoolItem::AxeExplode_FX);
    EXPECT_NE(fx->GetComponent<engine::ParticleBurst>(), nullptr);
    const float delay = fx->GetComponent<AutoDestroyParticle>()->m_Delay;
    // The two steps straddle the delay: two frames before it the effect must still be out, and
    // about two frames after it the effect must be back.
    Frames(static_cast<int>(delay * 60) - 2);
    EXPECT_EQ(InUse(ePoolItem::AxeExplode_FX), 1u);
    Frames(4);
    EXPECT_EQ(InUse(ePoolItem::AxeExplode_FX), 0u);

    engine::GameObject* number = poolManager->SpawnObject(ePoolItem::DamageTextEffect);
    EXPECT_NE(number->GetComponent<DamageEffect>()->_DamageText.get(), nullptr);
}

}  // namespace
