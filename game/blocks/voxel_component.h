#pragma once
// On every voxel: which part holds it and in which cell; turns a projectile's
// direct contact into a removal.
#include "engine/core/component.h"
#include "game/blocks/voxel_occupancy.h"

class DestructibleCube;

class VoxelComponent : public engine::Component {
public:
    static constexpr const char* kProjectileTag = "Projectile";

    engine::Ref<DestructibleCube> parentCube;
    Cell gridPosition;

    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider& other) override;
};
