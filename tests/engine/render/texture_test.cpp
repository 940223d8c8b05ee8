/*
 * Checks how textures are loaded, addressed and released. Pictures are written to a scratch
 * directory or built in memory, then read back pixel by pixel. The origin is the bottom-left
 * pixel, although image files store the top row first, so loading has to turn the rows over. Other
 * tests cover coordinates outside the picture, the revision counter, and reads when there are no
 * pixels.
 */
#include "engine/render/texture.h"

#include <gtest/gtest.h>
#include <stb_image_write.h>

#include "tests/support/scratch_dir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

TEST(TextureTest, LoadedPicturesAreAddressedFromTheBottomRowUp) {
    testing::ScratchDir scratch;
    const fs::path file = scratch.Path() / "stripes.png";
    // As the file stores it: top row red, middle green, bottom blue; two columns.
    const unsigned char topFirst[3][2][3] = {
        {{255, 0, 0}, {255, 0, 0}},
        {{0, 255, 0}, {0, 255, 0}},
        {{0, 0, 255}, {0, 0, 200}},
    };
    // The last argument is the row stride in bytes: 2 pixels of 3 channels, 6 in all. The file has
    // no alpha, so the loaded pixels are expected with 255.
    ASSERT_TRUE(stbi_write_png(file.c_str(), 2, 3, 3, topFirst, 2 * 3));

    auto texture = Texture::Load(file);
    ASSERT_TRUE(texture.Ok()) << texture.Error().message;
    const Texture& t = **texture;
    EXPECT_EQ(t.name(), "stripes");
    ASSERT_EQ(t.width(), 2);
    ASSERT_EQ(t.height(), 3);
    EXPECT_EQ(t.GetPixel32(0, 0), (Rgba8{0, 0, 255, 255}));
    // The last row's right pixel differs from its left one, so a picture mirrored sideways would
    // fail here.
    EXPECT_EQ(t.GetPixel32(1, 0), (Rgba8{0, 0, 200, 255}));
    EXPECT_EQ(t.GetPixel32(0, 1), (Rgba8{0, 255, 0, 255}));
    EXPECT_EQ(t.GetPixel32(0, 2), (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(t.GetPixel(0, 2), Color::FromRgba8({255, 0, 0, 255}));
    // The pixel array runs row by row from the bottom-left pixel.
    ASSERT_EQ(t.GetPixels32().size(), 6u);
    EXPECT_EQ(t.GetPixels32()[1], (Rgba8{0, 0, 200, 255}));
    // Index = y * width + x, so 4 is 2 * 2 + 0: the left pixel of the top row, red.
    EXPECT_EQ(t.GetPixels32()[4], (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(t.GetPixels()[1], Color::FromRgba8({0, 0, 200, 255}));
}

TEST(TextureTest, CoordinatesOutsideWrapOrClampByTheWrapMode) {
    // Each pixel stores its own x in red and its y in green, so the colour read back tells which
    // pixel was reached.
    Image image(3, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            image.SetPixel(
                x, y, Rgba8{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 0, 255});
    Texture t(std::move(image));
    struct Case {
        TextureWrapMode mode;
        int x, y;
        int expectX, expectY;
    };
    // The picture is 3 wide and 2 high. Repeat takes x = 7 to 1 and y = 5 to 1. Negative values
    // need care, as C++ gives -3 % 2 = -1 where the wrapped row is 1. Clamp takes (9, 9) to the
    // last pixel, (2, 1).
    const Case cases[] = {
        {TextureWrapMode::Repeat, 3, 0, 0, 0},  {TextureWrapMode::Repeat, -1, 0, 2, 0},
        {TextureWrapMode::Repeat, 1, -3, 1, 1}, {TextureWrapMode::Repeat, 7, 5, 1, 1},
        {TextureWrapMode::Clamp, 3, 0, 2, 0},   {TextureWrapMode::Clamp, -1, -1, 0, 0},
        {TextureWrapMode::Clamp, 9, 9, 2, 1},
    };
    for (const Case& c : cases) {
        t.SetWrapMode(c.mode);
        const Rgba8 p = t.GetPixel32(c.x, c.y);
        EXPECT_EQ(p.r, c.expectX) << c.x << "," << c.y << " mode " << static_cast<int>(c.mode);
        EXPECT_EQ(p.g, c.expectY) << c.x << "," << c.y << " mode " << static_cast<int>(c.mode);
    }
}

TEST(TextureTest, SamplingChangesBumpTheRevision) {
    Texture t(Image(1, 1));
    EXPECT_EQ(t.filterMode(), FilterMode::Bilinear);
    const auto start = t.revision();
    t.SetFilterMode(FilterMode::Point);
    EXPECT_EQ(t.filterMode(), FilterMode::Point);
    EXPECT_GT(t.revision(), start);
    const auto afterFilter = t.revision();
    t.SetFilterMode(FilterMode::Point);
    EXPECT_EQ(t.revision(), afterFilter) << "setting the same mode changes nothing";
}

TEST(TextureTest, ReleasedPixelsAreNoLongerReadableButTheSizeStays) {
    Texture t(Image(4, 2, Rgba8{9, 9, 9, 255}));
    ASSERT_TRUE(t.isReadable());
    t.ReleaseCpuPixels();
    EXPECT_FALSE(t.isReadable());
    EXPECT_EQ(t.width(), 4);
    EXPECT_EQ(t.height(), 2);
    // The size outlives the pixels, so a loop bounded by width and height would run past this
    // empty array; isReadable tells the two states apart.
    EXPECT_TRUE(t.GetPixels32().empty());
    EXPECT_EQ(t.GetPixel(0, 0), Color::Clear());
}

TEST(TextureTest, EmptyPictureReadsTransparentBlack) {
    Texture t{Image()};
    EXPECT_EQ(t.width(), 0);
    // With a width of 0, neither wrapping nor clamping has a valid pixel to land on, so the read
    // needs an answer of its own.
    EXPECT_EQ(t.GetPixel32(0, 0), (Rgba8{0, 0, 0, 0}));
}

TEST(TextureTest, LoadErrorsNameTheFile) {
    testing::ScratchDir scratch;
    // This file exists but cannot be decoded, while the one below does not exist: two different
    // failures, and both messages must carry the name.
    const fs::path garbage = scratch.Write("face.png", "no picture here");
    auto broken = Texture::Load(garbage);
    ASSERT_FALSE(broken.Ok());
    EXPECT_NE(broken.Error().message.find(garbage.string()), std::string::npos)
        << broken.Error().message;
    auto missing = Texture::Load(scratch.Path() / "absent.png");
    ASSERT_FALSE(missing.Ok());
    EXPECT_NE(missing.Error().message.find("absent.png"), std::string::npos);
}

}  // namespace
}  // namespace engine
