/*
 * Checks FindClosest and ForEachWithin against full scans that measure the distance to every
 * occupied cell. Placed supplies what both searches take: an occupancy, a CellFrame that locates
 * cells in the world, and a table of exact positions. The searches must return the same cells in
 * the same order as the scans, so ties and radius limits are tested on a simple grid before random
 * rotated ones.
 */
#include "game/blocks/voxel_search.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>
#include <random>
#include <vector>

namespace {

// A grid placed in the world by a rotation, a cell size and an offset, with
// positions read from a table as a real part reads them from its voxels.
struct Placed {
    VoxelOccupancy occ;
    CellFrame frame;
    std::vector<glm::vec3> positions;
    Placed(int n, float size, glm::quat rot, glm::vec3 at) : occ(n) {
        occ.Fill();
        // s is the cell spacing and o the distance from the grid's middle to the first cell's
        // centre along an axis. For n = 5 and size 1, s is 0.2 and o is 0.4, so centres run from
        // -0.4 to 0.4.
        const float s = size / n, o = size * 0.5f - s * 0.5f;
        frame.origin = at + rot * glm::vec3(-o);
        frame.ax = rot * glm::vec3(s, 0, 0);
        frame.ay = rot * glm::vec3(0, s, 0);
        frame.az = rot * glm::vec3(0, 0, s);
        positions.resize(occ.cellCount());
        for (int i = 0; i < occ.cellCount(); ++i) {
            Cell c = occ.CellOf(i);
            // As a transform computes it, not through the frame.
            positions[i] = at + rot * glm::vec3(c.x * s - o, c.y * s - o, c.z * s - o);
        }
    }
    glm::vec3 Pos(int i) const { return positions[i]; }
};

// The expected answer for ForEachWithin: the limit itself counts as inside, and cells come out in
// ascending index order.
std::vector<int> FullScanWithin(const Placed& p, glm::vec3 point, float r) {
    std::vector<int> out;
    for (int i = 0; i < p.occ.cellCount(); ++i)
        if (p.occ.Get(i) && glm::distance(p.Pos(i), point) <= r) out.push_back(i);
    return out;
}

std::optional<int> FullScanClosest(const Placed& p, glm::vec3 point) {
    float best = std::numeric_limits<float>::max();
    std::optional<int> cell;
    for (int i = 0; i < p.occ.cellCount(); ++i) {
        if (!p.occ.Get(i)) continue;
        float d = glm::distance(p.Pos(i), point);
        // The strict comparison keeps the earlier cell on a tie, which is the rule FindClosest has
        // to match. With no occupied cell the result stays empty.
        if (d < best) {
            best = d;
            cell = i;
        }
    }
    return cell;
}

TEST(VoxelSearchTest, ClosestTieGoesToTheFirstCellInScanOrder) {
    Placed p(5, 1.f, glm::quat(1, 0, 0, 0), glm::vec3(0));
    // Halfway between cells (0,0,0) and (1,0,0): both at the same distance.
    glm::vec3 mid = (p.Pos(p.occ.Index(0, 0, 0)) + p.Pos(p.occ.Index(1, 0, 0))) * 0.5f;
    auto found = FindClosest(
        p.occ, p.frame, [&](int i) { return p.Pos(i); }, mid);
    ASSERT_TRUE(found);
    EXPECT_EQ(*found, p.occ.Index(0, 0, 0));
    VoxelOccupancy empty(5);
    EXPECT_FALSE(FindClosest(
        empty, p.frame, [&](int i) { return p.Pos(i); }, mid));
}

TEST(VoxelSearchTest, RadiusIsInclusiveAndZeroTakesOnlyACoincidentCentre) {
    Placed p(5, 1.f, glm::quat(1, 0, 0, 0), glm::vec3(0));
    glm::vec3 centre = p.Pos(p.occ.Index(2, 2, 2));
    std::vector<int> got;
    ForEachWithin(
        p.occ, p.frame, [&](int i) { return p.Pos(i); }, centre, 0.f,
        [&](int i) { got.push_back(i); });
    EXPECT_EQ(got, (std::vector<int>{p.occ.Index(2, 2, 2)}));
    got.clear();
    ForEachWithin(
        p.occ, p.frame, [&](int i) { return p.Pos(i); }, centre, 0.2f,
        [&](int i) { got.push_back(i); });
    // The radius equals the cell spacing here, so rounding decides whether a face neighbour
    // counts. The full scan gives the expected cells instead of a fixed number.
    EXPECT_EQ(got, FullScanWithin(p, centre, 0.2f));
    got.clear();
    // Slightly above the 0.2 spacing all six face neighbours are inside, while the edge neighbours
    // at about 0.283 stay out.
    ForEachWithin(
        p.occ, p.frame, [&](int i) { return p.Pos(i); }, centre, 0.2001f,
        [&](int i) { got.push_back(i); });
    EXPECT_EQ(got.size(), 7u);  // the centre and its six face neighbours
}

TEST(VoxelSearchTest, MatchesFullScansOnRotatedSparseGrids) {
    std::mt19937 rng(3);
    std::uniform_real_distribution<float> u(-1.f, 1.f);
    for (int round = 0; round < 300; ++round) {
        // Sizes run from 2 to 15 cells a side.
        int n = 2 + static_cast<int>(rng() % 14);
        glm::quat rot = glm::normalize(glm::quat(u(rng), u(rng), u(rng), u(rng)));
        Placed p(n, 0.5f + (u(rng) + 1.f), rot, glm::vec3(u(rng), u(rng), u(rng)) * 3.f);
        // About 70 percent of the cells are cleared, so the nearest cell of the frame is often
        // empty and the search has to look further.
        for (int i = 0; i < p.occ.cellCount(); ++i)
            if (rng() % 100 < 70) p.occ.Clear(i);
        for (int q = 0; q < 10; ++q) {
            glm::vec3 point = glm::vec3(u(rng), u(rng), u(rng)) * 2.5f;
            float r = (u(rng) + 1.f) * 0.4f;
            std::vector<int> got;
            // The searches read the same position table as the scans, so distances compare exactly
            // and no tolerance is needed.
            auto pos = [&](int i) { return p.Pos(i); };
            ForEachWithin(p.occ, p.frame, pos, point, r, [&](int i) { got.push_back(i); });
            ASSERT_EQ(got, FullScanWithin(p, point, r)) << round;
            ASSERT_EQ(FindClosest(p.occ, p.frame, pos, point), FullScanClosest(p, point)) << round;
        }
    }
}

}  // namespace
