// Costs of the reward icons that fly to the counters: taking down a scene that holds many of
// them, which used to cost the square of their number.
#include <benchmark/benchmark.h>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "game/rewards/flying_ui_coin.h"

namespace {

void BM_DestroyFlyingIcons(benchmark::State& state) {
    engine::Log::SetEcho(false);
    engine::Engine eng;
    const auto count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < count; ++i)
            engine::GameObject::Create("Icon")->AddComponent<FlyingUiCoin>();
        state.ResumeTiming();
        eng.scene().DestroyRoots(false);
        eng.Frame(1.f / 60.f);
    }
}
BENCHMARK(BM_DestroyFlyingIcons)->Arg(10000)->Arg(80000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
