#pragma once
// Emits camera impulses: every CameraBrain in the engine shakes its output with them.
#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/vcam/impulse_definition.h"

namespace engine {

class ImpulseSource : public Component {
public:
    ImpulseDefinition definition;
    glm::vec3 defaultVelocity{0.0f, -1.0f, 0.0f};
    bool ignoreTimeScale = false;

    // Each does nothing while the source is inactive or disabled.
    void GenerateImpulse(const glm::vec3& velocity);
    void GenerateImpulseWithForce(float force) { GenerateImpulse(defaultVelocity * force); }
    void GenerateImpulse() { GenerateImpulse(defaultVelocity); }
};

}  // namespace engine
