#pragma once
// On every voxel: which part holds it and in which cell; turns a projectile's
// direct contact into a removal.
#include "engine/core/component.h"
#include "game/blocks/voxel_occupancy.h"

class DestructibleCube;

namespace engine {
class MeshRenderer;
class Rigidbody;
}  // namespace engine

class VoxelComponent : public engine::Component {
public:
    static constexpr const char* kProjectileTag = "Projectile";

    engine::Ref<DestructibleCube> parentCube;
    Cell gridPosition;

    // The voxel's own parts, found once when it is made: hits touch thousands of voxels.
    // They live exactly as long as this component's object.
    engine::MeshRenderer* renderer = nullptr;
    engine::Collider* collider = nullptr;
    engine::Rigidbody* body = nullptr;

    void Awake() override;

    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider& other) override;
};
