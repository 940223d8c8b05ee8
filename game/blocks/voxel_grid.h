#pragma once
// The voxels of one part: n x n x n cells (null when empty) with their
// occupancy bits and count, so every question about cells is answered from
// flat data. Cell (x, y, z) sits at (x * n + y) * n + z.
//
// Cells are stored in pages that are made when a voxel first lands in them: a
// piece split off a large block holds a few voxels, and a dense array of the
// whole grid would cost it megabytes of zeroing.
#include <memory>
#include <vector>

#include "engine/core/game_object.h"
#include "game/blocks/voxel_component.h"
#include "game/blocks/voxel_occupancy.h"

class VoxelGrid {
public:
    explicit VoxelGrid(int resolution)
        : occ_(resolution),
          pages_(static_cast<size_t>((occ_.cellCount() + kPageCells - 1) >> kPageBits)) {}

    int resolution() const { return occ_.resolution(); }
    int count() const { return occ_.count(); }
    const VoxelOccupancy& occupancy() const { return occ_; }

    engine::GameObject* At(int index) const {
        const Slot* page = pages_[static_cast<size_t>(index >> kPageBits)].get();
        return page ? page[index & kPageMask].object : nullptr;
    }
    engine::GameObject* At(int x, int y, int z) const { return At(occ_.Index(x, y, z)); }
    // The voxel's VoxelComponent, kept beside it so hits need no lookups (may be null).
    VoxelComponent* VoxelAt(int index) const {
        const Slot* page = pages_[static_cast<size_t>(index >> kPageBits)].get();
        return page ? page[index & kPageMask].component : nullptr;
    }

    void Place(int index, engine::GameObject* voxel) {
        Place(index, voxel, voxel ? voxel->GetComponent<VoxelComponent>() : nullptr);
    }
    void Place(int index, engine::GameObject* voxel, VoxelComponent* component) {
        if (!voxel) {
            Take(index);
            return;
        }
        std::unique_ptr<Slot[]>& page = pages_[static_cast<size_t>(index >> kPageBits)];
        if (!page) page = std::make_unique<Slot[]>(kPageCells);
        page[index & kPageMask] = Slot{voxel, component};
        occ_.Set(index);
    }
    // Empties the cell and returns what it held.
    engine::GameObject* Take(int index) {
        Slot* page = pages_[static_cast<size_t>(index >> kPageBits)].get();
        if (!page) return nullptr;
        Slot& slot = page[index & kPageMask];
        engine::GameObject* v = slot.object;
        slot = Slot{};
        occ_.Clear(index);
        return v;
    }

    template <class F>
    void ForEachVoxel(F&& f) const {
        occ_.ForEachOccupied([&](int i) { f(i, At(i)); });
    }

private:
    struct Slot {
        engine::GameObject* object = nullptr;
        VoxelComponent* component = nullptr;
    };
    static constexpr int kPageBits = 9;
    static constexpr int kPageCells = 1 << kPageBits;
    static constexpr int kPageMask = kPageCells - 1;

    VoxelOccupancy occ_;
    std::vector<std::unique_ptr<Slot[]>> pages_;
};
