#pragma once
// Which pixel of the block pictures colours the voxel of a cell, and how much
// the corners darken it. Pure arithmetic, shared by the pixel mapper and tests.
#include <vector>

#include "engine/render/color.h"

enum class SamplingMode : int { Adaptive = 0, FixedResolution = 1 };

// One picture's pixels, row by row from the bottom-left.
struct FacePixels {
    int width = 0;
    int height = 0;
    const std::vector<engine::Color>* pixels = nullptr;
};

struct PixelSamplingSettings {
    SamplingMode samplingMode = SamplingMode::Adaptive;
    int forcedTextureResolution = 16;
    bool useAmbientOcclusion = true;
    float occlusionStrength = 0.2f;
};

struct SampledColor {
    engine::Color color;
    bool invalidIndex = false;  // the pixel index fell outside the picture: magenta
    int index = 0;
    int width = 0, height = 0;  // of the picture that was chosen
};

// Which face picture a cell takes: top layer, bottom layer, the sides, else bottom.
enum class VoxelFace { Top, Bottom, SideX, SideZ, Interior };
VoxelFace FaceOf(int x, int y, int z, int n);

SampledColor SampleVoxelColor(int x, int y, int z, int n, const FacePixels& top,
                              const FacePixels& side, const FacePixels& bottom,
                              const PixelSamplingSettings& settings);

// The darkening factor a (the colour is scaled by a twice).
float OcclusionFactor(int x, int y, int z, int n, float strength);
