// Costs of the UI each frame: the canvas pass over a menu screen's worth of
// controls, and a tap found and delivered through it. Allocations in a warm
// frame are counted, since both run every frame.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <new>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_system.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/text.h"
#include "engine/ui/vertical_layout_group.h"

namespace {

// Counts calls of the replaced operator new at the end of the file, and only while g_counting is
// true. Frees are not subtracted, so a block taken and released within one frame still counts.
size_t g_allocations = 0;
bool g_counting = false;

using namespace engine;
using namespace engine::ui;

// A full-screen input button under a list of `rows` panels of eight controls each.
void BuildScreen(int rows) {
    auto* canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
    canvas->SetScaleMode(Canvas::ScaleMode::ScaleWithScreenSize);
    canvas->SetReferenceResolution({1080, 1920});
    auto* input = GameObject::Create("Input", &canvas->transform())->AddComponent<Image>();
    input->rectTransform().SetAnchors({0, 0}, {1, 1});
    input->rectTransform().SetSizeDelta({0, 0});
    input->gameObject().AddComponent<Button>();
    auto* list = GameObject::Create("List", &canvas->transform())->AddComponent<Image>();
    list->rectTransform().SetAnchors({0, 0}, {1, 1});
    list->gameObject().AddComponent<VerticalLayoutGroup>()->SetSpacing(8);
    // Counting the panel itself, a row is eight objects: panel, three labels, two icons, button
    // and cost. With the canvas, input and list, 5 rows make 43 objects and 20 rows make 163.
    for (int r = 0; r < rows; ++r) {
        GameObject* row = GameObject::Create("Row", &list->transform());
        row->AddComponent<Image>();
        row->AddComponent<LayoutElement>()->SetPreferredSize(-1, 200);
        for (int c = 0; c < 3; ++c)
            GameObject::Create("Label", &row->transform())
                ->AddComponent<Text>()
                ->SetText("Level 3");
        for (int c = 0; c < 2; ++c)
            GameObject::Create("Icon", &row->transform())->AddComponent<Image>();
        GameObject* buy = GameObject::Create("Buy", &row->transform());
        buy->AddComponent<Image>();
        buy->AddComponent<Button>();
        GameObject::Create("Cost", &buy->transform())->AddComponent<Text>()->SetText("1.23K");
    }
}

void BM_CanvasPass(benchmark::State& state) {
    Log::SetEcho(false);
    Engine eng;
    BuildScreen(static_cast<int>(state.range(0)));
    // Runs before timing starts, so first-frame work stays out of the measured loop.
    eng.Frame(1.f / 60.f);
    auto& canvases = CanvasSystem::Current();
    for (auto _ : state) canvases.UpdateCanvases(1.f / 60.f);
    // A single extra pass is counted after the loop, so the figure is per pass however many
    // iterations ran. The reset drops what an earlier run left in the counter.
    g_allocations = 0;
    g_counting = true;
    canvases.UpdateCanvases(1.f / 60.f);
    g_counting = false;
    state.counters["allocations"] = static_cast<double>(g_allocations);
}
BENCHMARK(BM_CanvasPass)->Arg(5)->Arg(20)->Unit(benchmark::kMicrosecond);

void BM_FrameWithATap(benchmark::State& state) {
    Log::SetEcho(false);
    Engine eng;
    BuildScreen(static_cast<int>(state.range(0)));
    eng.Frames(2);
    for (auto _ : state) {
        // Queued inside the loop, so the push is part of the measured time.
        Input::PushTap({540, 100});
        eng.Frame(1.f / 60.f);
    }
    // Pushed before counting starts: allocations made by the push are left out and the counter
    // covers the frame alone.
    Input::PushTap({540, 100});
    g_allocations = 0;
    g_counting = true;
    eng.Frame(1.f / 60.f);
    g_counting = false;
    state.counters["allocations"] = static_cast<double>(g_allocations);
}
BENCHMARK(BM_FrameWithATap)->Arg(5)->Arg(20)->Unit(benchmark::kMicrosecond);

}  // namespace

void* operator new(size_t n) {
    if (g_counting) ++g_allocations;
    // malloc(0) may return null, which the next line would take for a failure, so an empty request
    // asks for one byte.
    void* p = std::malloc(n ? n : 1);
    if (!p) throw std::bad_alloc();
    return p;
}
// Replaced together with operator new, because blocks that came from malloc have to go back
// through free.
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, size_t) noexcept {
    std::free(p);
}

BENCHMARK_MAIN();
