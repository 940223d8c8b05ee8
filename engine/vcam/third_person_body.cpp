#include "engine/vcam/third_person_body.h"

#include <algorithm>

#include "engine/core/transform.h"
#include "engine/math/quaternion.h"

namespace engine {
namespace {

// The target's rotation about the world's up axis alone.
glm::quat Heading(const glm::quat& rotation) {
    const glm::vec3 lookingAt = rotation * glm::vec3(0, 0, 1);
    glm::vec3 forward{lookingAt.x, 0.0f, lookingAt.z};
    if (glm::dot(forward, forward) < 1e-12f) {
        // Looking straight down the up vector leans the way the target faces; straight up,
        // the opposite way.
        forward = rotation * glm::vec3(0, lookingAt.y < 0.0f ? 1.0f : -1.0f, 0);
        forward.y = 0.0f;
    }
    return Quaternion::LookRotation(forward);
}

}  // namespace

void ThirdPersonBody::PositionCamera(CameraState& state, const Transform& follow) const {
    const glm::quat rotation = follow.rotation();
    const glm::vec3 shoulder = follow.position() + Heading(rotation) * shoulderOffset;
    const glm::vec3 hand = shoulder + rotation * glm::vec3(0.0f, verticalArmLength, 0.0f);
    state.position = hand - rotation * glm::vec3(0.0f, 0.0f, std::max(cameraDistance, 0.0f));
    state.rotation = rotation;
}

}  // namespace engine
