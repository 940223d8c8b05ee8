/*
 * Builds a camera's state once per frame and keeps the engine-wide list of enabled cameras. The
 * state starts from the object's own transform, passes through body and aim, is written back, and
 * then gets noise and offset. Enabling adds the camera to the list with a fresh stamp from a
 * shared counter, and disabling removes it.
 */
#include "engine/vcam/virtual_camera.h"

#include <algorithm>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/math/quaternion.h"
#include "engine/vcam/camera_body.h"
#include "engine/vcam/camera_noise.h"
#include "engine/vcam/offset_extension.h"

namespace engine {
namespace {

struct EnabledVirtualCameras {
    explicit EnabledVirtualCameras(Engine&) {}
    std::vector<VirtualCamera*> list;
    std::uint64_t lastStamp = 0;
};

// Null when no engine is current; callers then do nothing or return an empty span.
EnabledVirtualCameras* Registry() {
    return Engine::HasCurrent() ? &Engine::Current().Service<EnabledVirtualCameras>() : nullptr;
}

template <class T>
T* EnabledStage(const GameObject& go) {
    T* stage = go.GetComponent<T>();
    return stage && stage->enabled() ? stage : nullptr;
}

Transform* TransformOf(const Ref<GameObject>& target) {
    GameObject* go = target.get();
    return go ? &go->transform() : nullptr;
}

}  // namespace

Transform* VirtualCamera::Follow() const {
    return TransformOf(follow_);
}

void VirtualCamera::SetFollow(Transform* target) {
    // Stores the object that owns the transform, and Follow asks that object for its transform on
    // each call.
    follow_ = target ? &target->gameObject() : nullptr;
}

Transform* VirtualCamera::LookAt() const {
    return TransformOf(lookAt_);
}

void VirtualCamera::SetLookAt(Transform* target) {
    lookAt_ = target ? &target->gameObject() : nullptr;
}

const CameraState& VirtualCamera::UpdateState(float dt) {
    const std::uint64_t frame = Time::frameCount();
    // A second call in a frame ignores its dt, so the noise clock advances once even if several
    // callers ask. The initial all-ones value keeps the first call from matching an ordinary frame
    // number.
    if (frame == stateFrame_) return state_;
    stateFrame_ = frame;

    Transform& own = transform();
    CameraState state{own.position(), own.rotation(), lens};
    bool moved = false;
    const Transform* follow = Follow();
    if (CameraBody* body = follow ? EnabledStage<CameraBody>(gameObject()) : nullptr) {
        body->PositionCamera(state, *follow);
        moved = true;
    }
    if (const Transform* lookAt = LookAt()) {
        // Aims from where the body has just put the camera, so the body has to run first.
        const glm::vec3 toTarget = lookAt->position() - state.position;
        // Compares squared length: a target within a millionth of a unit gives no usable
        // direction, and the rotation stays as it was.
        if (glm::dot(toTarget, toTarget) > 1e-12f) {
            state.rotation = Quaternion::LookRotation(toTarget, glm::vec3(0, 1, 0));
            moved = true;
        }
    }
    // Written back only when moved, so a parented camera left alone does not drift.
    if (moved) own.SetPositionAndRotation(state.position, state.rotation);

    // Runs after the write-back. Shake or offset written into the transform would be read as the
    // camera's own placement next frame and pile up.
    if (CameraNoise* noise = EnabledStage<CameraNoise>(gameObject())) noise->Apply(state, dt);
    if (OffsetExtension* offset = EnabledStage<OffsetExtension>(gameObject())) offset->Apply(state);
    state_ = state;
    return state_;
}

std::span<VirtualCamera* const> VirtualCamera::enabledCameras() {
    EnabledVirtualCameras* registry = Registry();
    if (!registry) return {};
    return registry->list;
}

void VirtualCamera::OnEnable() {
    EnabledVirtualCameras* registry = Registry();
    if (!registry) return;
    activationStamp_ = ++registry->lastStamp;
    registry->list.push_back(this);
}

void VirtualCamera::Prioritize() {
    EnabledVirtualCameras* registry = Registry();
    if (!registry || !isActiveAndEnabled()) return;
    // Only the stamp changes; the camera keeps its place in the list, since OnEnable has already
    // added it.
    activationStamp_ = ++registry->lastStamp;
}

void VirtualCamera::OnDisable() {
    if (EnabledVirtualCameras* registry = Registry()) std::erase(registry->list, this);
}

}  // namespace engine
