/*
 * Interpolates between two camera states and hands a finished state to a real camera. Position and
 * lens values are mixed linearly, rotation along the sphere.
 */
#include "engine/vcam/camera_state.h"

#include "engine/core/game_object.h"
#include "engine/math/mathf.h"
#include "engine/render/camera.h"

namespace engine {

CameraState MixStates(const CameraState& from, const CameraState& to, float w) {
    // Returning the inputs at both ends avoids rounding, so a finished blend matches its target
    // bit for bit.
    if (w == 0.0f) return from;
    if (w == 1.0f) return to;
    CameraState mixed;
    for (int i = 0; i < 3; ++i)
        mixed.position[i] = Mathf::LerpUnclamped(from.position[i], to.position[i], w);
    mixed.rotation = glm::normalize(glm::slerp(from.rotation, to.rotation, w));
    const LensSettings& a = from.lens;
    const LensSettings& b = to.lens;
    // Unclamped: from 60 to 40 degrees, weight 0.25 gives 55 and an overshooting 1.5 gives 30.
    mixed.lens.fieldOfView = Mathf::LerpUnclamped(a.fieldOfView, b.fieldOfView, w);
    mixed.lens.orthographicSize = Mathf::LerpUnclamped(a.orthographicSize, b.orthographicSize, w);
    mixed.lens.nearClipPlane = Mathf::LerpUnclamped(a.nearClipPlane, b.nearClipPlane, w);
    mixed.lens.farClipPlane = Mathf::LerpUnclamped(a.farClipPlane, b.farClipPlane, w);
    return mixed;
}

void ApplyState(const CameraState& state, Camera& camera) {
    camera.transform().SetPositionAndRotation(state.position, state.rotation);
    camera.SetFieldOfView(state.lens.fieldOfView);
    camera.SetOrthographicSize(state.lens.orthographicSize);
    camera.SetClipPlanes(state.lens.nearClipPlane, state.lens.farClipPlane);
}

}  // namespace engine
