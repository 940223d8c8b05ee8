/*
 * Places plain objects in a VoxelGrid by flat cell index and checks that lookup, occupancy bits,
 * count and iteration agree after each kind of change. An object's cell and its occupancy bit have
 * to change together, so both are read after placing and after taking.
 */
#include "game/blocks/voxel_grid.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/engine_fixture.h"

namespace {

using VoxelGridTest = EngineFixture;

TEST_F(VoxelGridTest, CellsAcrossTheWholeGridHoldWhatWasPlaced) {
    VoxelGrid grid(64);
    EXPECT_EQ(grid.count(), 0);
    EXPECT_EQ(grid.At(0), nullptr);
    EXPECT_EQ(grid.At(63, 63, 63), nullptr);
    EXPECT_EQ(grid.Take(1000), nullptr);  // an empty cell
    std::vector<engine::GameObject*> objects;
    // The list must stay ascending, because it is compared with the visiting order below. 4095 is
    // (0, 63, 63), 131072 is (32, 0, 0) and 262143 is the last cell, (63, 63, 63).
    const std::vector<int> cells{0, 1, 511, 512, 4095, 131072, 262143};
    for (int cell : cells) {
        objects.push_back(engine::GameObject::Create("v"));
        grid.Place(cell, objects.back());
    }
    EXPECT_EQ(grid.count(), 7);
    for (size_t k = 0; k < cells.size(); ++k) {
        EXPECT_EQ(grid.At(cells[k]), objects[k]);
        EXPECT_TRUE(grid.occupancy().Get(cells[k]));
        EXPECT_EQ(grid.VoxelAt(cells[k]), nullptr);  // plain objects have no voxel component
    }
    EXPECT_EQ(grid.At(2), nullptr);
    EXPECT_EQ(grid.At(262142), nullptr);
    std::vector<int> seen;
    grid.ForEachVoxel([&](int i, engine::GameObject* v) {
        seen.push_back(i);
        EXPECT_EQ(v, grid.At(i));
    });
    EXPECT_EQ(seen, cells);  // in scan order
    EXPECT_EQ(grid.Take(512), objects[3]);
    EXPECT_EQ(grid.At(512), nullptr);
    EXPECT_FALSE(grid.occupancy().Get(512));
    grid.Place(131072, nullptr);  // placing nothing empties the cell
    EXPECT_EQ(grid.At(131072), nullptr);
    // Seven were placed; taking 512 and emptying 131072 leave five.
    EXPECT_EQ(grid.count(), 5);
}

TEST_F(VoxelGridTest, SmallAndEmptyGrids) {
    VoxelGrid five(5);
    engine::GameObject* v = engine::GameObject::Create("v");
    five.Place(five.occupancy().Index(4, 4, 4), v);
    EXPECT_EQ(five.At(4, 4, 4), v);
    EXPECT_EQ(five.count(), 1);
    // Size zero means no cells, so a single visit fails the test.
    VoxelGrid none(0);
    EXPECT_EQ(none.count(), 0);
    none.ForEachVoxel([](int, engine::GameObject*) { ADD_FAILURE(); });
}

}  // namespace
