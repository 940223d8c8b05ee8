#include "game/blocks/voxel_destroyer.h"

#include "engine/render/mesh_renderer.h"
#include "game/blocks/voxel_search.h"
#include "game/services/pool_manager.h"

int VoxelDestroyer::DestroyVoxelsAt(glm::vec3 impactPosition, float radius,
                                    const CellFrame& worldFrame, std::vector<int>& removed) {
    const size_t before = removed.size();
    auto positionOf = [this](int i) { return voxels.At(i)->transform().position(); };
    ForEachWithin(voxels.occupancy(), worldFrame, positionOf, impactPosition, radius,
                  [&](int i) { removed.push_back(i); });
    PoolManager* pool = PoolManager::Instance();
    for (size_t k = before; k < removed.size(); ++k) {
        engine::GameObject* voxel = voxels.Take(removed[k]);
        // A pooled voxel comes back visible, whatever hid it in the block.
        if (auto* r = voxel->GetComponent<engine::MeshRenderer>()) r->SetOccluded(false);
        pool->BackToPool(voxel, ePoolItem::CubeCreator);
    }
    return static_cast<int>(removed.size() - before);
}
