#pragma once
// The two geometric questions of a removal, answered over the cells a sphere
// can reach instead of the whole grid. `positionOf(flatIndex)` gives the voxel's
// world position; the frame only bounds the search, so results are exactly those
// of a full scan in x, y, z order with the same positions.
#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <limits>
#include <optional>

#include "game/blocks/cell_frame.h"
#include "game/blocks/voxel_occupancy.h"

// Calls f(flatIndex) for every occupied cell whose voxel lies within `radius`
// of `point` (distance <= radius), in scan order.
template <class PositionOf, class F>
void ForEachWithin(const VoxelOccupancy& occ, const CellFrame& worldFrame, PositionOf&& positionOf,
                   const glm::vec3& point, float radius, F&& f) {
    const int n = occ.resolution();
    const CellBox box = worldFrame.SphereBox(point, radius, n);
    if (box.empty()) return;
    // The frame places a cell within rounding of its voxel's own position, so only cells
    // near the sphere's surface need the voxel's position to decide.
    const float margin = 1e-4f * (1.f + glm::length(point) + radius);
    const float inside = radius > margin ? (radius - margin) * (radius - margin) : -1.f;
    const float outside = (radius + margin) * (radius + margin);
    for (int x = box.x0; x <= box.x1; ++x)
        for (int y = box.y0; y <= box.y1; ++y) {
            const glm::vec3 row = worldFrame.origin + static_cast<float>(x) * worldFrame.ax +
                                  static_cast<float>(y) * worldFrame.ay - point;
            for (int z = box.z0; z <= box.z1; ++z) {
                const int i = occ.Index(x, y, z);
                if (!occ.Get(i)) continue;
                const glm::vec3 d = row + static_cast<float>(z) * worldFrame.az;
                const float d2 = glm::dot(d, d);
                if (d2 > outside) continue;
                if (d2 < inside || glm::distance(positionOf(i), point) <= radius) f(i);
            }
        }
}

// The occupied cell whose voxel is closest to `point`; ties go to the cell first
// in scan order. Searches outward in shells around the point's cell and stops
// once no farther shell can hold anything closer.
template <class PositionOf>
std::optional<int> FindClosest(const VoxelOccupancy& occ, const CellFrame& worldFrame,
                               PositionOf&& positionOf, const glm::vec3& point) {
    const int n = occ.resolution();
    if (n <= 0 || occ.count() == 0) return std::nullopt;
    const glm::vec3 c = worldFrame.ToCell(point);
    auto clampCell = [n](float v) {
        return static_cast<int>(std::clamp(std::round(v), 0.f, static_cast<float>(n - 1)));
    };
    const int cx = clampCell(c.x), cy = clampCell(c.y), cz = clampCell(c.z);
    // How far (in cells) the point sits from its starting cell; shells beyond it grow by one step.
    const float slack = std::max({std::abs(c.x - cx), std::abs(c.y - cy), std::abs(c.z - cz)});
    const float step = worldFrame.MinStep();
    float best = std::numeric_limits<float>::max();
    int bestIndex = -1;
    auto consider = [&](int x, int y, int z) {
        const int i = occ.Index(x, y, z);
        if (!occ.Get(i)) return;
        const float d = glm::distance(positionOf(i), point);
        if (d < best || (d == best && i < bestIndex)) {
            best = d;
            bestIndex = i;
        }
    };
    for (int k = 0; k < n; ++k) {
        const int x0 = std::max(0, cx - k), x1 = std::min(n - 1, cx + k);
        const int y0 = std::max(0, cy - k), y1 = std::min(n - 1, cy + k);
        const int z0 = std::max(0, cz - k), z1 = std::min(n - 1, cz + k);
        for (int x = x0; x <= x1; ++x)
            for (int y = y0; y <= y1; ++y) {
                const bool faceXY = x == cx - k || x == cx + k || y == cy - k || y == cy + k;
                if (faceXY) {
                    for (int z = z0; z <= z1; ++z) consider(x, y, z);
                } else {
                    if (cz - k >= 0) consider(x, y, cz - k);
                    if (k > 0 && cz + k < n) consider(x, y, cz + k);
                }
            }
        // Every cell of shell k + 1 or beyond is at least (k + 1 - slack) steps away,
        // less a margin for rounding and slightly uneven axes.
        if (bestIndex >= 0 && (static_cast<float>(k + 1) - slack - 0.01f) * step * 0.999f > best)
            break;
    }
    return bestIndex >= 0 ? std::optional<int>(bestIndex) : std::nullopt;
}
