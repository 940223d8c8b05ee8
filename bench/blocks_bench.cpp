// Costs of the voxel block: the component search over a whole part, beside
// the plain flood fill that the rules describe, at the sizes the game can use.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <limits>
#include <memory>
#include <random>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/prefs/prefs.h"
#include "engine/render/mesh_primitives.h"
#include "engine/render/mesh_renderer.h"
#include "game/blocks/block_templates.h"
#include "game/blocks/destructible_cube.h"
#include "game/blocks/voxel_component.h"
#include "game/blocks/voxel_groups.h"
#include "game/foundation/game_config.h"
#include "game/services/pool_manager.h"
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

// ---- hits on real parts, made of pooled voxel objects

// An engine with a voxel pool and one block definition; blocks are built to completion.
// With `asInGame` the voxels are the game's own (with their box colliders) and the block has
// the game's held rigid body, so the physics world keeps a compound of the voxels.
struct BlockWorld {
    static constexpr int kGamePool = 4096;
    explicit BlockWorld(bool asInGame = false) : asInGame(asInGame) {
        engine::Log::SetEcho(false);
        // The game's tuning is always loaded; without it every hit would look for it on disk.
        if (engine::Resources::Loaded<GameConfig>().empty())
            engine::Resources::Add(std::make_shared<GameConfig>());
        eng.Service<engine::PhysicsWorld>();  // the game has one before any block
        voxel = {"Voxel", [](engine::GameObject& root) {
                     auto* r = root.AddComponent<engine::MeshRenderer>();
                     r->SetMesh(engine::PrimitiveMesh(engine::PrimitiveType::Cube));
                     root.AddComponent<VoxelComponent>();
                 }};
        block_templates::Register();
        const engine::ObjectTemplate* voxelTemplate =
            asInGame ? engine::TemplateRegistry::Get().Find(block_templates::kVoxel) : &voxel;
        // As in the game, its voxels are made up front (assets/data/Pools.json holds a 16³
        // block's worth): made one at a time while a block is built, each voxel's pieces lie
        // scattered among the others' and every hit waits on memory for them.
        pools =
            engine::GameObject::Create("Pools")->AddComponentWith<PoolManager>([&](PoolManager& p) {
                p.PoolItems[ePoolItem::CubeCreator] = {voxelTemplate, asInGame ? kGamePool : 0};
            });
        pools->Prebake();
        definition.name = "Dirt";
        definition.BlockHealth = 10;
    }
    DestructibleCube* Build(int n) {
        engine::GameObject* go = engine::GameObject::Create("Block");
        if (asInGame)
            go->AddComponentWith<engine::Rigidbody>([](engine::Rigidbody& rb) {
                rb.SetIsKinematic(true);
                rb.SetConstraints(engine::RigidbodyConstraints::FreezeAll);
            });
        auto* cube =
            go->AddComponentWith<DestructibleCube>([n](DestructibleCube& c) { c.resolution = n; });
        cube->SetGlobalData(&definition);
        cube->InitializeCube();
        while (!Built(*cube)) eng.Frame(1.f / 60.f);
        // As in the game, a frame passes before the first hit: the voxels' components start.
        eng.Frame(1.f / 60.f);
        return cube;
    }
    // Hands the block's voxels back to the pool and destroys the block at once.
    static void Discard(DestructibleCube* cube) {
        cube->ClearVoxels();
        engine::DestroyImmediate(&cube->gameObject());
    }
    // A whole block in place of one that has been hit.
    DestructibleCube* Rebuild(DestructibleCube* cube) {
        const int n = cube->resolution;
        Discard(cube);
        return Build(n);
    }
    // The first hits make the search's scratch space and the physics world; not measured.
    void WarmUp(DestructibleCube& cube, std::mt19937& rng) {
        eng.Service<engine::PhysicsWorld>();
        std::uniform_real_distribution<float> u(-0.3f, 0.3f);
        for (int i = 0; i < 2; ++i) cube.DestroyVoxelsAt({u(rng), u(rng), u(rng)}, 0.05f);
    }
    static bool Built(const DestructibleCube& c) {
        const int n = c.resolution;
        engine::GameObject* last = c.voxels ? c.voxels->At(n - 1, n - 1, n - 1) : nullptr;
        return last && last->activeSelf();
    }

    bool asInGame;
    engine::Engine eng;
    engine::ScopedPreferenceStore store;
    engine::ObjectTemplate voxel;
    PoolManager* pools = nullptr;
    ItemsTypes definition;
};

// The removal and split test done the plain way: full scans and a flood fill of the whole grid.
void OracleHit(DestructibleCube& c, glm::vec3 point, float radius, PoolManager& pool) {
    VoxelGrid& g = *c.voxels;
    const int cells = g.occupancy().cellCount();
    std::vector<int> removed;
    for (int i = 0; i < cells; ++i)
        if (g.At(i) && glm::distance(g.At(i)->transform().position(), point) <= radius)
            removed.push_back(i);
    if (removed.empty()) {
        float best = std::numeric_limits<float>::max();
        int cell = -1;
        for (int i = 0; i < cells; ++i) {
            if (!g.At(i)) continue;
            const float d = glm::distance(g.At(i)->transform().position(), point);
            if (d < best) best = d, cell = i;
        }
        if (cell >= 0) removed.push_back(cell);
    }
    for (int i : removed) pool.BackToPool(g.Take(i), ePoolItem::CubeCreator);
    oracle::Grid grid(c.resolution);
    int count = 0;
    for (int i = 0; i < cells; ++i) count += grid.cells[i] = g.At(i) != nullptr;
    benchmark::DoNotOptimize(oracle::Groups(grid, c.minGroupSize).size());
    c.remainingVoxels = count;
}

// A sphere holding about 1 % of the block, somewhere inside it.
glm::vec3 InsidePoint(std::mt19937& rng) {
    std::uniform_real_distribution<float> u(-0.3f, 0.3f);
    return {u(rng), u(rng), u(rng)};
}
constexpr float kOnePercentRadius = 0.134f;

template <bool Oracle, bool AsInGame = false>
void HitOnePercent(benchmark::State& state) {
    BlockWorld w(AsInGame);
    DestructibleCube* cube = w.Build(static_cast<int>(state.range(0)));
    std::mt19937 rng(7);
    w.WarmUp(*cube, rng);
    int removedTotal = 0;
    for (auto _ : state) {
        const int before = cube->voxels->count();
        const glm::vec3 p = InsidePoint(rng);
        if constexpr (Oracle)
            OracleHit(*cube, p, kOnePercentRadius, *w.pools);
        else
            cube->DestroyVoxelsAt(p, kOnePercentRadius);
        removedTotal += before - cube->voxels->count();
    }
    state.counters["removed_per_hit"] = static_cast<double>(removedTotal) / state.iterations();
}
void BM_HitRemovingOnePercent(benchmark::State& s) {
    HitOnePercent<false>(s);
}
void BM_HitRemovingOnePercentOracle(benchmark::State& s) {
    HitOnePercent<true>(s);
}
// The same with the game's voxels and block body: colliders leave the block's compound.
void BM_HitRemovingOnePercentAsInGame(benchmark::State& s) {
    HitOnePercent<false, true>(s);
}
void BM_HitRemovingOnePercentAsInGameOracle(benchmark::State& s) {
    HitOnePercent<true, true>(s);
}
BENCHMARK(BM_HitRemovingOnePercent)
    ->Arg(5)
    ->Arg(16)
    ->Arg(32)
    ->Arg(64)
    ->Iterations(30)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HitRemovingOnePercentOracle)
    ->Arg(5)
    ->Arg(16)
    ->Arg(32)
    ->Arg(64)
    ->Iterations(30)
    ->Unit(benchmark::kMicrosecond);

BENCHMARK(BM_HitRemovingOnePercentAsInGame)
    ->Arg(16)
    ->Arg(64)
    ->Iterations(30)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HitRemovingOnePercentAsInGameOracle)
    ->Arg(16)
    ->Arg(64)
    ->Iterations(30)
    ->Unit(benchmark::kMicrosecond);

// The game's own hits on its 16³ block: an axe striking the middle of the front face, none
// cutting anything off.
template <bool Oracle>
void HitOnTheFace(benchmark::State& state) {
    BlockWorld w(true);
    DestructibleCube* cube = w.Build(block_templates::kBlockResolution);
    std::mt19937 rng(3);
    w.WarmUp(*cube, rng);
    const float radius = static_cast<float>(state.range(0)) / 100.f;
    int removedTotal = 0, splits = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // A fresh block for every hit, as each strike meets a whole face.
        cube = w.Rebuild(cube);
        const size_t parts = engine::FindObjectsOfType<DestructibleCube>().size();
        const int before = cube->voxels->count();
        state.ResumeTiming();
        if constexpr (Oracle)
            OracleHit(*cube, {0.f, 0.f, -0.5f}, radius, *w.pools);
        else
            cube->DestroyVoxelsAt({0.f, 0.f, -0.5f}, radius);
        state.PauseTiming();
        // A hit that takes every voxel ends the part and lets go of its grid.
        removedTotal += before - (cube->voxels ? cube->voxels->count() : 0);
        splits += static_cast<int>(engine::FindObjectsOfType<DestructibleCube>().size() - parts);
        state.ResumeTiming();
    }
    state.counters["removed_per_hit"] = static_cast<double>(removedTotal) / state.iterations();
    state.counters["parts_split_off"] = splits;
}
void BM_HitOnTheFaceAsInGame(benchmark::State& s) {
    HitOnTheFace<false>(s);
}
void BM_HitOnTheFaceAsInGameOracle(benchmark::State& s) {
    HitOnTheFace<true>(s);
}
// Arg: the damage radius in hundredths. 0.77 is the first hit on the first block at the first
// axe power; 1.38 the median hit of a seeded twenty-minute bot run (it clears the whole block).
BENCHMARK(BM_HitOnTheFaceAsInGame)
    ->Arg(30)
    ->Arg(60)
    ->Arg(77)
    ->Arg(138)
    ->Iterations(20)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HitOnTheFaceAsInGameOracle)
    ->Arg(30)
    ->Arg(60)
    ->Arg(77)
    ->Arg(138)
    ->Iterations(20)
    ->Unit(benchmark::kMicrosecond);

// Only what every removed voxel must go through whatever finds it: back to the pool, which
// re-parents it under its holder and deactivates it. The game's voxels in a fresh 16³ block,
// the first `N` in scan order, in one batch as a hit returns them.
void BM_ReturnGameVoxelsToPool(benchmark::State& state) {
    BlockWorld w(true);
    DestructibleCube* cube = w.Build(block_templates::kBlockResolution);
    const int count = static_cast<int>(state.range(0));
    std::vector<engine::GameObject*> returning;
    for (auto _ : state) {
        state.PauseTiming();
        cube = w.Rebuild(cube);
        returning.clear();
        for (int i = 0; i < count; ++i) returning.push_back(cube->voxels->Take(i));
        state.ResumeTiming();
        w.pools->BackToPool(returning, ePoolItem::CubeCreator);
    }
    state.counters["ns_per_voxel"] = benchmark::Counter(
        count * 1e-9, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
// Arg: voxels returned (a face hit of radius 0.3 takes 240, of 0.6 1,696; the whole block 4,096).
BENCHMARK(BM_ReturnGameVoxelsToPool)
    ->Arg(240)
    ->Arg(1696)
    ->Arg(4096)
    ->Iterations(20)
    ->Unit(benchmark::kMicrosecond);

template <bool Oracle>
void HitOneVoxel(benchmark::State& state) {
    BlockWorld w;
    const int n = static_cast<int>(state.range(0));
    DestructibleCube* cube = w.Build(n);
    std::mt19937 rng(11);
    for (auto _ : state) {
        state.PauseTiming();
        // An interior voxel still standing.
        int x, y, z;
        do {
            x = 1 + static_cast<int>(rng() % (n - 2));
            y = 1 + static_cast<int>(rng() % (n - 2));
            z = 1 + static_cast<int>(rng() % (n - 2));
        } while (!cube->voxels->At(x, y, z));
        const glm::vec3 p = cube->voxels->At(x, y, z)->transform().position();
        state.ResumeTiming();
        if constexpr (Oracle)
            OracleHit(*cube, p, 0.001f, *w.pools);
        else
            cube->DestroyVoxelsAt(p, 0.001f);
    }
}
void BM_HitRemovingOneVoxel(benchmark::State& s) {
    HitOneVoxel<false>(s);
}
void BM_HitRemovingOneVoxelOracle(benchmark::State& s) {
    HitOneVoxel<true>(s);
}
BENCHMARK(BM_HitRemovingOneVoxel)->Arg(16)->Arg(64)->Iterations(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HitRemovingOneVoxelOracle)
    ->Arg(16)
    ->Arg(64)
    ->Iterations(20)
    ->Unit(benchmark::kMicrosecond);

// A hit on the last voxel holding the two halves together: the upper half becomes a new part.
void BM_HitCuttingTheBlockInTwo(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto w = std::make_unique<BlockWorld>();
        DestructibleCube* cube = w->Build(n);
        cube->enableGroupSeparation = false;
        const int y = n / 2;
        for (int x = 0; x < n; ++x)
            for (int z = 0; z < n; ++z)
                if (x != 0 || z != 0)
                    w->pools->BackToPool(
                        cube->voxels->Take(cube->voxels->occupancy().Index(x, y, z)),
                        ePoolItem::CubeCreator);
        cube->RecountRemainingVoxels();
        cube->enableGroupSeparation = true;
        const glm::vec3 p = cube->voxels->At(0, y, 0)->transform().position();
        state.ResumeTiming();
        cube->DestroyVoxelsAt(p, 0.001f);
        state.PauseTiming();
        w.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_HitCuttingTheBlockInTwo)
    ->Arg(16)
    ->Arg(64)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

// Building a block's voxels when the pool already holds enough free ones.
void BM_BuildBlockFromWarmPool(benchmark::State& state) {
    BlockWorld w;
    const int n = static_cast<int>(state.range(0));
    DestructibleCube* warm = w.Build(n);
    warm->ClearVoxels();
    for (auto _ : state) {
        DestructibleCube* cube = w.Build(n);
        state.PauseTiming();
        BlockWorld::Discard(cube);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildBlockFromWarmPool)->Arg(16)->Iterations(20)->Unit(benchmark::kMillisecond);

// The game's own block (its template, voxels with colliders, held body and pixel mapper) placed
// in place of one that ended, frame by frame until its colours show. The time reported is the
// longest of those frames, the block's placing counted in the first; `frames_to_visible` counts
// the frames up to the one whose drawing first shows the voxels.
void BM_BuildGameBlockLongestFrame(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    BlockWorld w(true);
    ItemsTypes dirt = w.definition;
    dirt.TopSprite = "textures/blocks/dirt_top.png";
    dirt.SideSprite = "textures/blocks/dirt_side.png";
    dirt.BottomSprite = "textures/blocks/dirt_bottom.png";
    const engine::ObjectTemplate& block =
        *engine::TemplateRegistry::Get().Find(block_templates::kBlock);
    const int n = static_cast<int>(state.range(0));
    auto place = [&] {
        DestructibleCube* cube = engine::Instantiate(block)->GetComponent<DestructibleCube>();
        cube->resolution = n;
        cube->SetCube(&dirt);
        return cube;
    };
    auto seconds = [](Clock::time_point from) {
        return std::chrono::duration<double>(Clock::now() - from).count();
    };
    BlockWorld::Discard(w.Build(n));  // the pool already holds a block's voxels
    int framesToVisible = 0;
    for (auto _ : state) {
        double longest = 0;
        Clock::time_point start = Clock::now();
        DestructibleCube* cube = place();
        int frames = 0;
        // Built, then one frame more: the colours come a frame after the voxels show.
        for (bool shown = false, coloured = false; !coloured; ++frames) {
            w.eng.Frame(1.f / 60.f);
            longest = std::max(longest, seconds(start));
            start = Clock::now();
            coloured = shown;
            if (!shown && BlockWorld::Built(*cube)) {
                shown = true;
                framesToVisible = frames + 1;
            }
        }
        state.SetIterationTime(longest);
        state.PauseTiming();
        BlockWorld::Discard(cube);
        w.eng.Frame(1.f / 60.f);
        state.ResumeTiming();
    }
    state.counters["frames_to_visible"] = framesToVisible;
}
BENCHMARK(BM_BuildGameBlockLongestFrame)
    ->Arg(16)
    ->Iterations(10)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
