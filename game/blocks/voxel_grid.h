#pragma once
// The voxels of one part: a flat n x n x n array of cells (null when empty)
// with its occupancy bits and count, so every question about cells is answered
// from flat data. Cell (x, y, z) sits at (x * n + y) * n + z.
#include <vector>

#include "engine/core/game_object.h"
#include "game/blocks/voxel_occupancy.h"

class VoxelGrid {
public:
    explicit VoxelGrid(int resolution)
        : occ_(resolution), cells_(static_cast<size_t>(occ_.cellCount()), nullptr) {}

    int resolution() const { return occ_.resolution(); }
    int count() const { return occ_.count(); }
    const VoxelOccupancy& occupancy() const { return occ_; }

    engine::GameObject* At(int index) const { return cells_[index]; }
    engine::GameObject* At(int x, int y, int z) const { return cells_[occ_.Index(x, y, z)]; }
    void Place(int index, engine::GameObject* voxel) {
        cells_[index] = voxel;
        if (voxel)
            occ_.Set(index);
        else
            occ_.Clear(index);
    }
    // Empties the cell and returns what it held.
    engine::GameObject* Take(int index) {
        engine::GameObject* v = cells_[index];
        cells_[index] = nullptr;
        occ_.Clear(index);
        return v;
    }

    template <class F>
    void ForEachVoxel(F&& f) const {
        occ_.ForEachOccupied([&](int i) { f(i, cells_[i]); });
    }

private:
    VoxelOccupancy occ_;
    std::vector<engine::GameObject*> cells_;
};
