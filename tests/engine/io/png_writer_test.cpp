/*
 * Writes small generated images as PNG, to disk or to memory, and reads them back to prove that
 * pixels, alpha and row order survive. One test decodes with stb_image and others with the
 * engine's own loader, so the writer is judged both alone and as half of a pair. A failed write
 * has to name its path, and an empty image must not leave a file.
 */
#include "engine/io/png_writer.h"

#include <gtest/gtest.h>
#include <stb_image.h>

#include "tests/support/scratch_dir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Red follows x, green follows y and alpha follows both, so a flip or a lost channel shows: pixel
// (2, 1) is 80, 40, 7, 103. Keep sides to 7 or less, since 7 * 40 = 280 would wrap in a byte.
Image Gradient(int width, int height) {
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            image.SetPixel(
                x, y,
                Rgba8{static_cast<std::uint8_t>(x * 40), static_cast<std::uint8_t>(y * 40), 7,
                      static_cast<std::uint8_t>(100 + x + y)});
        }
    }
    return image;
}

TEST(PngWriterTest, WritesTheTopRowFirst) {
    testing::ScratchDir scratch;
    const Image image = Gradient(4, 3);
    const fs::path file = scratch.Path() / "shots/nested/frame.png";
    Result<void, WriteError> written = WritePng(image, file);
    ASSERT_TRUE(written.Ok()) << written.Error().message;
    EXPECT_FALSE(fs::exists(scratch.Path() / "shots/nested/frame.png.partial"));

    // Decode with the library itself, so a mistake the loader shares cannot hide one here.
    int width = 0, height = 0, channels = 0;
    stbi_uc* pixels = stbi_load(file.c_str(), &width, &height, &channels, 4);
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(width, 4);
    EXPECT_EQ(height, 3);
    for (int fileRow = 0; fileRow < height; ++fileRow) {
        for (int x = 0; x < width; ++x) {
            const stbi_uc* p = pixels + (fileRow * width + x) * 4;
            // Image rows count up from the bottom and file rows down from the top: with height 3,
            // file row 0 must match y = 2.
            EXPECT_EQ((Rgba8{p[0], p[1], p[2], p[3]}), image.GetPixel(x, height - 1 - fileRow));
        }
    }
    stbi_image_free(pixels);
}

TEST(PngWriterTest, RoundTripsThroughTheLoader) {
    testing::ScratchDir scratch;
    const Image image = Gradient(5, 2);
    ASSERT_TRUE(WritePng(image, scratch.Path() / "g.png").Ok());
    Result<Image, LoadError> loaded = Image::Load(scratch.Path() / "g.png");
    ASSERT_TRUE(loaded.Ok()) << loaded.Error().message;
    // The four-iterator form also fails when the lengths differ.
    EXPECT_TRUE(std::equal(image.Pixels().begin(), image.Pixels().end(), loaded->Pixels().begin(),
                           loaded->Pixels().end()));
}

TEST(PngWriterTest, FailuresNameTheFile) {
    testing::ScratchDir scratch;
    const fs::path blocker = scratch.Write("blocker", "a file where a folder should be");
    const fs::path file = blocker / "shot.png";
    Result<void, WriteError> written = WritePng(Gradient(2, 2), file);
    ASSERT_FALSE(written.Ok());
    // Searching backwards from position 0 can match nowhere else, which makes this a starts-with
    // test.
    EXPECT_EQ(written.Error().message.rfind(file.string() + ": ", 0), 0u)
        << written.Error().message;

    written = WritePng(Image(), scratch.Path() / "empty.png");
    ASSERT_FALSE(written.Ok());
    EXPECT_FALSE(fs::exists(scratch.Path() / "empty.png"));
}

TEST(PngWriterTest, EncodesToMemory) {
    std::vector<std::uint8_t> png = EncodePng(Gradient(3, 3));
    // The PNG signature takes 8 bytes and has 'P' as its second.
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(png[1], 'P');
    Result<Image, LoadError> decoded = Image::Decode(png, "memory");
    ASSERT_TRUE(decoded.Ok()) << decoded.Error().message;
    EXPECT_EQ(decoded->GetPixel(2, 0), Gradient(3, 3).GetPixel(2, 0));
    EXPECT_TRUE(EncodePng(Image()).empty());
}

}  // namespace
}  // namespace engine
