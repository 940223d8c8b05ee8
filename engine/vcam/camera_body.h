#pragma once
// A virtual camera's body: where the camera stands relative to its follow target. A virtual
// camera uses the first enabled body on its own object, and only while it has a follow target.
#include "engine/core/component.h"
#include "engine/vcam/camera_state.h"

namespace engine {

class CameraBody : public Component {
public:
    // Moves (and may turn) `state`, which holds the virtual camera's own placement on entry.
    virtual void PositionCamera(CameraState& state, const Transform& follow) const = 0;
};

}  // namespace engine
