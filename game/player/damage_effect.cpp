/*
 * Fades the text in and plays a sequence on the transform whose end hands the object to the pool.
 * The resting point is read when Intialized is called, so the caller has to place the object
 * first.
 */
#include "game/player/damage_effect.h"

#include "engine/tween/sequence.h"
#include "engine/tween/transform_tweens.h"
#include "game/services/pool_manager.h"

namespace {

engine::Tween FadeText(engine::WorldText& text, float end, float duration) {
    engine::Ref<engine::WorldText> ref = &text;
    // The getter and setter hold a Ref, so a text destroyed during the fade is skipped.
    return engine::Tween::To([ref] { return ref ? ref->alpha() : 0.f; },
                             [ref](float a) {
                                 if (ref) ref->SetAlpha(a);
                             },
                             end, duration)
        .SetTarget(&text);
}

}  // namespace

void DamageEffect::Intialized(const std::string& i_Text) {
    engine::WorldText* text = _DamageText.get();
    if (text) text->SetText(i_Text);
    // A reused object may still have tweens from its last showing, which would pull against the
    // new ones.
    engine::KillTweens(&transform(), false);
    if (text) engine::KillTweens(text, false);
    if (text) FadeText(*text, 1.f, 0.1f);
    engine::Transform& t = transform();
    const glm::vec3 start = t.position();
    engine::Ref<DamageEffect> self = this;
    engine::Sequence seq = engine::Sequence::Create();
    seq.Append(engine::DoMove(t, start + glm::vec3(0, _Distance, 0), moveDuration)
                   .SetEase(engine::Ease::OutQuad));
    seq.Append(engine::DoMove(t, start, moveDuration).SetEase(engine::Ease::InQuad));
    // Joined to the fall, so with moveDuration at 0.5 the text is fully faded just as the
    // one-second movement ends.
    if (text) seq.Join(FadeText(*text, 0.f, 0.5f));
    seq.OnComplete([self] {
        if (self && !PoolManager::IsInstanceNull())
            PoolManager::Instance()->BackToPool(&self->gameObject(), ePoolItem::DamageTextEffect);
    });
}
