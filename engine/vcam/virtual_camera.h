#pragma once
// A camera placement the brain on the real camera can show. The brain shows the enabled
// virtual camera with the highest priority; stages on the same object shape its state:
// a body (FramingBody, ThirdPersonBody), CameraNoise, then an OffsetExtension.
#include <cstdint>
#include <span>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/vcam/camera_state.h"

namespace engine {

class VirtualCamera : public Component {
public:
    int priority = 0;
    LensSettings lens;

    // Targets are kept as weak references: a destroyed target reads as none.
    Transform* Follow() const;
    void SetFollow(Transform* target);
    Transform* LookAt() const;
    void SetLookAt(Transform* target);

    // The state for this frame: body and aim move the camera's own transform (so the scene
    // shows where it stands), then noise and offset are laid on top of the result. Computed at
    // most once per frame; later calls in the same frame return that state.
    const CameraState& UpdateState(float dt);
    // The state from the last UpdateState.
    const CameraState& state() const { return state_; }

    // Grows each time a camera is enabled; a later camera wins a priority tie.
    std::uint64_t activationStamp() const { return activationStamp_; }
    // Wins priority ties from now on, as if it had just been enabled: a camera raised to the
    // priority another already holds takes over. Does nothing while disabled.
    void Prioritize();
    // The enabled virtual cameras of the running engine, in no particular order.
    static std::span<VirtualCamera* const> enabledCameras();

    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<GameObject> follow_;
    Ref<GameObject> lookAt_;
    CameraState state_;
    std::uint64_t activationStamp_ = 0;
    std::uint64_t stateFrame_ = ~std::uint64_t{0};
};

}  // namespace engine
