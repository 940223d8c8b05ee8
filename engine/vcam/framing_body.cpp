/*
 * Backs the camera away from the follow target along the incoming view direction and leaves the
 * incoming rotation untouched.
 */
#include "engine/vcam/framing_body.h"

#include <algorithm>

#include "engine/core/transform.h"

namespace engine {

void FramingBody::PositionCamera(CameraState& state, const Transform& follow) const {
    const glm::vec3 forward = state.rotation * glm::vec3(0, 0, 1);
    state.position = follow.position() - forward * std::max(cameraDistance, 0.0f);
}

}  // namespace engine
