// Physics costs on voxel blocks: child removal, sphere casts and one fixed step.
#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include <algorithm>
#include <glm/geometric.hpp>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace {

using namespace engine;

struct Block {
    GameObject* root;
    Rigidbody* body;
    std::vector<BoxCollider*> voxels;
};

// n x m x k boxes of cell `cell` (5% gap) under one body, centred on `at`.
Block MakeBlock(glm::ivec3 cells, float cell, const glm::vec3& at, bool kinematic) {
    Block b;
    b.root = GameObject::Create("block");
    b.root->transform().SetPosition(at);
    b.body = b.root->AddComponent<Rigidbody>();
    b.body->SetIsKinematic(kinematic);
    b.body->SetMass(static_cast<float>(cells.x * cells.y * cells.z));
    const glm::vec3 half = (glm::vec3(cells) - 1.f) * cell * 0.5f;
    for (int x = 0; x < cells.x; ++x)
        for (int y = 0; y < cells.y; ++y)
            for (int z = 0; z < cells.z; ++z) {
                GameObject* v = GameObject::Create("voxel", &b.root->transform());
                v->transform().SetLocalPosition(glm::vec3(x, y, z) * cell - half);
                v->transform().SetLocalScale(glm::vec3(0.95f * cell));
                b.voxels.push_back(v->AddComponent<BoxCollider>());
            }
    return b;
}

PhysicsWorld& World(Engine& e) {
    return e.Service<PhysicsWorld>();
}

// 100 voxels of a 4,096-voxel block leave it, including the world's catching up
// before its next step: returned to a pool (re-parented and deactivated, range 0)
// or with their colliders disabled (range 1).
void BM_Remove100Children(benchmark::State& state) {
    Log::SetEcho(false);
    Engine engine;
    const bool toPool = state.range(0) == 0;
    Block b = MakeBlock({16, 16, 16}, 1.f, {0, 0, 0}, true);
    GameObject* pool = GameObject::Create("pool");
    std::vector<BoxCollider*> picked;
    for (int i = 0; i < 100; ++i) picked.push_back(b.voxels[(i * 397) % 4096]);
    std::vector<glm::vec3> places;
    for (BoxCollider* v : picked) places.push_back(v->transform().localPosition());
    RaycastHit hit;
    for (auto _ : state) {
        for (BoxCollider* v : picked) {
            if (toPool) {
                v->transform().SetParent(&pool->transform());
                v->gameObject().SetActive(false);
            } else {
                v->SetEnabled(false);
            }
        }
        World(engine).Cast({0, 0, -20}, 0, {0, 0, 1}, hit, 100, LayerMask::All());
        state.PauseTiming();
        for (size_t i = 0; i < picked.size(); ++i) {
            if (toPool) {
                picked[i]->transform().SetParent(&b.root->transform(), false);
                picked[i]->transform().SetLocalPosition(places[i]);
                picked[i]->gameObject().SetActive(true);
            } else {
                picked[i]->SetEnabled(true);
            }
        }
        World(engine).Cast({0, 0, -20}, 0, {0, 0, 1}, hit, 100, LayerMask::All());
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Remove100Children)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Time per collider switched, in nanoseconds.
void ReportPerCollider(benchmark::State& state, size_t colliders) {
    state.counters["ns_per_collider"] = benchmark::Counter(
        static_cast<double>(colliders) * 1e-9,
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// A held block of 2,048 boxes, as the game holds one: kinematic, every axis frozen.
Block MakeHeldBlock() {
    Block b = MakeBlock({16, 16, 8}, 1.f, {0, 0, 0}, true);
    b.body->SetConstraints(RigidbodyConstraints::FreezeAll);
    return b;
}

std::vector<GameObject*> ObjectsOf(const std::vector<BoxCollider*>& voxels) {
    std::vector<GameObject*> objects;
    for (BoxCollider* v : voxels) objects.push_back(&v->gameObject());
    return objects;
}

// A cast far from everything: only the world's catching up with the scene costs.
void CatchUp(Engine& engine) {
    RaycastHit hit;
    World(engine).Cast({0, 1000, 0}, 0, {0, 1, 0}, hit, 10, LayerMask::All());
}

// The timed part of the rows below, in a function of its own so that a profiler can count it
// alone (valgrind --tool=callgrind --toggle-collect='*SwitchAndCatchUp*').
[[gnu::noinline]] void SwitchAndCatchUp(Engine& engine, const std::vector<GameObject*>& objects,
                                        bool active) {
    GameObject::SetActiveAll(objects, active);
    CatchUp(engine);
}

// A big hit: the 850 boxes of a fresh held block nearest a point on its face leave in one
// call, and the world catches up.
void BM_DisableManyChildrenAtOnce(benchmark::State& state) {
    Log::SetEcho(false);
    Engine engine;
    constexpr size_t kGone = 850;
    for (auto _ : state) {
        state.PauseTiming();
        Block b = MakeHeldBlock();
        std::vector<BoxCollider*> nearest = b.voxels;
        const glm::vec3 hitAt(0, 0, -4);
        auto distance = [&](BoxCollider* v) {
            return glm::distance(v->transform().position(), hitAt);
        };
        std::nth_element(nearest.begin(), nearest.begin() + kGone, nearest.end(),
                         [&](BoxCollider* a, BoxCollider* c) { return distance(a) < distance(c); });
        nearest.resize(kGone);
        // In the order they were built, as a block hands its voxels back.
        std::sort(nearest.begin(), nearest.end());
        const std::vector<GameObject*> gone = ObjectsOf(nearest);
        CatchUp(engine);
        state.ResumeTiming();
        SwitchAndCatchUp(engine, gone, false);
        state.PauseTiming();
        DestroyImmediate(b.root);
        state.ResumeTiming();
    }
    ReportPerCollider(state, kGone);
}
BENCHMARK(BM_DisableManyChildrenAtOnce)
    ->Iterations(200)
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);

// The whole of a fresh held block's 2,048 boxes joining it in one call.
void BM_EnableManyChildrenAtOnce(benchmark::State& state) {
    Log::SetEcho(false);
    Engine engine;
    size_t count = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Block b = MakeHeldBlock();
        const std::vector<GameObject*> all = ObjectsOf(b.voxels);
        count = all.size();
        GameObject::SetActiveAll(all, false);
        CatchUp(engine);
        state.ResumeTiming();
        SwitchAndCatchUp(engine, all, true);
        state.PauseTiming();
        DestroyImmediate(b.root);
        state.ResumeTiming();
    }
    ReportPerCollider(state, count);
}
BENCHMARK(BM_EnableManyChildrenAtOnce)
    ->Iterations(200)
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);

// One sphere cast of radius 0.5 from a camera-like spot at a 16^3 block of cells
// `cell` wide; cells of 1 match the radius, cells of 1/4 put dozens under it.
void BM_SphereCast(benchmark::State& state) {
    Log::SetEcho(false);
    Engine engine;
    const float cell = 1.f / static_cast<float>(state.range(0));
    MakeBlock({16, 16, 16}, cell, {0, 0, 0}, true);
    const float size = 16 * cell;
    const glm::vec3 from(0.13f * size, 0.6f * size, -3 * size);
    const glm::vec3 dir = glm::normalize(glm::vec3(0.1f * size, 0.2f * size, 0) - from);
    RaycastHit hit;
    for (auto _ : state) {
        bool found = Physics::SphereCast(from, 0.5f, dir, hit, 100 * size);
        benchmark::DoNotOptimize(found);
    }
    if (!hit.collider) state.SkipWithError("the cast missed the block");
}
BENCHMARK(BM_SphereCast)->Arg(1)->Arg(4)->Unit(benchmark::kMicrosecond);

void BM_RayCast(benchmark::State& state) {
    Log::SetEcho(false);
    Engine engine;
    MakeBlock({16, 16, 16}, 1.f, {0, 0, 0}, true);
    const glm::vec3 from(2.1f, 9.6f, -48);
    const glm::vec3 dir = glm::normalize(glm::vec3(1.6f, 3.2f, 0) - from);
    RaycastHit hit;
    for (auto _ : state) {
        bool found = Physics::Raycast(from, dir, hit, 1000);
        benchmark::DoNotOptimize(found);
    }
    if (!hit.collider) state.SkipWithError("the ray missed the block");
}
BENCHMARK(BM_RayCast)->Unit(benchmark::kMicrosecond);

// One fixed step with 20 dynamic parts of 50 boxes each (5 x 5 x 2), in free fall
// (range 0) or landing on a floor and on each other (range 1).
void BM_StepTwentyFallingParts(benchmark::State& state) {
    Log::SetEcho(false);
    Engine engine;
    const bool landing = state.range(0) == 1;
    GameObject* floor = GameObject::Create("floor");
    floor->transform().SetPosition({0, landing ? -0.5f : -1000.f, 0});
    floor->AddComponent<BoxCollider>(glm::vec3(0), glm::vec3(100, 1, 100));
    std::vector<Block> parts;
    std::vector<glm::vec3> starts;
    for (int i = 0; i < 20; ++i) {
        // In landing runs, pairs share a column so that they also fall on each other.
        const glm::vec3 at = landing ? glm::vec3((i / 2) * 1.5f, 0.6f + (i % 2) * 1.3f, 0)
                                     : glm::vec3((i % 5) * 2.f, 50, (i / 5) * 2.f);
        parts.push_back(MakeBlock({5, 5, 2}, 0.2f, at, false));
        starts.push_back(at);
    }
    PhysicsWorld& world = World(engine);
    int steps = 0;
    for (auto _ : state) {
        world.Step(1.f / 60.f);
        if (++steps % 60 == 0) {
            state.PauseTiming();
            for (size_t i = 0; i < parts.size(); ++i) {
                parts[i].root->transform().SetPositionAndRotation(starts[i], glm::quat(1, 0, 0, 0));
                parts[i].body->SetVelocity({0, 0, 0});
                parts[i].body->SetAngularVelocity({0, 0, 0});
            }
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_StepTwentyFallingParts)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A whole 4,096-voxel block entering the world at once, and leaving it.
void BM_ActivateBlock(benchmark::State& state) {
    Log::SetEcho(false);
    Engine engine;
    Block b = MakeBlock({16, 16, 16}, 1.f / 16, {0, 0, 0}, true);
    RaycastHit hit;
    for (auto _ : state) {
        state.PauseTiming();
        b.root->SetActive(false);
        state.ResumeTiming();
        b.root->SetActive(true);
        World(engine).Cast({0, 0, -20}, 0, {0, 0, 1}, hit, 100, LayerMask::All());
    }
}
BENCHMARK(BM_ActivateBlock)->Unit(benchmark::kMicrosecond);

// One fixed step while a thrown trigger flies through a 4,096-voxel block.
void BM_StepTriggerThroughBlock(benchmark::State& state) {
    Log::SetEcho(false);
    Engine engine;
    MakeBlock({16, 16, 16}, 1.f / 16, {0, 0, 0}, true);
    GameObject* axe = GameObject::Create("axe");
    auto* box = axe->AddComponent<BoxCollider>(glm::vec3(0), glm::vec3(0.1f, 0.3f, 0.05f));
    box->SetIsTrigger(true);
    PhysicsWorld& world = World(engine);
    int step = 0;
    for (auto _ : state) {
        axe->transform().SetPosition({0.1f, 0.05f, -0.7f + 0.01f * (step++ % 140)});
        world.Step(1.f / 60.f);
    }
}
BENCHMARK(BM_StepTriggerThroughBlock)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
