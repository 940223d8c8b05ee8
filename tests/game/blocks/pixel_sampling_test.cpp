#include "game/blocks/pixel_sampling.h"

#include <gtest/gtest.h>

namespace {

// A picture whose every pixel encodes its own index in red, so the sample tells where it came from.
struct IndexedPicture {
    std::vector<engine::Color> pixels;
    FacePixels face;
    IndexedPicture(int w, int h, float tag) {
        for (int i = 0; i < w * h; ++i)
            pixels.push_back(engine::Color(static_cast<float>(i), tag, 0, 1));
        face = FacePixels{w, h, &pixels};
    }
};

PixelSamplingSettings NoOcclusion() {
    PixelSamplingSettings s;
    s.useAmbientOcclusion = false;
    return s;
}

TEST(PixelSamplingTest, SixteenPixelPicturesOnFiveVoxelsSampleEveryThirdColumn) {
    IndexedPicture top(16, 16, 1), side(16, 16, 2), bottom(16, 16, 3);
    std::vector<int> columns;
    for (int x = 0; x < 5; ++x) {
        auto s = SampleVoxelColor(x, 4, 0, 5, top.face, side.face, bottom.face, NoOcclusion());
        columns.push_back(s.index % 16);
        EXPECT_EQ(s.color.g, 1);  // top layer uses the top picture
    }
    EXPECT_EQ(columns, (std::vector<int>{0, 3, 6, 9, 12}));
}

TEST(PixelSamplingTest, SmallPictureRepeatsPixels) {
    IndexedPicture p(4, 4, 0);
    auto a = SampleVoxelColor(0, 4, 0, 5, p.face, p.face, p.face, NoOcclusion());
    auto b = SampleVoxelColor(1, 4, 0, 5, p.face, p.face, p.face, NoOcclusion());
    EXPECT_EQ(a.index, b.index);  // c = 4, f = 0.8: floor(0.8) = 0
}

TEST(PixelSamplingTest, FixedResolutionStillScalesByTheRealPictureSize) {
    IndexedPicture p(32, 32, 0);
    PixelSamplingSettings s = NoOcclusion();
    s.samplingMode = SamplingMode::FixedResolution;
    s.forcedTextureResolution = 16;
    auto v = SampleVoxelColor(1, 4, 0, 5, p.face, p.face, p.face, s);
    EXPECT_EQ(v.index % 32, 6);  // floor(1 / 5 * 32)
}

TEST(PixelSamplingTest, FacesAndTheMirroredBottom) {
    IndexedPicture top(5, 5, 1), side(5, 5, 2), bottom(5, 5, 3);
    auto pick = [&](int x, int y, int z) {
        return SampleVoxelColor(x, y, z, 5, top.face, side.face, bottom.face, NoOcclusion());
    };
    EXPECT_EQ(pick(0, 4, 0).color.g, 1);  // top wins at corners
    EXPECT_EQ(pick(0, 0, 0).color.g, 3);  // bottom wins at corners
    EXPECT_EQ(pick(0, 2, 2).color.g, 2);  // side
    EXPECT_EQ(pick(2, 2, 2).color.g, 3);  // interior takes the bottom picture
    // Bottom row z = 0 reads picture row 4; the top at z = 0 reads row 0.
    EXPECT_EQ(pick(1, 0, 0).index, 4 * 5 + 1);
    EXPECT_EQ(pick(1, 4, 0).index, 1);
    // On an x face the column follows z.
    EXPECT_EQ(pick(0, 2, 3).index, 2 * 5 + 3);
}

TEST(PixelSamplingTest, OcclusionFactors) {
    EXPECT_FLOAT_EQ(OcclusionFactor(0, 0, 0, 5, 0.2f), 0.8f);
    EXPECT_FLOAT_EQ(OcclusionFactor(2, 2, 2, 5, 0.2f), 0.96f);
    IndexedPicture p(16, 16, 0);
    std::vector<engine::Color> white(256, engine::Color::White());
    FacePixels w{16, 16, &white};
    auto corner = SampleVoxelColor(0, 0, 0, 5, w, w, w, PixelSamplingSettings{});
    EXPECT_NEAR(corner.color.r, 0.64f, 1e-6f);
    EXPECT_EQ(corner.color.a, 1.f);
    auto centre = SampleVoxelColor(2, 2, 2, 5, w, w, w, PixelSamplingSettings{});
    EXPECT_NEAR(centre.color.g, 0.9216f, 1e-6f);
}

TEST(PixelSamplingTest, IndexOutsideThePixelsIsMagenta) {
    std::vector<engine::Color> few(3, engine::Color::White());
    FacePixels broken{16, 16, &few};
    auto s = SampleVoxelColor(4, 4, 4, 5, broken, broken, broken, NoOcclusion());
    EXPECT_TRUE(s.invalidIndex);
    EXPECT_EQ(s.color.r, 1);
    EXPECT_EQ(s.color.g, 0);
    EXPECT_EQ(s.color.b, 1);
}

}  // namespace
