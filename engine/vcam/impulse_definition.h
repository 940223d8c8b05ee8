#pragma once
// The shape of one camera impulse: a shake along the impulse's velocity that oscillates at a
// fixed frequency inside an attack / sustain / decay envelope, and is exactly still once the
// envelope has ended.
#include <glm/vec3.hpp>

namespace engine {

struct ImpulseDefinition {
    float amplitudeGain = 1.0f;
    float frequency = 15.0f;  // oscillations per second
    // Seconds; negative counts as 0.
    float attackTime = 0.0f;
    float sustainTime = 0.2f;
    float decayTime = 0.7f;

    float duration() const;
    // 0 before the start and from the end on, rising smoothly to 1 over the attack, 1 through
    // the sustain, falling smoothly to 0 over the decay.
    float Envelope(float t) const;
    // Offset of the camera `t` seconds after an impulse of `velocity` began; zero at t = 0.
    glm::vec3 Displacement(const glm::vec3& velocity, float t) const;
};

}  // namespace engine
