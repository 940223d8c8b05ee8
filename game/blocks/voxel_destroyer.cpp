#include "game/blocks/voxel_destroyer.h"

#include "game/blocks/voxel_search.h"
#include "game/services/pool_manager.h"

int VoxelDestroyer::DestroyVoxelsAt(glm::vec3 impactPosition, float radius,
                                    const CellFrame& worldFrame, std::vector<int>& removed) {
    const size_t before = removed.size();
    auto positionOf = [this](int i) { return voxels.At(i)->transform().position(); };
    ForEachWithin(voxels.occupancy(), worldFrame, positionOf, impactPosition, radius,
                  [&](int i) { removed.push_back(i); });
    PoolManager* pool = PoolManager::Instance();
    for (size_t k = before; k < removed.size(); ++k)
        pool->BackToPool(voxels.Take(removed[k]), ePoolItem::CubeCreator);
    return static_cast<int>(removed.size() - before);
}
