/*
 * Converts between cell coordinates and the space a part sits in, and narrows a sphere to a box of
 * cells, so a caller can skip the rest of the grid.
 */
#include "game/blocks/cell_frame.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

CellFrame CellFrame::Transformed(const glm::mat4& m) const {
    CellFrame f;
    // A w of 1 lets the translation act on the origin; the axes use 0, as they are directions and
    // must not be shifted.
    f.origin = glm::vec3(m * glm::vec4(origin, 1.f));
    f.ax = glm::vec3(m * glm::vec4(ax, 0.f));
    f.ay = glm::vec3(m * glm::vec4(ay, 0.f));
    f.az = glm::vec3(m * glm::vec4(az, 0.f));
    return f;
}

// Solves p = origin + M * cell for the cell, so the three axes must be independent. With axes of
// length 0.5 and the origin at 0, a point 1 unit along x lies at cell 2.
glm::vec3 CellFrame::ToCell(const glm::vec3& p) const {
    glm::mat3 m(ax, ay, az);
    return glm::inverse(m) * (p - origin);
}

float CellFrame::MinStep() const {
    return std::min({glm::length(ax), glm::length(ay), glm::length(az)});
}

CellBox CellFrame::SphereBox(const glm::vec3& p, float radius, int n) const {
    CellBox box;
    const float step = MinStep();
    if (n <= 0 || !(step > 0.f) || !(radius >= 0.f)) return box;
    const glm::vec3 c = ToCell(p);
    // Axes are orthogonal, so a cell farther than radius / step along any axis is out of reach.
    const float reach = radius / step + 1.f;
    auto lo = [&](float v) {
        // Clamped as a float, since casting a value beyond int's range is undefined. With step 1,
        // radius 0.5 and v = 5, reach is 1.5 and the range runs from 3 to 7.
        return static_cast<int>(std::clamp(std::floor(v - reach), -1.f, static_cast<float>(n)));
    };
    auto hi = [&](float v) {
        return static_cast<int>(std::clamp(std::ceil(v + reach), -1.f, static_cast<float>(n)));
    };
    // For a sphere well past the far side this gives n against n - 1 below, and before the near
    // side 0 against -1; either way the box is empty.
    box.x0 = std::max(0, lo(c.x));
    box.y0 = std::max(0, lo(c.y));
    box.z0 = std::max(0, lo(c.z));
    box.x1 = std::min(n - 1, hi(c.x));
    box.y1 = std::min(n - 1, hi(c.y));
    box.z1 = std::min(n - 1, hi(c.z));
    return box;
}
