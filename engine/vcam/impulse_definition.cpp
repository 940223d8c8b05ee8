/*
 * Computes an impulse's offset as its velocity scaled by gain, envelope and a sine wave.
 */
#include "engine/vcam/impulse_definition.h"

#include <algorithm>
#include <cmath>

#include "engine/math/easing.h"
#include "engine/math/mathf.h"

namespace engine {

float ImpulseDefinition::duration() const {
    return std::max(attackTime, 0.0f) + std::max(sustainTime, 0.0f) + std::max(decayTime, 0.0f);
}

float ImpulseDefinition::Envelope(float t) const {
    const float attack = std::max(attackTime, 0.0f);
    const float sustain = std::max(sustainTime, 0.0f);
    const float decay = std::max(decayTime, 0.0f);
    // Nothing divides by zero below: a zero attack fails its test and a zero decay has already
    // returned here. With the default times, t = 0.55 is halfway through the decay and gives 0.5.
    if (!(t >= 0.0f) || t >= attack + sustain + decay) return 0.0f;
    if (t < attack) return Evaluate(Ease::InOutSine, t / attack);
    if (t < attack + sustain) return 1.0f;
    return 1.0f - Evaluate(Ease::InOutSine, (t - attack - sustain) / decay);
}

glm::vec3 ImpulseDefinition::Displacement(const glm::vec3& velocity, float t) const {
    const float envelope = Envelope(t);
    if (envelope == 0.0f) return glm::vec3(0.0f);
    const float wave = std::sin(2.0f * Mathf::PI * frequency * t);
    return velocity * (amplitudeGain * envelope * wave);
}

}  // namespace engine
