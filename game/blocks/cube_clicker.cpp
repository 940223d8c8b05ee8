/*
 * On the frame the mouse button goes down, casts a ray from the camera through the pointer and
 * breaks the voxels around the point it hits. The camera is looked up once at the start; while
 * there is none, clicks do nothing.
 */
#include "game/blocks/cube_clicker.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/blocks/destructible_cube.h"
#include "game/blocks/voxel_component.h"

void CubeClicker::Start() {
    mainCamera = engine::Camera::main();
    if (!mainCamera)
        engine::Log::Error("No main camera found. Please tag your camera as MainCamera.");
}

void CubeClicker::Update() {
    if (!engine::Input::GetMouseButtonDown(mouseButton)) return;
    engine::Camera* camera = mainCamera.get();
    if (!camera) return;
    const glm::vec2 pointer = engine::Input::mousePosition();
    const engine::Ray ray = camera->ScreenPointToRay(glm::vec3(pointer, 0.f));
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(ray.origin, ray.direction, hit, maxRaycastDistance, layerMask))
        return;
    engine::GameObject& hitObject = hit.collider->gameObject();
    // The hit object may be a voxel that does not sit under its block in the hierarchy, so its own
    // link to the block is tried second.
    DestructibleCube* cube = hitObject.GetComponentInParent<DestructibleCube>();
    if (!cube)
        if (auto* voxel = hitObject.GetComponent<VoxelComponent>()) cube = voxel->parentCube.get();
    if (!cube) {
        engine::Log::Info("Clicked on " + hitObject.name() + " but no destructible cube found");
        return;
    }
    cube->DestroyVoxelsAt(hit.point, destructionRadius);
    if (clickEffectTemplate) {
        // The quaternion takes w first, so this is no rotation.
        engine::GameObject* effect =
            engine::Instantiate(*clickEffectTemplate, hit.point, glm::quat(1, 0, 0, 0));
        engine::Destroy(effect, clickEffectDuration);
    }
}
