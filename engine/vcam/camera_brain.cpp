/*
 * Runs one step per frame from a hook held between OnEnable and OnDisable. A step picks the best
 * enabled camera, starts a blend if the choice changed, mixes the outgoing and incoming states,
 * and writes the result to the Camera, or to its own transform when there is none. The last result
 * is kept in output_, which is both the start of an interrupted blend and the sign that a first
 * picture exists.
 */
#include "engine/vcam/camera_brain.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/vcam/impulse_manager.h"
#include "engine/vcam/virtual_camera.h"

namespace engine {

float CameraBrain::blendWeight() const {
    return blending_ ? blend_.Weight(blendElapsed_) : 1.0f;
}

void CameraBrain::Awake() {
    camera_ = GetComponent<Camera>();
    if (!camera_)
        Log::Warning(
            "CameraBrain on {} has no Camera: only its transform follows the virtual "
            "cameras.",
            gameObject().ToString());
}

void CameraBrain::OnEnable() {
    hook_ = Engine::Current().AddHook(FramePhase::AfterLateUpdate, [this](float) {
        ManualUpdate(ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime());
    });
    hooked_ = true;
}

void CameraBrain::OnDisable() {
    if (hooked_) Engine::Current().RemoveHook(hook_);
    hooked_ = false;
}

VirtualCamera* CameraBrain::PickBest() const {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* candidate : VirtualCamera::enabledCameras()) {
        if (candidate->IsBeingDestroyed()) continue;
        // Stamps decide only between equal priorities, so the order of the list does not affect
        // the result as long as stamps differ.
        if (!best || candidate->priority > best->priority ||
            (candidate->priority == best->priority &&
             candidate->activationStamp() > best->activationStamp()))
            best = candidate;
    }
    return best;
}

// Without an earlier output there is nothing to blend from, so the change is a cut. fromState_
// takes the last output even when `from` is set, which gives a frozen start to fall back on if
// that camera is disabled or destroyed midway.
void CameraBrain::StartBlend(VirtualCamera* from) {
    blending_ = hasOutput_ && !defaultBlend.IsInstant();
    if (!blending_) return;
    blend_ = defaultBlend;
    blendElapsed_ = 0.0f;
    blendFrom_ = from;
    fromState_ = output_;
}

void CameraBrain::ManualUpdate(float dt) {
    VirtualCamera* best = PickBest();
    VirtualCamera* current = active_.get();
    if (best != current) {
        // A camera shown on its own keeps moving while the blend leaves it; out of a running
        // blend, or from a camera that is gone, the blend starts from the picture on screen.
        VirtualCamera* from =
            !blending_ && current && current->isActiveAndEnabled() ? current : nullptr;
        if (best)
            StartBlend(from);
        else
            blending_ = false;
        previous_ = current;
        active_ = best;
    } else if (blending_) {
        // Skipped on the frame of the change, so that frame is drawn at elapsed 0.
        blendElapsed_ += dt;
    }
    if (!best) return;  // nothing to show: the camera keeps its last picture

    CameraState shown = best->UpdateState(dt);
    if (blending_) {
        VirtualCamera* from = blendFrom_.get();
        if (from && from->isActiveAndEnabled()) fromState_ = from->UpdateState(dt);
        shown = MixStates(fromState_, shown, blend_.Weight(blendElapsed_));
        // Tested after mixing, so the last blended frame is already the new camera's state at
        // weight 1 and ending the blend causes no jump.
        if (blendElapsed_ >= blend_.time) blending_ = false;
    }
    // Stored before impulses are added. Otherwise a blend starting from output_ would freeze a
    // moment of shake into its starting state.
    output_ = shown;
    hasOutput_ = true;

    if (impulseGain != 0.0f)
        shown.position += Engine::Current().Service<ImpulseManager>().Displacement() * impulseGain;
    if (Camera* camera = camera_.get())
        ApplyState(shown, *camera);
    else
        transform().SetPositionAndRotation(shown.position, shown.rotation);
}

}  // namespace engine
