/*
 * Checks VoxelOccupancy::AnyFaceNeighbours against hand-written answers and against a cell-by-cell
 * scan. The cases aim at places where rows stored as words could go wrong: pairs split between two
 * words, and cells that are close in storage but share no face.
 */
#include "game/blocks/voxel_occupancy.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The plain answer: some occupied cell with an occupied face neighbour.
bool AnyPairByScan(const VoxelOccupancy& occ) {
    bool any = false;
    // Each joined pair is seen from both of its cells, which does no harm because the results are
    // only or-ed together.
    occ.ForEachOccupied(
        [&](int i) { occ.ForEachFaceNeighbour(i, [&](int, bool occupied) { any |= occupied; }); });
    return any;
}

TEST(VoxelOccupancy, AnyFaceNeighboursFindsEveryKindOfPairAndNoCornerOrEdgeOnes) {
    struct Case {
        const char* what;
        std::vector<Cell> cells;
        bool joined;
    };
    // 70 cells a row: a row spans two words, so z = 63 and 64 meet across them.
    const Case cases[] = {
        {"empty", {}, false},
        {"one voxel", {{5, 5, 5}}, false},
        {"along z", {{3, 4, 10}, {3, 4, 11}}, true},
        {"along z across two words", {{3, 4, 63}, {3, 4, 64}}, true},
        {"along y", {{3, 4, 64}, {3, 5, 64}}, true},
        {"along x", {{68, 69, 69}, {69, 69, 69}}, true},
        {"a corner", {{0, 0, 0}, {1, 1, 1}}, false},
        {"an edge", {{0, 0, 63}, {0, 1, 64}}, false},
        {"the row's ends", {{2, 2, 0}, {2, 2, 69}}, false},
        {"the grid's faces", {{0, 0, 0}, {69, 0, 0}, {0, 69, 0}, {0, 0, 69}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VoxelOccupancy occ(70);
        for (const Cell& cell : c.cells) occ.Set(occ.Index(cell.x, cell.y, cell.z));
        EXPECT_EQ(occ.AnyFaceNeighbours(), c.joined);
        EXPECT_EQ(AnyPairByScan(occ), c.joined);
    }
}

TEST(VoxelOccupancy, AnyFaceNeighboursOnACheckerboardAndAFullGrid) {
    for (int n : {1, 2, 5, 64, 65}) {
        SCOPED_TRACE(n);
        VoxelOccupancy occ(n);
        // A step to a face neighbour changes x + y + z by one, so cells with an even sum never
        // touch by a face, however densely the grid is filled.
        for (int x = 0; x < n; ++x)
            for (int y = 0; y < n; ++y)
                for (int z = 0; z < n; ++z)
                    if ((x + y + z) % 2 == 0) occ.Set(occ.Index(x, y, z));
        EXPECT_FALSE(occ.AnyFaceNeighbours());
        occ.Fill();
        // A full grid of one cell has no neighbour to find; from size 2 up it has some.
        EXPECT_EQ(occ.AnyFaceNeighbours(), n > 1);
    }
}

}  // namespace
