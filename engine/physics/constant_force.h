#pragma once
// Pushes the Rigidbody on the same object every fixed step.
#include <glm/vec3.hpp>

#include "engine/core/component.h"

namespace engine {

class ConstantForce : public Component {
public:
    glm::vec3 force{0};          // world axes
    glm::vec3 relativeForce{0};  // the object's own axes

    void FixedUpdate() override;
};

}  // namespace engine
