#pragma once
// An over-the-shoulder rig that turns with the follow target. From the target the rig goes
// along the shoulder offset (turned by the target's heading only, so pitching the target does
// not swing the shoulder), then up the vertical arm and back by the camera distance (both
// turned by the target's full rotation). The camera takes the target's rotation.
#include <glm/vec3.hpp>

#include "engine/vcam/camera_body.h"

namespace engine {

class ThirdPersonBody : public CameraBody {
public:
    glm::vec3 shoulderOffset{0.5f, -0.4f, 0.0f};
    float verticalArmLength = 0.4f;
    float cameraDistance = 2.0f;  // negative counts as 0

    void PositionCamera(CameraState& state, const Transform& follow) const override;
};

}  // namespace engine
