#pragma once
// Shifts a virtual camera's final position by an offset in the camera's own axes, after its
// body and noise: a negative z pulls the camera back along its view.
#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/vcam/camera_state.h"

namespace engine {

class OffsetExtension : public Component {
public:
    glm::vec3 offset{0.0f};

    void Apply(CameraState& state) const;
};

}  // namespace engine
