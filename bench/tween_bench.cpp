// Cost of advancing tweens by one frame, and proof that a warm frame allocates nothing.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <new>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/tween/sequence.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"

namespace {

// Raised by the operator new at the end and never lowered by delete, so it counts calls, not live
// blocks. Only differences between two readings mean anything.
size_t g_allocations = 0;

struct Gauge : engine::Component {
    float value = 0;
};

constexpr int kTweens = 1000;
constexpr float kForever = 1e6f;  // no tween ends while it is measured
// At this step kForever spans 60 million frames.
constexpr float kFrame = 1.f / 60.f;

// Divides the allocations since `before` by the iteration count, so 0 means the loop allocated
// nothing. The right side of the assignment is evaluated first, so the difference is taken before
// the counters map allocates its entry.
void ReportAllocations(benchmark::State& state, size_t before) {
    state.counters["allocs_per_frame"] = benchmark::Counter(
        static_cast<double>(g_allocations - before), benchmark::Counter::kAvgIterations);
}

void BM_Advance1000MovesOneFrame(benchmark::State& state) {
    engine::Log::SetEcho(false);
    engine::Engine eng;
    for (int i = 0; i < kTweens; ++i) {
        engine::Transform& t = engine::GameObject::Create("mover")->transform();
        // Each mover has its own end point, from (0, 2, 3) for the first to (999, 2, 3) for the
        // last.
        engine::DoMove(t, {1.f * i, 2, 3}, kForever).SetEase(engine::Ease::InOutSine);
    }
    engine::TweenManager& tweens = engine::TweenManager::Current();
    tweens.Advance(kFrame, kFrame);  // warm
    // Read after the setup and the first Advance, so their allocations stay out of the result.
    const size_t before = g_allocations;
    for (auto _ : state) tweens.Advance(kFrame, kFrame);
    ReportAllocations(state, before);
    state.SetItemsProcessed(state.iterations() * kTweens);
}
BENCHMARK(BM_Advance1000MovesOneFrame)->Unit(benchmark::kMicrosecond);

void BM_Advance1000MixedTweensOneFrame(benchmark::State& state) {
    engine::Log::SetEcho(false);
    engine::Engine eng;
    for (int i = 0; i < kTweens; ++i) {
        engine::GameObject* go = engine::GameObject::Create("mixed");
        engine::Transform& t = go->transform();
        // The remainder spreads the 1,000 objects evenly, 200 to each of the five kinds; default
        // takes remainder 4.
        switch (i % 5) {
            case 0:
                engine::DoHop(t, {4, 0, 2}, 2, kForever);
                break;
            case 1:
                engine::DoPunchScale(t, {0.1f, 0.1f, 0.1f}, kForever, 10, 1);
                break;
            case 2:
                engine::DoLookAtY(t, {3, 0, -4}, kForever);
                break;
            case 3: {
                Gauge* g = go->AddComponent<Gauge>();
                // Both lambdas hold the raw pointer g, so the Gauge must outlive its tween.
                // Nothing destroys it during the loop.
                engine::Tween::To([g] { return g->value; }, [g](float v) { g->value = v; }, 1,
                                  kForever)
                    .SetTarget(g);
                break;
            }
            default:
                engine::Sequence::Create()
                    .Append(engine::DoScale(t, 2, kForever))
                    .Join(engine::DoLocalMove(t, {0, 1, 0}, kForever));
                break;
        }
    }
    engine::TweenManager& tweens = engine::TweenManager::Current();
    tweens.Advance(kFrame, kFrame);
    const size_t before = g_allocations;
    for (auto _ : state) tweens.Advance(kFrame, kFrame);
    ReportAllocations(state, before);
    // Counts one item per object, so a sequence with its two inner tweens is a single item.
    state.SetItemsProcessed(state.iterations() * kTweens);
}
BENCHMARK(BM_Advance1000MixedTweensOneFrame)->Unit(benchmark::kMicrosecond);

// Short tweens that end and are made again: the steady churn of pooled effects.
void BM_Churn1000ShortTweensPerFrame(benchmark::State& state) {
    engine::Log::SetEcho(false);
    engine::Engine eng;
    std::vector<engine::Transform*> movers;
    // The objects are made once, outside the loop, so only tween creation and Advance are timed.
    for (int i = 0; i < kTweens; ++i)
        movers.push_back(&engine::GameObject::Create("mover")->transform());
    engine::TweenManager& tweens = engine::TweenManager::Current();
    for (auto _ : state) {
        // Every iteration makes 1,000 new tweens of zero duration before the single Advance.
        for (engine::Transform* t : movers) engine::DoMove(*t, {1, 1, 1}, 0.f);
        tweens.Advance(kFrame, kFrame);
    }
    state.SetItemsProcessed(state.iterations() * kTweens);
}
BENCHMARK(BM_Churn1000ShortTweensPerFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

// Counts every allocation of the process; the measured loops read the difference.
void* operator new(std::size_t size) {
    ++g_allocations;
    // malloc(0) may return null, which would look like a failure here, so a request for zero bytes
    // asks for one.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    // Must be free, because the operator new above takes its memory from malloc.
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

BENCHMARK_MAIN();
