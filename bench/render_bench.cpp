// Costs of the scene side of drawing: renderers leaving and joining their instanced group,
// gathering one frame's instance data (matrix and colour) for every group without a scene walk,
// and all the draw data of the window's demonstration scene (instances, UI, effects) short of
// GL itself. Frames per second on the GL side: cleave --demo-block N --bench-render.
#include <benchmark/benchmark.h>

#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/backends/draw/effects_batch.h"
#include "engine/backends/draw/instance_batch.h"
#include "engine/backends/draw/ui_batch.h"
#include "engine/backends/text/font_library.h"
#include "engine/backends/text/glyph_atlas.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_primitives.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_burst.h"
#include "engine/render/render_registry.h"
#include "engine/ui/canvas_system.h"
#include "game/scenes/render_demo_scene.h"

namespace {

// A block of voxels: one cube mesh, one material, a colour per voxel.
std::vector<engine::MeshRenderer*> MakeVoxels(int count) {
    auto material = engine::Material::Create(engine::ShaderKind::Lit, "voxel");
    const auto& cube = engine::PrimitiveMesh(engine::PrimitiveType::Cube);
    engine::MaterialPropertyBlock block;
    std::vector<engine::MeshRenderer*> voxels;
    for (int i = 0; i < count; ++i) {
        auto* r = engine::GameObject::Create("voxel")->AddComponent<engine::MeshRenderer>();
        r->SetMesh(cube);
        r->SetSharedMaterial(material);
        block.SetColor(engine::MaterialProperty::BaseColor,
                       engine::Color{static_cast<float>(i % 7) / 7.f, 0.5f, 0.5f, 1.f});
        r->SetPropertyBlock(block);
        voxels.push_back(r);
    }
    return voxels;
}

void BM_DisableEnableVoxelRenderers(benchmark::State& state) {
    engine::Log::SetEcho(false);
    engine::Engine eng;
    std::vector<engine::MeshRenderer*> voxels = MakeVoxels(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // Every other voxel knocked out and put back, as pooled voxels come and go.
        for (size_t i = 0; i < voxels.size(); i += 2) voxels[i]->SetEnabled(false);
        for (size_t i = 0; i < voxels.size(); i += 2) voxels[i]->SetEnabled(true);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(voxels.size()));
}
BENCHMARK(BM_DisableEnableVoxelRenderers)->Arg(125)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_GatherInstanceData(benchmark::State& state) {
    engine::Log::SetEcho(false);
    engine::Engine eng;
    MakeVoxels(static_cast<int>(state.range(0)));
    auto& registry = eng.Service<engine::RenderRegistry>();
    std::vector<glm::mat4> matrices;
    std::vector<engine::Color> colors;
    for (auto _ : state) {
        for (const engine::RenderGroup& group : registry.groups()) {
            matrices.clear();
            colors.clear();
            for (const engine::MeshRenderer* r : group.renderers) {
                matrices.push_back(r->transform().localToWorldMatrix());
                colors.push_back(r->instanceColor());
            }
            benchmark::DoNotOptimize(matrices.data());
            benchmark::DoNotOptimize(colors.data());
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_GatherInstanceData)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_ParticleBurstsFrame(benchmark::State& state) {
    engine::Log::SetEcho(false);
    engine::Engine eng;
    engine::ParticleBurstSettings settings;
    settings.looping = true;
    settings.count = 32;
    settings.duration = 0.25f;
    for (int i = 0; i < state.range(0); ++i) {
        engine::GameObject::Create("fx")->AddComponentWith<engine::ParticleBurst>(
            [&](engine::ParticleBurst& p) { p.settings() = settings; });
    }
    eng.Frames(60);
    for (auto _ : state) eng.Frame(1.f / 60.f);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ParticleBurstsFrame)->Arg(20)->Unit(benchmark::kMicrosecond);

// One frame's draw data for the demonstration scene: the visible voxels' instances, the HUD's
// triangles and glyphs, the particles, trail and numbers; what the GL pass uploads.
void BM_DemoSceneDrawData(benchmark::State& state) {
    engine::Log::SetEcho(false);
    engine::Screen::SetSize(540, 960);
    engine::Engine eng;
    scenes::BuildRenderDemoScene(static_cast<int>(state.range(0)));
    eng.Frames(3);
    auto& registry = eng.Service<engine::RenderRegistry>();
    engine::FontLibrary fonts;
    engine::GlyphAtlas atlas;
    std::vector<engine::InstanceData> instances;
    std::vector<engine::ui::UiDrawItem> items;
    engine::UiBatch ui;
    engine::EffectsBatch effects;
    const engine::Camera* camera = engine::Camera::main();
    const engine::ViewBasis view{camera->transform().position(), camera->transform().right(),
                                 camera->transform().up(), camera->transform().forward(),
                                 camera->cullingMask()};
    size_t drawn = 0;
    for (auto _ : state) {
        drawn = 0;
        for (const engine::RenderGroup& group : registry.groups())
            if (!group.renderers.empty())
                drawn += engine::GatherInstances(group, view.cullingMask, instances);
        engine::ui::CanvasSystem::Current().CollectGraphics(items);
        ui.Build(items, &fonts, &atlas);
        effects.Build(view, registry.particleBursts(), registry.trails(), registry.worldTexts(),
                      &fonts, &atlas);
        benchmark::DoNotOptimize(instances.data());
        benchmark::DoNotOptimize(ui.vertices().data());
    }
    state.counters["instances"] = static_cast<double>(drawn);
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(drawn));
}
BENCHMARK(BM_DemoSceneDrawData)->Arg(16)->Arg(64)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
