#pragma once
// The impulses of one engine that are still shaking. Sources add to it; camera brains read the
// summed offset each frame. One per engine: Engine::Service<ImpulseManager>().
#include <cstddef>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/vcam/impulse_definition.h"

namespace engine {

class Engine;

class ImpulseManager {
public:
    explicit ImpulseManager(Engine& engine);

    // Starts an impulse now, timed in game time, or in unscaled time with ignoreTimeScale.
    void Add(const ImpulseDefinition& definition, const glm::vec3& velocity, bool ignoreTimeScale);
    // The summed offset of every impulse at the current frame time; impulses whose envelope has
    // ended are dropped.
    glm::vec3 Displacement();
    std::size_t activeCount() const { return impulses_.size(); }
    void Clear() { impulses_.clear(); }

private:
    struct Active {
        ImpulseDefinition definition;
        glm::vec3 velocity;
        double start;
        bool unscaled;
    };
    float Age(const Active& impulse) const;

    Engine& engine_;
    std::vector<Active> impulses_;
};

}  // namespace engine
