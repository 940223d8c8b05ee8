#pragma once
// Drives the real camera on its object from the virtual cameras. Every frame, after LateUpdate,
// it shows the enabled virtual camera with the highest priority (a tie goes to the one enabled
// last). When that camera changes it blends from what was shown to the new camera with
// defaultBlend, read at the moment of the change; the first camera ever shown is cut to. The
// outgoing camera keeps moving during the blend while it stays enabled. Impulses from every
// ImpulseSource are added on top of the result.
//
// Blends run on game time, or on unscaled time with ignoreTimeScale; each impulse keeps the
// clock its source chose. With no virtual camera enabled the camera keeps its last picture.
#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/vcam/blend_definition.h"
#include "engine/vcam/camera_state.h"

namespace engine {

class Camera;
class VirtualCamera;

class CameraBrain : public Component {
public:
    BlendDefinition defaultBlend;
    bool ignoreTimeScale = false;
    float impulseGain = 1.0f;  // 0 ignores impulses

    VirtualCamera* ActiveVirtualCamera() const { return active_.get(); }
    // The camera shown before the active one (null when none was, or it is gone).
    VirtualCamera* PreviousVirtualCamera() const { return previous_.get(); }
    bool IsBlending() const { return blending_; }
    // The blend that is running, or that ran last.
    const BlendDefinition& activeBlend() const { return blend_; }
    float blendElapsed() const { return blendElapsed_; }
    // Weight of the active camera: 1 when not blending.
    float blendWeight() const;
    // What was last given to the camera, before impulses.
    const CameraState& outputState() const { return output_; }
    bool hasOutput() const { return hasOutput_; }

    // One step; the engine runs it after LateUpdate. The frame a new camera is chosen counts as
    // elapsed 0 of its blend, so k frames later the blend has run k × dt.
    void ManualUpdate(float dt);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    VirtualCamera* PickBest() const;
    void StartBlend(VirtualCamera* from);

    Ref<Camera> camera_;
    Ref<VirtualCamera> active_;
    Ref<VirtualCamera> previous_;
    Ref<VirtualCamera> blendFrom_;  // null: blending from a frozen state
    BlendDefinition blend_;
    CameraState fromState_;
    CameraState output_;
    float blendElapsed_ = 0.0f;
    bool blending_ = false;
    bool hasOutput_ = false;
    HookId hook_;
    bool hooked_ = false;
};

}  // namespace engine
