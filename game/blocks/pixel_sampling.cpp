/*
 * Finds the colour of one cell in a block of n cells per side. FaceOf picks the face, the face
 * picks the picture, two of the cell's coordinates are scaled to a pixel, and OcclusionFactor may
 * then darken the result. No state is kept between calls.
 */
#include "game/blocks/pixel_sampling.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

// The order of the tests settles edges and corners: y comes before x and x before z. With n = 16,
// cell (0, 15, 0) is Top and (0, 5, 0) is SideX.
VoxelFace FaceOf(int x, int y, int z, int n) {
    if (y == n - 1) return VoxelFace::Top;
    if (y == 0) return VoxelFace::Bottom;
    if (x == 0 || x == n - 1) return VoxelFace::SideX;
    if (z == 0 || z == n - 1) return VoxelFace::SideZ;
    return VoxelFace::Interior;
}

// Each axis adds its distance from n / 2 as a share of n / 2. With n = 16 and strength 0.2, cell
// (0, 0, 0) gives 0.8 and (8, 8, 8) gives 1.
float OcclusionFactor(int x, int y, int z, int n, float strength) {
    const float h = static_cast<float>(n) * 0.5f;
    const float sum = std::abs(static_cast<float>(x) - h) / h +
                      std::abs(static_cast<float>(y) - h) / h +
                      std::abs(static_cast<float>(z) - h) / h;
    return 1.f - strength * sum / 3.f;
}

SampledColor SampleVoxelColor(int x, int y, int z, int n, const FacePixels& top,
                              const FacePixels& side, const FacePixels& bottom,
                              const PixelSamplingSettings& settings) {
    const VoxelFace face = FaceOf(x, y, z, n);
    const FacePixels& tex = face == VoxelFace::Top                                   ? top
                            : (face == VoxelFace::SideX || face == VoxelFace::SideZ) ? side
                                                                                     : bottom;
    SampledColor out;
    const int W = tex.width, H = tex.height;
    out.width = W;
    out.height = H;
    const int T = settings.samplingMode == SamplingMode::FixedResolution
                      ? settings.forcedTextureResolution
                      : std::min(W, H);
    // Capped at n so that u and v stay below c. With T = 16, n = 32 gives f = 0.5 and two
    // neighbouring voxels share a pixel, while n = 8 gives f = 1.
    const int c = std::min(T, n);
    const float f = static_cast<float>(c) / static_cast<float>(n);
    auto fl = [](float v) { return static_cast<int>(std::floor(v)); };
    int u = 0, v = 0;
    switch (face) {
        case VoxelFace::Top:
            u = fl(f * x);
            v = fl(f * z);
            break;
        case VoxelFace::Bottom:
            u = fl(f * x);
            v = c - 1 - fl(f * z);  // mirrored along z
            break;
        case VoxelFace::SideX:
            u = fl(f * z);
            v = fl(f * y);
            break;
        default:
            u = fl(f * x);
            v = fl(f * y);
    }
    // Spreads the c steps over the full width: u = 3, c = 8, W = 16 gives pixel 6. The inner max
    // keeps the clamp's bounds in order for an empty picture.
    const int px = std::clamp(fl(static_cast<float>(u) / c * W), 0, std::max(0, W - 1));
    const int py = std::clamp(fl(static_cast<float>(v) / c * H), 0, std::max(0, H - 1));
    out.index = py * W + px;
    const int size = tex.pixels ? static_cast<int>(tex.pixels->size()) : 0;
    // A null pixel list counts as size 0, so it ends here too. The magenta is still darkened
    // below.
    if (out.index < 0 || out.index >= size || c <= 0) {
        out.invalidIndex = true;
        out.color = engine::Color::Magenta();
    } else {
        out.color = (*tex.pixels)[out.index];
    }
    if (settings.useAmbientOcclusion) {
        const float a = OcclusionFactor(x, y, z, n, settings.occlusionStrength);
        out.color.r *= a * a;
        out.color.g *= a * a;
        out.color.b *= a * a;
    }
    return out;
}
