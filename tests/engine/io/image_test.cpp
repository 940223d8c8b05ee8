/*
 * Checks loading and decoding of PNG pictures and access to their pixels. Load reads a file,
 * relative paths being taken from the asset root, and Decode takes bytes already in memory. Both
 * return either an image or an error whose message begins with the name of the source. Rows are
 * stored bottom first, the reverse of the file, and pixels always have four channels. The files
 * are written into a scratch folder by the tests themselves.
 */
#include "engine/io/image.h"

#include <gtest/gtest.h>
#include <stb_image_write.h>

#include "engine/io/paths.h"
#include "tests/support/scratch_dir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A 2 × 3 picture as a file stores it: top row first, RGB without alpha.
const unsigned char kTopFirstRgb[3][2][3] = {
    {{255, 0, 0}, {0, 255, 0}},    // top
    {{0, 0, 255}, {255, 255, 0}},  // middle
    {{10, 20, 30}, {40, 50, 60}},  // bottom
};

TEST(ImageTest, LoadPutsTheBottomRowAtYZero) {
    testing::ScratchDir scratch;
    const fs::path file = scratch.Path() / "rgb.png";
    // Three channels for each pixel; the last argument is the length of a row in bytes, 2 pixels
    // of 3 bytes.
    ASSERT_TRUE(stbi_write_png(file.c_str(), 2, 3, 3, kTopFirstRgb, 2 * 3));

    Result<Image, LoadError> image = Image::Load(file);
    ASSERT_TRUE(image.Ok()) << image.Error().message;
    ASSERT_EQ(image->Width(), 2);
    ASSERT_EQ(image->Height(), 3);
    for (int fileRow = 0; fileRow < 3; ++fileRow) {
        for (int x = 0; x < 2; ++x) {
            const unsigned char* p = kTopFirstRgb[fileRow][x];
            // The row is mirrored: file row 0, the top, is y = 2, and file row 2 is y = 0. The
            // file has no alpha, so it is filled in as 255.
            EXPECT_EQ(image->GetPixel(x, 2 - fileRow), (Rgba8{p[0], p[1], p[2], 255}))
                << "x " << x << " file row " << fileRow;
        }
    }
    // The first stored pixel is the bottom left one.
    EXPECT_EQ(image->Pixels().front(), (Rgba8{10, 20, 30, 255}));
}

TEST(ImageTest, RelativePathsAreUnderTheAssetRoot) {
    testing::ScratchDir scratch;
    fs::create_directories(scratch.Path() / "textures");
    const unsigned char grey[1] = {128};
    ASSERT_TRUE(stbi_write_png((scratch.Path() / "textures/grey.png").c_str(), 1, 1, 1, grey, 1));
    Paths::SetAssetRoot(scratch.Path());
    Result<Image, LoadError> image = Image::Load("textures/grey.png");
    // Put back before the checks, since a failed ASSERT leaves the test at once and would leave
    // the changed root to the tests after it.
    Paths::ResetAssetRoot();
    ASSERT_TRUE(image.Ok()) << image.Error().message;
    // The file's single grey channel is copied into red, green and blue.
    EXPECT_EQ(image->GetPixel(0, 0), (Rgba8{128, 128, 128, 255}));
}

TEST(ImageTest, ErrorsNameTheFileAndTheReason) {
    testing::ScratchDir scratch;
    const fs::path garbage = scratch.Write("garbage.png", "this is no picture at all");
    const fs::path empty = scratch.Write("empty.png", "");
    // The eight signature bytes alone: enough to pass for a PNG, but with no header after them.
    const fs::path truncated = scratch.Write("truncated.png", "\x89PNG\r\n\x1a\n");
    fs::create_directories(scratch.Path() / "folder.png");
    struct Case {
        fs::path file;
        std::string expectedStart;
    };
    const Case cases[] = {
        {scratch.Path() / "missing.png", (scratch.Path() / "missing.png").string() + ": not found"},
        {garbage, garbage.string() + ": not an image ("},
        {empty, empty.string() + ": not an image (the file is empty)"},
        {truncated, truncated.string() + ": not an image ("},
        {scratch.Path() / "folder.png",
         (scratch.Path() / "folder.png").string() + ": is a folder, not a file"},
    };
    for (const Case& c : cases) {
        Result<Image, LoadError> image = Image::Load(c.file);
        ASSERT_FALSE(image.Ok()) << c.file;
        // rfind from position 0 matches only at the very start, so this tests the prefix. What
        // follows an open bracket is left free, as the reason may be worded by the decoder.
        EXPECT_EQ(image.Error().message.rfind(c.expectedStart, 0), 0u) << image.Error().message;
    }
}

// A PNG's header alone: signature and an IHDR chunk (stb_image does not check its CRC).
std::string PngHeader(std::uint32_t width, std::uint32_t height) {
    std::string png = "\x89PNG\r\n\x1a\n";
    // PNG stores numbers with the highest byte first: 100000 is 0x000186A0 and goes out as 00 01
    // 86 A0.
    auto u32 = [&png](std::uint32_t v) {
        for (int shift = 24; shift >= 0; shift -= 8) png += static_cast<char>((v >> shift) & 0xFF);
    };
    // The length of the chunk's data: width and height of 4 bytes each and the 5 bytes below. The
    // name and the checksum are not counted.
    u32(13);
    png += "IHDR";
    u32(width);
    u32(height);
    // The length is given because the bytes contain zeros, at which a plain literal would be cut
    // off.
    png += std::string("\x08\x06\x00\x00\x00", 5);
    u32(0);
    return png;
}

// The oversized cases consist of a header alone, so the refusal has to come from the stated size,
// before pixels are read or memory is taken for them. 100000 x 1 has few pixels in all, which
// shows that each side is limited and not the area; 8193 is the first size over the limit.
TEST(ImageTest, OtherFormatsAndHugePicturesAreRefusedUnread) {
    struct Case {
        std::string bytes;
        std::string says;
    };
    const Case cases[] = {
        {"GIF89a\x01\x00\x01\x00\x00\x00\x00;", "x: not an image (not a PNG file)"},
        {"\xff\xd8\xff\xe0\x00\x10JFIF", "x: not an image (not a PNG file)"},
        {"BM\x1e\x00\x00\x00", "x: not an image (not a PNG file)"},
        {"\x89PNG", "x: not an image (not a PNG file)"},
        // A chunk whose name holds a line break: stb_image quotes the name in its reason.
        {PngHeader(4, 2) + std::string("\0\0\0\0\n\nab\0\0\0\0", 12),
         "x: not an image (\\n\\nab PNG chunk not known)"},
        // An IDAT that says it holds 1.2 GB in a file of 100 bytes: stb_image took 2 GB for it.
        {PngHeader(1, 1) + std::string("\x49\x44\x41\x54"
                                       "IDATx^"),
         "x: not an image (a chunk runs past the end of the file)"},
        {PngHeader(100000, 1),
         "x: not an image (100000x1 pixels, more than the 8192 a side pictures may have)"},
        {PngHeader(8193, 8193),
         "x: not an image (8193x8193 pixels, more than the 8192 a side pictures may have)"},
    };
    for (const Case& c : cases) {
        auto image = Image::Decode(
            std::span(reinterpret_cast<const std::uint8_t*>(c.bytes.data()), c.bytes.size()), "x");
        ASSERT_FALSE(image.Ok()) << c.says;
        // The whole message is compared here, including the source name "x" passed to Decode. The
        // line breaks in the odd chunk name must appear as a written \n, so that the message stays
        // on one line.
        EXPECT_EQ(image.Error().message, c.says);
    }
}

TEST(ImageTest, GetPixelClampsAndSetPixelIgnoresOutside) {
    Image image(3, 2, Rgba8{1, 1, 1, 1});
    image.SetPixel(0, 0, Rgba8{9, 0, 0, 255});
    image.SetPixel(2, 1, Rgba8{0, 9, 0, 255});
    // One step past the right edge. In a row-by-row store an unchecked write would land at the
    // start of the next row, not outside the memory.
    image.SetPixel(3, 0, Rgba8{7, 7, 7, 7});
    image.SetPixel(-1, 1, Rgba8{7, 7, 7, 7});
    // Each axis is clamped by itself: (-5, -5) reads (0, 0), and (10, 10) reads (2, 1), the far
    // corner of a 3 x 2 picture.
    EXPECT_EQ(image.GetPixel(-5, -5), (Rgba8{9, 0, 0, 255}));
    EXPECT_EQ(image.GetPixel(10, 10), (Rgba8{0, 9, 0, 255}));
    EXPECT_EQ(image.GetPixel(1, 0), (Rgba8{1, 1, 1, 1}));
    // Looks through the whole picture, because a write that slipped past the bounds could have
    // changed a pixel anywhere.
    for (const Rgba8& p : image.Pixels()) EXPECT_NE(p, (Rgba8{7, 7, 7, 7}));
    // An empty image has no edge to clamp to, so the result is a pixel of zeros.
    EXPECT_EQ(Image().GetPixel(0, 0), (Rgba8{0, 0, 0, 0}));
    // One side of zero is enough to make an image empty.
    EXPECT_TRUE(Image(0, 4).Empty());
}

}  // namespace
}  // namespace engine
