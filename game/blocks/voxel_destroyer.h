#pragma once
// Removes every voxel of a grid within a radius of a point. Looks only at the
// cells the sphere can reach; the result is that of a scan of the whole grid.
#include <glm/vec3.hpp>
#include <span>
#include <vector>

#include "game/blocks/cell_frame.h"
#include "game/blocks/voxel_grid.h"

class VoxelDestroyer {
public:
    VoxelDestroyer(VoxelGrid& voxels, float cubeSize, int resolution)
        : voxels(voxels), cubeSize(cubeSize), resolution(resolution) {}

    VoxelGrid& voxels;
    float cubeSize;
    int resolution;
    float destructionForce = 10;

    // Empties the cells, returns their voxels to the pool and appends the cells to
    // `removed`. `worldFrame` places the grid's cells in the world.
    int DestroyVoxelsAt(glm::vec3 impactPosition, float radius, const CellFrame& worldFrame,
                        std::vector<int>& removed);
    // Empties the given cells and returns their voxels to the pool in one batch.
    void ReturnToPool(std::span<const int> cells);
};
