#pragma once
// Where the cells of a part sit: position(cell) = origin + x * ax + y * ay + z * az,
// in some frame (the part's own, or the world). Used to find which cells a
// sphere can reach without looking at the others.
#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

struct CellBox {
    int x0 = 0, y0 = 0, z0 = 0, x1 = -1, y1 = -1, z1 = -1;  // inclusive; empty when x1 < x0
    bool empty() const { return x1 < x0 || y1 < y0 || z1 < z0; }
};

struct CellFrame {
    glm::vec3 origin{0.f};
    glm::vec3 ax{1, 0, 0}, ay{0, 1, 0}, az{0, 0, 1};

    glm::vec3 Position(int x, int y, int z) const {
        return origin + static_cast<float>(x) * ax + static_cast<float>(y) * ay +
               static_cast<float>(z) * az;
    }
    // The same cells seen through an affine map (e.g. local to world).
    CellFrame Transformed(const glm::mat4& m) const;
    // Cell coordinates (fractional) of a point.
    glm::vec3 ToCell(const glm::vec3& p) const;
    // The shortest cell step in this frame's units.
    float MinStep() const;
    // Cells of an n-grid whose centre may lie within `radius` of `p`, with a
    // one-cell margin for rounding.
    CellBox SphereBox(const glm::vec3& p, float radius, int n) const;
};
