/*
 * Colours the voxels of the DestructibleCube on the same object from its block's top, side and
 * bottom textures. The cube's build routine calls Intialized once its voxels are placed; that
 * fetches the textures and starts a routine which waits, reads the pixels and then paints voxel by
 * voxel. PreloadTextures has to finish before ApplyPixelColors, and pixelsLoaded carries that fact
 * between them. Parts that split off later take over voxels already painted, so the split does not
 * call this again.
 */
#include "game/blocks/pixel_mapper.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture_cache.h"
#include "game/blocks/destructible_cube.h"

void PixelMapper::Intialized() {
    DestructibleCube* cube = GetComponent<DestructibleCube>();
    if (!cube) {
        engine::Log::Error("No DestructibleCube component found");
        return;
    }
    destructibleCube = cube;
    // Without BlockData the three texture fields keep what they already held.
    if (cube->BlockData) {
        topTexture = engine::LoadTextureCached(cube->BlockData->TopSprite);
        bottomTexture = engine::LoadTextureCached(cube->BlockData->BottomSprite);
        sideTexture = engine::LoadTextureCached(cube->BlockData->SideSprite);
    }
    StartRoutine(WaitForInitialization());
}

engine::Routine PixelMapper::WaitForInitialization() {
    for (;;) {
        DestructibleCube* cube = destructibleCube.get();
        // Readiness is read before the wait, so even a cube that is already initialized is painted
        // one frame later at the earliest.
        const bool ready = cube && cube->IsInitialized();
        co_await engine::NextFrame();
        if (ready) break;
    }
    PreloadTextures();
    ApplyPixelColors();
}

void PixelMapper::PreloadTextures() {
    // Only the top texture is required, since it stands in for the other two. Leaving here skips
    // setting pixelsLoaded, which ApplyPixelColors tests before painting.
    if (!topTexture) {
        engine::Log::Error("Top texture is not assigned");
        return;
    }
    if (!sideTexture) sideTexture = topTexture;
    if (!bottomTexture) bottomTexture = topTexture;
    if (!topTexture->isReadable() || !sideTexture->isReadable() || !bottomTexture->isReadable())
        engine::Log::Warning(
            "One or more textures have Read/Write disabled. Enable Read/Write in texture import "
            "settings.");
    if (usePointFiltering)
        for (auto* t : {topTexture.get(), sideTexture.get(), bottomTexture.get()})
            t->SetFilterMode(engine::FilterMode::Point);
    topPixels = topTexture->GetPixels();
    sidePixels = sideTexture->GetPixels();
    bottomPixels = bottomTexture->GetPixels();
    pixelsLoaded = true;
    sharedMaterial = _TargetMaterial;
    if (sharedMaterial) sharedMaterial->SetEnableInstancing(true);
    propertyBlock = engine::MaterialPropertyBlock();
    if (showDebugInfo)
        engine::Log::Info("Loaded textures - Top: {}x{}, Side: {}x{}, Bottom: {}x{}",
                          topTexture->width(), topTexture->height(), sideTexture->width(),
                          sideTexture->height(), bottomTexture->width(), bottomTexture->height());
}

void PixelMapper::ApplyPixelColors() {
    if (!pixelsLoaded) {
        engine::Log::Error("Texture data not loaded properly");
        return;
    }
    DestructibleCube* cube = destructibleCube.get();
    // Checked again after the wait: ClearVoxels may have run in between, and it resets the grid to
    // null.
    if (!cube || !cube->voxels) {
        engine::Log::Error("Voxels not available");
        return;
    }
    const int n = cube->resolution;
    cube->voxels->ForEachVoxel([&](int i, engine::GameObject* voxel) {
        Cell c = cube->voxels->occupancy().CellOf(i);
        ApplyVoxelColor(*voxel, c.x, c.y, c.z, n);
    });
    if (showDebugInfo) engine::Log::Info("Pixel colors applied to all voxels");
}

void PixelMapper::ApplyVoxelColor(engine::GameObject& voxel, int x, int y, int z, int n) {
    auto* renderer = voxel.GetComponent<engine::MeshRenderer>();
    if (!renderer) return;
    PixelSamplingSettings settings{samplingMode, forcedTextureResolution, useAmbientOcclusion,
                                   occlusionStrength};
    const FacePixels top{topTexture ? topTexture->width() : 0,
                         topTexture ? topTexture->height() : 0, &topPixels};
    const FacePixels side{sideTexture ? sideTexture->width() : 0,
                          sideTexture ? sideTexture->height() : 0, &sidePixels};
    const FacePixels bottom{bottomTexture ? bottomTexture->width() : 0,
                            bottomTexture ? bottomTexture->height() : 0, &bottomPixels};
    SampledColor s = SampleVoxelColor(x, y, z, n, top, side, bottom, settings);
    if (s.invalidIndex && showDebugInfo)
        engine::Log::Warning("Invalid pixel index {} for texture dimensions {}x{}", s.index,
                             s.width, s.height);
    // All voxels share one material, and each colour goes into the renderer's property block
    // instead. Setting the colour on the material would tint every voxel alike. The single block
    // is reused, with _BaseColor overwritten for each voxel.
    renderer->SetSharedMaterial(sharedMaterial);
    propertyBlock.SetColor("_BaseColor", s.color);
    renderer->SetPropertyBlock(propertyBlock);
}
