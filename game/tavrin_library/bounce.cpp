/*
 * Runs the scale animation as a coroutine: an optional delay, two eased phases, then the callback.
 * Each phase counts a normalised time from 0 to 1, and the target is looked up again after every
 * wait, so the routine ends quietly, without the callback, once the object is gone.
 */
#include "game/tavrin_library/bounce.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/time.h"

namespace TavrinLibrary::Core::Actions {

Bounce::Bounce(engine::Transform* _target, const glm::vec3& _value1, const glm::vec3& _value2,
               float _duration1, float _duration2, float _delay, EaseMethod _easingMethod,
               std::function<void()> _onComplete, bool isFrom0)
    : OnComplete(std::move(_onComplete)),
      target_(_target ? &_target->gameObject() : nullptr),
      value1_(_value1),
      value2_(_value2),
      duration1_(_duration1),
      duration2_(_duration2),
      delay_(_delay) {
    easeMethod =
        _easingMethod ? std::move(_easingMethod) : EaseMethod(EasingTools::Easing::EaseLinear);
    // The starting scale is taken at construction, before any delay, so later changes to the
    // target's scale don't move the start of phase 1.
    if (!isFrom0 && _target) startValue = _target->localScale();
}

engine::Transform* Bounce::target() const {
    engine::GameObject* go = target_.get();
    return go ? &go->transform() : nullptr;
}

engine::Routine Bounce::Execute() const {
    return Run(*this);
}

float Bounce::Advance(float t, float duration) {
    // With a frame of 0.02 s and a duration of 0.5 s, each step adds 0.04. The result may pass 1,
    // which ends the phase.
    return duration > 0.f ? t + engine::Time::deltaTime() / duration : 1.f;
}

float Bounce::Progress(float t) const {
    // Clamping the eased value cuts off overshoot: a curve that returns 1.1 gives 1.
    return std::clamp(easeMethod(t), 0.f, 1.f);
}

engine::Routine Bounce::Run(Bounce self) {
    float t = 0.f;
    if (self.delay_ > 0.f) co_await engine::Wait(self.delay_);

    while (t < 1.f) {
        t = Advance(t, self.duration1_);
        engine::Transform* target = self.target();
        if (!target) co_return;
        target->SetLocalScale(self.startValue +
                              self.Progress(t) * (self.value1_ - self.startValue));
        co_await engine::NextFrame();
    }
    engine::Transform* target = self.target();
    if (!target) co_return;
    // Sets the end value exactly, as the last eased step need not come out at 1.
    target->SetLocalScale(self.value1_);

    t = 0.f;
    while (t < 1.f) {
        t = Advance(t, self.duration2_);
        target = self.target();
        if (!target) co_return;
        target->SetLocalScale(self.value1_ + self.Progress(t) * (self.value2_ - self.value1_));
        co_await engine::NextFrame();
    }
    target = self.target();
    if (!target) co_return;
    target->SetLocalScale(self.value2_);
    if (self.OnComplete) self.OnComplete();
}

}  // namespace TavrinLibrary::Core::Actions
