// Costs of the engine core: object churn, one frame over many components,
// and the memory one small object takes.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cstdlib>
#include <new>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"

namespace {

// Counts heap bytes so the size of one object can be reported.
size_t g_allocated = 0;
bool g_counting = false;

struct A : engine::Component {
    int a = 0;
};
struct B : engine::Component {
    float b = 0;
};
struct C : engine::Component {
    void Update() override {}
};
struct D : engine::Component {
    void Update() override {}
};

void BM_CreateDestroy10kObjectsWithFourComponents(benchmark::State& state) {
    engine::Log::SetEcho(false);
    engine::Engine eng;
    std::vector<engine::GameObject*> objects(10000);
    for (auto _ : state) {
        for (auto& o : objects) {
            o = engine::GameObject::Create("voxel");
            o->AddComponent<A>();
            o->AddComponent<B>();
            o->AddComponent<C>();
            o->AddComponent<D>();
        }
        for (auto* o : objects) engine::Destroy(o);
        eng.Frame(1.f / 60.f);
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_CreateDestroy10kObjectsWithFourComponents)->Unit(benchmark::kMillisecond);

void BM_FrameOver10kComponentsWithEmptyUpdate(benchmark::State& state) {
    engine::Log::SetEcho(false);
    engine::Engine eng;
    for (int i = 0; i < 10000; ++i) engine::GameObject::Create("o")->AddComponent<C>();
    eng.Frame(1.f / 60.f);  // runs the Starts
    for (auto _ : state) eng.Frame(1.f / 60.f);
}
BENCHMARK(BM_FrameOver10kComponentsWithEmptyUpdate)->Unit(benchmark::kMicrosecond);

void BM_MemoryOfObjectWithTransformAndThreeComponents(benchmark::State& state) {
    engine::Log::SetEcho(false);
    engine::Engine eng;
    constexpr int kCount = 1000;
    size_t bytes = 0;
    for (auto _ : state) {
        std::vector<engine::GameObject*> objects;
        objects.reserve(kCount);
        g_allocated = 0;
        g_counting = true;
        for (int i = 0; i < kCount; ++i) {
            auto* o = engine::GameObject::Create("voxel");
            o->AddComponent<A>();
            o->AddComponent<B>();
            o->AddComponent<C>();
            objects.push_back(o);
        }
        g_counting = false;
        bytes = g_allocated / kCount;
        for (auto* o : objects) engine::DestroyImmediate(o);
    }
    // Heap bytes per object, including the scene's bookkeeping and allocator rounding.
    state.counters["bytes_per_object"] = static_cast<double>(bytes);
}
BENCHMARK(BM_MemoryOfObjectWithTransformAndThreeComponents)->Iterations(3);

}  // namespace

#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

// Net heap use while counting: usable size plus the allocator's 8-byte chunk header.
void* operator new(size_t n) {
    void* p = std::malloc(n ? n : 1);
    if (!p) throw std::bad_alloc();
    if (g_counting) g_allocated += malloc_usable_size(p) + 8;
    return p;
}
void operator delete(void* p) noexcept {
    if (p && g_counting) g_allocated -= malloc_usable_size(p) + 8;
    std::free(p);
}
void operator delete(void* p, size_t) noexcept {
    operator delete(p);
}

BENCHMARK_MAIN();
