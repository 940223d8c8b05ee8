/*
 * Checks that a hit effect taken from the pool wears the look of the selected weapon's grade. Each
 * pass selects one weapon, spawns the effect, reads its burst settings and compares them with the
 * look at the same index.
 */
#include "game/player/hit_effect_grade.h"

#include "engine/render/particle_burst.h"
#include "tests/game/player/one_tap_scene.h"

namespace {

class HitEffectGradeTest : public OneTapFixture {
protected:
    void Select(size_t index) {
        for (size_t i = 0; i < weapons->Items.size(); ++i)
            weapons->Items[i].setIsSelected(i == index);
    }
    // The reference points into the pooled object's component, so read it before the next spawn
    // can restyle that object.
    const engine::ParticleBurstSettings& Taken() {
        engine::GameObject* fx = poolManager->SpawnObject(ePoolItem::AxeExplode_FX);
        const auto& s = fx->GetComponent<engine::ParticleBurst>()->settings();
        poolManager->BackToPool(fx, ePoolItem::AxeExplode_FX);
        return s;
    }
};

TEST_F(HitEffectGradeTest, EachGradeGivesTheEffectItsOwnLook) {
    // One index walks both lists, so their lengths must match first.
    ASSERT_EQ(weapons->Items.size(), HitEffectGrade::Looks().size());
    for (size_t grade = 0; grade < weapons->Items.size(); ++grade) {
        Select(grade);
        const engine::ParticleBurstSettings& s = Taken();
        const HitEffectLook& look = HitEffectGrade::Looks()[grade];
        EXPECT_EQ(s.count, look.count) << weapons->Items[grade].name;
        EXPECT_EQ(s.colorA.r, look.colorA.r) << weapons->Items[grade].name;
        EXPECT_GE(s.maxParticles, look.count);
    }
}

}  // namespace
