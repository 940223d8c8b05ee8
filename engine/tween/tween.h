#pragma once
// Handles to tweens: values animated over time by the TweenManager. A handle is a
// generational id, so it stays safe (and inert) after its tween has ended.
//
// Settings are made right after creation, before the next frame:
//   DoMove(t, {0, 2, 0}, 0.5f).SetEase(Ease::InOutSine).SetDelay(0.1f).OnComplete(done);
// Every tween starts from the value its target has when it starts (after its delay).
// A tween created during a frame's update first advances in the next frame.
#include <cstddef>
#include <cstdint>
#include <functional>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/object.h"
#include "engine/math/animation_curve.h"
#include "engine/math/easing.h"

namespace engine {

class Transform;

// The ease a tween gets unless told otherwise.
inline constexpr Ease kDefaultTweenEase = Ease::OutQuad;

// The id that tweens are stopped by: an engine object. A transform stands for its
// GameObject, so stopping by either one stops the same tweens.
struct TweenTarget {
    Handle id;

    TweenTarget() = default;
    TweenTarget(std::nullptr_t) {}
    TweenTarget(const Object& object) : id(object.handle()) {}
    TweenTarget(const Object* object) : id(object ? object->handle() : Handle{}) {}
    TweenTarget(const Transform& transform);
    TweenTarget(const Transform* transform);
    template <class T>
    TweenTarget(const Ref<T>& ref) : id(ref.handle()) {}
    explicit TweenTarget(Handle handle) : id(handle) {}

    explicit operator bool() const { return id.generation != 0; }
};

struct TweenId {
    uint32_t manager = 0;
    uint32_t index = 0;
    uint32_t generation = 0;
};

// Settings and control shared by single tweens and sequences. Every call on a
// handle whose tween has ended does nothing.
template <class Self>
class TweenControls {
public:
    // Seconds to wait before starting; only before the tween has begun, and not for a
    // tween already placed in a sequence (its place there is fixed).
    Self& SetDelay(float seconds);
    Self& SetEase(Ease ease);
    // The curve maps normalised time to progress; it is copied.
    Self& SetEase(const AnimationCurve& curve);
    // Unscaled time keeps running under a time scale of 0. Ignored inside a sequence.
    Self& SetUpdate(bool unscaledTime);
    // Replaces the id the tween is stopped by (and whose destruction stops it).
    Self& SetTarget(TweenTarget target);
    // Runs once when the tween reaches its end or is completed; never when it is killed
    // or stops because its target was destroyed.
    Self& OnComplete(std::function<void()> callback);
    // Runs after every step that changed the tween's values.
    Self& OnUpdate(std::function<void()> callback);

    bool IsActive() const;
    // Without the delay; 0 once ended.
    float Duration() const;
    // Stops the tween; with `complete` it first jumps to its end values and runs its
    // completion. A tween inside a sequence is stopped through its whole sequence.
    void Kill(bool complete = false);
    void Complete() { Kill(true); }

    TweenId id() const { return id_; }

protected:
    TweenControls() = default;
    explicit TweenControls(TweenId id) : id_(id) {}
    TweenId id_;

private:
    Self& self() { return static_cast<Self&>(*this); }
};

class Tween : public TweenControls<Tween> {
public:
    Tween() = default;
    explicit Tween(TweenId id) : TweenControls(id) {}

    // Drives any value through a getter (read once, when the tween starts) and a setter
    // (called every step). Give it a target with SetTarget when the setter touches an
    // object, so that the object's destruction stops the tween.
    static Tween To(std::function<float()> getter, std::function<void(float)> setter,
                    float endValue, float duration);
    static Tween To(std::function<glm::vec3()> getter, std::function<void(const glm::vec3&)> setter,
                    const glm::vec3& endValue, float duration);
    // Colours (RGBA) and other four-component values.
    static Tween To(std::function<glm::vec4()> getter, std::function<void(const glm::vec4&)> setter,
                    const glm::vec4& endValue, float duration);

    // Calls `callback` once after `seconds` (game time, or unscaled with SetUpdate(true)).
    static Tween DelayedCall(float seconds, std::function<void()> callback);
};

// Stops every tween of `target` (and every sequence holding one); with `complete` each
// first jumps to its end and runs its completion. Returns how many were stopped.
int KillTweens(TweenTarget target, bool complete = false);
// Finishes every tween of `target` at once; the same as KillTweens(target, true).
int CompleteTweens(TweenTarget target);
bool IsTweening(TweenTarget target);
int ActiveTweenCount();

}  // namespace engine
