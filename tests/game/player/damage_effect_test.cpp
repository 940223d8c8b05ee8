/*
 * Checks the floating damage number over a life of one second, or 60 frames: it climbs for half of
 * that, then sinks and fades, and its object goes back to the pool. The pool supplies the object,
 * Show starts or restarts the effect on it, and stepping frames drives the rest. `number` must be
 * set before Show is called.
 */
#include "game/player/damage_effect.h"

#include <algorithm>
#include <vector>

#include "tests/game/player/one_tap_scene.h"

namespace {

class DamageEffectTest : public OneTapFixture {
protected:
    DamageEffect* Show(const char* text) {
        auto* effect = number->GetComponent<DamageEffect>();
        effect->Intialized(text);
        return effect;
    }
    engine::GameObject* number = nullptr;
};

TEST_F(DamageEffectTest, RisesFallsBackFadingAndReturnsToItsPool) {
    number = poolManager->SpawnObject(ePoolItem::DamageTextEffect);
    number->transform().SetPosition({1, 1, 1});
    DamageEffect* effect = Show("12");
    engine::WorldText& text = *effect->_DamageText;
    EXPECT_EQ(text.text(), "12");
    Frames(30);
    EXPECT_NEAR(number->transform().position().y, 1 + effect->_Distance, 1e-3f);
    EXPECT_NEAR(text.alpha(), 1, 1e-3f);
    Frames(29);
    EXPECT_EQ(InUse(ePoolItem::DamageTextEffect), 1u);
    EXPECT_LT(text.alpha(), 0.1f);
    Frames(2);
    EXPECT_EQ(InUse(ePoolItem::DamageTextEffect), 0u);
    EXPECT_NEAR(number->transform().position().y, 1, 1e-3f);
}

TEST_F(DamageEffectTest, AReusedNumberRestartsAndGoesBackOnlyOnce) {
    number = poolManager->SpawnObject(ePoolItem::DamageTextEffect);
    Show("3");
    Frames(18);
    // The restart comes 18 frames in and must cancel the first run. Fifty frames later that run
    // would be at 68, past its end at 60, while the second is only at 50.
    Show("4");
    Frames(50);  // the first run would have ended here
    EXPECT_EQ(InUse(ePoolItem::DamageTextEffect), 1u);
    EXPECT_EQ(number->GetComponent<engine::WorldText>()->text(), "4");
    Frames(15);
    EXPECT_EQ(InUse(ePoolItem::DamageTextEffect), 0u);
    // Given back twice, the pool would hand the same object out twice.
    const size_t size = PoolOf(ePoolItem::DamageTextEffect).size();
    std::vector<engine::GameObject*> taken;
    // Drawing one object more than the pool holds forces out a doubled entry, and sorting puts
    // equal pointers side by side for adjacent_find.
    for (size_t i = 0; i <= size; ++i)
        taken.push_back(poolManager->SpawnObject(ePoolItem::DamageTextEffect));
    std::sort(taken.begin(), taken.end());
    EXPECT_EQ(std::adjacent_find(taken.begin(), taken.end()), taken.end());
}

}  // namespace
