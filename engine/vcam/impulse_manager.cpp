/*
 * Keeps the running impulses in one list, each with its start time and clock, and sums their
 * offsets on request. Both adding and reading drop the ended ones.
 */
#include "engine/vcam/impulse_manager.h"

#include <vector>

#include "engine/core/engine.h"

namespace engine {

ImpulseManager::ImpulseManager(Engine& engine) : engine_(engine) {
    impulses_.reserve(16);
}

float ImpulseManager::Age(const Active& impulse) const {
    const TimeState& time = engine_.time();
    // Age is measured on the clock that gave the start time; mixing the two would misplace the
    // impulse in its envelope.
    const double now = impulse.unscaled ? time.unscaledTime : time.time;
    return static_cast<float>(now - impulse.start);
}

void ImpulseManager::Add(const ImpulseDefinition& definition, const glm::vec3& velocity,
                         bool ignoreTimeScale) {
    // Ended impulses go here too, in case no brain is reading.
    std::erase_if(impulses_, [this](const Active& a) { return Age(a) >= a.definition.duration(); });
    const TimeState& time = engine_.time();
    const double start = ignoreTimeScale ? time.unscaledTime : time.time;
    impulses_.push_back(Active{definition, velocity, start, ignoreTimeScale});
}

glm::vec3 ImpulseManager::Displacement() {
    glm::vec3 sum(0.0f);
    std::size_t kept = 0;
    for (const Active& impulse : impulses_) {
        const float t = Age(impulse);
        if (t >= impulse.definition.duration()) continue;
        sum += impulse.definition.Displacement(impulse.velocity, t);
        // Compacts in place: kept is never ahead of the element being read, so no unread impulse
        // is overwritten.
        impulses_[kept++] = impulse;
    }
    impulses_.resize(kept);
    return sum;
}

}  // namespace engine
