#pragma once
// What a virtual camera asks of the real camera: where it is, where it looks, and its lens.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine {

class Camera;

struct LensSettings {
    float fieldOfView = 60.0f;  // vertical, degrees
    float orthographicSize = 5.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    bool operator==(const LensSettings&) const = default;
};

struct CameraState {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    LensSettings lens;
};

// The mix of two states at weight w: 0 gives `from` and 1 gives `to` exactly. Weights outside
// [0, 1] overshoot, as custom blend curves may; Camera keeps an overshot lens within its limits.
CameraState MixStates(const CameraState& from, const CameraState& to, float w);

// Places the camera's transform at the state and gives it the state's lens.
void ApplyState(const CameraState& state, Camera& camera);

}  // namespace engine
