#pragma once
// A picture held in memory, readable pixel by pixel.
//
// Rows are kept bottom row first: GetPixel(0, 0) is the bottom-left pixel and Pixels() runs row
// by row from there, as textures are addressed (and as glTexImage2D and glReadPixels lay them
// out). Files store the top row first; Load() and WritePng() turn them over.
#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

#include "engine/io/result.h"

namespace engine {

struct Rgba8 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;
    friend bool operator==(const Rgba8&, const Rgba8&) = default;
};
static_assert(sizeof(Rgba8) == 4, "pixels are packed RGBA bytes");

class Image {
public:
    Image() = default;
    Image(int width, int height, Rgba8 fill = {});

    static constexpr int kMaxSide = 8192;

    // PNG, as stb_image reads it; any channel count becomes RGBA. Other formats are refused
    // unread (every picture of the game is a PNG, and stb_image's other decoders are its least
    // safe), and so are pictures of more than kMaxSide pixels a side, before any memory is
    // taken for them. `file` is resolved with Paths::Resolve. Errors name the file:
    // "<file>: not found", "<file>: not an image (<reason>)".
    static Result<Image, LoadError> Load(const std::filesystem::path& file);
    // Decodes an encoded picture held in memory; `name` is how errors name it.
    static Result<Image, LoadError> Decode(std::span<const std::uint8_t> bytes,
                                           std::string_view name);

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return pixels_.empty(); }

    // y = 0 is the bottom row. Coordinates outside the picture are clamped to its edge, as a
    // clamped texture samples; an empty image gives transparent black.
    Rgba8 GetPixel(int x, int y) const;
    // Writes outside the picture are ignored.
    void SetPixel(int x, int y, Rgba8 colour);

    // width × height pixels, bottom row first.
    std::span<const Rgba8> Pixels() const { return pixels_; }
    std::span<Rgba8> Pixels() { return pixels_; }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Rgba8> pixels_;
};

}  // namespace engine
