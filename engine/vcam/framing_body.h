#pragma once
// Keeps the follow target straight ahead: the camera keeps its own rotation and stands
// cameraDistance behind the target along its own forward.
#include "engine/vcam/camera_body.h"

namespace engine {

class FramingBody : public CameraBody {
public:
    float cameraDistance = 10.0f;  // negative counts as 0

    void PositionCamera(CameraState& state, const Transform& follow) const override;
};

}  // namespace engine
