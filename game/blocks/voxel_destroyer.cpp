#include "game/blocks/voxel_destroyer.h"

#include "engine/render/mesh_renderer.h"
#include "game/blocks/voxel_search.h"
#include "game/services/pool_manager.h"

namespace {

// Scratch for one removal at a time; all parts run on the main thread.
struct Returning {
    std::vector<engine::GameObject*> objects;
    std::vector<VoxelComponent*> components;
};
Returning& Scratch() {
    static Returning scratch;
    return scratch;
}

}  // namespace

int VoxelDestroyer::DestroyVoxelsAt(glm::vec3 impactPosition, float radius,
                                    const CellFrame& worldFrame, std::vector<int>& removed) {
    const size_t before = removed.size();
    auto positionOf = [this](int i) { return voxels.At(i)->transform().position(); };
    ForEachWithin(voxels.occupancy(), worldFrame, positionOf, impactPosition, radius,
                  [&](int i) { removed.push_back(i); });
    ReturnToPool(std::span<const int>(removed).subspan(before));
    return static_cast<int>(removed.size() - before);
}

void VoxelDestroyer::ReturnToPool(std::span<const int> cells) {
    if (cells.empty()) return;
    Returning& r = Scratch();
    r.objects.clear();
    r.components.clear();
    for (int cell : cells) {
        r.components.push_back(voxels.VoxelAt(cell));
        r.objects.push_back(voxels.Take(cell));
    }
    PoolManager::Instance()->BackToPool(r.objects, ePoolItem::CubeCreator);
    // A pooled voxel comes back visible, whatever hid it in the block. Cleared once it is
    // inactive, so it does not join the drawn renderers only to leave them again.
    for (VoxelComponent* vc : r.components)
        if (vc && vc->renderer) vc->renderer->SetOccluded(false);
}
