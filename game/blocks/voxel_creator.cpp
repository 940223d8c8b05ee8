#include "game/blocks/voxel_creator.h"

#include "engine/core/game_object.h"
#include "engine/render/mesh_renderer.h"
#include "game/services/pool_manager.h"

engine::GameObject* VoxelCreator::CreateVoxel(glm::vec3 position, float size,
                                              engine::Transform& parent) {
    // Taken from the pool inactive: the voxel stays so until its block is built.
    engine::GameObject* voxel = PoolManager::Instance()->SpawnInactive(ePoolItem::CubeCreator);
    if (!voxel) return nullptr;
    if (material)
        if (auto* r = voxel->GetComponent<engine::MeshRenderer>()) r->SetSharedMaterial(material);
    engine::Transform& t = voxel->transform();
    const glm::quat rotation = parent.rotation();
    t.SetPositionAndRotation(parent.position() + rotation * position, rotation);
    // Sized under the pool's holder; the re-parenting below keeps the world size.
    t.SetLocalScale(glm::vec3((1.f - voxelGap) * size));
    voxel->SetActive(false);
    t.SetParent(&parent, true);
    return voxel;
}
