/*
 * Checks VoxelGroupFinder against the plain flood fill in the oracle. Each Part keeps the same
 * cells twice, as a VoxelOccupancy for the finder and as an oracle grid, and Remove keeps the two
 * in step. Fixed shapes come first, then seeded random hits that break parts into smaller parts,
 * which are hit again in turn.
 */
#include "game/blocks/voxel_groups.h"

#include <gtest/gtest.h>

#include <random>

#include "tests/game/blocks/voxel_oracle.h"

namespace {

// Both members must describe the same cells at the same resolution; a change made to one alone
// makes the later comparisons meaningless.
struct Part {
    VoxelOccupancy occ;
    oracle::Grid grid;
};

Part Solid(int n) {
    Part p{VoxelOccupancy(n), oracle::Grid(n)};
    p.occ.Fill();
    std::fill(p.grid.cells.begin(), p.grid.cells.end(), 1);
    return p;
}

// Cells are cleared through here so that the occupancy and the oracle's copy stay equal.
void Remove(Part& p, int i) {
    p.occ.Clear(i);
    p.grid.cells[i] = 0;
}

TEST(VoxelGroupsTest, MiddleLayerCutGivesTwoGroupsAndTheUpperIsSplitOff) {
    Part p = Solid(5);
    std::vector<int> removed;
    for (int x = 0; x < 5; ++x)
        for (int z = 0; z < 5; ++z) {
            removed.push_back(p.occ.Index(x, 2, z));
            Remove(p, removed.back());
        }
    VoxelGroupFinder f;
    EXPECT_TRUE(f.MayHaveSplit(p.occ, removed, 1));
    EXPECT_EQ(f.FindGroups(p.occ, 1), 2);
    auto expected = oracle::Groups(p.grid, 1);
    ASSERT_EQ(f.splitGroupCount(), 1);
    // Split groups are numbered without the group that stays, so split group 0 is the oracle's
    // group 1, here the 50 cells with y of 3 or 4.
    auto upper = f.SplitGroup(0);
    EXPECT_EQ(std::vector<int>(upper.begin(), upper.end()), expected[1]);
    EXPECT_EQ(expected[0].front(), 0);  // the group holding cell (0, 0, 0) stays
}

TEST(VoxelGroupsTest, EdgeAndCornerContactDoNotConnect) {
    VoxelOccupancy occ(3);
    occ.Set(occ.Index(0, 0, 0));
    occ.Set(occ.Index(1, 1, 0));  // shares an edge only
    occ.Set(occ.Index(2, 2, 2));  // shares a corner only with (1, 1, 1), which is empty
    VoxelGroupFinder f;
    // Three lone cells make three groups at a minimum size of 1 and none at a minimum of 2.
    EXPECT_EQ(f.FindGroups(occ, 1), 3);
    EXPECT_EQ(f.FindGroups(occ, 2), 0);
}

TEST(VoxelGroupsTest, LongRowsAcrossWordBoundaries) {
    for (int n : {63, 64, 65, 130}) {
        Part p = Solid(n);
        // Cut the rows at z = 64 so every row is two runs when n > 65.
        for (int x = 0; x < n; ++x)
            for (int y = 0; y < n; ++y)
                if (n > 64) Remove(p, p.occ.Index(x, y, 64));
        // At n = 65 the cut takes the last cell of each row and one group is left. At n = 130 the
        // runs z = 0 to 63 and z = 65 to 129 form two groups.
        VoxelGroupFinder f;
        EXPECT_EQ(f.FindGroups(p.occ, 1), static_cast<int>(oracle::Groups(p.grid, 1).size())) << n;
    }
}

// Random spherical hits on random parts, splitting as the rules do, with the
// incremental test, the full labelling and the oracle compared at every step.
// Returns how many splits happened, so callers can tell the comparison was exercised.
int RunRandomHits(int n, int minGroupSize, unsigned seedValue, int hits) {
    int splits = 0;
    std::mt19937 rng(seedValue);
    std::vector<Part> parts;
    parts.push_back(Solid(n));
    VoxelGroupFinder f;
    std::uniform_real_distribution<float> pos(-1.f, static_cast<float>(n));
    std::uniform_real_distribution<float> rad(0.f, n * 0.4f);
    for (int h = 0; h < hits && !parts.empty(); ++h) {
        size_t pi = rng() % parts.size();
        Part& p = parts[pi];
        float cx = pos(rng), cy = pos(rng), cz = pos(rng), r = rad(rng);
        std::vector<int> removed;
        p.occ.ForEachOccupied([&](int i) {
            Cell c = p.occ.CellOf(i);
            float dx = c.x - cx, dy = c.y - cy, dz = c.z - cz;
            if (dx * dx + dy * dy + dz * dz <= r * r) removed.push_back(i);
        });
        // Hits are collected first and cleared afterwards, so the occupancy does not change while
        // it is being iterated.
        for (int i : removed) Remove(p, i);
        auto expected = oracle::Groups(p.grid, minGroupSize);
        bool may = f.MayHaveSplit(p.occ, removed, minGroupSize);
        // The quick test may err in one direction only: a yes without a split is accepted, but a
        // no when the oracle finds two groups would lose a split.
        if (!may) {
            EXPECT_LT(expected.size(), 2u) << "hit " << h;
        }
        int count = f.FindGroups(p.occ, minGroupSize);
        EXPECT_EQ(count, static_cast<int>(expected.size())) << "hit " << h;
        // The loops below index the oracle's groups by the finder's count, so a mismatch ends the
        // run here.
        if (count != static_cast<int>(expected.size())) return splits;
        if (count < 2) {
            // A part with fewer than two groups stays in play, even if what is left is below the
            // minimum size; it is dropped once it has no cells.
            if (p.occ.count() == 0) parts.erase(parts.begin() + static_cast<long>(pi));
            continue;
        }
        ++splits;
        EXPECT_EQ(f.splitGroupCount(), count - 1);
        std::vector<Part> split;
        for (int g = 1; g < count; ++g) {
            auto cells = f.SplitGroup(g - 1);
            EXPECT_EQ(std::vector<int>(cells.begin(), cells.end()), expected[g]) << "hit " << h;
            // The new part keeps the full resolution n, so cell indices mean the same in it as in
            // the part it came from. Groups below the minimum size are not moved and stay in the
            // old part.
            Part np{VoxelOccupancy(n), oracle::Grid(n)};
            for (int c : cells) {
                np.occ.Set(c);
                np.grid.cells[c] = 1;
                Remove(p, c);
            }
            split.push_back(std::move(np));
        }
        // New parts are appended only now, since growing the vector earlier could move its
        // elements and leave the reference p dangling.
        for (auto& s : split) parts.push_back(std::move(s));
    }
    return splits;
}

TEST(VoxelGroupsTest, RandomHitsMatchTheOracleWithMinGroupSizeOne) {
    int splits = 0;
    for (unsigned s = 1; s <= 40; ++s) splits += RunRandomHits(8, 1, s, 60);
    EXPECT_GT(splits, 40);
}

TEST(VoxelGroupsTest, RandomHitsMatchTheOracleWithMinGroupSizeThree) {
    int splits = 0;
    for (unsigned s = 1; s <= 40; ++s) splits += RunRandomHits(8, 3, s, 60);
    EXPECT_GT(splits, 20);
}

TEST(VoxelGroupsTest, RandomHitsOnLargerGrids) {
    int splits = 0;
    for (unsigned s = 1; s <= 6; ++s)
        splits += RunRandomHits(20, 1 + static_cast<int>(s % 3), s, 80);
    splits += RunRandomHits(70, 1, 99, 40);
    EXPECT_GT(splits, 6);
}

}  // namespace
