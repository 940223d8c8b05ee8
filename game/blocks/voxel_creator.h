#pragma once
// Places one voxel from the pool at its cell under a part.
#include <glm/vec3.hpp>
#include <memory>

#include "engine/render/material.h"
#include "game/blocks/collider_type.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class VoxelCreator {
public:
    VoxelCreator(std::shared_ptr<engine::Material> material, ColliderType colliderType,
                 bool isTrigger, float voxelGap)
        : material(std::move(material)),
          colliderType(colliderType),
          isTrigger(isTrigger),
          voxelGap(voxelGap) {}

    std::shared_ptr<engine::Material> material;
    ColliderType colliderType;
    bool isTrigger;
    float voxelGap;

    // `position` is the cell's offset in the parent's frame and `size` the cell edge.
    // The voxel comes back inactive, a child of `parent`.
    engine::GameObject* CreateVoxel(glm::vec3 position, float size, engine::Transform& parent);
};
