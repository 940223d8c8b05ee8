#pragma once
// Colours every voxel of a freshly built block from its type's top, side and
// bottom pictures, through one shared material and a per-renderer colour.
#include <memory>
#include <vector>

#include "engine/core/scene.h"
#include "engine/render/material.h"
#include "engine/render/material_property_block.h"
#include "engine/render/texture.h"
#include "game/blocks/pixel_sampling.h"

class DestructibleCube;

class PixelMapper : public engine::Component {
public:
    std::shared_ptr<engine::Texture> topTexture, sideTexture, bottomTexture;
    SamplingMode samplingMode = SamplingMode::Adaptive;
    int forcedTextureResolution = 16;
    bool useAmbientOcclusion = true;
    float occlusionStrength = 0.2f;
    bool usePointFiltering = true;
    bool showDebugInfo = true;
    std::shared_ptr<engine::Material> _TargetMaterial;
    engine::Ref<DestructibleCube> destructibleCube;
    std::vector<engine::Color> topPixels, sidePixels, bottomPixels;
    bool pixelsLoaded = false;
    std::shared_ptr<engine::Material> sharedMaterial;
    engine::MaterialPropertyBlock propertyBlock;

    void Intialized();
    engine::Routine WaitForInitialization();
    void PreloadTextures();
    void ApplyPixelColors();
    void ApplyVoxelColor(engine::GameObject& voxel, int x, int y, int z, int resolution);
};
