// Costs of the voxel block: the component search over a whole part, beside
// the plain flood fill that the rules describe, at the sizes the game can use.
#include <benchmark/benchmark.h>

#include <random>

#include "game/blocks/voxel_groups.h"
#include "tests/game/blocks/voxel_oracle.h"

namespace {

enum class Shape { Solid, SlabCut, RandomHoles };

// Time per cell of the grid, in nanoseconds.
void ReportPerCell(benchmark::State& state, int cells) {
    state.counters["ns_per_cell"] = benchmark::Counter(
        cells * 1e-9, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void Make(Shape shape, int n, VoxelOccupancy& occ, oracle::Grid& grid) {
    occ.Reset(n);
    grid = oracle::Grid(n);
    std::mt19937 rng(12345);
    for (int x = 0; x < n; ++x)
        for (int y = 0; y < n; ++y)
            for (int z = 0; z < n; ++z) {
                bool on = true;
                if (shape == Shape::SlabCut) on = y != n / 2;
                if (shape == Shape::RandomHoles) on = (rng() % 100) >= 30;
                if (on) {
                    occ.Set(occ.Index(x, y, z));
                    grid.cells[grid.Index(x, y, z)] = 1;
                }
            }
}

// Runs `search` over a part of the benchmark's shape and resolution.
template <class Search>
void MeasureSearch(benchmark::State& state, Search&& search) {
    VoxelOccupancy occ;
    oracle::Grid grid;
    Make(static_cast<Shape>(state.range(0)), static_cast<int>(state.range(1)), occ, grid);
    VoxelGroupFinder f;
    for (auto _ : state) benchmark::DoNotOptimize(search(f, occ, grid));
    ReportPerCell(state, occ.cellCount());
}

void BM_ComponentSearch(benchmark::State& state) {
    MeasureSearch(state, [](VoxelGroupFinder& f, VoxelOccupancy& occ, oracle::Grid&) {
        return f.CountGroups(occ, 1);
    });
}

// The search plus the flood-fill listing of every group that is split off.
void BM_ComponentSearchAndSplitListing(benchmark::State& state) {
    MeasureSearch(state, [](VoxelGroupFinder& f, VoxelOccupancy& occ, oracle::Grid&) {
        return f.FindGroups(occ, 1);
    });
}

void BM_ComponentSearchOracle(benchmark::State& state) {
    MeasureSearch(state, [](VoxelGroupFinder&, VoxelOccupancy&, oracle::Grid& grid) {
        return oracle::Groups(grid, 1).size();
    });
}

// Args: shape (0 solid, 1 slab cut, 2 30 % random holes), resolution.
BENCHMARK(BM_ComponentSearch)->ArgsProduct({{0, 1, 2}, {16, 64}})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ComponentSearchAndSplitListing)
    ->ArgsProduct({{1, 2}, {64}})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ComponentSearchOracle)
    ->ArgsProduct({{0, 1, 2}, {16, 64}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
