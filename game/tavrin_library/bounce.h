#pragma once
// A two-phase scale animation: from startValue to value1, then on to value2, one step per
// frame in game time, then OnComplete. Counters and buttons use it as a pop.
#include <functional>

#include <glm/vec3.hpp>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "game/tavrin_library/tavrin_operation.h"

namespace TavrinLibrary::Core::Actions {

class Bounce : public TavrinOperation {
public:
    // `_easingMethod` none means linear. With `isFrom0` phase 1 starts from (0, 0, 0), else
    // from the target's local scale now.
    Bounce(engine::Transform* _target, const glm::vec3& _value1, const glm::vec3& _value2,
           float _duration1, float _duration2, float _delay, EaseMethod _easingMethod,
           std::function<void()> _onComplete, bool isFrom0);

    glm::vec3 startValue{0.f};
    std::function<void()> OnComplete;

    // Null once the target's object is gone.
    engine::Transform* target() const;
    const glm::vec3& value1() const { return value1_; }
    const glm::vec3& value2() const { return value2_; }
    float duration1() const { return duration1_; }
    float duration2() const { return duration2_; }
    float delay() const { return delay_; }

    // The operation's routine; it works on a copy of this operation, so it can outlive it.
    engine::Routine Execute() const;

private:
    static engine::Routine Run(Bounce self);
    // One phase step: the new normalised time. A phase of no length ends in one step.
    static float Advance(float t, float duration);
    float Progress(float t) const;

    engine::Ref<engine::GameObject> target_;
    glm::vec3 value1_;
    glm::vec3 value2_;
    float duration1_;
    float duration2_;
    float delay_;
};

}  // namespace TavrinLibrary::Core::Actions
