/*
 * Implements the handles through which callers set up and control tweens. Each setting looks the
 * record up again through its id and does nothing when the tween has ended, so a chain of calls
 * can run on a dead handle. The factory functions turn every value type into a vec4 record, which
 * lets the manager animate them all with one kind. Stopping by target goes straight to the
 * manager.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween_manager.h"

namespace engine {
namespace {

// The live record behind a handle; null when it ended or its engine is gone.
TweenRecord* Live(TweenId id) {
    if (!Engine::HasCurrent()) return nullptr;
    TweenManager* m = Engine::Current().FindService<TweenManager>();
    return m ? m->Find(id) : nullptr;
}

}  // namespace

TweenTarget::TweenTarget(const Transform& transform) : id(transform.gameObject().handle()) {}
TweenTarget::TweenTarget(const Transform* transform)
    : id(transform ? transform->gameObject().handle() : Handle{}) {}

template <class Self>
Self& TweenControls<Self>::SetDelay(float seconds) {
    TweenRecord* r = Live(id_);
    // The delay is fixed once time has run or the tween sits in a sequence, because AddToSequence
    // has already counted it in the sequence's duration. Negative or non-finite seconds become 0.
    if (r && !r->started && r->time == 0.0f && r->parent == kNoTween)
        r->delay = std::isfinite(seconds) ? std::max(seconds, 0.0f) : 0.0f;
    return self();
}

template <class Self>
Self& TweenControls<Self>::SetEase(Ease ease) {
    if (TweenRecord* r = Live(id_)) {
        r->ease = ease;
        // Without this an earlier curve would still win, since Apply prefers the curve whenever
        // useCurve is set.
        r->useCurve = false;
    }
    return self();
}

template <class Self>
Self& TweenControls<Self>::SetEase(const AnimationCurve& curve) {
    if (TweenRecord* r = Live(id_)) {
        r->curve = curve;
        r->useCurve = true;
    }
    return self();
}

template <class Self>
Self& TweenControls<Self>::SetUpdate(bool unscaledTime) {
    if (TweenRecord* r = Live(id_)) r->unscaled = unscaledTime;
    return self();
}

template <class Self>
Self& TweenControls<Self>::SetTarget(TweenTarget target) {
    if (TweenRecord* r = Live(id_)) r->target = target.id;
    return self();
}

template <class Self>
Self& TweenControls<Self>::OnComplete(std::function<void()> callback) {
    if (TweenRecord* r = Live(id_)) r->onComplete = std::move(callback);
    return self();
}

template <class Self>
Self& TweenControls<Self>::OnUpdate(std::function<void()> callback) {
    if (TweenRecord* r = Live(id_)) r->onUpdate = std::move(callback);
    return self();
}

template <class Self>
bool TweenControls<Self>::IsActive() const {
    // True during the delay too, but already false inside a standalone tween's own completion,
    // because the manager releases the record before calling it.
    return Live(id_) != nullptr;
}

template <class Self>
float TweenControls<Self>::Duration() const {
    const TweenRecord* r = Live(id_);
    return r ? r->duration : 0.0f;
}

template <class Self>
void TweenControls<Self>::Kill(bool complete) {
    if (!Live(id_)) return;
    TweenManager::Current().Kill(id_, complete);
}

// The member templates are defined in this file only, so these instantiations supply them to the
// linker; another Self type would need its own line here.
template class TweenControls<Tween>;
template class TweenControls<Sequence>;

Tween Tween::To(std::function<float()> getter, std::function<void(float)> setter, float endValue,
                float duration) {
    auto made = TweenManager::Current().Create(TweenKind::Value, duration);
    made.record.to = glm::vec4(endValue, 0.0f, 0.0f, 0.0f);
    // The number travels in x, so an end value of 3 is stored as (3, 0, 0, 0). An empty function
    // is left unwrapped: the lambda around it would test as set, and calling it would throw
    // std::bad_function_call.
    if (getter) made.record.getter = [g = std::move(getter)] { return glm::vec4(g(), 0, 0, 0); };
    if (setter) made.record.setter = [s = std::move(setter)](const glm::vec4& v) { s(v.x); };
    return Tween(made.id);
}

Tween Tween::To(std::function<glm::vec3()> getter, std::function<void(const glm::vec3&)> setter,
                const glm::vec3& endValue, float duration) {
    auto made = TweenManager::Current().Create(TweenKind::Value, duration);
    made.record.to = glm::vec4(endValue, 0.0f);
    if (getter) made.record.getter = [g = std::move(getter)] { return glm::vec4(g(), 0.0f); };
    if (setter)
        made.record.setter = [s = std::move(setter)](const glm::vec4& v) { s(glm::vec3(v)); };
    return Tween(made.id);
}

Tween Tween::To(std::function<glm::vec4()> getter, std::function<void(const glm::vec4&)> setter,
                const glm::vec4& endValue, float duration) {
    auto made = TweenManager::Current().Create(TweenKind::Value, duration);
    made.record.to = endValue;
    made.record.getter = std::move(getter);
    made.record.setter = std::move(setter);
    return Tween(made.id);
}

Tween Tween::DelayedCall(float seconds, std::function<void()> callback) {
    // The wait is the tween's duration, not its delay, and the callback is its completion;
    // completing the tween early therefore runs the callback at once.
    auto made = TweenManager::Current().Create(TweenKind::Call, seconds);
    made.record.onComplete = std::move(callback);
    return Tween(made.id);
}

int KillTweens(TweenTarget target, bool complete) {
    return TweenManager::Current().Kill(target.id, complete);
}

int CompleteTweens(TweenTarget target) {
    return TweenManager::Current().Kill(target.id, true);
}

bool IsTweening(TweenTarget target) {
    return TweenManager::Current().IsTweening(target.id);
}

int ActiveTweenCount() {
    return TweenManager::Current().liveCount();
}

}  // namespace engine
